// Scripted answers: how a call answers when a test asks it to fail, to
// leave its outs alone, or to give another value or text.
#include "SkinTestSupport.h"

#include "TestSupport.h"

namespace {

// The scripts are held by the simulator, not by this fixture. A test sets one for an interface, an
// object name and a position, then makes that call through CallAt and looks at the answer. Outs
// are preset before the call, so one left alone can be told from one written.
class Scripts : public ShippedLayout {
protected:
    // Drops the scripts, which would otherwise still answer in the next test.
    void TearDown() override { zorvi_sim_reset(); }
    void* Rect()
    {
        void* pRect = nullptr;
        CallAt(m_pForm, pos::kGetFormRect, &pRect);
        return pRect;
    }
    static LONG Right(void* pRect)
    {
        // Comes back when the call leaves its out alone; it differs from the real 480 and from the
        // scripted 640 and 1.
        LONG n = -5;
        CallAt(pRect, pos::kGetRight, &n);
        return n;
    }
};

TEST_F(Scripts, FailUntouchedAndValueOnNumberAndPointerOuts)
{
    void* pRect = Rect();
    ASSERT_NE(nullptr, pRect);
    zorvi_sim_script("DUIRect", "ConfAudioSettingDui", pos::kGetRight, ZORVI_SIM_VALUE, 640);
    EXPECT_EQ(640, Right(pRect));
    zorvi_sim_script("DUIRect", "*", pos::kGetRight, ZORVI_SIM_UNTOUCHED, 0);
    EXPECT_EQ(-5, Right(pRect));
    // This script names another object, so it does not displace the "*" script before it: the
    // answer stays -5 and does not become 1.
    zorvi_sim_script("DUIRect", "other", pos::kGetRight, ZORVI_SIM_VALUE, 1);
    EXPECT_EQ(-5, Right(pRect)); // the newest script of this object wins
    zorvi_sim_script("DUIRect", "*", pos::kGetRight, ZORVI_SIM_FAIL, 0);
    LONG n = -5;
    EXPECT_EQ(E_FAIL, CallAt(pRect, pos::kGetRight, &n));
    EXPECT_EQ(0, n);
    zorvi_sim_clear_scripts();
    EXPECT_EQ(480, Right(pRect));

    // A non-null address serves as the mark; p is only compared, never read through.
    void* p = &n;
    zorvi_sim_script("DirectUI", "ConfAudioSettingDui", pos::kGetFormRect, ZORVI_SIM_UNTOUCHED, 0);
    CallAt(m_pForm, pos::kGetFormRect, &p);
    EXPECT_EQ(&n, p);
    zorvi_sim_script("DirectUI", "ConfAudioSettingDui", pos::kGetFormRect, ZORVI_SIM_FAIL, 0);
    EXPECT_EQ(E_FAIL, CallAt(m_pForm, pos::kGetFormRect, &p));
    EXPECT_EQ(nullptr, p);

    // A failed mode getter answers no mode.
    CtrlRecord* pOk = Ctrl(L"btnEnter");
    void* pLayout = nullptr;
    Select(pOk);
    CallAt(pOk->pDUICtrl, pos::kGetLayout, &pLayout);
    zorvi_sim_script("DUILayout", "btnEnter", pos::kGetHorzMode, ZORVI_SIM_FAIL, 0);
    // 0 is a mode in its own right, so the -1 below can only come from the failed call.
    LONG nMode = 0;
    CallAt(pLayout, pos::kGetHorzMode, &nMode);
    EXPECT_EQ(-1, nMode);
    // A record has no failure value: a failed getter leaves it as it was.
    zorvi_sim_script("DUILayout", "btnEnter", pos::kGetPosition, ZORVI_SIM_FAIL, 0);
    PositionRecord record = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
    EXPECT_EQ(E_FAIL, CallAt(pLayout, pos::kGetPosition, &record));
    EXPECT_EQ(10, record.an[9]);
}

TEST_F(Scripts, AFailedOrUntouchedOperationDoesNothing)
{
    CtrlRecord* pCombo = Ctrl(L"cbxAudioInput");
    // Selects afresh on each use, because one selection serves one operation. The result is 55 if
    // the out was left alone, otherwise what the call wrote.
    auto AddItem = [&](const wchar_t* pwszText) {
        int nIndex = 55;
        Select(pCombo);
        CallAt(pCombo->pDUICtrl, pos::kAddItem, static_cast<BSTR>(Bstr(pwszText)), 0, 0, &nIndex);
        return nIndex;
    };
    zorvi_sim_script("DUICtrl", "cbxAudioInput", pos::kAddItem, ZORVI_SIM_FAIL, 0);
    EXPECT_EQ(-1, AddItem(L"a"));
    zorvi_sim_script("DUICtrl", "cbxAudioInput", pos::kAddItem, ZORVI_SIM_UNTOUCHED, 0);
    EXPECT_EQ(55, AddItem(L"b"));
    EXPECT_EQ(0, State("cbxAudioInput").nItemCount);
    // A value replaces only the answer: the item is added.
    zorvi_sim_script("DUICtrl", "cbxAudioInput", pos::kAddItem, ZORVI_SIM_VALUE, -1);
    // The failed call gave -1 too, so only the item count, now 1, shows that the item went in.
    EXPECT_EQ(-1, AddItem(L"c"));
    EXPECT_EQ(1, State("cbxAudioInput").nItemCount);

    // A failed selection selects nothing.
    CtrlRecord* pTitle = Ctrl(L"stcTitle");
    zorvi_sim_script("DUICtrl", "stcTitle", pos::kSelectCtrl, ZORVI_SIM_FAIL, 0);
    Select(pTitle);
    EXPECT_EQ(E_FAIL, CallAt(pTitle->pDUICtrl, pos::kSetText, static_cast<BSTR>(Bstr(L"x"))));
    // Only the refused kSetText counts: neither the scripted failures above nor the failed
    // selection is a violation.
    EXPECT_EQ(1, Violations());

    // A layout that fails to build is not built.
    zorvi_sim_script("DUIRes", "*", pos::kCreateDirectUI, ZORVI_SIM_FAIL, 0);
    // A window of its own, since m_owner already holds a layout's window as its child.
    OwnerWindow other;
    EXPECT_EQ(nullptr, CreateForm(m_pRes, L"ConfAudioSettingDui", other.Handle()));
    EXPECT_EQ(nullptr, GetWindow(other.Handle(), GW_CHILD));
}

TEST_F(Scripts, TextsNullTextsAndTextsWithAZero)
{
    CtrlRecord* pOk = Ctrl(L"btnEnter");
    auto Type = [&](bool* pbNull) {
        // A mark, not a string: a script used with Type must write the out, if only with null, or
        // TakeText is handed this 8.
        BSTR bstr = reinterpret_cast<BSTR>(8);
        Select(pOk);
        CallAt(pOk->pDUICtrl, pos::kGetCtrlType, &bstr);
        return TakeText(bstr, pbNull);
    };
    bool bNull = false;
    zorvi_sim_script_text("DUICtrl", "btnEnter", pos::kGetCtrlType, "button", -1);
    EXPECT_EQ(L"button", Type(&bNull));
    // Seven characters, 3 + 1 + 3, with the zero counted. The expected wstring needs its length
    // too, or it would end at "But".
    zorvi_sim_script_text("DUICtrl", "btnEnter", pos::kGetCtrlType, "But\0ton", 7);
    EXPECT_EQ(std::wstring(L"But\0ton", 7), Type(&bNull));
    zorvi_sim_script_text("DUICtrl", "btnEnter", pos::kGetCtrlType, "", 0);
    EXPECT_EQ(L"", Type(&bNull));
    EXPECT_FALSE(bNull);
    zorvi_sim_script_text("DUICtrl", "btnEnter", pos::kGetCtrlType, nullptr, 0);
    EXPECT_EQ(L"", Type(&bNull));
    EXPECT_TRUE(bNull);
    zorvi_sim_script("DUICtrl", "btnEnter", pos::kGetCtrlType, ZORVI_SIM_FAIL, 0);
    EXPECT_EQ(L"", Type(&bNull));
    EXPECT_TRUE(bNull);
    // Takes away the scripts but not the layout: pOk still works and gives its real type again.
    zorvi_sim_reset();
    EXPECT_EQ(L"Button", Type(&bNull));

    // Scripts follow the control acted on: GetName answers without selection.
    zorvi_sim_script_text("DUICtrl", "btnEnter", pos::kGetName, "renamed", -1);
    BSTR bstr = nullptr;
    CallAt(pOk->pDUICtrl, pos::kGetName, &bstr);
    EXPECT_EQ(L"renamed", TakeText(bstr));
}

} // namespace
