#pragma once
#include <cstdint>
#include <vector>

// The sound the exercise digitises: one channel of 16-bit samples at the clip's own rate.
struct SoundClip {
    int rate = 0;                       // R, samples a second
    std::vector<std::int16_t> samples;  // L samples
};

// The sine clip the window starts with: kSineClipSeconds at kSineClipRate, at an amplitude that
// leaves room below full scale.
constexpr int kSineClipRate = 48000;
constexpr int kSineClipSeconds = 2;
constexpr int kSineClipSamples = kSineClipRate * kSineClipSeconds;
constexpr int kSineAmplitude = 30000;
constexpr int kLowestSineFrequency = 1;
constexpr int kHighestSineFrequency = 20000;
constexpr int kDefaultSineFrequency = 440;

// A recording: the microphone's one channel at kRecordingRate, until stopped or for at most
// kLongestRecordingSeconds.
constexpr int kRecordingRate = 48000;
constexpr int kLongestRecordingSeconds = 10;
constexpr int kMostRecordedSamples = kRecordingRate * kLongestRecordingSeconds;

// A frequency outside kLowestSineFrequency … kHighestSineFrequency is taken as the nearest limit.
int clampedSineFrequency(int frequency);

// s[n] = round(kSineAmplitude × sin(2π f n ÷ R)), halves away from zero, for the frequency
// clamped as above.
SoundClip sineClip(int frequency);
