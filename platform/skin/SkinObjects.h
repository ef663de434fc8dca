// The library's objects. Each object that the component reaches through an
// interface starts with its table pointer; the rest is the stand-in's own.
// Objects are never freed: the component borrows them for the process's life.
#pragma once
#include "SkinContract.h"

#include <wtypes.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zorvi {

struct VTable;

// One property of a control class (an image, a text format, margins, a
// value), named by its getter's position and the index arguments that pick
// it; unused arguments are 0, a VARIANT_BOOL argument is -1 or 0.
struct PropKey {
    int nGetter;
    int nArg0;
    int nArg1;
    bool operator<(const PropKey& other) const
    {
        if (nGetter != other.nGetter)
            return nGetter < other.nGetter;
        return nArg0 != other.nArg0 ? nArg0 < other.nArg0 : nArg1 < other.nArg1;
    }
};

// What a property holds: an object (image, text format, drop list), or a
// flag and up to four values (a single value in an[0]; a 16-bit value
// sign-extended, an unsigned one by its bits).
struct PropValue {
    void* pObject = nullptr;
    VARIANT_BOOL bFlag = VARIANT_FALSE;
    LONG an[4] = {0, 0, 0, 0};
    int nWrites = 0; // by the setter, since the control was built
};

using PropMap = std::map<PropKey, PropValue>;

struct SkinPicture;

// DUIImageInfo: one per picture.
struct ImageInfo {
    const VTable* pVtbl;
    SkinPicture* pPicture;
};

// A picture: a PNG file, decoded by GDI+ when first needed and kept as
// premultiplied 32-bit pixels, rows from the top.
struct SkinPicture {
    ImageInfo info;
    std::wstring wstrName; // as its info reports it
    std::wstring wstrFile;
    std::vector<BYTE> fileBytes; // a created image's file as it was read; empty for the skin's pictures
    bool bDecoded;
    bool bReported; // a failed decoding was reported once
    LONG nWidth;
    LONG nHeight;
    std::vector<uint32_t> pixels;
    HBITMAP hPaint; // the pixels as a DIB section, for painting
};

struct SkinResource;

// DUIImage: a picture with the geometry it is drawn with. References: one
// of the resource's (skin images) or of its creator (CreateImage), and one
// per control property holding it; nHolds counts the resource's and the
// properties' own.
struct SkinImage {
    const VTable* pVtbl;
    SkinResource* pRes;
    std::wstring wstrName; // as logged
    SkinPicture* pPicture;
    DUIGeometry geometry;
    LONG nAlpha; // 0 to 255, applied when exported
    int nRefs;
    int nHolds;
    bool bCreated;
};

// DUIFont: the record, and the font it makes when painting.
struct SkinFont {
    const VTable* pVtbl;
    std::wstring wstrName;
    DUIFontData data;
    HFONT hFont; // made from the record when first painted with
    int nWrites;
};

// DUITextFormat: a font and four margins (left, top, right, bottom).
struct SkinTextFormat {
    const VTable* pVtbl;
    SkinResource* pRes;
    std::wstring wstrName;
    SkinFont* pFont;
    short anMargins[4];
    int nFontWrites;
    int nMarginWrites;
};

// The drop list of combo boxes, shared by every combo box naming it; its
// properties are reached through a combo box's own interface.
struct DropList {
    const VTable* pVtbl;
    std::wstring wstrName;
    PropMap props;
};

// The four modes and the ten values that place a control in its parent.
struct LayoutValues {
    LONG nHorzMode;
    LONG nVertMode;
    LONG nHorzSizeMode;
    LONG nVertSizeMode;
    DUIPosition pos;
};

// One control as the layout file describes it.
struct ControlDef {
    std::wstring wstrClass;
    std::wstring wstrName;
    std::wstring wstrParent; // empty for a top-level control
    LayoutValues layout;
    bool bVisible;
    std::wstring wstrText;
    PropMap props; // the class properties the skin gives it
};

// One named layout of a layout file: its extent and its controls, parents
// before their children.
struct LayoutDef {
    std::wstring wstrName;
    RECT rcForm;
    std::vector<ControlDef> controls;
};

// DUIRes: an opened layout file with its skin file.
struct SkinResource {
    const VTable* pVtbl;
    std::wstring wstrLayoutFile;
    std::wstring wstrSkinFile;
    std::string strName; // the layout file's name, as logged
    std::map<std::wstring, LayoutDef> layouts;
    // What the skin file defines, by name; every object lives as long as the
    // process, so its pointer stays the same.
    std::map<std::wstring, SkinPicture*> pictures;
    std::map<std::wstring, SkinImage*> images;
    std::map<std::wstring, SkinFont*> fonts;
    std::map<std::wstring, SkinTextFormat*> textFormats;
    std::map<std::wstring, DropList*> dropLists;
    // The pictures DUIRes::CreateImage decoded, by the path it was given,
    // with the size and time of the file they were decoded from: an image
    // of a file unchanged since is made from the same picture, as a real
    // library keeps the pictures it loaded.
    struct LoadedPicture {
        SkinPicture* pPicture;
        ULONGLONG ullSize;
        FILETIME ftWritten;
    };
    std::map<std::wstring, LoadedPicture> loadedPictures;
};

struct SkinForm;
struct Control;

// DUIRect: the extent of one layout.
struct FormRect {
    const VTable* pVtbl;
    SkinForm* pForm;
};

// DUICtrl: the control interface; one per control, its table that of the
// control's class.
struct CtrlInterface {
    const VTable* pVtbl;
    Control* pCtrl;
};

// DUILayout: the placement of one control.
struct CtrlLayout {
    const VTable* pVtbl;
    Control* pCtrl;
};

struct ComboItem {
    std::wstring wstrText;
    int nData;
};

struct Control {
    CtrlBase base;
    CtrlInterface itf;
    CtrlLayout layoutObj;
    SkinForm* pForm;
    Control* pParent; // null at the top level
    std::vector<Control*> children;
    std::wstring wstrClass;
    std::wstring wstrName;
    std::wstring wstrText;
    LayoutValues layout;
    bool bVisible;
    std::vector<ComboItem> items;
    int nCurSel;
    int nRangeMin;
    int nRangeMax;
    int nPos;
    short nLevel;
    RECT rcPlaced; // in the parent's client coordinates
    RECT rcWindow; // where its window was made or last moved, in its parent
    HWND hWnd;
    PropMap props;
};

// DirectUI: one layout shown on one window.
struct SkinForm {
    const VTable* pVtbl;
    SkinResource* pRes;
    std::wstring wstrLayout;
    RECT rcForm;
    FormRect rect;
    HWND hOwner;
    HWND hContainer;
    std::vector<Control*> topLevel;
    std::vector<Control*> all; // in layout-file order
    bool bActive;
    bool bOptionEnabled;
    // Positions and layouts changed while its windows were not shown: they
    // are placed when the windows are shown.
    bool bPlacementPending;
};

std::string Utf8(const std::wstring& wstr);
std::wstring Wide(const std::string& str);

} // namespace zorvi
