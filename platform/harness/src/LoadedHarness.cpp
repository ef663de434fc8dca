/*
 * Ties the life of a controller made by the DLL to the harness, keeping it registered with the
 * component manager from creation until just before deletion.
 */
#include "LoadedHarness.h"

#include "SupportFiles.h"

LoadedHarness::LoadedHarness(const std::wstring& wstrLanguagePath, HWND hParentWnd, Creation creation)
    : ComponentHarness(wstrLanguagePath, hParentWnd)
{
    if (m_Library.Load(support::ExeFolder() + L"Amblex.dll") && creation == CREATE_NOW)
        Create();
}

LoadedHarness::~LoadedHarness()
{
    // Runs while the library and the component manager, both needed by Delete, are still alive.
    Delete();
}

bool LoadedHarness::Create()
{
    if (!m_Library.IsLoaded() || Exists())
        return false;
    m_CreateInfo = confhost::ComCreateInfo();
    m_CreateInfo.hParentWnd = ParentWindow();
    m_CreateInfo.pIComMgr = &m_ComMgr;
    confhost::ComponentView* pController =
        m_Library.CreateComponentInstance(static_cast<int>(confhost::CONF_COM_IID_AUDIO), &m_CreateInfo);
    if (pController == nullptr)
        return false;
    m_pController = pController;
    Register(pController);
    return true;
}

void LoadedHarness::Delete()
{
    // The atomic exchange gives the pointer to one caller only, so a repeated or simultaneous
    // Delete returns without effect.
    confhost::ComponentView* pController = m_pController.exchange(nullptr);
    if (pController == nullptr)
        return;
    Unregister();
    m_Library.DeleteComponentInstance(pController);
}
