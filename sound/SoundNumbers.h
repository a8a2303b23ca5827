#pragma once
#include "sound/SoundClip.h"
#include "sound/SoundDigitisation.h"

#include <cstdint>
#include <string>

// Where the clip came from, as the line above the window's pictures and the report name it.
enum class SoundSource { Sine, File, Recording };
struct ClipOrigin {
    SoundSource source = SoundSource::Sine;
    int sineFrequency = kDefaultSineFrequency;  // the sine's f
    std::string fileName;                       // the file's name, UTF-8, without its folder
    bool shortened = false;                     // the file was longer than the part kept
};

// The line above the pictures: what the clip is, its rate, its length and its samples:
// "正弦波 440 Hz（48,000 Hz、2 秒、96,000 個）".
std::string clipDescription(const SoundClip& clip, const ClipOrigin& origin);

// The window's note when a sampling rate asked for was above the clip's rate R.
std::string samplingRateCapNote(int clipRate);

// What the sound window shows, as its numbers window reports it.
struct SoundNumbers {
    ClipOrigin origin;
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
