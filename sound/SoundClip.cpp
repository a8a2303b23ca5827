#include "sound/SoundClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

int clampedSineFrequency(int frequency) { return std::clamp(frequency, kLowestSineFrequency, kHighestSineFrequency); }

SoundClip sineClip(int frequency)
{
    const std::int64_t f = clampedSineFrequency(frequency);
    SoundClip clip{kSineClipRate, std::vector<std::int16_t>(kSineClipSamples)};
    for (std::int64_t n = 0; n < kSineClipSamples; ++n) {
        // The phase taken modulo a whole turn in integers keeps the sine's argument small, so
        // the last samples are as exact as the first.
        const double turn = static_cast<double>(f * n % kSineClipRate) / kSineClipRate;
        clip.samples[static_cast<std::size_t>(n)] =
            static_cast<std::int16_t>(std::lround(kSineAmplitude * std::sin(2 * std::numbers::pi * turn)));
    }
    return clip;
}
