// The operations of images, their pictures, text formats, fonts and a
// container's scroll size, and calls whose arguments are put together while
// the program runs, on an object of the test's own that sees every argument
// word as it is passed: its table knows the positions of those operations
// and ends the process at any other.
#include "DuiInterface.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// Number of slots in the table. TestObject::At does not check its index, so a position used in a
// test must stay below this.
const int TABLE_SIZE = 400;

// What the object's operations saw.
struct Seen {
    std::vector<int> positions;
    // Argument words in the order the stubs note them, with no separator between calls. Pointers
    // taken by TakePointer go to pPointer instead.
    std::vector<unsigned long> values;
    DUIFontData fontData;
    void* pPointer;
};
// Global because the stubs are free functions, called with nothing that leads back to the fixture.
Seen g_seen;
HRESULT g_hrAnswer = S_OK;

// A template, so that each slot holds a function that knows its own number. It ends the process
// instead of returning: where __stdcall makes the callee pop the arguments, a stub that does not
// know their count would return with the stack out of balance. ExitProcess does not flush the C
// runtime's streams, hence the flush before it.
template <int N>
HRESULT __stdcall Unexpected(void*)
{
    fprintf(stderr, "operation at unexpected position %d\n", N);
    fflush(stderr);
    ExitProcess(3);
}

// Expands the sequence 0, 1, 2 and so on into one trap per slot, so element 13 is Unexpected<13>.
template <std::size_t... N>
std::vector<void*> TrapTable(std::index_sequence<N...>)
{
    return {reinterpret_cast<void*>(&Unexpected<static_cast<int>(N)>)...};
}

void Note(int nPosition, std::initializer_list<unsigned long> values = {})
{
    g_seen.positions.push_back(nPosition);
    g_seen.values.insert(g_seen.values.end(), values);
}

// One object of the test's own: its first word points to its table.
struct TestObject {
    // Must stay the first member, and the struct must have no virtual functions: a call through an
    // interface takes the object's first word as the address of its table.
    void** pTable;
    std::vector<void*> table;

    // pTable is declared before the vector, so it is set in the body, once the vector exists. At
    // replaces elements in place and the vector never grows, which keeps the address valid. A
    // copied object would still point to the table of its source.
    TestObject() : table(TrapTable(std::make_index_sequence<TABLE_SIZE>())) { pTable = table.data(); }
    // The cast drops the signature, so the compiler cannot check it: pfn must be __stdcall and
    // take the object first, then exactly the arguments the caller passes.
    template <typename Operation>
    void At(int nPosition, Operation pfn)
    {
        table[nPosition] = reinterpret_cast<void*>(pfn);
    }
    // The same address seen as another interface, with no conversion. One object can thus play
    // image, font and layout in a single test, as long as their positions do not clash.
    template <typename Interface>
    Interface* As()
    {
        return reinterpret_cast<Interface*>(this);
    }
};

// Its slots all keep their traps, so the tests may compare its address but an operation called on
// it ends the process.
TestObject g_other; // stands for objects handed out

template <int N>
HRESULT __stdcall GivePointer(void*, void** ppOut)
{
    Note(N);
    *ppOut = &g_other;
    return g_hrAnswer;
}

template <int N>
HRESULT __stdcall TakePointer(void*, void* p)
{
    Note(N);
    g_seen.pPointer = p;
    return g_hrAnswer;
}

// Value fixes how many bytes are written through pOut: a short fills two, so a negative answer
// such as -2 arrives intact only if the caller reads it back as a signed 16-bit value.
template <int N, typename Value, Value ANSWER>
HRESULT __stdcall GiveValue(void*, Value* pOut)
{
    Note(N);
    *pOut = ANSWER;
    return g_hrAnswer;
}

template <int N>
HRESULT __stdcall TakeValue(void*, int nValue)
{
    Note(N, {static_cast<unsigned long>(nValue)});
    return g_hrAnswer;
}

// Writes nothing to the record, so whatever the caller finds there afterwards was put there by the
// getter itself.
template <int N>
HRESULT __stdcall LeaveRecord(void*, void*)
{
    Note(N);
    return g_hrAnswer;
}

// SysStringLen gives 0 for a null string as well as for an empty one, but wcscmp needs the null
// check. A path other than a.png yields a null object together with the usual answer, so success
// with nothing created can be tested.
HRESULT __stdcall CreateImage(void*, BSTR bstrPath, void** ppOut)
{
    Note(12, {SysStringLen(bstrPath)});
    *ppOut = (bstrPath != nullptr && wcscmp(bstrPath, L"a.png") == 0) ? &g_other : nullptr;
    return g_hrAnswer;
}

