/*
 * Builds the text that shows one character's codes. The UTF-8 bytes are worked out by hand from
 * the code point. The Shift_JIS bytes come from iconv, and the 区点 is then computed arithmetically
 * from those bytes. characterCodeLines asks for the requested encoding first; when the character
 * is missing there, it asks CP932 as well, to tell a 機種依存文字 from a character both encodings lack.
 * Each conversion opens and closes its own iconv descriptor, so calls share no state.
 */
#include "numbers/CharacterCodes.h"

#include "numbers/NumberText.h"
#include "numbers/TextColumns.h"

#include <iconv.h>

std::string codePointName(char32_t codePoint)
{
    // The digit count grows while bits remain above it: 0x3042 >> 16 is 0, so four digits give
    // "U+3042"; 0x20BB7 >> 16 is 2, so five digits give "U+20BB7". The count test comes first, so
    // the largest shift is 28 and never the full 32 bits.
    int digits = 4;
    while (digits < 8 && (codePoint >> (4 * digits)) != 0) ++digits;
    return "U+" + hexDigits(codePoint, digits);
}

namespace {
bool isScalarValue(char32_t codePoint)
{
    // Surrogates D800–DFFF and anything past 10FFFF are not scalar values.
    return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}
}  // namespace

std::vector<std::uint8_t> utf8Bytes(char32_t codePoint)
{
    // After the replacement every branch below sees at most 10FFFF, so four bytes always suffice.
    if (!isScalarValue(codePoint)) codePoint = kReplacementCharacter;
    // Each continuation byte carries the next six bits under the 10 prefix.
    auto continuation = [&](int shift) { return static_cast<std::uint8_t>(0x80 | ((codePoint >> shift) & 0x3F)); };
    if (codePoint < 0x80) return {static_cast<std::uint8_t>(codePoint)};
    if (codePoint < 0x800) return {static_cast<std::uint8_t>(0xC0 | (codePoint >> 6)), continuation(0)};
    // U+3042 takes three bytes: 0x3042 >> 12 is 3, giving E3; then bits 6–11 give 81 and bits 0–5
    // give 82, for E3 81 82.
    if (codePoint < 0x10000)
        return {static_cast<std::uint8_t>(0xE0 | (codePoint >> 12)), continuation(6), continuation(0)};
    return {static_cast<std::uint8_t>(0xF0 | (codePoint >> 18)), continuation(12), continuation(6), continuation(0)};
}

std::string utf8Text(char32_t codePoint)
{
    const std::vector<std::uint8_t> bytes = utf8Bytes(codePoint);
    return {bytes.begin(), bytes.end()};
}

namespace {
// Owns one iconv descriptor. iconv_open signals failure with (iconv_t)-1, which isOpen tests, and
// the destructor closes only an opened descriptor. Copying is deleted so the descriptor is closed
// exactly once.
class IconvConverter {
public:
    IconvConverter(const char* to, const char* from) : converter_(iconv_open(to, from)) {}
    ~IconvConverter()
    {
        if (isOpen()) iconv_close(converter_);
    }
    IconvConverter(const IconvConverter&) = delete;
    IconvConverter& operator=(const IconvConverter&) = delete;

    bool isOpen() const { return converter_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return converter_; }

private:
    iconv_t converter_;
};
}  // namespace

ShiftJisCode shiftJisCode(char32_t codePoint, const char* encoding)
{
    // The source is UTF-32LE because the input bytes are laid out little-endian by hand below,
    // whatever the machine's byte order. The converter is opened before the scalar check, so a
    // missing encoding is reported even for a surrogate.
    const IconvConverter converter(encoding, "UTF-32LE");
    if (!converter.isOpen()) return {ShiftJisCode::Outcome::ConversionUnavailable, {}};
    if (!isScalarValue(codePoint)) return {ShiftJisCode::Outcome::NotInShiftJis, {}};

    char in[4];
    // Least significant byte first, as UTF-32LE requires.
    for (int i = 0; i < 4; ++i) in[i] = static_cast<char>((codePoint >> (8 * i)) & 0xFF);
    char out[16];
    char* inAt = in;
    std::size_t inLeft = sizeof in;
    char* outAt = out;
    std::size_t outLeft = sizeof out;
    // A character the encoding lacks fails with EILSEQ; an encoding that would substitute a
    // replacement instead counts the substitution in its result, which is taken as lacking too.
    if (iconv(converter.get(), &inAt, &inLeft, &outAt, &outLeft) != 0 || inLeft != 0)
        return {ShiftJisCode::Outcome::NotInShiftJis, {}};
    // Stateful encodings end with a shift back to the initial state; Shift_JIS writes nothing here.
    if (iconv(converter.get(), nullptr, nullptr, &outAt, &outLeft) == static_cast<std::size_t>(-1))
        return {ShiftJisCode::Outcome::NotInShiftJis, {}};
    // The bytes run from the start of out up to where iconv stopped writing: one or two for
    // Shift_JIS.
    return {ShiftJisCode::Outcome::Encoded, {out, outAt}};
}

