// Records and ids of the host contract.
#pragma once
#include <windows.h>
#include <cstddef>
#include <string>

// Component ids.
const unsigned int CONF_COM_IID_AUDIO = 4;
const unsigned int CONF_COM_IID_CONFMGR = 0x10000;
const unsigned int CONF_COM_IID_UIWND = 0x10203;
const unsigned int CONF_COM_IID_ATTENDEE = 0x20000;
const unsigned int CONF_COM_IID_PHONE = 0x200000;

// Component description, 224 bytes.
struct ComInfo {
    unsigned int nSize;
    unsigned int nComID;
    char szComName[128];
    char szComAlias[64];
    unsigned int nComFlag;
    unsigned char reserved[20];
};
static_assert(sizeof(ComInfo) == 224, "ComInfo is 224 bytes in the host contract");

// The component's description table and its lookup by component id (null
// when the id has no entry).
extern const ComInfo g_ComInfoTable[];
extern const int g_nComInfoCount;
const ComInfo* FindComInfo(unsigned int nComID);

class IComMgr;
class CComCtrlBase;

// Create information that the host hands to CreateComponentInstance, 76 bytes.
// Fields the component only copies keep neutral names.
struct ComCreateInfo {
    unsigned int nValue0;
    HWND hParentWnd;
    unsigned char block8[16];
    unsigned int nValue24;
    unsigned int nValue28;
    unsigned int nValue32;
    std::wstring wstrText;
    unsigned int nValue60;
    IComMgr* pIComMgr;
    CComCtrlBase* pComCtrl;
    unsigned int nValue72;
};
static_assert(sizeof(std::wstring) == 24, "the shared wide string is 24 bytes");
static_assert(offsetof(ComCreateInfo, wstrText) == 36, "wide string at bytes 36-59");
static_assert(offsetof(ComCreateInfo, pIComMgr) == 64, "pIComMgr at bytes 64-67");
static_assert(offsetof(ComCreateInfo, pComCtrl) == 68, "pComCtrl at bytes 68-71");
static_assert(sizeof(ComCreateInfo) == 76, "ComCreateInfo is 76 bytes in the host contract");
