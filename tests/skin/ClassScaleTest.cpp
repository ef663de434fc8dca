// Every control class's own properties scaled by the skin manager at 1.5, in
// a child process on a 144-DPI setting with the zoom scheme 1 (this program
// itself, run for the cases of ClassesAtScale): a layout with a control of
// each class, its properties given by the skin files and read back from the
// skin stand-in after SkinManager::CreateDirectUI.
#include "ChildProcess.h"
#include "ConfSkinManager.h"
#include "PictureFiles.h"
#include "SkinTestEnv.h"

#include <gmock/gmock.h>

#include <windows.h>

#include <cstdlib>
#include <cstring>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// The factor of the child, and the variable that tells the cases they run
// in it.
const int CHILD_RATE = 15000;
const char CHILD_VARIABLE[] = "AMBLEX_SKIN_CLASS_CHILD";

#define CONTROL(cls, name) "control " cls " " name " - 0 3 0 3  0 0 0 0 10 0 0 0 0 10 1 \"\"\n"

const char* const LAYOUT = "layout Classes 0 0 200 200\n"
    CONTROL("ScrollContainer", "scr")
    "prop scr 191 10\nprop scr 193 -1 100 200\n"
    CONTROL("ScrollContainer", "scrNoSize")
    "prop scrNoSize 191 -4\nprop scrNoSize 193 0 100 200\n"
    CONTROL("ScrollFairy", "fry")
    "prop fry 203 3\nprop fry 204 -3\nprop fry 207 7\nprop fry 208 2000000000\n"
    CONTROL("ScrollBar", "bar")
    "prop bar 202 0 0 img\nprop bar 204 -1 1 img\nprop bar 206 0 2 img\nprop bar 208 -1 3 img\n"
    CONTROL("ListView", "lst")
    "prop lst 202 30000\nprop lst 204 -7\n"
    CONTROL("Static", "stc")
    "prop stc 200 1 tfStatic\nprop stc 233 -1 4 6 8 10\nprop stc 196 1 img\n"
    CONTROL("Static", "stcShared")
    "prop stcShared 200 0 tfShared1\n"
    CONTROL("Button", "btn")
    "prop btn 224 -1 4 6 8 10\nprop btn 210 4 tfButton\nprop btn 208 4 img\nprop btn 212 4 img\n"
    CONTROL("Button", "btnShared")
    "prop btnShared 210 0 tfShared2\nprop btnShared 224 0 4 6 8 10\n"
    CONTROL("Button", "btnNoResource")
    "prop btnNoResource 224 -1 4 6 8 10\nprop btnNoResource 210 0 tfNoResource\nprop btnNoResource 208 0 img\n"
    CONTROL("CheckBox", "chk")
    "prop chk 216 -1 4 6 8 10\nprop chk 215 3 1 tfCheck\nprop chk 211 3 2 img\nprop chk 213 3 2 img\n"
    CONTROL("RadioBox", "rad")
    "prop rad 232 -1 4 6 8 10\nprop rad 222 3 0 tfRadio\nprop rad 212 3 -1 img\nprop rad 218 3 0 img\n"
    "prop rad 216 0 -1 img\n"
    CONTROL("ComboBox", "cbx")
    "prop cbx 207 dl\nprop cbx 225 2 tfCombo2\nprop cbx 225 3 tfCombo3\nprop cbx 214 3 img\nprop cbx 238 3 img\n"
    "prop cbx 240 3 img\n"
    CONTROL("ComboBox", "cbxSharing")
    "prop cbxSharing 207 dl\n"
    CONTROL("PopupSingleList", "pop")
    "prop pop 227 3 -1 tfPopup\nprop pop 235 -20\nprop pop 208 5\nprop pop 212 7\nprop pop 239 1 2 3 -4\n"
    CONTROL("SplitterBar", "spl")
    "prop spl 195 10\nprop spl 194 20\n"
    CONTROL("EditCtrl", "edt")
    "prop edt 241 -\nprop edt 240 3 tfEdit\nprop edt 239 1 2 3 4\nprop edt 242 3 img\n"
    CONTROL("UIForm", "frm")
    CONTROL("Animate", "ani")
    "prop ani 199 img\n"
    CONTROL("SliderBar", "sld")
    "prop sld 194 img\nprop sld 246 img\nprop sld 299 img\nprop sld 222 3 img\n"
    CONTROL("ProgressBar", "prg")
    "prop prg 209 img\nprop prg 213 img\nprop prg 217 img\nprop prg 229 img\nprop prg 233 4000000000\n"
    "prop prg 236 10\nprop prg 221 3\n"
    CONTROL("LogoObj", "logo")
    "prop logo 197 2\nprop logo 195 0 img\nprop logo 195 1 img\nprop logo 195 2 img\nprop logo 195 3 img\n"
    CONTROL("LogoObj", "logoFailing")
    "prop logoFailing 197 1\nprop logoFailing 195 0 img\nprop logoFailing 195 1 img\n"
    "prop logoFailing 195 2 imgBad\nprop logoFailing 195 3 img\n"
    CONTROL("LogoObj", "logoNoResource")
    "prop logoNoResource 197 3\nprop logoNoResource 195 0 img\n";

