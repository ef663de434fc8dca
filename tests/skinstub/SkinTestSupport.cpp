#include "SkinTestSupport.h"

#include "TestSupport.h"

std::wstring ShippedThemes()
{
    return TestExeDirectory() + L"skin\\Themes\\";
}

std::wstring TakeText(BSTR bstr, bool* pbNull)
{
    if (pbNull != nullptr)
        *pbNull = bstr == nullptr;
    std::wstring wstr = bstr ? std::wstring(bstr, SysStringLen(bstr)) : std::wstring();
    SysFreeString(bstr);
    return wstr;
}

OwnerWindow::OwnerWindow(int nWidth, int nHeight)
{
    static const wchar_t kClass[] = L"SkinStubOwner";
    WNDCLASSW wc = {};
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kClass;
    RegisterClassW(&wc);
    m_hWnd = CreateWindowExW(0, kClass, L"owner", WS_POPUP, 0, 0, nWidth, nHeight, nullptr, nullptr,
                             GetModuleHandleW(nullptr), this);
}

OwnerWindow::~OwnerWindow()
{
    if (IsWindow(m_hWnd))
        DestroyWindow(m_hWnd);
}

LRESULT CALLBACK OwnerWindow::Proc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_NCCREATE)
        SetWindowLongPtrW(hWnd, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    OwnerWindow* pSelf = reinterpret_cast<OwnerWindow*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    bool bNotification = uMsg == 0x0404 || uMsg == 0x0B01 || uMsg == 0x14E0 || uMsg == 0x0777;
    if (pSelf != nullptr && bNotification) {
        DWORD dwKey = uMsg == 0x0777 && wParam ? reinterpret_cast<const NotifyRecord*>(wParam)->dwKey : 0;
        pSelf->received.push_back(Received{uMsg, wParam, lParam, dwKey, GetCurrentThreadId()});
        if (pSelf->onNotify)
            pSelf->onNotify(uMsg, wParam, lParam);
        return 0;
    }
    return DefWindowProcW(hWnd, uMsg, wParam, lParam);
}

void* CreateForm(void* pRes, const std::wstring& wstrLayout, HWND hOwner)
{
    void* pForm = reinterpret_cast<void*>(1);
    CallAt(pRes, pos::kCreateDirectUI, static_cast<BSTR>(Bstr(wstrLayout)), hOwner, &pForm);
    return pForm;
}

void ShippedLayout::SetUp()
{
    zorvi_sim_reset();
    m_pRes = _OpenSkinW((ShippedThemes() + L"ConfAudioUI.dui").c_str(), (ShippedThemes() + L"ConfAudioUI.skn").c_str(),
                        0, 0, 0);
    ASSERT_NE(nullptr, m_pRes);
    m_owner.reset(new OwnerWindow());
    ASSERT_NE(nullptr, m_owner->Handle());
    m_pForm = CreateForm(m_pRes, L"ConfAudioSettingDui", m_owner->Handle());
    ASSERT_NE(nullptr, m_pForm);
}

CtrlRecord* ShippedLayout::Ctrl(const std::wstring& wstrName)
{
    DWORD hCtrl = 0;
    CallAt(m_pForm, pos::kGetCtrlByName, 90000, static_cast<BSTR>(Bstr(wstrName)), VARIANT_TRUE, &hCtrl);
    return hCtrl ? _GetCtrlBase(hCtrl) : nullptr;
}

void ShippedLayout::Select(const CtrlRecord* pCtrl)
{
    CallAt(pCtrl->pDUICtrl, pos::kSelectCtrl, pCtrl->hCtrl);
}

std::wstring ShippedLayout::CtrlType(const CtrlRecord* pCtrl)
{
    BSTR bstr = nullptr;
    Select(pCtrl);
    CallAt(pCtrl->pDUICtrl, pos::kGetCtrlType, &bstr);
    return TakeText(bstr);
}

int ShippedLayout::CurSel(const CtrlRecord* pCtrl)
{
    int nSel = -7;
    Select(pCtrl);
    CallAt(pCtrl->pDUICtrl, pos::kGetCurSel, &nSel);
    return nSel;
}

std::wstring ShippedLayout::ComboText(const CtrlRecord* pCtrl)
{
    BSTR bstr = nullptr;
    Select(pCtrl);
    CallAt(pCtrl->pDUICtrl, pos::kGetText, &bstr);
    return TakeText(bstr);
}

ZorviSimCtrlState ShippedLayout::State(const char* pszName)
{
    ZorviSimCtrlState state = {};
    EXPECT_EQ(0, zorvi_sim_get_state(pszName, &state)) << pszName;
    return state;
}

void* OpenSkinText(const std::string& strLayouts)
{
    TempFolder folder;
    WriteTextFile(folder.Path() + L"t.dui", strLayouts);
    WriteTextFile(folder.Path() + L"t.skn", "");
    return _OpenSkinW((folder.Path() + L"t.dui").c_str(), (folder.Path() + L"t.skn").c_str(), 0, 0, 0);
}

std::string WholeText(int(__cdecl* pfnGet)(char*, int))
{
    int n = pfnGet(nullptr, 0);
    std::string str(n + 1, '\0');
    pfnGet(&str[0], n + 1);
    str.resize(n);
    return str;
}
