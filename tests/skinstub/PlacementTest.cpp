// Where the layout values put the controls, and how they follow changes.
#include "SkinTestSupport.h"

#include "TestSupport.h"

#include <commctrl.h>

#include <memory>
#include <vector>

namespace {

RECT WindowRectInParent(HWND hWnd)
{
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    MapWindowPoints(nullptr, GetParent(hWnd), reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

std::string Text(const RECT& rc)
{
    return std::to_string(rc.left) + "," + std::to_string(rc.top) + "," + std::to_string(rc.right) + "," +
           std::to_string(rc.bottom);
}

class Placement : public ShippedLayout {};

TEST_F(Placement, LayoutObjectGivesTheFilesModesAndValues)
{
    CtrlRecord* pOk = Ctrl(L"btnEnter");
    void* pLayout = nullptr;
    Select(pOk);
    CallAt(pOk->pDUICtrl, pos::kGetLayout, &pLayout);
    ASSERT_NE(nullptr, pLayout);
    LONG anModes[4] = {-1, -1, -1, -1};
    CallAt(pLayout, pos::kGetHorzMode, &anModes[0]);
    CallAt(pLayout, pos::kGetHorzSizeMode, &anModes[1]);
    CallAt(pLayout, pos::kGetVertMode, &anModes[2]);
    CallAt(pLayout, pos::kGetVertSizeMode, &anModes[3]);
    EXPECT_EQ(2, anModes[0]);
    EXPECT_EQ(3, anModes[1]);
    EXPECT_EQ(2, anModes[2]);
    EXPECT_EQ(3, anModes[3]);
    PositionRecord record = {};
    CallAt(pLayout, pos::kGetPosition, &record);
    const LONG kExpected[10] = {0, 0, 0, 112, 84, 0, 0, 0, 10, 26};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(kExpected[i], record.an[i]) << i;
    // In the 480 x 264 body below the 36-pixel title bar.
    EXPECT_EQ("284,264,368,290", Text(State("btnEnter").rcPlaced));
}

// Every mode pair on both axes, in a 200 x 100 panel.
TEST_F(Placement, ModesPlaceTheControlInItsParent)
{
    struct Case {
        const char* pszValues; // H HS V VS P0..P9
        RECT rc;
    };
    const Case kCases[] = {
        {"0 3 0 3  0 0 10 0 30  0 0 5 0 20", {10, 5, 40, 25}},
        {"0 1 0 1  0 0 10 0 30  0 0 5 0 20", {10, 5, 170, 80}},
        {"0 0 0 0  0 0 10 0 50  0 0 5 0 50", {10, 5, 110, 55}},
        {"0 2 0 2  0 0 10 0 50  0 0 5 0 50", {10, 5, 110, 55}},
        {"1 3 1 3  0 0 5 0 40  0 0 -5 0 20", {85, 35, 125, 55}},
        {"1 1 1 0  0 0 0 0 25  0 0 0 0 50", {75, 25, 125, 75}},
        {"2 3 2 3  0 0 0 10 30  0 0 0 5 20", {160, 75, 190, 95}},
        {"2 0 2 0  0 0 0 10 30  0 0 0 5 20", {30, 20, 190, 95}},
        {"2 2 2 1  0 0 0 0 10  0 0 0 0 10", {180, 90, 200, 100}},
        {"3 3 7 1  9 9 10 10 10  9 9 10 10 10", {0, 0, 200, 100}},
        {"0 3 0 3  0 0 10 0 -30  0 0 5 0 -20", {10, 5, 10, 5}},
    };
    std::string strFile = "layout M 0 0 300 200\ncontrol UIForm panel - 0 3 0 3 0 0 0 0 200 0 0 0 0 100 1 \"\"\n";
    for (size_t i = 0; i < sizeof(kCases) / sizeof(kCases[0]); ++i)
        strFile += "control Static c" + std::to_string(i) + " panel " + kCases[i].pszValues + " 1 \"\"\n";
    void* pRes = OpenSkinText(strFile);
    OwnerWindow owner(300, 200);
    ASSERT_NE(nullptr, CreateForm(pRes, L"M", owner.Handle()));
    for (size_t i = 0; i < sizeof(kCases) / sizeof(kCases[0]); ++i) {
        std::string strName = "c" + std::to_string(i);
        SCOPED_TRACE(kCases[i].pszValues);
        EXPECT_EQ(Text(kCases[i].rc), Text(State(strName.c_str()).rcPlaced));
        EXPECT_EQ(Text(kCases[i].rc), Text(WindowRectInParent(zorvi_sim_find_window(strName.c_str()))));
    }
}

// Counts the moves of a window, from the moment it is made until it dies.
class MoveCounter {
public:
    explicit MoveCounter(HWND hWnd) : m_hWnd(hWnd) { SetWindowSubclass(m_hWnd, Proc, 1, reinterpret_cast<DWORD_PTR>(this)); }
    ~MoveCounter() { RemoveWindowSubclass(m_hWnd, Proc, 1); }
    int Moves() const { return m_nMoves; }

private:
    static LRESULT CALLBACK Proc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR dwRef)
    {
        const WINDOWPOS* pPos = reinterpret_cast<const WINDOWPOS*>(lParam);
        if (uMsg == WM_WINDOWPOSCHANGED && (pPos->flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE))
            ++reinterpret_cast<MoveCounter*>(dwRef)->m_nMoves;
        return DefSubclassProc(hWnd, uMsg, wParam, lParam);
    }
    HWND m_hWnd;
    int m_nMoves = 0;
};

class PlacementWithLayout : public Placement {
protected:
    PositionRecord Read(CtrlRecord* pCtrl, void** ppLayout)
    {
        Select(pCtrl);
        CallAt(pCtrl->pDUICtrl, pos::kGetLayout, ppLayout);
        PositionRecord record = {};
        CallAt(*ppLayout, pos::kGetPosition, &record);
        return record;
    }
};

// While the owner is hidden a layout is only recorded, as a real library
// does: the windows move once, when the owner shows; the model (and so
// what the test exports give) follows every change at once.
TEST_F(PlacementWithLayout, SetPositionMovesTheControlAndItsChildrenWhenShown)
{
    CtrlRecord* pOk = Ctrl(L"btnEnter");
    MoveCounter moves(zorvi_sim_find_window("btnEnter"));
    void* pLayout = nullptr;
    PositionRecord record = Read(pOk, &pLayout);
    for (LONG nWidth : {120, 140, 100}) {
        record.an[3] = 150;
        record.an[4] = nWidth;
        record.an[9] = 30;
        CallAt(pLayout, pos::kSetPosition, record);
        Select(pOk);
        CallAt(pOk->pDUICtrl, pos::kSetLayout, pLayout);
    }
    EXPECT_EQ("230,260,330,290", Text(State("btnEnter").rcPlaced));
    EXPECT_EQ("284,228,368,254", Text(WindowRectInParent(zorvi_sim_find_window("btnEnter"))));
    EXPECT_EQ(0, moves.Moves());
    ShowWindow(m_owner->Handle(), SW_SHOWNOACTIVATE);
    EXPECT_EQ("230,224,330,254", Text(WindowRectInParent(zorvi_sim_find_window("btnEnter"))));
    EXPECT_EQ(1, moves.Moves());
    PositionRecord again = {};
    CallAt(pLayout, pos::kGetPosition, &again);
    EXPECT_EQ(150, again.an[3]);

    // Shown, a change is placed at once. The body moves down: what is
    // anchored to its top moves with it.
    CtrlRecord* pBody = Ctrl(L"frmBody");
    record = Read(pBody, &pLayout);
    record.an[7] = 50;
    CallAt(pLayout, pos::kSetPosition, record);
    EXPECT_EQ("20,60,220,80", Text(State("stcAudioInput").rcPlaced));
    EXPECT_EQ("20,10,220,30", Text(WindowRectInParent(zorvi_sim_find_window("stcAudioInput"))));
    EXPECT_EQ("230,260,330,290", Text(State("btnEnter").rcPlaced));
    EXPECT_EQ("230,210,330,240", Text(WindowRectInParent(zorvi_sim_find_window("btnEnter"))));
    EXPECT_EQ(0, Violations());
}

// Shown after the owner's size changed while it was hidden, the layout moves
// only the windows whose place changed: the body and what is anchored to
// its far edges, not what keeps its place at its top left.
TEST_F(Placement, OnlyWindowsWhosePlaceChangedMoveWhenShown)
{
    const char* const kMoved[] = {"frmBody", "btnEnter", "btnCancel", "stcTips"};
    const char* const kKept[] = {"stcAudioInput", "cbxAudioInput", "slbAudioInput", "btnTestAudioOutput"};
    std::vector<std::unique_ptr<MoveCounter>> moved;
    std::vector<std::unique_ptr<MoveCounter>> kept;
    for (const char* pszName : kMoved)
        moved.emplace_back(new MoveCounter(zorvi_sim_find_window(pszName)));
    for (const char* pszName : kKept)
        kept.emplace_back(new MoveCounter(zorvi_sim_find_window(pszName)));
    SetWindowPos(m_owner->Handle(), HWND_TOP, 0, 0, 600, 400, SWP_NOMOVE | SWP_NOACTIVATE);
    ShowWindow(m_owner->Handle(), SW_SHOWNOACTIVATE);
    HWND hLayout = GetParent(zorvi_sim_find_window("frmBody"));
    for (size_t i = 0; i < moved.size(); ++i) {
        SCOPED_TRACE(kMoved[i]);
        EXPECT_EQ(1, moved[i]->Moves());
        RECT rcInLayout = {};
        GetWindowRect(zorvi_sim_find_window(kMoved[i]), &rcInLayout);
        MapWindowPoints(nullptr, hLayout, reinterpret_cast<POINT*>(&rcInLayout), 2);
        EXPECT_EQ(Text(State(kMoved[i]).rcPlaced), Text(rcInLayout));
    }
    for (size_t i = 0; i < kept.size(); ++i) {
        SCOPED_TRACE(kKept[i]);
        EXPECT_EQ(0, kept[i]->Moves());
    }
    EXPECT_EQ(0, Violations());
}

// A combo box's closed box is as high when its window is made as after the
// window was moved away and back.
TEST_F(PlacementWithLayout, AComboBoxIsAsHighWhenMadeAsWhenMoved)
{
    HWND hCombo = zorvi_sim_find_window("cbxAudioInput");
    auto Heights = [hCombo] {
        RECT rc = {};
        GetWindowRect(hCombo, &rc);
        return std::to_string(SendMessageW(hCombo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0)) + " " +
               std::to_string(rc.bottom - rc.top);
    };
    const std::string strMade = Heights();
    ShowWindow(m_owner->Handle(), SW_SHOWNOACTIVATE);
    CtrlRecord* pCombo = Ctrl(L"cbxAudioInput");
    void* pLayout = nullptr;
    PositionRecord record = Read(pCombo, &pLayout);
    for (LONG nTop : {record.an[7] + 30, record.an[7]}) {
        record.an[7] = nTop;
        CallAt(pLayout, pos::kSetPosition, record);
        Select(pCombo);
        CallAt(pCombo->pDUICtrl, pos::kSetLayout, pLayout);
    }
    EXPECT_EQ(strMade, Heights());
    EXPECT_EQ(0, Violations());
}

// The layout's window covers the owner's client area and follows its size.
TEST_F(Placement, FollowsTheOwnersSize)
{
    HWND hContainer = GetParent(zorvi_sim_find_window("frmBody"));
    ASSERT_EQ(m_owner->Handle(), GetParent(hContainer));
    SetWindowPos(m_owner->Handle(), HWND_TOP, 0, 0, 600, 400, SWP_NOMOVE);
    RECT rc = {};
    GetClientRect(hContainer, &rc);
    EXPECT_EQ("0,0,600,400", Text(rc));
    EXPECT_EQ("404,364,488,390", Text(State("btnEnter").rcPlaced));
    EXPECT_EQ("564,6,592,30", Text(State("btnClose").rcPlaced));
}

// A second layout on the same window takes the first one's place.
TEST_F(Placement, ASecondLayoutOnAWindowHidesTheFirst)
{
    HWND hFirst = GetParent(zorvi_sim_find_window("frmBody"));
    CtrlRecord* pFirstOk = Ctrl(L"btnEnter");
    void* pSecond = CreateForm(m_pRes, L"ConfAudioSettingDui", m_owner->Handle());
    ASSERT_NE(nullptr, pSecond);
    ASSERT_NE(m_pForm, pSecond);
    HWND hSecond = GetParent(zorvi_sim_find_window("frmBody"));
    EXPECT_NE(hFirst, hSecond);
    EXPECT_FALSE(GetWindowLongW(hFirst, GWL_STYLE) & WS_VISIBLE);
    EXPECT_TRUE(GetWindowLongW(hSecond, GWL_STYLE) & WS_VISIBLE);
    // Both layouts keep their own controls.
    EXPECT_NE(pFirstOk, zorvi_sim_find_ctrl("btnEnter"));
    EXPECT_EQ(pFirstOk, _GetCtrlBase(pFirstOk->hCtrl));
}

TEST_F(Placement, ControlsOutliveTheirWindows)
{
    CtrlRecord* pTitle = Ctrl(L"stcTitle");
    DestroyWindow(m_owner->Handle());
    EXPECT_EQ(nullptr, zorvi_sim_find_window("stcTitle"));
    Select(pTitle);
    EXPECT_EQ(S_OK, CallAt(pTitle->pDUICtrl, pos::kSetText, static_cast<BSTR>(Bstr(L"after"))));
    EXPECT_STREQ("after", State("stcTitle").szText);
    EXPECT_EQ(-1, zorvi_sim_click("btnEnter"));
}

} // namespace
