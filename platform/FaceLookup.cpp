/*
 * Finds the font file of the first listed family that fontconfig really has. Each name is parsed
 * into a pattern, run through fontconfig's substitutions and matched, and the match counts only if
 * one of its family names equals the name asked for. Patterns are held by unique_ptrs that destroy
 * them, so each continue and return frees them.
 */
#include "platform/FaceLookup.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace {
struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

bool hasFamily(FcPattern* font, const std::string& family)
{
    FcChar8* name = nullptr;
    // A font may list several family names at indexes 0, 1, …; the loop stops at the first index
    // with no match, so a font with no family gives false.
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (family == reinterpret_cast<const char*>(name)) return true;
    return false;
}
}  // namespace

std::optional<std::string> fontFileOfFirstFamily(const std::vector<std::string>& families)
{
    if (!FcInit()) return std::nullopt;
    for (const std::string& family : families) {
        Pattern request(FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str())));
        if (!request) continue;
        FcConfigSubstitute(nullptr, request.get(), FcMatchPattern);
        FcDefaultSubstitute(request.get());
        FcResult result = FcResultNoMatch;
        Pattern font(FcFontMatch(nullptr, request.get(), &result));
        FcChar8* file = nullptr;
        if (font && hasFamily(font.get(), family) &&
            FcPatternGetString(font.get(), FC_FILE, 0, &file) == FcResultMatch)
            return std::string(reinterpret_cast<const char*>(file));
    }
    return std::nullopt;
}

const std::vector<std::string>& designFaceFamilies()
{
    static const std::vector<std::string> families{"ＭＳ Ｐゴシック", "MS PGothic", "IPAPGothic", "IPA Pゴシック"};
    return families;
}

std::optional<std::string> designFaceFile() { return fontFileOfFirstFamily(designFaceFamilies()); }
