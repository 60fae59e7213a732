// Sound channels over OpenAL, with Ogg Vorbis decoding by libvorbisfile, and the silent mixer that stands in
// when no sound device opens: it keeps each channel's clock so that playing, pausing and ending still hold.
#include "platform/Audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <list>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace {

enum { DRIVER_SILENT = 0, DRIVER_OPENAL = 1 };

// Sounds longer than this keep their encoded bytes and are decoded while they play.
const int64_t kStreamAboveMs = 10000;
// Each streaming channel keeps this many buffers queued, each of this many milliseconds, so a frame that
// takes a few seconds (a loading screen) does not run the music dry.
const int kStreamBuffers = 4;
const int kStreamBufferMs = 1000;

struct TMixer {
    int m_Driver = DRIVER_SILENT;
    ALCdevice* m_Device = nullptr;
    ALCcontext* m_Context = nullptr;
    // Grows with every driver switch; OpenAL names made under an older driver are gone.
    int m_Generation = 0;
    std::vector<std::weak_ptr<TChannel>> m_Channels;
    std::vector<std::weak_ptr<TSound>> m_Sounds;
};

// Never destroyed, so channels and sounds held by the program's globals can still let go of their OpenAL
// names while the program ends.
TMixer& Mixer()
{
    static TMixer* mixer = new TMixer;
    return *mixer;
}

bool UsingOpenAL() { return Mixer().m_Driver == DRIVER_OPENAL; }

template <typename T>
void Register(std::vector<std::weak_ptr<T>>& list, const std::shared_ptr<T>& item)
{
    list.erase(std::remove_if(list.begin(), list.end(), [](const std::weak_ptr<T>& entry) { return entry.expired(); }),
               list.end());
    list.push_back(item);
}

ALenum PcmFormat(int channels) { return channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16; }

// libvorbisfile reads the encoded bytes through these.
struct TMemoryCursor {
    std::shared_ptr<const std::string> m_Bytes;
    size_t m_Position = 0;
};

size_t MemoryRead(void* out, size_t size, size_t count, void* source)
{
    auto* cursor = static_cast<TMemoryCursor*>(source);
    if (size == 0) return 0;
    size_t left = cursor->m_Bytes->size() - cursor->m_Position;
    size_t items = std::min(count, left / size);
    std::memcpy(out, cursor->m_Bytes->data() + cursor->m_Position, items * size);
    cursor->m_Position += items * size;
    return items;
}

int MemorySeek(void* source, ogg_int64_t offset, int whence)
{
    auto* cursor = static_cast<TMemoryCursor*>(source);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(cursor->m_Position);
    else if (whence == SEEK_END) base = static_cast<ogg_int64_t>(cursor->m_Bytes->size());
    ogg_int64_t target = base + offset;
    if (target < 0 || target > static_cast<ogg_int64_t>(cursor->m_Bytes->size())) return -1;
    cursor->m_Position = static_cast<size_t>(target);
    return 0;
}

long MemoryTell(void* source) { return static_cast<long>(static_cast<TMemoryCursor*>(source)->m_Position); }

std::string VorbisError(int code)
{
    switch (code) {
    case OV_EREAD: return "the data cannot be read";
    case OV_ENOTVORBIS: return "not an Ogg Vorbis stream";
    case OV_EVERSION: return "unknown Vorbis version";
    case OV_EBADHEADER: return "damaged Vorbis header";
    case OV_EFAULT: return "decoder fault";
    case OV_EBADLINK: return "damaged stream link";
    case OV_EINVAL: return "invalid stream";
    case OV_HOLE: return "gap in the data";
    default: return "decoder error " + std::to_string(code);
    }
}

} // namespace

struct TOggStream::TImpl {
    TMemoryCursor m_Cursor;
    OggVorbis_File m_File;
    bool m_Open = false;
    bool m_Damaged = false;
    bool m_Failed = false;
    int m_Channels = 0;
    int m_Rate = 0;
    std::string m_Name;

    ~TImpl()
    {
        if (m_Open) ov_clear(&m_File);
    }
};

