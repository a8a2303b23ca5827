/*
 * Tests the steps of sound digitisation. The steps are: a two-second test sine at 48 kHz, the
 * choice of sampling rate and bits, which clip sample each digitised sample takes, and how a
 * 16-bit sample becomes a level, a bit code and a played-back value. The tests also cover the
 * whole digitiseSound and convertedSamples round trip, the window of clip in view, and the
 * overview's columns. Index arithmetic is checked with rates that divide neither each other nor
 * the clip length, where rounding shows.
 */
#include "sound/SoundClip.h"
#include "sound/SoundDigitisation.h"
#include "sound/SoundOverview.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {
using Samples = std::vector<std::int16_t>;

TEST(SoundClip, SineSamplesAreTheRoundedSine)
{
    struct Case {
        int frequency;
        std::vector<std::pair<int, int>> samples;  // n, s[n]
    };
    // The amplitude is 30000: at 12000 Hz sample 1 falls on the quarter period, and at 8000 Hz,
    // 30000 × sin 60° = 25980.8 rounds to 25981. Frequency 0 is raised to 1 Hz, whose peak comes
    // at sample 12000, a quarter second in.
    const Case cases[] = {
        {440, {{0, 0}, {1, 1727}, {2, 3448}, {5, 8520}, {95999, -1727}}},
        {8000, {{1, 25981}, {2, 25981}, {3, 0}, {4, -25981}}},
        {12000, {{1, 30000}, {2, 0}, {3, -30000}}},
        {1, {{12000, 30000}, {36000, -30000}}},
        {0, {{12000, 30000}}},  // below the lowest frequency: 1 Hz
    };
    for (const Case& c : cases) {
        const SoundClip clip = sineClip(c.frequency);
        ASSERT_EQ(clip.rate, 48000);
        ASSERT_EQ(clip.samples.size(), 96000u);
        for (const auto& [n, s] : c.samples) EXPECT_EQ(clip.samples[static_cast<std::size_t>(n)], s) << c.frequency << " Hz, n " << n;
    }
    // A frequency above the highest is lowered to it, giving the same samples.
    EXPECT_EQ(sineClip(90000).samples, sineClip(kHighestSineFrequency).samples);
}

TEST(SoundDigitisation, SamplingRateKeepsBetweenTheLowestAndTheClipsRate)
{
    struct Case {
        int asked, clipRate, rate;
        bool capped;
    };
    // The rate is kept between 100 and the clip's rate. cappedAtClipRate is set only when the
    // asked rate was above the clip's; a rate raised to 100 is not flagged.
    const Case cases[] = {
        {8000, 48000, 8000, false}, {48000, 48000, 48000, false}, {48001, 48000, 48000, true},
        {44100, 22050, 22050, true}, {100, 48000, 100, false},     {99, 48000, 100, false},
        {-5, 1000, 100, false},
    };
    for (const Case& c : cases) {
        const SamplingRateChoice choice = chosenSamplingRate(c.asked, c.clipRate);
        EXPECT_EQ(choice.rate, c.rate) << c.asked << " at " << c.clipRate;
        EXPECT_EQ(choice.cappedAtClipRate, c.capped) << c.asked << " at " << c.clipRate;
    }
    // The default is 8000 Hz, lowered to the clip's rate and flagged when the clip's rate is
    // lower.
    EXPECT_EQ(defaultSamplingRate(48000).rate, 8000);
    EXPECT_EQ(defaultSamplingRate(48000).cappedAtClipRate, false);
    EXPECT_EQ(defaultSamplingRate(4000).rate, 4000);
    EXPECT_EQ(defaultSamplingRate(4000).cappedAtClipRate, true);
    // The bits are kept between 1 and 16.
    EXPECT_EQ(clampedQuantisationBits(0), 1);
    EXPECT_EQ(clampedQuantisationBits(17), 16);
}

