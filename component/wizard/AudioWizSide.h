// What tells the wizard's two sides apart: the input (device type 0, the
// microphone) and the output (device type 1, the speaker) run the same
// steps on members of their own, each twin operation under its own name and
// with its own texts. And the wizard's controls by their skin names.
#pragma once
#include "AudioCtrl.h"
#include "AudioWiz.h"

struct CAudioWiz::DeviceSide {
    int nDeviceType;
    CtrlBase* CAudioWiz::*pCombo;
    CtrlBase* CAudioWiz::*pSlider;
    std::unique_ptr<ZQ_AUDIO_DEVICE_INFO[]> CAudioWiz::*pDevices;
    unsigned long CAudioWiz::*pCount;
    int CAudioWiz::*pIndex;
    std::wstring CAudioWiz::*pName;
    ItemMap CAudioWiz::*pItems;
    unsigned long CAudioWiz::*pInitVolume;
    bool CAudioWiz::*pInitVolumeKnown;

    // The controller's device and volume of this side, and its switch.
    unsigned int CAudioCtrl::*pCtrlDeviceID;
    std::wstring (CAudioCtrl::*pfnCtrlDeviceName)() const;
    int CAudioCtrl::*pCtrlVolume;
    bool (CAudioCtrl::*pfnSetDevice)(std::wstring, unsigned int);
    // The configuration key the stand-alone wizard writes the choice to.
    const wchar_t* pwszDeviceKey;

    // The list filling (its operation's name first).
    const char* pszEnum;
    const char* pszEnumNoCtrl;
    const char* pszEnumCount;
    const char* pszEnumClearFailed;
    const char* pszEnumFailed;
    const char* pszAddItemFailed;
    const char* pszEnumEntry;
    // The test device.
    const char* pszOpenTest;
    const char* pszOpenAccepted;
    const char* pszOpenRefused;
    const char* pszOpenRefusedCount;
    const char* pszCloseTest;
    // The start and the level.
    const char* pszSetRangeFailed;
    const char* pszRemoveAllFailed;
    const char* pszStatePosFailed;
};

// One of the wizard's fourteen controls: its name in the skin's layout and
// the member that holds it.
struct CAudioWiz::NamedControl {
    const wchar_t* pwszName;
    CtrlBase* CAudioWiz::*pMember;
};
