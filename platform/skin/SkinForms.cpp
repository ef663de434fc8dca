/*
 * Turns a parsed layout into a live form: it fills a SkinForm, creates its controls in file order,
 * links them to their parents, has the windows made and then registers the form. The order
 * matters, because a parent must exist before its children and all the controls before the
 * windows. Controls and form point at each other.
 */
#include "SkinForms.h"

#include "SkinPictures.h"
#include "SkinState.h"
#include "SkinTables.h"
#include "SkinWindows.h"

#include <set>

namespace zorvi {

namespace {

// The interface, layout and base parts each carry a pointer to or into this heap object, so a
// Control must not be copied or moved once built.
Control* NewControl(SkinForm& form, const ControlDef& def, Control* pParent)
{
    Control* pCtrl = new Control();
    pCtrl->itf = CtrlInterface{CtrlTable(def.wstrClass), pCtrl};
    pCtrl->layoutObj = CtrlLayout{LayoutTable(), pCtrl};
    pCtrl->base = CtrlBase{0, RegisterControl(pCtrl), &pCtrl->itf};
    pCtrl->pForm = &form;
    pCtrl->pParent = pParent;
    pCtrl->wstrClass = def.wstrClass;
    pCtrl->wstrName = def.wstrName;
    pCtrl->wstrText = def.wstrText;
    pCtrl->layout = def.layout;
    pCtrl->bVisible = def.bVisible;
    pCtrl->nCurSel = -1;
    pCtrl->nRangeMin = 0;
    pCtrl->nRangeMax = 100;
    pCtrl->nPos = 0;
    pCtrl->nLevel = 0;
    pCtrl->rcPlaced = RECT{0, 0, 0, 0};
    pCtrl->rcWindow = RECT{0, 0, 0, 0};
    pCtrl->hWnd = nullptr;
    pCtrl->props = def.props;
    // An image is held once for each property that shows it. The kind is checked first because
    // pObject may also be a text format or a drop list.
    for (const auto& prop : pCtrl->props) {
        if (prop.second.pObject != nullptr && IsObject(prop.second.pObject, ObjectKind::Image))
            HoldImage(static_cast<SkinImage*>(prop.second.pObject));
    }
    return pCtrl;
}

} // namespace

SkinForm* BuildForm(SkinResource& res, const LayoutDef& def, HWND hOwner)
{
    if (!IsWindow(hOwner))
        return nullptr;
    SkinForm* pForm = new SkinForm();
    pForm->pVtbl = FormTable();
    pForm->pRes = &res;
    pForm->wstrLayout = def.wstrName;
    pForm->rcForm = def.rcForm;
    pForm->rect = FormRect{RectTable(), pForm};
    pForm->hOwner = hOwner;
    pForm->hContainer = nullptr;
    pForm->bActive = false;
    pForm->bOptionEnabled = false;
    pForm->bPlacementPending = false;
    std::map<std::wstring, Control*> byName;
    std::set<std::wstring> leftOut;
    for (const ControlDef& ctrlDef : def.controls) {
        // Parents come before their children, so one pass leaves out a whole subtree: each control
        // left out adds its name, which its children then match.
        if (IsLeftOut(ctrlDef.wstrName) || leftOut.count(ctrlDef.wstrParent) != 0) {
            leftOut.insert(ctrlDef.wstrName);
            continue;
        }
        Control* pParent = ctrlDef.wstrParent.empty() ? nullptr : byName[ctrlDef.wstrParent];
        Control* pCtrl = NewControl(*pForm, ctrlDef, pParent);
        (pParent ? pParent->children : pForm->topLevel).push_back(pCtrl);
        pForm->all.push_back(pCtrl);
        byName[ctrlDef.wstrName] = pCtrl;
    }
    // A failure here is only reported; the form is still registered and returned.
    if (!CreateFormWindows(*pForm))
        Diagnose("layout " + Utf8(def.wstrName) + ": its windows could not be made");
    AddForm(pForm);
    return pForm;
}

} // namespace zorvi
