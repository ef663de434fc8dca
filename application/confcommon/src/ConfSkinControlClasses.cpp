// The class step of each control class: what of a control beyond its layout
// is scaled, as tables of getter/setter pairs. A class's steps come in
// groups run in order; a group runs its pairs for every index value of its
// loops, and each pair is one step of a kind (an image, a text format, a
// value of 16, 32 or unsigned 32 bits, a margin group or record). Classes
// whose steps have a shape of their own (the combo box's drop list, the
// logo's states, the splitter bar's one setter, the container's scroll size)
// have a function of their own.
#include "ConfSkinManager.h"

#include "ConfScreenScale.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <iterator>

std::set<DUIFont*> g_setScaledFont;
std::set<void*> g_setScaledList;

namespace {

// ---- Scaled values by width ---------------------------------------------------

// 16 bits: the low 16 bits of the rounded product.
short ScaledValue(short nValue, double dScale)
{
    return static_cast<short>(static_cast<unsigned short>(SkinManager::RoundToNearest(dScale * nValue) & 0xFFFF));
}

int ScaledValue(int nValue, double dScale)
{
    return SkinManager::RoundToNearest(dScale * nValue);
}

// Unsigned 32 bits: rounded, kept within the range.
unsigned int ScaledValue(unsigned int uValue, double dScale)
{
    double dRounded = dScale * uValue + 0.5;
    if (std::isnan(dRounded) || dRounded < 0.0)
        return 0;
    if (dRounded >= static_cast<double>(UINT_MAX))
        return UINT_MAX;
    return static_cast<unsigned int>(dRounded);
}

// ---- Arguments of a pair ------------------------------------------------------

uint32_t Word(int nValue)
{
    return static_cast<uint32_t>(nValue);
}

// The getter's arguments before its out: the pattern's indexes in order.
DuiWords GetterWords(const CtrlStepArgs& args)
{
    DuiWords words;
    for (const char* p = args.pszSetterArgs; *p != '\0'; ++p) {
        if (*p == 'X')
            words.Add(Word(args.nX));
        else if (*p == 'Y')
            words.Add(Word(args.nY));
    }
    return words;
}

DuiWords SetterWords(const CtrlStepArgs& args, uint32_t ulValue, VARIANT_BOOL* pbResult)
{
    DuiWords words;
    for (const char* p = args.pszSetterArgs; *p != '\0'; ++p) {
        switch (*p) {
        case 'X':
            words.Add(Word(args.nX));
            break;
        case 'Y':
            words.Add(Word(args.nY));
            break;
        case 'V':
            words.Add(ulValue);
            break;
        case 'T':
            words.Add(Word(VARIANT_TRUE));
            break;
        case 'R':
            words.Add(pbResult);
            break;
        }
    }
    return words;
}

template <typename Pointee>
uint32_t Word(Pointee* pPointer)
{
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pPointer));
}

// The getter called with its indexes and the out; the out starts as given.
// False when the library reports a failure.
template <typename Out>
bool GetByPair(CtrlBase* pCtrl, DUICtrlClassPos getter, const CtrlStepArgs& args, Out& out)
{
    return SUCCEEDED(pCtrl->CallSelectedWithWords(getter, GetterWords(args).Add(&out)));
}

void SetByPair(CtrlBase* pCtrl, DUICtrlClassPos setter, const CtrlStepArgs& args, uint32_t ulValue)
{
    VARIANT_BOOL bResult = VARIANT_FALSE;
    pCtrl->CallSelectedWithWords(setter, SetterWords(args, ulValue, &bResult));
}

// The image the getter gives replaced by its scaled copy.
bool ReplaceImage(CtrlBase* pCtrl, DUICtrlClassPos getter, DUICtrlClassPos setter, const CtrlStepArgs& args,
                  double dScale)
{
    DUIImage* pImage = nullptr;
    GetByPair(pCtrl, getter, args, pImage);
    DUIImage* pScaled = nullptr;
    if (!SkinManager::ScaleImage(pImage, &pScaled, dScale))
        return false;
    SetByPair(pCtrl, setter, args, Word(pScaled));
    pScaled->Release();
    return true;
}

// ---- Kinds of step ------------------------------------------------------------

