// The host executable's folder: the base of every installation-relative path.
#pragma once
#include <string>

// The folder with its trailing backslash; empty on failure.
std::wstring GetExeDirectory();

// The full path of the host process's executable (never of this DLL), read
// into a buffer of nBufferUnits units; empty when the read fails or fills the
// whole buffer (a cut path would name another file).
std::wstring GetExeFilePath(unsigned long nBufferUnits);
