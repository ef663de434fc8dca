/*
 * Turns the text of the skin files into lines, tokens and checked values, and stores property
 * values in a map. The callers split the content, cut each line into tokens and pass single tokens
 * to the converters, or a whole property to ParseProp. A token that began with a quote keeps it,
 * which is how Name and Text tell bare words from texts. Bad input throws ParseError, and the
 * caller decides how much to discard.
 */
#include "SkinLines.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>

namespace zorvi {

namespace {

// A quoted token keeps its quote as first character so that an empty text
// stays a token; the quote is checked and dropped by Text().
std::string QuotedToken(const std::string& strLine, size_t& i)
{
    std::string strToken = "\"";
    // On entry i is at the opening quote, on return just past the closing one. Text that follows
    // without a space therefore starts a new token: "a"b gives two.
    for (++i; i < strLine.size(); ++i) {
        char c = strLine[i];
        if (c == '"') {
            ++i;
            return strToken;
        }
        // The character after a backslash is taken as it is, whichever it is, so \" does not end
        // the text and \n gives a plain n.
        if (c == '\\' && i + 1 < strLine.size())
            c = strLine[++i];
        strToken += c;
    }
    throw ParseError{"unterminated text"};
}

// The objects a property names, of the kind it holds.
void* ObjectNamed(const SkinResource& res, PropKind kind, const std::string& strToken)
{
    if (strToken == "-")
        return nullptr;
    std::wstring wstrName = Name(strToken, "an object's name");
    // Generic because each map holds its own object type. The result loses that type, so the map
    // chosen by kind is what guarantees that the object fits the property.
    auto Find = [&](const auto& objects, const char* pszKind) -> void* {
        auto it = objects.find(wstrName);
        if (it == objects.end())
            throw ParseError{std::string("no ") + pszKind + " named " + strToken};
        return it->second;
    };
    if (kind == PropKind::TextFormat)
        return Find(res.textFormats, "text format");
    if (kind == PropKind::DropList)
        return Find(res.dropLists, "drop list");
    return Find(res.images, "image");
}

// The number of tokens a value takes, flag included: margins are a flag and four numbers, a scroll
// size a flag and two.
size_t ValueCount(PropKind kind)
{
    switch (kind) {
    case PropKind::Margins:
        return 5;
    case PropKind::Record:
    case PropKind::Four:
        return 4;
    case PropKind::ScrollSize:
        return 3;
    default:
        return 1;
    }
}

// A number of the def's width, kept as its 32 bits.
LONG WidthNumber(const std::string& strToken, Width width)
{
    switch (width) {
    case Width::Signed16:
        return static_cast<LONG>(NumberIn(strToken, "a 16-bit value", SHRT_MIN, SHRT_MAX));
    // Values above LONG_MAX wrap to negative ones: 4294967295 is stored as -1, and a reader has to
    // cast back to ULONG.
    case Width::Unsigned32:
        return static_cast<LONG>(static_cast<ULONG>(NumberIn(strToken, "an unsigned value", 0, ULONG_MAX)));
    default:
        return Number(strToken, "a value");
    }
}

// Expects exactly ValueCount(def.kind) values, which ParseProp has checked, so values[0] exists
// and the loops stay within what the kind takes.
PropValue ParseValue(const PropDef& def, const std::vector<std::string>& values, const SkinResource& res)
{
    PropValue value;
    switch (def.kind) {
    case PropKind::Image:
    case PropKind::StateImage:
    case PropKind::TextFormat:
    case PropKind::DropList:
        value.pObject = ObjectNamed(res, def.kind, values[0]);
        break;
    case PropKind::StateIndex:
        value.an[0] = static_cast<LONG>(NumberIn(values[0], "the state", 0, kStateCount - 1));
        break;
    case PropKind::Margins:
    case PropKind::ScrollSize:
        value.bFlag = static_cast<VARIANT_BOOL>(NumberIn(values[0], "the flag", SHRT_MIN, SHRT_MAX));
        // The flag took values[0], so the numbers move down by one: values[1] goes to an[0].
        for (size_t i = 1; i < values.size(); ++i)
            value.an[i - 1] = WidthNumber(values[i], def.width);
        break;
    default:
        for (size_t i = 0; i < values.size(); ++i)
            value.an[i] = WidthNumber(values[i], def.width);
        break;
    }
    return value;
}

} // namespace

// Blank lines are kept, because the callers take the index plus one as the line number in their
// diagnostics.
std::vector<std::string> SplitLines(const std::string& strContent)
{
    std::string str = strContent;
    // A UTF-8 byte order mark would otherwise become part of the first token and make its keyword
    // unknown.
    if (str.compare(0, 3, "\xEF\xBB\xBF") == 0)
        str.erase(0, 3);
    std::vector<std::string> lines;
    std::istringstream stream(str);
    std::string strLine;
    while (std::getline(stream, strLine)) {
        // getline cuts at \n only; the \r of a Windows line end would stick to the last token and
        // spoil a number there.
        if (!strLine.empty() && strLine.back() == '\r')
            strLine.pop_back();
        lines.push_back(strLine);
    }
    return lines;
}

// Spaces and tabs separate tokens, and a line of nothing else gives an empty list. A quote is
// special only at the start of a token, so a"b is one bare word.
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
    // strtoll sets errno on overflow but does not clear it, so an older ERANGE would make a good
    // number fail.
    errno = 0;
    char* pEnd = nullptr;
    long long n = std::strtoll(strToken.c_str(), &pEnd, 10);
    // The empty token needs its own test, as strtoll gives 0 for it with pEnd at the terminator.
    // The wider type lets 2147483648 be read and then refused instead of wrapping.
    if (strToken.empty() || *pEnd != '\0' || errno == ERANGE || n < LONG_MIN || n > LONG_MAX)
        throw ParseError{std::string(pszWhat) + " is not a 32-bit number: " + strToken};
    return static_cast<LONG>(n);
}