struct ClassStep;
typedef void (*StepKind)(CtrlBase* pCtrl, const ClassStep& step, const CtrlStepArgs& args, double dScale);

// One getter/setter pair of a class, with its setter's argument pattern.
struct ClassStep {
    StepKind pfnKind;
    DUICtrlClassPos getter;
    DUICtrlClassPos setter;
    const char* pszSetterArgs;
};

void ImageStep(CtrlBase* pCtrl, const ClassStep& step, const CtrlStepArgs& args, double dScale)
{
    SkinManager::ScaleCtrlImage(pCtrl, step.getter, step.setter, args, dScale);
}

// Written back only when its font was scaled in this call.
void TextFormatStep(CtrlBase* pCtrl, const ClassStep& step, const CtrlStepArgs& args, double)
{
    DUITextFormat* pTextFormat = nullptr;
    GetByPair(pCtrl, step.getter, args, pTextFormat);
    if (pTextFormat != nullptr && SkinManager::ScaleTextFormat(pTextFormat))
        SetByPair(pCtrl, step.setter, args, Word(pTextFormat));
}

// Written back in any case, also without a text format.
void TextFormatAlwaysStep(CtrlBase* pCtrl, const ClassStep& step, const CtrlStepArgs& args, double)
{
    DUITextFormat* pTextFormat = nullptr;
    GetByPair(pCtrl, step.getter, args, pTextFormat);
    if (pTextFormat != nullptr)
        SkinManager::ScaleTextFormat(pTextFormat);
    SetByPair(pCtrl, step.setter, args, Word(pTextFormat));
}

// The word a scaled value of the width Value is passed as.
template <typename Value>
uint32_t ValueWord(Value value)
{
    return static_cast<uint32_t>(static_cast<int>(value));
}
template <>
uint32_t ValueWord<unsigned int>(unsigned int uValue)
{
    return uValue;
}

// One value of the width Value, written back unless the library failed to
// give it: a value never read is not written over the skin's.
template <typename Value>
void ValueStep(CtrlBase* pCtrl, const ClassStep& step, const CtrlStepArgs& args, double dScale)
{
    Value value = 0;
    if (GetByPair(pCtrl, step.getter, args, value))
        SetByPair(pCtrl, step.setter, args, ValueWord(ScaledValue(value, dScale)));
}

void MarginsStep(CtrlBase* pCtrl, const ClassStep& step, const CtrlStepArgs&, double dScale)
{
    SkinManager::ScaleMargins(pCtrl, step.getter, step.setter, dScale);
}

// Four 32-bit values filled and read through one pointer; a record the
// library failed to give is not written back.
struct MarginRecord {
    int nValue[4];
};
static_assert(sizeof(MarginRecord) == 16, "margin record holds four 32-bit values");

void MarginRecordStep(CtrlBase* pCtrl, const ClassStep& step, const CtrlStepArgs&, double dScale)
{
    MarginRecord record;
    memset(&record, 0, sizeof(record));
    if (FAILED(pCtrl->CallSelected(step.getter, &record)))
        return;
    for (int& nValue : record.nValue)
        nValue = ScaledValue(nValue, dScale);
    pCtrl->CallSelected(step.setter, &record);
}

// Four 32-bit values by four outs, written back by value unless the library
// failed to give them.
void FourValuesStep(CtrlBase* pCtrl, const ClassStep& step, const CtrlStepArgs&, double dScale)
{
    int anValue[4] = {0, 0, 0, 0};
    if (FAILED(pCtrl->CallSelected(step.getter, &anValue[0], &anValue[1], &anValue[2], &anValue[3])))
        return;
    pCtrl->CallSelected(step.setter, ScaledValue(anValue[0], dScale), ScaledValue(anValue[1], dScale),
                        ScaledValue(anValue[2], dScale), ScaledValue(anValue[3], dScale));
}

// ---- Groups -------------------------------------------------------------------

struct IndexRun {
    const int* pnValues;
    size_t nCount;
    const int* begin() const { return pnValues; }
    const int* end() const { return pnValues + nCount; }
};
template <size_t N>
constexpr IndexRun Run(const int (&anValues)[N])
{
    return {anValues, N};
}

