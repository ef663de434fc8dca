// Every class's properties: each getter and setter at its position with its
// fixed arguments, kept per control (or per drop list) and read back through
// the test exports; the index arguments' ranges; the other shapes (margin
// groups, records, sizes, the splitter's pair, the logo's states).
#include "SkinTestSupport.h"

#include <set>

namespace {

constexpr DWORD T = static_cast<DWORD>(VARIANT_TRUE);
constexpr DWORD F = static_cast<DWORD>(VARIANT_FALSE);

enum class Kind {
    Image,
    TextFormat,
    Value16,
    Value32,
    ValueU32,
};

// One getter/setter pair. The setter's arguments: i the getter's index
// arguments, v the value, T VARIANT_TRUE, r the out result.
struct Row {
    const char* pszClass;
    int nGetter;
    std::vector<int> index;
    int nSetter;
    const char* pszSetter;
    Kind kind;
    bool bList; // a combo box's drop list's
};

const Row kRows[] = {
    {"ScrollContainer", 191, {}, 192, "vT", Kind::Value32, false},
    {"ScrollFairy", 203, {}, 205, "vTr", Kind::Value32, false},
    {"ScrollFairy", 204, {}, 206, "vTr", Kind::Value32, false},
    {"ScrollFairy", 207, {}, 209, "vTr", Kind::Value32, false},
    {"ScrollFairy", 208, {}, 210, "vTr", Kind::Value32, false},
    {"ScrollBar", 202, {VARIANT_TRUE, 3}, 201, "ivr", Kind::Image, false},
    {"ScrollBar", 204, {VARIANT_FALSE, 3}, 203, "ivr", Kind::Image, false},
    {"ScrollBar", 206, {VARIANT_TRUE, 0}, 205, "ivr", Kind::Image, false},
    {"ScrollBar", 208, {VARIANT_TRUE, 2}, 207, "ivr", Kind::Image, false},
    {"ListView", 202, {}, 201, "vTr", Kind::Value16, false},
    {"ListView", 204, {}, 203, "vTr", Kind::Value16, false},
    {"Static", 200, {1}, 199, "iv", Kind::TextFormat, false},
    {"Static", 196, {1}, 195, "iv", Kind::Image, false},
    {"Button", 210, {4}, 209, "iv", Kind::TextFormat, false},
    {"Button", 208, {4}, 207, "iv", Kind::Image, false},
    {"Button", 212, {4}, 211, "ivTr", Kind::Image, false},
    {"CheckBox", 215, {3, 1}, 214, "iv", Kind::TextFormat, false},
    {"CheckBox", 211, {3, 2}, 210, "iv", Kind::Image, false},
    {"CheckBox", 213, {3, 2}, 212, "ivTr", Kind::Image, false},
    {"RadioBox", 222, {3, VARIANT_FALSE}, 221, "ivr", Kind::TextFormat, false},
    {"RadioBox", 212, {3, VARIANT_TRUE}, 211, "ivr", Kind::Image, false},
    {"RadioBox", 218, {3, VARIANT_FALSE}, 217, "ivr", Kind::Image, false},
    {"RadioBox", 216, {2, VARIANT_TRUE}, 215, "ivr", Kind::Image, false},
    {"ComboBox", 225, {3}, 224, "iv", Kind::TextFormat, false},
    {"ComboBox", 214, {3}, 213, "ivTr", Kind::Image, false},
    {"ComboBox", 238, {3}, 237, "ivTr", Kind::Image, false},
    {"ComboBox", 240, {1}, 239, "ivTr", Kind::Image, false},
    {"ComboBox", 227, {}, 226, "vr", Kind::Value16, true},
    {"ComboBox", 229, {}, 228, "v", Kind::Value16, true},
    {"ComboBox", 231, {}, 230, "v", Kind::Value16, true},
    {"ComboBox", 235, {3, VARIANT_TRUE}, 234, "ivr", Kind::TextFormat, true},
    {"PopupSingleList", 227, {3, VARIANT_TRUE}, 226, "ivr", Kind::TextFormat, false},
    {"PopupSingleList", 235, {}, 234, "vr", Kind::Value16, false},
    {"PopupSingleList", 208, {}, 207, "v", Kind::Value16, false},
    {"PopupSingleList", 212, {}, 211, "v", Kind::Value16, false},
    {"EditCtrl", 241, {}, 237, "v", Kind::TextFormat, false},
    {"EditCtrl", 240, {3}, 230, "vi", Kind::TextFormat, false},
    {"EditCtrl", 242, {3}, 235, "iv", Kind::Image, false},
    {"Animate", 199, {}, 198, "vT", Kind::Image, false},
    {"SliderBar", 194, {}, 193, "vTr", Kind::Image, false},
    {"SliderBar", 246, {}, 245, "vTr", Kind::Image, false},
    {"SliderBar", 299, {}, 298, "vTr", Kind::Image, false},
    {"SliderBar", 222, {3}, 221, "ivTr", Kind::Image, false},
    {"ProgressBar", 209, {}, 210, "vr", Kind::Image, false},
    {"ProgressBar", 213, {}, 214, "vr", Kind::Image, false},
    {"ProgressBar", 217, {}, 218, "vr", Kind::Image, false},
    {"ProgressBar", 229, {}, 230, "vr", Kind::Image, false},
    {"ProgressBar", 233, {}, 234, "vr", Kind::ValueU32, false},
    {"ProgressBar", 236, {}, 235, "vr", Kind::ValueU32, false},
    {"ProgressBar", 221, {}, 222, "vr", Kind::ValueU32, false},
};

const char* const kClasses[] = {"ScrollContainer", "ScrollFairy", "ScrollBar",  "ListView",    "Static",
                                "Button",          "CheckBox",    "RadioBox",   "ComboBox",    "PopupSingleList",
                                "SplitterBar",     "EditCtrl",    "Animate",    "SliderBar",   "ProgressBar",
                                "LogoObj",         "UIForm"};

std::string CtrlOf(const char* pszClass)
{
    return std::string("c") + pszClass;
}

// The values the skin gives and the ones a test sets.
const char* Initial(Kind kind)
{
    switch (kind) {
    case Kind::Image:
        return "img1";
    case Kind::TextFormat:
        return "tf1";
    case Kind::Value16:
        return "30000";
    case Kind::Value32:
        return "-70000";
    default:
        return "3000000000";
    }
}

std::string IndexText(const std::vector<int>& index)
{
    std::string str;
    for (int n : index)
        str += " " + std::to_string(n);
    return str;
}

// One control of every class side by side, each property of the table given
// its initial value; the drop list only to one of two combo boxes.
std::string Layout()
{
    std::string str = "layout Props 0 0 800 100\n";
    int nLeft = 0;
    for (const char* pszClass : kClasses) {
        str += "control " + std::string(pszClass) + " " + CtrlOf(pszClass) + " - 0 3 0 3 0 0 " +
               std::to_string(nLeft) + " 0 40 0 0 0 0 40 1 \"\"\n";
        nLeft += 44;
    }
    str += "control ComboBox cBare - 0 3 0 3 0 0 0 0 40 0 0 50 0 40 1 \"\"\n";
    str += "prop cComboBox 207 lst\n";
    for (const Row& row : kRows) {
        if (!row.bList)
            str += "prop " + CtrlOf(row.pszClass) + " " + std::to_string(row.nGetter) + IndexText(row.index) + " " +
                   Initial(row.kind) + "\n";
    }
    return str;
}

std::string Images()
{
    std::string str = "picture p \"p.png\"\n"
                      "image img1 p 255 0 0 0 0 0 0 0 0 0\n"
                      "image img2 p 255 1 0 0 0 0 0 0 0 0\n"
                      "font f -12 0 400 0 0 \"Tahoma\"\n"
                      "textformat tf1 f 1 2 3 4\n"
                      "textformat tf2 f 0 0 0 0\n"
                      "droplist lst\n";
    for (const Row& row : kRows) {
        if (row.bList)
            str += "listprop lst " + std::to_string(row.nGetter) + IndexText(row.index) + " " + Initial(row.kind) + "\n";
    }
    return str;
}

class ClassProperties : public LayoutTest {
protected:
    void SetUp() override
    {
        zorvi_sim_reset();
        m_skin.reset(new TestSkin(Layout(), Images(), {{L"p.png", Plain(4, 4, 0xFF336699)}}));
        Build(m_skin->Res(), L"Props");
        ASSERT_EQ("", Diagnostics());
    }

