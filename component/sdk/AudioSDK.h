// Binding of the conference SDK, loaded by name at run time. The entry table
// and the module handle are shared by every CAudioSDK of the process.
#pragma once
#include "AudioSDKTypes.h"

#include <windows.h>
#include <string>
#include <type_traits>

class CAudioSDK {
public:
    CAudioSDK();
    ~CAudioSDK();

    // Loads the SDK DLL and fills the table unless it is loaded already.
    static void InitComAPIInterface();
    // Unloads the SDK DLL and empties the table, for every binding.
    static void FreeComAPIInterface();

    // The name of the result code in m_nRetCode.
    std::string GetErrorDescription() const;

    // Audio operations.
    bool LoadComponent();
    // Loads the component into the conference given, which need not be the
    // binding's own: the binding's calls stay with its conference meanwhile.
    bool LoadComponent(uint32_t confHandle);
    void RegesterCallback();
    bool SetAudioParam(AudioParam* pParam);
    void SetMaxOpenMic(int nMaxOpenMic);
    bool ConnectMGWChannel();
    bool DisConnectMGWChannel();
    bool EnterPrivateVoiceChat(unsigned int nUserID);
    bool LeavePrivateVoiceChat(unsigned int nUserID);
    void NotifyAudioCmd(unsigned int nUserID, int nCode);
    void MuteAudioMic(bool bMute);
    bool OpenAudioDevice(unsigned int nDeviceID, int nDeviceType);
    bool CloseAudioDevice(int nDeviceType);
    bool GetAudioDevicesNum(unsigned long* pulDevNum, int nDeviceType);
    bool EnumAudioDevices(ZQ_AUDIO_DEVICE_INFO* pDeviceInfo, unsigned int nCount, int nDeviceType);
    // True when the SDK gave the volume.
    bool GetAudioDevVolume(unsigned long* pUlVolume, int nDeviceType);
    void SetAudioDevVolume(int nVolume, int nDeviceType);
    void GetVoiceLevel(uint32_t* pLevel, int nDeviceType);
    bool PlayAudioFile(std::wstring wstrPath);
    bool StopPlayAudioFile();
    bool BeginAudioWiz();
    void EndAudioWiz();
    void ConfAudioSendData(unsigned int nDestUserID, uint8_t msgType, void* pData);
    int32_t RequestVoiceAssistant(std::wstring wstrText);
    unsigned int GetAudioDeviceId(std::wstring wstrDeviceName, int nDeviceType, std::wstring* wstrNewDeviceName,
                                  bool bPickOther);

    uint32_t m_confHandle;
    int32_t m_nRetCode;
    bool m_bAudioWizBegun;

    static AmblexAPITable m_AmblexAPITable;
    static HMODULE m_hSdkModule;

private:
    // The way every operation calls its SDK entry: the last result is reset,
    // a missing entry refuses at once (false, no line), the call's result is
    // kept, and any result but 0 writes the operation's own failure line.
    // True when the SDK answered 0.
    template <typename EntryFn, typename FailureLine, typename... Args>
    bool CallEntry(EntryFn pfnEntry, FailureLine writeFailureLine, Args... args);
    // The entry of the slot for a device type (0 the microphone's, otherwise
    // the speaker's), the type being tested already.
    template <AmblexApiSlot MicSlot, AmblexApiSlot SpeakerSlot>
    static typename AmblexApiEntry<MicSlot>::Type EntryForType(int nDeviceType);
    // The end of most failure lines: the result's name and the conference tail.
    std::string NameWithConfHandle() const;
    // The same for a conference that need not be the binding's.
    std::string NameWithConfHandle(uint32_t confHandle) const;
};

template <typename EntryFn, typename FailureLine, typename... Args>
bool CAudioSDK::CallEntry(EntryFn pfnEntry, FailureLine writeFailureLine, Args... args)
{
    m_nRetCode = 0;
    if (pfnEntry == nullptr)
        return false;
    m_nRetCode = pfnEntry(args...);
    if (m_nRetCode == 0)
        return true;
    writeFailureLine();
    return false;
}

template <AmblexApiSlot MicSlot, AmblexApiSlot SpeakerSlot>
typename AmblexApiEntry<MicSlot>::Type CAudioSDK::EntryForType(int nDeviceType)
{
    static_assert(std::is_same<typename AmblexApiEntry<MicSlot>::Type, typename AmblexApiEntry<SpeakerSlot>::Type>::value,
                  "both slots take the same arguments");
    return nDeviceType == AUDIO_DEVICE_MIC ? m_AmblexAPITable.Entry<MicSlot>() : m_AmblexAPITable.Entry<SpeakerSlot>();
}
