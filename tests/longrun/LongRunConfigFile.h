// "config.ini" as the run checks it: read byte by byte, not through the
// profile functions, so that a damaged file is seen as damaged.
#pragma once
#include <map>
#include <string>

namespace longrun {

struct ConfigFileContent {
    std::map<std::string, std::string> mapAudio; // the keys of section "Audio" and their values, UTF-8
};

// Reads the file; what is wrong with it, empty when it is a valid profile:
// UTF-16LE with a byte-order mark, the one section "Audio", profile lines
// only, the component's four keys at most once each, the volumes numbers.
std::string ReadConfigFile(const std::wstring& wstrPath, ConfigFileContent& content);

} // namespace longrun