// Every text format has a font of its own but the two that share fShared and
// the combo box's states 2 and 3, which share fCombo.
const char* const SKIN = R"(picture pic "pic.png"
picture bad:name "pic.png"
image img pic 255 0 2 4 6 8 10 12 14 16
image imgBad bad:name 255 0 0 0 0 0 0 0 0 0
font fStatic 12 5 400 0 0 "Arial"
font fShared 12 5 400 0 0 "Arial"
font fButton 12 5 400 0 0 "Arial"
font fNoResource 12 5 400 0 0 "Arial"
font fCheck 12 5 400 0 0 "Arial"
font fRadio 12 5 400 0 0 "Arial"
font fCombo 12 5 400 0 0 "Arial"
font fList 12 5 400 0 0 "Arial"
font fPopup 12 5 400 0 0 "Arial"
font fEdit 12 5 400 0 0 "Arial"
textformat tfStatic fStatic 2 3 4 5
textformat tfShared1 fShared 2 3 4 5
textformat tfShared2 fShared 2 3 4 5
textformat tfButton fButton 2 3 4 5
textformat tfNoResource fNoResource 2 3 4 5
textformat tfCheck fCheck 2 3 4 5
textformat tfRadio fRadio 2 3 4 5
textformat tfCombo2 fCombo 2 3 4 5
textformat tfCombo3 fCombo 2 3 4 5
textformat tfList fList 2 3 4 5
textformat tfPopup fPopup 2 3 4 5
textformat tfEdit fEdit 2 3 4 5
droplist dl
listprop dl 227 10
listprop dl 229 -3
listprop dl 231 30000
listprop dl 233 1 2 3 4
listprop dl 235 3 0 tfList
)";

const int32_t MARGINS_BEFORE[4] = {2, 3, 4, 5};
const int32_t MARGINS_AFTER[4] = {3, 5, 6, 8}; // 4.5 and 7.5 round up

std::wstring CacheFolder()
{
    return support::ExeFolder() + L"image\\";
}

ZorviSimProperty Property(const char* pszCtrl, int nGetter, int nArg0 = 0, int nArg1 = 0)
{
    ZorviSimProperty property = {};
    EXPECT_EQ(0, zorvi_sim_get_property(pszCtrl, nGetter, nArg0, nArg1, &property))
        << pszCtrl << " " << nGetter << "(" << nArg0 << "," << nArg1 << ")";
    return property;
}

std::string Where(const char* pszCtrl, int nGetter, int nArg0, int nArg1)
{
    return std::string(pszCtrl) + " get " + std::to_string(nGetter) + " (" + std::to_string(nArg0) + ", " +
           std::to_string(nArg1) + ")";
}

