/*
 * Keeps the process-wide records in one State object, which the functions here read and change
 * under one recursive mutex. Lookups return copies or plain pointers, so callers work on the
 * result without the lock; the objects pointed to are not owned here. The platform time totals
 * stand apart: they are updated with interlocked operations and do not take the mutex.
 */
#include "SkinState.h"

#include "SupportTiming.h"

#include <cstdio>
#include <set>

namespace zorvi {

namespace {

// Handles start well away from small numbers, so that an index or a count
// passed for a handle names no control.
constexpr DWORD kFirstHandle = 0x2001;

// The vectors keep insertion order, and that order carries meaning: the last form is the newest,
// and scripts are searched from the back.
struct State {
    std::vector<LogEntry> log;
    int nViolations = 0;
    std::string strDiagnostics;
    std::vector<Script> scripts;
    Selection selection{nullptr, 0};
    std::map<DWORD, Control*> controls;
    std::vector<SkinForm*> forms;
    DWORD hNext = kFirstHandle;
    std::map<const void*, ObjectKind> objects;
    std::vector<SkinResource*> resources;
    std::vector<HBITMAP> exported;
    std::set<std::wstring> leftOut;
};

// Call with StateMutex held. The object is never deleted, so it stays usable while static objects
// are destroyed at exit.
State& St()
{
    static State* pState = new State();
    return *pState;
}

} // namespace

// Recursive, because functions here are also called by code that already holds it, as when a
// failed decode is reported through Diagnose.
std::recursive_mutex& StateMutex()
{
    static std::recursive_mutex* pMutex = new std::recursive_mutex();
    return *pMutex;
}

namespace {
volatile LONGLONG g_allPlatformTicks[2] = {0, 0};
thread_local int t_nPlatformDepth = 0;
} // namespace

// The depth is counted per thread, and only the timer that finds it at 0 reads the clock. A GDI+
// timer inside a Windows timer thus leaves its time in the Windows total, and no span is counted
// twice on a thread.
PlatformTimer::PlatformTimer(PlatformWork work)
    : m_work(work), m_bOutermost(t_nPlatformDepth++ == 0), m_llStart(m_bOutermost ? support::Stopwatch::Now() : 0)
{
}

PlatformTimer::~PlatformTimer()
{
    --t_nPlatformDepth;
    if (m_bOutermost)
        InterlockedExchangeAdd64(&g_allPlatformTicks[static_cast<int>(m_work)], support::Stopwatch::Now() - m_llStart);
}

LONGLONG PlatformTicks(PlatformWork work)
{
    // Exchanging 0 for 0 changes nothing and returns the value, which makes it an atomic 64-bit
    // read in a 32-bit process too.
    return InterlockedCompareExchange64(&g_allPlatformTicks[static_cast<int>(work)], 0, 0);
}

// The text is stored under the lock, but this function's own hold ends before the slower write to
// standard error.
void Diagnose(const std::string& strLine)
{
    {
        std::lock_guard<std::recursive_mutex> lock(StateMutex());
        St().strDiagnostics += strLine + "\n";
    }
    fprintf(stderr, "Zorvi32: %s\n", strLine.c_str());
    fflush(stderr);
}

std::string Diagnostics()
{
    std::lock_guard<std::recursive_mutex> lock(StateMutex());
    return St().strDiagnostics;
}

void AppendLog(const LogEntry& entry)
{
    std::lock_guard<std::recursive_mutex> lock(StateMutex());
    St().log.push_back(entry);
    if (entry.bViolation)
        ++St().nViolations;
}

std::vector<LogEntry> LogEntries()
{
    std::lock_guard<std::recursive_mutex> lock(StateMutex());
    return St().log;
}

size_t LogSize()
{
    std::lock_guard<std::recursive_mutex> lock(StateMutex());
    return St().log.size();
}

// Copies the entry out under the lock. The index is checked even if the caller has just asked
// LogSize, because a reset may come between the two calls.
bool LogEntryAt(size_t nIndex, LogEntry& entry)
{
    std::lock_guard<std::recursive_mutex> lock(StateMutex());
    if (nIndex >= St().log.size())
        return false;
    entry = St().log[nIndex];
    return true;
}

int ViolationCount()
{
    std::lock_guard<std::recursive_mutex> lock(StateMutex());
    return St().nViolations;
}

// Controls, forms, objects and resources stay, and so does hNext: handles given out earlier remain
// valid and are not issued again.
void ResetRecords()
{
    std::lock_guard<std::recursive_mutex> lock(StateMutex());
    St().log.clear();
    St().nViolations = 0;
    St().strDiagnostics.clear();
    St().scripts.clear();
    St().selection = Selection{nullptr, 0};
    St().exported.clear();
    St().leftOut.clear();
}

void AddScript(const Script& script)
{
    std::lock_guard<std::recursive_mutex> lock(StateMutex());
    St().scripts.push_back(script);
}

void ClearScripts()
{
    std::lock_guard<std::recursive_mutex> lock(StateMutex());
    St().scripts.clear();
}

// Searches from the newest script to the oldest. With nSkip 1 and nCalls 2, the first matching
// call falls through to older scripts, the next two are answered, and later ones fall through
// again. Older scripts do not count a call that a newer one answers. The copy returned has nCalls
// already lowered.
std::optional<Script> FindScript(const std::string& strInterface, const std::string& strObject, int nPosition)
{
    std::lock_guard<std::recursive_mutex> lock(StateMutex());
    std::vector<Script>& scripts = St().scripts;
    for (auto it = scripts.rbegin(); it != scripts.rend(); ++it) {
        if (it->strInterface != strInterface || it->nPosition != nPosition ||
            (it->strObject != "*" && it->strObject != strObject))
            continue;
        if (it->nSkip > 0) {
            --it->nSkip;
            continue;
        }
        if (it->nCalls == 0)
            continue;
        if (it->nCalls > 0)
            --it->nCalls;
        return *it;
    }
    return std::nullopt;
}

// Reading and clearing happen under one lock, so two threads cannot both get the same selection.
Selection TakeSelection()
{
    std::lock_guard<std::recursive_mutex> lock(StateMutex());
    Selection selection = St().selection;
    St().selection = Selection{nullptr, 0};
    return selection;
}

void SetSelection(const Selection& selection)
{
    std::lock_guard<std::recursive_mutex> lock(StateMutex());
    St().selection = selection;
}

// Handles count up from kFirstHandle and are not reused, so an old handle cannot come to name a
// different control.
DWORD RegisterControl(Control* pCtrl)
{
    std::lock_guard<std::recursive_mutex> lock(StateMutex());
    DWORD hCtrl = St().hNext++;
    St().controls[hCtrl] = pCtrl;
    return hCtrl;
}

Control* ControlByHandle(DWORD hCtrl)
{
    std::lock_guard<std::recursive_mutex> lock(StateMutex());
    auto it = St().controls.find(hCtrl);
    return it == St().controls.end() ? nullptr : it->second;
}

void LeaveOutControl(const std::wstring& wstrName)
{
    std::lock_guard<std::recursive_mutex> lock(StateMutex());
    St().leftOut.insert(wstrName);
}

void BringBackControls()
{
    std::lock_guard<std::recursive_mutex> lock(StateMutex());
    St().leftOut.clear();
}

bool IsLeftOut(const std::wstring& wstrName)
{
    std::lock_guard<std::recursive_mutex> lock(StateMutex());
    return St().leftOut.count(wstrName) != 0;
}

void AddForm(SkinForm* pForm)
{
    std::lock_guard<std::recursive_mutex> lock(StateMutex());
    St().forms.push_back(pForm);
}

// When several layouts have a control of that name, the newest layout wins; within one layout, the
// first in its list does. Null when none has it.
Control* ControlByName(const std::wstring& wstrName)
{
    std::lock_guard<std::recursive_mutex> lock(StateMutex());
    const std::vector<SkinForm*>& forms = St().forms;
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
        for (Control* pCtrl : (*it)->all) {
            if (pCtrl->wstrName == wstrName)
                return pCtrl;
        }
    }
    return nullptr;
}

