// What the class operations change, in the model and in the real windows.
#include "SkinTestSupport.h"

#include "TestSupport.h"

#include <commctrl.h>

namespace {

// Each operation on a control in these tests is preceded by Select on the same record. The outcome
// is then read twice: from the model through State or zorvi_sim_get_item, and from the real window
// by messages, so that a change reaching only one of them fails.
class ControlState : public ShippedLayout {
protected:
    // Whether the slider paints its level at that fraction of its channel.
    static bool LevelPaintedAt(HWND hSlider, double dFraction)
    {
        RECT rcChannel = {};
        SendMessageW(hSlider, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&rcChannel));
        // Keeps 3 pixels clear of either end of the channel and spreads the fraction over the
        // rest. For a channel from 0 to 106, a fraction of 0.25 gives 0 + 3 + 25 = 28.
        int x = rcChannel.left + 3 + static_cast<int>((rcChannel.right - rcChannel.left - 6) * dFraction);
        // The slider is printed anew on each call, so the pixel shows its present state. It is
        // taken at mid-height and compared with the system's highlight colour.
        return Printed(hSlider).At(x, (rcChannel.top + rcChannel.bottom) / 2) ==
               PictureColour(GetSysColor(COLOR_HIGHLIGHT));
    }

    static std::wstring WindowText(HWND hWnd)
    {
        // Holds 255 characters and the terminator; GetWindowTextW cuts a longer text.
        wchar_t wsz[256] = {0};
        GetWindowTextW(hWnd, wsz, 256);
        return wsz;
    }
};

