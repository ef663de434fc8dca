// The class properties each control class keeps: what each holds, the
// index arguments that pick one, and the positions of its getter and
// setter. The skin files, the operations and the test exports all go
// through this one description.
#pragma once
#include "SkinObjects.h"

#include <vector>

namespace zorvi {

enum class PropKind {
    Image,
    TextFormat,
    DropList,    // read only: the combo box's drop list
    Value,       // one number of the def's width
    Margins,     // a flag and four unsigned values
    Record,      // four values passed by one pointer
    Four,        // four values passed one by one
    ScrollSize,  // a flag and two unsigned values
    StateIndex,  // the current state, 0 to kStateCount - 1
    StateImage,  // the image of the current state
};

enum class Width {
    None,
    Signed16,
    Signed32,
    Unsigned32,
};

// Whose property it is: the control's, or its drop list's.
enum class Holder {
    Control,
    DropList,
};

// One index argument: 0 to nCount - 1, or a VARIANT_BOOL (T or F).
struct IndexDim {
    int nCount;
    bool bFlag;
};

constexpr int kStateCount = 4;

struct PropDef {
    int nGetter;
    int nSetter;
    PropKind kind;
    Width width;
    Holder holder;
    std::vector<IndexDim> dims;
};

// The class's properties, and the operations that reach them.
const std::vector<PropDef>& ClassProps(const std::wstring& wstrClass);
// The property of that getter; null when the class has none.
const PropDef* FindProp(const std::wstring& wstrClass, int nGetter);
// Whether the index arguments pick a property of the def (unused ones 0).
bool IndexValid(const PropDef& def, int nArg0, int nArg1);

// What a control holds now, for painting: the object of a property (null
// when none), and a property without index arguments.
void* PropObject(const Control& ctrl, int nGetter, int nArg0 = 0, int nArg1 = 0);
PropValue PropOf(const Control& ctrl, int nGetter);

} // namespace zorvi
