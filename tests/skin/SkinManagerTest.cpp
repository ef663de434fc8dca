// Skinned windows on the skin stand-in: the layout put on a window, every
// control scaled depth-first by the layout modes, and the window sized to the
// scaled form.
#include "ConfSkinManager.h"
#include "SkinTestEnv.h"

#include <gmock/gmock.h>

#include <windows.h>

#include <sstream>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

std::vector<std::string> Objects(const std::vector<ZorviSimCall>& calls)
{
    std::vector<std::string> objects;
    for (const ZorviSimCall& call : calls)
        objects.push_back(call.szObject);
    return objects;
}

// ---- The layout modes ------------------------------------------------------

// Which values of one axis a mode and its size mode scale.
struct AxisCase {
    int nMode;
    int nSizeMode;
    bool bNear;   // P2 or P7
    bool bFar;    // P3 or P8
    bool bExtent; // P4 or P9
};

const AxisCase AXIS_CASES[] = {
    {0, 0, true, false, false},  {0, 1, true, false, true},   {0, 2, true, false, false},
    {0, 3, true, false, true},   {1, 0, true, false, false},  {1, 1, true, false, false},
    {1, 2, true, false, false},  {1, 3, true, false, true},   {2, 0, false, true, true},
    {2, 1, false, true, false},  {2, 2, false, true, false},  {2, 3, false, true, true},
    {3, 0, false, false, false}, {3, 1, false, false, false}, {3, 2, false, false, false},
    {3, 3, false, false, false},
};
const int CASE_COUNT = sizeof(AXIS_CASES) / sizeof(AXIS_CASES[0]);

// Every control holds the same values; at 1.25 a scaled one becomes the
// second number (12.5, 37.5 and -12.5 go away from zero).
const int VALUES[10] = {1, 2, 10, 11, 30, 5, 6, -10, 13, 31};
const int SCALED[10] = {1, 2, 13, 14, 38, 5, 6, -13, 16, 39};

// Control i takes case i horizontally and the case counted from the other
// end vertically, so the two axes never share a pair.
const AxisCase& VertCase(int i)
{
    return AXIS_CASES[CASE_COUNT - 1 - i];
}

std::string ModesLayout()
{
    std::ostringstream text;
    text << "layout Modes 0 0 400 400\n";
    for (int i = 0; i < CASE_COUNT; ++i) {
        text << "control Static ctl" << i << " - " << AXIS_CASES[i].nMode << " " << AXIS_CASES[i].nSizeMode << " "
             << VertCase(i).nMode << " " << VertCase(i).nSizeMode;
        for (int nValue : VALUES)
            text << " " << nValue;
        text << " 1 \"\"\n";
    }
    return text.str();
}

void ExpectAxis(const int32_t* pnPosition, const AxisCase& c, int nNear, int nFar, int nExtent, const char* pszAxis)
{
    EXPECT_EQ(c.bNear ? SCALED[nNear] : VALUES[nNear], pnPosition[nNear]) << pszAxis << " near";
    EXPECT_EQ(c.bFar ? SCALED[nFar] : VALUES[nFar], pnPosition[nFar]) << pszAxis << " far";
    EXPECT_EQ(c.bExtent ? SCALED[nExtent] : VALUES[nExtent], pnPosition[nExtent]) << pszAxis << " extent";
}

