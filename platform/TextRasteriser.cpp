#include "platform/TextRasteriser.h"

#include "platform/FaceLookup.h"
#include "platform/Utf8Text.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_BITMAP_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace {
// A length in font units scaled to the em height, rounded to the nearest pixel, halves up.
long long scaled(long long fontUnits, int pixelEmHeight, int unitsPerEm)
{
    if (unitsPerEm <= 0) return 0;
    const long long product = fontUnits * pixelEmHeight;
    const long long floorQuotient = product / unitsPerEm - (product % unitsPerEm < 0 ? 1 : 0);
    const long long remainder = product - floorQuotient * unitsPerEm;
    return floorQuotient + (2 * remainder >= unitsPerEm ? 1 : 0);
}

int clampedToInt(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

struct Glyph {
    FT_Face face = nullptr;
    FT_UInt index = 0;
};

// The FreeType library, the design face and the faces that stand in for it character by
// character, loaded once for the whole run.
class FontSet {
public:
    static FontSet& instance()
    {
        static FontSet fonts;
        return fonts;
    }

    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    FT_Face designFace() const { return designFace_; }

    // The glyph for a character: from the design face when it has one, otherwise from the first
    // fallback face that has it, otherwise the design face's missing-glyph shape.
    Glyph glyphFor(char32_t character)
    {
        if (const FT_UInt index = FT_Get_Char_Index(designFace_, character); index != 0)
            return {designFace_, index};
        const auto known = fallbackGlyphs_.find(character);
        if (known != fallbackGlyphs_.end()) return known->second;
        const Glyph glyph = fallbackGlyphFor(character);
        fallbackGlyphs_.emplace(character, glyph);
        return glyph;
    }

    // A glyph's coverage as 8-bit levels: rendered glyphs already are; other pixel modes
    // (monochrome, embedded bitmaps) are converted into a buffer kept for the next glyph.
    const FT_Bitmap* coverageOf(const FT_GlyphSlot slot)
    {
        if (slot->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) return &slot->bitmap;
        if (FT_Bitmap_Convert(library_, &slot->bitmap, &converted_, 1) != 0) return nullptr;
        return &converted_;
    }

    ~FontSet()
    {
        FT_Bitmap_Done(library_, &converted_);
        for (const Fallback& fallback : fallbacks_)
            if (fallback.face) FT_Done_Face(fallback.face);
        if (designFaceOwned_) FT_Done_Face(designFace_);
        if (sortedFonts_) FcFontSetDestroy(sortedFonts_);
        if (library_) FT_Done_FreeType(library_);
    }

private:
    struct Fallback {
        FcPattern* font = nullptr;  // owned by sortedFonts_
        FT_Face face = nullptr;     // loaded when first needed
        bool unloadable = false;
    };

    FontSet()
    {
        FT_Bitmap_Init(&converted_);
        if (FT_Init_FreeType(&library_) != 0) {
            library_ = nullptr;
            return;
        }
        sortFallbacks();
        if (const std::optional<std::string> file = designFaceFile();
            file && FT_New_Face(library_, file->c_str(), 0, &designFace_) == 0 && FT_IS_SCALABLE(designFace_)) {
            designFaceOwned_ = true;
            return;
        }
        if (designFace_) FT_Done_Face(designFace_);
        designFace_ = nullptr;
        // Without the face or any of its stand-ins, the best match fontconfig offers draws the text.
        for (Fallback& fallback : fallbacks_)
            if ((designFace_ = loaded(fallback))) return;
    }

    // Every outline font, in fontconfig's order of closeness to the design face.
    void sortFallbacks()
    {
        if (!FcInit()) return;
        FcPattern* request = FcPatternCreate();
        if (!request) return;
        // The generic family last, so a machine without any of the design face's names still
        // draws in its everyday sans-serif face rather than in whichever font sorts first.
        std::vector<std::string> families = designFaceFamilies();
        families.push_back("sans-serif");
        for (const std::string& family : families)
            FcPatternAddString(request, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcConfigSubstitute(nullptr, request, FcMatchPattern);
        FcDefaultSubstitute(request);
        FcResult result = FcResultNoMatch;
        sortedFonts_ = FcFontSort(nullptr, request, FcFalse, nullptr, &result);
        FcPatternDestroy(request);
        if (!sortedFonts_) return;
        for (int i = 0; i < sortedFonts_->nfont; ++i) {
            FcBool outline = FcFalse;
            FcPattern* font = sortedFonts_->fonts[i];
            if (FcPatternGetBool(font, FC_OUTLINE, 0, &outline) == FcResultMatch && outline)
                fallbacks_.push_back({font});
        }
    }

    FT_Face loaded(Fallback& fallback)
    {
        if (fallback.face || fallback.unloadable) return fallback.face;
        FcChar8* file = nullptr;
        int index = 0;
        FcPatternGetInteger(fallback.font, FC_INDEX, 0, &index);
        FT_Face face = nullptr;
        if (FcPatternGetString(fallback.font, FC_FILE, 0, &file) == FcResultMatch &&
            FT_New_Face(library_, reinterpret_cast<const char*>(file), index, &face) == 0) {
            if (FT_IS_SCALABLE(face)) return fallback.face = face;
            FT_Done_Face(face);
        }
        fallback.unloadable = true;
        return nullptr;
    }

    Glyph fallbackGlyphFor(char32_t character)
    {
        for (Fallback& fallback : fallbacks_) {
            FcCharSet* characters = nullptr;
            if (FcPatternGetCharSet(fallback.font, FC_CHARSET, 0, &characters) != FcResultMatch ||
                !FcCharSetHasChar(characters, character))
                continue;
            if (FT_Face face = loaded(fallback))
                if (const FT_UInt index = FT_Get_Char_Index(face, character); index != 0) return {face, index};
        }
        return {designFace_, 0};
    }

    FT_Library library_ = nullptr;
    FT_Face designFace_ = nullptr;
    bool designFaceOwned_ = false;
    FcFontSet* sortedFonts_ = nullptr;
    std::vector<Fallback> fallbacks_;
    std::unordered_map<char32_t, Glyph> fallbackGlyphs_;
    FT_Bitmap converted_;
};

bool setEmHeight(FT_Face face, int pixelEmHeight)
{
    if (face->size && face->size->metrics.x_ppem == pixelEmHeight && face->size->metrics.y_ppem == pixelEmHeight)
        return true;
    return FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelEmHeight)) == 0;
}

