#include "FuzzCheck.h"

#include "sound/SoundDigitisation.h"
#include "sound/SoundFileReader.h"
#include "sound/SoundNumbers.h"
#include "sound/SoundWavFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {
// Compressed formats turn a few bytes into a minute of many channels; the first frames exercise
// the same decoding, so a run stops there and stays fast.
constexpr std::int64_t kMostFuzzedFrames = 1 << 16;

// A clip read is digitised at a rate and a number of bits picked from the input's size, saved and
// reported, as the window does with whatever clip a file gives.
void digitiseFuzzedClip(const SoundClip& clip, std::size_t size)
{
    const int samplingRate = chosenSamplingRate(kOfferedSamplingRates[size % kOfferedSamplingRates.size()], clip.rate).rate;
    const int bits = kLowestQuantisationBits + static_cast<int>(size % kHighestQuantisationBits);
    const DigitisedSound sound = digitiseSound(clip, samplingRate, bits);
    const auto count = static_cast<std::int64_t>(sound.levels.size());
    require(count == digitisedSampleCount(static_cast<std::int64_t>(clip.samples.size()), clip.rate, samplingRate),
            "the digitised sound holds N samples");
    require(std::all_of(sound.levels.begin(), sound.levels.end(), [bits](std::uint16_t level) { return level < (1 << bits); }),
            "every level is below 2^b");
    require(static_cast<std::int64_t>(wavFileBytes(sound).size()) == wavFileSize(count, bits), "the saved file has the size reported");
    SoundNumbers numbers;
    numbers.origin.source = SoundSource::File;
    numbers.samplingRate = samplingRate;
    numbers.bits = bits;
    numbers.viewStart = static_cast<std::int64_t>(clip.samples.size() * (size % 7) / 7);
    require(!soundReport(clip, numbers).empty(), "the clip is reported");
}
}  // namespace

// Reading a sound file of any bytes: a clip at a rate the reader takes, or a reason naming the
// formats it reads.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const SoundFileReading reading = readSoundBytes({data, size}, kMostFuzzedFrames);
    if (reading.read()) {
        require(!reading.clip.samples.empty(), "a clip read holds samples");
        require(reading.clip.rate >= kLowestFileRate && reading.clip.rate <= kHighestFileRate, "a clip's rate is one the reader takes");
        require(static_cast<std::int64_t>(reading.clip.samples.size()) <= kMostFuzzedFrames, "a clip keeps within the frames asked for");
        digitiseFuzzedClip(reading.clip, size);
    } else {
        require(reading.clip.samples.empty(), "a file not read gives no samples");
        require(reading.failure.find(kReadSoundFormats) != std::string::npos, "a failure names the formats read");
    }
    return 0;
}