TEST_F(SkinTest, LayoutModesDecideWhichValuesAreScaled)
{
    DUIRes* pRes = OpenSkin(ModesLayout());
    OwnerWindow owner(400, 400);
    DirectUI* pDirectUI = pRes->CreateDirectUI(L"Modes", owner.Handle());
    ASSERT_NE(nullptr, pDirectUI);
    ASSERT_EQ(CASE_COUNT, pDirectUI->GetChildCount());
    for (int i = 0; i < CASE_COUNT; ++i)
        SkinManager::ScaleAllControls(pDirectUI->GetChild(i), 1.25);

    for (int i = 0; i < CASE_COUNT; ++i) {
        std::string strName = "ctl" + std::to_string(i);
        SCOPED_TRACE(strName + ": H " + std::to_string(AXIS_CASES[i].nMode) + " HS " +
                     std::to_string(AXIS_CASES[i].nSizeMode) + ", V " + std::to_string(VertCase(i).nMode) + " VS " +
                     std::to_string(VertCase(i).nSizeMode));
        ZorviSimCtrlState state = CtrlState(strName.c_str());
        for (int nKept : {0, 1, 5, 6})
            EXPECT_EQ(VALUES[nKept], state.anPosition[nKept]) << "P" << nKept;
        ExpectAxis(state.anPosition, AXIS_CASES[i], 2, 3, 4, "horizontal");
        ExpectAxis(state.anPosition, VertCase(i), 7, 8, 9, "vertical");
    }
    // Every record goes back, changed or not.
    EXPECT_EQ(static_cast<size_t>(CASE_COUNT), LoggedCalls("DUILayout", 28).size());
}

// ---- One control's steps ---------------------------------------------------

const char* const TREE_LAYOUT = R"(layout Tree 10 20 250 140
control UIForm frmA   -     0 3 0 3  0 0 0 0 200 0 0 0 0 100 1 ""
control UIForm frmA1  frmA  0 3 0 3  0 0 4 0 100 0 0 4 0  50 1 ""
control Button btnA1a frmA1 0 3 0 3  0 0 4 0  40 0 0 4 0  20 1 "a"
control Static stcA2  frmA  0 3 0 3  0 0 4 0  40 0 0 60 0 20 1 "b"
control Button btnB   -     0 3 0 3  0 0 8 0  40 0 0 8 0  20 1 "c"
)";

class SkinTree : public SkinTest {
protected:
    void SetUp() override
    {
        SkinTest::SetUp();
        m_pRes = OpenSkin(TREE_LAYOUT);
        ASSERT_NE(nullptr, m_pRes);
    }
    DirectUI* Build()
    {
        DirectUI* pDirectUI = m_pRes->CreateDirectUI(L"Tree", m_owner.Handle());
        zorvi_sim_reset();
        return pDirectUI;
    }
    // The controls whose layout was asked for, in that order.
    static std::vector<std::string> Visited() { return Objects(LoggedCalls("DUICtrl", 61)); }

    DUIRes* m_pRes = nullptr;
    OwnerWindow m_owner;
};

TEST_F(SkinTree, OneControlIsSelectedBeforeEachOperationAndItsRecordAlwaysGoesBack)
{
    DirectUI* pDirectUI = Build();
    ASSERT_NE(nullptr, pDirectUI);
    CtrlBase* pButton = pDirectUI->GetChild(1);
    ASSERT_NE(nullptr, pButton);
    zorvi_sim_reset();
    SkinManager::ScaleAllControls(pButton, 1.5);
    // Layout (position record, horizontal modes, vertical modes, back), class
    // name, the button's own step (margins, five text formats, five pairs of
    // images, each image asking for the resource without selection first;
    // the skin gives none of them), children.
    std::vector<int> expected = {177, 61, 27, 7, 11, 9, 13, 28, 177, 45, 177, 96, 177, 224};
    for (int i = 0; i < 5; ++i)
        expected.insert(expected.end(), {177, 210});
    for (int i = 0; i < 5; ++i)
        expected.insert(expected.end(), {13, 177, 208, 13, 177, 212});
    expected.insert(expected.end(), {177, 40});
    EXPECT_THAT(Positions(LoggedCalls()), ElementsAreArray(expected)) << LogText();
    EXPECT_EQ(12, CtrlState("btnB").anPosition[2]);
}

