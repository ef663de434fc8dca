// The skin library's operations as the component calls them, on the skin
// stand-in: texts in and out, the lookup by name, the selection before each
// control operation, outs that the library leaves alone, and the four
// notifications.
#include "SkinTestEnv.h"

#include <gmock/gmock.h>

#include <windows.h>

#include <type_traits>
#include <utility>

using ::testing::ElementsAre;

namespace {

// The selection rule in the types: a control operation without its
// selection does not compile, since only CtrlBase reaches the control
// interface's calls by position (the stand-in checks the rule at run time).
template <typename Object, typename Position, typename = void>
struct CallsByPosition : std::false_type {};
template <typename Object, typename Position>
struct CallsByPosition<Object, Position, std::void_t<decltype(std::declval<Object&>().Call(std::declval<Position>()))>>
    : std::true_type {};
template <typename Object, typename Position, typename = void>
struct CallsWithWords : std::false_type {};
template <typename Object, typename Position>
struct CallsWithWords<Object, Position,
                      std::void_t<decltype(std::declval<Object&>().CallWithWords(std::declval<Position>(),
                                                                                 std::declval<const DuiWords&>()))>>
    : std::true_type {};
static_assert(!CallsByPosition<DUICtrl, DUICtrlPos::Common>::value, "DUICtrl is called only through CtrlBase");
static_assert(!CallsByPosition<DUICtrl, DUICtrlPos::Button>::value, "DUICtrl is called only through CtrlBase");
static_assert(!CallsWithWords<DUICtrl, DUICtrlClassPos>::value, "DUICtrl is called only through CtrlBase");
static_assert(CallsByPosition<DirectUI, DirectUIPos>::value && CallsWithWords<DirectUI, DirectUIPos>::value,
              "the other interfaces are called by position");

const char* const LAYOUT = R"(layout Wrappers 0 0 300 200
control Static    stcLabel - 0 3 0 3  0 0 10 0 100 0 0  10 0 20 1 "Label"
control Button    btnGo    - 0 3 0 3  0 0 10 0  60 0 0  40 0 24 1 "Go"
control ComboBox  cbxList  - 0 3 0 3  0 0 10 0 150 0 0  70 0 24 1 ""
control SliderBar slbLevel - 0 3 0 3  0 0 10 0 150 0 0 100 0 26 1 ""
)";

class SkinWrappers : public SkinTest {
protected:
    void SetUp() override
    {
        SkinTest::SetUp();
        m_pRes = OpenSkin(LAYOUT);
        ASSERT_NE(nullptr, m_pRes);
        ASSERT_NE(nullptr, m_owner.Handle());
        m_pDirectUI = m_pRes->CreateDirectUI(L"Wrappers", m_owner.Handle());
        ASSERT_NE(nullptr, m_pDirectUI);
        m_pLabel = m_pDirectUI->GetCtrlByName(L"stcLabel", true);
        m_pButton = m_pDirectUI->GetCtrlByName(L"btnGo", true);
        m_pCombo = m_pDirectUI->GetCtrlByName(L"cbxList", true);
        m_pSlider = m_pDirectUI->GetCtrlByName(L"slbLevel", true);
        ASSERT_TRUE(m_pLabel && m_pButton && m_pCombo && m_pSlider);
        zorvi_sim_reset();
    }

    DUIRes* m_pRes = nullptr;
    OwnerWindow m_owner;
    DirectUI* m_pDirectUI = nullptr;
    CtrlBase* m_pLabel = nullptr;
    CtrlBase* m_pButton = nullptr;
    CtrlBase* m_pCombo = nullptr;
    CtrlBase* m_pSlider = nullptr;
};

TEST_F(SkinWrappers, ControlsAreFoundByNameAsTheLibraryKeepsThem)
{
    EXPECT_EQ(zorvi_sim_find_ctrl("btnGo"), m_pButton);
    EXPECT_EQ(m_pButton, m_pDirectUI->GetCtrlByName(L"btnGo", false));
    std::vector<ZorviSimCall> lookups = LoggedCalls("DirectUI", 43);
    ASSERT_EQ(1u, lookups.size());
    EXPECT_STREQ("90000,\"btnGo\",0", lookups[0].szArgs);
    EXPECT_EQ(1u, LoggedCalls("Zorvi32", -1).size());

    zorvi_sim_reset();
    EXPECT_EQ(nullptr, m_pDirectUI->GetCtrlByName(L"btnMissing", true));
    lookups = LoggedCalls("DirectUI", 43);
    ASSERT_EQ(1u, lookups.size());
    EXPECT_STREQ("90000,\"btnMissing\",-1", lookups[0].szArgs);
    EXPECT_TRUE(LoggedCalls("Zorvi32", -1).empty()) << "no _GetCtrlBase for handle 0\n" << LogText();

    // The top-level controls, by index.
    EXPECT_EQ(4, m_pDirectUI->GetChildCount());
    EXPECT_EQ(m_pLabel, m_pDirectUI->GetChild(0));
    EXPECT_EQ(m_pSlider, m_pDirectUI->GetChild(3));
}