TOggStream::TOggStream() : m_Impl(std::make_unique<TImpl>()) {}
TOggStream::~TOggStream() = default;

bool TOggStream::Open(std::shared_ptr<const std::string> bytes, const std::string& name)
{
    m_Impl = std::make_unique<TImpl>();
    TImpl& impl = *m_Impl;
    impl.m_Name = name;
    if (!bytes) return false;
    impl.m_Cursor.m_Bytes = std::move(bytes);
    ov_callbacks callbacks = {MemoryRead, MemorySeek, nullptr, MemoryTell};
    int result = ov_open_callbacks(&impl.m_Cursor, &impl.m_File, nullptr, 0, callbacks);
    if (result < 0) {
        WriteLog("Sound " + name + ": " + VorbisError(result));
        return false;
    }
    impl.m_Open = true;
    vorbis_info* info = ov_info(&impl.m_File, -1);
    if (!info || info->channels < 1 || info->channels > 2 || info->rate <= 0) {
        WriteLog("Sound " + name + ": only mono and stereo streams are played");
        ov_clear(&impl.m_File);
        impl.m_Open = false;
        return false;
    }
    impl.m_Channels = info->channels;
    impl.m_Rate = static_cast<int>(info->rate);
    return true;
}

int TOggStream::Read(int16_t* samples, int frames)
{
    TImpl& impl = *m_Impl;
    if (!impl.m_Open || impl.m_Failed || frames <= 0) return 0;
    char* out = reinterpret_cast<char*>(samples);
    const int frameBytes = impl.m_Channels * 2;
    int wanted = frames * frameBytes;
    int got = 0;
    while (got < wanted) {
        int link = 0;
        long result = ov_read(&impl.m_File, out + got, wanted - got, 0, 2, 1, &link);
        if (result == 0) break;
        if (result == OV_HOLE) {
            if (!impl.m_Damaged) WriteLog("Sound " + impl.m_Name + ": " + VorbisError(OV_HOLE) + " skipped");
            impl.m_Damaged = true;
            continue;
        }
        if (result < 0) {
            WriteLog("Sound " + impl.m_Name + ": " + VorbisError(static_cast<int>(result)) + ", decoding ends");
            impl.m_Damaged = true;
            impl.m_Failed = true;
            break;
        }
        vorbis_info* info = ov_info(&impl.m_File, link);
        if (!info || info->channels != impl.m_Channels || info->rate != impl.m_Rate) {
            // A chained stream whose later part has another layout cannot share the channel's buffers.
            WriteLog("Sound " + impl.m_Name + ": a later part of the stream changes its layout, decoding ends");
            impl.m_Damaged = true;
            impl.m_Failed = true;
            break;
        }
        got += static_cast<int>(result);
    }
    return got / frameBytes;
}

bool TOggStream::Rewind()
{
    TImpl& impl = *m_Impl;
    if (!impl.m_Open) return false;
    if (ov_pcm_seek(&impl.m_File, 0) != 0) return false;
    impl.m_Failed = false;
    return true;
}

int TOggStream::Channels() const { return m_Impl->m_Channels; }
int TOggStream::Rate() const { return m_Impl->m_Rate; }
bool TOggStream::Damaged() const { return m_Impl->m_Damaged; }

int64_t TOggStream::Frames() const
{
    if (!m_Impl->m_Open) return -1;
    ogg_int64_t total = ov_pcm_total(&m_Impl->m_File, -1);
    return total < 0 ? -1 : static_cast<int64_t>(total);
}

