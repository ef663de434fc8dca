// Keeps Amblex.dll loaded for the rest of the process. Done once something
// outside the component may still call into it after the host frees the
// DLL: the SDK keeps the event callback for ever, and a message may still
// be queued for a window of the component.
#pragma once

void KeepComponentLoaded();