const int ONCE[] = {0};
const int ZERO_TO_ONE[] = {0, 1};
const int ZERO_TO_TWO[] = {0, 1, 2};
const int ZERO_TO_THREE[] = {0, 1, 2, 3};
const int ZERO_TO_FOUR[] = {0, 1, 2, 3, 4};
const int COMBO_TEXT_ORDER[] = {0, 1, 3, 2};
const int FALSE_TRUE[] = {VARIANT_FALSE, VARIANT_TRUE};
const int TRUE_FALSE[] = {VARIANT_TRUE, VARIANT_FALSE};

// Which factor a group scales by: the one the control's layout was scaled
// by, or the screen's, computed again.
enum class Factor { CALLERS, SCREEN };
// Where the second loop runs: around all the group's pairs, or inside each.
enum class InnerLoop { AROUND_PAIRS, PER_PAIR };

struct StepGroup {
    Factor factor;
    IndexRun outer; // X
    IndexRun inner; // Y
    InnerLoop innerLoop;
    const ClassStep* pSteps;
    size_t nStepCount;
};
template <size_t N>
constexpr StepGroup Group(Factor factor, IndexRun outer, IndexRun inner, const ClassStep (&steps)[N],
                          InnerLoop innerLoop = InnerLoop::AROUND_PAIRS)
{
    return {factor, outer, inner, innerLoop, steps, N};
}
template <size_t N>
constexpr StepGroup Group(Factor factor, IndexRun outer, const ClassStep (&steps)[N])
{
    return Group(factor, outer, Run(ONCE), steps);
}
template <size_t N>
constexpr StepGroup Group(Factor factor, const ClassStep (&steps)[N])
{
    return Group(factor, Run(ONCE), Run(ONCE), steps);
}

void RunStep(CtrlBase* pCtrl, const ClassStep& step, int nX, int nY, double dScale)
{
    step.pfnKind(pCtrl, step, CtrlStepArgs{step.pszSetterArgs, nX, nY}, dScale);
}

void RunGroup(CtrlBase* pCtrl, const StepGroup& group, double dCallersScale)
{
    double dScale = group.factor == Factor::CALLERS ? dCallersScale : SkinScaleFactor();
    const ClassStep* pEnd = group.pSteps + group.nStepCount;
    for (int nX : group.outer) {
        if (group.innerLoop == InnerLoop::PER_PAIR) {
            for (const ClassStep* pStep = group.pSteps; pStep != pEnd; ++pStep)
                for (int nY : group.inner)
                    RunStep(pCtrl, *pStep, nX, nY, dScale);
        } else {
            for (int nY : group.inner)
                for (const ClassStep* pStep = group.pSteps; pStep != pEnd; ++pStep)
                    RunStep(pCtrl, *pStep, nX, nY, dScale);
        }
    }
}

template <size_t N>
void RunGroups(CtrlBase* pCtrl, const StepGroup (&groups)[N], double dCallersScale)
{
    for (const StepGroup& group : groups)
        RunGroup(pCtrl, group, dCallersScale);
}

// The class step of a class whose steps are all table rows.
template <const auto& GROUPS>
void ScaleByTable(CtrlBase* pCtrl, double dScale)
{
    RunGroups(pCtrl, GROUPS, dScale);
}

const StepKind IMAGE = &ImageStep;
const StepKind TEXT_FORMAT = &TextFormatStep;
const StepKind TEXT_FORMAT_ALWAYS = &TextFormatAlwaysStep;
const StepKind VALUE_16 = &ValueStep<short>;
const StepKind VALUE_32 = &ValueStep<int>;
const StepKind VALUE_U32 = &ValueStep<unsigned int>;
const StepKind MARGINS = &MarginsStep;
const StepKind MARGIN_RECORD = &MarginRecordStep;
const StepKind FOUR_VALUES = &FourValuesStep;
const Factor CALLERS = Factor::CALLERS;
const Factor SCREEN = Factor::SCREEN;

// ---- The classes' tables --------------------------------------------------------

