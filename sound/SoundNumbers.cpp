/*
 * Builds the numbers window's text for a clip and the window's settings. soundReport writes six
 * sections in order: the clip; sampling and quantisation; the codes of the first samples from the
 * view's start; the data amount; the WAV file size; and the highest frequency. Each figure comes
 * from the same functions that digitise and save the sound, so it matches what the window does. A
 * decimal is prefixed with 約 when it was rounded.
 */
#include "sound/SoundNumbers.h"

#include "numbers/CompressionRatio.h"
#include "numbers/DataAmount.h"
#include "numbers/NumberText.h"
#include "numbers/ReportText.h"
#include "numbers/TextColumns.h"
#include "sound/SoundFileReader.h"
#include "sound/SoundWavFile.h"

#include <algorithm>
#include <cstdlib>

namespace {
constexpr int kCdRate = 44100;
constexpr int kCdBits = 16;
constexpr int kCdChannels = 2;
// These are the CD figures for the comparison minute in the data-amount section.
constexpr int kSecondsAMinute = 60;

// numerator ÷ denominator rounded to at most `decimals` decimals, trailing zeros dropped, its
// thousands grouped as groupedNumber groups them.
std::string roundedDecimalText(std::int64_t numerator, std::int64_t denominator, int decimals)
{
    std::string text = roundedQuotient(numerator, denominator, decimals);
    // With no decimals there is no point, so trailing zeros are digits of the whole number and
    // must stay.
    if (decimals == 0) return text;
    while (text.back() == '0') text.pop_back();
    // A text such as 2.500 ends as 2.5, and 2.000 as 2.
    if (text.back() == '.') text.pop_back();
    return text;
}

// The same, with "約 " before it when the decimals do not end there.
std::string soundDecimalText(std::int64_t numerator, std::int64_t denominator, int decimals)
{
    std::int64_t scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    // The quotient is exact at that many decimals when numerator × 10^decimals divides evenly.
    // 96,000 ÷ 48,000 at 3 decimals is exact; 1,000 ÷ 44,100 at 4 gives 10,000,000 % 44,100 ≠ 0,
    // so it gets 約.
    return (numerator * scale % denominator == 0 ? "" : "約 ") + roundedDecimalText(numerator, denominator, decimals);
}

void reportClip(ReportText& report, const SoundClip& clip, const SoundNumbers& numbers)
{
    const auto length = static_cast<std::int64_t>(clip.samples.size());
    report.line("音  " + clipDescription(clip, numbers.origin));
    report.line("  長さ  " + groupedNumber(length) + " ÷ " + groupedNumber(clip.rate) + " ＝ " +
                soundDecimalText(length, clip.rate, 3) + " 秒");
}

void reportSampling(ReportText& report, const SoundClip& clip, const SoundNumbers& numbers)
{
    const int fs = numbers.samplingRate;
    const int b = numbers.bits;
    const auto length = static_cast<std::int64_t>(clip.samples.size());
    report.line("標本化周波数  " + groupedNumber(fs) + " Hz（1 秒に " + groupedNumber(fs) + " 回）");
    report.line("標本化周期  1 ÷ " + groupedNumber(fs) + " 秒 ＝ " + soundDecimalText(1000, fs, 4) + " ms ＝ " +
                soundDecimalText(1000000, fs, 2) + " µs");
    report.line("量子化ビット数  " + std::to_string(b) + " ビット → 2 の " + std::to_string(b) + " 乗 ＝ " +
                groupedNumber(std::int64_t{1} << b) + " 段階");
    // N is computed as digitiseSound computes it, and the round-up note appears when L × fs ÷ R
    // has a remainder.
    report.line("標本の数  N ＝ " + groupedNumber(length) + " × " + groupedNumber(fs) + " ÷ " + groupedNumber(clip.rate) +
                " ＝ " + groupedNumber(digitisedSampleCount(length, clip.rate, fs)) + " 個" +
                (length * fs % clip.rate != 0 ? "（端数は切り上げ）" : ""));
}

void reportCoding(ReportText& report, const SoundClip& clip, const SoundNumbers& numbers)
{
    const int fs = numbers.samplingRate;
    const int b = numbers.bits;
    const auto length = static_cast<std::int64_t>(clip.samples.size());
    const std::int64_t count = digitisedSampleCount(length, clip.rate, fs);
    // This is the first digitised sample at or after the view's start, capped at N so that shown
    // is never negative; a view past the last sample shows no rows.
    const std::int64_t first = std::min(firstSampleFrom(numbers.viewStart, clip.rate, fs), count);
    const std::int64_t shown = std::min<std::int64_t>(kMostCodedSamples, count - first);
    report.line("符号化（表示の始めから " + std::to_string(shown) + " 個）");
    using Align = TextTable::Align;
    TextTable table({Align::Right, Align::Right, Align::Right, Align::Left});
    table.addRow({"時刻（ms）", "s", "q", "符号"});
    std::string bitString;
    for (std::int64_t k = first; k < first + shown; ++k) {
        // This is the clip sample that digitised sample k takes, the same one digitiseSound
        // quantises.
        const std::int16_t s = clip.samples[static_cast<std::size_t>(sampledClipIndex(k, clip.rate, fs))];
        const int q = quantisationLevel(s, b);
        const std::string code = levelCode(q, b);
        // The time of sample k is k × 1,000 ÷ fs ms: k = 3 at 8,000 Hz gives 0.375.
        table.addRow({roundedDecimalText(k * 1000, fs, 3), std::to_string(s), std::to_string(q), code});
        bitString += code;
    }
    report.lines(table.lines("  "));
    report.line("  q ＝ (s ＋ 32768) ÷ 2 の " + std::to_string(16 - b) + " 乗（切り捨て）");
    // No rows leave an empty bit string, and its line is then left out.
    if (!bitString.empty()) report.line("  ビット列  " + bitString);
}

void reportSoundDataAmount(ReportText& report, const SoundClip& clip, const SoundNumbers& numbers)
{
    // fs is widened here so that fs × b × length and fs × b × 60 are computed in 64 bits.
    const std::int64_t fs = numbers.samplingRate;
    const int b = numbers.bits;
    const auto length = static_cast<std::int64_t>(clip.samples.size());
    const std::int64_t count = digitisedSampleCount(length, clip.rate, numbers.samplingRate);
    const std::int64_t bits = count * b;
    report.line("データ量");
    report.line("  N × " + std::to_string(b) + " ＝ " + groupedNumber(count) + " × " + std::to_string(b) + " ＝ " +
                bitsToBytesText(bits));
    report.line("  " + dataAmountText(bytesForBits(bits)));
    const std::string seconds = soundDecimalText(length, clip.rate, 3);
    const std::string formula = "  標本化周波数 × 量子化ビット数 × 1 チャンネル × 秒 ＝ " + groupedNumber(fs) + " × " +
                                std::to_string(b) + " × 1 × " + seconds;
    // When fs × L ÷ R is whole it equals N, so the formula gives N × b again: fs 8,000, L 96,000
    // and R 48,000 at 8 bits give 16,000 × 8 = 128,000 bits.
    if (fs * length % clip.rate == 0) {
        report.line(formula + " ＝ " + groupedNumber(fs * b * length / clip.rate) + " ビット（同じ）");
    } else {
        // Otherwise N was rounded up, so N × b exceeds the formula's value.
        report.line(formula + " ＝ " + soundDecimalText(fs * b * length, clip.rate, 1) + " ビット");
        report.line("  （標本化周波数 × 秒が整数でないので、標本の数 N は切り上げた分だけ多くなります）");
    }
    const std::int64_t minuteBits = fs * b * kSecondsAMinute;
    report.line("  1 分間  " + groupedNumber(fs) + " × " + std::to_string(b) + " × 1 × 60 ＝ " + bitsToBytesText(minuteBits));
    report.line("    " + dataAmountText(bytesForBits(minuteBits)));
    // 44,100 × 16 × 2 × 60 = 84,672,000 bits.
    const std::int64_t cdBits = std::int64_t{kCdRate} * kCdBits * kCdChannels * kSecondsAMinute;
    report.line("  CD（44,100 Hz、16 ビット、2 チャンネル）の 1 分間  44,100 × 16 × 2 × 60 ＝ " + bitsToBytesText(cdBits));
    report.line("    " + dataAmountText(bytesForBits(cdBits)));
}

void reportWavFile(ReportText& report, const SoundClip& clip, const SoundNumbers& numbers)
{
    const int b = numbers.bits;
    const std::int64_t count = digitisedSampleCount(static_cast<std::int64_t>(clip.samples.size()), clip.rate, numbers.samplingRate);
    // This is the number of bits WAV stores each sample in; when it differs from b, the second
    // reason line explains the larger file.
    const int sampleBits = wavSampleBits(b);
    const int bytesASample = sampleBits / 8;
    report.line("保存するファイル（WAV）  " + std::to_string(kWavHeaderBytes) + " ＋ " + groupedNumber(count) + " × " +
                std::to_string(bytesASample) + " ＝ " + groupedNumber(wavFileSize(count, b)) + " バイト");
    report.line("  データ量の " + groupedNumber(bytesForBits(count * b)) + " バイトと違うのは:");
    report.line("  ・先頭に " + std::to_string(kWavHeaderBytes) + " バイトのヘッダー（形式、標本化周波数など）があるから");
    if (b != sampleBits)
        report.line("  ・WAV は 1 標本を 8 ビット以下なら 1 バイト、それより多いと 2 バイトで書くので、" + std::to_string(b) +
                    " ビットの標本も " + std::to_string(sampleBits) + " ビットになるから");
}

void reportHighestFrequency(ReportText& report, const SoundNumbers& numbers)
{
    const std::int64_t fs = numbers.samplingRate;
    // An odd fs halves to a .5: 11,025 gives 5,512.5 Hz.
    report.line("記録できる最高の周波数  " + groupedNumber(fs) + " ÷ 2 ＝ " + groupedNumber(fs / 2) + (fs % 2 ? ".5" : "") + " Hz");
    // Only a sine has a known frequency to compare with fs ÷ 2.
    if (numbers.origin.source != SoundSource::Sine) return;
    const std::int64_t f = numbers.origin.sineFrequency;
    // Up to fs ÷ 2 the sine is recorded as it is, and testing 2f ≤ fs avoids halving an odd fs.
    if (2 * f <= fs) {
        report.line("  正弦波 " + groupedNumber(f) + " Hz はそのまま記録できます");
        return;
    }
    const std::int64_t multiple = (2 * f + fs) / (2 * fs);  // round(f ÷ fs), halves up
    // The heard frequency is the distance to the nearest multiple of fs. f = 5,000 at fs = 8,000
    // gives multiple (10,000 + 8,000) ÷ 16,000 = 1 and |5,000 − 8,000| = 3,000 Hz; f = 20,000
    // gives multiple 3 and 4,000 Hz.
    const std::int64_t heard = std::llabs(f - fs * multiple);
    report.line("  正弦波 " + groupedNumber(f) + " Hz はそれより高いので、|" + groupedNumber(f) + " − " + groupedNumber(fs) +
                " × " + std::to_string(multiple) + "| ＝ " + groupedNumber(heard) + " Hz に聞こえます（折り返し雑音）");
}
}  // namespace