TEST_F(SkinTree, ControlsAreScaledDepthFirstAndUIFormKeepsAllButItsLayout)
{
    {
        ScreenRate rate(15000);
        ATL::CWindow window(m_owner.Handle());
        ASSERT_NE(nullptr, SkinManager::CreateDirectUI(m_pRes, &window, 0, L"Tree"));
    }
    EXPECT_THAT(Visited(), ElementsAre("frmA", "frmA1", "btnA1a", "stcA2", "btnB")) << LogText();
    EXPECT_EQ(150, CtrlState("frmA").anPosition[9]);
    EXPECT_EQ(90, CtrlState("stcA2").anPosition[7]);
    EXPECT_EQ(6, CtrlState("btnA1a").anPosition[2]);
}

TEST_F(SkinTree, ChildrenWithoutHandleOrControlAreSkipped)
{
    const struct {
        int nPosition;
        int nAnswer;
        int nValue;
        std::vector<std::string> visited;
        size_t nChildCalls;
    } cases[] = {
        {37, ZORVI_SIM_VALUE, 0, {"frmA", "btnB"}, 2},          // every child handle 0
        {37, ZORVI_SIM_VALUE, 987654, {"frmA", "btnB"}, 2},     // a handle of no control
        {40, ZORVI_SIM_VALUE, 0, {"frmA", "btnB"}, 0},          // no children
        {40, ZORVI_SIM_VALUE, -2, {"frmA", "btnB"}, 0},         // a negative count
        {40, ZORVI_SIM_UNTOUCHED, 0, {"frmA", "btnB"}, 0},      // a count left alone
        {61, ZORVI_SIM_VALUE, 0, {"frmA", "frmA1", "btnA1a", "stcA2", "btnB"}, 2}, // no layout object
    };
    DirectUI* pDirectUI = Build();
    ASSERT_NE(nullptr, pDirectUI);
    CtrlBase* pForm = pDirectUI->GetChild(0);
    CtrlBase* pButton = pDirectUI->GetChild(1);
    for (const auto& c : cases) {
        SCOPED_TRACE("position " + std::to_string(c.nPosition) + " value " + std::to_string(c.nValue));
        zorvi_sim_reset();
        zorvi_sim_script("DUICtrl", "frmA", c.nPosition, c.nAnswer, c.nValue);
        SkinManager::ScaleAllControls(pForm, 1.25);
        SkinManager::ScaleAllControls(pButton, 1.25);
        EXPECT_EQ(c.visited, Visited()) << LogText();
        std::vector<ZorviSimCall> children = LoggedCalls("DUICtrl", 37);
        size_t nOfA = 0;
        for (const ZorviSimCall& call : children)
            nOfA += std::string(call.szObject) == "frmA";
        EXPECT_EQ(c.nChildCalls, nOfA);
    }
    // The unknown handle was asked of the library, and nothing more.
    zorvi_sim_reset();
    zorvi_sim_script("DUICtrl", "frmA", 37, ZORVI_SIM_VALUE, 987654);
    SkinManager::ScaleAllControls(pForm, 1.25);
    std::vector<ZorviSimCall> lookups = LoggedCalls("Zorvi32", -1);
    ASSERT_EQ(2u, lookups.size());
    EXPECT_STREQ("987654", lookups[0].szArgs);
    // With no layout object, frmA's class name and children were still read.
    zorvi_sim_reset();
    zorvi_sim_script("DUICtrl", "frmA", 61, ZORVI_SIM_VALUE, 0);
    SkinManager::ScaleAllControls(pForm, 1.25);
    EXPECT_TRUE(Objects(LoggedCalls("DUILayout", 27)) == (std::vector<std::string>{"frmA1", "btnA1a", "stcA2"}));
    EXPECT_EQ("frmA", Objects(LoggedCalls("DUICtrl", 96)).front());
}

