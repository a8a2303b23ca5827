/*
 * Checks the text that soundReport builds from a SoundClip and SoundNumbers, along with
 * clipDescription and samplingRateCapNote, by searching for whole expected lines. The helpers fill
 * only the SoundNumbers fields each case varies. holdsLine matches a line anywhere in the report,
 * so a test does not depend on the lines around it. The worked numbers in the expected strings
 * follow from the clip's 48,000 Hz rate and the chosen sampling rate and bit depth.
 */
#include "sound/SoundClip.h"
#include "sound/SoundNumbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Sets only source, sine frequency, sampling rate, bit depth and view start; every other field
// keeps its default.
SoundNumbers soundNumbers(SoundSource source, int frequency, int samplingRate, int bits, std::int64_t viewStart)
{
    SoundNumbers numbers;
    numbers.origin.source = source;
    numbers.origin.sineFrequency = frequency;
    numbers.samplingRate = samplingRate;
    numbers.bits = bits;
    numbers.viewStart = viewStart;
    return numbers;
}

SoundNumbers sineNumbers(int frequency, int samplingRate, int bits, std::int64_t viewStart)
{
    return soundNumbers(SoundSource::Sine, frequency, samplingRate, bits, viewStart);
}

ClipOrigin fileOrigin(const std::string& name, bool shortened)
{
    ClipOrigin origin;
    origin.source = SoundSource::File;
    origin.fileName = name;
    origin.shortened = shortened;
    return origin;
}

// Framing both texts with newlines means only a complete line matches, so "8 ビット" would not match
// inside a longer line, and the report's first and last lines still match.
bool holdsLine(const std::string& report, const std::string& line)
{
    return ("\n" + report + "\n").find("\n" + line + "\n") != std::string::npos;
}

TEST(SoundNumbers, ReportsTheSineAtTheDefaultSettings)
{
    // The 2-second 48,000 Hz clip has 96,000 values, so sampling at 8,000 Hz gives 96,000 × 8,000
    // ÷ 48,000 = 16,000 samples and 16,000 one-byte codes.
    const std::string report = soundReport(sineClip(440), sineNumbers(440, 8000, 8, 0));
    EXPECT_EQ(report.substr(0, report.find('\n')), "音のディジタル化");
    for (const char* line : {
             "音  正弦波 440 Hz（48,000 Hz、2 秒、96,000 個）",
             "  長さ  96,000 ÷ 48,000 ＝ 2 秒",
             "標本化周波数  8,000 Hz（1 秒に 8,000 回）",
             "標本化周期  1 ÷ 8,000 秒 ＝ 0.125 ms ＝ 125 µs",
             "量子化ビット数  8 ビット → 2 の 8 乗 ＝ 256 段階",
             "標本の数  N ＝ 96,000 × 8,000 ÷ 48,000 ＝ 16,000 個",
             "符号化（表示の始めから 16 個）",
             "           0       0  128  10000000",  // t = 0, s = 0
             "       0.125   10162  167  10100111",  // s[6] = 10162, (10162 + 32768) >> 8 = 167
             "  N × 8 ＝ 16,000 × 8 ＝ 128,000 ビット → 16,000 バイト",
             "  標本化周波数 × 量子化ビット数 × 1 チャンネル × 秒 ＝ 8,000 × 8 × 1 × 2 ＝ 128,000 ビット（同じ）",
             "  1 分間  8,000 × 8 × 1 × 60 ＝ 3,840,000 ビット → 480,000 バイト",
             "  CD（44,100 Hz、16 ビット、2 チャンネル）の 1 分間  44,100 × 16 × 2 × 60 ＝ 84,672,000 ビット → 10,584,000 バイト",
             "保存するファイル（WAV）  44 ＋ 16,000 × 1 ＝ 16,044 バイト",
             "記録できる最高の周波数  8,000 ÷ 2 ＝ 4,000 Hz",
             "  正弦波 440 Hz はそのまま記録できます",
         })
        EXPECT_TRUE(holdsLine(report, line)) << line << "\n" << report;
}

TEST(SoundNumbers, CodesStartAtTheViewAndJoinIntoOneBitString)
{
    // At 12000 Hz every fourth sample of a 12000 Hz sine: 0, 30000, 0, −30000, … from the view's start.
    const SoundClip clip = sineClip(12000);
    // With a ratio of 48,000 ÷ 12,000 = 4, sample k reads clip index 4k. View start 5 makes index
    // 8 the first (k = 2, 2 ÷ 12,000 s ≈ 0.167 ms), and each code is (0 + 32768) >> 14 = 2,
    // written "10".
    const std::string report = soundReport(clip, sineNumbers(12000, 12000, 2, 5));  // sample 2 (index 8) is the first
    EXPECT_TRUE(holdsLine(report, "符号化（表示の始めから 16 個）")) << report;
    EXPECT_TRUE(holdsLine(report, "  ビット列  " + std::string("10") + "10" + "10" + "10" + "10" + "10" + "10" + "10" +
                                      "10" + "10" + "10" + "10" + "10" + "10" + "10" + "10"))
        << report;
    EXPECT_TRUE(holdsLine(report, "       0.167  0  2  10")) << report;
    // With 2 bits the divisor is 2 to the power 16 − 2.
    EXPECT_TRUE(holdsLine(report, "  q ＝ (s ＋ 32768) ÷ 2 の 14 乗（切り捨て）")) << report;
    // A view at the clip's very end codes what is left.
    EXPECT_TRUE(holdsLine(soundReport(clip, sineNumbers(12000, 12000, 2, 95996)), "符号化（表示の始めから 1 個）"));
}

