// Reading the skin image file (the format is described in SkinFile.h).
#include "SkinFile.h"

#include "SkinLines.h"
#include "SkinPictures.h"
#include "SkinState.h"
#include "SkinTables.h"

#include <climits>
#include <iterator>

namespace zorvi {

namespace {

// nCount includes the keyword, the message does not: an image line checked against 13 tokens is
// reported as having 12 fields.
void RequireFields(const std::vector<std::string>& tokens, size_t nCount)
{
    if (tokens.size() != nCount) {
        const char* pszArticle = tokens[0][0] == 'i' ? "an " : "a ";
        throw ParseError{pszArticle + tokens[0] + " line has " + std::to_string(nCount - 1) + " fields"};
    }
}

// The new object's name, not yet given to another of its kind.
template <class T>
std::wstring NewName(const std::map<std::wstring, T*>& objects, const std::string& strToken, const char* pszKind)
{
    std::wstring wstrName = Name(strToken, "the name");
    if (objects.count(wstrName) != 0)
        throw ParseError{std::string("a second ") + pszKind + " named " + strToken};
    return wstrName;
}

// Finds only what earlier lines have defined, so a picture must come before its images and a font
// before its text formats.
template <class T>
T* Named(const std::map<std::wstring, T*>& objects, const std::string& strToken, const char* pszKind)
{
    auto it = objects.find(Name(strToken, "the name"));
    if (it == objects.end())
        throw ParseError{std::string("no ") + pszKind + " named " + strToken};
    return it->second;
}

// Relative to the skin image file's folder, unless a full path.
std::wstring PathBeside(const std::wstring& wstrFolder, const std::wstring& wstrFile)
{
    // A colon in second place or a leading backslash marks a full path: "C:\a.png" stays as it is,
    // while "img\a.png" is appended to the folder, which must end in its separator.
    bool bFull = (wstrFile.size() > 1 && wstrFile[1] == L':') || (!wstrFile.empty() && wstrFile[0] == L'\\');
    return bFull ? wstrFile : wstrFolder + wstrFile;
}

// Reads one line at a time into the resource. Each kind of line checks its fields before it
// creates or registers an object, so a line that throws adds none to the maps.
class ImageFileReader {
public:
    ImageFileReader(const std::wstring& wstrFolder, SkinResource& res) : m_wstrFolder(wstrFolder), m_res(res) {}

    // Needs at least one token; the caller skips blank lines and comments.
    void Line(const std::vector<std::string>& tokens, const std::string& strWhere)
    {
        const std::string& strKind = tokens[0];
        if (strKind == "picture")
            Picture(tokens, strWhere);
        else if (strKind == "image")
            Image(tokens);
        else if (strKind == "font")
            Font(tokens);
        else if (strKind == "textformat")
            TextFormat(tokens);
        else if (strKind == "droplist")
            List(tokens);
        else if (strKind == "listprop")
            ListProp(tokens);
        else
            throw ParseError{"unknown line"};
    }

private:
    // picture <name> "<file>"
    void Picture(const std::vector<std::string>& tokens, const std::string& strWhere)
    {
        RequireFields(tokens, 3);
        std::wstring wstrName = NewName(m_res.pictures, tokens[1], "picture");
        std::wstring wstrFile = PathBeside(m_wstrFolder, Text(tokens[2]));
        // A missing file is no error: the picture is still defined, so the images that name it can
        // be read.
        if (GetFileAttributesW(wstrFile.c_str()) == INVALID_FILE_ATTRIBUTES)
            Diagnose(strWhere + "the picture file " + Utf8(wstrFile) + " is missing; the picture has no pixels");
        m_res.pictures[wstrName] = NewPicture(wstrName, wstrFile);
    }

    // image <name> <picture> <alpha> <G0> ... <G8>
    void Image(const std::vector<std::string>& tokens)
    {
        RequireFields(tokens, 13);
        std::wstring wstrName = NewName(m_res.images, tokens[1], "image");
        SkinPicture* pPicture = Named(m_res.pictures, tokens[2], "picture");
        LONG nAlpha = static_cast<LONG>(NumberIn(tokens[3], "the alpha", 0, 255));
        DUIGeometry geometry = {};
        // G0 is token 4 and G8 token 12, the last of the 13.
        for (int i = 0; i < 9; ++i)
            geometry.an[i] = Number(tokens[4 + i], "a geometry value");
        // Created only now that the name, picture, alpha and geometry have all been read, because
        // a throw after this point would leave behind an image that no map names.
        SkinImage* pImage = NewImage(m_res, pPicture, wstrName, false);
        pImage->nAlpha = nAlpha;
        pImage->geometry = geometry;
        m_res.images[wstrName] = pImage;
    }

