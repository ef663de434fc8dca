// The harness's controller of the component's own code, linked into the
// test program and bound to the simulated SDK beside it. Each harness
// starts a fresh world: the SDK's script and logs reset, and beside the
// program the configuration file with nothing else installed there.
#pragma once
#include "AudioCtrl.h"
#include "ComponentHarness.h"

#include <atomic>
#include <string>

// The host's manager as the component's interface: the two sides agree only
// on the positions of the operations.
IComMgr* AsComponentMgr(confhost::ComMgr& comMgr);

class ControllerHarness : public ComponentHarness {
public:
    explicit ControllerHarness(const std::wstring& wstrLanguagePath = std::wstring(), HWND hParentWnd = nullptr,
                               Creation creation = CREATE_NOW);
    ~ControllerHarness() override;

    bool Create() override;
    void Delete() override;
    bool Exists() const override { return m_pCtrl.load() != nullptr; }

    // The controller's members; only while one lives.
    CAudioCtrl& Ctrl() { return *m_pCtrl.load(); }
    const CAudioCtrl& Ctrl() const { return *m_pCtrl.load(); }
    // Null when none lives.
    const CAudioCtrl* Members() const { return m_pCtrl.load(); }

private:
    std::atomic<CAudioCtrl*> m_pCtrl{nullptr};
};
