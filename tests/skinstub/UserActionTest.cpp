// What the tests of a component need beyond the plain actions: actions only
// where a user could take them, keys through the message loop, a layout
// that lacks a control, and scripts that answer some calls only.
#include "SkinTestSupport.h"

#include "TestSupport.h"

#include <thread>

namespace {

constexpr UINT kButtonUp = 0x0404;
constexpr UINT kSelChange = 0x0B01;
constexpr UINT kHotKey = 0x0777;

class UserActions : public ShippedLayout {
protected:
    void TearDown() override { zorvi_sim_reset(); }
    int AddItem(const wchar_t* pwszText)
    {
        CtrlRecord* pCombo = Ctrl(L"cbxAudioInput");
        int nIndex = -7;
        Select(pCombo);
        CallAt(pCombo->pDUICtrl, pos::kAddItem, static_cast<BSTR>(Bstr(pwszText)), 0, 0, &nIndex);
        return nIndex;
    }
    const std::vector<Received>& Got() const { return m_owner->received; }
    // Runs the thread's messages until one notification came or time ran out.
    void PumpForNotification()
    {
        for (DWORD dwStart = GetTickCount(); Got().empty() && GetTickCount() - dwStart < 3000;) {
            MSG msg;
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageW(&msg);
            Sleep(5);
        }
    }
};

// A user reaches only a shown and enabled control, and chooses only an item
// that is there; the plain actions still reach the hidden layout.
TEST_F(UserActions, ClickAndChoiceNeedAControlAUserCanReach)
{
    AddItem(L"one");
    AddItem(L"two");
    EXPECT_EQ(-1, zorvi_sim_user_click("btnEnter")); // the owner is not shown yet
    EXPECT_EQ(-1, zorvi_sim_user_select("cbxAudioInput", 0));
    EXPECT_EQ(0, zorvi_sim_click("btnEnter"));
    m_owner->received.clear();

    ShowWindow(m_owner->Handle(), SW_SHOWNOACTIVATE);
    EXPECT_EQ(0, zorvi_sim_user_click("btnEnter"));
    EXPECT_EQ(0, zorvi_sim_user_select("cbxAudioInput", 1));
    EXPECT_EQ(-1, zorvi_sim_user_select("cbxAudioInput", 2));
    EXPECT_EQ(-1, zorvi_sim_user_select("cbxAudioInput", -1));
    EXPECT_EQ(-1, zorvi_sim_user_click("stcTitle"));
    EXPECT_EQ(-1, zorvi_sim_user_click("nothing"));
    ASSERT_EQ(2u, Got().size());
    EXPECT_EQ(kButtonUp, Got()[0].uMsg);
    EXPECT_EQ(kSelChange, Got()[1].uMsg);
    EXPECT_EQ(1, State("cbxAudioInput").nCurSel);

    // A disabled control, or one inside a disabled window, takes nothing.
    EnableWindow(zorvi_sim_find_window("btnCancel"), FALSE);
    EXPECT_EQ(-1, zorvi_sim_user_click("btnCancel"));
    EnableWindow(zorvi_sim_find_window("btnCancel"), TRUE);
    EnableWindow(m_owner->Handle(), FALSE);
    EXPECT_EQ(-1, zorvi_sim_user_click("btnCancel"));
    EXPECT_EQ(-1, zorvi_sim_user_select("cbxAudioInput", 0));
    EnableWindow(m_owner->Handle(), TRUE);
    EXPECT_EQ(0, zorvi_sim_user_click("btnCancel"));
    // Hidden again: out of reach.
    ShowWindow(m_owner->Handle(), SW_HIDE);
    EXPECT_EQ(-1, zorvi_sim_user_click("btnCancel"));
    EXPECT_EQ(3u, Got().size());
}

// A posted key waits in the queue of the layout's thread and reaches the
// control with the focus (or the layout's own window) through its loop,
// also when posted from another thread.
TEST_F(UserActions, PostedKeyPassesTheMessageLoop)
{
    ShowWindow(m_owner->Handle(), SW_SHOWNOACTIVATE);
    HWND hButton = zorvi_sim_find_window("btnEnter");
    SetFocus(hButton);
    ASSERT_EQ(0, zorvi_sim_post_key(VK_ESCAPE));
    EXPECT_TRUE(Got().empty());
    PumpForNotification();
    ASSERT_EQ(1u, Got().size());
    EXPECT_EQ(kHotKey, Got()[0].uMsg);
    EXPECT_EQ(27u, Got()[0].dwKey);
    EXPECT_EQ(GetCurrentThreadId(), Got()[0].dwThreadId);

    m_owner->received.clear();
    SetFocus(nullptr);
    int nResult = -7;
    std::thread other([&nResult] { nResult = zorvi_sim_post_key(VK_RETURN); });
    other.join();
    EXPECT_EQ(0, nResult);
    PumpForNotification();
    ASSERT_EQ(1u, Got().size());
    EXPECT_EQ(13u, Got()[0].dwKey);
}

TEST_F(UserActions, LeftOutControlIsMissingFromLaterLayoutsOnly)
{
    zorvi_sim_leave_out("btnEnter");
    zorvi_sim_leave_out("frmTitleBar");
    OwnerWindow owner;
    void* pForm = CreateForm(m_pRes, L"ConfAudioSettingDui", owner.Handle());
    ASSERT_NE(nullptr, pForm);
    auto handleOf = [pForm](const wchar_t* pwszName) {
        DWORD hCtrl = 7;
        CallAt(pForm, pos::kGetCtrlByName, 90000, static_cast<BSTR>(Bstr(pwszName)), VARIANT_TRUE, &hCtrl);
        return hCtrl;
    };
    EXPECT_EQ(0u, handleOf(L"btnEnter"));
    // The controls inside a left-out one go with it.
    EXPECT_EQ(0u, handleOf(L"frmTitleBar"));
    EXPECT_EQ(0u, handleOf(L"stcTitle"));
    EXPECT_EQ(0u, handleOf(L"btnClose"));
    EXPECT_NE(0u, handleOf(L"btnCancel"));
    short nTop = 0;
    CallAt(pForm, pos::kFormGetChildCount, &nTop);
    EXPECT_EQ(1, nTop);
    // The layout built before keeps all of them.
    EXPECT_NE(nullptr, Ctrl(L"btnEnter"));
    EXPECT_EQ(0, Violations());

    zorvi_sim_leave_out(nullptr);
    OwnerWindow whole;
    void* pWhole = CreateForm(m_pRes, L"ConfAudioSettingDui", whole.Handle());
    DWORD hCtrl = 0;
    CallAt(pWhole, pos::kGetCtrlByName, 90000, static_cast<BSTR>(Bstr(L"btnEnter")), VARIANT_TRUE, &hCtrl);
    EXPECT_NE(0u, hCtrl);

    zorvi_sim_leave_out("stcTips");
    zorvi_sim_reset();
    OwnerWindow afterReset;
    void* pAfterReset = CreateForm(m_pRes, L"ConfAudioSettingDui", afterReset.Handle());
    hCtrl = 0;
    CallAt(pAfterReset, pos::kGetCtrlByName, 90000, static_cast<BSTR>(Bstr(L"stcTips")), VARIANT_TRUE, &hCtrl);
    EXPECT_NE(0u, hCtrl);
}

// A counted script refuses the one item it is meant for: the ones before
// and after it are added.
TEST_F(UserActions, CountedScriptAnswersItsCallsOnly)
{
    zorvi_sim_script_counted("DUICtrl", "cbxAudioInput", pos::kAddItem, 1, 1, ZORVI_SIM_FAIL, 0);
    EXPECT_EQ(0, AddItem(L"first"));
    EXPECT_EQ(-1, AddItem(L"refused"));
    EXPECT_EQ(1, AddItem(L"third"));
    EXPECT_EQ(2, AddItem(L"fourth"));
    EXPECT_EQ(3, State("cbxAudioInput").nItemCount);
    char szText[32] = {0};
    ASSERT_EQ(0, zorvi_sim_get_item("cbxAudioInput", 1, szText, sizeof(szText), nullptr));
    EXPECT_STREQ("third", szText);

    // An older script answers the calls a counted one leaves.
    zorvi_sim_script("DUICtrl", "cbxAudioInput", pos::kAddItem, ZORVI_SIM_VALUE, 9);
    zorvi_sim_script_counted("DUICtrl", "*", pos::kAddItem, 0, 2, ZORVI_SIM_VALUE, -3);
    EXPECT_EQ(-3, AddItem(L"a"));
    EXPECT_EQ(-3, AddItem(L"b"));
    EXPECT_EQ(9, AddItem(L"c"));
    // Counts of 0, or a negative skip, script nothing.
    zorvi_sim_clear_scripts();
    zorvi_sim_script_counted("DUICtrl", "*", pos::kAddItem, 0, 0, ZORVI_SIM_FAIL, 0);
    zorvi_sim_script_counted("DUICtrl", "*", pos::kAddItem, -1, 1, ZORVI_SIM_FAIL, 0);
    EXPECT_LE(0, AddItem(L"d"));
}

} // namespace
