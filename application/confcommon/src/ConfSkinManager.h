// Skinned windows: a named skin layout put on an existing window, every
// control of it scaled by the screen scale factor, and the window sized to
// the scaled layout.
#pragma once
#include "DuiInterface.h"
#include "atlwin_lite.h"

#include <cstdint>
#include <map>
#include <string>

namespace Gdiplus {
class GpImage;
class GpBitmap;
} // namespace Gdiplus

// Window handles ordered as unsigned 32-bit numbers.
struct WindowHandleLess {
    bool operator()(HWND hLeft, HWND hRight) const
    {
        return reinterpret_cast<uintptr_t>(hLeft) < reinterpret_cast<uintptr_t>(hRight);
    }
};
typedef std::map<HWND, DirectUI*, WindowHandleLess> DirectUIMap;

// The layout that SkinManager::CreateDirectUI last built on each window. The
// pointers are borrowed; the table is never pruned.
extern DirectUIMap g_mapDirectUI;

// What the scaling does to a control of one class after its layout; the
// classes' own properties are not scaled yet, so no class has a step.
typedef void (*ControlClassStep)(CtrlBase* pCtrl, double dScale);
struct ControlClass {
    const wchar_t* pwszName;
    ControlClassStep pfnStep; // null: nothing beyond the layout
};
// The entry of the first class whose name equals the text exactly (case
// counts), in the order the names are compared; null for any other name.
const ControlClass* FindControlClass(const std::wstring& wstrClassName);

class SkinManager {
public:
    // Builds the named layout on the window, scales it by
    // max(1, screen factor), sizes the window to the scaled layout, activates
    // the layout when nFlag is 1 and records it; null when nothing was built.
    static DirectUI* CreateDirectUI(DUIRes* pRes, ATL::CWindow* pWnd, int nFlag, std::wstring wstrLayoutName);
    // Scales a control's layout, then its class's properties, then its
    // children depth-first; nothing below a factor of 1.00001.
    static void ScaleAllControls(CtrlBase* pCtrl, double dScale);
    // Halves away from zero; a value beyond the 32-bit range gives its end.
    static int RoundToNearest(double dValue);

    // A new image of the skin library, loaded from the picture's cached copy
    // for the factor, with the geometry scaled (G0 kept). True and the copy
    // in *ppScaled, which the caller releases once; false when no copy could
    // be made, and *ppScaled is then written only when the library failed to
    // load the copy. The image given is neither changed nor released.
    static bool ScaleImage(DUIImage* pImage, DUIImage** ppScaled, double dScale);
    // The whole source drawn into a new 32-bit ARGB bitmap of that size,
    // which the caller disposes; null when it could not be drawn.
    static Gdiplus::GpBitmap* ResizeImage(Gdiplus::GpImage* pSource, int nWidth, int nHeight);
    // The bitmap's pixels taken as premultiplied ARGB and written to the path
    // as a PNG file; true when the file is there.
    static bool SaveBitmapToFile(HBITMAP hBitmap, const std::wstring& wstrPath);

private:
    SkinManager() = delete;
    static void ScaleLayout(CtrlBase* pCtrl, double dScale);
    static void ScaleChildren(CtrlBase* pCtrl, double dScale);
    static void ResizeToForm(DirectUI* pDirectUI, ATL::CWindow* pWnd, double dScale);
};
