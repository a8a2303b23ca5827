#pragma once
#include "sound/SoundClip.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

// Reading the pupil's sound files through libsndfile: WAV, FLAC, Ogg (Vorbis or Opus), MP3 and
// AIFF, at kLowestFileRate … kHighestFileRate, in 8-, 16-, 24- or 32-bit integers or floats.
// Each frame becomes one 16-bit sample:
// - 8-bit u becomes (u − 128) × 256, wider integers keep their top 16 bits;
// - a float x becomes round(x × 32767), clipped to −32768 … 32767 (not a number: 0);
// - the channels are mixed into one as the floor of their mean: (l + r) >> 1 for two.
// A file whose data stops before its header says keeps the samples it holds.

constexpr int kLowestFileRate = 1000;
constexpr int kHighestFileRate = 192000;
constexpr int kLongestFileSeconds = 60;

// The formats the reader takes, as the failure reasons name them.
inline constexpr const char* kReadSoundFormats = "WAV、FLAC、Ogg、MP3、AIFF";

struct SoundFileReading {
    SoundClip clip;          // no samples when the file could not be read
    bool shortened = false;  // the file was longer: only its first kLongestFileSeconds were kept
    std::string failure;     // why the file could not be read, in Japanese; empty when it was
    bool read() const { return failure.empty(); }
};

// The sound of the file at path.
SoundFileReading readSoundFile(const std::filesystem::path& path);

// The sound of a file's bytes. mostFrames, when given, caps the frames decoded below the first
// kLongestFileSeconds (the fuzz target keeps its runs short so); shortened then says the cap cut.
SoundFileReading readSoundBytes(std::span<const std::uint8_t> bytes, std::optional<std::int64_t> mostFrames = {});
