#include "SkinTestSupport.h"

#include "TestSupport.h"

#include <objidl.h>
#include <gdiplus.h>

std::wstring ShippedThemes()
{
    return support::ExeFolder() + L"skin\\Themes\\";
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
    : support::OwnerWindow(support::WindowShape(nWidth, nHeight),
                           [this](UINT uMsg, WPARAM wParam, LPARAM lParam) { return Record(uMsg, wParam, lParam); })
{
}

bool OwnerWindow::Record(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const bool bNotification = uMsg == 0x0404 || uMsg == 0x0B01 || uMsg == 0x14E0 || uMsg == 0x0777;
    if (!bNotification)
        return false;
    DWORD dwKey = uMsg == 0x0777 && wParam ? reinterpret_cast<const NotifyRecord*>(wParam)->dwKey : 0;
    received.push_back(Received{uMsg, wParam, lParam, dwKey, GetCurrentThreadId()});
    if (onNotify)
        onNotify(uMsg, wParam, lParam);
    return true;
}

void* CreateForm(void* pRes, const std::wstring& wstrLayout, HWND hOwner)
{
    void* pForm = reinterpret_cast<void*>(1);
    CallAt(pRes, pos::kCreateDirectUI, static_cast<BSTR>(Bstr(wstrLayout)), hOwner, &pForm);
    return pForm;
}

void LayoutTest::Build(void* pRes, const std::wstring& wstrLayout)
{
    m_pRes = pRes;
    ASSERT_NE(nullptr, m_pRes);
    m_owner.reset(new OwnerWindow());
    ASSERT_NE(nullptr, m_owner->Handle());
    m_pForm = CreateForm(m_pRes, wstrLayout, m_owner->Handle());
    ASSERT_NE(nullptr, m_pForm);
}

void ShippedLayout::SetUp()
{
    zorvi_sim_reset();
    Build(_OpenSkinW((ShippedThemes() + L"ConfAudioUI.dui").c_str(), (ShippedThemes() + L"ConfAudioUI.skn").c_str(), 0,
                     0, 0),
          L"ConfAudioSettingDui");
}

CtrlRecord* LayoutTest::Ctrl(const std::wstring& wstrName)
{
    DWORD hCtrl = 0;
    CallAt(m_pForm, pos::kGetCtrlByName, 90000, static_cast<BSTR>(Bstr(wstrName)), VARIANT_TRUE, &hCtrl);
    return hCtrl ? _GetCtrlBase(hCtrl) : nullptr;
}

void LayoutTest::Select(const CtrlRecord* pCtrl)
{
    CallAt(pCtrl->pDUICtrl, pos::kSelectCtrl, pCtrl->hCtrl);
}

std::wstring LayoutTest::CtrlType(const CtrlRecord* pCtrl)
{
    BSTR bstr = nullptr;
    Select(pCtrl);
    CallAt(pCtrl->pDUICtrl, pos::kGetCtrlType, &bstr);
    return TakeText(bstr);
}

int LayoutTest::CurSel(const CtrlRecord* pCtrl)
{
    int nSel = -7;
    Select(pCtrl);
    CallAt(pCtrl->pDUICtrl, pos::kGetCurSel, &nSel);
    return nSel;
}

std::wstring LayoutTest::ComboText(const CtrlRecord* pCtrl)
{
    BSTR bstr = nullptr;
    Select(pCtrl);
    CallAt(pCtrl->pDUICtrl, pos::kGetText, &bstr);
    return TakeText(bstr);
}

ZorviSimCtrlState LayoutTest::State(const char* pszName)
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

HRESULT CallWith(const void* pObject, int nPos, const std::vector<DWORD>& a)
{
    switch (a.size()) {
    case 0:
        return CallAt(pObject, nPos);
    case 1:
        return CallAt(pObject, nPos, a[0]);
    case 2:
        return CallAt(pObject, nPos, a[0], a[1]);
    case 3:
        return CallAt(pObject, nPos, a[0], a[1], a[2]);
    case 4:
        return CallAt(pObject, nPos, a[0], a[1], a[2], a[3]);
    case 5:
        return CallAt(pObject, nPos, a[0], a[1], a[2], a[3], a[4]);
    case 6:
        return CallAt(pObject, nPos, a[0], a[1], a[2], a[3], a[4], a[5]);
    default:
        ADD_FAILURE() << "no call with " << a.size() << " arguments";
        return E_FAIL;
    }
}

namespace {

// The library decodes pictures through GDI+, which its host starts: here,
// the test program.
class GdiplusEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        Gdiplus::GdiplusStartupInput input;
        ASSERT_EQ(Gdiplus::Ok, Gdiplus::GdiplusStartup(&m_token, &input, nullptr));
    }
    void TearDown() override { Gdiplus::GdiplusShutdown(m_token); }

private:
    ULONG_PTR m_token = 0;
};

::testing::Environment* const g_pGdiplus = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment());

