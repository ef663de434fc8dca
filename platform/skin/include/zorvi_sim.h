// Test interface of the skin library stand-in (Zorvi32.dll). Tests and the
// demo link it to read the log of the calls the component made, look at the
// controls, script answers and act as the user would.
//
// Names of objects, as the log gives them and the scripts match them:
//   DUIRes         the layout file's name ("ConfAudioUI.dui")
//   DirectUI       the layout's name ("ConfAudioSettingDui"); DUIRect likewise
//   DUICtrl        the name of the control the operation acts on
//   DUILayout      the name of its control
//   DUIImage       the image's name in the skin image file; a created image's
//                  is its file's name without folder and extension
//   DUIImageInfo   its picture's name (the same two ways)
//   DUITextFormat, DUIFont   their names in the skin image file
// A script's object "*" matches every object of its interface.
//
// Every operation and export is meant for the thread that owns the skinned
// window; the log, the scripts and the lookups may be read from any thread.
#pragma once
#include <windows.h>

#include <cstdint>

#ifdef ZORVI_SIM_BUILD
#define ZORVI_SIM_API __declspec(dllexport)
#else
#define ZORVI_SIM_API __declspec(dllimport)
#endif

// Exit code of a process that called a position outside the contract.
#define ZORVI_SIM_EXIT_OUT_OF_CONTRACT 90

// Kinds of scripted answers. A failure value is null for an object or a
// text, 0 for a handle, a count or a coordinate, -1 for an index or a mode,
// VARIANT_FALSE for a VARIANT_BOOL; a record has none and stays untouched.
enum ZorviSimAnswer {
    ZORVI_SIM_FAIL = 1,      // the call does nothing, answers E_FAIL and its out's failure value
    ZORVI_SIM_UNTOUCHED = 2, // the call does nothing and leaves its outs as the caller set them
    ZORVI_SIM_VALUE = 3,     // the call runs, its number out answers the value (0: a null object)
    ZORVI_SIM_TEXT = 4,      // the call runs, its text out answers the text
    ZORVI_SIM_NULL_TEXT = 5, // the call runs, its text out answers a null text
};

// One logged call. Texts are UTF-8 and end with a zero; longer ones are cut.
struct ZorviSimCall {
    char szInterface[16];  // "DUICtrl"
    char szObject[128];    // see the names above
    int nPosition;
    char szOperation[32];  // "SetText"
    char szArgs[512];      // arguments: numbers in decimal, texts in double quotes, null for a null text
    char szAnswer[512];    // what the outs answered; empty without outs
    uint32_t ulThreadId;
    int bViolation;        // the call broke a rule of the contract (it failed and left its outs untouched)
};

// When one logged call ran, in QueryPerformanceCounter ticks (a clock that
// all processes of the machine share), and how much of it went to platform
// work: real windows made, moved, shown or marked for painting, and
// pictures decoded by GDI+.
struct ZorviSimCallTime {
    char szInterface[16];
    char szOperation[32];
    int nPosition;
    int64_t llStart;   // when the call began
    int64_t llEnd;     // when it answered, before its log entry was written
    int64_t llWindows;
    int64_t llGdiplus;
};

// What a control holds now.
struct ZorviSimCtrlState {
    char szClass[32];
    char szName[128];
    char szText[512]; // Static and Button: the text; ComboBox: the text shown in the box
    uint32_t ulHandle;
    HWND hWnd;        // its window; null once destroyed
    int nItemCount;   // ComboBox items (zorvi_sim_get_item gives each)
    int nCurSel;      // -1 when none
    int nRangeMin;
    int nRangeMax;
    int nPos;         // SliderBar thumb
    int nLevel;       // SliderBar level bar, as the last SetStatePos gave it
    int bVisible;
    RECT rcPlaced;    // placed rectangle, in the client coordinates of the layout's window
    int nHorzMode;
    int nVertMode;
    int nHorzSizeMode;
    int nVertSizeMode;
    int32_t anPosition[10];
};

// Kinds of class properties.
enum ZorviSimPropertyKind {
    ZORVI_SIM_PROP_IMAGE = 1,
    ZORVI_SIM_PROP_TEXT_FORMAT = 2,
    ZORVI_SIM_PROP_DROP_LIST = 3,
    ZORVI_SIM_PROP_VALUE = 4,       // anValues[0]
    ZORVI_SIM_PROP_MARGINS = 5,     // nFlag and four unsigned margins
    ZORVI_SIM_PROP_RECORD = 6,      // four values passed by one pointer
    ZORVI_SIM_PROP_FOUR = 7,        // four values passed one by one
    ZORVI_SIM_PROP_SCROLL_SIZE = 8, // nFlag and two unsigned sizes
    ZORVI_SIM_PROP_STATE_INDEX = 9, // anValues[0]
    ZORVI_SIM_PROP_STATE_IMAGE = 10,
};

