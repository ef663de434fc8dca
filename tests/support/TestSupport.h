// Helpers shared by the test programs: trace capture, test folders and the
// client's ini files (OEM file, configuration file, language files).
#pragma once
#include "SupportFiles.h"
#include "SupportText.h"

#include <map>
#include <string>
#include <utility>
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
    // The messages of the lines (the parts after their prefixes), in the
    // order written.
    std::vector<std::string> Messages() const;
    void Clear();
    std::string Dump() const;

private:
    std::wstring m_wstrPath;
};

// The component opens its skin (".\Themes\ConfAudioUI.dui" and ".skn")
// relative to the current folder at the moment Amblex.dll loads, or, for a
// program that links the component's code, when the program starts. The
// build puts the skin into this folder below the programs ("skin\", with a
// trailing backslash): a program that wants the skin stands there while the
// DLL loads (ScopedCurrentFolder), or is started there (CTest's working
// directory, for the programs that link the code).
std::wstring AudioSkinFolder();
// Whether this process is the copy of its test program that the CTest test
// of that name runs, from a folder of its own (AMBLEX_TEST_COPY).
bool RunsAsTestCopy(const char* pszTest);
// A case that only such a copy can run skips itself everywhere else.
#define SKIP_UNLESS_TEST_COPY(pszTest)                                                                                 \
    if (!RunsAsTestCopy(pszTest))                                                                                      \
    GTEST_SKIP() << "run only by the test " << (pszTest) << ", from a copy of this program in a folder of its own"

// Makes a folder the current one for the object's life.
class ScopedCurrentFolder {
public:
    explicit ScopedCurrentFolder(const std::wstring& wstrFolder);
    ~ScopedCurrentFolder();
    ScopedCurrentFolder(const ScopedCurrentFolder&) = delete;
    ScopedCurrentFolder& operator=(const ScopedCurrentFolder&) = delete;

    // Whether the folder became the current one.
    bool Entered() const { return m_bEntered; }

private:
    std::wstring m_wstrBefore;
    bool m_bEntered;
};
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

// Whole files and text conversions, as the tests use them.
using support::FileExists;
using support::FromUtf8;
using support::ReadTextFile;
using support::RemoveTree;
using support::ToUtf8;
using support::WriteTextFile;
using support::WriteUtf16File;

// ---- the client's ini files ----

// Ini text from sections of keys and values, in the order given.
using IniKeys = std::vector<std::pair<std::wstring, std::wstring>>;
using IniSections = std::vector<std::pair<std::wstring, IniKeys>>;
std::wstring IniText(const IniSections& sections);

// "oemc.ini" beside the test program. Every change rewrites the file at
// once, so a test can switch OEM values between two steps (the component
// reads them at the moment of use); the object removes the file when it dies,
// and any file found on construction is removed first.
class ScopedOemFile {
public:
    ScopedOemFile();
    ~ScopedOemFile();
    ScopedOemFile(const ScopedOemFile&) = delete;
    ScopedOemFile& operator=(const ScopedOemFile&) = delete;

    void Set(const std::wstring& wstrSection, const std::wstring& wstrKey, const std::wstring& wstrValue);
    void Set(const std::wstring& wstrSection, const std::wstring& wstrKey, int nValue);
    void Remove(const std::wstring& wstrSection, const std::wstring& wstrKey);
    // Replaces the whole file with the given bytes (and forgets the values set).
    void WriteRaw(const std::string& strBytes);
    const std::wstring& Path() const { return m_wstrPath; }

private:
    void Rewrite();

    std::wstring m_wstrPath;
    std::map<std::wstring, std::map<std::wstring, std::wstring>> m_values;
};

// The installation's default "config.ini" beside the test program (which is
// also the configuration file when no OEM file names another folder), written
// as UTF-16LE with a byte-order mark like an installed client's, so that the
// platform's profile functions keep names outside the ANSI code page. Any
// file found on construction is replaced; the object removes it.
class ScopedDefaultConfig {
public:
    explicit ScopedDefaultConfig(const IniSections& sections = {{L"Audio", {}}});
    ~ScopedDefaultConfig();
    ScopedDefaultConfig(const ScopedDefaultConfig&) = delete;
    ScopedDefaultConfig& operator=(const ScopedDefaultConfig&) = delete;

    const std::wstring& Path() const { return m_wstrPath; }
    // A value of section "Audio" as the platform reads it; empty when absent.
    std::wstring Stored(const std::wstring& wstrKey) const;

private:
    std::wstring m_wstrPath;
};

// A language file "Audio.elp" with the given texts in section
// "ConfAudioDUI_Text", UTF-16LE with a byte-order mark, in wstrFolder
// (trailing backslash). A "\n" in a text stays as written.
bool WriteLanguageFile(const std::wstring& wstrFolder, const IniKeys& texts);

// A temporary language folder holding "Audio.elp" with the given texts, for
// the host's text-resource manager (LanguagePath ends with a backslash).
class ScopedLanguageFolder {
public:
    explicit ScopedLanguageFolder(const IniKeys& texts);
    const std::wstring& LanguagePath() const { return m_folder.Path(); }
    std::wstring FilePath() const { return m_folder.Path() + L"Audio.elp"; }

private:
    TempFolder m_folder;
};
