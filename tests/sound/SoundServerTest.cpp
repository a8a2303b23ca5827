#include "PrivatePulseServer.h"
#include "sound/SoundServer.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <numbers>
#include <thread>

namespace {

// Every test waits this long at most for a sound to end; a hang fails instead of stopping the run.
constexpr auto soundTestPatience = std::chrono::seconds(30);

// The output, at the rate and in the format of a recording, so a clip at that rate reaches its
// monitor sample for sample; no rewinds, which the monitor would hear as cuts.
const std::string nullOutput = "module-null-sink sink_name=out rate=48000 channels=1 format=s16le norewinds=1";

// A sine at the rate, none of its samples zero, so the clip shows as one run of sound.
std::vector<std::int16_t> sineClip(int frequency, int rate, std::size_t length)
{
    std::vector<std::int16_t> clip(length);
    for (std::size_t n = 0; n < length; ++n) {
        const auto sample = static_cast<std::int16_t>(std::lround(20000 * std::sin(2 * std::numbers::pi * frequency * n / rate)));
        clip[n] = sample == 0 ? 1 : sample;
    }
    return clip;
}

// The longest run of non-zero samples: what a play left in a recording of the output.
std::vector<std::int16_t> longestSound(const std::vector<std::int16_t>& samples)
{
    std::size_t bestStart = 0, bestLength = 0, start = 0;
    for (std::size_t n = 0; n <= samples.size(); ++n) {
        if (n < samples.size() && samples[n] != 0)
            continue;
        if (n - start > bestLength) {
            bestStart = start;
            bestLength = n - start;
        }
        start = n + 1;
    }
    return {samples.begin() + static_cast<std::ptrdiff_t>(bestStart),
            samples.begin() + static_cast<std::ptrdiff_t>(bestStart + bestLength)};
}

// The frequency of a tone from how often it changes sign.
double frequencyOf(const std::vector<std::int16_t>& samples, int rate)
{
    int changes = 0;
    int sign = 0;
    for (std::int16_t sample : samples) {
        const int sampleSign = (sample > 0) - (sample < 0);
        if (sampleSign != 0 && sign != 0 && sampleSign != sign)
            ++changes;
        if (sampleSign != 0)
            sign = sampleSign;
    }
    return changes / 2.0 * rate / static_cast<double>(samples.size());
}

// Counts the finished notices, which come from the sound thread.
class FinishedNotices {
public:
    explicit FinishedNotices(SoundServer& server)
    {
        server.setFinishedNotice([this] {
            std::lock_guard<std::mutex> guard(mutex_);
            ++count_;
            changed_.notify_all();
        });
    }
    bool waitFor(int count)
    {
        std::unique_lock<std::mutex> guard(mutex_);
        return changed_.wait_for(guard, soundTestPatience, [&] { return count_ >= count; });
    }
    int count()
    {
        std::lock_guard<std::mutex> guard(mutex_);
        return count_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int count_ = 0;
};

bool waitUntilRecorded(const SoundServer& server, std::size_t count)
{
    const auto giveUp = std::chrono::steady_clock::now() + soundTestPatience;
    while (server.recordedCount() < count && server.recording()) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return server.recordedCount() >= count;
}

// Plays the clip while a second client records the output's monitor, and returns the run of
// sound that arrived there.
std::vector<std::int16_t> playAndHear(const std::vector<std::int16_t>& clip, int rate)
{
    SoundServer listener;
    listener.record();
    SoundServer player;
    FinishedNotices finished(player);
    player.play(clip, rate);
    EXPECT_TRUE(player.playing());
    EXPECT_TRUE(finished.waitFor(1));
    EXPECT_FALSE(player.playing());
    // The monitor hears the end a little after the server has played it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    listener.stop();
    return longestSound(listener.recordedSamples());
}

TEST(SoundServerTest, PlaysAClipWholeAtItsPitch)
{
    PrivatePulseServer server({nullOutput});
    ASSERT_EQ(server.failure(), "");
    const std::vector<std::int16_t> heard = playAndHear(sineClip(1000, 48000, 48000), 48000);
    EXPECT_EQ(heard.size(), 48000u);
    EXPECT_NEAR(frequencyOf(heard, 48000), 1000, 5);
}

TEST(SoundServerTest, PlaysAClipAtAnotherRateAtItsPitchAndLength)
{
    PrivatePulseServer server({nullOutput});
    ASSERT_EQ(server.failure(), "");
    // Half a second at 8000 Hz, which the server converts to its output's 48000 Hz.
    const std::vector<std::int16_t> heard = playAndHear(sineClip(1000, 8000, 4000), 8000);
    EXPECT_NEAR(static_cast<double>(heard.size()), 24000, 240);
    EXPECT_NEAR(frequencyOf(heard, 48000), 1000, 10);
}

TEST(SoundServerTest, RecordsTheDefaultInputAtItsPitch)
{
    PrivatePulseServer server({nullOutput, "module-sine-source source_name=tone rate=48000 frequency=1000"});
    ASSERT_EQ(server.failure(), "");
    SoundServer recorder;
    recorder.record();
    EXPECT_TRUE(recorder.recording());
    ASSERT_TRUE(waitUntilRecorded(recorder, 24000));
    EXPECT_LE(recorder.recordedSamples().size(), static_cast<std::size_t>(kMostRecordedSamples));
    recorder.stop();
    EXPECT_FALSE(recorder.recording());
    const std::vector<std::int16_t> recorded = recorder.recordedSamples();
    EXPECT_EQ(recorded.size(), recorder.recordedCount());
    EXPECT_NEAR(frequencyOf(recorded, kRecordingRate), 1000, 10);
}

TEST(SoundServerTest, RecordingEndsAtItsCapWithANotice)
{
    PrivatePulseServer server({"module-sine-source source_name=tone rate=48000 frequency=440"});
    ASSERT_EQ(server.failure(), "");
    SoundServer recorder;
    FinishedNotices finished(recorder);
    recorder.record();
    ASSERT_TRUE(finished.waitFor(1));
    EXPECT_FALSE(recorder.recording());
    EXPECT_EQ(recorder.recordedCount(), static_cast<std::size_t>(kMostRecordedSamples));
    EXPECT_EQ(recorder.recordedSamples().size(), static_cast<std::size_t>(kMostRecordedSamples));
}

TEST(SoundServerTest, EachSoundStopsTheOneBefore)
{
    PrivatePulseServer server({nullOutput, "module-sine-source source_name=tone rate=48000 frequency=440"});
    ASSERT_EQ(server.failure(), "");
    SoundServer sound;
    FinishedNotices finished(sound);
    sound.record();
    sound.play(sineClip(440, 48000, 10 * 48000), 48000);
    EXPECT_FALSE(sound.recording());
    EXPECT_TRUE(sound.playing());
    sound.play(sineClip(440, 48000, 4800), 48000);
    ASSERT_TRUE(finished.waitFor(1));
    EXPECT_FALSE(sound.playing());
    sound.record();
    sound.stop();
    EXPECT_FALSE(sound.recording());
    // A stopped sound sends no notice; only the short play, which ended, did.
    EXPECT_EQ(finished.count(), 1);
}

// Plays and records, expecting the two failures given, and nothing left playing or recording.
void expectPlayAndRecordFail(SoundServer& sound, const std::string& playFailure, const std::string& recordFailure)
{
    const std::vector<std::pair<std::function<void()>, std::string>> attempts = {
        {[&] { sound.play(sineClip(440, 48000, 4800), 48000); }, playFailure},
        {[&] { sound.record(); }, recordFailure},
    };
    for (const auto& [attempt, message] : attempts) {
        try {
            attempt();
            ADD_FAILURE() << "no failure for " << message;
        } catch (const SoundDeviceError& error) {
            EXPECT_EQ(error.what(), message);
        }
        EXPECT_FALSE(sound.playing());
        EXPECT_FALSE(sound.recording());
    }
}

TEST(SoundServerTest, WithoutAServerPlayAndRecordFailClearly)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("pixen-no-sound-" + std::to_string(getpid()));
    AbsentPulseServer absent("unix:" + (folder / "native").string());
    SoundServer sound;
    expectPlayAndRecordFail(sound, "音を再生できません：サウンドサーバーに接続できません",
                            "録音できません：サウンドサーバーに接続できません");
}

TEST(SoundServerTest, ARateTheServerCannotPlayFailsClearly)
{
    PrivatePulseServer server({nullOutput});
    ASSERT_EQ(server.failure(), "");
    SoundServer sound;
    for (int rate : {0, -48000, 400000}) {
        try {
            sound.play(sineClip(440, 48000, 4800), rate);
            ADD_FAILURE() << "no failure at " << rate;
        } catch (const SoundDeviceError& error) {
            EXPECT_STREQ(error.what(), "音を再生できません：この標本化周波数では再生できません");
        }
        EXPECT_FALSE(sound.playing());
    }
}

TEST(SoundServerTest, WithoutDevicesPlayAndRecordFailClearly)
{
    PrivatePulseServer server({});
    ASSERT_EQ(server.failure(), "");
    SoundServer sound;
    expectPlayAndRecordFail(sound, "音を再生できません：出力装置がありません", "録音できません：入力装置がありません");
}

// A socket in a folder of its own that takes connections and never answers them.
class SilentSocket {
public:
    SilentSocket()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pixen-silent-sound-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path().native().copy(address.sun_path, sizeof(address.sun_path) - 1);
        listening_ = socket(AF_UNIX, SOCK_STREAM, 0);
        listens_ = bind(listening_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 && listen(listening_, 4) == 0;
    }
    ~SilentSocket()
    {
        close(listening_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::filesystem::path path() const { return folder_ / "native"; }
    bool listens() const { return listens_; }

private:
    std::filesystem::path folder_;
    int listening_ = -1;
    bool listens_ = false;
};

// A server that takes the connection and never answers: the wait ends at the timeout.
TEST(SoundServerTest, AServerThatNeverAnswersFailsAtTheTimeout)
{
    SilentSocket silentSocket;
    ASSERT_TRUE(silentSocket.listens());
    AbsentPulseServer silent("unix:" + silentSocket.path().string());
    SoundServer sound(std::chrono::milliseconds(300));
    try {
        sound.play(sineClip(440, 48000, 4800), 48000);
        ADD_FAILURE() << "no failure";
    } catch (const SoundDeviceError& error) {
        EXPECT_STREQ(error.what(), "音を再生できません：サウンドサーバーが応答しません");
    }
    EXPECT_FALSE(sound.playing());
}

}  // namespace