namespace {

bool DecodeWhole(TOggStream& stream, const std::string& name, TPcmSound& pcm)
{
    pcm = TPcmSound();
    pcm.m_Channels = stream.Channels();
    pcm.m_Rate = stream.Rate();
    int64_t expected = stream.Frames();
    if (expected > 0) pcm.m_Samples.reserve(static_cast<size_t>(expected * pcm.m_Channels));
    const int chunkFrames = 4096;
    std::vector<int16_t> chunk(static_cast<size_t>(chunkFrames * pcm.m_Channels));
    while (int frames = stream.Read(chunk.data(), chunkFrames))
        pcm.m_Samples.insert(pcm.m_Samples.end(), chunk.begin(), chunk.begin() + frames * pcm.m_Channels);
    if (pcm.m_Samples.empty()) {
        WriteLog("Sound " + name + ": no sound data");
        pcm = TPcmSound();
        return false;
    }
    return true;
}

// True when the bytes are one logical stream of whole pages, each passing its checksum and numbered after the
// one before, up to its last page and nothing after: its decoding meets no gap and gives every frame the
// pages count. A stream that fails this is decoded at once, so its log lines and its length are its own.
bool WholeOggPages(const std::string& bytes)
{
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char* buffer = ogg_sync_buffer(&sync, long(bytes.size()));
    bool whole = buffer != nullptr && !bytes.empty();
    if (whole) {
        std::memcpy(buffer, bytes.data(), bytes.size());
        ogg_sync_wrote(&sync, long(bytes.size()));
    }
    long expected = 0, serial = 0;
    bool ended = false;
    ogg_page page;
    while (whole) {
        const int result = ogg_sync_pageout(&sync, &page);
        if (result == 0) break;
        if (result < 0 || ended) {
            whole = false;
            break;
        }
        if (expected == 0) serial = ogg_page_serialno(&page);
        whole = ogg_page_serialno(&page) == serial && ogg_page_pageno(&page) == expected;
        ++expected;
        ended = ogg_page_eos(&page) != 0;
    }
    // Bytes left over that make no page are a cut or damaged end.
    whole = whole && ended && sync.fill == sync.returned;
    ogg_sync_clear(&sync);
    return whole;
}

// Short sounds decoded this session, by their encoded bytes, the least recently used first out: a match
// loads the same few dozen sounds each time.
struct TKeptPcm {
    size_t m_Hash = 0;
    std::string m_Bytes;
    int64_t m_Frames = 0;
    std::shared_ptr<const std::vector<int16_t>> m_Samples;
};

const size_t kKeptPcmBytes = size_t(32) << 20;
std::list<TKeptPcm> gKeptPcm;
size_t gKeptPcmBytes = 0;

const TKeptPcm* FindKeptPcm(const std::string& bytes)
{
    const size_t hash = std::hash<std::string>()(bytes);
    for (auto it = gKeptPcm.begin(); it != gKeptPcm.end(); ++it) {
        if (it->m_Hash != hash || it->m_Bytes != bytes) continue;
        gKeptPcm.splice(gKeptPcm.begin(), gKeptPcm, it);
        return &gKeptPcm.front();
    }
    return nullptr;
}

size_t KeptSize(const TKeptPcm& kept) { return kept.m_Bytes.size() + kept.m_Samples->size() * sizeof(int16_t); }

void KeepPcm(const std::string& bytes, int64_t frames, const std::shared_ptr<const std::vector<int16_t>>& samples)
{
    TKeptPcm kept{std::hash<std::string>()(bytes), bytes, frames, samples};
    const size_t size = KeptSize(kept);
    if (size > kKeptPcmBytes) return;
    while (!gKeptPcm.empty() && gKeptPcmBytes + size > kKeptPcmBytes) {
        gKeptPcmBytes -= KeptSize(gKeptPcm.back());
        gKeptPcm.pop_back();
    }
    gKeptPcm.push_front(std::move(kept));
    gKeptPcmBytes += size;
}

} // namespace

bool DecodeOggVorbis(const std::string& bytes, const std::string& name, TPcmSound& pcm)
{
    pcm = TPcmSound();
    TOggStream stream;
    if (!stream.Open(std::make_shared<const std::string>(bytes), name)) return false;
    return DecodeWhole(stream, name, pcm);
}

class TSound {
public:
    ~TSound() { DropBuffer(); }

    void DropBuffer()
    {
        if (m_Buffer != 0 && m_BufferGeneration == Mixer().m_Generation && UsingOpenAL()) alDeleteBuffers(1, &m_Buffer);
        m_Buffer = 0;
        m_BufferGeneration = -1;
    }

