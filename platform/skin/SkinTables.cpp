/*
 * Builds the function tables through which callers reach the library's objects. BuildTable first
 * fills every slot with a trap and then puts the interface's operations over them by position.
 * Tables with one fixed list are built once each by TableOnce, while CtrlTable keeps one per
 * control class. A call to a slot left as a trap ends in OutOfContract, which finds the
 * interface's name through the object's first word.
 */
#include "SkinTables.h"

#include "SkinObjects.h"
#include "SkinState.h"
#include "zorvi_sim.h"

#include <map>
#include <utility>

namespace zorvi {

namespace {

// The object's first word must point to one of these tables, since the names are read from there.
// The endless loop keeps the promise not to return.
[[noreturn]] void OutOfContract(const void* pObject, int nPos)
{
    const VTable& table = TableOf(pObject);
    std::string strClass = *table.pwszClass ? " of class " + Utf8(table.pwszClass) : std::string();
    Diagnose(std::string(table.pszInterface) + strClass + ": position " + std::to_string(nPos) +
             " is outside the contract; the process ends");
    TerminateProcess(GetCurrentProcess(), ZORVI_SIM_EXIT_OUT_OF_CONTRACT);
    for (;;) {
    }
}

// Each position gets its own instance, because a called function cannot tell which slot it was
// reached through.
template <int N>
HRESULT __stdcall Trap(const void* pObject)
{
    OutOfContract(pObject, N);
}

// Expands into one trap address per slot. The empty name marks a slot as free, which BuildTable
// relies on to find clashes.
template <size_t... N>
void FillTraps(VTable& table, std::index_sequence<N...>)
{
    void* apTraps[] = {reinterpret_cast<void*>(&Trap<static_cast<int>(N)>)...};
    for (int i = 0; i < kSlotCount; ++i) {
        table.apSlots[i] = apTraps[i];
        table.apszNames[i] = "";
    }
}

// Takes several lists so that a control class can combine its operations. Each position must lie
// below kSlotCount, as it indexes both arrays directly. The two name pointers are stored as they
// are, so their text must live as long as the table.
VTable* BuildTable(const char* pszInterface, const wchar_t* pwszClass, const std::vector<std::vector<OpEntry>>& lists)
{
    VTable* pTable = new VTable();
    pTable->pszInterface = pszInterface;
    pTable->pwszClass = pwszClass;
    FillTraps(*pTable, std::make_index_sequence<kSlotCount>());
    for (const std::vector<OpEntry>& list : lists) {
        for (const OpEntry& entry : list) {
            if (*pTable->apszNames[entry.nPos]) {
                // Two operations at one position: the library itself is wrong.
                Diagnose(std::string(pszInterface) + ": " + entry.pszName + " and " + pTable->apszNames[entry.nPos] +
                         " at position " + std::to_string(entry.nPos) + "; the process ends");
                TerminateProcess(GetCurrentProcess(), ZORVI_SIM_EXIT_OUT_OF_CONTRACT);
            }
            pTable->apSlots[entry.nPos] = entry.pFn;
            pTable->apszNames[entry.nPos] = entry.pszName;
        }
    }
    return pTable;
}

std::vector<OpEntry> NoOps()
{
    return {};
}

// The interface's table, built on first use and kept for the process's life.
template <std::vector<OpEntry> (*Ops)()>
const VTable* TableOnce(const char* pszInterface)
{
    // There is one static per Ops function, not per name: the name counts only in the first call
    // for that list.
    static const VTable* pTable = BuildTable(pszInterface, L"", {Ops()});
    return pTable;
}

} // namespace

const VTable* ResTable()
{
    return TableOnce<ResOps>("DUIRes");
}

const VTable* FormTable()
{
    return TableOnce<FormOps>("DirectUI");
}

const VTable* RectTable()
{
    return TableOnce<RectOps>("DUIRect");
}

const VTable* LayoutTable()
{
    return TableOnce<LayoutOps>("DUILayout");
}

// Objects of one class share one table. The lock covers lookup, building and storing, so two
// threads cannot build a table for the same class.
const VTable* CtrlTable(const std::wstring& wstrClass)
{
    std::lock_guard<std::recursive_mutex> lock(StateMutex());
    static std::map<std::wstring, const VTable*>* pTables = new std::map<std::wstring, const VTable*>();
    auto it = pTables->find(wstrClass);
    if (it != pTables->end())
        return it->second;
    // The table keeps the class name for the process's life.
    const wchar_t* pwszClass = (new std::wstring(wstrClass))->c_str();
    // An operation that appears in two of these three lists at the same position ends the process
    // when the class is first used.
    const VTable* pTable =
        BuildTable("DUICtrl", pwszClass, {CtrlCommonOps(), CtrlClassOps(wstrClass), CtrlPropertyOps(wstrClass)});
    (*pTables)[wstrClass] = pTable;
    return pTable;
}

const VTable* ImageTable()
{
    return TableOnce<ImageOps>("DUIImage");
}

const VTable* ImageInfoTable()
{
    return TableOnce<ImageInfoOps>("DUIImageInfo");
}

const VTable* TextFormatTable()
{
    return TableOnce<TextFormatOps>("DUITextFormat");
}

const VTable* FontTable()
{
    return TableOnce<FontOps>("DUIFont");
}

const VTable* DropListTable()
{
    return TableOnce<NoOps>("DUIDropList");
}

} // namespace zorvi
