/*
 * Replays steps on a small account of the conferences. Naming an unknown conference makes it known
 * and active once the step's script lets the component load succeed; a known one becomes active at
 * once. Switching off clears the active one, reconnecting the known set, deleting the controller
 * both.
 */
#include "LongRunModel.h"

#include "HostContract.h"

namespace longrun {

void ConferenceModel::Apply(const Step& step)
{
    if (step.kind == Step::DELETE_CONTROLLER) {
        // A new controller knows no conference.
        m_nActive = 0;
        m_setKnown.clear();
        return;
    }
    if (step.kind != Step::HOST && step.kind != Step::HOST_AND_EVENT)
        return;
    const HostOrder& order = step.order;
    switch (order.nCmdID) {
    case confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE:
    case confhost::CONFMGR_CMD_ID_SWITCH_CONF_HANDLE:
        Name(order.w.nValue, step);
        break;
    case confhost::CONFMGR_CMD_ID_CONF_SWITCH_OFF:
        if (order.w.nValue != 0)
            m_nActive = 0;
        break;
    case confhost::CONFMGR_CMD_ID_RECONNECT_CONF:
        // The active conference stays, so naming it again returns early in Name and does not make
        // it known.
        m_setKnown.clear();
        break;
    default:
        break;
    }
}

// A known conference becomes active; a new one only when the SDK loads the
// component into it.
void ConferenceModel::Name(uint32_t confHandle, const Step& step)
{
    if (confHandle == 0 || confHandle == m_nActive)
        return;
    if (m_setKnown.count(confHandle) == 0) {
        // Any scripted failure counts, whatever its code: the previous conference stays active and
        // the new one unknown, so naming it later tries the load again.
        if (step.failures.count(ENTRY_LOAD_COMPONENT) != 0)
            return;
        m_setKnown.insert(confHandle);
    }
    m_nActive = confHandle;
}

bool ChangesConference(const HostOrder& order)
{
    switch (order.nCmdID) {
    case confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE:
    case confhost::CONFMGR_CMD_ID_SWITCH_CONF_HANDLE:
    case confhost::CONFMGR_CMD_ID_CONF_SWITCH_OFF:
    case confhost::CONFMGR_CMD_ID_RECONNECT_CONF:
    case confhost::AUDIO_CMD_ID_STOP_AUDIO:
        return true;
    default:
        return false;
    }
}

} // namespace longrun