TEST_F(SkinWrappers, TextsInAreStringsOfTheirOwnAndEmptyIsNotNull)
{
    m_pLabel->SetText(L"");
    EXPECT_STREQ("", CtrlState("stcLabel").szText);
    std::vector<ZorviSimCall> sets = LoggedCalls("DUICtrl", 191);
    ASSERT_EQ(1u, sets.size());
    EXPECT_STREQ("\"\"", sets[0].szArgs);

    m_pButton->SetText(L"Pr\u00fcfen \u2713");
    EXPECT_STREQ("Pr\xc3\xbc" "fen \xe2\x9c\x93", CtrlState("btnGo").szText);
    // The string ends at the text's first null character.
    m_pLabel->SetText(std::wstring(L"ab\0cd", 5));
    EXPECT_STREQ("ab", CtrlState("stcLabel").szText);
    m_pCombo->SetEditText(L"typed");
    EXPECT_STREQ("typed", CtrlState("cbxList").szText);
}

TEST_F(SkinWrappers, TextsOutAreCutAtTheirFirstNullAndANullTextIsEmpty)
{
    EXPECT_EQ(L"stcLabel", m_pLabel->GetName());
    EXPECT_EQ(L"Static", m_pLabel->GetCtrlType());
    EXPECT_EQ(L"SliderBar", m_pSlider->GetCtrlType());
    m_pCombo->SetEditText(L"shown");
    EXPECT_EQ(L"shown", m_pCombo->GetText());

    zorvi_sim_script_text("DUICtrl", "cbxList", 196, "Com\0box", 7);
    EXPECT_EQ(L"Com", m_pCombo->GetText());
    zorvi_sim_script_text("DUICtrl", "btnGo", 96, "", 0);
    EXPECT_EQ(L"", m_pButton->GetCtrlType());
    zorvi_sim_script("DUICtrl", "stcLabel", 96, ZORVI_SIM_NULL_TEXT, 0);
    zorvi_sim_script("DUICtrl", "stcLabel", 7, ZORVI_SIM_NULL_TEXT, 0);
    EXPECT_EQ(L"", m_pLabel->GetCtrlType());
    EXPECT_EQ(L"", m_pLabel->GetName());
    zorvi_sim_script("DUICtrl", "cbxList", 196, ZORVI_SIM_UNTOUCHED, 0);
    EXPECT_EQ(L"", m_pCombo->GetText());
}

TEST_F(SkinWrappers, ListsAndSlidersAnswerThroughTheirOuts)
{
    EXPECT_TRUE(m_pCombo->RemoveAll());
    EXPECT_EQ(0, m_pCombo->AddItem(L"first", 7, 0));
    EXPECT_EQ(1, m_pCombo->AddItem(L"second", 9, 0));
    m_pCombo->SetCurSel(1);
    EXPECT_EQ(1, m_pCombo->GetCurSel());
    char szItem[32] = {0};
    int nData = 0;
    ASSERT_EQ(0, zorvi_sim_get_item("cbxList", 1, szItem, sizeof(szItem), &nData));
    EXPECT_STREQ("second", szItem);
    EXPECT_EQ(9, nData);

    EXPECT_TRUE(m_pSlider->SetRange(0, 100, true));
    EXPECT_TRUE(m_pSlider->SetPos(42));
    EXPECT_TRUE(m_pSlider->SetStatePos(-3));
    ZorviSimCtrlState slider = CtrlState("slbLevel");
    EXPECT_EQ(0, slider.nRangeMin);
    EXPECT_EQ(100, slider.nRangeMax);
    EXPECT_EQ(42, slider.nPos);
    EXPECT_EQ(-3, slider.nLevel);
    std::vector<ZorviSimCall> ranges = LoggedCalls("DUICtrl", 208);
    ASSERT_EQ(1u, ranges.size());
    EXPECT_STREQ("0,100,-1", ranges[0].szArgs);
}