bool PngEncoder(CLSID* pClsid)
{
    UINT nCount = 0;
    UINT nBytes = 0;
    if (Gdiplus::GetImageEncodersSize(&nCount, &nBytes) != Gdiplus::Ok || nBytes == 0)
        return false;
    std::vector<BYTE> buffer(nBytes);
    Gdiplus::ImageCodecInfo* pCodecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (Gdiplus::GetImageEncoders(nCount, nBytes, pCodecs) != Gdiplus::Ok)
        return false;
    for (UINT i = 0; i < nCount; ++i) {
        if (pCodecs[i].MimeType != nullptr && wcscmp(pCodecs[i].MimeType, L"image/png") == 0) {
            *pClsid = pCodecs[i].Clsid;
            return true;
        }
    }
    return false;
}

} // namespace

Picture Plain(int nWidth, int nHeight, uint32_t uArgb)
{
    return Picture{nWidth, nHeight, std::vector<uint32_t>(static_cast<size_t>(nWidth) * nHeight, uArgb)};
}

bool WritePng(const std::wstring& wstrPath, const Picture& picture)
{
    std::vector<uint32_t> pixels = picture.argb;
    Gdiplus::Bitmap bitmap(picture.nWidth, picture.nHeight, picture.nWidth * 4, PixelFormat32bppARGB,
                           reinterpret_cast<BYTE*>(pixels.data()));
    CLSID clsid;
    return PngEncoder(&clsid) && bitmap.Save(wstrPath.c_str(), &clsid, nullptr) == Gdiplus::Ok;
}

uint32_t Premultiplied(uint32_t uArgb)
{
    uint32_t uAlpha = uArgb >> 24;
    uint32_t uResult = uAlpha << 24;
    for (int nShift = 0; nShift < 24; nShift += 8)
        uResult |= ((((uArgb >> nShift) & 0xFF) * uAlpha + 127) / 255) << nShift;
    return uResult;
}

TestSkin::TestSkin(const std::string& strLayouts, const std::string& strImages,
                   const std::vector<std::pair<std::wstring, Picture>>& pictures)
{
    for (const auto& picture : pictures)
        EXPECT_TRUE(WritePng(m_folder.Path() + picture.first, picture.second)) << ToUtf8(picture.first);
    WriteTextFile(m_folder.Path() + L"t.dui", strLayouts);
    WriteTextFile(m_folder.Path() + L"t.skn", strImages);
    m_pRes = _OpenSkinW((m_folder.Path() + L"t.dui").c_str(), (m_folder.Path() + L"t.skn").c_str(), 0, 0, 0);
}

namespace {

// nWidth by nHeight pixels, drawn into a top-down DIB section by draw.
Picture DrawnPicture(int nWidth, int nHeight, const std::function<void(HDC hDC)>& draw)
{
    Picture picture{nWidth, nHeight, {}};
    HDC hScreen = GetDC(nullptr);
    HDC hDC = CreateCompatibleDC(hScreen);
    BITMAPINFO bmi = {};
    bmi.bmiHeader = {sizeof(BITMAPINFOHEADER), nWidth, -nHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* pBits = nullptr;
    HBITMAP hBitmap = CreateDIBSection(hScreen, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0);
    HGDIOBJ hOld = SelectObject(hDC, hBitmap);
    draw(hDC);
    GdiFlush();
    const uint32_t* pPixels = static_cast<const uint32_t*>(pBits);
    for (size_t i = 0; i < static_cast<size_t>(nWidth) * nHeight; ++i)
        picture.argb.push_back(pPixels[i] & 0xFFFFFF);
    SelectObject(hDC, hOld);
    DeleteObject(hBitmap);
    DeleteDC(hDC);
    ReleaseDC(nullptr, hScreen);
    return picture;
}

} // namespace

Picture Capture(HWND hWnd)
{
    ShowWindow(hWnd, SW_SHOWNOACTIVATE);
    RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_ERASENOW);
    return AsShown(hWnd);
}

Picture AsShown(HWND hWnd)
{
    RedrawWindow(hWnd, nullptr, nullptr, RDW_ALLCHILDREN | RDW_UPDATENOW);
    GdiFlush();
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    return DrawnPicture(rc.right - rc.left, rc.bottom - rc.top, [&](HDC hDC) {
        HDC hScreen = GetDC(nullptr);
        BitBlt(hDC, 0, 0, rc.right - rc.left, rc.bottom - rc.top, hScreen, rc.left, rc.top, SRCCOPY);
        ReleaseDC(nullptr, hScreen);
    });
}

Picture Printed(HWND hWnd)
{
    RECT rc = {};
    GetClientRect(hWnd, &rc);
    return DrawnPicture(rc.right, rc.bottom, [&](HDC hDC) {
        SendMessageW(hWnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(hDC), PRF_CLIENT | PRF_ERASEBKGND);
    });
}

uint32_t PictureColour(COLORREF colour)
{
    return (static_cast<uint32_t>(GetRValue(colour)) << 16) | (static_cast<uint32_t>(GetGValue(colour)) << 8) |
           GetBValue(colour);
}
