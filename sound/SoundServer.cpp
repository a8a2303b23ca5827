#include "sound/SoundServer.h"

#include <pulse/pulseaudio.h>

#include <dlfcn.h>

#include <algorithm>

// The library is opened with dlopen rather than linked, so that the program's start-up loads
// none of it (nor the libraries it needs in turn) until a sound is played or recorded.
#define PIXEN_PULSE_FUNCTIONS(X) \
    X(pa_threaded_mainloop_new)  \
    X(pa_threaded_mainloop_free) \
    X(pa_threaded_mainloop_start) \
    X(pa_threaded_mainloop_stop) \
    X(pa_threaded_mainloop_lock) \
    X(pa_threaded_mainloop_unlock) \
    X(pa_threaded_mainloop_get_api) \
    X(pa_context_new)            \
    X(pa_context_unref)          \
    X(pa_context_connect)        \
    X(pa_context_disconnect)     \
    X(pa_context_get_state)      \
    X(pa_context_set_state_callback) \
    X(pa_context_errno)          \
    X(pa_stream_new)             \
    X(pa_stream_unref)           \
    X(pa_stream_connect_playback) \
    X(pa_stream_connect_record)  \
    X(pa_stream_disconnect)      \
    X(pa_stream_get_state)       \
    X(pa_stream_set_state_callback) \
    X(pa_stream_set_write_callback) \
    X(pa_stream_set_read_callback) \
    X(pa_stream_writable_size)   \
    X(pa_stream_write)           \
    X(pa_stream_peek)            \
    X(pa_stream_drop)            \
    X(pa_stream_drain)           \
    X(pa_operation_cancel)       \
    X(pa_operation_unref)        \
    X(pa_usec_to_bytes)          \
    X(pa_strerror)

struct SoundServer::Library {
#define PIXEN_PULSE_MEMBER(name) decltype(&::name) name = nullptr;
    PIXEN_PULSE_FUNCTIONS(PIXEN_PULSE_MEMBER)
#undef PIXEN_PULSE_MEMBER
};

namespace {

constexpr auto kRecordedCap = static_cast<std::size_t>(kMostRecordedSamples);
constexpr const char* cannotPlay = "音を再生できません";
constexpr const char* cannotRecord = "録音できません";
// The server holds this much of a play ahead of what is heard. The whole clip is in memory, so a
// long buffer delays nothing: the first write fills it at once, and a stop or a new play drops it.
// A quarter of a second left a gap now and then on a busy machine, when the sound thread was not
// given the processor in time to refill it.
constexpr pa_usec_t soundServerBufferMicroseconds = 2'000'000;
// A recording reaches the window in pieces this long, so the time recorded moves smoothly.
constexpr pa_usec_t soundServerRecordPieceMicroseconds = 20'000;

[[noreturn]] void throwSoundDeviceError(const char* failure, const std::string& reason)
{
    throw SoundDeviceError(std::string(failure) + "：" + reason);
}

// Loaded once for the whole program; nullptr when the library is not installed.
const SoundServer::Library* loadPulseLibrary()
{
    static const SoundServer::Library* const loaded = []() -> const SoundServer::Library* {
        void* handle = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return nullptr;
        static SoundServer::Library library;
        bool complete = true;
#define PIXEN_PULSE_LOAD(name)                                                          \
    library.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));           \
    complete = complete && library.name != nullptr;
        PIXEN_PULSE_FUNCTIONS(PIXEN_PULSE_LOAD)
#undef PIXEN_PULSE_LOAD
        return complete ? &library : nullptr;
    }();
    return loaded;
}

bool isEndState(pa_stream_state_t state)
{
    return state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED;
}

// Holds the sound thread's lock for a scope.
class SoundThreadLock {
public:
    SoundThreadLock(const SoundServer::Library& pulse, pa_threaded_mainloop* mainloop)
        : pulse_(pulse), mainloop_(mainloop)
    {
        pulse_.pa_threaded_mainloop_lock(mainloop_);
    }
    ~SoundThreadLock() { pulse_.pa_threaded_mainloop_unlock(mainloop_); }
    SoundThreadLock(const SoundThreadLock&) = delete;
    SoundThreadLock& operator=(const SoundThreadLock&) = delete;

private:
    const SoundServer::Library& pulse_;
    pa_threaded_mainloop* mainloop_;
};

}  // namespace

