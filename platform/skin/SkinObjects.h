// The library's objects. Each object that the component reaches through an
// interface starts with its table pointer; the rest is the stand-in's own.
// Objects are never freed: the component borrows them for the process's life.
#pragma once
#include "SkinContract.h"

#include <map>
#include <string>
#include <vector>

namespace zorvi {

struct VTable;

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
    HWND hWnd;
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
};

std::string Utf8(const std::wstring& wstr);
std::wstring Wide(const std::string& str);

} // namespace zorvi
