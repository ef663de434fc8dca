// DUICtrl: the properties of each control class (ClassProps.h) and their
// getters and setters. Each property is listed once, in its class's
// description below, with the shape of its two operations; the operations
// are made from a few templates, one per shape.
#include "ClassProps.h"
#include "SkinCall.h"
#include "SkinPaint.h"
#include "SkinPictures.h"
#include "SkinTables.h"

#include <map>
#include <type_traits>

namespace zorvi {

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;
using Acts = CtrlCall::Acts;

// An index argument: its type and how many values it takes.
template <class T, int N>
struct Ix {
    using Type = T;
    // Takes 0 to N - 1: Ix<int, 4> accepts 0, 1, 2 and 3, and IndexValid turns down -1 and 4.
    static constexpr int nCount = N;
    static constexpr bool bFlag = false;
};
// T or F (a VARIANT_BOOL is a short, as some indexes are).
struct Flag {
    using Type = VARIANT_BOOL;
    // For a flag IndexValid does not use this count: it compares with VARIANT_TRUE, which is -1,
    // and VARIANT_FALSE, so a plain 1 is no valid flag.
    static constexpr int nCount = 2;
    static constexpr bool bFlag = true;
};

// The arguments a setter takes after its value: a redraw flag, an out
// result, both or none.
template <class... T>
struct Tail {};
using Plain = Tail<>;
using Result = Tail<VARIANT_BOOL*>;
using Redraw = Tail<VARIANT_BOOL>;
using RedrawResult = Tail<VARIANT_BOOL, VARIANT_BOOL*>;

// The width recorded for a property's value type. Pointers end in None, and so would int, which is
// a different type from LONG although it is as wide.
template <class V>
constexpr Width WidthOf()
{
    if constexpr (std::is_same_v<V, short>)
        return Width::Signed16;
    else if constexpr (std::is_same_v<V, LONG>)
        return Width::Signed32;
    else if constexpr (std::is_same_v<V, ULONG>)
        return Width::Unsigned32;
    else
        return Width::None;
}

// A property found for a call: null when the call does not run, or when a
// combo box without a drop list is asked for its drop list's.
struct Found {
    // Used after Find has given up the lock, so the entry must stay where it is in its map until
    // the call is done.
    PropValue* pValue;
    // Can be set while pValue is null (a combo box without a list); Check then still judges the
    // value, and Store does nothing.
    const PropDef* pDef;
};

// The state that picks a StateImage property's slot. It is kept like any other property, under the
// getter's position and two zero indexes; a control whose state was not set gets a default entry
// here.
LONG CurrentState(Control& ctrl)
{
    Lock lock(StateMutex());
    return ctrl.props[PropKey{static_cast<int>(LogoObjPos::GetStateIndex), 0, 0}].an[0];
}

// One call of a property's getter or setter, on the selected control of the
// interface's class.
class PropCall : public CtrlCall {
public:
    // nPos is the operation being called, the setter's own position for a setter, while Find is
    // given the getter's position.
    PropCall(const CtrlInterface* pItf, int nPos) : CtrlCall(pItf, nPos, Acts::OnSelectedOfClass) {}

    // Finds the value that a getter and its setter share: both name it by the getter's position,
    // so what one stores the other reads. The entry is created on first access, also by a getter.
    // Callers log the index and value arguments before they call this.
    Found Find(int nGetter, const std::vector<int>& index)
    {
        // Target() is used only past this check. With both pointers null, the Check and Store
        // calls that follow do nothing.
        if (!Runs())
            return Found{nullptr, nullptr};
        const PropDef* pDef = FindProp(Target().wstrClass, nGetter);
        if (pDef == nullptr) {
            Violate("the class has no property of getter " + std::to_string(nGetter));
            return Found{nullptr, nullptr};
        }
        // Missing indexes count as 0, so a property without index arguments lives under {getter,
        // 0, 0}.
        int nArg0 = index.size() > 0 ? index[0] : 0;
        int nArg1 = index.size() > 1 ? index[1] : 0;
        // The caller passes no index for this kind. With the current state at 2, GetImage of a
        // LogoObj reads the entry {GetImage, 2, 0}, and SetImage writes that same entry.
        if (pDef->kind == PropKind::StateImage) {
            nArg0 = CurrentState(Target());
        } else if (!IndexValid(*pDef, nArg0, nArg1)) {
            Violate("the index arguments pick no property");
            return Found{nullptr, nullptr};
        }
        Lock lock(StateMutex());
        PropMap* pMap = &Target().props;
        // These values belong to the list and not to the combo box: the list's own map is used,
        // but still with the combo box's getter position as the key.
        if (pDef->holder == Holder::DropList) {
            void* pList = Target().props[PropKey{static_cast<int>(ComboBoxPos::GetDropList), 0, 0}].pObject;
            // No list is not a violation: a getter answers null or zero, a setter stores nothing,
            // and its out result, where it has one, becomes VARIANT_FALSE.
            if (pList == nullptr)
                return Found{nullptr, pDef};
            pMap = &static_cast<DropList*>(pList)->props;
        }
        return Found{&(*pMap)[PropKey{nGetter, nArg0, nArg1}], pDef};
    }