TEST_F(SkinTree, ARecordTheLibraryFailedToGiveIsNotWrittenBack)
{
    DirectUI* pDirectUI = Build();
    ASSERT_NE(nullptr, pDirectUI);
    CtrlBase* pButton = pDirectUI->GetChild(1);
    int32_t anBefore[10];
    memcpy(anBefore, CtrlState("btnB").anPosition, sizeof(anBefore));
    zorvi_sim_reset();

    zorvi_sim_script("DUILayout", "btnB", 27, ZORVI_SIM_FAIL, 0);
    SkinManager::ScaleAllControls(pButton, 2.0);
    EXPECT_TRUE(LoggedCalls("DUILayout", 28).empty()) << LogText();
    EXPECT_EQ(1u, LoggedCalls("DUICtrl", 45).size()) << "the layout is applied again all the same";
    EXPECT_EQ(0, memcmp(anBefore, CtrlState("btnB").anPosition, sizeof(anBefore)));

    // Modes left alone by the library scale nothing: 0 is a mode of its own.
    zorvi_sim_reset();
    for (int nPosition : {7, 9, 11, 13})
        zorvi_sim_script("DUILayout", "btnB", nPosition, ZORVI_SIM_UNTOUCHED, 0);
    SkinManager::ScaleAllControls(pButton, 2.0);
    ASSERT_EQ(1u, LoggedCalls("DUILayout", 28).size());
    EXPECT_EQ(0, memcmp(anBefore, CtrlState("btnB").anPosition, sizeof(anBefore)));
}

TEST_F(SkinTree, NothingIsScaledBelowTheMinimumFactor)
{
    DirectUI* pDirectUI = Build();
    ASSERT_NE(nullptr, pDirectUI);
    CtrlBase* pForm = pDirectUI->GetChild(0);
    for (double dScale : {1.0, 1.000005, 0.75}) {
        TraceCapture trace(3);
        zorvi_sim_reset();
        SkinManager::ScaleAllControls(pForm, dScale);
        EXPECT_TRUE(LoggedCalls().empty()) << LogText();
        std::vector<TraceLine> lines = trace.Find("[DPI] Invalid _scaleFactor = ");
        ASSERT_EQ(1u, lines.size()) << trace.Dump();
        EXPECT_EQ(1, lines[0].nLevel);
    }
    TraceCapture trace(3);
    SkinManager::ScaleAllControls(nullptr, 2.0);
    EXPECT_EQ(0, trace.SingleLineLevel("[DPI] m_pDirectUI = NULL")) << trace.Dump();
}

TEST(ControlClassTest, NamesAreComparedExactlyInTheirOrder)
{
    const wchar_t* const order[] = {L"ScrollContainer", L"ScrollFairy", L"ScrollBar", L"ListView",
                                    L"Static",          L"Button",      L"CheckBox",  L"RadioBox",
                                    L"ComboBox",        L"PopupSingleList", L"SplitterBar", L"EditCtrl",
                                    L"UIForm",          L"Animate",     L"SliderBar", L"ProgressBar",
                                    L"LogoObj"};
    const ControlClass* pFirst = FindControlClass(order[0]);
    ASSERT_NE(nullptr, pFirst);
    for (size_t i = 0; i < sizeof(order) / sizeof(order[0]); ++i) {
        const ControlClass* pClass = FindControlClass(order[i]);
        ASSERT_NE(nullptr, pClass) << i;
        EXPECT_EQ(static_cast<ptrdiff_t>(i), pClass - pFirst) << i;
        EXPECT_STREQ(order[i], pClass->pwszName);
    }
    for (const wchar_t* pwszOther : {L"button", L"BUTTON", L"Button ", L"", L"Slider", L"UIForms"})
        EXPECT_EQ(nullptr, FindControlClass(pwszOther)) << ToUtf8(pwszOther);
}

// ---- The window --------------------------------------------------------------

class SkinWindow : public SkinTree {
protected:
    DirectUI* Create(int nFlag, const wchar_t* pwszLayout = L"Tree")
    {
        return SkinManager::CreateDirectUI(m_pRes, &m_window, nFlag, pwszLayout);
    }
    ATL::CWindow m_window{m_owner.Handle()};
};

