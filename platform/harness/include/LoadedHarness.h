// The harness's controller as the client hosts it: Amblex.dll loaded from
// the program's folder and its controller created and deleted through the
// exports. The DLL opens its skin relative to the current folder at the
// moment the harness loads it.
#pragma once
#include "AmblexLoader.h"
#include "ComponentHarness.h"

#include <atomic>

class LoadedHarness : public ComponentHarness {
public:
    explicit LoadedHarness(const std::wstring& wstrLanguagePath = std::wstring(), HWND hParentWnd = nullptr,
                           Creation creation = CREATE_NOW);
    ~LoadedHarness() override;

    bool Create() override;
    void Delete() override;
    bool Exists() const override { return m_pController.load() != nullptr; }

    // True when the DLL loaded with its four exports.
    bool Loaded() const { return m_Library.IsLoaded(); }
    confhost::ComponentLibrary& Library() { return m_Library; }
    // The controller the DLL created; null when none lives.
    confhost::ComponentView* Controller() const { return m_pController.load(); }

private:
    confhost::ComponentLibrary m_Library;
    confhost::ComCreateInfo m_CreateInfo = {};
    std::atomic<confhost::ComponentView*> m_pController{nullptr};
};
