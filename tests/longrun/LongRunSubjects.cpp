/*
 * Makes, registers and deletes the controllers that the run drives against one shared HostSide.
 * Create publishes the new controller in an atomic pointer and then registers it; it overwrites
 * that pointer, so Delete has to come first when a controller is still alive.
 */
#include "LongRunSubjects.h"

#include "AudioApp.h"
#include "AudioCtrl.h"
#include "ControllerHarness.h"
#include "LongRunSteps.h"

namespace longrun {

HostSide::HostSide()
{
    comMgr.RegisterComponent(confhost::HOST_COM_IID_ATTENDEE, &attendee);
    comMgr.RegisterComponent(confhost::HOST_COM_IID_CONFMGR, &confMgr);
}

DllSubject::DllSubject(HostSide& host) : Subject(host)
{
    m_Library.Load(confhost::HostExeDirectory() + L"Amblex.dll");
}

DllSubject::~DllSubject()
{
    // Runs before the members are destroyed, so m_Library still exists to delete its controller.
    Delete();
}

bool DllSubject::Create()
{
    m_CreateInfo = confhost::ComCreateInfo();
    m_CreateInfo.pIComMgr = &m_Host.comMgr;
    confhost::ComponentView* pController = m_Library.CreateComponentInstance(COM_AUDIO, &m_CreateInfo);
    if (pController == nullptr)
        return false;
    m_pController = pController;
    m_Host.comMgr.RegisterController(COM_AUDIO, pController);
    return true;
}

void DllSubject::Delete()
{
    // The exchange lets one caller alone take the pointer; a second or nested Delete gets null and
    // returns.
    confhost::ComponentView* pController = m_pController.exchange(nullptr);
    if (pController == nullptr)
        return;
    m_Host.comMgr.Unregister(COM_AUDIO);
    m_Library.DeleteComponentInstance(pController);
}

WhiteBoxSubject::~WhiteBoxSubject()
{
    Delete();
}

bool WhiteBoxSubject::Create()
{
    // The wizard's dialog is the program's own.
    g_AudioApp.m_hResInstance = GetModuleHandleW(nullptr);
    CAudioCtrl* pCtrl = new CAudioCtrl();
    ComCreateInfo createInfo = {};
    createInfo.pIComMgr = AsComponentMgr(m_Host.comMgr);
    createInfo.pComCtrl = pCtrl;
    if (!pCtrl->CreateCtrlView(&createInfo)) {
        // m_pCtrl is not set yet, so a later Delete would not find this controller.
        CAudioCtrl::DeleteController(pCtrl);
        return false;
    }
    m_pCtrl = pCtrl;
    // The static_cast first moves to the IComEventHandler base; reinterpret_cast alone would keep
    // the address of the whole object.
    m_Host.comMgr.RegisterController(
        COM_AUDIO, reinterpret_cast<confhost::ComponentView*>(static_cast<IComEventHandler*>(pCtrl)));
    return true;
}

void WhiteBoxSubject::Delete()
{
    CAudioCtrl* pCtrl = m_pCtrl.exchange(nullptr);
    if (pCtrl == nullptr)
        return;
    m_Host.comMgr.Unregister(COM_AUDIO);
    CAudioCtrl::DeleteController(pCtrl);
}

} // namespace longrun