// Whether any ink of a glyph drawn with its origin at (penX, baseline) could fall in the
// bitmap, judged by the face's bounding box widened by two pixels for hinting. Glyphs far
// outside are not rendered, so a very long text costs little more than its visible part.
bool mayReachBitmap(FT_Face face, long long penX, long long baseline, int pixelEmHeight, const Bitmap& bitmap)
{
    constexpr int kHintingMargin = 2;
    const int unitsPerEm = face->units_per_EM;
    const FT_BBox& box = face->bbox;
    return penX + scaled(box.xMin, pixelEmHeight, unitsPerEm) - kHintingMargin < bitmap.width() &&
           penX + scaled(box.xMax, pixelEmHeight, unitsPerEm) + kHintingMargin > 0 &&
           baseline - scaled(box.yMax, pixelEmHeight, unitsPerEm) - kHintingMargin < bitmap.height() &&
           baseline - scaled(box.yMin, pixelEmHeight, unitsPerEm) + kHintingMargin > 0;
}

// Darkens each pixel under the glyph towards black by its coverage.
void blendBlack(Bitmap& bitmap, const FT_Bitmap& coverage, int left, int top)
{
    const int rows = static_cast<int>(coverage.rows);
    const int columns = static_cast<int>(coverage.width);
    const Rect drawn = Rect{left, top, left + columns, top + rows}.intersected(bitmap.bounds());
    if (drawn.isEmpty() || coverage.num_grays < 2) return;
    const int maxLevel = coverage.num_grays - 1;
    for (int y = drawn.top; y < drawn.bottom; ++y) {
        const int row = y - top;
        // A negative pitch means the rows are stored bottom-up.
        const unsigned char* levels =
            coverage.buffer + static_cast<std::ptrdiff_t>(coverage.pitch >= 0 ? row : rows - 1 - row) *
                                  std::abs(coverage.pitch);
        ColorValue* out = bitmap.scanLine(y);
        for (int x = drawn.left; x < drawn.right; ++x) {
            const int alpha = levels[x - left] * 255 / maxLevel;
            if (alpha == 0) continue;
            const ColorValue under = out[x];
            const auto keep = [&](int amount) { return (amount * (255 - alpha) + 127) / 255; };
            out[x] = rgbColor(keep(redOf(under)), keep(greenOf(under)), keep(blueOf(under)));
        }
    }
    bitmap.markDamaged(drawn);
}

