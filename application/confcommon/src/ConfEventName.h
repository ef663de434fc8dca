// Names of the client's conference and component messages, for trace lines.
#pragma once

// The name of message id nId, or "UNKNOW" for an id the table lacks. The
// text belongs to a process-wide table, filled once on the first call (a
// call during that fill waits for it) and never changed afterwards.
const char* GetConfEventName(int nId);