// Outs start as failure: an index at -1 (0 is the first item), a boolean
// false, a text empty; the library's failures read the same way.
TEST_F(SkinWrappers, OutsTheLibraryLeavesAloneReadAsFailure)
{
    for (int nAnswer : {ZORVI_SIM_UNTOUCHED, ZORVI_SIM_FAIL}) {
        zorvi_sim_clear_scripts();
        for (int nPosition : {199, 206, 216})
            zorvi_sim_script("DUICtrl", "cbxList", nPosition, nAnswer, 0);
        for (int nPosition : {208, 284, 305})
            zorvi_sim_script("DUICtrl", "slbLevel", nPosition, nAnswer, 0);
        zorvi_sim_script("DirectUI", "Wrappers", 40, nAnswer, 0);
        zorvi_sim_script("DirectUI", "Wrappers", 37, nAnswer, 0);
        zorvi_sim_script("DirectUI", "Wrappers", 50, nAnswer, 0);
        zorvi_sim_script("DirectUI", "Wrappers", 43, nAnswer, 0);

        EXPECT_EQ(-1, m_pCombo->AddItem(L"item", 1, 0)) << nAnswer;
        EXPECT_FALSE(m_pCombo->RemoveAll());
        EXPECT_EQ(-1, m_pCombo->GetCurSel());
        EXPECT_FALSE(m_pSlider->SetRange(0, 100, true));
        EXPECT_FALSE(m_pSlider->SetPos(5));
        EXPECT_FALSE(m_pSlider->SetStatePos(5));
        EXPECT_EQ(0, m_pDirectUI->GetChildCount());
        EXPECT_EQ(nullptr, m_pDirectUI->GetChild(0));
        EXPECT_FALSE(m_pDirectUI->SetActive(true));
        EXPECT_EQ(nullptr, m_pDirectUI->GetCtrlByName(L"btnGo", true));
    }
    // A first item at index 0 is a success.
    zorvi_sim_clear_scripts();
    zorvi_sim_script("DUICtrl", "cbxList", 199, ZORVI_SIM_VALUE, 0);
    EXPECT_EQ(0, m_pCombo->AddItem(L"item", 1, 0));
}

// Every control operation but GetName is preceded by the selection of its
// control, also when the same control was the last one used.
TEST_F(SkinWrappers, EveryControlOperationIsPrecededByItsOwnSelection)
{
    m_pLabel->SetText(L"a");
    m_pLabel->SetText(L"b");
    m_pLabel->GetCtrlType();
    m_pButton->SetText(L"c");
    m_pCombo->RemoveAll();
    m_pCombo->AddItem(L"x", 1, 0);
    m_pCombo->SetCurSel(0);
    m_pCombo->GetCurSel();
    m_pCombo->SetEditText(L"x");
    m_pCombo->GetText();
    m_pSlider->SetRange(0, 100, true);
    m_pSlider->SetPos(3);
    m_pSlider->SetStatePos(4);
    m_pSlider->GetLayout();
    m_pSlider->GetChildCount();
    m_pSlider->GetName();

    std::vector<ZorviSimCall> calls = LoggedCalls();
    std::vector<int> operations;
    for (size_t i = 0; i < calls.size(); ++i) {
        const ZorviSimCall& call = calls[i];
        if (call.nPosition == 177)
            continue;
        operations.push_back(call.nPosition);
        if (call.nPosition == 7) {
            EXPECT_TRUE(i == 0 || calls[i - 1].nPosition != 177) << LogText();
            continue;
        }
        ASSERT_GT(i, 0u);
        const ZorviSimCall& select = calls[i - 1];
        EXPECT_EQ(177, select.nPosition) << call.szOperation << "\n" << LogText();
        EXPECT_STREQ(call.szObject, select.szObject) << call.szOperation;
        CtrlBase* pCtrl = static_cast<CtrlBase*>(zorvi_sim_find_ctrl(call.szObject));
        ASSERT_NE(nullptr, pCtrl) << call.szObject;
        EXPECT_EQ(std::to_string(pCtrl->m_hCtrl), select.szArgs);
    }
    EXPECT_THAT(operations, ElementsAre(191, 191, 96, 191, 206, 199, 215, 216, 197, 196, 208, 284, 305, 61, 40, 7));
}