class ClassesAtScale : public SkinTest {
protected:
    void SetUp() override
    {
        SkinTest::SetUp();
        if (getenv(CHILD_VARIABLE) == nullptr)
            GTEST_SKIP() << "runs in a child process at 1.5 (ClassScalingInChild)";
        ASSERT_EQ(CHILD_RATE, g_nScreenRate);
        RemoveTree(CacheFolder());
        ASSERT_TRUE(WritePatternPicture(m_folder.Path() + L"pic.png", 10, 6));
        m_pRes = OpenSkin(LAYOUT, SKIN);
        ASSERT_NE(nullptr, m_pRes);
        m_pImage = zorvi_sim_find_image("img");
        ASSERT_NE(nullptr, m_pImage);
        for (const char* pszCtrl : {"btnNoResource", "logoNoResource"})
            zorvi_sim_script("DUICtrl", pszCtrl, 13, ZORVI_SIM_VALUE, 0);
        ASSERT_NE(nullptr, SkinManager::CreateDirectUI(m_pRes, &m_window, 0, L"Classes"));
    }
    void TearDown() override
    {
        RemoveTree(CacheFolder());
        SkinTest::TearDown();
    }
    // The slot holds a copy made from the scaled cache file of the picture.
    void ExpectScaledImage(const char* pszCtrl, int nGetter, int nArg0 = 0, int nArg1 = 0)
    {
        SCOPED_TRACE(Where(pszCtrl, nGetter, nArg0, nArg1));
        ZorviSimProperty property = Property(pszCtrl, nGetter, nArg0, nArg1);
        ASSERT_NE(nullptr, property.pObject);
        ZorviSimImage image = {};
        ASSERT_EQ(0, zorvi_sim_get_image(property.pObject, &image));
        EXPECT_TRUE(image.bCreated);
        EXPECT_EQ(ToUtf8(CacheFolder() + L"1.50\\pic.png"), image.szFile);
        EXPECT_THAT(image.anGeometry, ElementsAre(0, 3, 6, 9, 12, 15, 18, 21, 24));
        EXPECT_EQ(1, image.nRefs) << "released once after the control took it";
        EXPECT_EQ(1, property.nWrites);
    }
    void ExpectImageKept(const char* pszCtrl, int nGetter, int nArg0 = 0, int nArg1 = 0)
    {
        SCOPED_TRACE(Where(pszCtrl, nGetter, nArg0, nArg1));
        ZorviSimProperty property = Property(pszCtrl, nGetter, nArg0, nArg1);
        ZorviSimImage image = {};
        ASSERT_EQ(0, zorvi_sim_get_image(property.pObject, &image));
        EXPECT_FALSE(image.bCreated);
        EXPECT_EQ(0, property.nWrites);
    }
    // The slot's text format, written back or not, with its margins and its
    // font's first two fields.
    void ExpectTextFormat(const char* pszCtrl, int nGetter, int nArg0, int nArg1, const char* pszTextFormat,
                          bool bWritten)
    {
        SCOPED_TRACE(Where(pszCtrl, nGetter, nArg0, nArg1));
        ZorviSimProperty property = Property(pszCtrl, nGetter, nArg0, nArg1);
        EXPECT_EQ(zorvi_sim_find_text_format(pszTextFormat), property.pObject) << "the same text format";
        EXPECT_EQ(bWritten ? 1 : 0, property.nWrites);
        ZorviSimTextFormat textFormat = {};
        ASSERT_EQ(0, zorvi_sim_get_text_format(property.pObject, &textFormat));
        EXPECT_THAT(textFormat.anMargins, ElementsAreArray(bWritten ? MARGINS_AFTER : MARGINS_BEFORE));
        ZorviSimFont font = {};
        ASSERT_EQ(0, zorvi_sim_get_font(textFormat.pFont, &font));
        EXPECT_EQ(18, font.nHeight);
        EXPECT_EQ(8, font.nWidth) << "7.5 rounds up";
        EXPECT_EQ(1, font.nWrites);
    }

    // The calls the layout's creation made, read from the stand-in once.
    const std::vector<ZorviSimCall>& Calls()
    {
        if (m_calls.empty())
            m_calls = LoggedCalls();
        return m_calls;
    }
    // The arguments of a control's calls at one position, in log order.
    std::vector<std::string> ArgsAt(const char* pszCtrl, int nPosition)
    {
        std::vector<std::string> args;
        for (const ZorviSimCall& call : Calls())
            if (call.nPosition == nPosition && strcmp(call.szInterface, "DUICtrl") == 0 &&
                strcmp(call.szObject, pszCtrl) == 0)
                args.push_back(call.szArgs);
        return args;
    }

    OwnerWindow m_owner{200, 200};
    ATL::CWindow m_window{m_owner.Handle()};
    DUIRes* m_pRes = nullptr;
    void* m_pImage = nullptr;
    std::vector<ZorviSimCall> m_calls;
};

