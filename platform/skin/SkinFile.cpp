// Reading the skin files (the format is described in SkinFile.h).
#include "SkinFile.h"

#include "ClassProps.h"
#include "SkinLines.h"
#include "SkinState.h"
#include "SupportFiles.h"


namespace zorvi {

namespace {

// Counts the keyword too: 1 keyword, 3 names, 4 modes, 10 position values, the visible flag and
// the text. The fixed token indexes in ParseControlLine rely on it.
constexpr size_t kControlFields = 20;
constexpr size_t kLayoutFields = 6;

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

// Compares whole names, case included, among the controls read so far, which is why it serves both
// the duplicate check and the parent check.
bool HasControl(const LayoutDef& def, const std::wstring& wstrName)
{
    for (const ControlDef& ctrl : def.controls) {
        if (ctrl.wstrName == wstrName)
            return true;
    }
    return false;
}

// Only reads def; ParseLayouts appends the result afterwards. The control is therefore not yet in
// def while its parent is looked up, and one that names itself as parent is refused.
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
    // P0 is token 8 and P9 token 17, which puts the visible flag at 18 and the text at 19.
    for (int i = 0; i < 10; ++i)
        ctrl.layout.pos.an[i] = Number(tokens[8 + i], "a position value");
    // Compared as text, not as a number, so "01" is refused.
    if (tokens[18] != "0" && tokens[18] != "1")
        throw ParseError{"visible is 0 or 1: " + tokens[18]};
    ctrl.bVisible = tokens[18] == "1";
    ctrl.wstrText = Text(tokens[19]);
    return ctrl;
}

// A layout being read: dropped as a whole at its first error.
struct PendingLayout {
    bool bStarted; // a layout line was met
    // Set at the first error; until the next layout line, control and prop lines are then no
    // longer stored.
    bool bDropped;
    LayoutDef def;
};

// Called when the next layout line begins and once after the last line. The first layout of a name
// wins; a later one is reported and discarded.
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

// The reference points into def.controls, so it holds only until the next control is appended.
// ParseLayouts uses it within a single prop line.
ControlDef& ControlNamed(LayoutDef& def, const std::string& strToken)
{
    std::wstring wstrName = Name(strToken, "the control name");
    for (ControlDef& ctrl : def.controls) {
        if (ctrl.wstrName == wstrName)
            return ctrl;
    }
    throw ParseError{"the control " + strToken + " is not listed before its property"};
}

} // namespace

bool ReadSkinFile(const std::wstring& wstrPath, std::string& strContent)
{
    return support::ReadWholeFile(wstrPath, strContent);
}

// Goes through the lines with one pending layout, which reaches the result only when it ends
// without an error. The helpers report errors by throwing ParseError; the catch below turns each
// into a diagnostic and reading goes on with the next line.
std::map<std::wstring, LayoutDef> ParseLayouts(const std::string& strContent, const std::string& strFileName,
                                               const SkinResource& res)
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
                // The layout above ends here and must be stored before pending is overwritten,
                // whether or not the new line can be read.
                Keep(layouts, pending, strFileName);
                // Started before the line is parsed: if that throws, pending is already the new
                // layout, still nameless, and the lines that follow are dropped with it instead of
                // joining the layout above.
                pending = PendingLayout{true, false, LayoutDef()};
                pending.def = ParseLayoutLine(tokens);
            } else if (tokens[0] == "control") {
                if (!pending.bStarted)
                    throw ParseError{"a control line outside a layout"};
                if (!pending.bDropped)
                    pending.def.controls.push_back(ParseControlLine(tokens, pending.def));
            } else if (tokens[0] == "prop") {
                if (!pending.bStarted)
                    throw ParseError{"a prop line outside a layout"};
                if (tokens.size() < 2)
                    throw ParseError{"a prop line names its control"};
                if (!pending.bDropped) {
                    // The control's own class decides which getters are valid, and the properties
                    // start at token 2, after the keyword and the control name.
                    ControlDef& ctrl = ControlNamed(pending.def, tokens[1]);
                    ParseProp(tokens, 2, ctrl.wstrClass, Holder::Control, res, ctrl.props);
                }
            } else {
                throw ParseError{"unknown line: " + tokens[0]};
            }
        } catch (const ParseError& error) {
            std::string strDropped;
            // Worked out before bDropped is set, so only the first error of a layout says that it
            // is dropped; later ones are reported without that ending.
            if (pending.bStarted && !pending.bDropped)
                strDropped = pending.def.wstrName.empty() ? "; this layout dropped"
                                                          : "; layout " + Utf8(pending.def.wstrName) + " dropped";
            Diagnose(strWhere + error.strMessage + strDropped);
            pending.bDropped = true;
        }
    }
    // No further layout line follows the last layout, so it is stored here.
    Keep(layouts, pending, strFileName);
    return layouts;
}

} // namespace zorvi
