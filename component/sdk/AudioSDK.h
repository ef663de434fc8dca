// Binding of the conference SDK, loaded by name at run time. The entry table
// and the module handle are shared by every CAudioSDK of the process.
#pragma once
#include "AudioSDKTypes.h"

#include <windows.h>
#include <string>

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
    void GetAudioDevicesNum(unsigned long* pulDevNum, int nDeviceType);
    bool EnumAudioDevices(ZQ_AUDIO_DEVICE_INFO* pDeviceInfo, unsigned int nCount, int nDeviceType);
    void GetAudioDevVolume(unsigned long* pUlVolume, int nDeviceType);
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
};
