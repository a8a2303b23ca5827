/*
 * Decodes UTF-8: nextCodePoint reads one code point, checking each continuation byte against a
 * range set by the lead byte, and codePoints repeats it to the end.
 */
#include "platform/Utf8Text.h"

char32_t nextCodePoint(std::string_view text, std::size_t& pos)
{
    // The lead byte is always consumed, so every call advances pos and codePoints always ends.
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;
    int continuations = 0;
    char32_t codePoint = 0;
    // The second byte's range also rules out overlong forms, surrogates and values past U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuations = 1;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuations = 2;
        codePoint = lead & 0x0F;
        // After E0, a second byte below A0 would be an overlong three-byte form.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuations = 3;
        codePoint = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return kReplacementCharacter;
    }
    for (int i = 0; i < continuations; ++i) {
        if (pos >= text.size()) return kReplacementCharacter;
        const auto next = static_cast<unsigned char>(text[pos]);
        // A bad byte is left unread to start the next call: E2 41 reads as U+FFFD, then 'A'.
        if (next < low || next > high) return kReplacementCharacter;
        low = 0x80;
        high = 0xBF;
        codePoint = (codePoint << 6) | (next & 0x3F);
        ++pos;
    }
    return codePoint;
}

std::vector<char32_t> codePoints(std::string_view utf8)
{
    std::vector<char32_t> points;
    for (std::size_t pos = 0; pos < utf8.size();) points.push_back(nextCodePoint(utf8, pos));
    return points;
}