// The length 7 counts the embedded null: two characters, the null, then four more. By the BSTR
// convention the string belongs to the receiver, who frees it.
HRESULT __stdcall GetPictureName(void*, BSTR* pbstrName)
{
    Note(7);
    *pbstrName = SysAllocStringLen(L"ok\0tail", 7);
    return g_hrAnswer;
}

HRESULT __stdcall ExportBitmap(void*, unsigned long ulFirst, unsigned long ulSecond, HBITMAP* phOut)
{
    Note(40, {ulFirst, ulSecond});
    *phOut = reinterpret_cast<HBITMAP>(0x1234);
    return g_hrAnswer;
}

// Takes the record by value, so the bytes compared later are those that travelled as arguments,
// not those behind a pointer.
HRESULT __stdcall SetFontData(void*, DUIFontData fontData)
{
    Note(35);
    g_seen.fontData = fontData;
    return g_hrAnswer;
}

HRESULT __stdcall SelectCtrl(void*, unsigned long hCtrl)
{
    Note(177, {hCtrl});
    return g_hrAnswer;
}

HRESULT __stdcall SetScrollSize(void*, int nFlag, unsigned long ulWidth, unsigned long ulHeight)
{
    Note(194, {static_cast<unsigned long>(nFlag), ulWidth, ulHeight});
    return g_hrAnswer;
}

class PositionTable : public ::testing::Test {
protected:
    // The globals outlive a test, and one test leaves E_FAIL as the answer. m_object needs no
    // reset, since each test gets a new fixture with a fresh table of traps.
    void SetUp() override
    {
        g_seen = Seen();
        g_hrAnswer = S_OK;
    }
    std::vector<int> Positions() const { return g_seen.positions; }
    std::vector<unsigned long> Values() const { return g_seen.values; }

    TestObject m_object;
};

TEST_F(PositionTable, ImageOperations)
{
    m_object.At(13, &GivePointer<13>);
    m_object.At(32, &GiveValue<32, int, 2>);
    m_object.At(33, &GivePointer<33>);
    m_object.At(53, &GiveValue<53, unsigned long, 0xA0A0A0A0ul>);
    m_object.At(55, &GiveValue<55, unsigned long, 0xB0B0B0B0ul>);
    m_object.At(66, &TakePointer<66>);
    DUIImage* pImage = m_object.As<DUIImage>();

    EXPECT_EQ(reinterpret_cast<DUIRes*>(&g_other), pImage->GetResource());
    // The stub returns S_OK and writes 2 through its pointer, so the 2 expected here can come only
    // from the out parameter.
    EXPECT_EQ(2, pImage->Release());
    EXPECT_EQ(reinterpret_cast<DUIImageInfo*>(&g_other), pImage->GetInfo());
    EXPECT_EQ(0xA0A0A0A0ul, pImage->GetExportParamA());
    EXPECT_EQ(0xB0B0B0B0ul, pImage->GetExportParamB());
    DUIGeometry geometry = {};
    pImage->SetGeometry(&geometry);
    EXPECT_EQ(&geometry, g_seen.pPointer);
    EXPECT_EQ((std::vector<int>{13, 32, 33, 53, 55, 66}), Positions());
}

TEST_F(PositionTable, RecordGettersZeroFillAndReportAFailure)
{
    m_object.At(65, &LeaveRecord<65>);
    m_object.At(33, &LeaveRecord<33>);
    m_object.At(27, &LeaveRecord<27>);

    // Must be at least as long as the largest record compared with it, since memcmp reads
    // sizeof(record) bytes from it.
    const unsigned char zeros[64] = {0};
    DUIGeometry geometry;
    // Filled with a nonzero byte first, so that zeros found afterwards prove the getter cleared
    // the record.
    memset(&geometry, 0xCC, sizeof(geometry));
    EXPECT_TRUE(m_object.As<DUIImage>()->GetGeometry(&geometry));
    EXPECT_EQ(0, memcmp(&geometry, zeros, sizeof(geometry)));
    DUIFontData fontData;
    memset(&fontData, 0xCC, sizeof(fontData));
    EXPECT_TRUE(m_object.As<DUIFont>()->GetFontData(&fontData));
    EXPECT_EQ(0, memcmp(&fontData, zeros, sizeof(fontData)));
    DUIPosition position;
    memset(&position, 0xCC, sizeof(position));
    EXPECT_TRUE(m_object.As<DUILayout>()->GetPosition(&position));
    EXPECT_EQ(0, memcmp(&position, zeros, sizeof(position)));

    // The stubs still note their positions when they answer with a failure, so the three positions
    // are expected twice.
    g_hrAnswer = E_FAIL;
    EXPECT_FALSE(m_object.As<DUIImage>()->GetGeometry(&geometry));
    EXPECT_FALSE(m_object.As<DUIFont>()->GetFontData(&fontData));
    EXPECT_FALSE(m_object.As<DUILayout>()->GetPosition(&position));
    EXPECT_EQ((std::vector<int>{65, 33, 27, 65, 33, 27}), Positions());
}

