// The user's actions reach the owner window as notifications, sent on the
// owner's thread while the action is handled.
#include "SkinTestSupport.h"

#include "TestSupport.h"

#include <commctrl.h>


namespace {

// The messages the owner window receives. They are constants because KeyDialogProc uses kHotKey as
// a case label.
constexpr UINT kButtonUp = 0x0404;
constexpr UINT kSelChange = 0x0B01;
constexpr UINT kSliderUp = 0x14E0;
constexpr UINT kHotKey = 0x0777;

// The owner window records every message in the order received, and a test reads the list through
// Got. Where one test has several steps, it clears the list between them so that old entries do
// not count.
class Notifications : public ShippedLayout {
protected:
    void AddItems(CtrlRecord* pCombo, std::initializer_list<const wchar_t*> items)
    {
        // Item data starts at 10 and rises by one, so it never equals the item's index.
        int nData = 10;
        for (const wchar_t* pwszItem : items) {
            int nIndex = -1;
            Select(pCombo);
            CallAt(pCombo->pDUICtrl, pos::kAddItem, static_cast<BSTR>(Bstr(pwszItem)), nData++, 0, &nIndex);
        }
    }
    const std::vector<Received>& Got() const { return m_owner->received; }
};

TEST_F(Notifications, AClickSendsButtonUpWithTheButtonsRecord)
{
    for (const wchar_t* pwszButton : {L"btnTestAudioOutput", L"btnEnter", L"btnCancel", L"btnClose"}) {
        SCOPED_TRACE(ToUtf8(pwszButton));
        m_owner->received.clear();
        ASSERT_EQ(0, zorvi_sim_click(ToUtf8(pwszButton).c_str()));
        // Sent: handled before the click returned, without a message loop.
        ASSERT_EQ(1u, Got().size());
        EXPECT_EQ(kButtonUp, Got()[0].uMsg);
        // wParam is the address of the control's record, the same one that both lookups return.
        EXPECT_EQ(reinterpret_cast<WPARAM>(Ctrl(pwszButton)), Got()[0].wParam);
        EXPECT_EQ(reinterpret_cast<WPARAM>(zorvi_sim_find_ctrl(ToUtf8(pwszButton).c_str())), Got()[0].wParam);
        EXPECT_EQ(GetCurrentThreadId(), Got()[0].dwThreadId);
    }
    // A static text cannot be clicked, and neither can a name that does not exist.
    EXPECT_EQ(-1, zorvi_sim_click("stcTitle"));
    EXPECT_EQ(-1, zorvi_sim_click("nothing"));
}

TEST_F(Notifications, AChoiceSendsSelChangeOnceTheSelectionIsSet)
{
    CtrlRecord* pCombo = Ctrl(L"cbxAudioOutput");
    AddItems(pCombo, {L"Speakers", L"Headset"});
    int nSelSeen = -7;
    std::wstring wstrTextSeen;
    // Runs inside the notification, so it sees the control as a skin's handler would. The -7 above
    // would remain if it were never called.
    m_owner->onNotify = [&](UINT uMsg, WPARAM wParam, LPARAM) {
        if (uMsg == kSelChange) {
            const CtrlRecord* pFrom = reinterpret_cast<const CtrlRecord*>(wParam);
            nSelSeen = CurSel(pFrom);
            wstrTextSeen = ComboText(pFrom);
        }
    };
    ASSERT_EQ(0, zorvi_sim_select("cbxAudioOutput", 1));
    ASSERT_EQ(1u, Got().size());
    EXPECT_EQ(kSelChange, Got()[0].uMsg);
    EXPECT_EQ(reinterpret_cast<WPARAM>(pCombo), Got()[0].wParam);
    EXPECT_EQ(1, nSelSeen);
    EXPECT_EQ(L"Headset", wstrTextSeen);
    EXPECT_EQ(1, State("cbxAudioOutput").nCurSel);
    EXPECT_EQ(0, Violations());
}

TEST_F(Notifications, AReleasedSliderSendsItsPosition)
{
    ASSERT_EQ(0, zorvi_sim_release_slider("slbAudioInput", 37));
    ASSERT_EQ(0, zorvi_sim_release_slider("slbAudioOutput", 250));
    ASSERT_EQ(2u, Got().size());
    EXPECT_EQ(kSliderUp, Got()[0].uMsg);
    EXPECT_EQ(reinterpret_cast<WPARAM>(Ctrl(L"slbAudioInput")), Got()[0].wParam);
    EXPECT_EQ(37, Got()[0].lParam);
    EXPECT_EQ(37, State("slbAudioInput").nPos);
    // The trackbar keeps the thumb within its range, 0 to 100.
    EXPECT_EQ(100, Got()[1].lParam);
    EXPECT_EQ(100, State("slbAudioOutput").nPos);
}

TEST_F(Notifications, AKeySendsHotKeyWithTheKeyInTheRecordsThirdField)
{
    ASSERT_EQ(0, zorvi_sim_press_key("btnEnter", VK_RETURN));
    // No control is named for this key, yet the notification still arrives.
    ASSERT_EQ(0, zorvi_sim_press_key(nullptr, VK_ESCAPE));
    ASSERT_EQ(0, zorvi_sim_press_key("slbAudioInput", 'A'));
    ASSERT_EQ(3u, Got().size());
    for (const Received& got : Got())
        EXPECT_EQ(kHotKey, got.uMsg);
    // VK_RETURN is 13 and VK_ESCAPE is 27. The key is compared as it was recorded with each
    // message.
    EXPECT_EQ(13u, Got()[0].dwKey);
    EXPECT_EQ(27u, Got()[1].dwKey);
    EXPECT_EQ(static_cast<DWORD>('A'), Got()[2].dwKey);
}

// The real controls' own handling of input ends in the same notifications.
TEST_F(Notifications, RealControlInputEndsInTheNotifications)
{
    ShowWindow(m_owner->Handle(), SW_SHOWNOACTIVATE);
    SendMessageW(zorvi_sim_find_window("btnEnter"), BM_CLICK, 0, 0);
    ASSERT_EQ(1u, Got().size());
    EXPECT_EQ(kButtonUp, Got()[0].uMsg);

    CtrlRecord* pCombo = Ctrl(L"cbxAudioInput");
    AddItems(pCombo, {L"one", L"two"});
    HWND hCombo = zorvi_sim_find_window("cbxAudioInput");
    // Nothing is selected at first, so the two presses go from -1 to 0 and then to 1. Each one
    // sends the key before the changed selection.
    SendMessageW(hCombo, WM_KEYDOWN, VK_DOWN, 1);
    SendMessageW(hCombo, WM_KEYDOWN, VK_DOWN, 1);
    std::vector<UINT> messages;
    for (const Received& got : Got())
        messages.push_back(got.uMsg);
    EXPECT_EQ((std::vector<UINT>{kButtonUp, kHotKey, kSelChange, kHotKey, kSelChange}), messages);
    EXPECT_EQ(1, State("cbxAudioInput").nCurSel);
    EXPECT_STREQ("two", State("cbxAudioInput").szText);

    m_owner->received.clear();
    HWND hSlider = zorvi_sim_find_window("slbAudioInput");
    // Setting the position by message notifies nobody: only the key press and its end are in the
    // list. One step right from 10 gives 11.
    SendMessageW(hSlider, TBM_SETPOS, TRUE, 10);
    SendMessageW(hSlider, WM_KEYDOWN, VK_RIGHT, 1);
    SendMessageW(hSlider, WM_KEYUP, VK_RIGHT, 1);
    ASSERT_EQ(2u, Got().size());
    EXPECT_EQ(kHotKey, Got()[0].uMsg);
    EXPECT_EQ(kSliderUp, Got()[1].uMsg);
    EXPECT_EQ(11, Got()[1].lParam);
}

// Thread body. It writes to a local of the test, which stays valid because the test waits for the
// thread to end.
DWORD WINAPI ClickCancel(void* pResult)
{
    *static_cast<int*>(pResult) = zorvi_sim_click("btnCancel");
    return 0;
}

// An action taken on another thread is still handled on the owner's.
TEST_F(Notifications, AreHandledOnTheOwnersThread)
{
    int nResult = -7;
    HANDLE hThread = CreateThread(nullptr, 0, ClickCancel, &nResult, 0, nullptr);
    ASSERT_NE(nullptr, hThread);
    // The click sends its message to this thread and blocks until it is handled, so a plain wait
    // on the handle would deadlock. QS_SENDMESSAGE wakes the wait, and PeekMessageW delivers the
    // sent message even though it removes nothing from the queue.
    while (MsgWaitForMultipleObjects(1, &hThread, FALSE, INFINITE, QS_SENDMESSAGE) != WAIT_OBJECT_0) {
        MSG msg;
        PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);
    }
    CloseHandle(hThread);
    EXPECT_EQ(0, nResult);
    ASSERT_EQ(1u, Got().size());
    EXPECT_EQ(GetCurrentThreadId(), Got()[0].dwThreadId);
}