TEST(SoundDigitisation, SamplesTakeTheClipSampleAtOrBeforeTheirInstant)
{
    struct Case {
        std::int64_t length;
        int clipRate, fs;
        std::int64_t count;
        std::vector<std::pair<std::int64_t, std::int64_t>> indices;  // k, ⌊k × R ÷ fs⌋
    };
    // Sample k takes clip index ⌊k × R ÷ fs⌋, and the count is ⌈length × fs ÷ R⌉. For the second
    // case: ⌈1000 × 11025 ÷ 48000⌉ = ⌈229.7⌉ = 230, and k = 3 gives ⌊13.06⌋ = 13.
    const Case cases[] = {
        {96000, 48000, 8000, 16000, {{0, 0}, {1, 6}, {15999, 95994}}},   // fs divides R
        {1000, 48000, 11025, 230, {{1, 4}, {2, 8}, {3, 13}, {229, 997}}},  // it does not: N rounds up
        {96000, 48000, 48000, 96000, {{95999, 95999}}},
        {11520000, 192000, 100, 6000, {{5999, 11518080}}},  // 60 s at 192 kHz stays within 64 bits
        {0, 48000, 8000, 0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(digitisedSampleCount(c.length, c.clipRate, c.fs), c.count) << c.length << " at " << c.fs;
        for (const auto& [k, index] : c.indices) {
            EXPECT_EQ(sampledClipIndex(k, c.clipRate, c.fs), index) << "k " << k << " at " << c.fs;
            // firstSampleFrom gives the first k whose clip index is at or after the given index,
            // so for each listed pair it undoes sampledClipIndex.
            EXPECT_EQ(firstSampleFrom(index, c.clipRate, c.fs), k) << "index " << index << " at " << c.fs;
        }
    }
    EXPECT_EQ(firstSampleFrom(5, 48000, 11025), 2);  // between samples 1 (index 4) and 2 (index 8)
}

TEST(SoundDigitisation, LevelsCodesAndValues)
{
    struct Case {
        int bits;
        std::int16_t sample;
        int level;
        const char* code;
        std::int16_t value;
    };
    // The cases fit level = (sample + 32768) >> (16 − bits) and value = (level << (16 − bits)) −
    // 32768. For example, 12345 at 3 bits gives 45113 >> 13 = 5 and comes back as 40960 − 32768 =
    // 8192. The code is the level in binary, with the highest bit first.
    const Case cases[] = {
        {1, -32768, 0, "0", -32768}, {1, -1, 0, "0", -32768}, {1, 0, 1, "1", 0},       {1, 32767, 1, "1", 0},
        {8, -32768, 0, "00000000", -32768}, {8, -1, 127, "01111111", -256},          {8, 0, 128, "10000000", 0},
        {8, 255, 128, "10000000", 0},       {8, 256, 129, "10000001", 256},          {8, 32767, 255, "11111111", 32512},
        {3, 12345, 5, "101", 8192},         {16, -32768, 0, "0000000000000000", -32768},
        {16, -1, 32767, "0111111111111111", -1}, {16, 32767, 65535, "1111111111111111", 32767},
    };
    for (const Case& c : cases) {
        const int level = quantisationLevel(c.sample, c.bits);
        EXPECT_EQ(level, c.level) << c.sample << " at " << c.bits << " bits";
        EXPECT_EQ(levelCode(level, c.bits), c.code) << c.sample << " at " << c.bits << " bits";
        EXPECT_EQ(levelValue(level, c.bits), c.value) << c.sample << " at " << c.bits << " bits";
    }
    // Level lines are drawn at 5 bits but not at 6.
    EXPECT_TRUE(drawsLevelLines(5));
    EXPECT_FALSE(drawsLevelLines(6));
}

TEST(SoundDigitisation, DigitisedSoundHoldsTheLevelOfEachSampledInstant)
{
    // At 16000 Hz every third sample: -32768, 0, 32767, -100, 10.
    const SoundClip clip{48000, Samples{-32768, -20000, -1, 0, 1, 20000, 32767, 100, -100, -100, 8, 9, 10}};
    // Indices 0, 3, 6, 9 and 12 hold −32768, 0, 32767, −100 and 10. At 8 bits, −100 gives 32668 >>
    // 8 = 127 and 10 gives 32778 >> 8 = 128.
    EXPECT_EQ(digitiseSound(clip, 16000, 8).levels, (std::vector<std::uint16_t>{0, 128, 255, 127, 128}));
    EXPECT_EQ(digitiseSound(clip, 16000, 1).levels, (std::vector<std::uint16_t>{0, 1, 1, 0, 1}));
    EXPECT_EQ(digitiseSound(clip, 48000, 16).levels.size(), 13u);
    const DigitisedSound at11025 = digitiseSound(clip, 11025, 16);  // indices 0, 4, 8 of 13
    // ⌈13 × 11025 ÷ 48000⌉ = 3 samples. Clip values −32768, 1 and −100 give the 16-bit levels 0,
    // 32769 and 32668.
    EXPECT_EQ(at11025.levels, (std::vector<std::uint16_t>{0, 32769, 32668}));
}

TEST(SoundDigitisation, EverySampleOfALongClipTakesItsIndexExactly)
{
    // A ramp whose every sample tells its index, sampled and played at rates that divide nothing.
    SoundClip ramp{48000, Samples(60000)};
    // Sample i is i − 30000, so its 16-bit level is i − 30000 + 32768 = i + 2768, and each level
    // reveals the clip index it came from.
    for (std::size_t i = 0; i < ramp.samples.size(); ++i) ramp.samples[i] = static_cast<std::int16_t>(static_cast<int>(i) - 30000);
    for (const int fs : {44100, 11025, 47999, 100}) {
        const DigitisedSound sound = digitiseSound(ramp, fs, 16);
        ASSERT_EQ(static_cast<std::int64_t>(sound.levels.size()), digitisedSampleCount(60000, 48000, fs));
        for (std::size_t k = 0; k < sound.levels.size(); ++k)
            ASSERT_EQ(sound.levels[k], sampledClipIndex(static_cast<std::int64_t>(k), 48000, fs) + 2768) << "k " << k << " at " << fs;
        const std::vector<std::int16_t> played = convertedSamples(sound, 44099);
        for (std::size_t t = 0; t < played.size(); ++t)
            ASSERT_EQ(played[t], levelValue(sound.levels[static_cast<std::size_t>(static_cast<std::int64_t>(t) * fs / 44099)], 16))
                << "t " << t << " at " << fs;
    }
}

TEST(SoundDigitisation, ConverterHoldsEachValueForItsSamplePeriod)
{
    const DigitisedSound at8000{8000, 8, {0, 128, 255}};
    // At 8000 Hz into 48000, each level is held for 6 output samples. 8-bit level 255 plays as
    // 32512.
    EXPECT_EQ(convertedSamples(at8000, 48000),
              (Samples{-32768, -32768, -32768, -32768, -32768, -32768, 0, 0, 0, 0, 0, 0, 32512, 32512, 32512, 32512, 32512, 32512}));
    EXPECT_EQ(convertedSamples(at8000, 8000), (Samples{-32768, 0, 32512}));
    // 11025 Hz at 48000: t takes ⌊t × 11025 ÷ 48000⌋, so values hold 5 or 4 output samples; the last
    // output sample is the ⌈3 × 48000 ÷ 11025⌉th.
    const DigitisedSound at11025{11025, 16, {32768, 32769, 32770}};
    // The output has ⌈13.06⌉ = 14 samples. Levels 32768, 32769 and 32770 at 16 bits play as 0, 1
    // and 2.
    EXPECT_EQ(convertedSamples(at11025, 48000), (Samples{0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 2}));
    EXPECT_TRUE(convertedSamples(DigitisedSound{8000, 8, {}}, 48000).empty());
}

TEST(SoundDigitisation, ViewStaysInsideTheClip)
{
    // The view spans ⌈ms × rate ÷ 1000⌉ samples.
    EXPECT_EQ(viewSampleCount(10, 48000), 480);
    EXPECT_EQ(viewSampleCount(1, 11025), 12);  // 11.025 samples: the view spans the part sample too
    EXPECT_EQ(clampedViewStart(-3, 96000, 10, 48000), 0);
    // The start is kept between 0 and the clip length minus the view, here 96000 − 480 = 95520.
    EXPECT_EQ(clampedViewStart(95600, 96000, 10, 48000), 95520);
    EXPECT_EQ(clampedViewStart(500, 96000, 10, 48000), 500);
    EXPECT_EQ(clampedViewStart(500, 100, 100, 48000), 0);  // a view longer than the clip
}

TEST(SoundOverview, EachColumnHoldsTheLeastAndGreatestOfItsSamples)
{
    const Samples samples{1, 5, -3, 2, 0, 7};
    auto ranges = [&](int width) {
        std::vector<std::pair<int, int>> pairs;
        for (const SampleRange range : overviewColumns(samples, width)) pairs.emplace_back(range.least, range.greatest);
        return pairs;
    };
    using Pairs = std::vector<std::pair<int, int>>;
    // The expected columns fit this rule: column c starts at sample ⌊c × 6 ÷ width⌋, and a column
    // whose range would be empty holds just its start sample. With width 8, columns 0 and 1 both
    // start at 0, so both show sample 1.
    EXPECT_EQ(ranges(3), (Pairs{{1, 5}, {-3, 2}, {0, 7}}));
    EXPECT_EQ(ranges(4), (Pairs{{1, 1}, {-3, 5}, {2, 2}, {0, 7}}));
    EXPECT_EQ(ranges(1), (Pairs{{-3, 7}}));
    EXPECT_EQ(ranges(8), (Pairs{{1, 1}, {1, 1}, {5, 5}, {-3, -3}, {2, 2}, {2, 2}, {0, 0}, {7, 7}}));
    EXPECT_TRUE(overviewColumns({}, 4).empty());
    EXPECT_TRUE(overviewColumns(samples, 0).empty());
    // Indices past the last sample, such as 99, fall in the last column.
    for (const auto& [index, column] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 3}, {99, 3}})
        EXPECT_EQ(overviewColumnOf(index, 6, 4), column) << index;
    EXPECT_EQ(overviewColumnStart(3, 6, 4), 4);
}
}  // namespace