    // The sound's OpenAL buffer, made when first played under the current driver.
    ALuint Buffer()
    {
        if (m_BufferGeneration == Mixer().m_Generation && m_Buffer != 0) return m_Buffer;
        m_Buffer = 0;
        alGetError();
        alGenBuffers(1, &m_Buffer);
        if (alGetError() != AL_NO_ERROR) {
            m_Buffer = 0;
            return 0;
        }
        DecodeEncoded();
        const size_t samples = m_Pcm ? m_Pcm->size() : 0;
        alBufferData(m_Buffer, PcmFormat(m_Channels), samples ? m_Pcm->data() : nullptr,
                     static_cast<ALsizei>(samples * sizeof(int16_t)), m_Rate);
        m_BufferGeneration = Mixer().m_Generation;
        return m_Buffer;
    }

    // A short sound loaded on the silent mixer keeps its encoded bytes until a driver needs its samples.
    void DecodeEncoded()
    {
        if (!m_Encoded) return;
        TOggStream stream;
        TPcmSound pcm;
        if (stream.Open(m_Encoded, m_Name) && DecodeWhole(stream, m_Name, pcm))
            m_Pcm = std::make_shared<const std::vector<int16_t>>(std::move(pcm.m_Samples));
        m_Encoded.reset();
    }

    int64_t LengthMs() const { return m_Rate > 0 ? m_Frames * 1000 / m_Rate : 0; }
    bool Streamed() const { return m_Bytes != nullptr; }

    std::string m_Name;
    int m_Flags = 0;
    int m_Channels = 0;
    int m_Rate = 0;
    int64_t m_Frames = 0;
    std::shared_ptr<const std::vector<int16_t>> m_Pcm;  // short sounds, decoded whole
    std::shared_ptr<const std::string> m_Bytes;         // long sounds, the encoded file
    std::shared_ptr<const std::string> m_Encoded;       // a short sound not decoded yet
    ALuint m_Buffer = 0;
    int m_BufferGeneration = -1;
};

class TChannel {
public:
    ~TChannel() { DropSource(); }

    void Play(const std::shared_ptr<TSound>& sound)
    {
        Stop();
        m_Sound = sound;
        m_Paused = false;
        m_PlayedMs = 0;
        m_CheckpointMs = MilliSecs();
        if (!UsingOpenAL()) return;
        if (!Source()) return;
        alSourcef(m_Source, AL_GAIN, std::max(0.0f, m_Volume));
        alSourcef(m_Source, AL_PITCH, std::max(0.01f, m_Rate));
        if (sound->Streamed()) {
            m_Stream = std::make_unique<TOggStream>();
            if (!m_Stream->Open(sound->m_Bytes, sound->m_Name)) {
                m_Stream.reset();
                m_Sound.reset();
                return;
            }
            m_StreamEnded = false;
            alSourcei(m_Source, AL_LOOPING, AL_FALSE);
            if (m_StreamBuffers[0] == 0) alGenBuffers(kStreamBuffers, m_StreamBuffers);
            for (ALuint buffer : m_StreamBuffers)
                if (!FillStreamBuffer(buffer)) break;
        } else {
            ALuint buffer = sound->Buffer();
            if (buffer == 0) return;
            alSourcei(m_Source, AL_BUFFER, static_cast<ALint>(buffer));
            alSourcei(m_Source, AL_LOOPING, (sound->m_Flags & SOUND_LOOP) ? AL_TRUE : AL_FALSE);
        }
        alSourcePlay(m_Source);
    }

    void Stop()
    {
        // The source lets go of the sound's buffer before the sound may go.
        if (m_Source != 0 && SourceCurrent()) {
            alSourceStop(m_Source);
            alSourcei(m_Source, AL_BUFFER, 0);
        }
        m_Sound.reset();
        m_Paused = false;
        m_Stream.reset();
        m_StreamEnded = true;
    }

    bool Playing()
    {
        if (!m_Sound || m_Paused) return false;
        if (!UsingOpenAL()) return (m_Sound->m_Flags & SOUND_LOOP) || PositionMs() < m_Sound->LengthMs();
        if (!SourceCurrent()) return false;
        ALint state = AL_STOPPED;
        alGetSourcei(m_Source, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) return true;
        // A stream that ran dry while the frame was late is started again by the next update.
        return m_Stream && !m_StreamEnded;
    }

