#pragma once
#include "sound/SoundDigitisation.h"

#include <cstdint>
#include <string>
#include <vector>

// The digitised sound saved as a mono PCM WAV file at rate fs: the canonical 44-byte header, then
// the N samples. Up to 8 bits a sample each sample takes a byte, unsigned, q << (8 − b); above,
// two bytes, little-endian signed, v.

constexpr int kWavHeaderBytes = 44;

// The bits a sample takes in the file for b quantisation bits: 8 or 16.
int wavSampleBits(int bits);

// The file's size in bytes: 44 + N × (8 or 16) ÷ 8.
std::int64_t wavFileSize(std::int64_t sampleCount, int bits);

// The file's bytes.
std::vector<std::uint8_t> wavFileBytes(const DigitisedSound& sound);

// The name a WAV file is saved under: the chosen name, with ".wav" added unless it ends so in any
// case of its letters.
std::string wavFileName(const std::string& chosenName);
