// The component-ready text: comma-separated decimal numbers.
#pragma once

// Reads up to nMaxFields numbers in order into pnFields, as formatted input
// of "%d,%d,..." reads them: leading blanks and a sign are taken, and the
// first number that is missing, malformed or outside the int range stops
// the reading; a number ends at its first non-digit, and the next one is
// read only when that is a comma. Returns how many numbers were read; the
// fields after them are left as they were.
int ParseReadyText(const char* pszText, int* pnFields, int nMaxFields);