// What one class property of a control holds now.
struct ZorviSimProperty {
    int nKind;
    int nWidth;            // of a value: 16, 32, or -32 for an unsigned one; 0 otherwise
    void* pObject;         // image, text format or drop list; null when none
    int nFlag;             // margins and scroll size: the flag, a VARIANT_BOOL
    int32_t anValues[4];   // a 16-bit value sign-extended, an unsigned one by its bits
    int nWrites;           // how often its setter wrote it since the control was built
};

// An image: a picture with its geometry.
struct ZorviSimImage {
    char szName[128];
    char szPicture[128];   // as DUIImageInfo::GetName gives it
    char szFile[520];      // the picture's file, UTF-8
    int nWidth;            // the picture's size; 0 by 0 until it is decoded
    int nHeight;
    int nAlpha;            // export value A, 0 to 255
    int32_t anGeometry[9];
    int nRefs;             // its references, of which nHolds are the resource's and
    int nHolds;            // the control properties' that hold it
    int bCreated;          // made by DUIRes::CreateImage
};

struct ZorviSimFont {
    char szName[64];
    int32_t nHeight;       // the record's first two fields
    int32_t nWidth;
    uint8_t abRecord[44];  // the whole record
    int nWrites;           // by DUIFont::SetFontData
};

struct ZorviSimTextFormat {
    char szName[64];
    void* pFont;
    int anMargins[4];      // left, top, right, bottom (getters 61, 63, 65, 67)
    int nFontWrites;       // by DUITextFormat::SetFont
    int nMarginWrites;     // by the four margin setters together
};

