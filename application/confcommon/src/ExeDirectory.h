// The host executable's folder: the base of every installation-relative path.
#pragma once
#include <string>

// The folder with its trailing backslash; empty on failure.
std::wstring GetExeDirectory();
