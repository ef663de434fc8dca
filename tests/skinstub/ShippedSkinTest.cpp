// The shipped skin of the audio component, read through the interfaces.
#include "SkinTestSupport.h"

#include "TestSupport.h"

namespace {

struct Named {
    const wchar_t* pwszName;
    const wchar_t* pwszClass;
    const wchar_t* pwszWindowClass;
};

// The wizard's fourteen controls, and the window each is shown with.
const Named kWizardControls[] = {
    {L"cbxAudioInput", L"ComboBox", L"ComboBox"},
    {L"cbxAudioOutput", L"ComboBox", L"ComboBox"},
    {L"slbAudioInput", L"SliderBar", L"msctls_trackbar32"},
    {L"slbAudioOutput", L"SliderBar", L"msctls_trackbar32"},
    {L"btnTestAudioOutput", L"Button", L"Button"},
    {L"btnEnter", L"Button", L"Button"},
    {L"btnCancel", L"Button", L"Button"},
    {L"btnClose", L"Button", L"Button"},
    {L"stcTitle", L"Static", L"Static"},
    {L"stcAudioInput", L"Static", L"Static"},
    {L"stcAudioOutput", L"Static", L"Static"},
    {L"stcSelectInputTips", L"Static", L"Static"},
    {L"stcSelectOutputTips", L"Static", L"Static"},
    {L"stcTips", L"Static", L"Static"},
};

std::wstring WindowClass(HWND hWnd)
{
    wchar_t wsz[64] = {0};
    GetClassNameW(hWnd, wsz, 64);
    return wsz;
}

class ShippedSkin : public ShippedLayout {};

TEST_F(ShippedSkin, HasTheWizardsFourteenControlsWithTheirClassesAndRealWindows)
{
    for (const Named& named : kWizardControls) {
        SCOPED_TRACE(ToUtf8(named.pwszName));
        CtrlRecord* pCtrl = Ctrl(named.pwszName);
        ASSERT_NE(nullptr, pCtrl);
        EXPECT_EQ(named.pwszClass, CtrlType(pCtrl));
        BSTR bstr = nullptr;
        CallAt(pCtrl->pDUICtrl, pos::kGetName, &bstr);
        EXPECT_EQ(named.pwszName, TakeText(bstr));
        HWND hWnd = zorvi_sim_find_window(ToUtf8(named.pwszName).c_str());
        ASSERT_NE(nullptr, hWnd);
        EXPECT_EQ(0, _wcsicmp(named.pwszWindowClass, WindowClass(hWnd).c_str())) << ToUtf8(WindowClass(hWnd));
        EXPECT_TRUE(IsChild(m_owner->Handle(), hWnd));
        EXPECT_TRUE(GetWindowLongW(hWnd, GWL_STYLE) & WS_VISIBLE);
    }
    EXPECT_EQ(0, Violations());
}

TEST_F(ShippedSkin, FormRectangleAndTopLevelControls)
{
    void* pRect = nullptr;
    CallAt(m_pForm, pos::kGetFormRect, &pRect);
    ASSERT_NE(nullptr, pRect);
    LONG an[4] = {-1, -1, -1, -1};
    CallAt(pRect, pos::kGetLeft, &an[0]);
    CallAt(pRect, pos::kGetTop, &an[1]);
    CallAt(pRect, pos::kGetRight, &an[2]);
    CallAt(pRect, pos::kGetBottom, &an[3]);
    EXPECT_EQ(0, an[0]);
    EXPECT_EQ(0, an[1]);
    EXPECT_EQ(480, an[2]);
    EXPECT_EQ(300, an[3]);

    short nCount = -1;
    CallAt(m_pForm, pos::kFormGetChildCount, &nCount);
    ASSERT_EQ(2, nCount);
    std::vector<std::wstring> names;
    for (int i = 0; i < nCount; ++i) {
        CtrlRecord* pCtrl = nullptr;
        CallAt(m_pForm, pos::kFormGetChild, i, &pCtrl);
        ASSERT_NE(nullptr, pCtrl);
        // One record per control, whichever way it is reached.
        EXPECT_EQ(pCtrl, _GetCtrlBase(pCtrl->hCtrl));
        EXPECT_EQ(L"UIForm", CtrlType(pCtrl));
        BSTR bstr = nullptr;
        CallAt(pCtrl->pDUICtrl, pos::kGetName, &bstr);
        names.push_back(TakeText(bstr));
    }
    EXPECT_EQ((std::vector<std::wstring>{L"frmTitleBar", L"frmBody"}), names);
    CtrlRecord* pNone = reinterpret_cast<CtrlRecord*>(1);
    CallAt(m_pForm, pos::kFormGetChild, 2, &pNone);
    EXPECT_EQ(nullptr, pNone);
}

// Every control lies inside the form and no two of the wizard's overlap.
TEST_F(ShippedSkin, ControlsFitTheFormWithoutOverlapping)
{
    std::vector<RECT> rects;
    for (const Named& named : kWizardControls) {
        ZorviSimCtrlState state = State(ToUtf8(named.pwszName).c_str());
        const RECT& rc = state.rcPlaced;
        EXPECT_TRUE(rc.left >= 0 && rc.top >= 0 && rc.right <= 480 && rc.bottom <= 300 && rc.right > rc.left &&
                    rc.bottom > rc.top)
            << state.szName << " " << rc.left << "," << rc.top << "," << rc.right << "," << rc.bottom;
        for (const RECT& other : rects) {
            RECT rcBoth;
            EXPECT_FALSE(IntersectRect(&rcBoth, &rc, &other)) << state.szName;
        }
        rects.push_back(rc);
    }
}

} // namespace