    // A value about to be set: an object must be one of its kind (or null),
    // a state within the states.
    void Check(const Found& found, void* pObject)
    {
        // Null passes for every object property, which is how an image or a text format is taken
        // off a control again.
        if (found.pDef == nullptr || pObject == nullptr)
            return;
        bool bImage = found.pDef->kind == PropKind::Image || found.pDef->kind == PropKind::StateImage;
        // The kind must be tested before Released, which casts the pointer to SkinImage and reads
        // its count; a pointer to anything else must not get that far.
        if (bImage && !IsObject(pObject, ObjectKind::Image))
            Violate("not an image of the library");
        else if (bImage && Released(pObject))
            Violate("the image was released");
        else if (found.pDef->kind == PropKind::TextFormat && !IsObject(pObject, ObjectKind::TextFormat))
            Violate("not a text format of the library");
    }

    // Numeric values of each width arrive here converted to LONG, but just the StateIndex kind has
    // a range: 0 to kStateCount - 1.
    void Check(const Found& found, LONG nValue)
    {
        if (found.pDef != nullptr && found.pDef->kind == PropKind::StateIndex && (nValue < 0 || nValue >= kStateCount))
            Violate("no state " + std::to_string(nValue));
    }

    // False when there is nothing to store into.
    bool Store(const Found& found, void* pObject)
    {
        // Covers both a call that found no property and a combo box without a list.
        if (found.pValue == nullptr)
            return false;
        {
            Lock lock(StateMutex());
            void* pOld = found.pValue->pObject;
            // The new image is held before the old one is dropped. When the same image is set
            // again, the property thus keeps a hold on it throughout; the other order could let
            // its last hold go in between. Text formats also come through here and are stored
            // without a hold.
            if (pObject != nullptr && IsObject(pObject, ObjectKind::Image))
                HoldImage(static_cast<SkinImage*>(pObject));
            // The hold taken when the old image was stored is given back here; a pointer that is
            // no image of the library is just overwritten.
            if (pOld != nullptr && IsObject(pOld, ObjectKind::Image))
                DropImage(static_cast<SkinImage*>(pOld));
            found.pValue->pObject = pObject;
            // Counts stores and not changes: setting the same object twice adds 2.
            ++found.pValue->nWrites;
        }
        // Done after the block above has given up its lock. Target() is the control itself, so a
        // change to a drop list's property repaints the combo box.
        RepaintControl(Target());
        return true;
    }

    // For numbers. A void* value goes to the overload above, since a plain function wins over a
    // template on an equal match; any other pointer type would land here and fail to compile at
    // the cast to LONG.
    template <class V>
    bool Store(const Found& found, V value)
    {
        if (found.pValue == nullptr)
            return false;
        {
            Lock lock(StateMutex());
            // One LONG slot serves all three number types. A ULONG of 4294967295 is kept as -1,
            // and Read<ULONG> casts it back to 4294967295.
            found.pValue->an[0] = static_cast<LONG>(value);
            ++found.pValue->nWrites;
        }
        RepaintControl(Target());
        return true;
    }

    // A flag (when the property has one) and values.
    bool StoreGroup(const Found& found, VARIANT_BOOL bFlag, const std::vector<LONG>& values)
    {
        // As in Store, nothing found means nothing written, no write counted and no repaint.
        if (found.pValue == nullptr)
            return false;
        {
            Lock lock(StateMutex());
            found.pValue->bFlag = bFlag;
            // At most four values fit. With fewer, the remaining slots keep what they had: a
            // scroll size writes an[0] and an[1] and leaves an[2] and an[3] alone.
            for (size_t i = 0; i < values.size() && i < 4; ++i)
                found.pValue->an[i] = values[i];
            ++found.pValue->nWrites;
        }
        RepaintControl(Target());
        return true;
    }

