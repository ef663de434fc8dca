#include "ConfSkinManager.h"

#include "ConfScreenScale.h"
#include "ConfTrace.h"

#include <climits>
#include <cmath>

DirectUIMap g_mapDirectUI;

namespace {

// Below this factor nothing is scaled.
const double MIN_SCALE = 1.00001;
const int ACTIVATE_FLAG = 1;

// The position values that follow one axis of a layout: the near edge
// (modes 0 and 1), the far edge (mode 2) and the extent, which some size
// modes scale as well.
struct LayoutAxis {
    int nNear;
    int nFar;
    int nExtent;
};
const LayoutAxis AXIS_HORZ = {2, 3, 4};
const LayoutAxis AXIS_VERT = {7, 8, 9};

// One mode of an axis: the edge it scales and the size modes under which its
// extent is scaled too (bit n for size mode n).
struct AxisModeRule {
    int nMode;
    int LayoutAxis::*pEdge;
    unsigned int uExtentSizeModes;
};
const AxisModeRule AXIS_MODE_RULES[] = {
    {0, &LayoutAxis::nNear, (1u << 1) | (1u << 3)},
    {1, &LayoutAxis::nNear, (1u << 3)},
    {2, &LayoutAxis::nFar, (1u << 0) | (1u << 3)},
};

bool HasSizeMode(unsigned int uSizeModes, int nSizeMode)
{
    return nSizeMode >= 0 && nSizeMode < 32 && (uSizeModes & (1u << nSizeMode)) != 0;
}

void ScaleValue(int& nValue, double dScale)
{
    nValue = SkinManager::RoundToNearest(dScale * static_cast<double>(nValue));
}

void ScaleLayoutAxis(DUIPosition& position, const LayoutAxis& axis, int nMode, int nSizeMode, double dScale)
{
    for (const AxisModeRule& rule : AXIS_MODE_RULES) {
        if (rule.nMode != nMode)
            continue;
        ScaleValue(position.nValue[axis.*rule.pEdge], dScale);
        if (HasSizeMode(rule.uExtentSizeModes, nSizeMode))
            ScaleValue(position.nValue[axis.nExtent], dScale);
    }
}

} // namespace

int SkinManager::RoundToNearest(double dValue)
{
    double dRounded = dValue >= 0.0 ? dValue + 0.5 : dValue - 0.5;
    if (std::isnan(dRounded))
        return 0;
    if (dRounded >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (dRounded <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(dRounded);
}

DirectUI* SkinManager::CreateDirectUI(DUIRes* pRes, ATL::CWindow* pWnd, int nFlag, std::wstring wstrLayoutName)
{
    if (pWnd == nullptr) {
        TRACE_ERR("[Null Pointer] pWnd");
        return nullptr;
    }
    if (pRes == nullptr) {
        TRACE_ERR("[Null Pointer] pDUIRes");
        return nullptr;
    }
    DirectUI* pDirectUI = pRes->CreateDirectUI(wstrLayoutName, pWnd->m_hWnd);
    if (pDirectUI == nullptr) {
        TRACE_ERR("[Null Pointer] pDirectUI");
        return nullptr;
    }

    double dScale = SkinScaleFactor();
    short nCount = pDirectUI->GetChildCount();
    for (short i = 0; i < nCount; ++i) {
        CtrlBase* pCtrl = pDirectUI->GetChild(i);
        if (pCtrl != nullptr)
            ScaleAllControls(pCtrl, dScale);
    }
    ResizeToForm(pDirectUI, pWnd, dScale);

    if (nFlag == ACTIVATE_FLAG)
        pDirectUI->SetActive(true);
    g_mapDirectUI[pWnd->m_hWnd] = pDirectUI;
    return pDirectUI;
}

// The window keeps its place and takes the scaled size of the layout's form
// rectangle; a rectangle without area leaves it as it is.
void SkinManager::ResizeToForm(DirectUI* pDirectUI, ATL::CWindow* pWnd, double dScale)
{
    DUIRect* pRect = pDirectUI->GetFormRect();
    if (pRect == nullptr)
        return;
    int nBottom = pRect->GetBottom();
    int nRight = pRect->GetRight();
    int nTop = pRect->GetTop();
    int nLeft = pRect->GetLeft();

    long long llWidth = static_cast<long long>(nRight) - nLeft;
    long long llHeight = static_cast<long long>(nBottom) - nTop;
    if (llWidth <= 0 || llHeight <= 0)
        return;
    POINT ptTopLeft = {nLeft, nTop};
    pWnd->ClientToScreen(&ptTopLeft);
    pWnd->SetWindowPos(HWND_TOP, ptTopLeft.x, ptTopLeft.y, RoundToNearest(dScale * static_cast<double>(llWidth)),
                       RoundToNearest(dScale * static_cast<double>(llHeight)), SWP_NOMOVE);
}

void SkinManager::ScaleAllControls(CtrlBase* pCtrl, double dScale)
{
    if (pCtrl == nullptr) {
        TRACE_ERR("[DPI] m_pDirectUI = NULL");
        return;
    }
    if (dScale < MIN_SCALE) {
        TRACE_WARN("[DPI] Invalid _scaleFactor = " << dScale);
        return;
    }
    ScaleLayout(pCtrl, dScale);
    const ControlClass* pClass = FindControlClass(pCtrl->GetCtrlType());
    if (pClass != nullptr && pClass->pfnStep != nullptr)
        pClass->pfnStep(pCtrl, dScale);
    ScaleChildren(pCtrl, dScale);
}

// The whole position record goes back, changed or not, and the layout is
// applied again; a record the library failed to give is not written back.
void SkinManager::ScaleLayout(CtrlBase* pCtrl, double dScale)
{
    DUILayout* pLayout = pCtrl->GetLayout();
    if (pLayout == nullptr)
        return;
    DUIPosition position;
    bool bRead = pLayout->GetPosition(&position);
    int nHorzMode = pLayout->GetHorzMode();
    int nHorzSizeMode = pLayout->GetHorzSizeMode();
    ScaleLayoutAxis(position, AXIS_HORZ, nHorzMode, nHorzSizeMode, dScale);
    int nVertMode = pLayout->GetVertMode();
    int nVertSizeMode = pLayout->GetVertSizeMode();
    ScaleLayoutAxis(position, AXIS_VERT, nVertMode, nVertSizeMode, dScale);
    if (bRead)
        pLayout->SetPosition(position);
    pCtrl->SetLayout(pLayout);
}

void SkinManager::ScaleChildren(CtrlBase* pCtrl, double dScale)
{
    short nCount = pCtrl->GetChildCount();
    for (short i = 0; i < nCount; ++i) {
        unsigned long hChild = pCtrl->GetChild(i);
        if (hChild == 0)
            continue;
        CtrlBase* pChild = _GetCtrlBase(hChild);
        if (pChild != nullptr)
            ScaleAllControls(pChild, dScale);
    }
}
