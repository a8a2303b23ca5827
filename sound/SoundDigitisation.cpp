/*
 * Turns a clip into the levels the window shows and plays: digitised sample k takes clip sample ⌊k
 * × R ÷ fs⌋, and its level keeps the top b bits of the sample offset to 0 … 65,535. digitiseSound
 * and convertedSamples step through their indices with SoundIndexWalk, while the other functions
 * give single counts, indices and levels for the report and the view.
 */
#include "sound/SoundDigitisation.h"

#include "numbers/NumberText.h"

#include <algorithm>

// With R = 48,000, asking 96,000 gives {48,000, capped}, asking 50 gives {100, not capped}, and
// asking 8,000 gives 8,000 unchanged.
SamplingRateChoice chosenSamplingRate(int asked, int clipRate)
{
    if (asked > clipRate) return {clipRate, true};
    return {std::max(asked, kLowestSamplingRate), false};
}

SamplingRateChoice defaultSamplingRate(int clipRate) { return chosenSamplingRate(kDefaultSamplingRate, clipRate); }

int clampedQuantisationBits(int bits) { return std::clamp(bits, kLowestQuantisationBits, kHighestQuantisationBits); }

namespace {
std::int64_t ceilingOfSoundQuotient(std::int64_t numerator, std::int64_t denominator)
{
    return (numerator + denominator - 1) / denominator;
}
// ⌊k × numerator ÷ denominator⌋ for k = 0, 1, 2, … in turn, carrying the remainder instead of
// dividing at every step: a minute at 192 kHz is eleven million steps.
class SoundIndexWalk {
public:
    SoundIndexWalk(std::int64_t numerator, std::int64_t denominator)
        : whole_(numerator / denominator), part_(numerator % denominator), denominator_(denominator)
    {
    }
    std::int64_t index() const { return index_; }
    // Each step adds whole_ and part_, and because part_ is below denominator_, one subtraction
    // keeps remainder_ below it. For 44,100 ÷ 48,000 the index after one step is 0 (remainder
    // 44,100) and after two is 1 (remainder 88,200 − 48,000 = 40,200), as ⌊2 × 44,100 ÷ 48,000⌋ =
    // 1.
    void step()
    {
        index_ += whole_;
        remainder_ += part_;
        if (remainder_ >= denominator_) {
            remainder_ -= denominator_;
            ++index_;
        }
    }

private:
    std::int64_t whole_;
    std::int64_t part_;
    std::int64_t denominator_;
    std::int64_t index_ = 0;
    std::int64_t remainder_ = 0;
};
}  // namespace

std::int64_t digitisedSampleCount(std::int64_t clipLength, int clipRate, int samplingRate)
{
    // L = 10 at R = 48,000 and fs = 8,000 gives ⌈80,000 ÷ 48,000⌉ = 2, so a partial last step
    // still gets a sample.
    return ceilingOfSoundQuotient(clipLength * samplingRate, clipRate);
}

std::int64_t sampledClipIndex(std::int64_t k, int clipRate, int samplingRate) { return k * clipRate / samplingRate; }

std::int64_t firstSampleFrom(std::int64_t clipIndex, int clipRate, int samplingRate)
{
    return ceilingOfSoundQuotient(clipIndex * samplingRate, clipRate);
}

// With b = 8, −32,768 gives 0, 0 gives 32,768 >> 8 = 128, and 32,767 gives 65,535 >> 8 = 255.
int quantisationLevel(std::int16_t sample, int bits) { return (sample + 32768) >> (16 - bits); }

// This is the bottom of the level's band, not its middle: level 128 at 8 bits gives 0.
std::int16_t levelValue(int level, int bits) { return static_cast<std::int16_t>((level << (16 - bits)) - 32768); }

std::string levelCode(int level, int bits) { return binaryDigits(static_cast<std::uint32_t>(level), bits); }

bool drawsLevelLines(int bits) { return (1 << bits) <= kMostLevelLinesDrawn; }

DigitisedSound digitiseSound(const SoundClip& clip, int samplingRate, int bits)
{
    const auto count = digitisedSampleCount(static_cast<std::int64_t>(clip.samples.size()), clip.rate, samplingRate);
    DigitisedSound sound{samplingRate, bits, std::vector<std::uint16_t>(static_cast<std::size_t>(count))};
    // Every index stays below L, because k ≤ N − 1 < L × fs ÷ R makes ⌊k × R ÷ fs⌋ < L.
    SoundIndexWalk clipIndex(clip.rate, samplingRate);
    for (std::uint16_t& level : sound.levels) {
        level = static_cast<std::uint16_t>(quantisationLevel(clip.samples[static_cast<std::size_t>(clipIndex.index())], bits));
        clipIndex.step();
    }
    return sound;
}

std::vector<std::int16_t> convertedSamples(const DigitisedSound& sound, int outputRate)
{
    const auto count = static_cast<std::int64_t>(sound.levels.size());
    const std::int64_t outputCount = ceilingOfSoundQuotient(count * outputRate, sound.samplingRate);
    std::vector<std::int16_t> output(static_cast<std::size_t>(outputCount));
    SoundIndexWalk k(sound.samplingRate, outputRate);
    for (std::int16_t& value : output) {
        value = levelValue(sound.levels[static_cast<std::size_t>(k.index())], sound.bits);
        k.step();
    }
    return output;
}

std::int64_t viewSampleCount(int widthMs, int clipRate)
{
    // 1 ms at 44,100 Hz spans 44.1 samples, which rounds up to 45.
    return ceilingOfSoundQuotient(static_cast<std::int64_t>(widthMs) * clipRate, 1000);
}

std::int64_t clampedViewStart(std::int64_t start, std::int64_t clipLength, int widthMs, int clipRate)
{
    // The upper bound is floored at 0 first, so std::clamp never gets a low above its high.
    return std::clamp<std::int64_t>(start, 0, std::max<std::int64_t>(0, clipLength - viewSampleCount(widthMs, clipRate)));
}