// Refuses quoted tokens, so a text in the place of a name is an error.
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
    // An empty text is valid; only one that had bytes and came back empty from the conversion is
    // refused.
    if (!strUtf8.empty() && wstr.empty())
        throw ParseError{"the text is not UTF-8"};
    return wstr;
}

// Both bounds are allowed values. The long long range takes in signed 16-bit as well as unsigned
// 32-bit limits, and callers narrow the result afterwards.
long long NumberIn(const std::string& strToken, const char* pszWhat, long long nMin, long long nMax)
{
    errno = 0;
    char* pEnd = nullptr;
    long long n = std::strtoll(strToken.c_str(), &pEnd, 10);
    if (strToken.empty() || *pEnd != '\0' || errno == ERANGE || n < nMin || n > nMax)
        throw ParseError{std::string(pszWhat) + " is not a number from " + std::to_string(nMin) + " to " +
                         std::to_string(nMax) + ": " + strToken};
    return n;
}

// From nFirst on, the tokens are the getter, its index arguments and its values. The getter's
// definition for the class fixes how many of each there must be, so it is looked up before
// anything else is read. props changes only in the last statement, after all checks.
void ParseProp(const std::vector<std::string>& tokens, size_t nFirst, const std::wstring& wstrClass, Holder holder,
               const SkinResource& res, PropMap& props)
{
    if (tokens.size() <= nFirst)
        throw ParseError{"the getter of the property is missing"};
    LONG nGetter = Number(tokens[nFirst], "the getter");
    const PropDef* pDef = FindProp(wstrClass, nGetter);
    if (pDef == nullptr || pDef->holder != holder)
        throw ParseError{"a " + Utf8(wstrClass) + (holder == Holder::DropList ? "'s drop list" : "") +
                         " has no property of getter " + tokens[nFirst]};
    size_t nIndexes = pDef->dims.size();
    // For a margins property with one index argument on a prop line, where nFirst is 2, this is 2
    // + 1 + 1 + 5 = 9 tokens.
    size_t nFields = nFirst + 1 + nIndexes + ValueCount(pDef->kind);
    if (tokens.size() != nFields)
        throw ParseError{"the property of getter " + tokens[nFirst] + " takes " + std::to_string(nIndexes) +
                         " index arguments and " + std::to_string(ValueCount(pDef->kind)) + " values"};
    // Arguments that the getter does not take stay 0 and are part of the key, so a lookup must
    // pass 0 for them too.
    int anArgs[2] = {0, 0};
    for (size_t i = 0; i < nIndexes; ++i)
        anArgs[i] = Number(tokens[nFirst + 1 + i], "an index argument");
    if (!IndexValid(*pDef, anArgs[0], anArgs[1]))
        throw ParseError{"the index arguments pick no property of getter " + tokens[nFirst]};
    std::vector<std::string> values(tokens.begin() + static_cast<long>(nFirst + 1 + nIndexes), tokens.end());
    // A repeated getter with the same index arguments replaces the earlier value without an error.
    props[PropKey{nGetter, anArgs[0], anArgs[1]}] = ParseValue(*pDef, values, res);
}

} // namespace zorvi