SkinForm* NewestForm()
{
    std::lock_guard<std::recursive_mutex> lock(StateMutex());
    return St().forms.empty() ? nullptr : St().forms.back();
}

std::vector<SkinForm*> Forms()
{
    std::lock_guard<std::recursive_mutex> lock(StateMutex());
    return St().forms;
}

// Registering an address again replaces its kind, so an address belongs to one kind at a time.
void RegisterObject(const void* pObject, ObjectKind kind)
{
    std::lock_guard<std::recursive_mutex> lock(StateMutex());
    St().objects[pObject] = kind;
}

// Only the address is looked up and the pointer is not followed, so a caller may pass a value that
// points to no object.
bool IsObject(const void* pObject, ObjectKind kind)
{
    std::lock_guard<std::recursive_mutex> lock(StateMutex());
    auto it = St().objects.find(pObject);
    return it != St().objects.end() && it->second == kind;
}

void AddResource(SkinResource* pRes)
{
    std::lock_guard<std::recursive_mutex> lock(StateMutex());
    St().resources.push_back(pRes);
}

std::vector<SkinResource*> Resources()
{
    std::lock_guard<std::recursive_mutex> lock(StateMutex());
    return St().resources;
}

void AddExported(HBITMAP hBitmap)
{
    std::lock_guard<std::recursive_mutex> lock(StateMutex());
    St().exported.push_back(hBitmap);
}

std::vector<HBITMAP> Exported()
{
    std::lock_guard<std::recursive_mutex> lock(StateMutex());
    return St().exported;
}

} // namespace zorvi
