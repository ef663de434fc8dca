// Owner windows and a layout built on one, for the stand-in's tests.
#pragma once
#include "SkinCaller.h"
#include "SupportWindow.h"
#include "TestSupport.h"
#include "zorvi_sim.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The shipped skin files, as the build places them.
std::wstring ShippedThemes();

// A notification as the owner window received it.
struct Received {
    UINT uMsg;
    WPARAM wParam;
    LPARAM lParam;
    DWORD dwKey;      // the key of a hot-key notification, read while it is handled
    DWORD dwThreadId; // the thread that handled it
};

// A top-level window that keeps every notification it receives; the hook
// runs while a notification is handled.
class OwnerWindow : public support::OwnerWindow {
public:
    explicit OwnerWindow(int nWidth = 480, int nHeight = 300);
    std::vector<Received> received;
    std::function<void(UINT, WPARAM, LPARAM)> onNotify;

private:
    bool Record(UINT uMsg, WPARAM wParam, LPARAM lParam);
};

// A layout of a resource built on a fresh owner window.
class LayoutTest : public ::testing::Test {
protected:
    void Build(void* pRes, const std::wstring& wstrLayout);
    // The control's record, as the component finds it: by name, then by handle.
    CtrlRecord* Ctrl(const std::wstring& wstrName);
    // Selects the control on its own interface; the next call acts on it.
    static void Select(const CtrlRecord* pCtrl);
    static std::wstring CtrlType(const CtrlRecord* pCtrl);
    static int CurSel(const CtrlRecord* pCtrl);
    static std::wstring ComboText(const CtrlRecord* pCtrl);
    static ZorviSimCtrlState State(const char* pszName);
    static int Violations() { return zorvi_sim_violation_count(); }

    void* m_pRes = nullptr;
    std::unique_ptr<OwnerWindow> m_owner;
    void* m_pForm = nullptr;
};

// The shipped layout "ConfAudioSettingDui" on a fresh owner window.
class ShippedLayout : public LayoutTest {
protected:
    void SetUp() override;
};

// A picture as PNG files and GDI+ hold it: 0xAARRGGBB, not premultiplied,
// rows from the top.
struct Picture {
    int nWidth;
    int nHeight;
    std::vector<uint32_t> argb;
    uint32_t At(int x, int y) const { return argb[static_cast<size_t>(y) * nWidth + x]; }
};
// nWidth by nHeight of one colour.
Picture Plain(int nWidth, int nHeight, uint32_t uArgb);
// Written by GDI+'s PNG encoder.
bool WritePng(const std::wstring& wstrPath, const Picture& picture);
// The premultiplied form the library keeps and exports.
uint32_t Premultiplied(uint32_t uArgb);

// A skin of the given layout and skin image texts, with its pictures
// written beside them; the files live as long as the object.
class TestSkin {
public:
    TestSkin(const std::string& strLayouts, const std::string& strImages,
             const std::vector<std::pair<std::wstring, Picture>>& pictures = {});
    void* Res() const { return m_pRes; }
    const std::wstring& Folder() const { return m_folder.Path(); }

private:
    TempFolder m_folder;
    void* m_pRes;
};

// What a shown window looks like on the screen, 0x00RRGGBB, rows from the
// top, after it and its children painted.
Picture Capture(HWND hWnd);
// The same as it is on the screen now, after only what is marked for
// painting was painted.
Picture AsShown(HWND hWnd);
// The window's client area as the window prints it (WM_PRINTCLIENT).
Picture Printed(HWND hWnd);
// A system colour as a picture holds it.
uint32_t PictureColour(COLORREF colour);

// A skin from the given layout text (and an empty skin file) in a
// temporary folder; null when it did not open.
void* OpenSkinText(const std::string& strLayouts);
void* CreateForm(void* pRes, const std::wstring& wstrLayout, HWND hOwner);
// The whole text of a test export that copies text and gives its length.
std::string WholeText(int(__cdecl* pfnGet)(char*, int));
inline std::string Diagnostics()
{
    return WholeText(zorvi_sim_get_diagnostics);
}
