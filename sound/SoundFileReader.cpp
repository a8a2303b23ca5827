/*
 * Decodes a sound file, given as a path or as bytes in memory, into one 16-bit channel through
 * libsndfile. Both entry points open the file and hand it to readOpenSoundFile; for bytes, the
 * opening goes through virtual I/O callbacks over a SoundBytesSource. readOpenSoundFile rejects
 * unread containers, encodings, rates and channel counts, caps the frames, and picks the integer
 * or float path of readSoundFrames, which converts each value and mixes each frame into one
 * sample. A failure comes back as an empty clip with a reason.
 */
#include "sound/SoundFileReader.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
// The bytes libsndfile reads through its virtual I/O.
struct SoundBytesSource {
    std::span<const std::uint8_t> bytes;
    // This is the offset of the next byte to read; soundBytesSeek only moves it within 0 … size,
    // and soundBytesRead never moves it past size.
    sf_count_t position = 0;
};

SoundBytesSource& sourceOfSoundBytes(void* data) { return *static_cast<SoundBytesSource*>(data); }

sf_count_t soundBytesLength(void* data) { return static_cast<sf_count_t>(sourceOfSoundBytes(data).bytes.size()); }

sf_count_t soundBytesSeek(sf_count_t offset, int whence, void* data)
{
    SoundBytesSource& source = sourceOfSoundBytes(data);
    const auto length = static_cast<sf_count_t>(source.bytes.size());
    const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? source.position : length;
    // Any target outside 0 … length is refused: with length 100 and position 40, SEEK_CUR −50
    // would land at −10, so −1 is returned and position stays as it was.
    if (offset < -base || offset > length - base) return -1;
    source.position = base + offset;
    return source.position;
}

sf_count_t soundBytesRead(void* into, sf_count_t count, void* data)
{
    SoundBytesSource& source = sourceOfSoundBytes(data);
    // The count clamps to 0 when position is at the end, so a read there copies nothing and
    // returns 0.
    const sf_count_t available = std::clamp<sf_count_t>(static_cast<sf_count_t>(source.bytes.size()) - source.position, 0, count);
    std::copy_n(source.bytes.data() + source.position, available, static_cast<std::uint8_t*>(into));
    source.position += available;
    return available;
}

sf_count_t soundBytesWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t soundBytesTell(void* data) { return sourceOfSoundBytes(data).position; }

struct SoundFileCloser {
    // This runs when the unique_ptr leaves scope, so every return after a successful open closes
    // the file.
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using OpenSoundFile = std::unique_ptr<SNDFILE, SoundFileCloser>;

SoundFileReading soundFailure(const std::string& reason)
{
    return {{}, false, reason + "読めるのは " + kReadSoundFormats + " の音のファイルです。"};
}

SoundFileReading openFailure(int error)
{
    // Any error other than these two is reported as a cut or broken header.
    if (error == SF_ERR_UNRECOGNISED_FORMAT) return soundFailure("音のファイルではありません。");
    if (error == SF_ERR_UNSUPPORTED_ENCODING) return soundFailure("この形式の音は読めません。");
    return soundFailure("ファイルの先頭（ヘッダー）が途中で切れているか、壊れています。");
}

bool isReadContainer(int format)
{
    switch (format & SF_FORMAT_TYPEMASK) {
    case SF_FORMAT_WAV:
    case SF_FORMAT_WAVEX:
    case SF_FORMAT_FLAC:
    case SF_FORMAT_OGG:
    case SF_FORMAT_MPEG:
    case SF_FORMAT_AIFF: return true;
    default: return false;
    }
}

enum class SampleKind { Integer, Float, Unread };

SampleKind sampleKind(int format)
{
    switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_S8:
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_PCM_16:
    case SF_FORMAT_PCM_24:
    case SF_FORMAT_PCM_32: return SampleKind::Integer;
    // The lossy codecs decode to floats, so they are read as floats are.
    case SF_FORMAT_FLOAT:
    case SF_FORMAT_DOUBLE:
    case SF_FORMAT_VORBIS:
    case SF_FORMAT_OPUS:
    case SF_FORMAT_MPEG_LAYER_I:
    case SF_FORMAT_MPEG_LAYER_II:
    case SF_FORMAT_MPEG_LAYER_III: return SampleKind::Float;
    default: return SampleKind::Unread;
    }
}

// libsndfile hands integer samples left-justified in 32 bits, so the top 16 bits are the sample:
// an 8-bit u arrives as (u − 128) << 24 and leaves as (u − 128) × 256.
std::int32_t integerSoundSample(int value) { return value >> 16; }

std::int32_t floatSoundSample(float value)
{
    if (std::isnan(value)) return 0;
    // 0.5 gives 16,383.5, which rounds away from zero to 16,384; 2.0 clips to 32,767; −1.0 gives
    // −32,767.
    return static_cast<std::int32_t>(std::lround(std::clamp(static_cast<double>(value) * 32767, -32768.0, 32767.0)));
}

// The floor of the mean, as (l + r) >> 1 gives it for two channels.
std::int16_t mixedSample(std::int64_t sum, int channels)
{
    const std::int64_t quotient = sum / channels;
    // Integer division truncates towards zero, so a negative mean is moved down one: a sum of −3
    // over 2 channels gives quotient −1, and −2 > −3, so the result is −2.
    return static_cast<std::int16_t>(quotient * channels > sum ? quotient - 1 : quotient);
}

