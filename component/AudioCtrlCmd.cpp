// Dispatch of the host's commands to the controller.
#include "AudioCtrl.h"

int CAudioCtrl::OnComCmd(unsigned int nSenderID, unsigned int nCmdID, WPARAM wParam, LPARAM lParam, void* pData,
                         unsigned int nDataLen)
{
    return 0;
}