TEST_F(SkinWrappers, NameAndResourceAnswerForTheirOwnControlWithoutSelection)
{
    m_pButton->GetCtrlType(); // the button is the one selected last
    zorvi_sim_reset();
    EXPECT_EQ(L"stcLabel", m_pLabel->GetName());
    EXPECT_NE(nullptr, m_pLabel->m_pDUICtrl->GetResource());
    EXPECT_THAT(Positions(LoggedCalls()), ElementsAre(7, 13)) << LogText();
}

TEST_F(SkinWrappers, TheLayoutIsActivatedAndItsOptionEnabledWithTrue)
{
    EXPECT_TRUE(m_pDirectUI->SetActive(true));
    m_pDirectUI->EnableOption(true);
    std::vector<ZorviSimCall> calls = LoggedCalls();
    ASSERT_EQ(2u, calls.size()) << LogText();
    EXPECT_EQ(50, calls[0].nPosition);
    EXPECT_STREQ("-1", calls[0].szArgs);
    EXPECT_EQ(162, calls[1].nPosition);
    EXPECT_STREQ("-1", calls[1].szArgs);
}

TEST_F(SkinWrappers, ARecordWithoutControlInterfaceFailsEveryCall)
{
    TraceCapture trace;
    const CtrlBase orphan = {0, m_pLabel->m_hCtrl, nullptr};
    EXPECT_EQ(L"", orphan.GetName());
    EXPECT_EQ(L"", orphan.GetCtrlType());
    EXPECT_EQ(L"", orphan.GetText());
    orphan.SetText(L"a");
    orphan.SetEditText(L"a");
    EXPECT_EQ(-1, orphan.AddItem(L"a", 0, 0));
    EXPECT_FALSE(orphan.RemoveAll());
    EXPECT_FALSE(orphan.SetRange(0, 1, true));
    orphan.SetCurSel(0);
    EXPECT_EQ(-1, orphan.GetCurSel());
    EXPECT_FALSE(orphan.SetPos(1));
    EXPECT_FALSE(orphan.SetStatePos(1));
    orphan.SetScrollSize(true, 1, 1);
    EXPECT_EQ(nullptr, orphan.GetLayout());
    orphan.SetLayout(nullptr);
    EXPECT_EQ(0, orphan.GetChildCount());
    EXPECT_EQ(0u, orphan.GetChild(0));
    EXPECT_EQ(E_POINTER, orphan.CallSelected(DUICtrlPos::Caption::SetText, static_cast<BSTR>(nullptr)));
    EXPECT_TRUE(LoggedCalls().empty()) << LogText();
    std::vector<TraceLine> lines = trace.WithMessage("m_pDUICtrl = NULL");
    EXPECT_EQ(18u, lines.size()) << trace.Dump();
    for (const TraceLine& line : lines)
        EXPECT_EQ(0, line.nLevel);
}

TEST_F(SkinWrappers, UserActionsArriveAsTheFourMessages)
{
    m_pCombo->AddItem(L"first", 1, 0);
    m_pCombo->AddItem(L"second", 2, 0);
    ASSERT_EQ(0, zorvi_sim_click("btnGo"));
    ASSERT_EQ(0, zorvi_sim_select("cbxList", 1));
    ASSERT_EQ(0, zorvi_sim_release_slider("slbLevel", 33));
    ASSERT_EQ(0, zorvi_sim_press_key(nullptr, VK_RETURN));
    ASSERT_EQ(0, zorvi_sim_press_key("btnGo", VK_ESCAPE));

    const std::vector<Notification>& got = m_owner.notifications;
    ASSERT_EQ(5u, got.size());
    EXPECT_EQ(0x0404u, got[0].uMsg);
    EXPECT_EQ(reinterpret_cast<WPARAM>(m_pButton), got[0].wParam);
    EXPECT_EQ(0x0B01u, got[1].uMsg);
    EXPECT_EQ(reinterpret_cast<WPARAM>(m_pCombo), got[1].wParam);
    EXPECT_EQ(0x14E0u, got[2].uMsg);
    EXPECT_EQ(reinterpret_cast<WPARAM>(m_pSlider), got[2].wParam);
    EXPECT_EQ(33, got[2].lParam);
    EXPECT_EQ(0x0777u, got[3].uMsg);
    EXPECT_EQ(13u, got[3].ulVirtualKey);
    EXPECT_EQ(0x0777u, got[4].uMsg);
    EXPECT_EQ(27u, got[4].ulVirtualKey);
    EXPECT_EQ(1, m_pCombo->GetCurSel());
}

} // namespace
