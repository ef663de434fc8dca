// Application base class of the conference common library.
#include "ConfApp.h"

#include <cstdlib>

namespace {

// Releases the pointer block alone, which must therefore come from malloc or realloc; the objects
// it points to are not deleted. The reset fields make a second call harmless.
template <typename T>
void FreePtrArray(ConfPtrArray<T>& array)
{
    free(array.m_aT);
    array.m_aT = nullptr;
    array.m_nSize = 0;
    array.m_nAllocSize = 0;
}

// Takes both by reference, so the caller's members become null and a second call does nothing.
// Each is tested on its own: a mapping without a view is still closed.
void ReleaseSharedMemory(HANDLE& hMap, LPVOID& pView)
{
    if (pView != nullptr) {
        UnmapViewOfFile(pView);
        pView = nullptr;
    }
    if (hMap != nullptr) {
        CloseHandle(hMap);
        hMap = nullptr;
    }
}

} // namespace

CConfApp::CConfApp()
    : m_aMsgFilter(), m_aIdleHandler(), m_hResLib(nullptr), m_hInstance(nullptr), m_hResInstance(nullptr),
      m_hSharedMap1(nullptr), m_pSharedView1(nullptr), m_hSharedMap2(nullptr), m_pSharedView2(nullptr)
{
}

CConfApp::~CConfApp()
{
    ReleaseSharedMemory(m_hSharedMap1, m_pSharedView1);
    ReleaseSharedMemory(m_hSharedMap2, m_pSharedView2);
    if (m_hResLib != nullptr) {
        FreeLibrary(m_hResLib);
        m_hResLib = nullptr;
    }
    m_hInstance = nullptr;
    m_hResInstance = nullptr;
    FreePtrArray(m_aMsgFilter);
    FreePtrArray(m_aIdleHandler);
}

// Sets the resource instance as well, so a different one must be given to SetResourceInstance
// after this call.
void CConfApp::SetModuleInstance(HINSTANCE hInstance)
{
    m_hInstance = hInstance;
    m_hResInstance = hInstance;
}

void CConfApp::SetResourceInstance(HINSTANCE hInstance)
{
    m_hResInstance = hInstance;
}

HINSTANCE CConfApp::GetModuleInstance()
{
    return m_hInstance;
}

HINSTANCE CConfApp::GetResourceInstance()
{
    return m_hResInstance;
}

HMODULE CConfApp::GetResourceLibrary()
{
    return m_hResLib;
}

// Clearing the handle keeps the destructor from freeing it again and sends later LoadResString
// calls straight to the module.
void CConfApp::FreeResourceLibrary()
{
    if (m_hResLib != nullptr)
        FreeLibrary(m_hResLib);
    m_hResLib = nullptr;
}

// The resource library first, the module itself when that yields nothing.
// A null buffer or a capacity below one character receives nothing.
LPWSTR CConfApp::LoadResString(UINT nStrID, LPWSTR pwszBuffer, int nCapacity)
{
    if (pwszBuffer == nullptr || nCapacity <= 0)
        return pwszBuffer;
    pwszBuffer[0] = L'\0';
    // The low 16 bits alone count as the id: 0x10005 loads string 5.
    UINT nID = static_cast<WORD>(nStrID);
    if (m_hResLib != nullptr && LoadStringW(m_hResLib, nID, pwszBuffer, nCapacity) > 0)
        return pwszBuffer;
    LoadStringW(GetModuleInstance(), nID, pwszBuffer, nCapacity);
    return pwszBuffer;
}

// Icons come from m_hInstance alone; neither the resource library nor the resource instance is
// asked.
HICON CConfApp::LoadResIcon(UINT nIconID)
{
    return LoadIconW(m_hInstance, MAKEINTRESOURCEW(static_cast<WORD>(nIconID)));
}

BOOL CConfApp::PreTranslateMessage(MSG* pMsg)
{
    // Last entry first: of three filters, 2, 1 and 0 are asked in turn until one returns nonzero.
    for (int i = m_aMsgFilter.m_nSize - 1; i >= 0; --i) {
        ConfMsgFilter* pFilter = m_aMsgFilter.m_aT[i];
        if (pFilter != nullptr && pFilter->PreTranslateMessage(pMsg))
            return TRUE;
    }
    return FALSE;
}

// Runs the handlers from entry 0 upwards and drops their results, so none of them can stop the
// others.
BOOL CConfApp::OnIdle(int nCount)
{
    for (int i = 0; i < m_aIdleHandler.m_nSize; ++i) {
        ConfIdleHandler* pHandler = m_aIdleHandler.m_aT[i];
        if (pHandler != nullptr)
            pHandler->OnIdle();
    }
    return FALSE;
}
