// The figures of one opening of a skinned layout, as the child process that
// opened it measured them and as the benchmark reads them back: named
// values, milliseconds unless the name says a count.
//   opening                  SkinManager::CreateDirectUI, the whole call
//   skin, skin.calls         the skin library's calls inside it, and their number
//   skin.windows, skin.gdiplus   of which real windows (made, moved, shown,
//                            marked for painting) and GDI+ decoding
//   op:<operation>, op.calls:, op.windows:, op.gdiplus:   the same by operation
//   import:<kind>, import.calls:<kind>   the common library's own platform calls
//   fn:<kind>:<function>, fn.calls:   the same by function
//   own                      the rest: the common library's own code
//   start.process, start.gdiplus, start.skin   before the opening (see the benchmark)
#pragma once
#include "ImportTimes.h"

#include <map>
#include <string>
#include <vector>

namespace demo {

class OpeningFigures {
public:
    void Set(const std::string& strName, double dValue) { m_values[strName] = dValue; }
    void Add(const std::string& strName, double dValue) { m_values[strName] += dValue; }
    // 0 for a figure the opening did not give.
    double Get(const std::string& strName) const;
    const std::map<std::string, double>& All() const { return m_values; }

    // One "<name> <value>" line each.
    bool Write(const std::wstring& wstrFile) const;
    static bool Read(const std::wstring& wstrFile, OpeningFigures& figures);

    // The skin library's calls of its call log and the common library's
    // platform calls; then "own" as what is left of the opening.
    void AddSkinCalls();
    void AddImportTimes(const ImportTimes& imports);
    void SetOwnFromRest();

private:
    std::map<std::string, double> m_values;
};

// The median of each figure over the openings (0 for one an opening lacks).
OpeningFigures MedianFigures(const std::vector<OpeningFigures>& openings);

} // namespace demo