template <typename Value>
void readSoundFrames(SNDFILE* file, int channels, std::int64_t mostFrames, SoundFileReading& reading,
                sf_count_t (*readValues)(SNDFILE*, Value*, sf_count_t), std::int32_t (*toSample)(Value))
{
    constexpr sf_count_t kFramesAChunk = 4096;
    std::vector<Value> chunk(static_cast<std::size_t>(kFramesAChunk * channels));
    // samples.size() counts the frames kept so far, so the clip must come in empty.
    std::vector<std::int16_t>& samples = reading.clip.samples;
    for (;;) {
        const auto remaining = mostFrames - static_cast<std::int64_t>(samples.size());
        // One frame past the cap is asked for, to tell a file that ends there from a longer one.
        const sf_count_t frames = std::min<sf_count_t>(kFramesAChunk, remaining + 1);
        // readValues counts values, not frames, so the request is frames × channels and the result
        // is divided back into frames.
        const sf_count_t got = readValues(file, chunk.data(), frames * channels) / channels;
        // Zero or fewer frames means the data ended or the read failed; the samples kept so far
        // stay.
        if (got <= 0) return;
        const sf_count_t kept = std::min<sf_count_t>(got, remaining);
        for (sf_count_t frame = 0; frame < kept; ++frame) {
            std::int64_t sum = 0;
            for (int channel = 0; channel < channels; ++channel) sum += toSample(chunk[static_cast<std::size_t>(frame * channels + channel)]);
            samples.push_back(mixedSample(sum, channels));
        }
        // got can exceed kept only through the one extra frame, which shows the file holds more
        // than the cap.
        if (got > kept) {
            reading.shortened = true;
            return;
        }
    }
}

SoundFileReading readOpenSoundFile(SNDFILE* file, const SF_INFO& info, std::optional<std::int64_t> mostFrames)
{
    const SampleKind kind = sampleKind(info.format);
    if (!isReadContainer(info.format) || kind == SampleKind::Unread)
        return soundFailure("この形式の音は読めません。");
    if (info.samplerate < kLowestFileRate || info.samplerate > kHighestFileRate)
        return soundFailure("標本化周波数 " + std::to_string(info.samplerate) + " Hz の音は読めません（" +
                            std::to_string(kLowestFileRate) + " ～ " + std::to_string(kHighestFileRate) + " Hz）。");
    if (info.channels < 1) return soundFailure("音のファイルではありません。");

    SoundFileReading reading;
    reading.clip.rate = info.samplerate;
    const std::int64_t longest = static_cast<std::int64_t>(kLongestFileSeconds) * info.samplerate;
    // A negative mostFrames becomes 0, which keeps nothing and ends in the no-samples failure; a
    // value above longest becomes longest.
    const std::int64_t cap = std::clamp<std::int64_t>(mostFrames.value_or(longest), 0, longest);
    // info.frames can be 0 or larger than the data, so it only sizes the reservation and never
    // bounds the loop.
    if (info.frames > 0) reading.clip.samples.reserve(static_cast<std::size_t>(std::min<std::int64_t>(info.frames, cap)));
    if (kind == SampleKind::Integer) readSoundFrames<int>(file, info.channels, cap, reading, sf_read_int, integerSoundSample);
    else readSoundFrames<float>(file, info.channels, cap, reading, sf_read_float, floatSoundSample);
    if (reading.clip.samples.empty()) return soundFailure("音の標本がひとつもありません。");
    return reading;
}
}  // namespace

SoundFileReading readSoundFile(const std::filesystem::path& path)
{
    // A folder, a device or a pipe is no sound file; reading one could wait for ever.
    const SoundFileReading cannotOpen{{}, false, "ファイル " + path.string() + " は開けません。"};
    std::error_code notFound;
    // The error_code form returns false for a missing path instead of throwing.
    if (!std::filesystem::is_regular_file(path, notFound)) return cannotOpen;
    SF_INFO info{};
    const OpenSoundFile file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) {
        const int error = sf_error(nullptr);
        // sf_error(nullptr) gives the error of the failed open: a system error means the file
        // could not be opened, and anything else concerns its contents.
        return error == SF_ERR_SYSTEM ? cannotOpen : openFailure(error);
    }
    return readOpenSoundFile(file.get(), info, {});
}

SoundFileReading readSoundBytes(std::span<const std::uint8_t> bytes, std::optional<std::int64_t> mostFrames)
{
    // source is declared before file, so it is destroyed only after sf_close has finished with it.
    SoundBytesSource source{bytes};
    // The callbacks go in libsndfile's order: length, seek, read, write, tell.
    SF_VIRTUAL_IO io{soundBytesLength, soundBytesSeek, soundBytesRead, soundBytesWrite, soundBytesTell};
    SF_INFO info{};
    const OpenSoundFile file(sf_open_virtual(&io, SFM_READ, &info, &source));
    if (!file) return openFailure(sf_error(nullptr));
    return readOpenSoundFile(file.get(), info, mostFrames);
}
