/*
 * Brings up one audio controller from a loaded library and ties it to a component manager shared
 * with the attendee and conference-manager objects. The language folder and those two
 * registrations come before the controller is created. Commands reach it through the manager, not
 * by a direct call.
 */
#include "HostedComponent.h"

namespace confhost {

HostedComponent::HostedComponent(const std::wstring& wstrLanguageFolder, HWND hParentWnd)
{
    if (!m_Library.Load(HostExeDirectory() + L"Amblex.dll"))
        return;
    m_ComMgr.OwnTextResourceMgr().SetLanguagePath(wstrLanguageFolder);
    m_ComMgr.RegisterComponent(HOST_COM_IID_ATTENDEE, &m_Attendee);
    m_ComMgr.RegisterComponent(HOST_COM_IID_CONFMGR, &m_ConfMgr);
    m_CreateInfo.hParentWnd = hParentWnd;
    m_CreateInfo.pIComMgr = &m_ComMgr;
    ComponentView* pController = m_Library.CreateComponentInstance(AUDIO_ID, &m_CreateInfo);
    if (pController == nullptr)
        return;
    m_ComMgr.RegisterController(AUDIO_ID, pController);
    m_pController = pController;
}

HostedComponent::~HostedComponent()
{
    Delete();
}

void HostedComponent::Send(unsigned int nCmdID, WPARAM wParam, LPARAM lParam)
{
    m_ComMgr.SendComCmd(HOST_COM_IID_CONFMGR, AUDIO_ID, nCmdID, wParam, lParam, nullptr, 0);
}

void HostedComponent::Delete()
{
    // The exchange gives the pointer to one caller, so a second Delete, or the destructor after a
    // failed construction, finds null and stops.
    ComponentView* pController = m_pController.exchange(nullptr);
    if (pController == nullptr)
        return;
    m_ComMgr.Unregister(AUDIO_ID);
    m_Library.DeleteComponentInstance(pController);
}

} // namespace confhost