TEST_F(SkinWindow, TheWindowTakesTheScaledSizeOfTheFormRectangle)
{
    const struct {
        int nRate;
        LONG nWidth;
        LONG nHeight;
        size_t nRecords;
    } cases[] = {{10000, 240, 120, 0}, {6666, 240, 120, 0}, {12500, 300, 150, 5}, {15000, 360, 180, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE("rate " + std::to_string(c.nRate));
        ScreenRate rate(c.nRate);
        SetWindowPos(m_owner.Handle(), nullptr, 0, 0, 320, 200, SWP_NOMOVE | SWP_NOZORDER);
        RECT rcBefore = {};
        GetWindowRect(m_owner.Handle(), &rcBefore);
        TraceCapture trace(3);
        zorvi_sim_reset();
        ASSERT_NE(nullptr, Create(0));
        SIZE size = m_owner.Size();
        EXPECT_EQ(c.nWidth, size.cx);
        EXPECT_EQ(c.nHeight, size.cy);
        RECT rcAfter = {};
        GetWindowRect(m_owner.Handle(), &rcAfter);
        EXPECT_EQ(rcBefore.left, rcAfter.left) << "the window keeps its place";
        EXPECT_EQ(rcBefore.top, rcAfter.top);
        EXPECT_EQ(c.nRecords, LoggedCalls("DUILayout", 28).size());
        // At 1 the two top-level controls say so, and nothing else is scaled.
        EXPECT_EQ(c.nRecords == 0 ? 2u : 0u, trace.Find("[DPI] Invalid _scaleFactor = 1").size()) << trace.Dump();
        // The rectangle is read bottom, right, top, left.
        EXPECT_THAT(Positions(LoggedCalls("DUIRect")), ElementsAre(13, 9, 11, 7));
    }
}

TEST_F(SkinWindow, AFormRectangleWithoutAreaLeavesTheWindowAsItIs)
{
    const struct {
        const char* pszInterface;
        int nPosition;
        int nAnswer;
        int nValue;
    } cases[] = {
        {"DirectUI", 56, ZORVI_SIM_VALUE, 0},     // no rectangle
        {"DirectUI", 56, ZORVI_SIM_UNTOUCHED, 0}, // no rectangle given
        {"DUIRect", 9, ZORVI_SIM_VALUE, 10},      // right edge on the left one: width 0
        {"DUIRect", 9, ZORVI_SIM_VALUE, -5},      // negative width
        {"DUIRect", 13, ZORVI_SIM_UNTOUCHED, 0},  // bottom left at 0, above the top
        {"DUIRect", 11, ZORVI_SIM_VALUE, 140},    // top on the bottom
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pszInterface) + " " + std::to_string(c.nPosition));
        SetWindowPos(m_owner.Handle(), nullptr, 0, 0, 320, 200, SWP_NOMOVE | SWP_NOZORDER);
        zorvi_sim_reset();
        zorvi_sim_script(c.pszInterface, "Tree", c.nPosition, c.nAnswer, c.nValue);
        EXPECT_NE(nullptr, Create(0));
        SIZE size = m_owner.Size();
        EXPECT_EQ(320, size.cx);
        EXPECT_EQ(200, size.cy);
    }
    // Every value of the rectangle left alone: no area.
    zorvi_sim_reset();
    for (int nPosition : {7, 9, 11, 13})
        zorvi_sim_script("DUIRect", "Tree", nPosition, ZORVI_SIM_UNTOUCHED, 0);
    EXPECT_NE(nullptr, Create(0));
    EXPECT_EQ(320, m_owner.Size().cx);
}