// One value of a control (or of a combo box's drop list) before and after.
struct ValueRow {
    const char* pszCtrl;
    int nGetter;
    int nBefore;
    int nAfter;
};

TEST_F(ClassesAtScale, SingleValuesByTheirWidths)
{
    const ValueRow rows[] = {
        {"scr", 191, 10, 15},           {"scrNoSize", 191, -4, -6},
        {"fry", 203, 3, 5},             {"fry", 204, -3, -5}, // halves away from zero
        {"fry", 207, 7, 11},            {"fry", 208, 2000000000, 2147483647}, // kept within the range
        {"lst", 202, 30000, -20536},    // the low 16 bits of 45000
        {"lst", 204, -7, -11},          {"pop", 235, -20, -30},
        {"pop", 208, 5, 8},             {"pop", 212, 7, 11},
        {"prg", 233, -294967296, -1},   // 4000000000 unsigned: 6000000000 is kept at the largest
        {"prg", 236, 10, 15},           {"prg", 221, 3, 5},
        {"cbx", 227, 10, 15},           {"cbx", 229, -3, -5},
        {"cbx", 231, 30000, -20536},    {"logo", 197, 2, 2},
        {"logoFailing", 197, 1, 1},     {"logoNoResource", 197, 3, 3},
    };
    for (const ValueRow& row : rows) {
        SCOPED_TRACE(Where(row.pszCtrl, row.nGetter, 0, 0) + " from " + std::to_string(row.nBefore));
        EXPECT_EQ(row.nAfter, Property(row.pszCtrl, row.nGetter).anValues[0]);
    }
    // The drop list both combo boxes share was scaled once.
    EXPECT_EQ(1, Property("cbx", 227).nWrites);
    EXPECT_EQ(1, Property("cbxSharing", 227).nWrites);
}

// A group of several values: before, after, and whether it was written.
struct GroupRow {
    const char* pszCtrl;
    int nGetter;
    int32_t anAfter[4];
    int nWrites;
};

TEST_F(ClassesAtScale, MarginGroupsRecordsAndSizes)
{
    const GroupRow rows[] = {
        {"stc", 233, {6, 9, 12, 15}, 1},           {"btn", 224, {6, 9, 12, 15}, 1},
        {"btnNoResource", 224, {6, 9, 12, 15}, 1}, {"chk", 216, {6, 9, 12, 15}, 1},
        {"rad", 232, {6, 9, 12, 15}, 1},           {"btnShared", 224, {4, 6, 8, 10}, 0}, // flag F
        {"pop", 239, {2, 3, 5, -6}, 1},            {"cbx", 233, {2, 3, 5, 6}, 1}, // margin records
        {"edt", 239, {2, 3, 5, 6}, 1},             // four values
        {"scr", 193, {150, 300, 0, 0}, 1},         {"scrNoSize", 193, {100, 200, 0, 0}, 0}, // flag F
    };
    for (const GroupRow& row : rows) {
        SCOPED_TRACE(Where(row.pszCtrl, row.nGetter, 0, 0));
        ZorviSimProperty property = Property(row.pszCtrl, row.nGetter);
        EXPECT_THAT(property.anValues, ElementsAreArray(row.anAfter));
        EXPECT_EQ(row.nWrites, property.nWrites);
    }
}

// One image slot of a control: its getter and index arguments.
struct ImageRow {
    const char* pszCtrl;
    int nGetter;
    int nArg0;
    int nArg1;
};