std::string clipDescription(const SoundClip& clip, const ClipOrigin& origin)
{
    const auto length = static_cast<std::int64_t>(clip.samples.size());
    std::string name;
    switch (origin.source) {
    case SoundSource::Sine: name = "正弦波 " + groupedNumber(origin.sineFrequency) + " Hz"; break;
    case SoundSource::File: name = "ファイル " + origin.fileName; break;
    case SoundSource::Recording: name = "録音"; break;
    }
    // The length follows the same 約 rule, and a shortened file adds that only its first
    // kLongestFileSeconds were kept.
    return name + "（" + groupedNumber(clip.rate) + " Hz、" + soundDecimalText(length, clip.rate, 3) + " 秒、" +
           groupedNumber(length) + " 個" +
           (origin.shortened ? "、最初の " + std::to_string(kLongestFileSeconds) + " 秒だけ" : "") + "）";
}

std::string samplingRateCapNote(int clipRate)
{
    return "この音は " + groupedNumber(clipRate) + " Hz で記録されているので、それより細かくは標本化できません";
}

std::string soundReport(const SoundClip& clip, const SoundNumbers& numbers)
{
    ReportText report;
    report.line("音のディジタル化");
    // The sections divide by the clip's rate and index its samples, so a clip with no rate or no
    // samples gets only this line.
    if (clip.rate <= 0 || clip.samples.empty()) {
        report.line("音がありません");
        return report.text();
    }
    reportClip(report, clip, numbers);
    report.sectionBreak();
    reportSampling(report, clip, numbers);
    report.sectionBreak();
    reportCoding(report, clip, numbers);
    report.sectionBreak();
    reportSoundDataAmount(report, clip, numbers);
    report.sectionBreak();
    reportWavFile(report, clip, numbers);
    report.sectionBreak();
    reportHighestFrequency(report, numbers);
    return report.text();
}
