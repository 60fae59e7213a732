// Sound effects and music: Ogg Vorbis sounds played on channels through OpenAL, or through a silent mixer
// that keeps every channel call working where no sound device opens.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TSound;
class TChannel;

// Load flag: the sound starts again from its beginning when it ends.
enum { SOUND_LOOP = 1 };

// Selects "OpenAL" (on the named output device, or the system's default when the name is empty) or "Silent".
// Gives 1 when the driver is in use afterwards. A driver that cannot be selected leaves the one before in use;
// the silent mixer is in use until a driver is selected. Switching stops every channel.
int SetAudioDriver(const std::string& name, const std::string& device = "");
// "OpenAL" or "Silent".
std::string AudioDriver();

// A sound from an Ogg Vorbis file, or from the bytes of one (the program's embedded files). Sounds longer than
// a few seconds keep their encoded bytes and are decoded while they play. A file that cannot be read or
// decoded is logged and gives null.
std::shared_ptr<TSound> LoadSound(const std::string& path, int flags = 0);
std::shared_ptr<TSound> LoadSoundFromMemory(const std::string& bytes, const std::string& name, int flags = 0);
// How long one pass of the sound lasts; 0 for null.
int SoundLengthMs(const std::shared_ptr<TSound>& sound);
bool SoundIsStreamed(const std::shared_ptr<TSound>& sound);

// A channel plays one sound at a time with its own volume, rate and pause state; the channel stops when the
// last holder lets it go. A null channel or sound is skipped by every call.
std::shared_ptr<TChannel> AllocChannel();
// Plays the sound from its beginning on the channel, replacing what the channel played and lifting a pause;
// the channel's volume and rate stay. With no channel a new one is made. Gives the channel.
std::shared_ptr<TChannel> PlaySound(const std::shared_ptr<TSound>& sound,
                                    std::shared_ptr<TChannel> channel = nullptr);
// 1 while the channel's sound is heard: not once it has ended, been stopped, or while paused.
int ChannelPlaying(const std::shared_ptr<TChannel>& channel);
// 1 is the sound's own loudness, 0 silence.
void SetChannelVolume(const std::shared_ptr<TChannel>& channel, float volume);
// The volume last set on the channel; 0 for null.
float ChannelVolume(const std::shared_ptr<TChannel>& channel);
// Playback speed and pitch; 1 is the sound's own.
void SetChannelRate(const std::shared_ptr<TChannel>& channel, float rate);
void PauseChannel(const std::shared_ptr<TChannel>& channel);
void ResumeChannel(const std::shared_ptr<TChannel>& channel);
// Ends the sound; the channel can play again.
void StopChannel(const std::shared_ptr<TChannel>& channel);

// Refills the buffers of the channels that play streamed sounds; called once per rendered frame.
void UpdateAudio();

// Decoded 16-bit sound, frames of interleaved samples.
struct TPcmSound {
    int m_Channels = 0;
    int m_Rate = 0;
    std::vector<int16_t> m_Samples;
    int64_t Frames() const { return m_Channels ? static_cast<int64_t>(m_Samples.size()) / m_Channels : 0; }
};

// Decodes a whole Ogg Vorbis file held in memory. A damaged stream is logged under its name and gives false.
bool DecodeOggVorbis(const std::string& bytes, const std::string& name, TPcmSound& pcm);

// An Ogg Vorbis file held in memory, decoded a chunk at a time.
class TOggStream {
public:
    TOggStream();
    ~TOggStream();
    TOggStream(const TOggStream&) = delete;
    TOggStream& operator=(const TOggStream&) = delete;

    // Reads the headers; false (and a log line) when the bytes are no mono or stereo Ogg Vorbis stream.
    bool Open(std::shared_ptr<const std::string> bytes, const std::string& name);
    // Up to `frames` frames of interleaved 16-bit samples; 0 at the end of the stream or after damage that
    // cannot be decoded past (logged once). A gap in the data is skipped with a log line.
    int Read(int16_t* samples, int frames);
    // Back to the first frame; false when the stream cannot seek.
    bool Rewind();
    int Channels() const;
    int Rate() const;
    // Frames in the whole stream, or -1 when the headers do not say.
    int64_t Frames() const;
    // True once a damaged part was met.
    bool Damaged() const;

private:
    struct TImpl;
    std::unique_ptr<TImpl> m_Impl;
};
