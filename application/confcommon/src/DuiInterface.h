// The skin library's exported functions, as the component imports them.
#pragma once

struct DUIRes;

struct CtrlBase {
    unsigned long m_ulReserved; // not read
    unsigned long m_hCtrl;      // the control handle
    void* m_pDUICtrl;           // DUICtrl interface of the control
};

extern "C" {
DUIRes* __stdcall _OpenSkinW(const wchar_t* pwszLayoutFile, const wchar_t* pwszSkinFile, int nReserved1,
                             int nReserved2, int nReserved3);
CtrlBase* __stdcall _GetCtrlBase(unsigned long hCtrl);
}