TEST_F(Notifications, ControlsAskForEnterAndEscInsideADialog)
{
    std::vector<HWND> windows;
    for (const char* pszName : {"btnEnter", "btnClose", "cbxAudioInput", "slbAudioOutput", "frmBody"})
        windows.push_back(zorvi_sim_find_window(pszName));
    windows.push_back(GetParent(zorvi_sim_find_window("frmBody"))); // the layout's own window
    for (HWND hWnd : windows) {
        ASSERT_NE(nullptr, hWnd);
        for (WPARAM vk : {VK_RETURN, VK_ESCAPE, VK_TAB}) {
            // A dialog passes the message it is about to translate in lParam, so a control can
            // answer for that key alone.
            MSG msg = {hWnd, WM_KEYDOWN, vk, 1, 0, {0, 0}};
            LRESULT nCode = SendMessageW(hWnd, WM_GETDLGCODE, vk, reinterpret_cast<LPARAM>(&msg));
            // DLGC_WANTMESSAGE keeps the dialog from using the key itself. Enter and Esc are
            // claimed, while Tab is left to the dialog for moving the focus.
            EXPECT_EQ(vk != VK_TAB, (nCode & DLGC_WANTMESSAGE) != 0) << vk;
        }
    }
}

// A modal dialog's own loop hands Enter and Esc to the control they are
// meant for. The keys are handled before the loop first goes idle, so the
// dialog ends without ever being mapped on the X server.
struct DialogRun {
    void* pRes;
    std::vector<DWORD> keys;
    bool bCancelled;
};