SoundServer::SoundServer(std::chrono::milliseconds timeout) : timeout_(timeout) {}

SoundServer::~SoundServer()
{
    if (!mainloop_)
        return;
    {
        SoundThreadLock lock(*pulse_, mainloop_);
        releaseConnection();
    }
    pulse_->pa_threaded_mainloop_stop(mainloop_);
    pulse_->pa_threaded_mainloop_free(mainloop_);
}

// The streams and the connection to the server, with the sound thread's lock held.
void SoundServer::releaseConnection()
{
    releaseStreams();
    if (!context_)
        return;
    pulse_->pa_context_set_state_callback(context_, nullptr, nullptr);
    pulse_->pa_context_disconnect(context_);
    pulse_->pa_context_unref(context_);
    context_ = nullptr;
}

void SoundServer::setFinishedNotice(std::function<void()> notice)
{
    finishedNotice_ = std::move(notice);
}

void SoundServer::wake()
{
    { std::lock_guard<std::mutex> guard(wakeMutex_); }
    wake_.notify_all();
}

// Waits, without the sound thread's lock, until the callbacks say it is done; a server that
// stays silent past the timeout counts as absent.
void SoundServer::waitFor(const std::function<bool()>& done, const char* failure)
{
    std::unique_lock<std::mutex> guard(wakeMutex_);
    if (!wake_.wait_for(guard, timeout_, done))
        throwSoundDeviceError(failure, "サウンドサーバーが応答しません");
}

