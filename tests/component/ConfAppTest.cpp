// The application base class of the common library.
#include "ConfApp.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct RecordingFilter : ConfMsgFilter {
    RecordingFilter(std::vector<int>* pOrder, int nID, BOOL bResult) : m_pOrder(pOrder), m_nID(nID), m_bResult(bResult)
    {
    }
    BOOL PreTranslateMessage(MSG*) override
    {
        m_pOrder->push_back(m_nID);
        return m_bResult;
    }
    std::vector<int>* m_pOrder;
    int m_nID;
    BOOL m_bResult;
};

struct RecordingIdle : ConfIdleHandler {
    RecordingIdle(std::vector<int>* pOrder, int nID) : m_pOrder(pOrder), m_nID(nID) {}
    BOOL OnIdle() override
    {
        m_pOrder->push_back(m_nID);
        return TRUE;
    }
    std::vector<int>* m_pOrder;
    int m_nID;
};

// The arrays are released by the application with free().
template <typename T>
void FillArray(ConfPtrArray<T>& array, std::vector<T*> vecItems)
{
    array.m_aT = static_cast<T**>(malloc(sizeof(T*) * vecItems.size()));
    for (size_t i = 0; i < vecItems.size(); ++i)
        array.m_aT[i] = vecItems[i];
    array.m_nSize = static_cast<int>(vecItems.size());
    array.m_nAllocSize = array.m_nSize;
}

} // namespace

TEST(ConfApp, StartsEmptyAndKeepsItsInstances)
{
    CConfApp app;
    EXPECT_EQ(nullptr, app.m_aMsgFilter.m_aT);
    EXPECT_EQ(0, app.m_aIdleHandler.m_nSize);
    EXPECT_EQ(nullptr, app.GetResourceLibrary());
    EXPECT_EQ(nullptr, app.GetModuleInstance());
    EXPECT_EQ(nullptr, app.m_hSharedMap1);
    EXPECT_EQ(nullptr, app.m_pSharedView2);

    HINSTANCE hSelf = GetModuleHandleW(nullptr);
    app.SetModuleInstance(hSelf);
    EXPECT_EQ(hSelf, app.GetModuleInstance());
    EXPECT_EQ(hSelf, app.GetResourceInstance());
    HINSTANCE hOther = reinterpret_cast<HINSTANCE>(0x1000);
    app.SetResourceInstance(hOther);
    EXPECT_EQ(hSelf, app.GetModuleInstance());
    EXPECT_EQ(hOther, app.GetResourceInstance());
}

TEST(ConfApp, LoadResStringNeverWritesOutsideTheBuffer)
{
    CConfApp app;
    app.SetModuleInstance(GetModuleHandleW(nullptr));
    EXPECT_EQ(nullptr, app.LoadResString(1, nullptr, 16));

    wchar_t wszBuf[4] = {L'x', L'y', L'z', L'\0'};
    EXPECT_EQ(wszBuf, app.LoadResString(1, wszBuf, 0));
    EXPECT_EQ(std::wstring(L"xyz"), wszBuf);

    // A string the module does not have leaves the buffer empty.
    EXPECT_EQ(wszBuf, app.LoadResString(0xFFF0, wszBuf, 4));
    EXPECT_EQ(L'\0', wszBuf[0]);
    EXPECT_EQ(L'y', wszBuf[1]);
}

namespace {

// The first string of a system library that is at least four characters long.
UINT FindLongString(HMODULE hModule, std::wstring& wstrText)
{
    wchar_t wszText[512];
    for (UINT nID = 1; nID < 0x10000; ++nID) {
        if (LoadStringW(hModule, nID, wszText, 512) >= 4) {
            wstrText = wszText;
            return nID;
        }
    }
    return 0;
}

} // namespace

