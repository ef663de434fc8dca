// Helpers shared by the test programs: trace capture and test folders.
#pragma once
#include <string>
#include <vector>

struct TraceLine {
    int nLevel;
    std::string strText;
};

// Sends every trace line of the process to a fresh file for the lifetime of
// the object (MC_TRACE_FILE), at the given trace level and file-line mode.
class TraceCapture {
public:
    explicit TraceCapture(int nTraceLevel = 3, int nFileLine = 1);
    ~TraceCapture();

    std::vector<TraceLine> Lines() const;
    // Lines whose text contains the fragment.
    std::vector<TraceLine> Find(const std::string& strFragment) const;
    bool Contains(const std::string& strFragment) const { return !Find(strFragment).empty(); }
    // Lines that end with the message (the part after the line prefix).
    std::vector<TraceLine> WithMessage(const std::string& strMessage) const;
    // The level of the one line that ends with the message; -1 when no line
    // or several lines do.
    int SingleLineLevel(const std::string& strMessage) const;
    void Clear();
    std::string Dump() const;

private:
    std::wstring m_wstrPath;
};

// Folder of the running test program, with a trailing backslash.
std::wstring TestExeDirectory();
// A new empty folder below the system's temporary folder, removed with its
// files when the object dies.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::wstring& Path() const { return m_wstrPath; } // trailing backslash

private:
    std::wstring m_wstrPath;
};

// Whole-file helpers.
bool WriteTextFile(const std::wstring& wstrPath, const std::string& strUtf8);
std::string ReadTextFile(const std::wstring& wstrPath);
bool FileExists(const std::wstring& wstrPath);
void RemoveTree(const std::wstring& wstrPath);
std::string ToUtf8(const std::wstring& wstr);
std::wstring FromUtf8(const std::string& str);
