// Skinned windows: a named skin layout put on an existing window, every
// control of it scaled by the screen scale factor, and the window sized to
// the scaled layout.
#pragma once
#include "DuiInterface.h"
#include "atlwin_lite.h"

#include <cstdint>
#include <map>
#include <set>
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

// Fonts and drop lists (the pointers a combo box's GetDropList gives) already
// scaled in this process, compared by address; a font or drop list is scaled
// at most once per process. The pointers are borrowed.
extern std::set<DUIFont*> g_setScaledFont;
extern std::set<void*> g_setScaledList;

// What the scaling does to a control of one class after its layout: scales
// the class's own images, text formats, margins and values. dScale is the
// factor the control's layout was scaled by.
typedef void (*ControlClassStep)(CtrlBase* pCtrl, double dScale);
struct ControlClass {
    const wchar_t* pwszName;
    ControlClassStep pfnStep; // null: nothing beyond the layout
};

// The fixed arguments of one class getter/setter pair. The pattern lists the
// setter's arguments in order: X and Y the two index values, V the value
// (image, text format or number), T VARIANT_TRUE, R an out result nobody
// reads; the getter takes the pattern's indexes in the same order, then its
// out.
struct CtrlStepArgs {
    const char* pszSetterArgs;
    int nX;
    int nY;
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

    // One image pair of a control: the image the getter gives replaced by
    // its scaled copy through the setter, and the copy released once; false
    // when the control has no resource or no copy was made.
    static bool ScaleCtrlImage(CtrlBase* pCtrl, DUICtrlClassPos getter, DUICtrlClassPos setter,
                               const CtrlStepArgs& args, double dScale);
    // A flagged margin group: the four values are scaled and written back
    // only when the getter's flag says VARIANT_TRUE.
    static void ScaleMargins(CtrlBase* pCtrl, DUICtrlClassPos getter, DUICtrlClassPos setter, double dScale);
    // The text format's font (once per process) and its four margins; true
    // when it was scaled in this call, false without a text format or font,
    // or when its font was scaled before.
    static bool ScaleTextFormat(DUITextFormat* pTextFormat);
    // The combo box's drop list, through the combo box's interface, once per
    // drop list and process.
    static void ScaleComboDropList(CtrlBase* pCombo);
    // The combo box: its drop list first, then its own text formats and
    // images.
    static void ScaleComboBox(CtrlBase* pCombo);
    // The images of the logo's four states; the state shown before is
    // shown again afterwards.
    static void ScaleLogoObj(CtrlBase* pLogo);
    // Both values of the splitter bar, written by one setter.
    static void ScaleSplitterBar(CtrlBase* pSplitter);
    // The container's scroll step and, when it has one, its scroll size, by
    // the factor given.
    static void ScaleScrollContainer(CtrlBase* pContainer, double dScale);

private:
    SkinManager() = delete;
    static void ScaleLayout(CtrlBase* pCtrl, double dScale);
    static void ScaleChildren(CtrlBase* pCtrl, double dScale);
    static void ResizeToForm(DirectUI* pDirectUI, ATL::CWindow* pWnd, double dScale);
};