TEST(ConfApp, LoadResStringPrefersTheResourceLibraryAndStaysInTheBuffer)
{
    HMODULE hStrings = LoadLibraryW(L"comctl32.dll");
    ASSERT_NE(nullptr, hStrings);
    std::wstring wstrText;
    UINT nID = FindLongString(hStrings, wstrText);
    ASSERT_NE(0u, nID);
    HINSTANCE hNoStrings = GetModuleHandleW(nullptr);
    wchar_t wszProbe[8];
    ASSERT_EQ(0, LoadStringW(hNoStrings, nID, wszProbe, 8)); // the test program has no strings

    CConfApp app;
    app.SetModuleInstance(hNoStrings);
    app.m_hResLib = LoadLibraryW(L"comctl32.dll"); // a second reference, freed by the application
    wchar_t wszBuf[512];
    EXPECT_EQ(wstrText, app.LoadResString(nID, wszBuf, 512));
    // The id is taken as 16 bits.
    EXPECT_EQ(wstrText, app.LoadResString(0x10000 | nID, wszBuf, 512));

    // A short buffer takes what fits with its terminator and nothing beyond.
    wchar_t wszShort[8];
    for (wchar_t& wch : wszShort)
        wch = L'#';
    app.LoadResString(nID, wszShort, 3);
    EXPECT_EQ(wstrText.substr(0, 2), std::wstring(wszShort));
    for (int i = 3; i < 8; ++i)
        EXPECT_EQ(L'#', wszShort[i]) << i;

    // Without the library, or when it lacks the string, the module serves it.
    app.FreeResourceLibrary();
    app.SetModuleInstance(hStrings);
    EXPECT_EQ(wstrText, app.LoadResString(nID, wszBuf, 512));
    HMODULE hSelfRef = nullptr;
    ASSERT_TRUE(GetModuleHandleExW(0, nullptr, &hSelfRef));
    app.m_hResLib = hSelfRef; // a library without strings, freed by the application
    EXPECT_EQ(wstrText, app.LoadResString(nID, wszBuf, 512));
    FreeLibrary(hStrings);
}

TEST(ConfApp, FiltersAreOfferedFromTheLastAndStopAtTheFirstTaker)
{
    std::vector<int> vecOrder;
    RecordingFilter first(&vecOrder, 1, FALSE), middle(&vecOrder, 2, TRUE), last(&vecOrder, 3, FALSE);
    CConfApp app;
    FillArray<ConfMsgFilter>(app.m_aMsgFilter, {&first, &middle, &last});
    MSG msg = {};
    EXPECT_TRUE(app.PreTranslateMessage(&msg));
    EXPECT_EQ((std::vector<int>{3, 2}), vecOrder);

    vecOrder.clear();
    middle.m_bResult = FALSE;
    EXPECT_FALSE(app.PreTranslateMessage(&msg));
    EXPECT_EQ((std::vector<int>{3, 2, 1}), vecOrder);
}

TEST(ConfApp, IdleRunsEveryHandlerInOrderAndReturnsFalse)
{
    std::vector<int> vecOrder;
    RecordingIdle first(&vecOrder, 1), second(&vecOrder, 2);
    CConfApp app;
    FillArray<ConfIdleHandler>(app.m_aIdleHandler, {&first, nullptr, &second});
    EXPECT_FALSE(app.OnIdle(0));
    EXPECT_EQ((std::vector<int>{1, 2}), vecOrder);
}

// A library that nothing in the program loads otherwise: the skin library
// and the SDK's are in use by the component's code and the test support,
// and Amblex.dll would bring a second copy of the component's state.
const wchar_t* const RESOURCE_LIBRARY = L"mpr.dll";

TEST(ConfApp, DestructorReleasesSharedMemoryAndTheResourceLibrary)
{
    HANDLE hMap = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4096, nullptr);
    ASSERT_NE(nullptr, hMap);
    LPVOID pView = MapViewOfFile(hMap, FILE_MAP_ALL_ACCESS, 0, 0, 0);
    ASSERT_NE(nullptr, pView);
    HMODULE hLib = LoadLibraryW(RESOURCE_LIBRARY);
    ASSERT_NE(nullptr, hLib);
    {
        CConfApp app;
        app.m_hSharedMap1 = hMap;
        app.m_pSharedView1 = pView;
        app.m_hResLib = hLib;
    }
    MEMORY_BASIC_INFORMATION info = {};
    VirtualQuery(pView, &info, sizeof(info));
    EXPECT_EQ(static_cast<DWORD>(MEM_FREE), info.State);
    EXPECT_EQ(nullptr, GetModuleHandleW(RESOURCE_LIBRARY));
}

TEST(ConfApp, FreeResourceLibraryUnloadsAndClears)
{
    CConfApp app;
    app.m_hResLib = LoadLibraryW(RESOURCE_LIBRARY);
    ASSERT_NE(nullptr, app.m_hResLib);
    app.FreeResourceLibrary();
    EXPECT_EQ(nullptr, app.GetResourceLibrary());
    EXPECT_EQ(nullptr, GetModuleHandleW(RESOURCE_LIBRARY));
    app.FreeResourceLibrary();
}
