// The tables of operations that each object's first word points to. A table
// is filled by position from the interface's list of operations; every other
// slot holds a trap that reports the interface and position and ends the
// process (a slot called with arguments it does not know cannot return).
#pragma once
#include "SkinContract.h"

#include <string>
#include <vector>

namespace zorvi {

struct VTable {
    void* apSlots[kSlotCount]; // first, so that the table's address is the slots'
    const char* apszNames[kSlotCount];
    const char* pszInterface;
    const wchar_t* pwszClass; // the control class of a DUICtrl table, else empty
};

struct OpEntry {
    int nPos;
    const char* pszName;
    void* pFn;
};

// One entry: the position from the interface's enum, the operation's name
// for the log, its function.
#define ZORVI_OP(PosEnum, Name, Fn) \
    ::zorvi::OpEntry { static_cast<int>(PosEnum::Name), #Name, reinterpret_cast<void*>(&Fn) }

// The operations of each interface (defined beside their functions).
std::vector<OpEntry> ResOps();
std::vector<OpEntry> FormOps();
std::vector<OpEntry> RectOps();
std::vector<OpEntry> LayoutOps();
std::vector<OpEntry> CtrlCommonOps();
// The class's own operations; none for a class the stand-in does not know.
std::vector<OpEntry> CtrlClassOps(const std::wstring& wstrClass);
// The getters and setters of the class's properties (ClassProps.h).
std::vector<OpEntry> CtrlPropertyOps(const std::wstring& wstrClass);
std::vector<OpEntry> ImageOps();
std::vector<OpEntry> ImageInfoOps();
std::vector<OpEntry> TextFormatOps();
std::vector<OpEntry> FontOps();

const VTable* ResTable();
const VTable* FormTable();
const VTable* RectTable();
const VTable* LayoutTable();
const VTable* CtrlTable(const std::wstring& wstrClass);
const VTable* ImageTable();
const VTable* ImageInfoTable();
const VTable* TextFormatTable();
const VTable* FontTable();
// The drop list is never called: every slot ends the process.
const VTable* DropListTable();

inline const VTable& TableOf(const void* pObject)
{
    return **static_cast<const VTable* const*>(pObject);
}

} // namespace zorvi