    // Lets Setter log its value with one call whatever V is: objects go to Ptr, numbers to Num.
    void Arg(void* pObject) { Ptr(pObject); }
    template <class V>
    void Arg(V value)
    {
        Num(value);
    }

private:
    // The pointer must already be known to be an image of the library. A count of 0 or less means
    // that no hold is left on it.
    static bool Released(void* pImage)
    {
        Lock lock(StateMutex());
        return static_cast<SkinImage*>(pImage)->nRefs <= 0;
    }
};

// Takes the lock anew because Find's lock ended with Find. The cast undoes the one made in Store,
// so V must be the type the setter stored.
template <class V>
V Read(const Found& found)
{
    Lock lock(StateMutex());
    // Answers null for an object and 0 for a number.
    if (found.pValue == nullptr)
        return V();
    if constexpr (std::is_pointer_v<V>)
        return static_cast<V>(found.pValue->pObject);
    else
        return static_cast<V>(found.pValue->an[0]);
}

// The end of a setter, after its value: the tail's arguments are logged and
// the store is made unless the call failed.
template <class F>
HRESULT Finish(Call& call, F store)
{
    // A setter without an out result has no place for store's answer, so a store that found no
    // entry goes unreported here.
    if (call.Runs())
        store();
    return call.Done();
}

// Which Finish runs is decided by the types in the setter's tail: a VARIANT_BOOL* picks this one,
// a plain VARIANT_BOOL the redraw forms below.
template <class F>
HRESULT Finish(Call& call, F store, VARIANT_BOOL* pbResult)
{
    // store() runs as part of working out the result, so the caller gets VARIANT_TRUE just when a
    // value was really written.
    return call.Out(pbResult, [&] { return store() ? VARIANT_TRUE : VARIANT_FALSE; }, VARIANT_FALSE);
}

// The flag is logged and goes no further: the Store functions repaint after each write whatever it
// says.
template <class F>
HRESULT Finish(Call& call, F store, VARIANT_BOOL bRedraw)
{
    call.Num(bRedraw);
    return Finish(call, store);
}

// The flag is logged before the result pointer is handled, which keeps the log in the order of the
// arguments.
template <class F>
HRESULT Finish(Call& call, F store, VARIANT_BOOL bRedraw, VARIANT_BOOL* pbResult)
{
    call.Num(bRedraw);
    return Finish(call, store, pbResult);
}

// get (index...) -> value
template <int Get, class V, class... X>
HRESULT __stdcall Getter(CtrlInterface* pSelf, typename X::Type... index, V* pOut)
{
    // Here the operation's position and the property's key are the same number. The fold on the
    // next line logs the indexes from left to right, as they were passed.
    PropCall call(pSelf, Get);
    (call.Num(index), ...);
    // Each index becomes an int, so a flag keeps its sign: GetImage1 of a RadioBox with 2 and
    // VARIANT_TRUE looks for {GetImage1, 2, -1}.
    Found found = call.Find(Get, {static_cast<int>(index)...});
    // The read happens inside Out, and V() is the answer handed over for a call that fails.
    return call.Out(pOut, [&] { return Read<V>(found); }, V());
}

// set (index..., value, tail...)
template <int Get, int Set, class V, class TailT, class... X>
struct Setter;

// A struct, because two packs are needed: wrapping the tail in Tail<...> lets the compiler tell
// the tail's types from the index types, which a list of plain template arguments could not do.
template <int Get, int Set, class V, class... T, class... X>
struct Setter<Get, Set, V, Tail<T...>, X...> {
    // For a RadioBox image (Result, Ix<int, 4>, Flag) this becomes Fn(pSelf, int, VARIANT_BOOL,
    // void*, VARIANT_BOOL*). Being static, it has a plain address that fits an operation table.
    static HRESULT __stdcall Fn(CtrlInterface* pSelf, typename X::Type... index, V value, T... tail)
    {
        // Opened under the setter's position, while the property is found below by the getter's;
        // mixing the two up would log the wrong operation or find no property.
        PropCall call(pSelf, Set);
        (call.Num(index), ...);
        call.Arg(value);
        Found found = call.Find(Get, {static_cast<int>(index)...});
        call.Check(found, value);
        // An empty tail, a flag, a result or both each select their own Finish overload. The store
        // itself waits until the tail's arguments are logged.
        return Finish(call, [&] { return call.Store(found, value); }, tail...);
    }
};

// A flag (when bHasFlag) and values, each by its out pointer.
template <class T>
HRESULT GetGroup(CtrlInterface* pSelf, int nGet, VARIANT_BOOL* pbFlag, bool bHasFlag, const std::vector<T*>& outs)
{
    // For a shape without a flag the caller passes a null pbFlag together with bHasFlag false.
    PropCall call(pSelf, nGet);
    Found found = call.Find(nGet, {});
    // The whole value is copied under the lock, so flag and numbers come from one store and not
    // from two that ran at the same time. With no entry a default value is answered.
    return call.OutGroup(pbFlag, bHasFlag, outs, [&] {
        Lock lock(StateMutex());
        return found.pValue ? *found.pValue : PropValue();
    });
}

// Shared by the margins, four-value and scroll size setters. Unsigned values come in as LONG with
// their bits unchanged, and GetGroup<ULONG> makes them unsigned again.
HRESULT SetGroup(CtrlInterface* pSelf, int nGet, int nSet, VARIANT_BOOL bFlag, bool bHasFlag,
                 const std::vector<LONG>& values)
{
    PropCall call(pSelf, nSet);
    // The flag is logged just for shapes that have one, so that the log shows the arguments the
    // caller really gave.
    if (bHasFlag)
        call.Num(bFlag);
    for (LONG nValue : values)
        call.Num(nValue);
    Found found = call.Find(nGet, {});
    // A shape without a flag stores VARIANT_FALSE, whatever bFlag holds.
    return Finish(call, [&] { return call.StoreGroup(found, bHasFlag ? bFlag : VARIANT_FALSE, values); });
}

// A flag and four unsigned margins.
template <int Get>
HRESULT __stdcall GetMargins(CtrlInterface* pSelf, VARIANT_BOOL* pbFlag, ULONG* pA, ULONG* pB, ULONG* pC, ULONG* pD)
{
    return GetGroup<ULONG>(pSelf, Get, pbFlag, true, {pA, pB, pC, pD});
}

template <int Get, int Set>
HRESULT __stdcall SetMargins(CtrlInterface* pSelf, VARIANT_BOOL bFlag, ULONG a, ULONG b, ULONG c, ULONG d)
{
    return SetGroup(pSelf, Get, Set, bFlag, true,
                    {static_cast<LONG>(a), static_cast<LONG>(b), static_cast<LONG>(c), static_cast<LONG>(d)});
}

// Four values, each by its own argument.
template <int Get>
HRESULT __stdcall GetFour(CtrlInterface* pSelf, LONG* pA, LONG* pB, LONG* pC, LONG* pD)
{
    // The null and false say that this shape has no flag; SetFour must agree, as both work on the
    // same entry.
    return GetGroup<LONG>(pSelf, Get, nullptr, false, {pA, pB, pC, pD});
}

template <int Get, int Set>
HRESULT __stdcall SetFour(CtrlInterface* pSelf, LONG a, LONG b, LONG c, LONG d)
{
    return SetGroup(pSelf, Get, Set, VARIANT_FALSE, false, {a, b, c, d});
}

// A flag and two unsigned sizes.
template <int Get>
HRESULT __stdcall GetScrollSize(CtrlInterface* pSelf, VARIANT_BOOL* pbFlag, ULONG* pA, ULONG* pB)
{
    return GetGroup<ULONG>(pSelf, Get, pbFlag, true, {pA, pB});
}

// Gives two values, so StoreGroup leaves the last two of the four slots untouched.
template <int Get, int Set>
HRESULT __stdcall SetScrollSize(CtrlInterface* pSelf, VARIANT_BOOL bFlag, ULONG a, ULONG b)
{
    return SetGroup(pSelf, Get, Set, bFlag, true, {static_cast<LONG>(a), static_cast<LONG>(b)});
}

// Four values passed by one pointer.
template <int Get>
HRESULT __stdcall GetRecord(CtrlInterface* pSelf, DUIMarginRecord* pRecord)
{
    PropCall call(pSelf, Get);
    Found found = call.Find(Get, {});
    return call.OutRecord(pRecord, [&] {
        Lock lock(StateMutex());
        DUIMarginRecord record = {};
        // The test of found.pValue inside the condition leaves the record at zeros when there is
        // no entry.
        for (int i = 0; found.pValue && i < 4; ++i)
            record.an[i] = found.pValue->an[i];
        return record;
    });
}

template <int Get, int Set>
HRESULT __stdcall SetRecord(CtrlInterface* pSelf, const DUIMarginRecord* pRecord)
{
    PropCall call(pSelf, Set);
    // Must come before Record, which is given the record itself and not a pointer. The null is
    // still logged, and the call ends without looking for the property.
    if (pRecord == nullptr) {
        call.Ptr(pRecord);
        call.Violate("no margin record");
        return call.Done();
    }
    call.Record(*pRecord);
    Found found = call.Find(Get, {});
    // The four values are copied here and stored from the copy; the caller's record is not read
    // again after this.
    std::vector<LONG> values(pRecord->an, pRecord->an + 4);
    return Finish(call, [&] { return call.StoreGroup(found, VARIANT_FALSE, values); });
}

// SplitterBar: both metrics by one setter, metric 1 first.
HRESULT __stdcall SplitterSetMetrics(CtrlInterface* pSelf, LONG nMetric1, LONG nMetric2)
{
    PropCall call(pSelf, static_cast<int>(SplitterBarPos::SetMetrics));
    call.Num(nMetric1).Num(nMetric2);
    // The next Find may add an entry to the same map while found1 still points into it, so the map
    // must be of a kind that keeps its entries in place, as std::map does.
    Found found1 = call.Find(static_cast<int>(SplitterBarPos::GetMetric1), {});
    Found found2 = call.Find(static_cast<int>(SplitterBarPos::GetMetric2), {});
    // Two separate stores, each with its own write count and repaint; the second is made only when
    // the first found an entry.
    return Finish(call, [&] { return call.Store(found1, nMetric1) && call.Store(found2, nMetric2); });
}

// EditCtrl: the text format of a state, given before the state.
HRESULT __stdcall EditSetStateTextFormat(CtrlInterface* pSelf, void* pTextFormat, int nState)
{
    // The generic Setter puts the indexes before the value; here the value comes first, so logging
    // in argument order needs a function of its own.
    PropCall call(pSelf, static_cast<int>(EditCtrlPos::SetStateTextFormat));
    call.Ptr(pTextFormat);
    call.Num(nState);
    // The state picks the entry just as in GetStateTextFormat, so for both operations a state
    // outside 0 to 3 is turned down by Find.
    Found found = call.Find(static_cast<int>(EditCtrlPos::GetStateTextFormat), {nState});
    call.Check(found, pTextFormat);
    return Finish(call, [&] { return call.Store(found, pTextFormat); });
}

// LogoObj: the current state; a failed read answers no state.
HRESULT __stdcall LogoGetStateIndex(CtrlInterface* pSelf, int* pnState)
{
    PropCall call(pSelf, static_cast<int>(LogoObjPos::GetStateIndex));
    Found found = call.Find(static_cast<int>(LogoObjPos::GetStateIndex), {});
    // The generic Getter would answer 0 for a failed call, which is a valid state; -1 cannot be
    // mistaken for one.
    return call.Out(pnState, [&] { return static_cast<int>(Read<LONG>(found)); }, -1);
}

HRESULT __stdcall LogoSetStateIndex(CtrlInterface* pSelf, int nState)
{
    // Besides storing a number, this redirects GetImage and SetImage: after a change from 0 to 1
    // they work on the images of state 1, while those of state 0 stay stored.
    PropCall call(pSelf, static_cast<int>(LogoObjPos::SetStateIndex));
    call.Num(nState);
    Found found = call.Find(static_cast<int>(LogoObjPos::GetStateIndex), {});
    // The state is the value here and not an index, so Find does not test its range; this check
    // does.
    call.Check(found, static_cast<LONG>(nState));
    return Finish(call, [&] { return call.Store(found, static_cast<LONG>(nState)); });
}

// A class's description: its properties and their operations.
struct ClassDescription {
    // Find looks up defs; ops is what CtrlPropertyOps hands out. A property needs its entries in
    // both, or its operations will report that the class does not have it.
    std::vector<PropDef> defs;
    std::vector<OpEntry> ops;