extern "C" {
// Forgets the log, the violations, the scripts, the diagnostics, a pending
// selection, the exported bitmaps and the controls left out. Opened skins,
// created layouts and images stay.
ZORVI_SIM_API void __cdecl zorvi_sim_reset();

// The call log, one line per call:
//   "<thread id> <interface> <object> <position> <operation>(<args>)[ -> <answer>][ !<violation>]"
// Copies at most nSize - 1 bytes and a zero; returns the whole log's length.
ZORVI_SIM_API int __cdecl zorvi_sim_get_log(char* pszBuffer, int nSize);
ZORVI_SIM_API int __cdecl zorvi_sim_call_count();
// 0 and the entry, or -1 when there is no entry of that index.
ZORVI_SIM_API int __cdecl zorvi_sim_get_call(int nIndex, ZorviSimCall* pCall);
// The times of the first calls of the log, at most nCount, into pTimes;
// returns how many calls the log holds.
ZORVI_SIM_API int __cdecl zorvi_sim_get_call_times(ZorviSimCallTime* pTimes, int nCount);
ZORVI_SIM_API int __cdecl zorvi_sim_violation_count();
// Lines the stand-in wrote besides the log: skin-file errors and violations,
// one per line. Same copy rule as zorvi_sim_get_log.
ZORVI_SIM_API int __cdecl zorvi_sim_get_diagnostics(char* pszBuffer, int nSize);

// Controls are looked up by name (UTF-8) in the newest layout that has one.
// While a layout's owner window is hidden, positions and layouts set on its
// controls are only recorded: the windows move when the owner is shown,
// while zorvi_sim_get_state gives the rectangles they will take.
ZORVI_SIM_API HWND __cdecl zorvi_sim_find_window(const char* pszName);
// The control's record (the pointer the notifications carry), or null.
ZORVI_SIM_API void* __cdecl zorvi_sim_find_ctrl(const char* pszName);
// 0 and the state, or -1 when no control has that name.
ZORVI_SIM_API int __cdecl zorvi_sim_get_state(const char* pszName, ZorviSimCtrlState* pState);
// A ComboBox item: 0 with its text (same copy rule) and data, -1 when absent.
ZORVI_SIM_API int __cdecl zorvi_sim_get_item(const char* pszName, int nIndex, char* pszText, int nSize, int* pnData);

// From now on every call of the position on that object answers as scripted
// (the newest script of an object and position wins). pszText is UTF-8 of
// nBytes bytes (-1: up to its zero) and may hold zeros.
ZORVI_SIM_API void __cdecl zorvi_sim_script(const char* pszInterface, const char* pszObject, int nPosition,
                                            int nAnswer, int nValue);
ZORVI_SIM_API void __cdecl zorvi_sim_script_text(const char* pszInterface, const char* pszObject, int nPosition,
                                                 const char* pszText, int nBytes);
ZORVI_SIM_API void __cdecl zorvi_sim_clear_scripts();

// A class property of the named control, by its getter's position and its
// index arguments: unused ones 0, a VARIANT_BOOL one -1 or 0, a LogoObj
// image's the state. A ComboBox's List getters give its drop list's (whose
// writes count since the skin was opened). 0, or -1 when no control has the
// name, its class no such property, or a combo box no drop list.
ZORVI_SIM_API int __cdecl zorvi_sim_get_property(const char* pszName, int nGetter, int nArg0, int nArg1,
                                                 ZorviSimProperty* pProperty);
// Objects by pointer, as the getters hand them out: 0, or -1 when the
// pointer is no such object of the library.
ZORVI_SIM_API int __cdecl zorvi_sim_get_image(const void* pImage, ZorviSimImage* pState);
ZORVI_SIM_API int __cdecl zorvi_sim_get_font(const void* pFont, ZorviSimFont* pState);
ZORVI_SIM_API int __cdecl zorvi_sim_get_text_format(const void* pTextFormat, ZorviSimTextFormat* pState);
// A pixel of the image's picture, premultiplied 0xAARRGGBB, rows from the
// top: 0, or -1 outside the picture or when it cannot be decoded.
ZORVI_SIM_API int __cdecl zorvi_sim_get_pixel(const void* pImage, int x, int y, uint32_t* pArgb);
// What the newest opened skin that defines one names so in its skin image
// file (UTF-8); null when none does.
ZORVI_SIM_API void* __cdecl zorvi_sim_find_image(const char* pszName);
ZORVI_SIM_API void* __cdecl zorvi_sim_find_font(const char* pszName);
ZORVI_SIM_API void* __cdecl zorvi_sim_find_text_format(const char* pszName);
ZORVI_SIM_API void* __cdecl zorvi_sim_find_drop_list(const char* pszName);
// How many bitmaps DUIImageInfo::ExportBitmap handed out since the last
// reset; *pnAlive (when given) how many of them were not deleted yet.
ZORVI_SIM_API int __cdecl zorvi_sim_exported_bitmaps(int* pnAlive);

// The user's actions, taken through the same path as real input: the
// control's own notification to its parent window. Each returns 0, or -1
// when no control of that name and class has a window.
ZORVI_SIM_API int __cdecl zorvi_sim_click(const char* pszName);
ZORVI_SIM_API int __cdecl zorvi_sim_select(const char* pszName, int nIndex);
ZORVI_SIM_API int __cdecl zorvi_sim_release_slider(const char* pszName, int nPos);
// A key pressed in the named control, or in the newest layout's own window
// when pszName is null.
ZORVI_SIM_API int __cdecl zorvi_sim_press_key(const char* pszName, int nVirtualKey);

// The same actions only where a user could take them: -1 also when the
// control's window, or one it lies in, is hidden or disabled, and for a
// choice of an item the list does not have.
ZORVI_SIM_API int __cdecl zorvi_sim_user_click(const char* pszName);
ZORVI_SIM_API int __cdecl zorvi_sim_user_select(const char* pszName, int nIndex);
// A key as the keyboard gives it: posted (not sent) to the window that has
// the focus on the newest layout's thread when it lies in that layout, else
// to the layout's own window, so that it passes the thread's message loop (a
// modal dialog's among them). May be called from any thread; 0, or -1
// without a layout window.
ZORVI_SIM_API int __cdecl zorvi_sim_post_key(int nVirtualKey);

// Layouts built from now on lack the named control and every control inside
// it (UTF-8); a null name brings them all back, and so does a reset.
ZORVI_SIM_API void __cdecl zorvi_sim_leave_out(const char* pszName);
// Like zorvi_sim_script for some calls only: of the calls that the script
// matches, the first nSkip answer as they would without it, the next nCalls
// as scripted, and the later ones as without it again. A counted script is
// forgotten with the others (reset, zorvi_sim_clear_scripts).
ZORVI_SIM_API void __cdecl zorvi_sim_script_counted(const char* pszInterface, const char* pszObject, int nPosition,
                                                    int nSkip, int nCalls, int nAnswer, int nValue);
}
