// Codec negotiation and the open-microphone result.
#include "AudioCtrl.h"
#include "ConfTrace.h"

void CAudioCtrl::HandleMsgNegotiateCodecCfm(uint32_t nResult, uint32_t nReason)
{
    TRACE_INF("CAudioCtrl::HandleMsgNegotiateCodecCfm ==> result:" << nResult << ", reason:" << nReason);
}

void CAudioCtrl::HandleMsgOpenMicResult(uint32_t nResult)
{
    TRACE_INF("CAudioCtrl::HandleMsgOpenMicResult ==> result:" << nResult);
}
