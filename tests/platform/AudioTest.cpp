// Sound channels and the generated sounds: the silent mixer keeps every channel call working, OpenAL plays and
// streams on OpenAL Soft's null device, the generated files decode to their lengths, damaged files are refused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Embedded.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace {

// OpenAL Soft reads its driver list once, at its first call: its null device lets the OpenAL road run on
// machines without sound hardware. A list the caller set is kept.
const bool kNullOpenAL = ::setenv("ALSOFT_DRIVERS", "null", 0) == 0;

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetLogFilePath(m_Folder / "test.log");
        SetLogging(1, [this](const std::string& line) { m_Log += line; });
        SetAudioDriver("Silent");
    }
    void TearDown() override
    {
        SetAudioDriver("Silent");
        SetLogging(0);
        SetLogFilePath("");
    }

    static std::string GameFile(const std::string& name)
    {
        std::string bytes;
        EXPECT_TRUE(ReadFileBytes(SourcePath("game/" + name), bytes)) << name << " was not generated";
        return bytes;
    }

    TTempFolder m_Folder;
    std::string m_Log;
};

void WaitMs(int milliseconds)
{
    int64_t until = MilliSecs() + milliseconds;
    while (MilliSecs() < until) {
        UpdateAudio();
        Delay(5);
    }
}

// The channel calls the game makes, on whichever driver is in use. `settleMs` is how long the driver may
// take to notice that a sound has ended.
void ExpectChannelCallsWork(int settleMs)
{
    auto click = LoadSound(SourcePath("game/Skin/Sounds/Click.ogg"));
    auto spin = LoadSound(SourcePath("game/Skin/Sounds/RouletteSpin.ogg"), SOUND_LOOP);
    ASSERT_TRUE(click && spin);

    auto channel = AllocChannel();
    EXPECT_EQ(ChannelPlaying(channel), 0);
    PlaySound(click, channel);
    SetChannelVolume(channel, 0.5f);
    EXPECT_EQ(ChannelPlaying(channel), 1);
    PauseChannel(channel);
    EXPECT_EQ(ChannelPlaying(channel), 0);
    ResumeChannel(channel);
    EXPECT_EQ(ChannelPlaying(channel), 1);
    StopChannel(channel);
    EXPECT_EQ(ChannelPlaying(channel), 0);

    // A stopped channel plays again; a short sound ends by itself, a looping one goes on.
    PlaySound(click, channel);
    auto loop = PlaySound(spin);
    SetChannelRate(loop, 8.0f);
    EXPECT_EQ(ChannelPlaying(channel), 1);
    WaitMs(SoundLengthMs(click) + settleMs);
    EXPECT_EQ(ChannelPlaying(channel), 0);
    WaitMs(SoundLengthMs(spin) / 8 + settleMs);
    EXPECT_EQ(ChannelPlaying(loop), 1);

    // Playing on a busy channel replaces its sound: the loop ends with the click.
    PlaySound(click, loop);
    SetChannelRate(loop, 1.0f);
    WaitMs(SoundLengthMs(click) + settleMs);
    EXPECT_EQ(ChannelPlaying(loop), 0);

    // Null sounds and channels are skipped.
    PlaySound(nullptr, channel);
    EXPECT_EQ(ChannelPlaying(channel), 0);
    EXPECT_EQ(ChannelPlaying(nullptr), 0);
    SetChannelVolume(nullptr, 1);
    PauseChannel(nullptr);
    ResumeChannel(nullptr);
    StopChannel(nullptr);
}

} // namespace