TEST_F(ClassesAtScale, EveryImagePairGetsACopyFromTheCache)
{
    const ImageRow rows[] = {
        {"bar", 202, 0, 0},  {"bar", 204, -1, 1}, {"bar", 206, 0, 2}, {"bar", 208, -1, 3}, {"stc", 196, 1, 0},
        {"btn", 208, 4, 0},  {"btn", 212, 4, 0},  {"chk", 211, 3, 2}, {"chk", 213, 3, 2},  {"rad", 212, 3, -1},
        {"rad", 218, 3, 0},  {"rad", 216, 0, -1}, {"cbx", 214, 3, 0}, {"cbx", 238, 3, 0},  {"cbx", 240, 3, 0},
        {"edt", 242, 3, 0},  {"ani", 199, 0, 0},  {"sld", 194, 0, 0}, {"sld", 246, 0, 0},  {"sld", 299, 0, 0},
        {"sld", 222, 3, 0},  {"prg", 209, 0, 0},  {"prg", 213, 0, 0}, {"prg", 217, 0, 0},  {"prg", 229, 0, 0},
        {"logo", 195, 0, 0}, {"logo", 195, 1, 0}, {"logo", 195, 2, 0}, {"logo", 195, 3, 0},
    };
    for (const ImageRow& row : rows)
        ExpectScaledImage(row.pszCtrl, row.nGetter, row.nArg0, row.nArg1);
    // One picture, one pair of cache files.
    EXPECT_EQ(std::vector<std::wstring>{L"pic.png"}, FilesIn(CacheFolder() + L"1.00\\"));
    EXPECT_EQ(std::vector<std::wstring>{L"pic.png"}, FilesIn(CacheFolder() + L"1.50\\"));
    ZorviSimImage original = {};
    ASSERT_EQ(0, zorvi_sim_get_image(m_pImage, &original));
    EXPECT_THAT(original.anGeometry, ElementsAre(0, 2, 4, 6, 8, 10, 12, 14, 16));
}

TEST_F(ClassesAtScale, ImagesStayWithoutAResourceOrACopy)
{
    // Without a resource a button keeps its images, and its text formats
    // and margins are scaled all the same; a logo is not touched at all.
    ExpectImageKept("btnNoResource", 208);
    ExpectTextFormat("btnNoResource", 210, 0, 0, "tfNoResource", true);
    EXPECT_EQ(0, Property("logoNoResource", 197).nWrites);
    for (int nPosition : {195, 197, 198})
        EXPECT_TRUE(ArgsAt("logoNoResource", nPosition).empty()) << nPosition;
    // The failing logo: states 0 and 1 get copies, 2 and 3 keep theirs, and
    // its state is set back once.
    ExpectScaledImage("logoFailing", 195, 0);
    ExpectScaledImage("logoFailing", 195, 1);
    ExpectImageKept("logoFailing", 195, 2);
    ExpectImageKept("logoFailing", 195, 3);
    EXPECT_THAT(ArgsAt("logoFailing", 198), ElementsAre("0", "1", "2", "1"));
    EXPECT_THAT(ArgsAt("logo", 198), ElementsAre("0", "1", "2", "3", "2"));
}

TEST_F(ClassesAtScale, TextFormatsWithTheirFontsOncePerFont)
{
    ExpectTextFormat("stc", 200, 1, 0, "tfStatic", true);
    ExpectTextFormat("btn", 210, 4, 0, "tfButton", true);
    ExpectTextFormat("chk", 215, 3, 1, "tfCheck", true);
    ExpectTextFormat("rad", 222, 3, 0, "tfRadio", true);
    ExpectTextFormat("pop", 227, 3, -1, "tfPopup", true);
    ExpectTextFormat("edt", 240, 3, 0, "tfEdit", true);
    ExpectTextFormat("cbx", 235, 3, 0, "tfList", true); // of the drop list
    // A font shared by two controls: 18 from 12, not 27; the first text
    // format met is scaled and written back, the other keeps its margins.
    ExpectTextFormat("stcShared", 200, 0, 0, "tfShared1", true);
    ExpectTextFormat("btnShared", 210, 0, 0, "tfShared2", false);
    // The combo box's order 0, 1, 3, 2: state 3 is met first.
    ExpectTextFormat("cbx", 225, 3, 0, "tfCombo3", true);
    ExpectTextFormat("cbx", 225, 2, 0, "tfCombo2", false);
    EXPECT_THAT(ArgsAt("cbx", 225), ElementsAre("0", "1", "3", "2"));
    // An edit control without its main text format still has it set, null.
    ZorviSimProperty main = Property("edt", 241);
    EXPECT_EQ(nullptr, main.pObject);
    EXPECT_EQ(1, main.nWrites);
    EXPECT_EQ(1u, ArgsAt("edt", 237).size());
}

