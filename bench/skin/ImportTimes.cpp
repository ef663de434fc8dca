#include "ImportTimes.h"

#include "SupportTiming.h"

#include "mc_trace.h"

#include <objidl.h>
#include <gdiplus.h>
#include <io.h>
#include <oleauto.h>

#include <cstring>
#include <vector>

namespace demo {

namespace {

struct KindTotal {
    LONGLONG llTicks = 0;
    int nCalls = 0;
};
KindTotal g_totals[static_cast<int>(ImportKind::COUNT)];
const int MAX_ROUTES = 64;
KindTotal g_functionTotals[MAX_ROUTES];
DWORD g_dwThread = 0;
int g_nDepth = 0;

// Times the outermost wrapped call of the measured thread.
class Clock {
public:
    Clock(int nId, ImportKind kind) : m_nId(nId), m_kind(kind), m_bCounts(GetCurrentThreadId() == g_dwThread && g_nDepth == 0)
    {
        ++g_nDepth;
        m_llStart = m_bCounts ? support::Stopwatch::Now() : 0;
    }
    ~Clock()
    {
        --g_nDepth;
        if (!m_bCounts)
            return;
        LONGLONG llTicks = support::Stopwatch::Now() - m_llStart;
        for (KindTotal* pTotal : {&g_totals[static_cast<int>(m_kind)], &g_functionTotals[m_nId]}) {
            pTotal->llTicks += llTicks;
            ++pTotal->nCalls;
        }
    }

private:
    int m_nId;
    ImportKind m_kind;
    bool m_bCounts;
    LONGLONG m_llStart;
};

// One wrapper per import, by its declared type (the calling convention
// included).
template <int Id, typename Function>
struct Wrapper;
template <int Id, typename Result, typename... Args>
struct Wrapper<Id, Result(__stdcall*)(Args...)> {
    static inline Result(__stdcall* original)(Args...) = nullptr;
    static inline ImportKind kind = ImportKind::FILES;
    static Result __stdcall Call(Args... args)
    {
        Clock clock(Id, kind);
        return original(args...);
    }
};
template <int Id, typename Result, typename... Args>
struct Wrapper<Id, Result(__cdecl*)(Args...)> {
    static inline Result(__cdecl* original)(Args...) = nullptr;
    static inline ImportKind kind = ImportKind::FILES;
    static Result __cdecl Call(Args... args)
    {
        Clock clock(Id, kind);
        return original(args...);
    }
};

const int COUNTER_BASE = __COUNTER__ + 1;

struct Route {
    const char* pszDll;
    const char* pszName;
    ImportKind kind;
    int nId;
    void** ppOriginal;
    void* pWrapper;
};

template <int Id, typename Function>
Route RouteOf(const char* pszDll, const char* pszName, ImportKind kind)
{
    static_assert(Id >= 0 && Id < MAX_ROUTES, "a total for each route");
    using W = Wrapper<Id, Function>;
    W::kind = kind;
    return Route{pszDll, pszName, kind, Id, reinterpret_cast<void**>(&W::original), reinterpret_cast<void*>(&W::Call)};
}

#define DEMO_ROUTE(Dll, Name, Kind) RouteOf<__COUNTER__ - COUNTER_BASE, decltype(&Name)>(Dll, #Name, ImportKind::Kind)

std::vector<Route> Routes()
{
    using namespace Gdiplus::DllExports;
    return {
        DEMO_ROUTE("kernel32.dll", GetFileAttributesW, FILES),
        DEMO_ROUTE("kernel32.dll", CreateDirectoryW, FILES),
        DEMO_ROUTE("kernel32.dll", GetModuleFileNameW, FILES),
        DEMO_ROUTE("kernel32.dll", GetTempFileNameW, FILES),
        DEMO_ROUTE("kernel32.dll", MoveFileExW, FILES),
        DEMO_ROUTE("kernel32.dll", DeleteFileW, FILES),
        DEMO_ROUTE("msvcrt.dll", _waccess, FILES),
        DEMO_ROUTE("user32.dll", ClientToScreen, WINDOWS),
        DEMO_ROUTE("user32.dll", SetWindowPos, WINDOWS),
        DEMO_ROUTE("gdi32.dll", CreateDCW, GDI),
        DEMO_ROUTE("gdi32.dll", DeleteDC, GDI),
        DEMO_ROUTE("gdi32.dll", DeleteObject, GDI),
        DEMO_ROUTE("gdi32.dll", GetDIBits, GDI),
        DEMO_ROUTE("gdi32.dll", GetObjectW, GDI),
        DEMO_ROUTE("gdiplus.dll", GdipGetImageEncodersSize, GDIPLUS),
        DEMO_ROUTE("gdiplus.dll", GdipGetImageEncoders, GDIPLUS),
        DEMO_ROUTE("gdiplus.dll", GdipCreateBitmapFromScan0, GDIPLUS),
        DEMO_ROUTE("gdiplus.dll", GdipGetImageGraphicsContext, GDIPLUS),
        DEMO_ROUTE("gdiplus.dll", GdipDrawImageRectI, GDIPLUS),
        DEMO_ROUTE("gdiplus.dll", GdipDeleteGraphics, GDIPLUS),
        DEMO_ROUTE("gdiplus.dll", GdipBitmapLockBits, GDIPLUS),
        DEMO_ROUTE("gdiplus.dll", GdipBitmapUnlockBits, GDIPLUS),
        DEMO_ROUTE("gdiplus.dll", GdipLoadImageFromFile, GDIPLUS),
        DEMO_ROUTE("gdiplus.dll", GdipSaveImageToFile, GDIPLUS),
        DEMO_ROUTE("gdiplus.dll", GdipDisposeImage, GDIPLUS),
        DEMO_ROUTE("vako_conf_mcutilc.dll", mc_trace_write, TRACE),
        DEMO_ROUTE("oleaut32.dll", SysAllocString, TEXT),
        DEMO_ROUTE("oleaut32.dll", SysFreeString, TEXT),
        DEMO_ROUTE("oleaut32.dll", SysStringLen, TEXT),
        DEMO_ROUTE("kernel32.dll", MultiByteToWideChar, TEXT),
        DEMO_ROUTE("kernel32.dll", WideCharToMultiByte, TEXT),
    };
}

// The import-table entry of the program's own module for that function;
// null when the program does not import it.
void** ImportEntry(const char* pszDll, const char* pszName)
{
    BYTE* pBase = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
    const IMAGE_NT_HEADERS* pNt =
        reinterpret_cast<const IMAGE_NT_HEADERS*>(pBase + reinterpret_cast<const IMAGE_DOS_HEADER*>(pBase)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory = pNt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (directory.VirtualAddress == 0)
        return nullptr;
    for (const IMAGE_IMPORT_DESCRIPTOR* pDll =
             reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(pBase + directory.VirtualAddress);
         pDll->Name != 0; ++pDll) {
        if (_stricmp(reinterpret_cast<const char*>(pBase + pDll->Name), pszDll) != 0)
            continue;
        const IMAGE_THUNK_DATA* pNames = reinterpret_cast<const IMAGE_THUNK_DATA*>(pBase + pDll->OriginalFirstThunk);
        IMAGE_THUNK_DATA* pEntries = reinterpret_cast<IMAGE_THUNK_DATA*>(pBase + pDll->FirstThunk);
        for (; pNames->u1.AddressOfData != 0; ++pNames, ++pEntries) {
            if (IMAGE_SNAP_BY_ORDINAL(pNames->u1.Ordinal))
                continue;
            const IMAGE_IMPORT_BY_NAME* pName =
                reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(pBase + pNames->u1.AddressOfData);
            if (strcmp(reinterpret_cast<const char*>(pName->Name), pszName) == 0)
                return reinterpret_cast<void**>(&pEntries->u1.Function);
        }
    }
    return nullptr;
}

void WriteEntry(void** ppEntry, void* pValue)
{
    DWORD dwOld = 0;
    VirtualProtect(ppEntry, sizeof(void*), PAGE_READWRITE, &dwOld);
    *ppEntry = pValue;
    VirtualProtect(ppEntry, sizeof(void*), dwOld, &dwOld);
}

} // namespace

const char* ImportKindName(ImportKind kind)
{
    static const char* const NAMES[] = {"files", "windows", "GDI", "GDI+", "trace", "text"};
    return NAMES[static_cast<int>(kind)];
}

ImportTimes::ImportTimes()
{
    for (KindTotal& total : g_totals)
        total = KindTotal();
    for (KindTotal& total : g_functionTotals)
        total = KindTotal();
    g_dwThread = GetCurrentThreadId();
    for (const Route& route : Routes()) {
        void** ppEntry = ImportEntry(route.pszDll, route.pszName);
        if (ppEntry == nullptr) {
            m_bComplete = false;
            continue;
        }
        *route.ppOriginal = *ppEntry;
        WriteEntry(ppEntry, route.pWrapper);
    }
}

ImportTimes::~ImportTimes()
{
    for (const Route& route : Routes()) {
        void** ppEntry = ImportEntry(route.pszDll, route.pszName);
        if (ppEntry != nullptr && *route.ppOriginal != nullptr)
            WriteEntry(ppEntry, *route.ppOriginal);
    }
    g_dwThread = 0;
}

double ImportTimes::Milliseconds(ImportKind kind) const
{
    return support::Stopwatch::TicksToMilliseconds(g_totals[static_cast<int>(kind)].llTicks);
}

int ImportTimes::Calls(ImportKind kind) const
{
    return g_totals[static_cast<int>(kind)].nCalls;
}

std::vector<ImportTimes::Function> ImportTimes::Functions() const
{
    std::vector<Function> functions;
    for (const Route& route : Routes()) {
        const KindTotal& total = g_functionTotals[route.nId];
        if (total.nCalls > 0)
            functions.push_back(Function{route.kind, route.pszName,
                                         support::Stopwatch::TicksToMilliseconds(total.llTicks), total.nCalls});
    }
    return functions;
}

} // namespace demo