    // The value a getter answers: the object as a number, or the value.
    DWORD Get(CtrlRecord* pCtrl, const Row& row, const std::vector<int>& index)
    {
        DWORD dwOut = 0x5A5A5A5A;
        std::vector<DWORD> args(index.begin(), index.end());
        args.push_back(Arg(&dwOut));
        Select(pCtrl);
        CallWith(pCtrl->pDUICtrl, row.nGetter, args);
        if (row.kind == Kind::Value16)
            return static_cast<DWORD>(static_cast<LONG>(static_cast<short>(dwOut)));
        return dwOut;
    }

    // The setter's out result, 7 when it has none.
    VARIANT_BOOL Set(CtrlRecord* pCtrl, const Row& row, DWORD dwValue)
    {
        VARIANT_BOOL bResult = 7;
        std::vector<DWORD> args;
        for (const char* p = row.pszSetter; *p; ++p) {
            if (*p == 'i')
                args.insert(args.end(), row.index.begin(), row.index.end());
            else if (*p == 'v')
                args.push_back(dwValue);
            else if (*p == 'T')
                args.push_back(T);
            else if (*p == 'r')
                args.push_back(Arg(&bResult));
        }
        Select(pCtrl);
        CallWith(pCtrl->pDUICtrl, row.nSetter, args);
        return bResult;
    }