struct PlacedGlyph {
    Glyph glyph;
    long long penX;
};
}  // namespace

int pointsToPixels(int points)
{
    const long long product = static_cast<long long>(points) * 96;
    return clampedToInt(product >= 0 ? (product + 36) / 72 : (product - 36) / 72);
}

TextMetrics textMetrics(int pixelEmHeight)
{
    const FT_Face face = FontSet::instance().designFace();
    if (!face || pixelEmHeight <= 0) return {};
    long long ascent = face->ascender;
    long long descent = -face->descender;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
        ascent = os2->usWinAscent;
        descent = os2->usWinDescent;
    }
    return {clampedToInt(scaled(std::max(ascent, 0LL), pixelEmHeight, face->units_per_EM)),
            clampedToInt(scaled(std::max(descent, 0LL), pixelEmHeight, face->units_per_EM))};
}

Rect textOut(Bitmap& bitmap, int x, int y, std::string_view text, int pixelEmHeight, bool antialias)
{
    FontSet& fonts = FontSet::instance();
    if (!fonts.designFace() || pixelEmHeight <= 0) return {};
    const TextMetrics metrics = textMetrics(pixelEmHeight);
    const long long baseline = static_cast<long long>(y) + metrics.ascent;

    // Advances come from the faces' unhinted widths rounded to whole pixels: cheap to read for
    // every character however long the text, and what hinting at these sizes keeps anyway.
    std::vector<PlacedGlyph> visible;
    long long penX = x;
    for (std::size_t pos = 0; pos < text.size();) {
        const Glyph glyph = fonts.glyphFor(nextCodePoint(text, pos));
        FT_Fixed advance = 0;
        if (FT_Get_Advance(glyph.face, glyph.index, FT_LOAD_NO_SCALE, &advance) != 0) advance = 0;
        if (mayReachBitmap(glyph.face, penX, baseline, pixelEmHeight, bitmap)) visible.push_back({glyph, penX});
        penX += scaled(std::max<FT_Fixed>(advance, 0), pixelEmHeight, glyph.face->units_per_EM);
    }

    const Rect cell = Rect{x, y, clampedToInt(penX), clampedToInt(baseline + metrics.descent)}.intersected(bitmap.bounds());
    if (!cell.isEmpty()) bitmap.fillRect(cell);

    const FT_Int32 loadFlags = FT_LOAD_RENDER | (antialias ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO);
    for (const PlacedGlyph& placed : visible) {
        const FT_Face face = placed.glyph.face;
        if (!setEmHeight(face, pixelEmHeight) || FT_Load_Glyph(face, placed.glyph.index, loadFlags) != 0) continue;
        const FT_GlyphSlot slot = face->glyph;
        if (const FT_Bitmap* coverage = fonts.coverageOf(slot))
            blendBlack(bitmap, *coverage, clampedToInt(placed.penX + slot->bitmap_left),
                       clampedToInt(baseline - slot->bitmap_top));
    }
    return cell;
}