std::optional<JisKuten> jisKuten(const std::vector<std::uint8_t>& shiftJisBytes)
{
    if (shiftJisBytes.size() != 2) return std::nullopt;
    const int lead = shiftJisBytes[0];
    const int trail = shiftJisBytes[1];
    // Leads 81–9F give row pairs 0–30 (rows 1–62), and E0–EF carry on from row 63.
    const bool leadInJisRows = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xEF);
    const bool trailValid = trail >= 0x40 && trail <= 0xFC && trail != 0x7F;
    if (!leadInJisRows || !trailValid) return std::nullopt;
    // Each lead byte covers two rows: an odd row with trail bytes 40 … 9E (skipping 7F), then
    // the even row after it with 9F … FC.
    const int rowPair = lead <= 0x9F ? lead - 0x81 : lead - 0xC1;
    // "あ" is 82 A0: rowPair 1, and the trail lies in the even half, so ku is 4 and ten is A0 − 9E
    // = 2, giving 04-02.
    if (trail >= 0x9F) return JisKuten{2 * rowPair + 2, trail - 0x9E};
    // Trail 7E gives ten 63; trail 80 subtracts one more for the skipped 7F, so it gives 64 and
    // the numbering runs on without a gap.
    return JisKuten{2 * rowPair + 1, trail - 0x3F - (trail > 0x7F ? 1 : 0)};
}

std::string kutenText(JisKuten kuten)
{
    // Pads to two digits: 4 becomes "04".
    auto twoDigits = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    return twoDigits(kuten.ku) + "-" + twoDigits(kuten.ten);
}

std::vector<std::string> characterCodeLines(char32_t codePoint, const char* encoding)
{
    const std::vector<std::uint8_t> utf8 = utf8Bytes(codePoint);
    TextTable table;
    table.addRow({"Unicode", codePointName(codePoint)});
    // The byte count comes from the vector, from 1 to 4.
    table.addRow({"UTF-8（16進数）", hexBytes(utf8) + "（" + std::to_string(utf8.size()) + " バイト）"});
    table.addRow({"UTF-8（2進数）", binaryBytes(utf8)});

    const ShiftJisCode shiftJis = shiftJisCode(codePoint, encoding);
    switch (shiftJis.outcome) {
    case ShiftJisCode::Outcome::Encoded: {
        table.addRow({"Shift_JIS", hexBytes(shiftJis.bytes)});
        const std::optional<JisKuten> kuten = jisKuten(shiftJis.bytes);
        if (kuten)
            table.addRow({"区点", kutenText(*kuten)});
        else
            table.addRow({"区点", shiftJis.bytes.size() == 1 ? "なし（1 バイトの文字）" : "なし"});
        break;
    }
    case ShiftJisCode::Outcome::NotInShiftJis: {
        // This always asks CP932, whatever encoding the caller passed.
        const ShiftJisCode windows = shiftJisCode(codePoint, kWindowsShiftJisEncoding);
        if (windows.outcome == ShiftJisCode::Outcome::Encoded) {
            table.addRow({"Shift_JIS", "なし（JIS X 0208 にない文字）"});
            table.addRow({"CP932", hexBytes(windows.bytes) + "（Windows の Shift_JIS）"});
            table.addLine("機種依存文字：Windows 以外では別の文字になったり表示されなかったりします");
        } else {
            table.addLine("Shift_JISにはありません（Windows の CP932 にもありません）");
        }
        break;
    }
    case ShiftJisCode::Outcome::ConversionUnavailable:
        table.addLine("Shift_JISへの変換はこのPCでは使えません");
        break;
    }
    return table.lines();
}
