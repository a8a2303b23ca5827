#pragma once
#include "sound/SoundClip.h"
#include "sound/SoundDigitisation.h"

#include <cstdint>
#include <optional>
#include <string>

// What the sound window shows, as its numbers window reports it.
struct SoundNumbers {
    std::optional<int> sineFrequency;  // f when the clip is the sine, none for a file or a recording
    int samplingRate = kDefaultSamplingRate;  // fs, as chosenSamplingRate gave it
    int bits = kDefaultQuantisationBits;      // b
    std::int64_t viewStart = 0;               // the clip sample the view starts at
};

// The codes of at most kMostCodedSamples from the view's start.
constexpr int kMostCodedSamples = 16;

// 標本化: fs and its period; 量子化: b and its levels; the clip's length and N; 符号化: the first
// samples of the view with their levels and codes, and the codes as one bit string; the data
// amount N × b beside fs × b × 1 チャンネル × 秒, a minute at these settings and a minute of a CD;
// the size of the WAV file that saving writes; fs ÷ 2 and, for a sine above it, the frequency heard.
std::string soundReport(const SoundClip& clip, const SoundNumbers& numbers);