using FairyPos = DUICtrlPos::ScrollFairy;
const ClassStep SCROLL_FAIRY_VALUES[] = {
    {VALUE_32, FairyPos::GetMetric1, FairyPos::SetMetric1, "VTR"},
    {VALUE_32, FairyPos::GetMetric2, FairyPos::SetMetric2, "VTR"},
    {VALUE_32, FairyPos::GetMetric3, FairyPos::SetMetric3, "VTR"},
    {VALUE_32, FairyPos::GetMetric4, FairyPos::SetMetric4, "VTR"},
};
const StepGroup SCROLL_FAIRY[] = {Group(SCREEN, SCROLL_FAIRY_VALUES)};

// For i = 0..3 and b = F, T: every pair with (b, i).
using BarPos = DUICtrlPos::ScrollBar;
const ClassStep SCROLL_BAR_IMAGES[] = {
    {IMAGE, BarPos::GetImage1, BarPos::SetImage1, "YXVR"},
    {IMAGE, BarPos::GetImage2, BarPos::SetImage2, "YXVR"},
    {IMAGE, BarPos::GetImage3, BarPos::SetImage3, "YXVR"},
    {IMAGE, BarPos::GetImage4, BarPos::SetImage4, "YXVR"},
};
const StepGroup SCROLL_BAR[] = {Group(SCREEN, Run(ZERO_TO_THREE), Run(FALSE_TRUE), SCROLL_BAR_IMAGES)};

using ListPos = DUICtrlPos::ListView;
const ClassStep LIST_VIEW_VALUES[] = {
    {VALUE_16, ListPos::GetMetric1, ListPos::SetMetric1, "VTR"},
    {VALUE_16, ListPos::GetMetric2, ListPos::SetMetric2, "VTR"},
};
const StepGroup LIST_VIEW[] = {Group(SCREEN, LIST_VIEW_VALUES)};

using StaticPos = DUICtrlPos::Static;
const ClassStep STATIC_TEXT_FORMATS[] = {{TEXT_FORMAT, StaticPos::GetTextFormat, StaticPos::SetTextFormat, "XV"}};
const ClassStep STATIC_MARGINS[] = {{MARGINS, StaticPos::GetMargins, StaticPos::SetMargins, ""}};
const ClassStep STATIC_IMAGES[] = {{IMAGE, StaticPos::GetImage, StaticPos::SetImage, "XV"}};
const StepGroup STATIC[] = {
    Group(SCREEN, Run(ZERO_TO_ONE), STATIC_TEXT_FORMATS),
    Group(CALLERS, STATIC_MARGINS),
    Group(SCREEN, Run(ZERO_TO_ONE), STATIC_IMAGES),
};

using ButtonPos = DUICtrlPos::Button;
const ClassStep BUTTON_MARGINS[] = {{MARGINS, ButtonPos::GetMargins, ButtonPos::SetMargins, ""}};
const ClassStep BUTTON_TEXT_FORMATS[] = {{TEXT_FORMAT, ButtonPos::GetTextFormat, ButtonPos::SetTextFormat, "XV"}};
const ClassStep BUTTON_IMAGES[] = {
    {IMAGE, ButtonPos::GetImage1, ButtonPos::SetImage1, "XV"},
    {IMAGE, ButtonPos::GetImage2, ButtonPos::SetImage2, "XVTR"},
};
const StepGroup BUTTON[] = {
    Group(CALLERS, BUTTON_MARGINS),
    Group(SCREEN, Run(ZERO_TO_FOUR), BUTTON_TEXT_FORMATS),
    Group(SCREEN, Run(ZERO_TO_FOUR), BUTTON_IMAGES),
};

using CheckPos = DUICtrlPos::CheckBox;
const ClassStep CHECK_BOX_MARGINS[] = {{MARGINS, CheckPos::GetMargins, CheckPos::SetMargins, ""}};
const ClassStep CHECK_BOX_TEXT_FORMATS[] = {{TEXT_FORMAT, CheckPos::GetTextFormat, CheckPos::SetTextFormat, "XYV"}};
const ClassStep CHECK_BOX_IMAGES[] = {
    {IMAGE, CheckPos::GetImage1, CheckPos::SetImage1, "XYV"},
    {IMAGE, CheckPos::GetImage2, CheckPos::SetImage2, "XYVTR"},
};
const StepGroup CHECK_BOX[] = {
    Group(CALLERS, CHECK_BOX_MARGINS),
    Group(SCREEN, Run(ZERO_TO_THREE), Run(ZERO_TO_ONE), CHECK_BOX_TEXT_FORMATS),
    Group(SCREEN, Run(ZERO_TO_THREE), Run(ZERO_TO_TWO), CHECK_BOX_IMAGES),
};

