// The selection rule: every DUICtrl operation but GetName and GetResource
// needs SelectCtrl with the control's handle right before it, on the same
// interface; without it the call fails and leaves its outs untouched.
#include "SkinTestSupport.h"

#include "TestSupport.h"

namespace {

// One operation that needs a selection; Call answers whether it was refused
// without touching its outs or the control.
struct Operation {
    // Must name a control of a class that takes the operation, or the last step of the test, where
    // it is carried out, would be refused as well.
    const char* pszCtrl;
    int nPos;
    // True needs both E_FAIL and everything compared left unchanged. False therefore means that
    // the call was carried out or that a refusal altered something. The name is there for the
    // entries that look up the control's state.
    bool (*Refused)(void* pItf, const char* pszCtrl);
};

std::string Text(const char* pszCtrl)
{
    ZorviSimCtrlState state = {};
    zorvi_sim_get_state(pszCtrl, &state);
    return state.szText;
}

// Reads through a test export, not through the interface, so it does not use up a selection:
// entries call it between Select and their operation, which must still be carried out.
ZorviSimCtrlState StateOf(const char* pszCtrl)
{
    ZorviSimCtrlState state = {};
    zorvi_sim_get_state(pszCtrl, &state);
    return state;
}

// For operations whose only argument is an out. T must be the exact type the operation writes, and
// the sentinel a value it would not answer with, since an equal answer would pass for an untouched
// out.
template <class T>
bool RefusedOut(void* pItf, int nPos, T sentinel)
{
    T out = sentinel;
    return CallAt(pItf, nPos, &out) == E_FAIL && out == sentinel;
}

// The entries run in this order on one layout, and each ends by being carried out, so its effect
// stays for those after it: the item that kAddItem adds is in the list when kRemoveAll runs.
const Operation kOperations[] = {
    {"frmBody", pos::kCtrlGetChild,
     [](void* p, const char*) {
         DWORD h = 55;
         return CallAt(p, pos::kCtrlGetChild, 0, &h) == E_FAIL && h == 55;
     }},
    {"frmBody", pos::kCtrlGetChildCount, [](void* p, const char*) { return RefusedOut<short>(p, pos::kCtrlGetChildCount, 55); }},
    {"btnEnter", pos::kGetLayout, [](void* p, const char*) { return RefusedOut<void*>(p, pos::kGetLayout, &p); }},
    {"btnEnter", pos::kGetCtrlType, [](void* p, const char*) { return RefusedOut<BSTR>(p, pos::kGetCtrlType, reinterpret_cast<BSTR>(8)); }},
    {"stcTitle", pos::kSetText,
     [](void* p, const char* pszCtrl) {
         // Copied before the call, because a refused call must leave the text as it was and this
         // operation has no out to watch.
         std::string strBefore = Text(pszCtrl);
         return CallAt(p, pos::kSetText, static_cast<BSTR>(Bstr(L"new"))) == E_FAIL && Text(pszCtrl) == strBefore;
     }},
    {"btnEnter", pos::kSetText,
     [](void* p, const char* pszCtrl) {
         std::string strBefore = Text(pszCtrl);
         return CallAt(p, pos::kSetText, static_cast<BSTR>(Bstr(L"new"))) == E_FAIL && Text(pszCtrl) == strBefore;
     }},
    {"cbxAudioInput", pos::kGetText, [](void* p, const char*) { return RefusedOut<BSTR>(p, pos::kGetText, reinterpret_cast<BSTR>(8)); }},
    {"cbxAudioInput", pos::kSetEditText,
     [](void* p, const char* pszCtrl) {
         std::string strBefore = Text(pszCtrl);
         return CallAt(p, pos::kSetEditText, static_cast<BSTR>(Bstr(L"new"))) == E_FAIL && Text(pszCtrl) == strBefore;
     }},
    {"cbxAudioInput", pos::kAddItem,
     [](void* p, const char* pszCtrl) {
         int n = 55;
         // Taken first, since the call below could change it. If the item were added, the count
         // would go up by one, for example from 0 to 1, even if n still held 55.
         int nItems = StateOf(pszCtrl).nItemCount;
         return CallAt(p, pos::kAddItem, static_cast<BSTR>(Bstr(L"x")), 0, 0, &n) == E_FAIL && n == 55 &&
                StateOf(pszCtrl).nItemCount == nItems;
     }},
    {"cbxAudioInput", pos::kRemoveAll, [](void* p, const char*) { return RefusedOut<VARIANT_BOOL>(p, pos::kRemoveAll, 5); }},
    {"cbxAudioInput", pos::kSetCurSel,
     [](void* p, const char* pszCtrl) {
         int nSel = StateOf(pszCtrl).nCurSel;
         return CallAt(p, pos::kSetCurSel, 0) == E_FAIL && StateOf(pszCtrl).nCurSel == nSel;
     }},
    {"cbxAudioInput", pos::kGetCurSel, [](void* p, const char*) { return RefusedOut<int>(p, pos::kGetCurSel, 55); }},
    {"slbAudioInput", pos::kSetRange,
     [](void* p, const char*) {
         // 5 is neither VARIANT_TRUE (-1) nor VARIANT_FALSE (0), so either answer would show.
         VARIANT_BOOL b = 5;
         return CallAt(p, pos::kSetRange, 0, 10, VARIANT_TRUE, &b) == E_FAIL && b == 5;
     }},
    {"slbAudioInput", pos::kSetPos,
     [](void* p, const char* pszCtrl) {
         VARIANT_BOOL b = 5;
         int nPos = StateOf(pszCtrl).nPos;
         // Asks for a position other than the current one, for example 3 when it is 0, so that a
         // slider that moved cannot look like one that did not.
         return CallAt(p, pos::kSetPos, nPos + 3, &b) == E_FAIL && b == 5 && StateOf(pszCtrl).nPos == nPos;
     }},
    {"slbAudioInput", pos::kSetStatePos,
     [](void* p, const char* pszCtrl) {
         VARIANT_BOOL b = 5;
         // Compared with 0 and not with an earlier reading, so this holds only while nothing has
         // set a level. The refused runs come first; the carried-out run at the end sets one.
         return CallAt(p, pos::kSetStatePos, static_cast<short>(40), &b) == E_FAIL && b == 5 &&
                StateOf(pszCtrl).nLevel == 0;
     }},
};

class SelectionRule : public ShippedLayout {
protected:
    // The last logged call is the operation, refused as a violation.
    static void ExpectLastCallViolation(int nPos)
    {
        // Has to follow the refused call directly, as it looks at the newest log entry, at index
        // count - 1. The state readings inside Refused go through the test exports and leave that
        // entry the last.
        ZorviSimCall call = {};
        ASSERT_EQ(0, zorvi_sim_get_call(zorvi_sim_call_count() - 1, &call));
        EXPECT_EQ(nPos, call.nPosition);
        EXPECT_STREQ("DUICtrl", call.szInterface);
        EXPECT_TRUE(call.bViolation);
    }
};

TEST_F(SelectionRule, EveryOperationWithoutItsSelectionIsRefused)
{
    for (const Operation& op : kOperations) {
        SCOPED_TRACE(std::string(op.pszCtrl) + " " + std::to_string(op.nPos));
        CtrlRecord* pCtrl = Ctrl(FromUtf8(op.pszCtrl));
        // No entry of the table uses stcTips, so its interface is always another control's.
        CtrlRecord* pOther = Ctrl(L"stcTips");
        ASSERT_NE(nullptr, pCtrl);
        // Violations add up over the whole loop, so each entry is measured from its own start.
        int nViolations = Violations();

        // No selection at all.
        EXPECT_TRUE(op.Refused(pCtrl->pDUICtrl, op.pszCtrl));
        ExpectLastCallViolation(op.nPos);
        // The selection was used by the call before.
        Select(pCtrl);
        BSTR bstr = nullptr;
        // Every class of control in the table takes kGetCtrlType, so it can use up the selection
        // for any entry.
        CallAt(pCtrl->pDUICtrl, pos::kGetCtrlType, &bstr);
        SysFreeString(bstr);
        EXPECT_TRUE(op.Refused(pCtrl->pDUICtrl, op.pszCtrl));
        // Selected on another control's interface.
        CallAt(pOther->pDUICtrl, pos::kSelectCtrl, pCtrl->hCtrl);
        EXPECT_TRUE(op.Refused(pCtrl->pDUICtrl, op.pszCtrl));
        // Another call between the selection and the operation.
        Select(pCtrl);
        short nCount = 0;
        // The call goes to the form, not to a control: being on another interface does not keep it
        // from ending the selection.
        CallAt(m_pForm, pos::kFormGetChildCount, &nCount);
        EXPECT_TRUE(op.Refused(pCtrl->pDUICtrl, op.pszCtrl));
        // A handle that names no control selects nothing.
        CallAt(pCtrl->pDUICtrl, pos::kSelectCtrl, static_cast<DWORD>(0));
        EXPECT_TRUE(op.Refused(pCtrl->pDUICtrl, op.pszCtrl));
        // Five operations were refused above, so the six takes in one of the calls around them
        // too. A step added to this test changes this number and the one after the carried-out
        // call.
        EXPECT_EQ(nViolations + 6, Violations());

        // Selected right before: it is carried out.
        Select(pCtrl);
        // Runs the same check the other way round, so an entry whose comparison could never fail
        // is found here.
        EXPECT_FALSE(op.Refused(pCtrl->pDUICtrl, op.pszCtrl));
        EXPECT_EQ(nViolations + 6, Violations());
    }
}

TEST_F(SelectionRule, GetNameAndGetResourceAnswerForTheirOwnControlWithoutSelection)
{
    CtrlRecord* pTitle = Ctrl(L"stcTitle");
    CtrlRecord* pCombo = Ctrl(L"cbxAudioInput");
    BSTR bstr = nullptr;
    EXPECT_EQ(S_OK, CallAt(pTitle->pDUICtrl, pos::kGetName, &bstr));
    EXPECT_EQ(L"stcTitle", TakeText(bstr));
    // Selects the combo box on the title's interface; kGetName still answers for the title, whose
    // interface it is, while kSetText in the next test follows the selection.
    CallAt(pTitle->pDUICtrl, pos::kSelectCtrl, pCombo->hCtrl);
    CallAt(pTitle->pDUICtrl, pos::kGetName, &bstr);
    EXPECT_EQ(L"stcTitle", TakeText(bstr));
    void* pRes = nullptr;
    EXPECT_EQ(S_OK, CallAt(pCombo->pDUICtrl, pos::kGetResource, &pRes));
    EXPECT_EQ(m_pRes, pRes);
    EXPECT_EQ(0, Violations());
}

// A selection on one control's interface acts on the control selected; an
// operation of one class refuses a control of another.
TEST_F(SelectionRule, TheOperationActsOnTheSelectedControlOfItsClass)
{
    CtrlRecord* pTitle = Ctrl(L"stcTitle");
    CtrlRecord* pTips = Ctrl(L"stcTips");
    CtrlRecord* pCombo = Ctrl(L"cbxAudioInput");
    CallAt(pTitle->pDUICtrl, pos::kSelectCtrl, pTips->hCtrl);
    EXPECT_EQ(S_OK, CallAt(pTitle->pDUICtrl, pos::kSetText, static_cast<BSTR>(Bstr(L"tips"))));
    EXPECT_STREQ("tips", State("stcTips").szText);
    EXPECT_STREQ("Audio settings", State("stcTitle").szText);
    EXPECT_EQ(0, Violations());

    CallAt(pTitle->pDUICtrl, pos::kSelectCtrl, pCombo->hCtrl);
    // The selection itself is good, as in the step before; what is refused is the class, because a
    // combo box's text is set with kSetEditText.
    EXPECT_EQ(E_FAIL, CallAt(pTitle->pDUICtrl, pos::kSetText, static_cast<BSTR>(Bstr(L"combo"))));
    EXPECT_EQ(1, Violations());
    EXPECT_STREQ("", State("cbxAudioInput").szText);
}

TEST_F(SelectionRule, SetLayoutTakesOnlyTheSelectedControlsOwnLayout)
{
    CtrlRecord* pOk = Ctrl(L"btnEnter");
    CtrlRecord* pCancel = Ctrl(L"btnCancel");
    void* pLayout = nullptr;
    Select(pCancel);
    CallAt(pCancel->pDUICtrl, pos::kGetLayout, &pLayout);
    // The layout is the right one, but kGetLayout has already used the selection.
    EXPECT_EQ(E_FAIL, CallAt(pCancel->pDUICtrl, pos::kSetLayout, pLayout));
    EXPECT_EQ(1, Violations());
    Select(pOk);
    // Now the selection is right and the layout is the other button's.
    EXPECT_EQ(E_FAIL, CallAt(pOk->pDUICtrl, pos::kSetLayout, pLayout));
    EXPECT_EQ(2, Violations());
    Select(pCancel);
    // The same pointer is taken once its own control is selected, so neither refusal spoiled it.
    EXPECT_EQ(S_OK, CallAt(pCancel->pDUICtrl, pos::kSetLayout, pLayout));
    EXPECT_EQ(2, Violations());
}

} // namespace