// Edges far apart give a width beyond 32 bits, worked out without overflow:
// the window takes the widest size it can (not none, as a width that wrapped
// around below 0 would give).
TEST_F(SkinWindow, AWidthBeyondThirtyTwoBitsIsNoOverflow)
{
    SetWindowPos(m_owner.Handle(), nullptr, 0, 0, 320, 200, SWP_NOMOVE | SWP_NOZORDER);
    zorvi_sim_script("DUIRect", "Tree", 7, ZORVI_SIM_VALUE, -2000000000);
    zorvi_sim_script("DUIRect", "Tree", 9, ZORVI_SIM_VALUE, 2000000000);
    EXPECT_NE(nullptr, Create(0));
    SIZE size = m_owner.Size();
    EXPECT_GT(size.cx, 320);
    EXPECT_EQ(120, size.cy);
}

TEST_F(SkinWindow, TheFlagActivatesTheLayoutAndEachWindowKeepsItsLastLayout)
{
    DirectUI* pFirst = Create(0);
    ASSERT_NE(nullptr, pFirst);
    EXPECT_TRUE(LoggedCalls("DirectUI", 50).empty());
    EXPECT_EQ(pFirst, g_mapDirectUI.at(m_owner.Handle()));
    size_t nWindows = g_mapDirectUI.size();

    zorvi_sim_reset();
    DirectUI* pSecond = Create(1);
    ASSERT_NE(nullptr, pSecond);
    std::vector<ZorviSimCall> activations = LoggedCalls("DirectUI", 50);
    ASSERT_EQ(1u, activations.size());
    EXPECT_STREQ("-1", activations[0].szArgs);
    EXPECT_EQ(nWindows, g_mapDirectUI.size());
    EXPECT_EQ(pSecond, g_mapDirectUI.at(m_owner.Handle()));

    zorvi_sim_reset();
    EXPECT_NE(nullptr, Create(2));
    EXPECT_TRUE(LoggedCalls("DirectUI", 50).empty()) << "only flag 1 activates";
}

TEST_F(SkinWindow, NothingIsBuiltWithoutWindowResourceOrLayout)
{
    size_t nWindows = g_mapDirectUI.size();
    {
        TraceCapture trace(3);
        zorvi_sim_reset();
        EXPECT_EQ(nullptr, SkinManager::CreateDirectUI(m_pRes, nullptr, 1, L"Tree"));
        EXPECT_EQ(0, trace.SingleLineLevel("[Null Pointer] pWnd")) << trace.Dump();
        EXPECT_EQ(nullptr, SkinManager::CreateDirectUI(nullptr, &m_window, 1, L"Tree"));
        EXPECT_EQ(0, trace.SingleLineLevel("[Null Pointer] pDUIRes")) << trace.Dump();
        EXPECT_TRUE(LoggedCalls().empty()) << LogText();
    }
    TraceCapture trace(3);
    zorvi_sim_reset();
    EXPECT_EQ(nullptr, Create(1, L"NoSuchLayout"));
    EXPECT_EQ(0, trace.SingleLineLevel("[Null Pointer] pDirectUI")) << trace.Dump();
    EXPECT_THAT(Positions(LoggedCalls()), ElementsAre(9)) << LogText();
    EXPECT_EQ(320, m_owner.Size().cx);
    EXPECT_EQ(nWindows, g_mapDirectUI.size());
    EXPECT_EQ(0u, g_mapDirectUI.count(m_owner.Handle()));
}

TEST_F(SkinWindow, ANullTopLevelControlIsSkipped)
{
    ScreenRate rate(20000);
    zorvi_sim_script("DirectUI", "Tree", 37, ZORVI_SIM_VALUE, 0);
    TraceCapture trace(3);
    ASSERT_NE(nullptr, Create(0));
    EXPECT_EQ(2u, LoggedCalls("DirectUI", 37).size());
    EXPECT_TRUE(LoggedCalls("DUICtrl", 61).empty()) << LogText();
    EXPECT_FALSE(trace.Contains("[DPI]")) << trace.Dump();
    EXPECT_EQ(480, m_owner.Size().cx);
}

} // namespace
