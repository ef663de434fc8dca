// The level timer: every 150 ms both voice levels are drawn in the sliders'
// state bars.
#include "AudioWiz.h"

#include "AudioWizSide.h"
#include "ConfTrace.h"

void CALLBACK TimeProc(HWND hWnd, UINT uMsg, UINT_PTR nIDEvent, DWORD dwTime)
{
    if (nIDEvent != CAudioWiz::LEVEL_TIMER_ID)
        return;
    CAudioWiz* pWizard = static_cast<CAudioWiz*>(GetPropW(hWnd, CAudioWiz::WIZARD_PROPERTY));
    if (pWizard == nullptr) {
        TRACE_ERR("TimeProc ==> GetProp failed!");
        return;
    }
    pWizard->ShowVoiceLevel();
}

// A query that fails is not noticed: the level stays what it was set to (0
// unless the SDK wrote one). Nothing is written at a tick unless a slider
// refuses its level.
void CAudioWiz::ShowVoiceLevel()
{
    if (m_pSlbInput == nullptr || m_pSlbOutput == nullptr) {
        TRACE_ERR("CAudioWiz::ShowVoiceLevel ==> m_pSlbInput=" << static_cast<const void*>(m_pSlbInput)
                  << ", m_pSlbOutput =" << static_cast<const void*>(m_pSlbOutput));
        return;
    }
    DrawLevel(INPUT_SIDE);
    DrawLevel(OUTPUT_SIDE);
}

// Only the level's low 16 bits are drawn, as a signed number. Part of
// ShowVoiceLevel, under whose name it writes.
void CAudioWiz::DrawLevel(const DeviceSide& side)
{
    uint32_t nLevel = 0;
    m_AudioSDK.GetVoiceLevel(&nLevel, side.nDeviceType);
    if (!(this->*side.pSlider)->SetStatePos(static_cast<short>(nLevel & 0xFFFF)))
        TRACE_ERR_AS("CAudioWiz::ShowVoiceLevel", side.pszStatePosFailed);
}
