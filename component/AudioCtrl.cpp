// The audio controller: life cycle, the global controller and the host link.
#include "AudioCtrl.h"

#include "AudioCmdDefs.h"
#include "AudioCtrlEventGuard.h"
#include "ConfCommonBase.h"
#include "ConfResourceMgr.h"
#include "ConfTrace.h"
#include "ExeDirectory.h"

#include <cstring>

// The members start at their declared values; the controller becomes the
// global one last, once it is whole.
CAudioCtrl::CAudioCtrl()
{
    TRACE_INF("CAudioCtrl::CAudioCtrl()");
    // With no entry for this component the construction still goes on, and m_ComInfo keeps its
    // initial content.
    const ComInfo* pEntry = FindComInfo(CONF_COM_IID_AUDIO);
    if (pEntry != nullptr)
        m_ComInfo = *pEntry;
    CAudioCtrlEventGuard::Publish(this);
}

// Any result other than WITHDRAWN leaves the object undeleted by this call. Callers must give up
// their pointer either way.
void CAudioCtrl::DeleteController(CAudioCtrl* pCtrl)
{
    if (CAudioCtrlEventGuard::Withdraw(pCtrl) == CAudioCtrlEventGuard::WITHDRAWN)
        delete pCtrl;
}

// Releases what the controller owns; the conference audio, the devices and
// the SDK's wizard mode are left as they are. The SDK's DLL is not freed
// from inside its own callback, which would return into freed code, nor
// while a wizard that could not be deleted may still call it.
CAudioCtrl::~CAudioCtrl()
{
    // A destructor is noexcept by default, so an exception leaving it would end the process. One
    // thrown midway skips the remaining steps.
    try {
        TRACE_INF("CAudioCtrl::~CAudioCtrl()");
        m_pIAttendeeMgr = nullptr;
        // Done before anything is freed: SDK events find the controller through the global
        // pointer, which must not lead to an object being taken apart.
        CAudioCtrlEventGuard::Unpublish(this);
        const bool bWizardReleased = ReleaseWizardAndHome();
        if (m_pTextRes != nullptr) {
            delete m_pTextRes;
            m_pTextRes = nullptr;
        }
        // The callback case is tested first, so it alone is logged when the wizard was not deleted
        // either.
        if (CAudioCtrlEventGuard::InsideCallback())
            TRACE_WARN("CAudioCtrl::~CAudioCtrl() ==> deleted inside an SDK event, vako_conf_sdk.dll stays loaded");
        else if (!bWizardReleased)
            TRACE_WARN("CAudioCtrl::~CAudioCtrl() ==> the wizard was not deleted, vako_conf_sdk.dll stays loaded");
        else
            CAudioSDK::FreeComAPIInterface();
        // The map holds plain pointers, so its own destructor would not free the records.
        ForgetConfStatuses();
    } catch (...) {
    }
}

bool CAudioCtrl::OnComEvent(unsigned int nValue)
{
    return true;
}

bool CAudioCtrl::OnComEventEx(unsigned int nValue1, unsigned int nValue2)
{
    return true;
}

// The order matters: the host's record is copied first because GetTextResource and SendCmdToCom
// both go through its pIComMgr. A false return undoes nothing; the home window and the text
// resource stay until the destructor.
bool CAudioCtrl::CreateCtrlView(ComCreateInfo* pComCreateInfo)
{
    TRACE_INF("CAudioCtrl::CreateCtrlView ");
    CreateHomeWindow();
    m_ComCreateInfo.nValue0 = pComCreateInfo->nValue0;
    m_ComCreateInfo.hParentWnd = pComCreateInfo->hParentWnd;
    memcpy(m_ComCreateInfo.block8, pComCreateInfo->block8, sizeof(m_ComCreateInfo.block8));
    m_ComCreateInfo.nValue24 = pComCreateInfo->nValue24;
    m_ComCreateInfo.nValue28 = pComCreateInfo->nValue28;
    m_ComCreateInfo.nValue32 = pComCreateInfo->nValue32;
    m_ComCreateInfo.wstrText = pComCreateInfo->wstrText.c_str();
    m_ComCreateInfo.nValue60 = pComCreateInfo->nValue60;
    m_ComCreateInfo.pIComMgr = pComCreateInfo->pIComMgr;
    m_ComCreateInfo.pComCtrl = pComCreateInfo->pComCtrl;
    m_ComCreateInfo.nValue72 = pComCreateInfo->nValue72;

    // Called for its side effect of filling m_pTextRes, which GetTextResourceEx reads but never
    // loads. A failure here does not fail the view.
    GetTextResource();

    SendCmdToCom(CONF_COM_IID_ATTENDEE, ATTENDEE_CMD_ID_GET_ATTENDEE_MGR, 0, 0, &m_pIAttendeeMgr,
                 sizeof(m_pIAttendeeMgr));
    if (m_pIAttendeeMgr == nullptr) {
        TRACE_ERR("CAudioCtrl::CreateCtrlView==> m_pIAttendeeMgr = NULL!");
        return false;
    }
    return true;
}

