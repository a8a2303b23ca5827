// The time from a press of a play button to the first samples handed to the sound server, beside
// libpulse's simple API doing the least the same needs: connect, open a stream, write the first
// 10 ms. SoundServer's first write hands the server a whole 2 s buffer at once, so it does more;
// a baseline that fills the same buffer through the simple API waits some 45 ms for room, which
// says nothing about our side. Run against a private server (bench/with_private_sound_server.sh,
// which scripts/bench.sh uses).
#include "bench/RatioRow.h"
#include "bench/RatioTable.h"
#include "sound/SoundServer.h"

#include <pulse/simple.h>

#include <chrono>
#include <cmath>
#include <numbers>

namespace {

constexpr int soundBenchRate = 48000;

const std::vector<std::int16_t>& soundBenchClip()
{
    static const std::vector<std::int16_t> clip = [] {
        std::vector<std::int16_t> samples(2 * soundBenchRate);
        for (std::size_t n = 0; n < samples.size(); ++n)
            samples[n] = static_cast<std::int16_t>(std::lround(30000 * std::sin(2 * std::numbers::pi * 440 * n / soundBenchRate)));
        return samples;
    }();
    return clip;
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::optional<double> playWithSimpleApi()
{
    const pa_sample_spec spec{PA_SAMPLE_S16LE, soundBenchRate, 1};
    const auto start = std::chrono::steady_clock::now();
    pa_simple* simple = pa_simple_new(nullptr, "bench", PA_STREAM_PLAYBACK, nullptr, "bench", &spec, nullptr, nullptr, nullptr);
    if (!simple)
        return std::nullopt;
    const bool written = pa_simple_write(simple, soundBenchClip().data(), soundBenchRate / 100 * sizeof(std::int16_t), nullptr) == 0;
    const double seconds = secondsSince(start);
    pa_simple_free(simple);
    return written ? std::optional<double>(seconds) : std::nullopt;
}

// The window's first press: a sound object that has not yet connected.
std::optional<double> playFirstTime()
{
    SoundServer server;
    const auto start = std::chrono::steady_clock::now();
    try {
        server.play(soundBenchClip(), soundBenchRate);
    } catch (const SoundDeviceError&) {
        return std::nullopt;
    }
    return secondsSince(start);
}

// A later press, while the earlier play still sounds.
std::optional<double> playAgain()
{
    static SoundServer server;
    try {
        server.play(soundBenchClip(), soundBenchRate);
        const auto start = std::chrono::steady_clock::now();
        server.play(soundBenchClip(), soundBenchRate);
        const double seconds = secondsSince(start);
        server.stop();
        return seconds;
    } catch (const SoundDeviceError&) {
        return std::nullopt;
    }
}

const bool registered[] = {
    addTimedRatioRow({"PlayFirstPress", "connect, stream and 10 ms with libpulse's simple API", 1.5, 21},
                     playFirstTime, playWithSimpleApi),
    addTimedRatioRow({"PlayAgain", "the same", 1, 21}, playAgain, playWithSimpleApi),
};

}  // namespace

int main(int argc, char** argv) { return runRatioBenchmarks(argc, argv); }
