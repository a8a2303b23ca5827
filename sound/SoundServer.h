#pragma once
#include "sound/SoundClip.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

struct pa_context;
struct pa_operation;
struct pa_stream;
struct pa_threaded_mainloop;

// Playing and recording through the desktop's sound server (PulseAudio, or PipeWire's Pulse
// server), on a thread of the server library's own. The library is loaded when the first play or
// recording asks for it, so a program that never plays starts up as if it had no sound at all.
//
// One sound at a time: a play or a recording stops whatever was going.
// Every method is called from one thread (the window's); the finished notice comes from the
// sound thread, and must not call back into this object: a window posts it to its own thread.

// No server, no output or input device, no library: a message for a box, in Japanese.
class SoundDeviceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How long a server may take to answer a connection or a new stream before it counts as absent.
constexpr std::chrono::milliseconds soundServerTimeout{5000};

class SoundServer {
public:
    explicit SoundServer(std::chrono::milliseconds timeout = soundServerTimeout);
    ~SoundServer();
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    // Called on the sound thread when a play has played its last sample, a recording has reached
    // its cap, or either has lost its server; not after stop(). Set it before the first sound.
    void setFinishedNotice(std::function<void()> notice);

    // Starts playing one channel of samples at the rate and returns once the first of them are
    // with the server. Throws SoundDeviceError when they cannot be played.
    void play(std::vector<std::int16_t> samples, int rate);
    // Starts recording the default input at kRecordingRate, up to kMostRecordedSamples. Throws
    // SoundDeviceError when it cannot.
    void record();
    // Stops playing or recording at once; what was recorded stays readable.
    void stop();

    bool playing() const { return playing_; }
    bool recording() const { return recording_; }
    // The samples of the last recording, so far while it goes on.
    std::size_t recordedCount() const { return recordedCount_; }
    std::vector<std::int16_t> recordedSamples() const;

    // The functions of the server library, loaded on first use.
    struct Library;

private:
    void connect(const char* failure);
    void waitFor(const std::function<bool()>& done, const char* failure);
    void releaseStreams();
    void releaseConnection();
    [[noreturn]] void throwStreamFailure(const char* failure, const char* noDevice);
    void wake();
    void endPlayback();
    void endRecording();
    // What ending a play and a recording share: the stream disconnected, its flag down, the notice.
    void endStream(pa_stream* stream, std::atomic<bool>& going);
    void notifyFinished();

    static void onContextState(pa_context* context, void* self);
    static void onPlaybackState(pa_stream* stream, void* self);
    static void onWritable(pa_stream* stream, std::size_t bytes, void* self);
    static void onDrained(pa_stream* stream, int success, void* self);
    static void onRecordingState(pa_stream* stream, void* self);
    static void onReadable(pa_stream* stream, std::size_t bytes, void* self);

    const std::chrono::milliseconds timeout_;
    const Library* pulse_ = nullptr;
    pa_threaded_mainloop* mainloop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* playStream_ = nullptr;
    pa_stream* recordStream_ = nullptr;
    pa_operation* drain_ = nullptr;

    // What is being played and how far it has been handed to the server (sound thread).
    std::vector<std::int16_t> playSamples_;
    std::size_t playWritten_ = 0;

    mutable std::mutex recordedMutex_;
    std::vector<std::int16_t> recorded_;

    std::atomic<bool> playing_{false};
    std::atomic<bool> recording_{false};
    std::atomic<std::size_t> recordedCount_{0};
    std::atomic<int> contextState_{0};
    std::atomic<int> streamState_{0};
    // The sound has begun: a play's first samples are with the server, a recording's stream is
    // ready. Only a sound that began sends the finished notice.
    std::atomic<bool> started_{false};

    std::mutex wakeMutex_;
    std::condition_variable wake_;
    std::function<void()> finishedNotice_;
};