TEST_F(ClassesAtScale, TheOrdersThatAreTheBehaviour)
{
    // The radio box: for each index, 212, 218 and 216, each with T then F.
    std::vector<int> imageGetters;
    std::vector<std::string> imageArgs;
    for (const ZorviSimCall& call : Calls())
        if (strcmp(call.szObject, "rad") == 0 &&
            (call.nPosition == 212 || call.nPosition == 216 || call.nPosition == 218)) {
            imageGetters.push_back(call.nPosition);
            imageArgs.push_back(call.szArgs);
        }
    ASSERT_EQ(24u, imageGetters.size()) << LogText();
    EXPECT_THAT(std::vector<int>(imageGetters.begin(), imageGetters.begin() + 6),
                ElementsAre(212, 212, 218, 218, 216, 216));
    EXPECT_THAT(std::vector<std::string>(imageArgs.begin(), imageArgs.begin() + 2), ElementsAre("0,-1", "0,0"));
    // The splitter bar: both read, then one setter with the second value first.
    EXPECT_EQ(15, Property("spl", 195).anValues[0]);
    EXPECT_EQ(30, Property("spl", 194).anValues[0]);
    EXPECT_THAT(ArgsAt("spl", 192), ElementsAre("30,15"));
    // The scroll bar: for each index, b = F then T, each pair with (b, i).
    std::vector<std::string> barArgs = ArgsAt("bar", 202);
    ASSERT_EQ(8u, barArgs.size());
    EXPECT_THAT(std::vector<std::string>(barArgs.begin(), barArgs.begin() + 3), ElementsAre("0,0", "-1,0", "0,1"));
    // The popup list: b = F for every index, then b = T.
    EXPECT_THAT(ArgsAt("pop", 227), ElementsAre("0,0", "1,0", "2,0", "3,0", "0,-1", "1,-1", "2,-1", "3,-1"));
}

TEST_F(ClassesAtScale, ASecondWindowRescalesAllButFontsAndDropLists)
{
    OwnerWindow second(200, 200);
    ATL::CWindow window(second.Handle());
    zorvi_sim_reset();
    ASSERT_NE(nullptr, SkinManager::CreateDirectUI(m_pRes, &window, 0, L"Classes"));
    // The new window's controls (the newest layout's) are scaled afresh...
    EXPECT_EQ(5, Property("fry", 203).anValues[0]);
    EXPECT_THAT(Property("btn", 224).anValues, ElementsAre(6, 9, 12, 15));
    ExpectScaledImage("btn", 212, 4);
    // ...while the fonts and the drop list stay as the first window left
    // them, and no text format is written back.
    EXPECT_EQ(15, Property("cbx", 227).anValues[0]);
    EXPECT_EQ(1, Property("cbx", 227).nWrites);
    EXPECT_TRUE(LoggedCalls("DUIFont", 35).empty());
    ZorviSimProperty textFormat = Property("stc", 200, 1);
    EXPECT_EQ(0, textFormat.nWrites);
    ZorviSimTextFormat state = {};
    ASSERT_EQ(0, zorvi_sim_get_text_format(textFormat.pObject, &state));
    EXPECT_THAT(state.anMargins, ElementsAreArray(MARGINS_AFTER)) << "scaled once, by the first window";
    EXPECT_EQ(0, zorvi_sim_exported_bitmaps(nullptr)) << "every copy came from the cache";
}