    // font <name> <height> <width> <weight> <italic> <underline> "<face>"
    void Font(const std::vector<std::string>& tokens)
    {
        RequireFields(tokens, 8);
        std::wstring wstrName = NewName(m_res.fonts, tokens[1], "font");
        DUIFontData data = {};
        data.nHeight = Number(tokens[2], "the height");
        data.nWidth = Number(tokens[3], "the width");
        data.nWeight = static_cast<LONG>(NumberIn(tokens[4], "the weight", 0, 1000));
        data.bItalic = static_cast<BYTE>(NumberIn(tokens[5], "italic", 0, 1));
        data.bUnderline = static_cast<BYTE>(NumberIn(tokens[6], "underline", 0, 1));
        // Not a field of the line; each font gets the default character set.
        data.bCharSet = DEFAULT_CHARSET;
        std::wstring wstrFace = Text(tokens[7]);
        // A face as long as the array is refused too: copy() adds no terminator, so the last
        // element must keep the zero it got from the initialisation above.
        if (wstrFace.size() >= std::size(data.szFaceName))
            throw ParseError{"the face name is longer than " + std::to_string(std::size(data.szFaceName) - 1) +
                             " characters"};
        wstrFace.copy(data.szFaceName, wstrFace.size());
        SkinFont* pFont = new SkinFont{FontTable(), wstrName, data, nullptr, 0};
        RegisterObject(pFont, ObjectKind::Font);
        m_res.fonts[wstrName] = pFont;
    }

    // textformat <name> <font|-> <left> <top> <right> <bottom>
    void TextFormat(const std::vector<std::string>& tokens)
    {
        RequireFields(tokens, 7);
        std::wstring wstrName = NewName(m_res.textFormats, tokens[1], "text format");
        // "-" gives a format without a font, so pFont may be null in a finished text format.
        SkinFont* pFont = tokens[2] == "-" ? nullptr : Named(m_res.fonts, tokens[2], "font");
        short anMargins[4] = {0, 0, 0, 0};
        // The range check makes the cast to short lossless: 32767 passes, 32768 throws.
        for (int i = 0; i < 4; ++i)
            anMargins[i] = static_cast<short>(NumberIn(tokens[3 + i], "a margin", SHRT_MIN, SHRT_MAX));
        SkinTextFormat* pFormat = new SkinTextFormat{TextFormatTable(), &m_res, wstrName, pFont,
                                                     {anMargins[0], anMargins[1], anMargins[2], anMargins[3]}, 0, 0};
        RegisterObject(pFormat, ObjectKind::TextFormat);
        m_res.textFormats[wstrName] = pFormat;
    }

    // droplist <name>
    void List(const std::vector<std::string>& tokens)
    {
        // The list starts without properties; the listprop lines after it fill them in.
        RequireFields(tokens, 2);
        std::wstring wstrName = NewName(m_res.dropLists, tokens[1], "drop list");
        DropList* pList = new DropList{DropListTable(), wstrName, PropMap()};
        RegisterObject(pList, ObjectKind::DropList);
        m_res.dropLists[wstrName] = pList;
    }

    // listprop <drop list> <getter> <index>... <value>...
    void ListProp(const std::vector<std::string>& tokens)
    {
        // Only makes sure that tokens[1] exists; ParseProp checks the number of fields after it.
        if (tokens.size() < 2)
            throw ParseError{"a listprop line names its drop list"};
        DropList* pList = Named(m_res.dropLists, tokens[1], "drop list");
        // The getters are looked up as those of a combo box, but only the ones held by its drop
        // list are accepted. The value goes straight into the list's own map.
        ParseProp(tokens, 2, L"ComboBox", Holder::DropList, m_res, pList->props);
    }

    std::wstring m_wstrFolder;
    // A reference, so the resource must outlive the reader. Objects added by one line are at once
    // visible to the next.
    SkinResource& m_res;
};

} // namespace

// One reader serves all lines in file order, so names resolve against whatever res already holds,
// including objects from before this call.
void ParseSkinImageFile(const std::string& strContent, const std::string& strFileName, const std::wstring& wstrFolder,
                        SkinResource& res)
{
    ImageFileReader reader(wstrFolder, res);
    std::vector<std::string> lines = SplitLines(strContent);
    for (size_t n = 0; n < lines.size(); ++n) {
        std::string strWhere = strFileName + ":" + std::to_string(n + 1) + ": ";
        // The try covers a single line, so an error costs only that line. Later lines that name
        // the object it would have defined then fail as well, each with its own diagnostic.
        try {
            std::vector<std::string> tokens = Tokens(lines[n]);
            // Tokens() yields no empty token, as a quoted one keeps its opening quote, so looking
            // at the first character is valid.
            if (!tokens.empty() && tokens[0][0] != '#')
                reader.Line(tokens, strWhere);
        } catch (const ParseError& error) {
            // A line that threw has at least one character other than a space or tab, so the
            // search finds a start and substr gets a valid position.
            size_t nStart = lines[n].find_first_not_of(" \t");
            Diagnose(strWhere + "line ignored: " + lines[n].substr(nStart) + " (" + error.strMessage + ")");
        }
    }
}

} // namespace zorvi
