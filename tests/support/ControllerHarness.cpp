#include "ControllerHarness.h"

#include "vako_sim.h"

namespace {

confhost::ComponentView* AsHostView(CAudioCtrl* pCtrl)
{
    return reinterpret_cast<confhost::ComponentView*>(static_cast<IComEventHandler*>(pCtrl));
}

} // namespace

IComMgr* AsComponentMgr(confhost::ComMgr& comMgr)
{
    return reinterpret_cast<IComMgr*>(static_cast<confhost::IComMgr*>(&comMgr));
}

ControllerHarness::ControllerHarness(const std::wstring& wstrLanguagePath, HWND hParentWnd, Creation creation)
    : ComponentHarness(wstrLanguagePath, hParentWnd)
{
    vako_sim_reset();
    PrepareProgramFolder();
    if (creation == CREATE_NOW)
        Create();
    ClearLogs();
}

ControllerHarness::~ControllerHarness()
{
    Delete();
    DeleteFileW(OxaPath().c_str());
}

bool ControllerHarness::Create()
{
    if (Exists())
        return false;
    CAudioCtrl* pCtrl = new CAudioCtrl();
    ComCreateInfo createInfo = {};
    createInfo.hParentWnd = ParentWindow();
    createInfo.pIComMgr = AsComponentMgr(m_ComMgr);
    createInfo.pComCtrl = pCtrl;
    if (!pCtrl->CreateCtrlView(&createInfo)) {
        CAudioCtrl::DeleteController(pCtrl);
        return false;
    }
    m_pCtrl = pCtrl;
    Register(AsHostView(pCtrl));
    return true;
}

void ControllerHarness::Delete()
{
    CAudioCtrl* pCtrl = m_pCtrl.exchange(nullptr);
    if (pCtrl == nullptr)
        return;
    Unregister();
    CAudioCtrl::DeleteController(pCtrl);
}
