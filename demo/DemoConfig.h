// The client's configuration file "config.ini" beside the demo executable.
// With no OEM file there, that is where the component keeps its settings;
// it seeds its configuration file from this one.
#pragma once
#include <string>

namespace demo {

// Writes a default file with an empty [Audio] section unless one exists.
void EnsureDefaultConfig(const std::wstring& wstrExeDir);
// Prints "config.ini" and the media engine's "confaudio.ini".
void PrintConfig(const std::wstring& wstrExeDir);

} // namespace demo
