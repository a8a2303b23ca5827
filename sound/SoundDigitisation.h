#pragma once
#include "sound/SoundClip.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Digitising a clip: point sampling at fs (no filter, so aliasing is heard as it is taught),
// then quantising each sample to b bits. The functions below take fs and b as chosenSamplingRate
// and clampedQuantisationBits give them, and an output rate above 0.

constexpr int kLowestSamplingRate = 100;
constexpr int kDefaultSamplingRate = 8000;
constexpr std::array<int, 9> kOfferedSamplingRates{1000, 2000, 4000, 8000, 11025, 16000, 22050, 44100, 48000};
constexpr int kLowestQuantisationBits = 1;
constexpr int kHighestQuantisationBits = 16;
constexpr int kDefaultQuantisationBits = 8;

// The sampling rate used for a rate asked for with a clip of rate R: kLowestSamplingRate … R.
// Above R it becomes R, and cappedAtClipRate asks the window for its note that a clip cannot
// be sampled finer than it was recorded.
struct SamplingRateChoice {
    int rate = kDefaultSamplingRate;
    bool cappedAtClipRate = false;
};
SamplingRateChoice chosenSamplingRate(int asked, int clipRate);

// kDefaultSamplingRate, or R when the clip's rate is lower.
SamplingRateChoice defaultSamplingRate(int clipRate);

// Bits outside kLowestQuantisationBits … kHighestQuantisationBits are taken as the nearest limit.
int clampedQuantisationBits(int bits);

// N = ⌈L × fs ÷ R⌉ samples for a clip of L samples at rate R.
std::int64_t digitisedSampleCount(std::int64_t clipLength, int clipRate, int samplingRate);

// The clip sample that digitised sample k takes: ⌊k × R ÷ fs⌋.
std::int64_t sampledClipIndex(std::int64_t k, int clipRate, int samplingRate);

// The first digitised sample at or after clip sample index: ⌈index × fs ÷ R⌉.
std::int64_t firstSampleFrom(std::int64_t clipIndex, int clipRate, int samplingRate);

// The level q = (s + 32768) >> (16 − b), 0 … 2^b − 1.
int quantisationLevel(std::int16_t sample, int bits);

// The value a level stands for: v = (q << (16 − b)) − 32768.
std::int16_t levelValue(int level, int bits);

// The code of a level: q in b binary digits.
std::string levelCode(int level, int bits);

// The view draws every level's line with its code while there are at most this many levels.
constexpr int kMostLevelLinesDrawn = 32;
bool drawsLevelLines(int bits);

// The clip digitised: its N levels at fs, b bits each.
struct DigitisedSound {
    int samplingRate = kDefaultSamplingRate;  // fs
    int bits = kDefaultQuantisationBits;      // b
    std::vector<std::uint16_t> levels;        // q of each of the N samples
};
DigitisedSound digitiseSound(const SoundClip& clip, int samplingRate, int bits);

// The digitised sound as a converter plays it at output rate D: output sample t holds
// v[⌊t × fs ÷ D⌋], for the ⌈N × D ÷ fs⌉ samples of the sound's length. The window plays it at
// kConverterOutputRate, which every sound server takes.
constexpr int kConverterOutputRate = 48000;
std::vector<std::int16_t> convertedSamples(const DigitisedSound& sound, int outputRate);

// The stretch of the clip the window shows: its width in ms from kViewWidthsMs, and its start.
constexpr std::array<int, 7> kViewWidthsMs{1, 2, 5, 10, 20, 50, 100};
constexpr int kDefaultViewWidthMs = 10;

// The clip samples a view of widthMs spans at rate R: ⌈widthMs × R ÷ 1000⌉.
std::int64_t viewSampleCount(int widthMs, int clipRate);

// A view start (a clip sample index) moved to where the view stays inside the clip: 0 … L − the
// view's samples, or 0 when the view is longer than the clip.
std::int64_t clampedViewStart(std::int64_t start, std::int64_t clipLength, int widthMs, int clipRate);
