// The four functions through which the host describes, creates and deletes
// the component, and runs the stand-alone set-up wizard.
#include "AudioCtrl.h"

#include "ConfTrace.h"

#include <cstring>

extern "C" {

bool __cdecl GetComponentInfo(int nComID, ComInfo* pComInfo)
{
    TRACE_INF("GetComponentInfo ==> ComID = " << nComID);
    if (pComInfo == nullptr) {
        TRACE_WARN("GetComponentInfo, pComInfo = NULL");
        return false;
    }
    const ComInfo* pEntry = FindComInfo(static_cast<unsigned int>(nComID));
    if (pEntry == nullptr)
        return false;
    memcpy(pComInfo, pEntry, sizeof(ComInfo));
    return true;
}

// A controller whose view cannot be made is destroyed here, and the host's
// record is reset so that it names no destroyed object.
CComCtrlBase* __cdecl CreateComponentInstance(int nComID, ComCreateInfo* pComCreateInfo)
{
    if (pComCreateInfo == nullptr) {
        TRACE_WARN("CreateComponentInstance ==> pComCreateInfo = NULL");
        return nullptr;
    }
    if (static_cast<unsigned int>(nComID) != CONF_COM_IID_AUDIO)
        return nullptr;
    CAudioCtrl* pAudioCtrl = new CAudioCtrl();
    pComCreateInfo->pComCtrl = pAudioCtrl;
    if (!pAudioCtrl->CreateCtrlView(pComCreateInfo)) {
        CAudioCtrl::DeleteController(pAudioCtrl);
        pComCreateInfo->pComCtrl = nullptr;
        return nullptr;
    }
    return pAudioCtrl;
}

void __cdecl DeleteComponentInstance(CComCtrlBase* pAuCtrlBase)
{
    if (pAuCtrlBase == nullptr)
        return;
    CAudioCtrl::DeleteController(static_cast<CAudioCtrl*>(pAuCtrlBase));
    pAuCtrlBase = nullptr;
    TRACE_INF("DeleteComponentInstance  Audio pAuCtrlBase = " << static_cast<const void*>(pAuCtrlBase));
}

// Runs the wizard modally on a temporary controller that has no host link.
void __cdecl SetAudioWizardInBox(int nLangID, HWND hParent)
{
    CAudioCtrl* pAudioCtrl = new CAudioCtrl();
    pAudioCtrl->CreateTextResourceByLang(nLangID);
    pAudioCtrl->SetAudioWizardEx(hParent);
    CAudioCtrl::DeleteController(pAudioCtrl);
    pAudioCtrl = nullptr;
    TRACE_DTL("SetAudioWizardInBox()===> pAudioCtrl=" << static_cast<const void*>(pAudioCtrl));
}

} // extern "C"
