// Application base class of the conference common library.
#pragma once
#include <windows.h>

// A nonzero result ends CConfApp::PreTranslateMessage, so filters at lower positions do not see
// that message.
struct ConfMsgFilter {
    virtual BOOL PreTranslateMessage(MSG* pMsg) = 0;
};

struct ConfIdleHandler {
    virtual BOOL OnIdle() = 0;
};

// Growable array of object pointers: element pointer, count, allocated count.
template <typename T>
struct ConfPtrArray {
    // Released with free by the CConfApp destructor, so it must be null or come from malloc or
    // realloc.
    T** m_aT;
    int m_nSize;
    int m_nAllocSize;
};

class CConfApp {
public:
    CConfApp();
    virtual ~CConfApp();

    virtual void SetModuleInstance(HINSTANCE hInstance);
    virtual void SetResourceInstance(HINSTANCE hInstance);
    virtual HINSTANCE GetModuleInstance();
    virtual HINSTANCE GetResourceInstance();
    virtual HMODULE GetResourceLibrary();
    virtual void FreeResourceLibrary();
    virtual LPWSTR LoadResString(UINT nStrID, LPWSTR pwszBuffer, int nCapacity);
    virtual HICON LoadResIcon(UINT nIconID);
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual BOOL OnIdle(int nCount);

    ConfPtrArray<ConfMsgFilter> m_aMsgFilter;
    ConfPtrArray<ConfIdleHandler> m_aIdleHandler;
    // Owned: freed by FreeResourceLibrary or the destructor. The two instances below are borrowed
    // and merely cleared.
    HMODULE m_hResLib;
    HINSTANCE m_hInstance;
    HINSTANCE m_hResInstance;
    // Each mapping and its view are owned as a pair; the destructor unmaps the view, then closes
    // the handle.
    HANDLE m_hSharedMap1;
    LPVOID m_pSharedView1;
    HANDLE m_hSharedMap2;
    LPVOID m_pSharedView2;
};