TEST(SoundNumbers, ReportsAnOddRateAPartSecondAndAnAlias)
{
    // 96,000 × 11,025 ÷ 48,000 = 22,050 samples; 3-bit codes still take one byte each in the file.
    const std::string odd = soundReport(sineClip(5000), sineNumbers(5000, 11025, 3, 0));
    for (const char* line : {
             "標本化周期  1 ÷ 11,025 秒 ＝ 約 0.0907 ms ＝ 約 90.7 µs",
             "記録できる最高の周波数  11,025 ÷ 2 ＝ 5,512.5 Hz",
             "  正弦波 5,000 Hz はそのまま記録できます",
             "保存するファイル（WAV）  44 ＋ 22,050 × 1 ＝ 22,094 バイト",
         })
        EXPECT_TRUE(holdsLine(odd, line)) << line << "\n" << odd;
    // 22,050 × 3 = 66,150 bits is 8,268.75 bytes, shown as 8,269, so the report explains why the
    // file is larger.
    EXPECT_TRUE(holdsLine(odd, "  データ量の 8,269 バイトと違うのは:")) << odd;
    EXPECT_NE(odd.find("3 ビットの標本も 8 ビットになるから"), std::string::npos) << odd;

    // At 8,000 Hz the limit is 4,000 Hz, so the 5,000 Hz sine folds to |5,000 − 8,000| = 3,000 Hz;
    // 16 bits make each stored sample 2 bytes.
    const std::string alias = soundReport(sineClip(5000), sineNumbers(5000, 8000, 16, 0));
    EXPECT_TRUE(holdsLine(alias, "  正弦波 5,000 Hz はそれより高いので、|5,000 − 8,000 × 1| ＝ 3,000 Hz に聞こえます（折り返し雑音）"))
        << alias;
    EXPECT_TRUE(holdsLine(alias, "保存するファイル（WAV）  44 ＋ 16,000 × 2 ＝ 32,044 バイト")) << alias;

    // 1000 samples at 48000 Hz sampled at 11025: fs × 秒 = 229.6875, N = 230.
    const SoundClip part{48000, std::vector<std::int16_t>(1000, 0)};
    // A recording has no sine frequency, so no aliasing line should appear; its length is 1,000 ÷
    // 48,000 s ≈ 0.021 s.
    const std::string partReport = soundReport(part, soundNumbers(SoundSource::Recording, 0, 11025, 8, 0));
    EXPECT_TRUE(holdsLine(partReport, "  N × 8 ＝ 230 × 8 ＝ 1,840 ビット → 230 バイト")) << partReport;
    EXPECT_TRUE(holdsLine(partReport, "標本の数  N ＝ 1,000 × 11,025 ÷ 48,000 ＝ 230 個（端数は切り上げ）")) << partReport;
    // This formula uses the exact duration, 11,025 × 8 × 1,000 ÷ 48,000 = 1,837.5 bits, while the
    // rounded-up N gives 1,840.
    EXPECT_TRUE(holdsLine(partReport, "  標本化周波数 × 量子化ビット数 × 1 チャンネル × 秒 ＝ 11,025 × 8 × 1 × 約 0.021 ＝ 1,837.5 ビット"))
        << partReport;
    EXPECT_EQ(partReport.find("折り返し雑音"), std::string::npos);
    EXPECT_TRUE(holdsLine(partReport, "音  録音（48,000 Hz、約 0.021 秒、1,000 個）")) << partReport;
}

TEST(SoundNumbers, DescribesAFileAndTheRateCap)
{
    // 60 × 44,100 = 2,646,000 samples; only a shortened origin adds the note that just the first
    // 60 seconds were kept.
    const SoundClip minute{44100, std::vector<std::int16_t>(60 * 44100, 0)};
    EXPECT_EQ(clipDescription(minute, fileOrigin("声.wav", true)),
              "ファイル 声.wav（44,100 Hz、60 秒、2,646,000 個、最初の 60 秒だけ）");
    EXPECT_EQ(clipDescription(minute, fileOrigin("a.flac", false)), "ファイル a.flac（44,100 Hz、60 秒、2,646,000 個）");
    EXPECT_EQ(samplingRateCapNote(22050), "この音は 22,050 Hz で記録されているので、それより細かくは標本化できません");
}
}  // namespace
