// What the stand-in keeps for the whole process: the controls by handle, the
// layouts in creation order, the pending selection, and what the test
// exports read (call log, scripts, violations, diagnostics). One lock guards
// it; it is never held across a window message.
#pragma once
#include "SkinObjects.h"

#include <mutex>
#include <optional>

namespace zorvi {

struct LogEntry {
    std::string strInterface;
    std::string strObject;
    int nPosition;
    std::string strOperation;
    std::string strArgs;
    std::string strAnswer;
    DWORD dwThreadId;
    bool bViolation;
    // QueryPerformanceCounter when the call began and when it answered, and
    // how much of that went to platform work (PlatformTimer).
    LONGLONG llStart;
    LONGLONG llEnd;
    LONGLONG llWindows;
    LONGLONG llGdiplus;
};

struct Script {
    std::string strInterface;
    std::string strObject; // "*" for every object
    int nPosition;
    int nAnswer;           // ZorviSimAnswer
    int nValue;
    std::wstring wstrText;
    // A counted script passes over its first nSkip matching calls and then
    // answers nCalls of them; nCalls -1 answers every one.
    int nSkip = 0;
    int nCalls = -1;
};

// The selection made by the last call, when that call was SelectCtrl.
struct Selection {
    const CtrlInterface* pItf;
    DWORD hCtrl;
};

std::recursive_mutex& StateMutex();

// Platform work the library does, timed so that the call log can tell it
// from the library's own: real windows made, moved, shown or marked for
// painting, and pictures decoded by GDI+.
enum class PlatformWork {
    Windows,
    Gdiplus,
};
// Adds the time of its scope to the work's total; a timer inside another
// adds nothing.
class PlatformTimer {
public:
    explicit PlatformTimer(PlatformWork work);
    ~PlatformTimer();
    PlatformTimer(const PlatformTimer&) = delete;
    PlatformTimer& operator=(const PlatformTimer&) = delete;

private:
    PlatformWork m_work;
    bool m_bOutermost;
    LONGLONG m_llStart;
};
// The work's total so far, in QueryPerformanceCounter ticks.
LONGLONG PlatformTicks(PlatformWork work);

// A line on standard error and in the diagnostics.
void Diagnose(const std::string& strLine);
std::string Diagnostics();

void AppendLog(const LogEntry& entry);
std::vector<LogEntry> LogEntries();
size_t LogSize();
// False when the log has no entry of that index.
bool LogEntryAt(size_t nIndex, LogEntry& entry);
int ViolationCount();
// Forgets log, violations, scripts, diagnostics, the pending selection, the
// exported bitmaps and the controls left out.
void ResetRecords();

void AddScript(const Script& script);
void ClearScripts();
// The newest script that answers this call, once per call: a counted script
// counts the call.
std::optional<Script> FindScript(const std::string& strInterface, const std::string& strObject, int nPosition);

// Takes the pending selection: the next call finds none.
Selection TakeSelection();
void SetSelection(const Selection& selection);

DWORD RegisterControl(Control* pCtrl);
Control* ControlByHandle(DWORD hCtrl);
void AddForm(SkinForm* pForm);
// Names of controls that layouts built from now on leave out.
void LeaveOutControl(const std::wstring& wstrName);
void BringBackControls();
bool IsLeftOut(const std::wstring& wstrName);
// In the newest layout that has a control of that name.
Control* ControlByName(const std::wstring& wstrName);
SkinForm* NewestForm();
std::vector<SkinForm*> Forms();

// The objects the library handed out, so that a pointer given back can be
// checked for what it claims to be.
enum class ObjectKind {
    Image,
    TextFormat,
    Font,
    DropList,
};
void RegisterObject(const void* pObject, ObjectKind kind);
bool IsObject(const void* pObject, ObjectKind kind);

void AddResource(SkinResource* pRes);
// Opened resources, the oldest first.
std::vector<SkinResource*> Resources();

// Bitmaps handed out by DUIImageInfo::ExportBitmap since the last reset.
void AddExported(HBITMAP hBitmap);
std::vector<HBITMAP> Exported();

} // namespace zorvi
