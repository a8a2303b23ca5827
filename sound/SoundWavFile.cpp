/*
 * Builds a mono PCM WAV file in memory from a digitised sound: the sizes come first, then the
 * header fields in file order through LittleEndianWriter, then one 8- or 16-bit value for each
 * level. A second helper gives the name the file is saved under.
 */
#include "sound/SoundWavFile.h"

#include "platform/LittleEndianWriter.h"

#include <string_view>

int wavSampleBits(int bits) { return bits <= 8 ? 8 : 16; }

std::int64_t wavFileSize(std::int64_t sampleCount, int bits)
{
    // For example, 1000 samples at 12 bits take 2 bytes each, making 44 + 2000 = 2044 bytes.
    return kWavHeaderBytes + sampleCount * (wavSampleBits(bits) / 8);
}

std::vector<std::uint8_t> wavFileBytes(const DigitisedSound& sound)
{
    const auto sampleCount = static_cast<std::int64_t>(sound.levels.size());
    const int sampleBits = wavSampleBits(sound.bits);
    const auto bytesASample = static_cast<std::uint32_t>(sampleBits / 8);
    const auto dataBytes = static_cast<std::uint32_t>(wavFileSize(sampleCount, sound.bits) - kWavHeaderBytes);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(wavFileSize(sampleCount, sound.bits)));
    LittleEndianWriter out(bytes);
    out.tag("RIFF");
    // The RIFF length leaves out the 8 bytes of this tag and this field.
    out.u32(kWavHeaderBytes - 8 + dataBytes);
    out.tag("WAVE");
    out.tag("fmt ");
    out.u32(16);  // the format chunk's length for plain PCM
    out.u16(1);   // PCM
    out.u16(1);   // one channel
    out.u32(static_cast<std::uint32_t>(sound.samplingRate));
    out.u32(static_cast<std::uint32_t>(sound.samplingRate) * bytesASample);  // bytes a second
    out.u16(bytesASample);                                                  // bytes a frame
    out.u16(static_cast<std::uint32_t>(sampleBits));
    out.tag("data");
    out.u32(dataBytes);
    for (const std::uint16_t level : sound.levels) {
        // An 8-bit sample is its level moved to the top bits: with 3 bits, level 5 becomes 160.
        if (sampleBits == 8) out.u8(static_cast<std::uint32_t>(level << (8 - sound.bits)));
        else out.u16(static_cast<std::uint16_t>(levelValue(level, sound.bits)));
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
    // Only ASCII capitals are folded, so "song.WAV" is kept as it is, while "song", or any name
    // shorter than four characters, gets ".wav" added.
    return ending == kWavExtension ? chosenName : chosenName + std::string(kWavExtension);
}
