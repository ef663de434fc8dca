// The client's configuration file "config.ini" beside the demo executable
// (with no OEM file there, that is where the component keeps its settings;
// it seeds its configuration file from this one), and the language file.
#pragma once
#include <string>

namespace demo {

// Writes a default file with an empty [Audio] section unless one exists.
void EnsureDefaultConfig(const std::wstring& wstrExeDir);
// The host's language folder for the demo, in the temporary folder, with
// an "Audio.elp" holding the tips the controller shows; ends with a
// backslash.
std::wstring WriteLanguageFolder();
// Prints "config.ini" and the media engine's "confaudio.ini".
void PrintConfig(const std::wstring& wstrExeDir);

} // namespace demo
