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

// The wizard's controls show the skin's pictures and texts in its fonts;
// the pictures decode, with real alpha.
TEST_F(ShippedSkin, WizardControlsHaveTheSkinsPicturesAndFonts)
{
    struct Slot {
        const char* pszCtrl;
        int nGetter;
        int nArg0;
        const char* pszImage;
    };
    const Slot kSlots[] = {
        {"stcTitle", 196, 0, "imgTitleBand"},      {"stcAudioInput", 196, 0, "imgMic"},
        {"stcAudioOutput", 196, 0, "imgSpeaker"},  {"btnClose", 208, 0, "imgClose"},
        {"btnEnter", 208, 0, "imgButton"},         {"btnCancel", 208, 2, "imgButtonPressed"},
        {"btnTestAudioOutput", 212, 0, "imgPlay"}, {"cbxAudioInput", 214, 0, "imgComboBox"},
        {"cbxAudioOutput", 238, 0, "imgComboArrow"}, {"slbAudioInput", 194, 0, "imgChannel"},
        {"slbAudioOutput", 299, 0, "imgThumb"},
    };
    for (const Slot& slot : kSlots) {
        SCOPED_TRACE(slot.pszCtrl);
        ZorviSimProperty prop = {};
        ASSERT_EQ(0, zorvi_sim_get_property(slot.pszCtrl, slot.nGetter, slot.nArg0, 0, &prop));
        EXPECT_EQ(zorvi_sim_find_image(slot.pszImage), prop.pObject);
        uint32_t uPixel = 0;
        EXPECT_EQ(0, zorvi_sim_get_pixel(prop.pObject, 0, 0, &uPixel));
        ZorviSimImage image = {};
        ASSERT_EQ(0, zorvi_sim_get_image(prop.pObject, &image));
        EXPECT_GT(image.nWidth, 0);
    }
    // Alpha falls across the title's band; a button's corner is transparent.
    uint32_t uPixel = 0;
    ASSERT_EQ(0, zorvi_sim_get_pixel(zorvi_sim_find_image("imgTitleBand"), 32, 1, &uPixel));
    EXPECT_GT(uPixel >> 24, 100u);
    EXPECT_LT(uPixel >> 24, 150u);
    ASSERT_EQ(0, zorvi_sim_get_pixel(zorvi_sim_find_image("imgButton"), 0, 0, &uPixel));
    EXPECT_EQ(0u, uPixel >> 24);

    // Every static and button has a text format with a font; the tips share
    // one text format, the third tips another on the same font.
    ZorviSimProperty prop = {};
    for (const char* pszCtrl : {"stcTitle", "stcAudioInput", "stcAudioOutput", "stcSelectInputTips",
                                "stcSelectOutputTips", "stcTips", "btnClose", "btnEnter", "btnCancel",
                                "btnTestAudioOutput"}) {
        bool bButton = pszCtrl[0] == 'b';
        ASSERT_EQ(0, zorvi_sim_get_property(pszCtrl, bButton ? 210 : 200, 0, 0, &prop)) << pszCtrl;
        ZorviSimTextFormat format = {};
        ASSERT_EQ(0, zorvi_sim_get_text_format(prop.pObject, &format)) << pszCtrl;
        EXPECT_NE(nullptr, format.pFont) << pszCtrl;
    }
    auto FormatOf = [&](const char* pszCtrl) {
        zorvi_sim_get_property(pszCtrl, 200, 0, 0, &prop);
        return prop.pObject;
    };
    auto FontOf = [&](const char* pszCtrl) {
        ZorviSimTextFormat format = {};
        zorvi_sim_get_text_format(FormatOf(pszCtrl), &format);
        return format.pFont;
    };
    EXPECT_EQ(FormatOf("stcSelectInputTips"), FormatOf("stcSelectOutputTips"));
    EXPECT_NE(FormatOf("stcSelectInputTips"), FormatOf("stcTips"));
    EXPECT_EQ(FontOf("stcSelectInputTips"), FontOf("stcTips"));
    // The two device lists drop one list.
    ZorviSimProperty other = {};
    ASSERT_EQ(0, zorvi_sim_get_property("cbxAudioInput", 207, 0, 0, &prop));
    ASSERT_EQ(0, zorvi_sim_get_property("cbxAudioOutput", 207, 0, 0, &other));
    EXPECT_NE(nullptr, prop.pObject);
    EXPECT_EQ(prop.pObject, other.pObject);
    EXPECT_EQ("", Diagnostics());
}

} // namespace
