// Framework base through which the host drives a component. The host calls
// these operations by position, so their order is part of the host contract.
// This toolchain gives the virtual destructor (6) two slots, the complete
// and the deleting destructor, so the operations after it lie one slot
// further on than their numbers; the host shares that layout because it is
// built with the same toolchain.
#pragma once
#include "ComDefs.h"

class IComEventHandler {
public:
    virtual unsigned int GetComID() = 0;                       // 1
    virtual ComInfo* GetComInfo() = 0;                         // 2
    virtual bool OnComEvent(unsigned int nValue) = 0;          // 3
    virtual bool OnComEventEx(unsigned int nValue1, unsigned int nValue2) = 0; // 4
    virtual int OnComCmd(unsigned int nSenderID, unsigned int nCmdID, WPARAM wParam, LPARAM lParam,
                         void* pData, unsigned int nDataLen) = 0; // 5
    virtual ~IComEventHandler() {}                             // 6
};

class CComCtrlBase : public IComEventHandler {
public:
    CComCtrlBase();
    ~CComCtrlBase() override;

    unsigned int GetComID() override;
    ComInfo* GetComInfo() override;
    virtual bool CreateCtrlView(ComCreateInfo* pComCreateInfo) = 0; // 7
    virtual ComCreateInfo* GetComCreateInfo();                   // 8

protected:
    ComInfo m_ComInfo;
    ComCreateInfo m_ComCreateInfo;
};