// A font record that comes back all zero, or not at all, is not written
// back (it would erase a font that many controls share), and the text
// format is left as it was: the font stays unmarked, so that a later visit,
// once the library gives the record, scales both, and only then is the font
// marked.
TEST_F(SkinTest, AFontIsMarkedOnlyOnceItWasScaled)
{
    DUIRes* pRes = OpenSkin("layout Fonts 0 0 10 10\n", "font f1 12 5 400 0 0 \"Arial\"\n"
                                                       "font f2 12 5 400 0 0 \"Arial\"\n"
                                                       "textformat tf1 f1 2 3 4 5\ntextformat tf2 f2 2 3 4 5\n");
    ASSERT_NE(nullptr, pRes);
    const struct {
        const char* pszTextFormat;
        const char* pszFont;
        int nAnswer;
    } cases[] = {{"tf1", "f1", ZORVI_SIM_UNTOUCHED}, {"tf2", "f2", ZORVI_SIM_FAIL}};
    ScreenRate rate(15000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszFont);
        DUITextFormat* pTextFormat = static_cast<DUITextFormat*>(zorvi_sim_find_text_format(c.pszTextFormat));
        zorvi_sim_reset();
        zorvi_sim_script("DUIFont", c.pszFont, 33, c.nAnswer, 0);
        EXPECT_FALSE(SkinManager::ScaleTextFormat(pTextFormat));
        EXPECT_TRUE(LoggedCalls("DUIFont", 35).empty()) << LogText();
        EXPECT_TRUE(LoggedCalls("DUITextFormat", 46).empty()) << LogText();
        ZorviSimTextFormat textFormat = {};
        ASSERT_EQ(0, zorvi_sim_get_text_format(pTextFormat, &textFormat));
        EXPECT_THAT(textFormat.anMargins, ElementsAreArray(MARGINS_BEFORE));
        EXPECT_EQ(0, textFormat.nMarginWrites);

        zorvi_sim_clear_scripts();
        EXPECT_TRUE(SkinManager::ScaleTextFormat(pTextFormat)) << "not marked by the failed visit";
        ZorviSimFont font = {};
        ASSERT_EQ(0, zorvi_sim_get_font(zorvi_sim_find_font(c.pszFont), &font));
        EXPECT_EQ(18, font.nHeight);
        EXPECT_EQ(1, font.nWrites);
        ASSERT_EQ(0, zorvi_sim_get_text_format(pTextFormat, &textFormat));
        EXPECT_THAT(textFormat.anMargins, ElementsAreArray(MARGINS_AFTER));
        EXPECT_EQ(1u, LoggedCalls("DUITextFormat", 46).size());
        EXPECT_FALSE(SkinManager::ScaleTextFormat(pTextFormat)) << "once per process";
    }
    EXPECT_FALSE(SkinManager::ScaleTextFormat(nullptr));
}

// A value, a group of values or a record whose getter the library failed
// is not written back: the setter would put a scaled 0 over the skin's
// value. The logo's state, when it could not be read, is not set back.
TEST_F(SkinTest, WhatTheLibraryFailedToGiveIsNotWrittenBack)
{
    const char* const layout = "layout Failing 0 0 100 100\n"
        CONTROL("ScrollFairy", "fry") "prop fry 203 40\nprop fry 204 3\n"
        CONTROL("ScrollContainer", "scr") "prop scr 191 10\nprop scr 193 -1 100 200\n"
        CONTROL("EditCtrl", "edt") "prop edt 239 1 2 3 4\n"
        CONTROL("SplitterBar", "spl") "prop spl 195 10\nprop spl 194 20\n"
        CONTROL("ListView", "lst") "prop lst 202 30\n"
        CONTROL("ProgressBar", "prg") "prop prg 233 10\n"
        CONTROL("PopupSingleList", "pop") "prop pop 239 1 2 3 4\nprop pop 235 20\n"
        CONTROL("ComboBox", "cbx") "prop cbx 207 dl\n"
        CONTROL("LogoObj", "logo") "prop logo 197 2\n";
    DUIRes* pRes = OpenSkin(layout, "droplist dl\nlistprop dl 227 10\nlistprop dl 233 1 2 3 4\n");
    ASSERT_NE(nullptr, pRes);
    OwnerWindow owner;
    DirectUI* pDirectUI = pRes->CreateDirectUI(L"Failing", owner.Handle());
    ASSERT_NE(nullptr, pDirectUI);
    const struct {
        const char* pszCtrl;
        int nGetter;         // made to fail
        int nReadBack;       // the property whose value is checked
        int32_t anAfter[4];
        int nWrites;
    } rows[] = {
        {"fry", 203, 203, {40}, 0},         {"fry", 0, 204, {5}, 1}, // the next value is scaled
        {"scr", 191, 191, {10}, 0},         {"scr", 0, 193, {150, 300}, 1},
        {"edt", 239, 239, {1, 2, 3, 4}, 0}, {"spl", 195, 195, {10}, 0},
        {"spl", 0, 194, {20}, 0},           {"lst", 202, 202, {30}, 0},
        {"prg", 233, 233, {10}, 0},         {"pop", 239, 239, {1, 2, 3, 4}, 0}, // a margin record
        {"pop", 235, 235, {20}, 0},         {"cbx", 227, 227, {10}, 0}, // the drop list's
        {"cbx", 233, 233, {1, 2, 3, 4}, 0},
        {"logo", 197, 197, {0}, 1}, // its first state made current, and no state never read set back
    };
    for (const auto& row : rows)
        if (row.nGetter != 0)
            zorvi_sim_script("DUICtrl", row.pszCtrl, row.nGetter, ZORVI_SIM_FAIL, 0);
    ScreenRate rate(15000);
    for (int i = 0; i < pDirectUI->GetChildCount(); ++i)
        SkinManager::ScaleAllControls(pDirectUI->GetChild(i), 1.5);

    for (const auto& row : rows) {
        SCOPED_TRACE(Where(row.pszCtrl, row.nReadBack, 0, 0));
        ZorviSimProperty property = Property(row.pszCtrl, row.nReadBack);
        EXPECT_THAT(property.anValues, ElementsAreArray(row.anAfter));
        EXPECT_EQ(row.nWrites, property.nWrites);
    }
    for (const ZorviSimCall& call : LoggedCalls("DUICtrl", 198))
        EXPECT_STREQ("0", call.szArgs) << "only the first state was set: " << LogText();
}