// Finds its DialogRun through DWLP_USER, which is null until WM_INITDIALOG has stored it; messages
// that come earlier fall to the default branch.
INT_PTR CALLBACK KeyDialogProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    DialogRun* pRun = reinterpret_cast<DialogRun*>(GetWindowLongPtrW(hDlg, DWLP_USER));
    switch (uMsg) {
    case WM_INITDIALOG: {
        SetWindowLongPtrW(hDlg, DWLP_USER, lParam);
        pRun = reinterpret_cast<DialogRun*>(lParam);
        // The dialog is the form's owner, so the notifications arrive in this procedure.
        CreateForm(pRun->pRes, L"ConfAudioSettingDui", hDlg);
        HWND hButton = zorvi_sim_find_window("btnCancel");
        SetFocus(hButton);
        // Posted and not sent, so that the keys pass through the modal loop, whose handling of
        // them is what is tested.
        PostMessageW(hButton, WM_KEYDOWN, VK_RETURN, 1);
        PostMessageW(hButton, WM_KEYDOWN, VK_ESCAPE, 1);
        // FALSE, because the focus was set above and the dialog must not move it.
        return FALSE;
    }
    case kHotKey:
        pRun->keys.push_back(reinterpret_cast<const NotifyRecord*>(wParam)->dwKey);
        // Ends after the second key; ending at the first would lose the Esc still in the queue.
        if (pRun->keys.size() == 2)
            EndDialog(hDlg, 1);
        return TRUE;
    case WM_COMMAND:
        // The dialog took the key itself.
        pRun->bCancelled = true;
        EndDialog(hDlg, 0);
        return TRUE;
    default:
        return FALSE;
    }
}

TEST_F(Notifications, EnterAndEscReachTheSkinInsideAModalDialog)
{
    struct {
        DLGTEMPLATE dlg;
        // The three words have to follow the DLGTEMPLATE directly: zeros mean no menu, the
        // standard dialog class and an empty title.
        WORD wMenu, wClass, wTitle;
    } tmpl = {{WS_POPUP, 0, 0, 0, 0, 316, 180}, 0, 0, 0};
    // May live on the stack, as DialogBoxIndirectParamW returns only once the dialog has ended.
    DialogRun run{m_pRes, {}, false};
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &tmpl.dlg, nullptr, KeyDialogProc,
                            reinterpret_cast<LPARAM>(&run));
    EXPECT_FALSE(run.bCancelled);
    // Both keys came through, in the order they were posted.
    EXPECT_EQ((std::vector<DWORD>{13, 27}), run.keys);
}

} // namespace