// Connects on first use, and again after the server went away.
void SoundServer::connect(const char* failure)
{
    if (!pulse_) {
        pulse_ = loadPulseLibrary();
        if (!pulse_)
            throwSoundDeviceError(failure, "音のライブラリ（libpulse）が見つかりません");
    }
    if (!mainloop_) {
        mainloop_ = pulse_->pa_threaded_mainloop_new();
        if (!mainloop_ || pulse_->pa_threaded_mainloop_start(mainloop_) < 0)
            throwSoundDeviceError(failure, "音の処理を始められません");
    }
    if (contextState_ == PA_CONTEXT_READY)
        return;
    {
        SoundThreadLock lock(*pulse_, mainloop_);
        releaseConnection();
        contextState_ = PA_CONTEXT_UNCONNECTED;
        context_ = pulse_->pa_context_new(pulse_->pa_threaded_mainloop_get_api(mainloop_), "Pixen");
        if (!context_)
            throwSoundDeviceError(failure, "音の処理を始められません");
        pulse_->pa_context_set_state_callback(context_, &SoundServer::onContextState, this);
        // A missing server must not start one behind the user's back.
        if (pulse_->pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            throwSoundDeviceError(failure, "サウンドサーバーに接続できません");
    }
    waitFor([this] {
        const int state = contextState_;
        return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(static_cast<pa_context_state_t>(state));
    }, failure);
    if (contextState_ != PA_CONTEXT_READY)
        throwSoundDeviceError(failure, "サウンドサーバーに接続できません");
}

// Drops the streams of earlier sounds, ended or not. Called with the sound thread's lock.
void SoundServer::releaseStreams()
{
    if (drain_) {
        pulse_->pa_operation_cancel(drain_);
        pulse_->pa_operation_unref(drain_);
        drain_ = nullptr;
    }
    for (pa_stream** stream : {&playStream_, &recordStream_}) {
        if (!*stream)
            continue;
        pulse_->pa_stream_set_state_callback(*stream, nullptr, nullptr);
        pulse_->pa_stream_set_write_callback(*stream, nullptr, nullptr);
        pulse_->pa_stream_set_read_callback(*stream, nullptr, nullptr);
        if (!isEndState(pulse_->pa_stream_get_state(*stream)))
            pulse_->pa_stream_disconnect(*stream);
        pulse_->pa_stream_unref(*stream);
        *stream = nullptr;
    }
    playing_ = false;
    recording_ = false;
}

void SoundServer::stop()
{
    if (!mainloop_)
        return;
    SoundThreadLock lock(*pulse_, mainloop_);
    releaseStreams();
}

void SoundServer::play(std::vector<std::int16_t> samples, int rate)
{
    stop();
    if (samples.empty())
        return;
    connect(cannotPlay);
    {
        SoundThreadLock lock(*pulse_, mainloop_);
        const pa_sample_spec spec{PA_SAMPLE_S16LE, static_cast<std::uint32_t>(rate), 1};
        playStream_ = pulse_->pa_stream_new(context_, "Pixen", &spec, nullptr);
        if (!playStream_)
            throwSoundDeviceError(cannotPlay, "この標本化周波数では再生できません");
        playSamples_ = std::move(samples);
        playWritten_ = 0;
        started_ = false;
        streamState_ = PA_STREAM_UNCONNECTED;
        pulse_->pa_stream_set_state_callback(playStream_, &SoundServer::onPlaybackState, this);
        pulse_->pa_stream_set_write_callback(playStream_, &SoundServer::onWritable, this);
        const std::uint32_t any = static_cast<std::uint32_t>(-1);
        const pa_buffer_attr buffer{any, static_cast<std::uint32_t>(pulse_->pa_usec_to_bytes(soundServerBufferMicroseconds, &spec)),
                                    any, any, any};
        playing_ = true;
        if (pulse_->pa_stream_connect_playback(playStream_, nullptr, &buffer, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0) {
            releaseStreams();
            throwSoundDeviceError(cannotPlay, "出力装置がありません");
        }
    }
    waitFor([this] { return started_ || isEndState(static_cast<pa_stream_state_t>(streamState_.load())); },
            cannotPlay);
    if (!started_)
        throwStreamFailure(cannotPlay, "出力装置がありません");
}

void SoundServer::record()
{
    stop();
    connect(cannotRecord);
    {
        std::lock_guard<std::mutex> guard(recordedMutex_);
        recorded_.clear();
        recorded_.reserve(kRecordedCap);
        recordedCount_ = 0;
    }
    {
        SoundThreadLock lock(*pulse_, mainloop_);
        const pa_sample_spec spec{PA_SAMPLE_S16LE, kRecordingRate, 1};
        recordStream_ = pulse_->pa_stream_new(context_, "Pixen", &spec, nullptr);
        if (!recordStream_)
            throwSoundDeviceError(cannotRecord, "音の処理を始められません");
        streamState_ = PA_STREAM_UNCONNECTED;
        started_ = false;
        pulse_->pa_stream_set_state_callback(recordStream_, &SoundServer::onRecordingState, this);
        pulse_->pa_stream_set_read_callback(recordStream_, &SoundServer::onReadable, this);
        const std::uint32_t any = static_cast<std::uint32_t>(-1);
        const pa_buffer_attr buffer{any, any, any, any,
                                    static_cast<std::uint32_t>(pulse_->pa_usec_to_bytes(soundServerRecordPieceMicroseconds, &spec))};
        recording_ = true;
        if (pulse_->pa_stream_connect_record(recordStream_, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY) < 0) {
            releaseStreams();
            throwSoundDeviceError(cannotRecord, "入力装置がありません");
        }
    }
    waitFor([this] { return started_ || isEndState(static_cast<pa_stream_state_t>(streamState_.load())); },
            cannotRecord);
    if (!started_)
        throwStreamFailure(cannotRecord, "入力装置がありません");
}

// A stream the server refused: for want of a device, or for a reason of the server's own.
void SoundServer::throwStreamFailure(const char* failure, const char* noDevice)
{
    int error = 0;
    {
        SoundThreadLock lock(*pulse_, mainloop_);
        error = pulse_->pa_context_errno(context_);
        releaseStreams();
    }
    if (error == PA_ERR_NOENTITY)
        throwSoundDeviceError(failure, noDevice);
    throwSoundDeviceError(failure, std::string("サウンドサーバーが受け付けません（") + pulse_->pa_strerror(error) + "）");
}

std::vector<std::int16_t> SoundServer::recordedSamples() const
{
    std::lock_guard<std::mutex> guard(recordedMutex_);
    return recorded_;
}

void SoundServer::notifyFinished()
{
    if (finishedNotice_)
        finishedNotice_();
}

// The callbacks below run on the sound thread, with its lock held. A stream that ends is only
// disconnected here; it is released by the next play, recording, stop or the destructor.

void SoundServer::endPlayback()
{
    pulse_->pa_stream_set_write_callback(playStream_, nullptr, nullptr);
    endStream(playStream_, playing_);
}

void SoundServer::endRecording()
{
    pulse_->pa_stream_set_read_callback(recordStream_, nullptr, nullptr);
    endStream(recordStream_, recording_);
}

void SoundServer::endStream(pa_stream* stream, std::atomic<bool>& going)
{
    if (!isEndState(pulse_->pa_stream_get_state(stream)))
        pulse_->pa_stream_disconnect(stream);
    going = false;
    if (started_)
        notifyFinished();
}

void SoundServer::onContextState(pa_context* context, void* self)
{
    auto* server = static_cast<SoundServer*>(self);
    server->contextState_ = server->pulse_->pa_context_get_state(context);
    server->wake();
}

void SoundServer::onPlaybackState(pa_stream* stream, void* self)
{
    auto* server = static_cast<SoundServer*>(self);
    const pa_stream_state_t state = server->pulse_->pa_stream_get_state(stream);
    server->streamState_ = state;
    server->wake();
    if (isEndState(state) && server->playing_)
        server->endPlayback();
}

void SoundServer::onWritable(pa_stream* stream, std::size_t bytes, void* self)
{
    auto* server = static_cast<SoundServer*>(self);
    const std::size_t left = server->playSamples_.size() - server->playWritten_;
    const std::size_t count = std::min(left, bytes / sizeof(std::int16_t));
    if (count > 0) {
        server->pulse_->pa_stream_write(stream, server->playSamples_.data() + server->playWritten_,
                                        count * sizeof(std::int16_t), nullptr, 0, PA_SEEK_RELATIVE);
        server->playWritten_ += count;
        if (!server->started_) {
            server->started_ = true;
            server->wake();
        }
    }
    if (server->playWritten_ == server->playSamples_.size() && !server->drain_) {
        server->pulse_->pa_stream_set_write_callback(stream, nullptr, nullptr);
        server->drain_ = server->pulse_->pa_stream_drain(stream, &SoundServer::onDrained, self);
    }
}

void SoundServer::onDrained(pa_stream*, int, void* self)
{
    auto* server = static_cast<SoundServer*>(self);
    server->pulse_->pa_operation_unref(server->drain_);
    server->drain_ = nullptr;
    server->endPlayback();
}

void SoundServer::onRecordingState(pa_stream* stream, void* self)
{
    auto* server = static_cast<SoundServer*>(self);
    const pa_stream_state_t state = server->pulse_->pa_stream_get_state(stream);
    server->streamState_ = state;
    if (state == PA_STREAM_READY)
        server->started_ = true;
    server->wake();
    if (isEndState(state) && server->recording_)
        server->endRecording();
}

void SoundServer::onReadable(pa_stream* stream, std::size_t, void* self)
{
    auto* server = static_cast<SoundServer*>(self);
    const void* data = nullptr;
    std::size_t bytes = 0;
    bool full = false;
    while (!full && server->pulse_->pa_stream_peek(stream, &data, &bytes) == 0 && bytes > 0) {
        // A hole in the recording (data is null) holds no samples to keep.
        if (data) {
            const auto* samples = static_cast<const std::int16_t*>(data);
            std::lock_guard<std::mutex> guard(server->recordedMutex_);
            const std::size_t count = std::min(bytes / sizeof(std::int16_t), kRecordedCap - server->recorded_.size());
            server->recorded_.insert(server->recorded_.end(), samples, samples + count);
            server->recordedCount_ = server->recorded_.size();
            full = server->recorded_.size() == kRecordedCap;
        }
        server->pulse_->pa_stream_drop(stream);
    }
    if (full)
        server->endRecording();
}