    void SetVolume(float volume)
    {
        m_Volume = volume;
        if (m_Source != 0 && SourceCurrent()) alSourcef(m_Source, AL_GAIN, std::max(0.0f, volume));
    }

    void SetRate(float rate)
    {
        m_PlayedMs = PositionMs();
        m_CheckpointMs = MilliSecs();
        m_Rate = rate;
        if (m_Source != 0 && SourceCurrent()) alSourcef(m_Source, AL_PITCH, std::max(0.01f, rate));
    }

    void Pause()
    {
        if (!m_Sound || m_Paused) return;
        m_PlayedMs = PositionMs();
        m_Paused = true;
        if (m_Source != 0 && SourceCurrent()) alSourcePause(m_Source);
    }

    void Resume()
    {
        if (!m_Sound || !m_Paused) return;
        m_Paused = false;
        m_CheckpointMs = MilliSecs();
        if (m_Source == 0 || !SourceCurrent()) return;
        ALint state = AL_STOPPED;
        alGetSourcei(m_Source, AL_SOURCE_STATE, &state);
        if (state == AL_PAUSED) alSourcePlay(m_Source);
    }

    // Unqueues the buffers OpenAL has played and queues them again with the next part of the stream.
    void Refill()
    {
        if (!m_Stream || !m_Sound || m_Source == 0 || !SourceCurrent()) return;
        ALint processed = 0;
        alGetSourcei(m_Source, AL_BUFFERS_PROCESSED, &processed);
        while (processed-- > 0) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(m_Source, 1, &buffer);
            if (!m_StreamEnded) FillStreamBuffer(buffer);
        }
        ALint queued = 0, state = AL_STOPPED;
        alGetSourcei(m_Source, AL_BUFFERS_QUEUED, &queued);
        alGetSourcei(m_Source, AL_SOURCE_STATE, &state);
        if (queued == 0) {
            m_StreamEnded = true;
            return;
        }
        if (!m_Paused && state != AL_PLAYING && state != AL_PAUSED) alSourcePlay(m_Source);
    }

    // The driver is going: its names go with it.
    void Detach()
    {
        Stop();
        DropSource();
    }

    float m_Volume = 1;
    float m_Rate = 1;

private:
    bool SourceCurrent() const { return m_SourceGeneration == Mixer().m_Generation && UsingOpenAL(); }

    ALuint Source()
    {
        if (m_Source != 0 && SourceCurrent()) return m_Source;
        m_Source = 0;
        m_StreamBuffers[0] = 0;
        alGetError();
        alGenSources(1, &m_Source);
        if (alGetError() != AL_NO_ERROR) {
            m_Source = 0;
            return 0;
        }
        m_SourceGeneration = Mixer().m_Generation;
        return m_Source;
    }

    void DropSource()
    {
        if (m_Source != 0 && SourceCurrent()) {
            alSourceStop(m_Source);
            alSourcei(m_Source, AL_BUFFER, 0);
            alDeleteSources(1, &m_Source);
            if (m_StreamBuffers[0] != 0) alDeleteBuffers(kStreamBuffers, m_StreamBuffers);
        }
        m_Source = 0;
        m_StreamBuffers[0] = 0;
        m_SourceGeneration = -1;
    }

    // Decodes the next part of the stream into the buffer and queues it; false at the end of the stream.
    bool FillStreamBuffer(ALuint buffer)
    {
        const int channels = m_Stream->Channels();
        const int frames = m_Stream->Rate() * kStreamBufferMs / 1000;
        m_Scratch.resize(static_cast<size_t>(frames * channels));
        int got = 0;
        bool rewound = false;
        while (got < frames) {
            int read = m_Stream->Read(m_Scratch.data() + got * channels, frames - got);
            got += read;
            if (read > 0) {
                rewound = false;
                continue;
            }
            // The loop goes on from the first frame; a stream that yields nothing after a rewind has ended.
            if (!(m_Sound->m_Flags & SOUND_LOOP) || rewound || !m_Stream->Rewind()) break;
            rewound = true;
        }
        if (got == 0) {
            m_StreamEnded = true;
            return false;
        }
        alBufferData(buffer, PcmFormat(channels), m_Scratch.data(),
                     static_cast<ALsizei>(got * channels * sizeof(int16_t)), m_Stream->Rate());
        alSourceQueueBuffers(m_Source, 1, &buffer);
        return true;
    }

    int64_t PositionMs() const
    {
        if (m_Paused) return m_PlayedMs;
        return m_PlayedMs + static_cast<int64_t>(static_cast<double>(MilliSecs() - m_CheckpointMs) * m_Rate);
    }

    std::shared_ptr<TSound> m_Sound;
    bool m_Paused = false;
    // The silent mixer's clock: milliseconds of the sound heard up to the checkpoint, at the rate then set.
    int64_t m_PlayedMs = 0;
    int64_t m_CheckpointMs = 0;

    ALuint m_Source = 0;
    int m_SourceGeneration = -1;
    std::unique_ptr<TOggStream> m_Stream;
    bool m_StreamEnded = true;
    ALuint m_StreamBuffers[kStreamBuffers] = {};
    std::vector<int16_t> m_Scratch;
};