TEST_F(PositionTable, PictureOperations)
{
    m_object.At(7, &GetPictureName);
    m_object.At(38, &GiveValue<38, short, -2>);
    m_object.At(39, &GiveValue<39, short, 300>);
    m_object.At(40, &ExportBitmap);
    DUIImageInfo* pInfo = m_object.As<DUIImageInfo>();

    EXPECT_EQ(L"ok", pInfo->GetName()) << "cut at the embedded null";
    EXPECT_EQ(-2, pInfo->GetWidth());
    EXPECT_EQ(300, pInfo->GetHeight());
    EXPECT_EQ(reinterpret_cast<HBITMAP>(0x1234), pInfo->ExportBitmap(0xB, 0xA));
    EXPECT_EQ((std::vector<int>{7, 38, 39, 40}), Positions());
    EXPECT_EQ((std::vector<unsigned long>{0xB, 0xA}), Values()) << "value B first";
}

TEST_F(PositionTable, TextFormatAndFontOperations)
{
    m_object.At(45, &GivePointer<45>);
    m_object.At(46, &TakePointer<46>);
    // The four answers differ, so a margin read from another margin's position would show.
    m_object.At(61, &GiveValue<61, short, 1>);
    m_object.At(63, &GiveValue<63, short, 3>);
    m_object.At(65, &GiveValue<65, short, 5>);
    m_object.At(67, &GiveValue<67, short, -7>);
    m_object.At(62, &TakeValue<62>);
    m_object.At(64, &TakeValue<64>);
    m_object.At(66, &TakeValue<66>);
    m_object.At(68, &TakeValue<68>);
    m_object.At(35, &SetFontData);
    DUITextFormat* pFormat = m_object.As<DUITextFormat>();

    EXPECT_EQ(reinterpret_cast<DUIFont*>(&g_other), pFormat->GetFont());
    pFormat->SetFont(reinterpret_cast<DUIFont*>(&g_other));
    EXPECT_EQ(&g_other, g_seen.pPointer);
    EXPECT_EQ(1, pFormat->GetMargin(DUITextFormatPos::GetMargin1));
    EXPECT_EQ(3, pFormat->GetMargin(DUITextFormatPos::GetMargin2));
    EXPECT_EQ(5, pFormat->GetMargin(DUITextFormatPos::GetMargin3));
    EXPECT_EQ(-7, pFormat->GetMargin(DUITextFormatPos::GetMargin4));
    pFormat->SetMargin(DUITextFormatPos::SetMargin1, 10);
    pFormat->SetMargin(DUITextFormatPos::SetMargin2, 30);
    pFormat->SetMargin(DUITextFormatPos::SetMargin3, 50);
    pFormat->SetMargin(DUITextFormatPos::SetMargin4, -70);

    DUIFontData fontData;
    // Bytes 1 to 44, none zero and no two alike, so a lost, shifted or repeated byte changes the
    // comparison.
    for (unsigned i = 0; i < sizeof(fontData); ++i)
        reinterpret_cast<unsigned char*>(&fontData)[i] = static_cast<unsigned char>(i + 1);
    m_object.As<DUIFont>()->SetFontData(fontData);
    EXPECT_EQ(0, memcmp(&fontData, &g_seen.fontData, sizeof(fontData))) << "all 44 bytes by value";

    EXPECT_EQ((std::vector<int>{45, 46, 61, 63, 65, 67, 62, 64, 66, 68, 35}), Positions());
    // A 16-bit margin travels as a 32-bit value with its sign.
    EXPECT_EQ((std::vector<unsigned long>{10, 30, 50, 0xFFFFFFBAul}), Values());
}

TEST_F(PositionTable, CreateImageTakesThePathAsAString)
{
    m_object.At(12, &CreateImage);
    DUIRes* pRes = m_object.As<DUIRes>();
    EXPECT_EQ(reinterpret_cast<DUIImage*>(&g_other), pRes->CreateImage(L"a.png"));
    EXPECT_EQ(nullptr, pRes->CreateImage(L""));
    EXPECT_EQ((std::vector<int>{12, 12}), Positions());
    EXPECT_EQ((std::vector<unsigned long>{5, 0}), Values());
}

