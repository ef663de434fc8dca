// The wizard's device lists, the choice on each side and its test device.
#include "AudioWiz.h"

#include "AudioWizSide.h"
#include "ConfGlobalUtil.h"
#include "ConfTrace.h"
#include "SafeString.h"
#include "sdk/AudioDeviceRecords.h"

void CAudioWiz::EnumInputDevice()
{
    FillDeviceList(INPUT_SIDE);
}

void CAudioWiz::EnumOutputDevice()
{
    FillDeviceList(OUTPUT_SIDE);
}

void CAudioWiz::OpenTestMic(int nIndex)
{
    OpenTestDevice(INPUT_SIDE, nIndex);
}

void CAudioWiz::OpenTestSpeaker(int nIndex)
{
    OpenTestDevice(OUTPUT_SIDE, nIndex);
}

void CAudioWiz::CloseTestMic()
{
    CloseTestDevice(INPUT_SIDE);
}

void CAudioWiz::CloseTestSpeaker()
{
    CloseTestDevice(OUTPUT_SIDE);
}

// One item per device entry, in the SDK's order. The choice is the last
// entry whose name and id are the controller's device, else the first with
// its name, else entry 0; the chosen name is always the entry's own.
void CAudioWiz::FillDeviceList(const DeviceSide& side)
{
    if (m_pAudioCtrl == nullptr) {
        TRACE_ERR_AS(side.pszEnum, side.pszEnumNoCtrl);
        return;
    }
    const unsigned int nCtrlDeviceID = m_pAudioCtrl->*side.pCtrlDeviceID;
    const std::wstring wstrCtrlDeviceName = (m_pAudioCtrl->*side.pfnCtrlDeviceName)();
    std::unique_ptr<ZQ_AUDIO_DEVICE_INFO[]>& pDevices = this->*side.pDevices;
    unsigned long& nCount = this->*side.pCount;
    ItemMap& mapItems = this->*side.pItems;
    pDevices.reset();
    mapItems.clear();
    this->*side.pIndex = -1;
    (this->*side.pName).clear();

    nCount = 0;
    m_AudioSDK.GetAudioDevicesNum(&nCount, side.nDeviceType);
    TRACE_INF_AS(side.pszEnum, side.pszEnumCount << nCount);
    if (nCount == 0)
        return;
    pDevices = NewDeviceRecords(nCount);
    if (!pDevices) {
        TRACE_ERR_AS(side.pszEnum, side.pszEnumFailed);
        return;
    }
    const size_t nBytes = sizeof(ZQ_AUDIO_DEVICE_INFO) * nCount;
    int nRet = conf_memset_s(pDevices.get(), nBytes, 0, nBytes);
    if (nRet != 0)
        TRACE_ERR_AS(side.pszEnum, side.pszEnumClearFailed << nRet);
    if (!m_AudioSDK.EnumAudioDevices(pDevices.get(), nCount, side.nDeviceType)) {
        TRACE_ERR_AS(side.pszEnum, side.pszEnumFailed);
        return;
    }

    int nChoice = -1;
    CtrlBase* pCombo = this->*side.pCombo;
    for (unsigned long i = 0; i < nCount; ++i) {
        const std::string strName = DeviceRecordName(pDevices[i]);
        const std::wstring wstrName = utf8_2_wstring(strName);
        const int nEntry = static_cast<int>(i);
        const int nItem = pCombo->AddItem(wstrName, nEntry, 0);
        if (nItem < 0)
            TRACE_ERR_AS(side.pszEnum, side.pszAddItemFailed);
        else
            mapItems[nItem] = nEntry;
        TRACE_INF_AS(side.pszEnum, side.pszEnumEntry << pDevices[i]._uiDeviceId << ", device name:" << strName);
        if (wstrName == wstrCtrlDeviceName && (nChoice == -1 || pDevices[i]._uiDeviceId == nCtrlDeviceID))
            nChoice = nEntry;
    }
    if (nChoice == -1)
        nChoice = 0;
    this->*side.pIndex = nChoice;
    this->*side.pName = utf8_2_wstring(DeviceRecordName(pDevices[nChoice]));
    OpenTestDevice(side, nChoice);
    ShowChoice(side);
}

// The item of the chosen entry is selected; an entry whose item the skin
// refused shows its name in the box instead.
void CAudioWiz::ShowChoice(const DeviceSide& side)
{
    CtrlBase* pCombo = this->*side.pCombo;
    for (const auto& item : this->*side.pItems) {
        if (item.second == this->*side.pIndex) {
            pCombo->SetCurSel(item.first);
            return;
        }
    }
    pCombo->SetEditText(this->*side.pName);
}

// Only an entry of the list that the SDK still counts is opened: a device
// unplugged since the list was filled is not.
void CAudioWiz::OpenTestDevice(const DeviceSide& side, int nIndex)
{
    unsigned long nCount = 0;
    m_AudioSDK.GetAudioDevicesNum(&nCount, side.nDeviceType);
    const bool bAccepted = nIndex >= 0 && static_cast<unsigned long>(nIndex) < nCount &&
                           static_cast<unsigned long>(nIndex) < this->*side.pCount && this->*side.pDevices;
    if (!bAccepted) {
        TRACE_ERR_AS(side.pszOpenTest, side.pszOpenRefused << nIndex << side.pszOpenRefusedCount << nCount);
        return;
    }
    const uint32_t nDeviceID = (this->*side.pDevices)[nIndex]._uiDeviceId;
    TRACE_INF_AS(side.pszOpenTest, side.pszOpenAccepted << nIndex << ", device id: " << nDeviceID);
    m_AudioSDK.OpenAudioDevice(nDeviceID, side.nDeviceType);
}

bool CAudioWiz::CloseTestDevice(const DeviceSide& side)
{
    TRACE_INF_AS(side.pszCloseTest, side.pszCloseTest);
    return m_AudioSDK.CloseAudioDevice(side.nDeviceType);
}

// A new choice is only tested here; it reaches the controller or the
// configuration file when the run is applied. No user-action line.
LRESULT CAudioWiz::OnCbnSelChangeCombo(CtrlBase* pCombo)
{
    if (!IsOwnControl(pCombo))
        return 0;
    if (pCombo == m_pCbxInput) {
        ChooseItem(INPUT_SIDE);
    } else if (pCombo == m_pCbxOutput) {
        ChooseItem(OUTPUT_SIDE);
    } else {
        TRACE_ERR("CAudioWiz::OnCbnSelChangeCombo ==> Unknow Combobox Control ");
    }
    return 0;
}

// The selected item's entry, when it is another one: the side's test device
// is closed and the new one opened. Another speaker stops the test sound
// first. Nothing once the run is closed.
void CAudioWiz::ChooseItem(const DeviceSide& side)
{
    if (m_bRunClosed)
        return;
    const ItemMap& mapItems = this->*side.pItems;
    auto item = mapItems.find((this->*side.pCombo)->GetCurSel());
    if (item == mapItems.end() || item->second == this->*side.pIndex)
        return;
    if (side.nDeviceType == AUDIO_DEVICE_SPEAKER && m_bTestPlaying)
        StopTestSound();
    CloseTestDevice(side);
    this->*side.pIndex = item->second;
    this->*side.pName = utf8_2_wstring(DeviceRecordName((this->*side.pDevices)[item->second]));
    OpenTestDevice(side, item->second);
}
