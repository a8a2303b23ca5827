#include "bench/RatioRow.h"
#include "sound/SoundClip.h"
#include "sound/SoundDigitisation.h"
#include "sound/SoundFileReader.h"
#include "sound/SoundViewPicture.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {
// The longest clip the window takes: the first minute of a file at the highest rate.
constexpr int kLongestClipSamples = kLongestFileSeconds * kHighestFileRate;
constexpr int kViewWidth = 756;
constexpr int kViewHeight = 300;

const SoundClip& longestClip()
{
    static const SoundClip clip = [] {
        SoundClip made{kHighestFileRate, std::vector<std::int16_t>(kLongestClipSamples)};
        const SoundClip sine = sineClip(kDefaultSineFrequency);
        for (std::size_t i = 0; i < made.samples.size(); ++i) made.samples[i] = sine.samples[i % sine.samples.size()];
        return made;
    }();
    return clip;
}

// What the sound window does on a new sampling rate or number of bits: the whole clip digitised
// again and its view drawn. Each run changes the bits at the clip's own rate, 192 kHz, where the
// digitisation has the most samples a clip can give it.
const bool registered = addRatioRow(
    {"a new fs or b on a 60 s clip at 192 kHz, digitised and drawn", "copying the same samples", 8},
    [] {
        static Bitmap view(kViewWidth, kViewHeight);
        static int run = 0;
        const int bits = kDefaultQuantisationBits + run++ % 2;
        const DigitisedSound sound = digitiseSound(longestClip(), kHighestFileRate, bits);
        drawSoundView(view, longestClip(), sound, longestClip().samples.size() / 2, kDefaultViewWidthMs);
        benchmark::DoNotOptimize(view.data());
        benchmark::ClobberMemory();
    },
    [] {
        std::vector<std::int16_t> copy = longestClip().samples;
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    });
}  // namespace