// Its images: for each i, every pair with b = T, then F.
using RadioPos = DUICtrlPos::RadioBox;
const ClassStep RADIO_BOX_MARGINS[] = {{MARGINS, RadioPos::GetMargins, RadioPos::SetMargins, ""}};
const ClassStep RADIO_BOX_TEXT_FORMATS[] = {{TEXT_FORMAT, RadioPos::GetTextFormat, RadioPos::SetTextFormat, "XYVR"}};
const ClassStep RADIO_BOX_IMAGES[] = {
    {IMAGE, RadioPos::GetImage1, RadioPos::SetImage1, "XYVR"},
    {IMAGE, RadioPos::GetImage2, RadioPos::SetImage2, "XYVR"},
    {IMAGE, RadioPos::GetImage3, RadioPos::SetImage3, "XYVR"},
};
const StepGroup RADIO_BOX[] = {
    Group(CALLERS, RADIO_BOX_MARGINS),
    Group(SCREEN, Run(ZERO_TO_THREE), Run(TRUE_FALSE), RADIO_BOX_TEXT_FORMATS),
    Group(SCREEN, Run(ZERO_TO_THREE), Run(TRUE_FALSE), RADIO_BOX_IMAGES, InnerLoop::PER_PAIR),
};

using ComboPos = DUICtrlPos::ComboBox;
const ClassStep COMBO_BOX_TEXT_FORMATS[] = {{TEXT_FORMAT, ComboPos::GetTextFormat, ComboPos::SetTextFormat, "XV"}};
const ClassStep COMBO_BOX_IMAGES[] = {
    {IMAGE, ComboPos::GetImage1, ComboPos::SetImage1, "XVTR"},
    {IMAGE, ComboPos::GetImage2, ComboPos::SetImage2, "XVTR"},
    {IMAGE, ComboPos::GetImage3, ComboPos::SetImage3, "XVTR"},
};
const StepGroup COMBO_BOX[] = {
    Group(SCREEN, Run(COMBO_TEXT_ORDER), COMBO_BOX_TEXT_FORMATS),
    Group(SCREEN, Run(ZERO_TO_THREE), COMBO_BOX_IMAGES),
};
const ClassStep DROP_LIST_VALUES[] = {
    {VALUE_16, ComboPos::GetListMetric1, ComboPos::SetListMetric1, "VR"},
    {VALUE_16, ComboPos::GetListMetric2, ComboPos::SetListMetric2, "V"},
    {VALUE_16, ComboPos::GetListMetric3, ComboPos::SetListMetric3, "V"},
};
const ClassStep DROP_LIST_MARGINS[] = {{MARGIN_RECORD, ComboPos::GetListMargins, ComboPos::SetListMargins, ""}};
const ClassStep DROP_LIST_TEXT_FORMATS[] = {
    {TEXT_FORMAT, ComboPos::GetListTextFormat, ComboPos::SetListTextFormat, "XYVR"},
};
const StepGroup DROP_LIST[] = {
    Group(SCREEN, DROP_LIST_VALUES),
    Group(SCREEN, DROP_LIST_MARGINS),
    Group(SCREEN, Run(ZERO_TO_THREE), Run(TRUE_FALSE), DROP_LIST_TEXT_FORMATS),
};

