#include "sound/SoundWavFile.h"

#include <string_view>

int wavSampleBits(int bits) { return bits <= 8 ? 8 : 16; }

std::int64_t wavFileSize(std::int64_t sampleCount, int bits)
{
    return kWavHeaderBytes + sampleCount * (wavSampleBits(bits) / 8);
}

namespace {
// One byte at a time: GCC 12 at -O3 takes a ranged insert here for a write past the reserved
// buffer's end and warns.
void putWavText(std::vector<std::uint8_t>& bytes, std::string_view text)
{
    for (const char c : text) bytes.push_back(static_cast<std::uint8_t>(c));
}

void putWavNumber(std::vector<std::uint8_t>& bytes, std::uint32_t value, int byteCount)
{
    for (int i = 0; i < byteCount; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
}  // namespace

std::vector<std::uint8_t> wavFileBytes(const DigitisedSound& sound)
{
    const auto sampleCount = static_cast<std::int64_t>(sound.levels.size());
    const int sampleBits = wavSampleBits(sound.bits);
    const auto bytesASample = static_cast<std::uint32_t>(sampleBits / 8);
    const auto dataBytes = static_cast<std::uint32_t>(wavFileSize(sampleCount, sound.bits) - kWavHeaderBytes);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(wavFileSize(sampleCount, sound.bits)));
    putWavText(bytes, "RIFF");
    putWavNumber(bytes, kWavHeaderBytes - 8 + dataBytes, 4);
    putWavText(bytes, "WAVE");
    putWavText(bytes, "fmt ");
    putWavNumber(bytes, 16, 4);  // the format chunk's length for plain PCM
    putWavNumber(bytes, 1, 2);   // PCM
    putWavNumber(bytes, 1, 2);   // one channel
    putWavNumber(bytes, static_cast<std::uint32_t>(sound.samplingRate), 4);
    putWavNumber(bytes, static_cast<std::uint32_t>(sound.samplingRate) * bytesASample, 4);  // bytes a second
    putWavNumber(bytes, bytesASample, 2);                                                  // bytes a frame
    putWavNumber(bytes, static_cast<std::uint32_t>(sampleBits), 2);
    putWavText(bytes, "data");
    putWavNumber(bytes, dataBytes, 4);
    for (const std::uint16_t level : sound.levels) {
        if (sampleBits == 8) bytes.push_back(static_cast<std::uint8_t>(level << (8 - sound.bits)));
        else putWavNumber(bytes, static_cast<std::uint16_t>(levelValue(level, sound.bits)), 2);
    }
    return bytes;
}

std::string wavFileName(const std::string& chosenName)
{
    constexpr std::string_view kWavExtension = ".wav";
    std::string ending = chosenName.size() >= kWavExtension.size()
                             ? chosenName.substr(chosenName.size() - kWavExtension.size())
                             : std::string();
    for (char& c : ending) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return ending == kWavExtension ? chosenName : chosenName + std::string(kWavExtension);
}
