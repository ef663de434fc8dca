// Runs one test of the running program from a copy in a folder so deep that
// the program's path has 259 characters: one too many for the component's
// buffer (and the most a program can be started from), so that the
// executable's path cannot be read and its folder is empty.
#pragma once

// The copy's exit code (0 when its test passed); -1 when it could not run.
// The copy finds its DLLs in this program's folder, its current folder.
int RunTestFromDeepFolder(const char* pszFilter);
// True inside such a copy.
bool IsDeepFolderChild();
