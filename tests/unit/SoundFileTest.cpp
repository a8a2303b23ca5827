/*
 * Tests reading sound files into 16-bit mono clips and writing digitised sounds as WAV. Inputs
 * come from two builders. wavFile writes a PCM WAV header and its samples byte by byte.
 * writtenSound has libsndfile write other containers and encodings into the test's own temporary
 * folder. readSoundBytes and readSoundFile return a SoundFileReading, whose read(), clip,
 * shortened and failure the tests check. The WAV writer's output is compared byte for byte with a
 * header built here and then read back through the reader.
 */
#include "LittleEndianBytes.h"

#include "sound/SoundDigitisation.h"
#include "sound/SoundFileReader.h"
#include "sound/SoundWavFile.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {
using Samples = std::vector<std::int16_t>;

// A folder of its own for each test, removed when the test ends.
class SoundFileFolder {
public:
    SoundFileFolder()
    {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the suite and test names make the folder distinct for each test and
        // each run, so concurrent runs do not share files.
        path_ = std::filesystem::temp_directory_path() /
                ("pixen-sound-" + std::to_string(getpid()) + "-" + test->test_suite_name() + "-" + test->name());
        std::filesystem::create_directories(path_);
    }
    // The folder and everything in it go when the test ends, whether the test passed or failed.
    ~SoundFileFolder() { std::filesystem::remove_all(path_); }
    std::filesystem::path file(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

Bytes fileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A sound file libsndfile writes from frames of values, each channel's in turn: ints are
// left-justified in 32 bits as sf_write_int takes them.
template <typename Value>
Bytes writtenSound(const SoundFileFolder& folder, int format, int rate, int channels, const std::vector<Value>& values)
{
    // Every call writes the same file name, so the bytes are read back at once, before a later
    // call overwrites the file.
    const std::filesystem::path path = folder.file("written");
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    // A format this libsndfile cannot write fails the test here and returns empty bytes, instead
    // of writing through a null handle.
    EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
    if (file == nullptr) return {};
    // Both writers take a count of items, not frames, so the values of a multichannel sound are
    // interleaved frame by frame.
    if constexpr (std::is_same_v<Value, float>) sf_write_float(file, values.data(), static_cast<sf_count_t>(values.size()));
    else sf_write_int(file, values.data(), static_cast<sf_count_t>(values.size()));
    sf_close(file);
    return fileBytes(path);
}

// A WAV file of 8-bit unsigned or 16-bit samples written byte by byte, at any rate.
Bytes wavFile(int rate, int bitsASample, const std::vector<int>& samples, int channels = 1)
{
    const auto bytesASample = static_cast<std::uint32_t>(bitsASample / 8);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size()) * bytesASample;
    Bytes bytes{'R', 'I', 'F', 'F'};
    // 36 counts "WAVE", the 8-byte fmt chunk header with its 16 bytes, and the 8-byte data chunk
    // header.
    put32(bytes, 36 + dataBytes);
    bytes.insert(bytes.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(bytes, 16);
    put16(bytes, 1);
    put16(bytes, static_cast<std::uint32_t>(channels));
    put32(bytes, static_cast<std::uint32_t>(rate));
    // The byte rate is rate × channels × bytes per sample, and the block size is channels × bytes
    // per sample.
    put32(bytes, static_cast<std::uint32_t>(rate * channels) * bytesASample);
    put16(bytes, static_cast<std::uint32_t>(channels) * bytesASample);
    put16(bytes, static_cast<std::uint32_t>(bitsASample));
    bytes.insert(bytes.end(), {'d', 'a', 't', 'a'});
    put32(bytes, dataBytes);
    for (const int sample : samples) {
        // 8-bit WAV samples are unsigned, so callers pass 0–255. 16-bit samples keep the low two
        // bytes, so negative ints are written in two's complement.
        if (bitsASample == 8) bytes.push_back(static_cast<std::uint8_t>(sample));
        else put16(bytes, static_cast<std::uint32_t>(sample) & 0xFFFF);
    }
    return bytes;
}

const std::string kFormatsNamed = "WAV、FLAC、Ogg、MP3、AIFF";

TEST(SoundFileReader, SamplesBecomeSixteenBitsAndChannelsTheirFloorMean)
{
    SoundFileFolder folder;
    struct Case {
        const char* name;
        Bytes bytes;
        Samples samples;
    };
    // Stereo halves the sum with a floor, using a sum wider than 16 bits: (−1 − 2) >> 1 = −2 and
    // (32767 + 32767) >> 1 = 32767. Three channels give ⌊−1 ÷ 3⌋ = −1. Float 0.5 × 32767 = 16383.5
    // rounds to 16384; −2.0 clips to −32768 while −1.0 gives −32767, and NaN becomes 0.
    const Case cases[] = {
        {"8-bit WAV: (u − 128) × 256", wavFile(8000, 8, {0, 1, 127, 128, 129, 255}), {-32768, -32512, -256, 0, 256, 32512}},
        {"16-bit WAV", wavFile(8000, 16, {-32768, -1, 0, 1, 32767}), {-32768, -1, 0, 1, 32767}},
        {"stereo: (l + r) >> 1", wavFile(8000, 16, {1, 2, -1, -2, 32767, 32767, -32768, -32768, -32768, 32767}, 2),
         {1, -2, 32767, -32768, -1}},
        {"three channels: the floor of the mean", wavFile(8000, 16, {1, 1, -1, -1, 0, 0, 3, 3, 3}, 3), {0, -1, 3}},
        {"24-bit AIFF keeps the top 16 bits",
         writtenSound<int>(folder, SF_FORMAT_AIFF | SF_FORMAT_PCM_24, 8000, 1,
                           {0x123456 << 8, -1 << 8, INT32_MIN, 0x7FFFFF << 8, 0x0000FF << 8}),
         {0x1234, -1, -32768, 32767, 0}},
        {"32-bit WAV keeps the top 16 bits",
         writtenSound<int>(folder, SF_FORMAT_WAV | SF_FORMAT_PCM_32, 8000, 1, {0x12345678, -1, INT32_MAX}),
         {0x1234, -1, 32767}},
        {"8-bit signed AIFF", writtenSound<int>(folder, SF_FORMAT_AIFF | SF_FORMAT_PCM_S8, 8000, 1, {-128 << 24, 5 << 24}),
         {-32768, 1280}},
        {"16-bit FLAC", writtenSound<int>(folder, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 8000, 2, {100 << 16, 301 << 16, -7 << 16, 0}),
         {200, -4}},
        {"float WAV: × 32767, rounded, clipped",
         writtenSound<float>(folder, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 8000, 1, {0.5f, -0.5f, -1.0f, 1.0f, 1.5f, -2.0f, std::numeric_limits<float>::quiet_NaN()}),
         {16384, -16384, -32767, 32767, 32767, -32768, 0}},
    };
    for (const Case& c : cases) {
        const SoundFileReading reading = readSoundBytes(c.bytes);
        EXPECT_TRUE(reading.read()) << c.name << ": " << reading.failure;
        EXPECT_EQ(reading.clip.rate, 8000) << c.name;
        EXPECT_EQ(reading.clip.samples, c.samples) << c.name;
        // All these files are far shorter than a minute, so none is flagged as shortened.
        EXPECT_FALSE(reading.shortened) << c.name;
    }
}

TEST(SoundFileReader, LossyFormatsAreReadAtTheirRate)
{
    SoundFileFolder folder;
    std::vector<float> sine(22050);
    // The sine's peak is near 16383. Lossy coding changes the samples, so the checks are loose:
    // more than half the length and a peak above 10000.
    for (std::size_t n = 0; n < sine.size(); ++n) sine[n] = 0.5f * std::sin(static_cast<float>(n) * 0.1f);
    for (const int format : {SF_FORMAT_OGG | SF_FORMAT_VORBIS, SF_FORMAT_OGG | SF_FORMAT_OPUS, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III}) {
        // Opus is written at 48000 Hz, one of the rates it takes; 22050 Hz is not among them.
        const int rate = (format & SF_FORMAT_SUBMASK) == SF_FORMAT_OPUS ? 48000 : 22050;
        const SoundFileReading reading = readSoundBytes(writtenSound<float>(folder, format, rate, 1, sine));
        EXPECT_TRUE(reading.read()) << std::hex << format << ": " << reading.failure;
        EXPECT_EQ(reading.clip.rate, rate);
        EXPECT_GT(reading.clip.samples.size(), sine.size() / 2) << std::hex << format;
        EXPECT_GT(*std::max_element(reading.clip.samples.begin(), reading.clip.samples.end()), 10000) << std::hex << format;
    }
}

TEST(SoundFileReader, KeepsTheFirstMinuteAndWhatACutFileHolds)
{
    // At 1000 Hz a minute is 60000 samples. One sample more is cut off and flagged, and a second
    // argument to readSoundBytes sets a lower cap.
    const std::vector<int> minute(60 * 1000, 5);
    std::vector<int> longer = minute;
    longer.push_back(6);
    const SoundFileReading exact = readSoundBytes(wavFile(1000, 16, minute));
    EXPECT_EQ(exact.clip.samples.size(), 60000u);
    EXPECT_FALSE(exact.shortened);
    const SoundFileReading cut = readSoundBytes(wavFile(1000, 16, longer));
    EXPECT_TRUE(cut.read());
    EXPECT_EQ(cut.clip.samples.size(), 60000u);
    EXPECT_TRUE(cut.shortened);
    const SoundFileReading capped = readSoundBytes(wavFile(1000, 16, minute), 100);
    EXPECT_EQ(capped.clip.samples.size(), 100u);
    EXPECT_TRUE(capped.shortened);

    // The header says 100 samples; the data stops after 40 and a half.
    Bytes shortData = wavFile(8000, 16, std::vector<int>(100, -3));
    // The half sample is dropped, and the file still counts as read.
    shortData.resize(kWavHeaderBytes + 81);
    const SoundFileReading partial = readSoundBytes(shortData);
    EXPECT_TRUE(partial.read()) << partial.failure;
    EXPECT_EQ(partial.clip.samples, Samples(40, -3));
}

TEST(SoundFileReader, RefusesWhatItCannotReadSayingWhy)
{
    SoundFileFolder folder;
    const Bytes valid = wavFile(8000, 16, {1, 2, 3});
    const std::string text = "not a sound, just words";
    struct Case {
        const char* name;
        Bytes bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"garbage", Bytes(text.begin(), text.end()), "音のファイルではありません"},
        {"empty", {}, "音のファイルではありません"},
        {"cut inside its header", Bytes(valid.begin(), valid.begin() + 30), "ヘッダー"},
        {"no samples", wavFile(8000, 16, {}), "標本がひとつもありません"},
        {"rate too low", wavFile(999, 16, {1, 2}), "999 Hz"},
        {"rate too high", wavFile(192001, 16, {1, 2}), "192001 Hz"},
        {"another container", writtenSound<int>(folder, SF_FORMAT_AU | SF_FORMAT_PCM_16, 8000, 1, {1 << 16}), "この形式"},
        {"another encoding", writtenSound<int>(folder, SF_FORMAT_WAV | SF_FORMAT_ULAW, 8000, 1, {1 << 16}), "この形式"},
    };
    for (const Case& c : cases) {
        const SoundFileReading reading = readSoundBytes(c.bytes);
        EXPECT_FALSE(reading.read()) << c.name;
        // A refused reading leaves no samples behind.
        EXPECT_TRUE(reading.clip.samples.empty()) << c.name;
        EXPECT_NE(reading.failure.find(c.reason), std::string::npos) << c.name << ": " << reading.failure;
        EXPECT_NE(reading.failure.find(kFormatsNamed), std::string::npos) << c.name << ": " << reading.failure;
    }
    EXPECT_TRUE(readSoundBytes(wavFile(1000, 16, {1})).read());
    EXPECT_TRUE(readSoundBytes(wavFile(192000, 16, {1})).read());
}

TEST(SoundFileReader, ReadsFromAPathAndNamesOneItCannotOpen)
{
    SoundFileFolder folder;
    const Bytes bytes = wavFile(8000, 16, {7, -7});
    std::ofstream(folder.file("clip.wav"), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    EXPECT_EQ(readSoundFile(folder.file("clip.wav")).clip.samples, (Samples{7, -7}));
    // A missing file and a folder with a .wav name both fail to open, and the failure names the
    // file.
    for (const std::string name : {"missing.wav", "folder.wav"}) {
        if (name == "folder.wav") std::filesystem::create_directory(folder.file(name));
        const SoundFileReading unread = readSoundFile(folder.file(name));
        EXPECT_FALSE(unread.read());
        EXPECT_NE(unread.failure.find(name + " は開けません"), std::string::npos) << unread.failure;
    }
    const std::string text = "no sound here";
    // Text under a .wav name is refused for its content; the name does not decide.
    std::ofstream(folder.file("text.wav")) << text;
    EXPECT_NE(readSoundFile(folder.file("text.wav")).failure.find("音のファイルではありません"), std::string::npos);
}

TEST(SoundWavFile, BytesAreTheCanonicalHeaderAndTheSamples)
{
    struct Case {
        DigitisedSound sound;
        Bytes data;
    };
    // Up to 8 bits a level fills the top of one unsigned byte, q << (8 − b), so level 4 at 3 bits
    // is 128. Above 8 bits the signed value is written: at 12 bits, 4095 gives 65520 − 32768 =
    // 32752, or F0 7F.
    const Case cases[] = {
        {{8000, 8, {0, 128, 255}}, {0, 128, 255}},
        {{11025, 3, {0, 4, 7}}, {0, 128, 224}},  // q << (8 − b)
        {{1000, 1, {0, 1}}, {0, 128}},
        {{48000, 12, {0, 2048, 4095}}, {0x00, 0x80, 0x00, 0x00, 0xF0, 0x7F}},  // v, little-endian
        {{44100, 16, {0, 32767, 65535}}, {0x00, 0x80, 0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const Case& c : cases) {
        // Sounds of up to 8 bits take one byte a sample; the others take two.
        const int bytesASample = c.sound.bits <= 8 ? 1 : 2;
        Bytes expected{'R', 'I', 'F', 'F'};
        put32(expected, static_cast<std::uint32_t>(36 + c.data.size()));
        // A 16-byte fmt chunk, format 1 (PCM), one channel.
        expected.insert(expected.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0});
        put32(expected, static_cast<std::uint32_t>(c.sound.samplingRate));
        put32(expected, static_cast<std::uint32_t>(c.sound.samplingRate * bytesASample));
        put16(expected, static_cast<std::uint32_t>(bytesASample));
        put16(expected, static_cast<std::uint32_t>(8 * bytesASample));
        expected.insert(expected.end(), {'d', 'a', 't', 'a'});
        put32(expected, static_cast<std::uint32_t>(c.data.size()));
        expected.insert(expected.end(), c.data.begin(), c.data.end());

        const Bytes bytes = wavFileBytes(c.sound);
        EXPECT_EQ(bytes, expected) << c.sound.bits << " bits";
        EXPECT_EQ(wavFileSize(static_cast<std::int64_t>(c.sound.levels.size()), c.sound.bits), static_cast<std::int64_t>(bytes.size()));

        // Read back, every sample is the value its level stands for.
        const SoundFileReading reading = readSoundBytes(bytes);
        EXPECT_TRUE(reading.read()) << reading.failure;
        EXPECT_EQ(reading.clip.rate, c.sound.samplingRate);
        Samples values;
        // Read back, an 8-bit byte b becomes (b − 128) × 256. This equals levelValue for levels of
        // up to 8 bits; for 3-bit level 4, byte 128 gives 0.
        for (const std::uint16_t level : c.sound.levels) values.push_back(levelValue(level, c.sound.bits));
        EXPECT_EQ(reading.clip.samples, values) << c.sound.bits << " bits";
    }
    // A 44-byte header plus one byte a sample up to 8 bits, and two bytes from 9 bits on.
    EXPECT_EQ(wavFileSize(16000, 8), 16044);
    EXPECT_EQ(wavFileSize(16000, 9), 32044);
    EXPECT_EQ(wavSampleBits(8), 8);
    EXPECT_EQ(wavSampleBits(9), 16);
}
}  // namespace

TEST(SoundWavFile, NameGetsItsExtensionWhenItLacksIt)
{
    // ".wav" in any case counts as the extension; any other extension gets ".wav" added after it.
    // ".wav" alone counts, but "wav" without a dot does not. A dot in a folder name is not taken
    // as an extension.
    const std::pair<const char*, const char*> cases[] = {
        {"voice", "voice.wav"},           {"voice.wav", "voice.wav"},     {"VOICE.WAV", "VOICE.WAV"},
        {"voice.mp3", "voice.mp3.wav"},   {"my.voice", "my.voice.wav"},   {"/tmp/a.b/voice", "/tmp/a.b/voice.wav"},
        {".wav", ".wav"},                 {"wav", "wav.wav"},
    };
    for (const auto& [chosen, saved] : cases) EXPECT_EQ(wavFileName(chosen), saved) << chosen;
}