    // A setter position of -1 stands for a property that cannot be set, as with a combo box's drop
    // list.
    void Def(int nGetter, int nSetter, PropKind kind, Width width, Holder holder, std::vector<IndexDim> dims = {})
    {
        defs.push_back(PropDef{nGetter, nSetter, kind, width, holder, std::move(dims)});
    }
    void Op(int nPos, const char* pszName, void* pFn) { ops.push_back(OpEntry{nPos, pszName, pFn}); }
};

// Keeps the order of the arguments: Dims<Ix<int, 4>, Flag>() gives {4, false} and {2, true}.
// Without arguments the list is empty, and IndexValid then demands zeros.
template <class... X>
std::vector<IndexDim> Dims()
{
    return {IndexDim{X::nCount, X::bFlag}...};
}

// Drops the function's type. Whoever calls through the pointer must use the exact signature and
// __stdcall, because the compiler can no longer check either.
template <class F>
void* Slot(F* pFn)
{
    return reinterpret_cast<void*>(pFn);
}

// A property of one value or one object, read by the getter and written by
// the setter of the generic shapes.
template <auto Get, auto Set, class V, class TailT, class... X>
void AddProp(ClassDescription& desc, PropKind kind, Holder holder, const char* pszGet, const char* pszSet)
{
    // Each class has its own enum of positions, so Get and Set are taken as auto and turned into
    // plain ints here.
    constexpr int nGet = static_cast<int>(Get);
    constexpr int nSet = static_cast<int>(Set);
    // The definition and both operations are built from the same V and X, so the recorded width
    // and index ranges cannot drift from what the functions accept.
    desc.Def(nGet, nSet, kind, WidthOf<V>(), holder, Dims<X...>());
    desc.Op(nGet, pszGet, Slot(&Getter<nGet, V, X...>));
    desc.Op(nSet, pszSet, Slot(&Setter<nGet, nSet, V, TailT, X...>::Fn));
}

// (description, positions, getter, setter, the setter's tail, index arguments...)
#define ZORVI_IMAGE(S, E, Get, Set, ...) \
    AddProp<E::Get, E::Set, void*, __VA_ARGS__>(S, PropKind::Image, Holder::Control, #Get, #Set)
#define ZORVI_TEXT_FORMAT(S, E, Get, Set, ...) \
    AddProp<E::Get, E::Set, void*, __VA_ARGS__>(S, PropKind::TextFormat, Holder::Control, #Get, #Set)
// Differs from the macro above just in its holder: Find goes to the drop list's map for it.
#define ZORVI_LIST_TEXT_FORMAT(S, E, Get, Set, ...) \
    AddProp<E::Get, E::Set, void*, __VA_ARGS__>(S, PropKind::TextFormat, Holder::DropList, #Get, #Set)
// (description, positions, getter, setter, value type, the setter's tail)
#define ZORVI_VALUE(S, E, Get, Set, V, TailT) \
    AddProp<E::Get, E::Set, V, TailT>(S, PropKind::Value, Holder::Control, #Get, #Set)
// The value also lives in the drop list, so without a list its getter answers 0.
#define ZORVI_LIST_VALUE(S, E, Get, Set, V, TailT) \
    AddProp<E::Get, E::Set, V, TailT>(S, PropKind::Value, Holder::DropList, #Get, #Set)

// Properties of the other shapes: (description, positions, getter, setter).
#define ZORVI_SHAPED(S, E, Get, Set, Kind, Width_, Holder_, Getter_, Setter_)                                \
    do {                                                                                                    \
        (S).Def(static_cast<int>(E::Get), static_cast<int>(E::Set), PropKind::Kind, Width::Width_, Holder_); \
        (S).Op(static_cast<int>(E::Get), #Get, Slot(&Getter_<static_cast<int>(E::Get)>));                          \
        (S).Op(static_cast<int>(E::Set), #Set, Slot(&Setter_<static_cast<int>(E::Get), static_cast<int>(E::Set)>)); \
    } while (0)
#define ZORVI_MARGINS(S, E, Get, Set) \
    ZORVI_SHAPED(S, E, Get, Set, Margins, Unsigned32, Holder::Control, GetMargins, SetMargins)
// The holder is an argument because a combo box's margins belong to its list, while a popup list
// keeps its own.
#define ZORVI_RECORD(S, E, Get, Set, Holder_) \
    ZORVI_SHAPED(S, E, Get, Set, Record, Signed32, Holder_, GetRecord, SetRecord)

ClassDescription ScrollContainer()
{
    ClassDescription s;
    ZORVI_VALUE(s, ScrollContainerPos, GetScrollStep, SetScrollStep, LONG, Redraw);
    ZORVI_SHAPED(s, ScrollContainerPos, GetScrollSize, SetScrollSize, ScrollSize, Unsigned32, Holder::Control,
                 GetScrollSize, SetScrollSize);
    return s;
}

ClassDescription ScrollFairy()
{
    ClassDescription s;
    ZORVI_VALUE(s, ScrollFairyPos, GetMetric1, SetMetric1, LONG, RedrawResult);
    ZORVI_VALUE(s, ScrollFairyPos, GetMetric2, SetMetric2, LONG, RedrawResult);
    ZORVI_VALUE(s, ScrollFairyPos, GetMetric3, SetMetric3, LONG, RedrawResult);
    ZORVI_VALUE(s, ScrollFairyPos, GetMetric4, SetMetric4, LONG, RedrawResult);
    return s;
}

ClassDescription ScrollBar()
{
    ClassDescription s;
    // The flag comes first and the index second, the reverse of RadioBox; with two flags and four
    // indexes each image property has 8 slots.
    ZORVI_IMAGE(s, ScrollBarPos, GetImage1, SetImage1, Result, Flag, Ix<int, 4>);
    ZORVI_IMAGE(s, ScrollBarPos, GetImage2, SetImage2, Result, Flag, Ix<int, 4>);
    ZORVI_IMAGE(s, ScrollBarPos, GetImage3, SetImage3, Result, Flag, Ix<int, 4>);
    ZORVI_IMAGE(s, ScrollBarPos, GetImage4, SetImage4, Result, Flag, Ix<int, 4>);
    return s;
}

ClassDescription ListView()
{
    ClassDescription s;
    ZORVI_VALUE(s, ListViewPos, GetMetric1, SetMetric1, short, RedrawResult);
    ZORVI_VALUE(s, ListViewPos, GetMetric2, SetMetric2, short, RedrawResult);
    return s;
}

ClassDescription Static()
{
    ClassDescription s;
    ZORVI_MARGINS(s, StaticPos, GetMargins, SetMargins);
    ZORVI_TEXT_FORMAT(s, StaticPos, GetTextFormat, SetTextFormat, Plain, Ix<int, 2>);
    ZORVI_IMAGE(s, StaticPos, GetImage, SetImage, Plain, Ix<int, 2>);
    return s;
}

ClassDescription Button()
{
    ClassDescription s;
    ZORVI_MARGINS(s, ButtonPos, GetMargins, SetMargins);
    ZORVI_TEXT_FORMAT(s, ButtonPos, GetTextFormat, SetTextFormat, Plain, Ix<int, 5>);
    ZORVI_IMAGE(s, ButtonPos, GetImage1, SetImage1, Plain, Ix<int, 5>);
    // This setter takes a redraw flag and an out result, which SetImage1 does not. The tail is
    // part of the function's signature, so it must match what callers push: under __stdcall the
    // called function clears the stack on 32-bit builds.
    ZORVI_IMAGE(s, ButtonPos, GetImage2, SetImage2, RedrawResult, Ix<int, 5>);
    return s;
}

ClassDescription CheckBox()
{
    ClassDescription s;
    ZORVI_MARGINS(s, CheckBoxPos, GetMargins, SetMargins);
    // Text formats have 4 x 2 = 8 slots and the images below 4 x 3 = 12, so a second index of 2 is
    // valid for an image but not for a text format.
    ZORVI_TEXT_FORMAT(s, CheckBoxPos, GetTextFormat, SetTextFormat, Plain, Ix<int, 4>, Ix<int, 2>);
    ZORVI_IMAGE(s, CheckBoxPos, GetImage1, SetImage1, Plain, Ix<int, 4>, Ix<int, 3>);
    ZORVI_IMAGE(s, CheckBoxPos, GetImage2, SetImage2, RedrawResult, Ix<int, 4>, Ix<int, 3>);
    return s;
}

ClassDescription RadioBox()
{
    ClassDescription s;
    ZORVI_MARGINS(s, RadioBoxPos, GetMargins, SetMargins);
    // The second argument is a real flag, unlike CheckBox's 0 or 1: here VARIANT_TRUE (-1) is
    // accepted and 1 is turned down.
    ZORVI_TEXT_FORMAT(s, RadioBoxPos, GetTextFormat, SetTextFormat, Result, Ix<int, 4>, Flag);
    ZORVI_IMAGE(s, RadioBoxPos, GetImage1, SetImage1, Result, Ix<int, 4>, Flag);
    ZORVI_IMAGE(s, RadioBoxPos, GetImage2, SetImage2, Result, Ix<int, 4>, Flag);
    ZORVI_IMAGE(s, RadioBoxPos, GetImage3, SetImage3, Result, Ix<int, 4>, Flag);
    return s;
}

ClassDescription ComboBox()
{
    ClassDescription s;
    constexpr int nDropList = static_cast<int>(ComboBoxPos::GetDropList);
    // Entered by hand because AddProp needs a setter. Find reads this entry to reach the list for
    // the properties held by Holder::DropList.
    s.Def(nDropList, -1, PropKind::DropList, Width::None, Holder::Control);
    s.Op(nDropList, "GetDropList", Slot(&Getter<nDropList, void*>));
    ZORVI_TEXT_FORMAT(s, ComboBoxPos, GetTextFormat, SetTextFormat, Plain, Ix<int, 4>);
    // The index is a short here and an int for the text format above; the type is part of the
    // signature, though both become int keys.
    ZORVI_IMAGE(s, ComboBoxPos, GetImage1, SetImage1, RedrawResult, Ix<short, 4>);
    ZORVI_IMAGE(s, ComboBoxPos, GetImage2, SetImage2, RedrawResult, Ix<short, 4>);
    ZORVI_IMAGE(s, ComboBoxPos, GetImage3, SetImage3, RedrawResult, Ix<short, 4>);
    ZORVI_LIST_VALUE(s, ComboBoxPos, GetListMetric1, SetListMetric1, short, Result);
    ZORVI_LIST_VALUE(s, ComboBoxPos, GetListMetric2, SetListMetric2, short, Plain);
    ZORVI_LIST_VALUE(s, ComboBoxPos, GetListMetric3, SetListMetric3, short, Plain);
    ZORVI_RECORD(s, ComboBoxPos, GetListMargins, SetListMargins, Holder::DropList);
    ZORVI_LIST_TEXT_FORMAT(s, ComboBoxPos, GetListTextFormat, SetListTextFormat, Result, Ix<short, 4>, Flag);
    return s;
}

ClassDescription PopupSingleList()
{
    ClassDescription s;
    // Much the same properties as a combo box has for its list, but held by the control itself, so
    // they need no lookup of a list.
    ZORVI_TEXT_FORMAT(s, PopupSingleListPos, GetTextFormat, SetTextFormat, Result, Ix<int, 4>, Flag);
    ZORVI_VALUE(s, PopupSingleListPos, GetMetric1, SetMetric1, short, Result);
    ZORVI_VALUE(s, PopupSingleListPos, GetMetric2, SetMetric2, short, Plain);
    ZORVI_VALUE(s, PopupSingleListPos, GetMetric3, SetMetric3, short, Plain);
    ZORVI_RECORD(s, PopupSingleListPos, GetMargins, SetMargins, Holder::Control);
    return s;
}

ClassDescription SplitterBar()
{
    ClassDescription s;
    constexpr int nGet1 = static_cast<int>(SplitterBarPos::GetMetric1);
    constexpr int nGet2 = static_cast<int>(SplitterBarPos::GetMetric2);
    constexpr int nSet = static_cast<int>(SplitterBarPos::SetMetrics);
    // Both properties name the same setter. That causes no clash, since properties are found by
    // their getter, and the setter is entered in the operations once.
    s.Def(nGet1, nSet, PropKind::Value, Width::Signed32, Holder::Control);
    s.Def(nGet2, nSet, PropKind::Value, Width::Signed32, Holder::Control);
    s.Op(nGet1, "GetMetric1", Slot(&Getter<nGet1, LONG>));
    s.Op(nGet2, "GetMetric2", Slot(&Getter<nGet2, LONG>));
    s.Op(nSet, "SetMetrics", Slot(&SplitterSetMetrics));
    return s;
}

ClassDescription EditCtrl()
{
    ClassDescription s;
    // Four signed values and no flag, unlike the margins of Button or Static.
    ZORVI_SHAPED(s, EditCtrlPos, GetMargins, SetMargins, Four, Signed32, Holder::Control, GetFour, SetFour);
    ZORVI_TEXT_FORMAT(s, EditCtrlPos, GetTextFormat, SetTextFormat, Plain);
    constexpr int nGetState = static_cast<int>(EditCtrlPos::GetStateTextFormat);
    constexpr int nSetState = static_cast<int>(EditCtrlPos::SetStateTextFormat);
    // Written out because the setter takes its state last; the Ix given to the getter below must
    // have the same count as the one here.
    s.Def(nGetState, nSetState, PropKind::TextFormat, Width::None, Holder::Control, Dims<Ix<int, 4>>());
    s.Op(nGetState, "GetStateTextFormat", Slot(&Getter<nGetState, void*, Ix<int, 4>>));
    s.Op(nSetState, "SetStateTextFormat", Slot(&EditSetStateTextFormat));
    ZORVI_IMAGE(s, EditCtrlPos, GetImage, SetImage, Plain, Ix<int, 4>);
    return s;
}

ClassDescription Animate()
{
    ClassDescription s;
    ZORVI_IMAGE(s, AnimatePos, GetImage, SetImage, Redraw);
    return s;
}

ClassDescription SliderBar()
{
    ClassDescription s;
    ZORVI_IMAGE(s, SliderBarPos, GetImage1, SetImage1, RedrawResult);
    ZORVI_IMAGE(s, SliderBarPos, GetImage2, SetImage2, RedrawResult);
    ZORVI_IMAGE(s, SliderBarPos, GetImage3, SetImage3, RedrawResult);
    // Of the four images just this one is indexed, with 4 slots; the other three have one slot
    // each.
    ZORVI_IMAGE(s, SliderBarPos, GetImage4, SetImage4, RedrawResult, Ix<int, 4>);
    return s;
}

ClassDescription ProgressBar()
{
    ClassDescription s;
    ZORVI_IMAGE(s, ProgressBarPos, GetImage1, SetImage1, Result);
    ZORVI_IMAGE(s, ProgressBarPos, GetImage2, SetImage2, Result);
    ZORVI_IMAGE(s, ProgressBarPos, GetImage3, SetImage3, Result);
    ZORVI_IMAGE(s, ProgressBarPos, GetImage4, SetImage4, Result);
    ZORVI_VALUE(s, ProgressBarPos, GetMetric1, SetMetric1, ULONG, Result);
    ZORVI_VALUE(s, ProgressBarPos, GetMetric2, SetMetric2, ULONG, Result);
    ZORVI_VALUE(s, ProgressBarPos, GetMetric3, SetMetric3, ULONG, Result);
    return s;
}

ClassDescription LogoObj()
{
    ClassDescription s;
    constexpr int nGetState = static_cast<int>(LogoObjPos::GetStateIndex);
    constexpr int nSetState = static_cast<int>(LogoObjPos::SetStateIndex);
    s.Def(nGetState, nSetState, PropKind::StateIndex, Width::Signed32, Holder::Control);
    s.Op(nGetState, "GetStateIndex", Slot(&LogoGetStateIndex));
    s.Op(nSetState, "SetStateIndex", Slot(&LogoSetStateIndex));
    // One image per state, picked by the current state rather than by an argument.
    constexpr int nGet = static_cast<int>(LogoObjPos::GetImage);
    constexpr int nSet = static_cast<int>(LogoObjPos::SetImage);
    // The dimension tells readers of the description that there are kStateCount slots. The
    // operations below take no index: Find puts in the current state instead, without testing it
    // against this dimension.
    s.Def(nGet, nSet, PropKind::StateImage, Width::None, Holder::Control, Dims<Ix<int, kStateCount>>());
    s.Op(nGet, "GetImage", Slot(&Getter<nGet, void*>));
    s.Op(nSet, "SetImage", Slot(&Setter<nGet, nSet, void*, RedrawResult>::Fn));
    return s;
}

const std::map<std::wstring, ClassDescription>& Descriptions()
{
    // Built once, on first use, and not deleted, so references and PropDef pointers into it stay
    // valid until the process ends, also while other static objects are being destroyed.
    static const std::map<std::wstring, ClassDescription>* pDescriptions = new std::map<std::wstring, ClassDescription>{
        {L"ScrollContainer", ScrollContainer()},
        {L"ScrollFairy", ScrollFairy()},
        {L"ScrollBar", ScrollBar()},
        {L"ListView", ListView()},
        {L"Static", Static()},
        {L"Button", Button()},
        {L"CheckBox", CheckBox()},
        {L"RadioBox", RadioBox()},
        {L"ComboBox", ComboBox()},
        {L"PopupSingleList", PopupSingleList()},
        {L"SplitterBar", SplitterBar()},
        {L"EditCtrl", EditCtrl()},
        {L"Animate", Animate()},
        {L"SliderBar", SliderBar()},
        {L"ProgressBar", ProgressBar()},
        {L"LogoObj", LogoObj()},
    };
    return *pDescriptions;
}

// A class name that is not in the table gets an empty description: no properties and no
// operations, and FindProp answers null.
const ClassDescription& DescriptionOf(const std::wstring& wstrClass)
{
    static const ClassDescription none;
    auto it = Descriptions().find(wstrClass);
    return it == Descriptions().end() ? none : it->second;
}

} // namespace

const std::vector<PropDef>& ClassProps(const std::wstring& wstrClass)
{
    return DescriptionOf(wstrClass).defs;
}

// Compares getters alone, so a setter's position finds nothing. Getter positions must be unique
// within a class, because the first match wins.
const PropDef* FindProp(const std::wstring& wstrClass, int nGetter)
{
    for (const PropDef& def : ClassProps(wstrClass)) {
        if (def.nGetter == nGetter)
            return &def;
    }
    return nullptr;
}

// For a RadioBox image, (2, -1) and (3, 0) are valid; (4, 0) fails the first range, and (2, 1)
// fails because 1 is neither VARIANT_TRUE nor VARIANT_FALSE.
bool IndexValid(const PropDef& def, int nArg0, int nArg1)
{
    const int anArgs[2] = {nArg0, nArg1};
    for (size_t i = 0; i < 2; ++i) {
        if (i >= def.dims.size()) {
            // An index the property does not have must be 0; otherwise one property could be
            // reached under several keys.
            if (anArgs[i] != 0)
                return false;
        } else if (def.dims[i].bFlag ? anArgs[i] != VARIANT_TRUE && anArgs[i] != VARIANT_FALSE
                                     : anArgs[i] < 0 || anArgs[i] >= def.dims[i].nCount) {
            return false;
        }
    }
    return true;
}

// Hands out a copy, so the caller can change its list without touching the shared description.
std::vector<OpEntry> CtrlPropertyOps(const std::wstring& wstrClass)
{
    return DescriptionOf(wstrClass).ops;
}

// Looks just in the control's own map, so a property kept in a drop list comes back as null. Null
// also stands for an entry not yet made, and indexes are not validated. No hold is taken on a
// returned image.
void* PropObject(const Control& ctrl, int nGetter, int nArg0, int nArg1)
{
    Lock lock(StateMutex());
    // find and not operator[], since the control is const and a look must not create an entry.
    auto it = ctrl.props.find(PropKey{nGetter, nArg0, nArg1});
    return it == ctrl.props.end() ? nullptr : it->second.pObject;
}

// Returns a copy made under the lock, so later stores do not change it. It reads the entry with
// both indexes 0; for an indexed property that is just its first slot.
PropValue PropOf(const Control& ctrl, int nGetter)
{
    Lock lock(StateMutex());
    auto it = ctrl.props.find(PropKey{nGetter, 0, 0});
    return it == ctrl.props.end() ? PropValue() : it->second;
}

} // namespace zorvi