// Its text formats: b = F with i = 0..3, then b = T, each with (i, b).
using PopupPos = DUICtrlPos::PopupSingleList;
const ClassStep POPUP_TEXT_FORMATS[] = {{TEXT_FORMAT, PopupPos::GetTextFormat, PopupPos::SetTextFormat, "YXVR"}};
const ClassStep POPUP_VALUES[] = {
    {VALUE_16, PopupPos::GetMetric1, PopupPos::SetMetric1, "VR"},
    {VALUE_16, PopupPos::GetMetric2, PopupPos::SetMetric2, "V"},
    {VALUE_16, PopupPos::GetMetric3, PopupPos::SetMetric3, "V"},
};
const ClassStep POPUP_MARGINS[] = {{MARGIN_RECORD, PopupPos::GetMargins, PopupPos::SetMargins, ""}};
const StepGroup POPUP_SINGLE_LIST[] = {
    Group(SCREEN, Run(FALSE_TRUE), Run(ZERO_TO_THREE), POPUP_TEXT_FORMATS),
    Group(SCREEN, POPUP_VALUES),
    Group(SCREEN, POPUP_MARGINS),
};

// Its text formats are written back in any case; the second one's setter
// takes the text format before the index.
using EditPos = DUICtrlPos::EditCtrl;
const ClassStep EDIT_MAIN_TEXT_FORMAT[] = {
    {TEXT_FORMAT_ALWAYS, EditPos::GetTextFormat1, EditPos::SetTextFormat1, "V"},
};
const ClassStep EDIT_TEXT_FORMATS[] = {{TEXT_FORMAT_ALWAYS, EditPos::GetTextFormat2, EditPos::SetTextFormat2, "VX"}};
const ClassStep EDIT_MARGINS[] = {{FOUR_VALUES, EditPos::GetMargins, EditPos::SetMargins, ""}};
const ClassStep EDIT_IMAGES[] = {{IMAGE, EditPos::GetImage, EditPos::SetImage, "XV"}};
const StepGroup EDIT_CTRL[] = {
    Group(SCREEN, EDIT_MAIN_TEXT_FORMAT),
    Group(SCREEN, Run(ZERO_TO_THREE), EDIT_TEXT_FORMATS),
    Group(SCREEN, EDIT_MARGINS),
    Group(SCREEN, Run(ZERO_TO_THREE), EDIT_IMAGES),
};

using AnimatePos = DUICtrlPos::Animate;
const ClassStep ANIMATE_IMAGES[] = {{IMAGE, AnimatePos::GetImage, AnimatePos::SetImage, "VT"}};
const StepGroup ANIMATE[] = {Group(SCREEN, ANIMATE_IMAGES)};

using SliderPos = DUICtrlPos::SliderBar;
const ClassStep SLIDER_BAR_IMAGES[] = {
    {IMAGE, SliderPos::GetImage1, SliderPos::SetImage1, "VTR"},
    {IMAGE, SliderPos::GetImage2, SliderPos::SetImage2, "VTR"},
    {IMAGE, SliderPos::GetImage3, SliderPos::SetImage3, "VTR"},
};
const ClassStep SLIDER_BAR_STATE_IMAGES[] = {{IMAGE, SliderPos::GetImage4, SliderPos::SetImage4, "XVTR"}};
const StepGroup SLIDER_BAR[] = {
    Group(SCREEN, SLIDER_BAR_IMAGES),
    Group(SCREEN, Run(ZERO_TO_THREE), SLIDER_BAR_STATE_IMAGES),
};

using ProgressPos = DUICtrlPos::ProgressBar;
const ClassStep PROGRESS_BAR_IMAGES[] = {
    {IMAGE, ProgressPos::GetImage1, ProgressPos::SetImage1, "VR"},
    {IMAGE, ProgressPos::GetImage2, ProgressPos::SetImage2, "VR"},
    {IMAGE, ProgressPos::GetImage3, ProgressPos::SetImage3, "VR"},
    {IMAGE, ProgressPos::GetImage4, ProgressPos::SetImage4, "VR"},
};
const ClassStep PROGRESS_BAR_VALUES[] = {
    {VALUE_U32, ProgressPos::GetMetric1, ProgressPos::SetMetric1, "VR"},
    {VALUE_U32, ProgressPos::GetMetric2, ProgressPos::SetMetric2, "VR"},
    {VALUE_U32, ProgressPos::GetMetric3, ProgressPos::SetMetric3, "VR"},
};
const StepGroup PROGRESS_BAR[] = {
    Group(SCREEN, PROGRESS_BAR_IMAGES),
    Group(SCREEN, PROGRESS_BAR_VALUES),
};