namespace {

void CloseOpenAL()
{
    TMixer& mixer = Mixer();
    for (auto& entry : mixer.m_Channels)
        if (auto channel = entry.lock()) channel->Detach();
    for (auto& entry : mixer.m_Sounds)
        if (auto sound = entry.lock()) sound->DropBuffer();
    alcMakeContextCurrent(nullptr);
    if (mixer.m_Context) alcDestroyContext(mixer.m_Context);
    if (mixer.m_Device) alcCloseDevice(mixer.m_Device);
    mixer.m_Context = nullptr;
    mixer.m_Device = nullptr;
}

} // namespace

namespace {

// While a device is being opened the sound libraries' complaints are expected and dropped (a failed open is
// reported by the caller); at any other time each is a log line.
bool gOpeningDevice = false;

void SoundLibraryError(const char* file, int line, const char* function, int error, const char* format, ...)
{
    if (gOpeningDevice) return;
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    WriteLog(std::string("Sound library: ") + (function ? function : "") + ": " + text + " (" +
                 (file ? file : "") + ":" + std::to_string(line) + (error ? ", " + std::to_string(error) : "") + ")",
             LOG_ERROR);
}

// The sound libraries print their errors to standard error unless told otherwise: the ALSA library takes a
// handler (reached through the loader, so the game needs no ALSA of its own), OpenAL a log level.
void RouteSoundLibraryErrors()
{
    static bool routed = false;
    if (routed) return;
    routed = true;
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL)) {
        using THandler = void (*)(const char*, int, const char*, int, const char*, ...);
        using TSetHandler = int (*)(THandler);
        if (auto setHandler = reinterpret_cast<TSetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
            setHandler(SoundLibraryError);
    }
}

} // namespace

int SetAudioDriver(const std::string& name, const std::string& device)
{
    TMixer& mixer = Mixer();
    if (name == "OpenAL") {
        RouteSoundLibraryErrors();
        gOpeningDevice = true;
        ALCdevice* newDevice = alcOpenDevice(device.empty() ? nullptr : device.c_str());
        gOpeningDevice = false;
        if (!newDevice) return 0;
        ALCcontext* newContext = alcCreateContext(newDevice, nullptr);
        if (!newContext) {
            alcCloseDevice(newDevice);
            return 0;
        }
        if (mixer.m_Driver == DRIVER_OPENAL) CloseOpenAL();
        else
            for (auto& entry : mixer.m_Channels)
                if (auto channel = entry.lock()) channel->Detach();
        alcMakeContextCurrent(newContext);
        mixer.m_Device = newDevice;
        mixer.m_Context = newContext;
        mixer.m_Driver = DRIVER_OPENAL;
        ++mixer.m_Generation;
        return 1;
    }
    if (name == "Silent") {
        if (mixer.m_Driver == DRIVER_OPENAL) CloseOpenAL();
        for (auto& entry : mixer.m_Channels)
            if (auto channel = entry.lock()) channel->Detach();
        mixer.m_Driver = DRIVER_SILENT;
        ++mixer.m_Generation;
        return 1;
    }
    return 0;
}