TEST_F(ControlState, ComboBoxItemsSelectionAndText)
{
    CtrlRecord* pCombo = Ctrl(L"cbxAudioInput");
    HWND hCombo = zorvi_sim_find_window("cbxAudioInput");
    const wchar_t* kItems[] = {L"Mic \u00FC", L"Line in", L"USB"};
    for (int i = 0; i < 3; ++i) {
        // No index can be -7, so a call that leaves the output alone fails the check below.
        int nIndex = -7;
        Select(pCombo);
        // The data values 20 to 22 differ from the indexes 0 to 2, so mixing up the two would
        // show.
        CallAt(pCombo->pDUICtrl, pos::kAddItem, static_cast<BSTR>(Bstr(kItems[i])), 20 + i, 0, &nIndex);
        EXPECT_EQ(i, nIndex);
    }
    ASSERT_EQ(3, State("cbxAudioInput").nItemCount);
    ASSERT_EQ(3, SendMessageW(hCombo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < 3; ++i) {
        char sz[64] = {0};
        int nData = -1;
        // The model keeps UTF-8 and the window UTF-16, hence two buffers; the first item's umlaut
        // takes two bytes here and one unit there.
        ASSERT_EQ(0, zorvi_sim_get_item("cbxAudioInput", i, sz, sizeof(sz), &nData));
        EXPECT_EQ(ToUtf8(kItems[i]), sz);
        EXPECT_EQ(20 + i, nData);
        wchar_t wsz[64] = {0};
        SendMessageW(hCombo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(wsz));
        EXPECT_EQ(std::wstring(kItems[i]), wsz);
        EXPECT_EQ(20 + i, SendMessageW(hCombo, CB_GETITEMDATA, i, 0));
    }
    // Index 3 is one past the last item and is refused, here with no output buffers at all.
    EXPECT_EQ(-1, zorvi_sim_get_item("cbxAudioInput", 3, nullptr, 0, nullptr));

    // Adding items selects none of them.
    EXPECT_EQ(-1, CurSel(pCombo));
    Select(pCombo);
    CallAt(pCombo->pDUICtrl, pos::kSetCurSel, 1);
    EXPECT_EQ(1, CurSel(pCombo));
    EXPECT_EQ(L"Line in", ComboText(pCombo));
    EXPECT_EQ(1, SendMessageW(hCombo, CB_GETCURSEL, 0, 0));

    Select(pCombo);
    // Typing text replaces what is shown but leaves the selected index at 1.
    CallAt(pCombo->pDUICtrl, pos::kSetEditText, static_cast<BSTR>(Bstr(L"typed")));
    EXPECT_EQ(L"typed", ComboText(pCombo));
    EXPECT_EQ(1, CurSel(pCombo));

    // Out of range: nothing is selected and the box is empty.
    Select(pCombo);
    CallAt(pCombo->pDUICtrl, pos::kSetCurSel, 3);
    EXPECT_EQ(-1, CurSel(pCombo));
    EXPECT_EQ(L"", ComboText(pCombo));

    // The refused index above left nothing selected, so an item is chosen first; otherwise the
    // checks after kRemoveAll could not show that it clears the selection.
    Select(pCombo);
    CallAt(pCombo->pDUICtrl, pos::kSetCurSel, 2);
    VARIANT_BOOL bDone = 0;
    Select(pCombo);
    CallAt(pCombo->pDUICtrl, pos::kRemoveAll, &bDone);
    EXPECT_EQ(VARIANT_TRUE, bDone);
    EXPECT_EQ(0, State("cbxAudioInput").nItemCount);
    EXPECT_EQ(0, SendMessageW(hCombo, CB_GETCOUNT, 0, 0));
    EXPECT_EQ(-1, CurSel(pCombo));
    EXPECT_EQ(L"", ComboText(pCombo));
    EXPECT_EQ(0, Violations());
}

TEST_F(ControlState, SliderRangePositionAndLevel)
{
    CtrlRecord* pSlider = Ctrl(L"slbAudioOutput");
    HWND hSlider = zorvi_sim_find_window("slbAudioOutput");
    // The three lambdas start their result at 7, which is neither VARIANT_TRUE (-1) nor
    // VARIANT_FALSE (0), so an unwritten result is noticed.
    auto SetRange = [&](int nMin, int nMax) {
        VARIANT_BOOL b = 7;
        Select(pSlider);
        CallAt(pSlider->pDUICtrl, pos::kSetRange, nMin, nMax, VARIANT_TRUE, &b);
        return b;
    };
    auto SetPos = [&](int nPos) {
        VARIANT_BOOL b = 7;
        Select(pSlider);
        CallAt(pSlider->pDUICtrl, pos::kSetPos, nPos, &b);
        return b;
    };
    auto SetLevel = [&](short nLevel) {
        VARIANT_BOOL b = 7;
        Select(pSlider);
        CallAt(pSlider->pDUICtrl, pos::kSetStatePos, nLevel, &b);
        return b;
    };
    EXPECT_EQ(VARIANT_TRUE, SetRange(0, 100));
    // A minimum above the maximum is refused, and the range 0 to 100 stays in force in the model
    // and in the window.
    EXPECT_EQ(VARIANT_FALSE, SetRange(10, 5));
    EXPECT_EQ(0, State("slbAudioOutput").nRangeMin);
    EXPECT_EQ(100, State("slbAudioOutput").nRangeMax);
    EXPECT_EQ(100, SendMessageW(hSlider, TBM_GETRANGEMAX, 0, 0));

    EXPECT_EQ(VARIANT_TRUE, SetPos(40));
    EXPECT_EQ(40, State("slbAudioOutput").nPos);
    EXPECT_EQ(40, SendMessageW(hSlider, TBM_GETPOS, 0, 0));
    // Positions are clamped to the range: 150 becomes 100 and -3 becomes 0.
    SetPos(150);
    EXPECT_EQ(100, State("slbAudioOutput").nPos);
    SetPos(-3);
    EXPECT_EQ(0, State("slbAudioOutput").nPos);

    // The level fills the channel from the minimum up, within the range.
    EXPECT_FALSE(LevelPaintedAt(hSlider, 0.1));
    EXPECT_EQ(VARIANT_TRUE, SetLevel(30));
    EXPECT_EQ(30, State("slbAudioOutput").nLevel);
    // Level 30 of 0 to 100 ends at 0.3 of the channel, so the samples at 0.25 and 0.35 lie on
    // either side of its edge.
    EXPECT_TRUE(LevelPaintedAt(hSlider, 0.25));
    EXPECT_FALSE(LevelPaintedAt(hSlider, 0.35));
    // Unlike the position, the level is stored as given, and only the painting is limited: 500
    // fills the channel and -1 leaves it empty.
    SetLevel(500);
    EXPECT_EQ(500, State("slbAudioOutput").nLevel);
    EXPECT_TRUE(LevelPaintedAt(hSlider, 0.95));
    SetLevel(-1);
    EXPECT_EQ(-1, State("slbAudioOutput").nLevel);
    EXPECT_FALSE(LevelPaintedAt(hSlider, 0.05));

    SetPos(40);
    // Narrowing the range pulls the position along, from 40 down to the new maximum of 20.
    SetRange(0, 20);
    EXPECT_EQ(20, State("slbAudioOutput").nPos);
    EXPECT_EQ(20, SendMessageW(hSlider, TBM_GETPOS, 0, 0));
    EXPECT_EQ(0, Violations());
}

TEST_F(ControlState, TextsOfStaticsAndButtons)
{
    struct Case {
        const wchar_t* pwszCtrl;
        // Only a pointer: the strings belong to the Bstr objects below, which have to outlive the
        // table.
        BSTR bstrText;
        const wchar_t* pwszShown;
    };
    Bstr empty(L"");
    Bstr text(L"Lautsprecher \u00E4");
    // The order matters: both controls get a visible text first, so the later rows prove that an
    // empty string and a null one each clear it.
    const Case kCases[] = {
        {L"stcTitle", text, L"Lautsprecher \u00E4"},
        {L"btnEnter", text, L"Lautsprecher \u00E4"},
        {L"stcTitle", empty, L""},
        {L"btnEnter", nullptr, L""},
    };
    for (const Case& c : kCases) {
        CtrlRecord* pCtrl = Ctrl(c.pwszCtrl);
        Select(pCtrl);
        EXPECT_EQ(S_OK, CallAt(pCtrl->pDUICtrl, pos::kSetText, c.bstrText));
        EXPECT_EQ(c.pwszShown, WindowText(zorvi_sim_find_window(ToUtf8(c.pwszCtrl).c_str())));
        EXPECT_EQ(ToUtf8(c.pwszShown), State(ToUtf8(c.pwszCtrl).c_str()).szText);
    }
}

} // namespace