// Classes in the order their names are compared.
const ControlClass CONTROL_CLASSES[] = {
    {L"ScrollContainer", &SkinManager::ScaleScrollContainer},
    {L"ScrollFairy", &ScaleByTable<SCROLL_FAIRY>},
    {L"ScrollBar", &ScaleByTable<SCROLL_BAR>},
    {L"ListView", &ScaleByTable<LIST_VIEW>},
    {L"Static", &ScaleByTable<STATIC>},
    {L"Button", &ScaleByTable<BUTTON>},
    {L"CheckBox", &ScaleByTable<CHECK_BOX>},
    {L"RadioBox", &ScaleByTable<RADIO_BOX>},
    {L"ComboBox", [](CtrlBase* pCtrl, double) { SkinManager::ScaleComboBox(pCtrl); }},
    {L"PopupSingleList", &ScaleByTable<POPUP_SINGLE_LIST>},
    {L"SplitterBar", [](CtrlBase* pCtrl, double) { SkinManager::ScaleSplitterBar(pCtrl); }},
    {L"EditCtrl", &ScaleByTable<EDIT_CTRL>},
    {L"UIForm", nullptr},
    {L"Animate", &ScaleByTable<ANIMATE>},
    {L"SliderBar", &ScaleByTable<SLIDER_BAR>},
    {L"ProgressBar", &ScaleByTable<PROGRESS_BAR>},
    {L"LogoObj", [](CtrlBase* pCtrl, double) { SkinManager::ScaleLogoObj(pCtrl); }},
};

// The logo's states and the margins of a text format, in the order they
// are scaled.
const int LOGO_STATE_COUNT = 4;
struct MarginPair {
    DUITextFormatPos getter;
    DUITextFormatPos setter;
};
const MarginPair TEXT_MARGINS[] = {
    {DUITextFormatPos::GetMargin1, DUITextFormatPos::SetMargin1},
    {DUITextFormatPos::GetMargin3, DUITextFormatPos::SetMargin3},
    {DUITextFormatPos::GetMargin2, DUITextFormatPos::SetMargin2},
    {DUITextFormatPos::GetMargin4, DUITextFormatPos::SetMargin4},
};

bool IsAllZero(const DUIFontData& fontData)
{
    static const DUIFontData ZERO = {};
    return memcmp(&fontData, &ZERO, sizeof(fontData)) == 0;
}

} // namespace

const ControlClass* FindControlClass(const std::wstring& wstrClassName)
{
    for (const ControlClass& controlClass : CONTROL_CLASSES)
        if (wstrClassName == controlClass.pwszName)
            return &controlClass;
    return nullptr;
}

bool SkinManager::ScaleCtrlImage(CtrlBase* pCtrl, DUICtrlClassPos getter, DUICtrlClassPos setter,
                                 const CtrlStepArgs& args, double dScale)
{
    return pCtrl->GetResource() != nullptr && ReplaceImage(pCtrl, getter, setter, args, dScale);
}

void SkinManager::ScaleMargins(CtrlBase* pCtrl, DUICtrlClassPos getter, DUICtrlClassPos setter, double dScale)
{
    VARIANT_BOOL bFlag = VARIANT_FALSE;
    unsigned int auValue[4] = {0, 0, 0, 0};
    pCtrl->CallSelected(getter, &bFlag, &auValue[0], &auValue[1], &auValue[2], &auValue[3]);
    if (bFlag != VARIANT_TRUE)
        return;
    pCtrl->CallSelected(setter, VARIANT_TRUE, ScaledValue(auValue[0], dScale), ScaledValue(auValue[1], dScale),
                        ScaledValue(auValue[2], dScale), ScaledValue(auValue[3], dScale));
}

