// Text on a picture: the desktop's sans-serif face (found with fontconfig) drawn with FreeType.
#include "preview/PreviewFont.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>

#include <vector>
#include FT_FREETYPE_H

#include "platform/Utf8.h"

namespace {

// The file of the sans-serif face, looked up once: fontconfig's configuration is read only then.
const std::string& SansFile() {
    // Initialised once, on first use. The pattern gets the configuration's and the default
    // substitutions before matching, as fontconfig requires. The file name belongs to `match`, so
    // it is copied before `match` is destroyed. No configuration or no match gives an empty path,
    // which the constructor takes as no font.
    static const std::string file = [] {
        std::string path;
        FcConfig* config = FcInitLoadConfigAndFonts();
        if (!config) return path;
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, pattern, &result);
        FcChar8* name = nullptr;
        if (match && FcPatternGetString(match, FC_FILE, 0, &name) == FcResultMatch)
            path = reinterpret_cast<const char*>(name);
        if (match) FcPatternDestroy(match);
        FcPatternDestroy(pattern);
        FcConfigDestroy(config);
        return path;
    }();
    return file;
}

// Code points of a text: UTF-8 where it is valid, each other byte as Latin-1.
std::vector<unsigned> CodePoints(const std::string& text) {
    // Widened to unsigned for FT_Get_Char_Index, one element per code point.
    const std::u32string code = VqDecodeUtf8(text);
    return std::vector<unsigned>(code.begin(), code.end());
}

}  // namespace

// Both `library` and `face` may be null; a null `face` means no font, and then every walk returns
// 0.
struct VqPreviewFont::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    int ascent = 0;
    int lineHeight = 0;

    // Calls `glyph(bitmap, left, top)` for each letter with the pen's position; the advance.
    template <typename Glyph>
    int Walk(const std::string& text, Glyph glyph) const {
        if (!face) return 0;
        // The pen is in FreeType's 26.6 fixed point, 64 units to a pixel. The kerning for the
        // previous and current glyph is added before the current glyph is placed.
        long pen = 0;
        FT_UInt previous = 0;
        for (unsigned cp : CodePoints(text)) {
            const FT_UInt index = FT_Get_Char_Index(face, cp);
            if (previous && index && FT_HAS_KERNING(face)) {
                FT_Vector kern;
                if (FT_Get_Kerning(face, previous, index, FT_KERNING_DEFAULT, &kern) == 0)
                    pen += kern.x;
            }
            // A glyph that fails to load is skipped and does not become `previous`, so no kerning
            // is applied across it.
            if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) continue;
            glyph(face->glyph->bitmap, static_cast<int>((pen >> 6) + face->glyph->bitmap_left),
                  face->glyph->bitmap_top);
            pen += face->glyph->advance.x;
            previous = index;
        }
        // Rounded up to whole pixels: a pen of 650 units gives (650 + 63) >> 6 = 11.
        return static_cast<int>((pen + 63) >> 6);
    }
};

VqPreviewFont::VqPreviewFont(int pixelSize) : m(new Impl) {
    const std::string& file = SansFile();
    // On any failure here `face` stays null, so Ok is false and Ascent and LineHeight are 0. A
    // library already made is freed by the destructor.
    if (file.empty() || FT_Init_FreeType(&m->library) != 0) return;
    if (FT_New_Face(m->library, file.c_str(), 0, &m->face) != 0 ||
        FT_Set_Pixel_Sizes(m->face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
        if (m->face) FT_Done_Face(m->face);
        m->face = nullptr;
        return;
    }
    // The size metrics are 26.6 values, truncated to whole pixels.
    m->ascent = static_cast<int>(m->face->size->metrics.ascender >> 6);
    m->lineHeight = static_cast<int>(m->face->size->metrics.height >> 6);
}

VqPreviewFont::~VqPreviewFont() {
    if (m->face) FT_Done_Face(m->face);
    if (m->library) FT_Done_FreeType(m->library);
}

bool VqPreviewFont::Ok() const {
    return m->face != nullptr;
}

int VqPreviewFont::Ascent() const {
    return m->ascent;
}

int VqPreviewFont::LineHeight() const {
    return m->lineHeight;
}

int VqPreviewFont::Width(const std::string& text) const {
    return m->Walk(text, [](const FT_Bitmap&, int, int) {});
}

void VqPreviewFont::Draw(VqPreviewImage& image, int x, int y, const std::string& text,
                         VqRgb colour) const {
    m->Walk(text, [&](const FT_Bitmap& b, int left, int top) {
        for (unsigned row = 0; row < b.rows; ++row)
            for (unsigned col = 0; col < b.width; ++col) {
                // Rows are `pitch` bytes apart, which may exceed the bitmap's width; the coverage
                // 0 to 255 becomes a blend weight from 0 to 1.
                const unsigned char a = b.buffer[row * static_cast<unsigned>(b.pitch) + col];
                if (a)
                    image.Blend(x + left + static_cast<int>(col), y - top + static_cast<int>(row),
                                colour, a / 255.0);
            }
    });
}

void VqPreviewFont::DrawUp(VqPreviewImage& image, int x, int y, const std::string& text,
                           VqRgb colour) const {
    // A letter's pixel (col, row) right of and below the pen goes up and right of (x, y).
    m->Walk(text, [&](const FT_Bitmap& b, int left, int top) {
        // A letter's row becomes an image column and its column becomes a rising image row. With
        // left 0 and top 10, the letter's top-left pixel lands at (x - 10, y).
        for (unsigned row = 0; row < b.rows; ++row)
            for (unsigned col = 0; col < b.width; ++col) {
                const unsigned char a = b.buffer[row * static_cast<unsigned>(b.pitch) + col];
                if (a)
                    image.Blend(x - top + static_cast<int>(row), y - left - static_cast<int>(col),
                                colour, a / 255.0);
            }
    });
}

// Each round drops the last byte, then any UTF-8 continuation bytes (10xxxxxx) and a lead byte,
// and measures the rest with "…". "abc" becomes "ab…", then "a…", then "…"; the result is empty
// only when "…" alone does not fit.
std::string VqPreviewFont::Fit(const std::string& text, int width) const {
    if (Width(text) <= width) return text;
    std::string cut = text;
    while (!cut.empty()) {
        cut.pop_back();
        // Never end inside a UTF-8 sequence.
        while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xc0) == 0x80)
            cut.pop_back();
        if (!cut.empty() && static_cast<unsigned char>(cut.back()) >= 0xc0) cut.pop_back();
        if (Width(cut + "\u2026") <= width) return cut + "\u2026";
    }
    return "";
}