TEST_F(AudioTest, EveryGeneratedSoundDecodesToItsLengthAndIsHeard)
{
    struct TCase {
        const char* m_File;
        int m_Channels;
        int64_t m_Frames;
    };
    const std::vector<TCase> cases = {
        {"Skin/Sounds/Click.ogg", 1, 1764},          {"Skin/Sounds/Open.ogg", 1, 3969},
        {"Skin/Sounds/NewsPaper.ogg", 1, 30869},     {"Skin/Sounds/NewsPersonal.ogg", 1, 39690},
        {"Skin/Sounds/NewsInjRecovery.ogg", 1, 35280}, {"Skin/Sounds/NewsAchievement.ogg", 1, 61739},
        {"Skin/Sounds/CasinoAmbience.ogg", 1, 352800}, {"Skin/Sounds/BlackJackSweep.ogg", 1, 11466},
        {"Skin/Sounds/RouletteSpin.ogg", 1, 88200},  {"Skin/Sounds/RouletteHit.ogg", 1, 6615},
        {"Skin/Sounds/RouletteLand.ogg", 1, 30869},  {"Skin/Sounds/SlotsArm.ogg", 1, 26460},
        {"Skin/Sounds/SlotsStop.ogg", 1, 9702},      {"Skin/Sounds/Cash.ogg", 1, 44100},
        {"Inc/mu_ExtremeExperience.ogg", 2, 1209600}, {"Inc/mu_ElectroTherapy.ogg", 2, 1365760},
        {"Inc/mu_Streetwear.ogg", 2, 940800},        {"Inc/mu_Inflorescence.ogg", 2, 1270080},
        {"Inc/mu_Stellar11.ogg", 2, 1154688},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.m_File);
        TPcmSound pcm;
        ASSERT_TRUE(DecodeOggVorbis(GameFile(test.m_File), test.m_File, pcm));
        EXPECT_EQ(pcm.m_Channels, test.m_Channels);
        EXPECT_EQ(pcm.m_Rate, 44100);
        EXPECT_EQ(pcm.Frames(), test.m_Frames);
        double energy = 0;
        int peak = 0;
        for (int16_t sample : pcm.m_Samples) {
            energy += static_cast<double>(sample) * sample;
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        }
        double rms = std::sqrt(energy / static_cast<double>(pcm.m_Samples.size()));
        EXPECT_GT(rms, 300.0);
        EXPECT_GT(peak, 8000);
    }
}

TEST_F(AudioTest, MusicIsStreamedWhileShortSoundsAreDecodedWhole)
{
    auto track = LoadSoundFromMemory(GameFile("Inc/mu_Streetwear.ogg"), "Inc/mu_Streetwear.ogg", SOUND_LOOP);
    auto click = LoadSoundFromMemory(GameFile("Skin/Sounds/Click.ogg"), "Skin/Sounds/Click.ogg");
    ASSERT_TRUE(track && click);
    EXPECT_TRUE(SoundIsStreamed(track));
    EXPECT_EQ(SoundLengthMs(track), 940800 * 1000LL / 44100);
    EXPECT_FALSE(SoundIsStreamed(click));
    EXPECT_EQ(SoundLengthMs(click), 40);

    // Decoding in chunks gives the whole track, and a rewind starts it again from the same first frames.
    TOggStream stream;
    ASSERT_TRUE(stream.Open(std::make_shared<const std::string>(GameFile("Inc/mu_Streetwear.ogg")), "track"));
    EXPECT_EQ(stream.Frames(), 940800);
    std::vector<int16_t> first(2 * 4096), chunk(2 * 4096);
    int64_t total = stream.Read(first.data(), 4096);
    while (int frames = stream.Read(chunk.data(), 4096)) total += frames;
    EXPECT_EQ(total, 940800);
    ASSERT_TRUE(stream.Rewind());
    ASSERT_EQ(stream.Read(chunk.data(), 4096), 4096);
    EXPECT_EQ(chunk, first);
}

TEST_F(AudioTest, TheFiveMusicTracksAreBuiltIntoTheProgram)
{
    for (const char* name : {"Inc/mu_ExtremeExperience.ogg", "Inc/mu_ElectroTherapy.ogg", "Inc/mu_Streetwear.ogg",
                             "Inc/mu_Inflorescence.ogg", "Inc/mu_Stellar11.ogg"}) {
        std::string_view bytes;
        ASSERT_TRUE(FindEmbeddedFile(name, bytes)) << name;
        EXPECT_EQ(std::string(bytes), GameFile(name)) << name;
        EXPECT_TRUE(LoadSoundFromMemory(std::string(bytes), name, SOUND_LOOP)) << name;
    }
}

