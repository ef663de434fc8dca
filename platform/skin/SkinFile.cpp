// Reading the skin files (the format is described in SkinFile.h).
#include "SkinFile.h"

#include "SkinState.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>

namespace zorvi {

namespace {

constexpr size_t kControlFields = 20;
constexpr size_t kLayoutFields = 6;

struct ParseError {
    std::string strMessage;
};

std::vector<std::string> SplitLines(const std::string& strContent)
{
    std::string str = strContent;
    if (str.compare(0, 3, "\xEF\xBB\xBF") == 0)
        str.erase(0, 3);
    std::vector<std::string> lines;
    std::istringstream stream(str);
    std::string strLine;
    while (std::getline(stream, strLine)) {
        if (!strLine.empty() && strLine.back() == '\r')
            strLine.pop_back();
        lines.push_back(strLine);
    }
    return lines;
}

// A quoted token keeps its quote as first character so that an empty text
// stays a token; the quote is checked and dropped by Text().
std::string QuotedToken(const std::string& strLine, size_t& i)
{
    std::string strToken = "\"";
    for (++i; i < strLine.size(); ++i) {
        char c = strLine[i];
        if (c == '"') {
            ++i;
            return strToken;
        }
        if (c == '\\' && i + 1 < strLine.size())
            c = strLine[++i];
        strToken += c;
    }
    throw ParseError{"unterminated text"};
}

std::vector<std::string> Tokens(const std::string& strLine)
{
    std::vector<std::string> tokens;
    size_t i = 0;
    while (i < strLine.size()) {
        if (strLine[i] == ' ' || strLine[i] == '\t') {
            ++i;
        } else if (strLine[i] == '"') {
            tokens.push_back(QuotedToken(strLine, i));
        } else {
            size_t nEnd = strLine.find_first_of(" \t", i);
            if (nEnd == std::string::npos)
                nEnd = strLine.size();
            tokens.push_back(strLine.substr(i, nEnd - i));
            i = nEnd;
        }
    }
    return tokens;
}

LONG Number(const std::string& strToken, const char* pszWhat)
{
    errno = 0;
    char* pEnd = nullptr;
    long long n = std::strtoll(strToken.c_str(), &pEnd, 10);
    if (strToken.empty() || *pEnd != '\0' || errno == ERANGE || n < LONG_MIN || n > LONG_MAX)
        throw ParseError{std::string(pszWhat) + " is not a 32-bit number: " + strToken};
    return static_cast<LONG>(n);
}

std::wstring Name(const std::string& strToken, const char* pszWhat)
{
    if (strToken.empty() || strToken[0] == '"')
        throw ParseError{std::string(pszWhat) + " must be a bare word: " + strToken};
    return Wide(strToken);
}

std::wstring Text(const std::string& strToken)
{
    if (strToken.empty() || strToken[0] != '"')
        throw ParseError{"the text must be quoted: " + strToken};
    std::string strUtf8 = strToken.substr(1);
    std::wstring wstr = Wide(strUtf8);
    if (!strUtf8.empty() && wstr.empty())
        throw ParseError{"the text is not UTF-8"};
    return wstr;
}

LayoutDef ParseLayoutLine(const std::vector<std::string>& tokens)
{
    if (tokens.size() != kLayoutFields)
        throw ParseError{"a layout line has a name and four numbers"};
    LayoutDef def;
    def.wstrName = Name(tokens[1], "the layout name");
    def.rcForm.left = Number(tokens[2], "left");
    def.rcForm.top = Number(tokens[3], "top");
    def.rcForm.right = Number(tokens[4], "right");
    def.rcForm.bottom = Number(tokens[5], "bottom");
    return def;
}

bool HasControl(const LayoutDef& def, const std::wstring& wstrName)
{
    for (const ControlDef& ctrl : def.controls) {
        if (ctrl.wstrName == wstrName)
            return true;
    }
    return false;
}

ControlDef ParseControlLine(const std::vector<std::string>& tokens, const LayoutDef& def)
{
    if (tokens.size() != kControlFields)
        throw ParseError{"a control line has " + std::to_string(kControlFields) + " fields, this one " +
                         std::to_string(tokens.size())};
    ControlDef ctrl;
    ctrl.wstrClass = Name(tokens[1], "the class");
    ctrl.wstrName = Name(tokens[2], "the control name");
    if (HasControl(def, ctrl.wstrName))
        throw ParseError{"a second control named " + tokens[2]};
    if (tokens[3] != "-") {
        ctrl.wstrParent = Name(tokens[3], "the parent");
        if (!HasControl(def, ctrl.wstrParent))
            throw ParseError{"the parent " + tokens[3] + " is not listed before its child"};
    }
    ctrl.layout.nHorzMode = Number(tokens[4], "H");
    ctrl.layout.nHorzSizeMode = Number(tokens[5], "HS");
    ctrl.layout.nVertMode = Number(tokens[6], "V");
    ctrl.layout.nVertSizeMode = Number(tokens[7], "VS");
    for (int i = 0; i < 10; ++i)
        ctrl.layout.pos.an[i] = Number(tokens[8 + i], "a position value");
    if (tokens[18] != "0" && tokens[18] != "1")
        throw ParseError{"visible is 0 or 1: " + tokens[18]};
    ctrl.bVisible = tokens[18] == "1";
    ctrl.wstrText = Text(tokens[19]);
    return ctrl;
}

// A layout being read: dropped as a whole at its first error.
struct PendingLayout {
    bool bStarted; // a layout line was met
    bool bDropped;
    LayoutDef def;
};

void Keep(std::map<std::wstring, LayoutDef>& layouts, const PendingLayout& pending, const std::string& strFileName)
{
    if (!pending.bStarted || pending.bDropped)
        return;
    if (layouts.count(pending.def.wstrName) != 0) {
        Diagnose(strFileName + ": a second layout named " + Utf8(pending.def.wstrName) + " dropped");
        return;
    }
    layouts[pending.def.wstrName] = pending.def;
}

} // namespace

bool ReadSkinFile(const std::wstring& wstrPath, std::string& strContent)
{
    HANDLE h = CreateFileW(wstrPath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    strContent.clear();
    char buffer[4096];
    DWORD dwRead = 0;
    while (ReadFile(h, buffer, sizeof(buffer), &dwRead, nullptr) && dwRead > 0)
        strContent.append(buffer, dwRead);
    CloseHandle(h);
    return true;
}

std::map<std::wstring, LayoutDef> ParseLayouts(const std::string& strContent, const std::string& strFileName)
{
    std::map<std::wstring, LayoutDef> layouts;
    PendingLayout pending{false, false, LayoutDef()};
    std::vector<std::string> lines = SplitLines(strContent);
    for (size_t n = 0; n < lines.size(); ++n) {
        std::string strWhere = strFileName + ":" + std::to_string(n + 1) + ": ";
        try {
            std::vector<std::string> tokens = Tokens(lines[n]);
            if (tokens.empty() || tokens[0][0] == '#')
                continue;
            if (tokens[0] == "layout") {
                Keep(layouts, pending, strFileName);
                pending = PendingLayout{true, false, LayoutDef()};
                pending.def = ParseLayoutLine(tokens);
            } else if (tokens[0] == "control") {
                if (!pending.bStarted)
                    throw ParseError{"a control line outside a layout"};
                if (!pending.bDropped)
                    pending.def.controls.push_back(ParseControlLine(tokens, pending.def));
            } else {
                throw ParseError{"unknown line: " + tokens[0]};
            }
        } catch (const ParseError& error) {
            std::string strDropped;
            if (pending.bStarted && !pending.bDropped)
                strDropped = pending.def.wstrName.empty() ? "; this layout dropped"
                                                          : "; layout " + Utf8(pending.def.wstrName) + " dropped";
            Diagnose(strWhere + error.strMessage + strDropped);
            pending.bDropped = true;
        }
    }
    Keep(layouts, pending, strFileName);
    return layouts;
}

void CheckSkinImages(const std::string& strContent, const std::string& strFileName)
{
    std::vector<std::string> lines = SplitLines(strContent);
    for (size_t n = 0; n < lines.size(); ++n) {
        size_t nStart = lines[n].find_first_not_of(" \t");
        if (nStart != std::string::npos && lines[n][nStart] != '#')
            Diagnose(strFileName + ":" + std::to_string(n + 1) + ": line ignored: " + lines[n].substr(nStart));
    }
}

} // namespace zorvi