// Every command leaves with this component's id as its sender.
int CAudioCtrl::SendCmdToCom(unsigned int nTargetID, unsigned int nCmdID, WPARAM wParam, LPARAM lParam, void* pData,
                             unsigned int nDataLen)
{
    IComMgr* pComMgr = m_ComCreateInfo.pIComMgr;
    // Nothing is sent in this case and pData stays untouched, so callers that expect an answer
    // must preset their variable, as m_pIAttendeeMgr is preset to null.
    if (pComMgr == nullptr) {
        TRACE_WARN("CAudioCtrl::SendCmdToCom ==> pIComMgr = NULL,return!");
        return 0;
    }
    return pComMgr->SendComCmd(CONF_COM_IID_AUDIO, nTargetID, nCmdID, wParam, lParam, pData, nDataLen);
}

// Without a text resource the tip is still sent, with an empty text.
void CAudioCtrl::ShowTip(const wchar_t* pwszTextKey, LPARAM lTipKind)
{
    std::wstring wstrText = GetTextResourceEx(pwszTextKey);
    SendCmdToCom(CONF_COM_IID_CONFMGR, CONFMGR_CMD_ID_SHOW_TIPS, reinterpret_cast<WPARAM>(&wstrText), lTipKind, nullptr,
                 0);
}

// False also covers "not known": no attendee manager or no local attendee yet. The role is asked
// anew on each call, so a change of host needs no update here.
bool CAudioCtrl::IsNativeHost()
{
    if (m_pIAttendeeMgr == nullptr) {
        TRACE_WARN("CAudioCtrl::IsNativeHost ==> m_pIAttendeeMgr = NULL");
        return false;
    }
    IAttendee* pNative = m_pIAttendeeMgr->GetNative();
    if (pNative == nullptr) {
        TRACE_WARN("CAudioCtrl::IsNativeHost ==> pNative = NULL");
        return false;
    }
    if (!pNative->IsHost())
        return false;
    TRACE_INF("CAudioCtrl::IsNativeHost ==> I'm host!");
    return true;
}

bool CAudioCtrl::IsNativePresenter()
{
    if (m_pIAttendeeMgr == nullptr) {
        TRACE_WARN("CAudioCtrl::IsNativePresenter ==> m_pIAttendeeMgr = NULL");
        return false;
    }
    IAttendee* pNative = m_pIAttendeeMgr->GetNative();
    if (pNative == nullptr) {
        TRACE_WARN("CAudioCtrl::IsNativePresenter ==> pNative = NULL");
        return false;
    }
    if (!pNative->IsPresenter())
        return false;
    TRACE_INF("CAudioCtrl::IsNativePresenter ==> I'm presenter!");
    return true;
}

// Loads on first use and keeps the result, which the destructor deletes. A failure is not
// remembered: m_pTextRes stays null and the next call tries again.
TextResource* CAudioCtrl::GetTextResource()
{
    if (m_pTextRes != nullptr)
        return m_pTextRes;
    IComMgr* pComMgr = m_ComCreateInfo.pIComMgr;
    if (pComMgr == nullptr) {
        TRACE_ERR("CAudioCtrl::GetTextResource ==> pComMgr = NULL");
        return nullptr;
    }
    TextResourceMgr* pTextResMgr = pComMgr->GetTextResourceMgr();
    if (pTextResMgr == nullptr) {
        TRACE_ERR("CAudioCtrl::GetTextResource ==> GetTextResourceMgr failed!");
        return nullptr;
    }
    m_pTextRes = pTextResMgr->CreateTextResource(L"Audio");
    return m_pTextRes;
}

// GetTextResource or CreateTextResourceByLang must have succeeded before; otherwise each key gives
// an empty string.
std::wstring CAudioCtrl::GetTextResourceEx(const std::wstring& wstrKey)
{
    if (m_pTextRes == nullptr) {
        TRACE_ERR("CAudioCtrl::GetTextResourceEx ==> m_pTextRes = NULL");
        return std::wstring();
    }
    return m_pTextRes->GetResInfo(L"ConfAudioDUI_Text", wstrKey);
}

// The first text resource wins: once one is loaded, by either route, a call with another language
// changes nothing.
void CAudioCtrl::CreateTextResourceByLang(int nLangID)
{
    if (m_pTextRes != nullptr)
        return;
    // The folder has to end with a backslash, as none is added: "C:\Conf\" and a language code
    // "en" give "C:\Conf\language\en\Audio.elp".
    std::wstring wstrPath = GetExeDirectory() + L"language\\" + GetLanguageCode(nLangID) + L"\\Audio.elp";
    m_pTextRes = new TextResource(wstrPath);
}