// A font is marked only once it was scaled. When the library fails to give
// its record, or gives one all zero (written back, that would erase a font
// that many controls share), the text format is left as it was and the
// font unmarked, so that a later visit can still scale both.
bool SkinManager::ScaleTextFormat(DUITextFormat* pTextFormat)
{
    if (pTextFormat == nullptr)
        return false;
    DUIFont* pFont = pTextFormat->GetFont();
    if (pFont == nullptr || g_setScaledFont.count(pFont) != 0)
        return false;
    DUIFontData fontData;
    if (!pFont->GetFontData(&fontData) || IsAllZero(fontData))
        return false;
    fontData.nField1 = ScaledValue(fontData.nField1, SkinScaleFactor());
    fontData.nField2 = ScaledValue(fontData.nField2, SkinScaleFactor());
    pFont->SetFontData(fontData);
    g_setScaledFont.insert(pFont);
    pTextFormat->SetFont(pFont);

    short anMargin[4];
    for (size_t i = 0; i < std::size(TEXT_MARGINS); ++i)
        anMargin[i] = pTextFormat->GetMargin(TEXT_MARGINS[i].getter);
    for (size_t i = 0; i < std::size(TEXT_MARGINS); ++i)
        pTextFormat->SetMargin(TEXT_MARGINS[i].setter, ScaledValue(anMargin[i], SkinScaleFactor()));
    return true;
}

void SkinManager::ScaleComboDropList(CtrlBase* pCombo)
{
    void* pDropList = nullptr;
    pCombo->CallSelected(DUICtrlPos::ComboBox::GetDropList, &pDropList);
    if (pDropList == nullptr || !g_setScaledList.insert(pDropList).second)
        return;
    RunGroups(pCombo, DROP_LIST, SkinScaleFactor());
}

void SkinManager::ScaleComboBox(CtrlBase* pCombo)
{
    ScaleComboDropList(pCombo);
    RunGroups(pCombo, COMBO_BOX, SkinScaleFactor());
}

// The first state whose image cannot be scaled ends the work; the state
// shown before is set back either way, when it could be read.
void SkinManager::ScaleLogoObj(CtrlBase* pLogo)
{
    if (pLogo->GetResource() == nullptr)
        return;
    double dScale = SkinScaleFactor();
    int nSavedState = DUI_NO_INDEX;
    bool bSaved = SUCCEEDED(pLogo->CallSelected(DUICtrlPos::LogoObj::GetStateIndex, &nSavedState));
    for (int nState = 0; nState < LOGO_STATE_COUNT; ++nState) {
        pLogo->CallSelected(DUICtrlPos::LogoObj::SetStateIndex, nState);
        if (!ReplaceImage(pLogo, DUICtrlPos::LogoObj::GetImage, DUICtrlPos::LogoObj::SetImage, {"VTR", 0, 0},
                          dScale))
            break;
    }
    if (bSaved)
        pLogo->CallSelected(DUICtrlPos::LogoObj::SetStateIndex, nSavedState);
}

// The setter takes the second value first; both are written only when both
// were read.
void SkinManager::ScaleSplitterBar(CtrlBase* pSplitter)
{
    double dScale = SkinScaleFactor();
    int nFirst = 0;
    int nSecond = 0;
    bool bFirst = SUCCEEDED(pSplitter->CallSelected(DUICtrlPos::SplitterBar::GetMetric1, &nFirst));
    bool bSecond = SUCCEEDED(pSplitter->CallSelected(DUICtrlPos::SplitterBar::GetMetric2, &nSecond));
    if (bFirst && bSecond)
        pSplitter->CallSelected(DUICtrlPos::SplitterBar::SetMetrics, ScaledValue(nSecond, dScale),
                                ScaledValue(nFirst, dScale));
}

void SkinManager::ScaleScrollContainer(CtrlBase* pContainer, double dScale)
{
    int nStep = 0;
    if (SUCCEEDED(pContainer->CallSelected(DUICtrlPos::ScrollContainer::GetScrollStep, &nStep)))
        pContainer->CallSelected(DUICtrlPos::ScrollContainer::SetScrollStep, ScaledValue(nStep, dScale),
                                 VARIANT_TRUE);
    VARIANT_BOOL bFlag = VARIANT_FALSE;
    unsigned int uWidth = 0;
    unsigned int uHeight = 0;
    pContainer->CallSelected(DUICtrlPos::ScrollContainer::GetScrollSize, &bFlag, &uWidth, &uHeight);
    if (bFlag == VARIANT_TRUE)
        pContainer->SetScrollSize(true, ScaledValue(uWidth, dScale), ScaledValue(uHeight, dScale));
}
