// The small part of ATL that the component uses: the DLL's module object.
#pragma once
#include <windows.h>

namespace ATL {

// Module object of a DLL: keeps the instance handle between Init and Term.
class CComModule {
public:
    CComModule() : m_hInst(nullptr), m_bInitialized(false) {}

    HRESULT Init(HINSTANCE hInstance)
    {
        m_hInst = hInstance;
        m_bInitialized = true;
        return S_OK;
    }

    void Term()
    {
        m_hInst = nullptr;
        m_bInitialized = false;
    }

    HINSTANCE GetModuleInstance() const { return m_hInst; }
    bool IsInitialized() const { return m_bInitialized; }

private:
    HINSTANCE m_hInst;
    bool m_bInitialized;
};

} // namespace ATL