TEST_F(AudioTest, DamagedSoundFilesAreRefusedWithALogLine)
{
    std::string click = GameFile("Skin/Sounds/Click.ogg");
    std::string flippedMagic = click;
    flippedMagic[29] ^= 0x20;  // the "vorbis" word of the identification header
    std::string flippedSetup = click;
    for (size_t i = 120; i < 400 && i < flippedSetup.size(); ++i) flippedSetup[i] = static_cast<char>(~flippedSetup[i]);
    struct TCase {
        const char* m_Name;
        std::string m_Bytes;
    };
    const std::vector<TCase> cases = {
        {"empty.ogg", ""},
        {"text.ogg", "This is not a sound at all, only some words in a file named like one."},
        {"cut.ogg", click.substr(0, 100)},
        {"magic.ogg", flippedMagic},
        {"setup.ogg", flippedSetup},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.m_Name);
        m_Log.clear();
        EXPECT_EQ(LoadSoundFromMemory(test.m_Bytes, test.m_Name), nullptr);
        EXPECT_NE(m_Log.find(std::string("Sound ") + test.m_Name + ": "), std::string::npos) << m_Log;
        TPcmSound pcm;
        EXPECT_FALSE(DecodeOggVorbis(test.m_Bytes, test.m_Name, pcm));
        EXPECT_EQ(pcm.Frames(), 0);
    }

    m_Log.clear();
    ASSERT_TRUE(WriteFileBytes(m_Folder / "Broken.ogg", click.substr(0, 100)));
    EXPECT_EQ(LoadSound(m_Folder / "Broken.ogg"), nullptr);
    EXPECT_EQ(LoadSound(m_Folder / "Missing.ogg"), nullptr);
    EXPECT_NE(m_Log.find("Broken.ogg: "), std::string::npos) << m_Log;
    EXPECT_NE(m_Log.find("Missing.ogg: the file cannot be read"), std::string::npos) << m_Log;
}

TEST_F(AudioTest, AGapInTheMiddleOfASoundIsSkippedWithALogLine)
{
    const std::string intact = GameFile("Skin/Sounds/CasinoAmbience.ogg");
    std::string bytes = intact;
    TPcmSound whole;
    ASSERT_TRUE(DecodeOggVorbis(bytes, "whole", whole));
    for (size_t i = bytes.size() / 2; i < bytes.size() / 2 + 64; ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);

    TPcmSound damaged;
    m_Log.clear();
    ASSERT_TRUE(DecodeOggVorbis(bytes, "gap.ogg", damaged));
    EXPECT_LT(damaged.Frames(), whole.Frames());
    EXPECT_GT(damaged.Frames(), whole.Frames() / 2);
    EXPECT_NE(m_Log.find("Sound gap.ogg: gap in the data skipped"), std::string::npos) << m_Log;

    // Sounds decoded before are kept by their bytes: the intact file keeps its length beside the damaged one,
    // and the damaged one is decoded, and logged, at every load.
    const int wholeMs = int(whole.Frames() * 1000 / 44100);
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        EXPECT_EQ(SoundLengthMs(LoadSoundFromMemory(intact, "whole.ogg")), wholeMs);
        m_Log.clear();
        auto gap = LoadSoundFromMemory(bytes, "gap.ogg");
        EXPECT_LT(SoundLengthMs(gap), wholeMs);
        EXPECT_NE(m_Log.find("Sound gap.ogg: gap in the data skipped"), std::string::npos) << m_Log;
    }
}

TEST_F(AudioTest, ShortSoundsOnTheSilentMixerHaveTheLengthTheirDecodingGives)
{
    std::vector<std::string> files;
    for (const char* folder : {"Media/Sounds/Match/", "Skin/Sounds/"})
        for (const std::string& name : ReadDir(SourcePath(std::string("game/") + folder)))
            if (name.size() > 4 && name.substr(name.size() - 4) == ".ogg") files.push_back(folder + name);
    ASSERT_GT(files.size(), size_t(30));
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const std::string bytes = GameFile(file);
        TPcmSound pcm;
        ASSERT_TRUE(DecodeOggVorbis(bytes, file, pcm));
        const auto sound = LoadSoundFromMemory(bytes, file);
        ASSERT_TRUE(sound);
        if (!SoundIsStreamed(sound)) EXPECT_EQ(SoundLengthMs(sound), int(pcm.Frames() * 1000 / pcm.m_Rate));
    }

    // A stream cut inside its last page, or with bytes after it, is decoded at once for its own length.
    const std::string click = GameFile("Skin/Sounds/Click.ogg");
    TPcmSound whole;
    ASSERT_TRUE(DecodeOggVorbis(click, "whole", whole));
    for (const std::string& bytes : {click.substr(0, click.size() - 40), click + "tail"}) {
        TPcmSound pcm;
        DecodeOggVorbis(bytes, "changed", pcm);
        const auto sound = LoadSoundFromMemory(bytes, "changed");
        EXPECT_EQ(SoundLengthMs(sound), sound ? int(pcm.Frames() * 1000 / pcm.m_Rate) : 0);
    }
}