    static DWORD Value(Kind kind, bool bInitial)
    {
        switch (kind) {
        case Kind::Image:
            return Arg(zorvi_sim_find_image(bInitial ? "img1" : "img2"));
        case Kind::TextFormat:
            return Arg(zorvi_sim_find_text_format(bInitial ? "tf1" : "tf2"));
        case Kind::Value16:
            return static_cast<DWORD>(bInitial ? 30000 : -5);
        case Kind::Value32:
            return static_cast<DWORD>(bInitial ? -70000 : 123456);
        default:
            return bInitial ? 3000000000u : 4000000000u;
        }
    }

    static DWORD Stored(const ZorviSimProperty& prop)
    {
        return prop.pObject ? Arg(prop.pObject) : static_cast<DWORD>(prop.anValues[0]);
    }

    std::unique_ptr<TestSkin> m_skin;
};

// Each pair on its class: the skin's value, the setter's write, the getter
// reading it back, the operations named in the log.
TEST_F(ClassProperties, EveryGetterAndSetterKeepsItsValuePerControl)
{
    for (const Row& row : kRows) {
        SCOPED_TRACE(std::string(row.pszClass) + " get " + std::to_string(row.nGetter) + " set " +
                     std::to_string(row.nSetter));
        CtrlRecord* pCtrl = Ctrl(FromUtf8(CtrlOf(row.pszClass)));
        ASSERT_NE(nullptr, pCtrl);
        EXPECT_EQ(Value(row.kind, true), Get(pCtrl, row, row.index));
        VARIANT_BOOL bResult = Set(pCtrl, row, Value(row.kind, false));
        EXPECT_EQ(strchr(row.pszSetter, 'r') ? VARIANT_TRUE : 7, bResult);
        ZorviSimProperty prop = {};
        int nArg0 = row.index.size() > 0 ? row.index[0] : 0;
        int nArg1 = row.index.size() > 1 ? row.index[1] : 0;
        ASSERT_EQ(0, zorvi_sim_get_property(CtrlOf(row.pszClass).c_str(), row.nGetter, nArg0, nArg1, &prop));
        EXPECT_EQ(Value(row.kind, false), Stored(prop));
        EXPECT_EQ(1, prop.nWrites);
        EXPECT_EQ(Value(row.kind, false), Get(pCtrl, row, row.index));
        ZorviSimCall call = {};
        int nCount = zorvi_sim_call_count();
        ASSERT_EQ(0, zorvi_sim_get_call(nCount - 3, &call)); // the setter
        EXPECT_EQ(row.nSetter, call.nPosition);
        EXPECT_STRNE("", call.szOperation);
        EXPECT_EQ(CtrlOf(row.pszClass), call.szObject);
        ASSERT_EQ(0, zorvi_sim_get_call(nCount - 1, &call));
        EXPECT_EQ(row.nGetter, call.nPosition);
        EXPECT_STRNE("", call.szOperation);
    }
    EXPECT_EQ(0, Violations()) << WholeText(zorvi_sim_get_log);
}

// Another index of the same pair holds its own value; an index outside the
// class's range is refused and leaves the out alone.
TEST_F(ClassProperties, IndexArgumentsPickTheirOwnPropertyWithinTheirRange)
{
    for (const Row& row : kRows) {
        if (row.index.empty())
            continue;
        SCOPED_TRACE(std::string(row.pszClass) + " get " + std::to_string(row.nGetter));
        CtrlRecord* pCtrl = Ctrl(FromUtf8(CtrlOf(row.pszClass)));
        bool bFlag = row.index[0] == VARIANT_TRUE || row.index[0] == VARIANT_FALSE;
        std::vector<int> other = row.index;
        other[0] = bFlag ? (row.index[0] == VARIANT_TRUE ? VARIANT_FALSE : VARIANT_TRUE) : (row.index[0] == 0 ? 1 : 0);
        EXPECT_EQ(0u, Get(pCtrl, row, other));
        int nViolations = Violations();
        std::vector<int> outside = row.index;
        outside[0] = 9; // no class has ten, nor is it T or F
        EXPECT_EQ(0x5A5A5A5Au, Get(pCtrl, row, outside));
        EXPECT_EQ(nViolations + 1, Violations());
        EXPECT_EQ(-1, zorvi_sim_get_property(CtrlOf(row.pszClass).c_str(), row.nGetter, outside[0],
                                             outside.size() > 1 ? outside[1] : 0, nullptr));
    }
}

// Without its SelectCtrl right before, a property's getter is refused and
// leaves its out alone, as every control operation is.
TEST_F(ClassProperties, GettersNeedTheirSelection)
{
    for (const Row& row : kRows) {
        SCOPED_TRACE(std::string(row.pszClass) + " get " + std::to_string(row.nGetter));
        CtrlRecord* pCtrl = Ctrl(FromUtf8(CtrlOf(row.pszClass)));
        DWORD dwOut = 0x5A5A5A5A;
        std::vector<DWORD> args(row.index.begin(), row.index.end());
        args.push_back(Arg(&dwOut));
        int nViolations = Violations();
        EXPECT_EQ(E_FAIL, CallWith(pCtrl->pDUICtrl, row.nGetter, args));
        EXPECT_EQ(0x5A5A5A5Au, dwOut);
        EXPECT_EQ(nViolations + 1, Violations());
    }
}

// The getters of the other shapes (tested below).
const std::pair<const char*, int> kOtherGetters[] = {
    {"Static", 233},   {"CheckBox", 216},        {"Button", 224},          {"RadioBox", 232},
    {"ComboBox", 207}, {"ComboBox", 233},        {"ScrollContainer", 193}, {"EditCtrl", 239},
    {"PopupSingleList", 239}, {"SplitterBar", 194}, {"SplitterBar", 195},   {"LogoObj", 195},
    {"LogoObj", 197},
};

// A class answers only its own properties: a getter of another class's is
// none of this one's (a call of it ends the process).
TEST_F(ClassProperties, NoClassHasAnotherClassesProperties)
{
    std::set<std::pair<std::string, int>> owned(std::begin(kOtherGetters), std::end(kOtherGetters));
    for (const Row& row : kRows)
        owned.insert({row.pszClass, row.nGetter});
    ZorviSimProperty prop = {};
    for (const auto& getter : owned) {
        for (const char* pszClass : kClasses) {
            if (owned.count({pszClass, getter.second}) != 0)
                continue;
            EXPECT_EQ(-1, zorvi_sim_get_property(CtrlOf(pszClass).c_str(), getter.second, 0, 0, &prop))
                << pszClass << " " << getter.second;
        }
    }
}

// Two combo boxes on one drop list see one list; a combo box without one
// answers failures and keeps nothing.
TEST_F(ClassProperties, DropListPropertiesAreTheListsAndNeedOne)
{
    CtrlRecord* pCombo = Ctrl(L"cComboBox");
    void* pList = nullptr;
    Select(pCombo);
    CallAt(pCombo->pDUICtrl, 207, &pList);
    EXPECT_EQ(zorvi_sim_find_drop_list("lst"), pList);

    CtrlRecord* pBare = Ctrl(L"cBare");
    void* pNone = &pList;
    Select(pBare);
    CallAt(pBare->pDUICtrl, 207, &pNone);
    EXPECT_EQ(nullptr, pNone);
    short nValue = 77;
    Select(pBare);
    CallAt(pBare->pDUICtrl, 227, &nValue);
    EXPECT_EQ(0, nValue);
    VARIANT_BOOL bResult = 7;
    Select(pBare);
    CallAt(pBare->pDUICtrl, 226, static_cast<DWORD>(12), &bResult);
    EXPECT_EQ(VARIANT_FALSE, bResult);
    ZorviSimProperty prop = {};
    EXPECT_EQ(-1, zorvi_sim_get_property("cBare", 227, 0, 0, &prop));
    EXPECT_EQ(0, Violations());
}

class OtherShapes : public ClassProperties {
protected:
    // A flag and n unsigned values by their out pointers.
    std::vector<LONG> GetGroup(CtrlRecord* pCtrl, int nGetter, size_t nValues, bool bFlag)
    {
        VARIANT_BOOL b = 5;
        std::vector<LONG> values(nValues, 7);
        std::vector<DWORD> args;
        if (bFlag)
            args.push_back(Arg(&b));
        for (LONG& n : values)
            args.push_back(Arg(&n));
        Select(pCtrl);
        CallWith(pCtrl->pDUICtrl, nGetter, args);
        if (bFlag)
            values.insert(values.begin(), b);
        return values;
    }
};

// The flagged margins of four classes, the ScrollContainer's size, the
// EditCtrl's four values, the margin records of the drop list and the
// PopupSingleList.
TEST_F(OtherShapes, MarginGroupsRecordsAndSizes)
{
    struct Group {
        const char* pszCtrl;
        int nGetter;
        int nSetter;
        size_t nValues;
        bool bFlag;
    };
    const Group kGroups[] = {
        {"cStatic", 233, 234, 4, true},   {"cCheckBox", 216, 217, 4, true},  {"cButton", 224, 225, 4, true},
        {"cRadioBox", 232, 233, 4, true}, {"cScrollContainer", 193, 194, 2, true}, {"cEditCtrl", 239, 238, 4, false},
    };
    for (const Group& group : kGroups) {
        SCOPED_TRACE(group.pszCtrl);
        CtrlRecord* pCtrl = Ctrl(FromUtf8(group.pszCtrl));
        std::vector<LONG> none(group.nValues + (group.bFlag ? 1 : 0), 0);
        EXPECT_EQ(none, GetGroup(pCtrl, group.nGetter, group.nValues, group.bFlag));
        std::vector<DWORD> args;
        if (group.bFlag)
            args.push_back(T);
        for (size_t i = 0; i < group.nValues; ++i)
            args.push_back(static_cast<DWORD>(3000000000u + i));
        Select(pCtrl);
        CallWith(pCtrl->pDUICtrl, group.nSetter, args);
        std::vector<LONG> values = GetGroup(pCtrl, group.nGetter, group.nValues, group.bFlag);
        std::vector<LONG> expected;
        if (group.bFlag)
            expected.push_back(VARIANT_TRUE);
        for (size_t i = 0; i < group.nValues; ++i)
            expected.push_back(static_cast<LONG>(3000000000u + i));
        EXPECT_EQ(expected, values);
        ZorviSimProperty prop = {};
        ASSERT_EQ(0, zorvi_sim_get_property(group.pszCtrl, group.nGetter, 0, 0, &prop));
        EXPECT_EQ(group.bFlag ? VARIANT_TRUE : 0, prop.nFlag);
        EXPECT_EQ(static_cast<int32_t>(3000000000u), prop.anValues[0]);
        EXPECT_EQ(1, prop.nWrites);
    }

    const Group kRecords[] = {{"cComboBox", 233, 232, 4, false}, {"cPopupSingleList", 239, 238, 4, false}};
    for (const Group& group : kRecords) {
        SCOPED_TRACE(group.pszCtrl);
        CtrlRecord* pCtrl = Ctrl(FromUtf8(group.pszCtrl));
        LONG anIn[4] = {-1, 2, -3, 4};
        Select(pCtrl);
        CallAt(pCtrl->pDUICtrl, group.nSetter, anIn);
        LONG anOut[4] = {9, 9, 9, 9};
        Select(pCtrl);
        CallAt(pCtrl->pDUICtrl, group.nGetter, anOut);
        EXPECT_EQ(std::vector<LONG>(anIn, anIn + 4), std::vector<LONG>(anOut, anOut + 4));
    }
    EXPECT_EQ(0, Violations()) << WholeText(zorvi_sim_get_log);
}

// The splitter's one setter takes metric 1 (getter 194) first; the logo's
// image follows its current state, which is kept within its four states.
TEST_F(OtherShapes, SplitterPairAndLogoStates)
{
    CtrlRecord* pSplitter = Ctrl(L"cSplitterBar");
    Select(pSplitter);
    CallAt(pSplitter->pDUICtrl, 192, static_cast<LONG>(30), static_cast<LONG>(15));
    LONG n194 = 0;
    LONG n195 = 0;
    Select(pSplitter);
    CallAt(pSplitter->pDUICtrl, 194, &n194);
    Select(pSplitter);
    CallAt(pSplitter->pDUICtrl, 195, &n195);
    EXPECT_EQ(30, n194);
    EXPECT_EQ(15, n195);

    CtrlRecord* pLogo = Ctrl(L"cLogoObj");
    auto State = [&] {
        int n = -9;
        Select(pLogo);
        CallAt(pLogo->pDUICtrl, 197, &n);
        return n;
    };
    auto SetState = [&](int n) {
        Select(pLogo);
        CallAt(pLogo->pDUICtrl, 198, n);
    };
    auto Image = [&] {
        void* p = nullptr;
        Select(pLogo);
        CallAt(pLogo->pDUICtrl, 195, &p);
        return p;
    };
    EXPECT_EQ(0, State());
    for (int i = 0; i < 4; ++i) {
        SetState(i);
        VARIANT_BOOL bResult = 0;
        Select(pLogo);
        CallAt(pLogo->pDUICtrl, 194, zorvi_sim_find_image(i % 2 ? "img2" : "img1"), VARIANT_TRUE, &bResult);
        EXPECT_EQ(VARIANT_TRUE, bResult);
    }
    SetState(1);
    EXPECT_EQ(1, State());
    EXPECT_EQ(zorvi_sim_find_image("img2"), Image());
    SetState(2);
    EXPECT_EQ(zorvi_sim_find_image("img1"), Image());
    ZorviSimProperty prop = {};
    ASSERT_EQ(0, zorvi_sim_get_property("cLogoObj", 195, 3, 0, &prop));
    EXPECT_EQ(zorvi_sim_find_image("img2"), prop.pObject);
    EXPECT_EQ(0, Violations());
    SetState(4);
    EXPECT_EQ(1, Violations());
    EXPECT_EQ(2, State());
}

// Scripts answer for the group getters as for the others: FAIL writes F and
// zeros, VALUE replaces the flag, UNTOUCHED leaves every out.
TEST_F(OtherShapes, ScriptedGroupGetters)
{
    CtrlRecord* pButton = Ctrl(L"cButton");
    Select(pButton);
    CallAt(pButton->pDUICtrl, 225, T, 1u, 2u, 3u, 4u);
    zorvi_sim_script("DUICtrl", "cButton", 224, ZORVI_SIM_VALUE, 0);
    EXPECT_EQ((std::vector<LONG>{0, 1, 2, 3, 4}), GetGroup(pButton, 224, 4, true));
    zorvi_sim_script("DUICtrl", "cButton", 224, ZORVI_SIM_FAIL, 0);
    EXPECT_EQ((std::vector<LONG>{0, 0, 0, 0, 0}), GetGroup(pButton, 224, 4, true));
    zorvi_sim_script("DUICtrl", "cButton", 224, ZORVI_SIM_UNTOUCHED, 0);
    EXPECT_EQ((std::vector<LONG>{5, 7, 7, 7, 7}), GetGroup(pButton, 224, 4, true));
    zorvi_sim_clear_scripts();
}

} // namespace
