// Loads a component DLL and resolves its four exported functions.
#pragma once
#include "HostContract.h"

#include <string>

namespace confhost {

typedef bool(__cdecl* PFN_GetComponentInfo)(int nComID, ComInfo* pComInfo);
typedef ComponentView*(__cdecl* PFN_CreateComponentInstance)(int nComID, ComCreateInfo* pComCreateInfo);
typedef void(__cdecl* PFN_DeleteComponentInstance)(ComponentView* pController);
typedef void(__cdecl* PFN_SetAudioWizardInBox)(int nLangID, HWND hParent);

class ComponentLibrary {
public:
    ComponentLibrary() = default;
    ~ComponentLibrary();
    ComponentLibrary(const ComponentLibrary&) = delete;
    ComponentLibrary& operator=(const ComponentLibrary&) = delete;

    // True when the DLL loaded and all four functions were found.
    bool Load(const std::wstring& wstrPath);
    void Unload();
    bool IsLoaded() const { return m_hModule != nullptr; }
    HMODULE Module() const { return m_hModule; }

    PFN_GetComponentInfo GetComponentInfo = nullptr;
    PFN_CreateComponentInstance CreateComponentInstance = nullptr;
    PFN_DeleteComponentInstance DeleteComponentInstance = nullptr;
    PFN_SetAudioWizardInBox SetAudioWizardInBox = nullptr;

private:
    HMODULE m_hModule = nullptr;
};

// The folder of the stand-alone wizard's language files for a language code
// ("zh-CN"): "language\<code>\" below the program's folder, made when
// missing; empty when it cannot be made. Its "Audio.elp" is the file the
// component reads for SetAudioWizardInBox.
std::wstring InBoxLanguageFolder(const std::wstring& wstrLanguageCode);

} // namespace confhost