TEST_F(AudioTest, TheSilentMixerKeepsEveryChannelCallWorking)
{
    ASSERT_EQ(SetAudioDriver("Silent"), 1);
    EXPECT_EQ(AudioDriver(), "Silent");
    ExpectChannelCallsWork(30);
}

TEST_F(AudioTest, WithNoSoundDeviceTheSilentMixerStaysInUse)
{
    EXPECT_EQ(SetAudioDriver("OpenAL", "No Such Sound Device"), 0);
    EXPECT_EQ(AudioDriver(), "Silent");
    ExpectChannelCallsWork(30);
    EXPECT_EQ(SetAudioDriver("DirectSound"), 0);
    EXPECT_EQ(AudioDriver(), "Silent");
}

TEST_F(AudioTest, OpenALPlaysPausesAndStopsChannels)
{
    ASSERT_TRUE(kNullOpenAL);
    if (!SetAudioDriver("OpenAL")) GTEST_SKIP() << "no OpenAL device, not even OpenAL Soft's null one";
    EXPECT_EQ(AudioDriver(), "OpenAL");
    ExpectChannelCallsWork(250);

    // Leaving the driver stops what it played.
    auto channel = PlaySound(LoadSound(SourcePath("game/Skin/Sounds/Cash.ogg")));
    EXPECT_EQ(ChannelPlaying(channel), 1);
    ASSERT_EQ(SetAudioDriver("Silent"), 1);
    EXPECT_EQ(ChannelPlaying(channel), 0);

    // A sound loaded on the silent mixer is heard once the driver is back.
    auto click = LoadSound(SourcePath("game/Skin/Sounds/Open.ogg"));
    ASSERT_EQ(SetAudioDriver("OpenAL"), 1);
    channel = PlaySound(click);
    EXPECT_EQ(ChannelPlaying(channel), 1);
    ASSERT_EQ(SetAudioDriver("Silent"), 1);
}

TEST_F(AudioTest, OpenALStreamsAWholeTrackThroughItsRefills)
{
    if (!SetAudioDriver("OpenAL")) GTEST_SKIP() << "no OpenAL device, not even OpenAL Soft's null one";
    auto track = LoadSoundFromMemory(GameFile("Inc/mu_Streetwear.ogg"), "Inc/mu_Streetwear.ogg");
    auto looping = LoadSoundFromMemory(GameFile("Inc/mu_Stellar11.ogg"), "Inc/mu_Stellar11.ogg", SOUND_LOOP);
    ASSERT_TRUE(track && looping && SoundIsStreamed(track));

    // At sixteen times the speed the queued buffers last a quarter of a second, so the track is heard to its
    // end only if the updates keep refilling them.
    const float rate = 16.0f;
    auto channel = AllocChannel();
    SetChannelRate(channel, rate);
    PlaySound(track, channel);
    auto loopChannel = PlaySound(looping);
    SetChannelRate(loopChannel, rate);
    int64_t started = MilliSecs();
    while (ChannelPlaying(channel) && MilliSecs() - started < 10000) WaitMs(5);
    int64_t heardMs = MilliSecs() - started;
    int64_t trackMs = static_cast<int64_t>(SoundLengthMs(track) / rate);
    EXPECT_GE(heardMs, trackMs * 8 / 10);
    EXPECT_LT(heardMs, 10000);
    EXPECT_EQ(ChannelPlaying(loopChannel), 1);
    WaitMs(static_cast<int>(SoundLengthMs(looping) / rate / 2));
    EXPECT_EQ(ChannelPlaying(loopChannel), 1);

    // A paused stream holds, then goes on.
    PauseChannel(loopChannel);
    WaitMs(300);
    EXPECT_EQ(ChannelPlaying(loopChannel), 0);
    ResumeChannel(loopChannel);
    EXPECT_EQ(ChannelPlaying(loopChannel), 1);
    StopChannel(loopChannel);
    EXPECT_EQ(ChannelPlaying(loopChannel), 0);
}
