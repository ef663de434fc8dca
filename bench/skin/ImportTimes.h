// Where the time of the running program's own calls into the platform
// goes: while an ImportTimes object lives, the platform functions that the
// common library imports are routed through timing wrappers (by their
// entries in the program's import table), on the thread that made the
// object. A call counts once, with what the platform does inside it (a
// window's own handling of SetWindowPos included); calls the platform makes
// back into the program are not counted again.
#pragma once
#include <windows.h>

#include <vector>

namespace demo {

enum class ImportKind {
    FILES,   // folder and file tests, folders and files made, moved, deleted
    WINDOWS, // a window's position and size
    GDI,     // bitmaps and device contexts
    GDIPLUS, // pictures loaded, drawn and encoded
    TRACE,   // lines handed to the trace library
    TEXT,    // OLE strings and text conversion
    COUNT
};

const char* ImportKindName(ImportKind kind);

class ImportTimes {
public:
    ImportTimes();
    ~ImportTimes();
    ImportTimes(const ImportTimes&) = delete;
    ImportTimes& operator=(const ImportTimes&) = delete;

    double Milliseconds(ImportKind kind) const;
    int Calls(ImportKind kind) const;
    // The functions called at least once.
    struct Function {
        ImportKind kind;
        const char* pszName;
        double dMilliseconds;
        int nCalls;
    };
    std::vector<Function> Functions() const;
    // False when an import the common library uses could not be routed.
    bool Complete() const { return m_bComplete; }

private:
    bool m_bComplete = true;
};

} // namespace demo