std::string AudioDriver() { return UsingOpenAL() ? "OpenAL" : "Silent"; }

std::shared_ptr<TSound> LoadSound(const std::string& path, int flags)
{
    std::string bytes;
    if (!ReadFileBytes(ResolvePath(path), bytes)) {
        WriteLog("Sound " + path + ": the file cannot be read");
        return nullptr;
    }
    return LoadSoundFromMemory(bytes, path, flags);
}

std::shared_ptr<TSound> LoadSoundFromMemory(const std::string& bytes, const std::string& name, int flags)
{
    auto shared = std::make_shared<const std::string>(bytes);
    TOggStream stream;
    if (!stream.Open(shared, name)) return nullptr;
    auto sound = std::make_shared<TSound>();
    sound->m_Name = name;
    sound->m_Flags = flags;
    sound->m_Channels = stream.Channels();
    sound->m_Rate = stream.Rate();
    int64_t frames = stream.Frames();
    if (frames > 0 && frames * 1000 / stream.Rate() > kStreamAboveMs) {
        sound->m_Frames = frames;
        sound->m_Bytes = std::move(shared);
    } else if (const TKeptPcm* kept = FindKeptPcm(bytes)) {
        sound->m_Frames = kept->m_Frames;
        sound->m_Pcm = kept->m_Samples;
    } else if (!UsingOpenAL() && frames > 0 && WholeOggPages(bytes)) {
        // The silent mixer plays no samples: a whole stream's length is its pages' count, and it is decoded
        // when a driver first wants it.
        sound->m_Frames = frames;
        sound->m_Encoded = std::move(shared);
    } else {
        TPcmSound pcm;
        if (!DecodeWhole(stream, name, pcm)) return nullptr;
        sound->m_Frames = pcm.Frames();
        sound->m_Pcm = std::make_shared<const std::vector<int16_t>>(std::move(pcm.m_Samples));
        // A damaged stream is decoded again each time, so its log lines are written each time.
        if (!stream.Damaged()) KeepPcm(bytes, sound->m_Frames, sound->m_Pcm);
    }
    Register(Mixer().m_Sounds, sound);
    return sound;
}

int SoundLengthMs(const std::shared_ptr<TSound>& sound) { return sound ? static_cast<int>(sound->LengthMs()) : 0; }
bool SoundIsStreamed(const std::shared_ptr<TSound>& sound) { return sound && sound->Streamed(); }

std::shared_ptr<TChannel> AllocChannel()
{
    auto channel = std::make_shared<TChannel>();
    Register(Mixer().m_Channels, channel);
    return channel;
}

std::shared_ptr<TChannel> PlaySound(const std::shared_ptr<TSound>& sound, std::shared_ptr<TChannel> channel)
{
    if (!channel) channel = AllocChannel();
    if (sound) channel->Play(sound);
    return channel;
}

int ChannelPlaying(const std::shared_ptr<TChannel>& channel) { return channel && channel->Playing() ? 1 : 0; }

void SetChannelVolume(const std::shared_ptr<TChannel>& channel, float volume)
{
    if (channel) channel->SetVolume(volume);
}

float ChannelVolume(const std::shared_ptr<TChannel>& channel) { return channel ? channel->m_Volume : 0.0f; }

void SetChannelRate(const std::shared_ptr<TChannel>& channel, float rate)
{
    if (channel) channel->SetRate(rate);
}

void PauseChannel(const std::shared_ptr<TChannel>& channel)
{
    if (channel) channel->Pause();
}

void ResumeChannel(const std::shared_ptr<TChannel>& channel)
{
    if (channel) channel->Resume();
}

void StopChannel(const std::shared_ptr<TChannel>& channel)
{
    if (channel) channel->Stop();
}

void UpdateAudio()
{
    if (!UsingOpenAL()) return;
    for (auto& entry : Mixer().m_Channels)
        if (auto channel = entry.lock()) channel->Refill();
}