// The margin groups of the four classes that take the factor from the walk,
// and the container's values, follow the factor given; every other value
// the screen's (1.0 in this process).
TEST_F(SkinTest, MarginGroupsAndTheContainerTakeTheWalksFactor)
{
    const char* const layout = "layout Factors 0 0 100 100\n"
        CONTROL("Button", "btn") "prop btn 224 -1 4 6 8 10\nprop btn 210 0 tf\n"
        CONTROL("ScrollContainer", "scr") "prop scr 191 10\nprop scr 193 -1 100 200\n"
        CONTROL("ScrollFairy", "fry") "prop fry 203 10\n";
    DUIRes* pRes = OpenSkin(layout, "font f 12 5 400 0 0 \"Arial\"\ntextformat tf f 2 3 4 5\n");
    ASSERT_NE(nullptr, pRes);
    ASSERT_LT(g_nScreenRate, 10000);
    OwnerWindow owner;
    DirectUI* pDirectUI = pRes->CreateDirectUI(L"Factors", owner.Handle());
    ASSERT_NE(nullptr, pDirectUI);
    for (int i = 0; i < pDirectUI->GetChildCount(); ++i)
        SkinManager::ScaleAllControls(pDirectUI->GetChild(i), 2.0);

    EXPECT_THAT(Property("btn", 224).anValues, ElementsAre(8, 12, 16, 20));
    EXPECT_EQ(20, Property("scr", 191).anValues[0]);
    EXPECT_THAT(Property("scr", 193).anValues, ElementsAre(200, 400, 0, 0));
    ZorviSimProperty value = Property("fry", 203);
    EXPECT_EQ(10, value.anValues[0]);
    EXPECT_EQ(1, value.nWrites) << "written back all the same";
    ZorviSimTextFormat textFormat = {};
    ASSERT_EQ(0, zorvi_sim_get_text_format(Property("btn", 210).pObject, &textFormat));
    EXPECT_THAT(textFormat.anMargins, ElementsAreArray(MARGINS_BEFORE));
    ZorviSimFont font = {};
    ASSERT_EQ(0, zorvi_sim_get_font(textFormat.pFont, &font));
    EXPECT_EQ(12, font.nHeight);
}

TEST(ClassScalingInChild, EveryClassAtOnePointFive)
{
    TempFolder folder;
    const std::wstring wstrReport = folder.Path() + L"report.xml";
    SetEnvironmentVariableA(CHILD_VARIABLE, "1");
    long nExitCode = RunChildInSetting({144, "1", nullptr},
                                       L"\"" + support::ExeFolder() +
                                           L"skin_tests.exe\" --gtest_filter=ClassesAtScale.* "
                                           L"--gtest_output=xml:\"" +
                                           wstrReport + L"\"",
                                       support::ExeFolder());
    SetEnvironmentVariableA(CHILD_VARIABLE, nullptr);
    EXPECT_EQ(0, nExitCode);
    std::string strReport = ReadTextFile(wstrReport);
    EXPECT_NE(std::string::npos, strReport.find("tests=\"7\" failures=\"0\"")) << strReport;
    EXPECT_EQ(std::string::npos, strReport.find("result=\"skipped\"")) << strReport;
}

} // namespace
