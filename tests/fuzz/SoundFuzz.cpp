#include "FuzzCheck.h"

#include "sound/SoundFileReader.h"

#include <cstddef>
#include <cstdint>

namespace {
// Compressed formats turn a few bytes into a minute of many channels; the first frames exercise
// the same decoding, so a run stops there and stays fast.
constexpr std::int64_t kMostFuzzedFrames = 1 << 16;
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
    } else {
        require(reading.clip.samples.empty(), "a file not read gives no samples");
        require(reading.failure.find(kReadSoundFormats) != std::string::npos, "a failure names the formats read");
    }
    return 0;
}
