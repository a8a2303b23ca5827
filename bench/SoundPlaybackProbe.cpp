// Plays a 2 s clip (48 kHz, one channel, 16 bits) a number of times in a row, each time waiting
// for its end as a window would, through Qt Multimedia or through SoundServer (the server
// library's own API on its thread), while recording the server's null output from its monitor.
// Every sample of the clip is non-zero, so each play is one unbroken run of non-zero samples
// between silences: a run shorter than the clip is a play cut short, two runs a gap.
//   sound_playback_probe qt|pulse [plays]
// Run it against a private server with a null sink named "out" at 48 kHz, one channel
// (bench/with_private_sound_server.sh starts one).
#include "sound/SoundServer.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMediaDevices>

#include <pulse/error.h>
#include <pulse/simple.h>

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int probeRate = 48000;
constexpr std::size_t probeClipLength = 2 * probeRate;

std::vector<std::int16_t> probeClip()
{
    std::vector<std::int16_t> clip(probeClipLength);
    for (std::size_t n = 0; n < clip.size(); ++n) {
        const auto sample = static_cast<std::int16_t>(std::lround(30000 * std::sin(2 * std::numbers::pi * 440 * n / probeRate)));
        clip[n] = sample == 0 ? 1 : sample;
    }
    return clip;
}

// Records the null output's monitor and counts the runs of non-zero samples.
class MonitorRecorder {
public:
    MonitorRecorder()
    {
        const pa_sample_spec spec{PA_SAMPLE_S16LE, probeRate, 1};
        // Pieces of 10 ms, so the output runs at low latency from the start and the first play
        // does not lower it (a rewind the monitor would hear as a cut).
        const std::uint32_t any = static_cast<std::uint32_t>(-1);
        const pa_buffer_attr buffer{any, any, any, any, 960};
        int error = 0;
        simple_ = pa_simple_new(nullptr, "probe", PA_STREAM_RECORD, "out.monitor", "monitor", &spec, nullptr, &buffer, &error);
        if (!simple_) {
            std::fprintf(stderr, "monitor: %s\n", pa_strerror(error));
            std::exit(2);
        }
        thread_ = std::thread([this] { run(); });
    }
    ~MonitorRecorder()
    {
        stop_ = true;
        thread_.join();
        pa_simple_free(simple_);
    }
    std::vector<std::size_t> runs()
    {
        std::lock_guard<std::mutex> guard(mutex_);
        std::vector<std::size_t> all = runs_;
        if (current_ > 0)
            all.push_back(current_);
        return all;
    }

private:
    void run()
    {
        std::vector<std::int16_t> piece(480);
        while (!stop_) {
            if (pa_simple_read(simple_, piece.data(), piece.size() * sizeof(std::int16_t), nullptr) < 0)
                return;
            std::lock_guard<std::mutex> guard(mutex_);
            for (std::int16_t sample : piece) {
                if (sample != 0) {
                    ++current_;
                } else if (current_ > 0) {
                    runs_.push_back(current_);
                    current_ = 0;
                }
            }
        }
    }
    pa_simple* simple_ = nullptr;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<std::size_t> runs_;
    std::size_t current_ = 0;
};

// As a window plays with Qt Multimedia: a sink on the default output pulling from a buffer,
// stopped when it goes idle at the buffer's end.
void playWithQt(const std::vector<std::int16_t>& clip)
{
    QAudioFormat format;
    format.setSampleRate(probeRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    QByteArray bytes(reinterpret_cast<const char*>(clip.data()), static_cast<qsizetype>(clip.size() * sizeof(std::int16_t)));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QAudioSink sink(QMediaDevices::defaultAudioOutput(), format);
    QEventLoop loop;
    QObject::connect(&sink, &QAudioSink::stateChanged, &loop, [&](QAudio::State state) {
        if (state == QAudio::IdleState || state == QAudio::StoppedState)
            loop.quit();
    });
    sink.start(&buffer);
    loop.exec();
    sink.stop();
}

void playWithSoundServer(SoundServer& server, const std::vector<std::int16_t>& clip)
{
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    server.setFinishedNotice([&] {
        std::lock_guard<std::mutex> guard(mutex);
        done = true;
        finished.notify_all();
    });
    server.play(clip, probeRate);
    std::unique_lock<std::mutex> guard(mutex);
    finished.wait(guard, [&] { return done; });
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "pulse";
    const int plays = argc > 2 ? std::atoi(argv[2]) : 50;
    QCoreApplication application(argc, argv);
    const std::vector<std::int16_t> clip = probeClip();
    MonitorRecorder monitor;
    SoundServer server;
    for (int play = 0; play < plays; ++play) {
        if (mode == "qt")
            playWithQt(clip);
        else
            playWithSoundServer(server, clip);
        // The monitor hears the end a little after the server says it was played.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    const std::vector<std::size_t> runs = monitor.runs();
    int whole = 0;
    std::size_t samples = 0;
    for (std::size_t run : runs) {
        whole += run == probeClipLength;
        samples += run;
    }
    std::printf("%s: %d plays, %zu runs of sound, %d whole, %zu of %zu samples heard\n", mode.c_str(), plays,
                runs.size(), whole, samples, plays * probeClipLength);
    for (std::size_t run = 0; run < runs.size(); ++run)
        if (runs[run] != probeClipLength)
            std::printf("  run %zu: %zu samples\n", run + 1, runs[run]);
    return whole == plays && runs.size() == static_cast<std::size_t>(plays) ? 0 : 1;
}