TEST_F(PositionTable, ScrollSizeIsSetRightAfterTheSelection)
{
    m_object.At(177, &SelectCtrl);
    m_object.At(194, &SetScrollSize);
    CtrlBase ctrl = {0, 0x51, m_object.As<DUICtrl>()};
    // The flag arrives as a full word: true as 0xFFFFFFFF, false as 0. The control's 0x51 is
    // selected anew before each call, even though it is the same control.
    ctrl.SetScrollSize(true, 400, 0xFFFFFFF0u);
    ctrl.SetScrollSize(false, 1, 2);
    EXPECT_EQ((std::vector<int>{177, 194, 177, 194}), Positions());
    EXPECT_EQ((std::vector<unsigned long>{0x51, 0xFFFFFFFFul, 400, 0xFFFFFFF0u, 0x51, 0, 1, 2}), Values());
}

} // namespace

namespace {

// Notes 100 plus its own number of words as the position, so the noted position also tells which
// arity ran. It must sit in the slot of that number.
template <typename... Words>
HRESULT __stdcall TakeWords(void*, Words... words)
{
    Note(static_cast<int>(100 + sizeof...(Words)), {static_cast<unsigned long>(words)...});
    return g_hrAnswer;
}

TEST_F(PositionTable, WordsPutTogetherWhileRunningArePassedInOrder)
{
    typedef uint32_t W;
    m_object.At(100, &TakeWords<>);
    m_object.At(101, &TakeWords<W>);
    m_object.At(102, &TakeWords<W, W>);
    m_object.At(103, &TakeWords<W, W, W>);
    m_object.At(104, &TakeWords<W, W, W, W>);
    m_object.At(105, &TakeWords<W, W, W, W, W>);
    m_object.At(106, &TakeWords<W, W, W, W, W, W>);
    std::vector<unsigned long> expected;
    for (int nCount = 0; nCount <= DuiWords::MAX_WORDS; ++nCount) {
        DuiWords words;
        for (int i = 0; i < nCount; ++i) {
            // No value occurs twice in the whole run: one word gives 0xB0, two give 0xC0 and 0xC1,
            // six give 0x100 to 0x105. A swapped or stale word therefore shows.
            words.Add(static_cast<uint32_t>(0xA0 + 0x10 * nCount + i));
            expected.push_back(0xA0 + 0x10 * nCount + i);
        }
        EXPECT_EQ(S_OK, CallAtPositionWithWords(&m_object, 100 + nCount, words));
    }
    EXPECT_EQ((std::vector<int>{100, 101, 102, 103, 104, 105, 106}), Positions());
    EXPECT_EQ(expected, Values());

    // A word beyond the last is dropped, never written past the record.
    DuiWords full;
    for (int i = 0; i < DuiWords::MAX_WORDS + 2; ++i)
        full.Add(static_cast<uint32_t>(i));
    EXPECT_EQ(DuiWords::MAX_WORDS, full.Count());
}

TEST_F(PositionTable, ClassOperationsByWordsComeRightAfterTheSelection)
{
    m_object.At(177, &SelectCtrl);
    m_object.At(102, &TakeWords<uint32_t, uint32_t>);
    CtrlBase ctrl = {0, 0x77, m_object.As<DUICtrl>()};
    DuiWords words;
    int nOut = 0;
    // Mixes a negative number and an address, both of which must arrive as plain words. Two words
    // call for the two-word stub, hence slot 102.
    words.Add(static_cast<uint32_t>(-1)).Add(&nOut);
    // Any class's position will do: 102 is none of the contract's.
    EXPECT_EQ(S_OK, ctrl.CallSelectedWithWords(static_cast<DUICtrlPos::ScrollBar>(102), words));
    EXPECT_EQ((std::vector<int>{177, 102}), Positions());
    EXPECT_EQ((std::vector<unsigned long>{0x77, 0xFFFFFFFFul, static_cast<unsigned long>(reinterpret_cast<uintptr_t>(&nOut))}),
              Values());
    // With no interface there is no table to call through, so the call must report E_POINTER
    // rather than reach a position.
    CtrlBase none = {0, 0x78, nullptr};
    EXPECT_EQ(E_POINTER, none.CallSelectedWithWords(DUICtrlPos::ScrollBar::GetImage1, words));
}

} // namespace
