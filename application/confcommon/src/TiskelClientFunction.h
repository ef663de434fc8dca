// Client of the update service's pipe.
#pragma once
#include <cstdint>

const uint32_t UPDATE_PIPE_MSG_WRITE_CONFIG = 2;
const int UPDATE_PIPE_TEXT_UNITS = 514;
const int UPDATE_PIPE_TEXT_CAPACITY = 512;
// The longest time the client waits, in all, for a busy service.
const unsigned long UPDATE_PIPE_BUSY_WAIT_MS = 20000;

// One message, sent whole.
struct UpdatePipeMessage {
    uint32_t nMsgType;
    wchar_t wszMsgText[UPDATE_PIPE_TEXT_UNITS];
};
static_assert(sizeof(UpdatePipeMessage) == 1032, "UpdatePipeMessage is 1032 bytes");

// 0 when the whole message was written to the pipe, -1 on any failure.
int SendToTiskelUpdateFile(const UpdatePipeMessage* pMessage);
// The same, waiting for a busy service at most ulMaxBusyWaitMs in all.
int SendToTiskelUpdateFile(const UpdatePipeMessage* pMessage, unsigned long ulMaxBusyWaitMs);
