// The sound generator: synthesises the five music loops the program embeds and the skin's fourteen interface
// sounds, always from the same seed, and writes them as Ogg Vorbis files into the program folder.
//   soundgen <program folder>
#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Synth.h"

namespace {

// Renders short effects and longer music tracks as float sample buffers, compresses each one in
// memory and puts it on disk under the given folder. Two static tables drive the work: the effects
// carry a small render function each, while the tracks are plain data that one sequencer turns
// into notes. Both add their notes, ticks and noise bursts into a TLoopBuffer, call Finish on it
// and go through the same write step in main. A single random generator is handed by reference
// through every render, so the order of the tables, and of the draws inside a render, is part of
// what determines the output.
int64_t Frames(double seconds) { return static_cast<int64_t>(seconds * kSampleRate); }

// Encodes the buffer as Ogg Vorbis at the given quality (-0.1 .. 1).
bool EncodeOgg(const TLoopBuffer& sound, float quality, std::string& bytes)
{
    // The libvorbis objects build on one another: info first, then the dsp state from info, then
    // the block from the dsp state. The clean-up at the end runs the other way round.
    vorbis_info info;
    vorbis_info_init(&info);
    // The encoder settings are variable bitrate, chosen by quality alone. When libvorbis refuses
    // the combination of channels, rate and quality, only info exists yet, so it is all that has
    // to be released.
    if (vorbis_encode_init_vbr(&info, sound.Channels(), kSampleRate, quality) != 0) {
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "Korvane 2010 soundgen");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // A fixed serial number keeps the files the same from build to build.
    ogg_stream_init(&stream, 0x4B525632);

    ogg_page page;
    ogg_packet header, headerComment, headerCode;
    // Vorbis decoders expect exactly three header packets in this order: identification, comment,
    // set-up. They must go into the stream before any audio packet.
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // The page's header and body point into memory owned by the Ogg stream and hold only until its
    // next call, so the bytes are copied out at once. The flush loop below then forces the headers
    // out even if they do not fill a page, which makes the audio start on a fresh page as Vorbis
    // in Ogg requires.
    auto writePage = [&bytes](const ogg_page& out) {
        bytes.append(reinterpret_cast<const char*>(out.header), static_cast<size_t>(out.header_len));
        bytes.append(reinterpret_cast<const char*>(out.body), static_cast<size_t>(out.body_len));
    };
    while (ogg_stream_flush(&stream, &page) != 0) writePage(page);

    const std::vector<float>& samples = sound.Samples();
    const int channels = sound.Channels();
    const int64_t chunk = 4096;
    // The loop has no end condition of its own, because one more pass is needed after the last
    // samples. With 10000 frames the counts are 4096, 4096, 1808 and then -2288; that last pass
    // only tells the encoder that the input is over. An empty buffer goes straight to that pass.
    for (int64_t at = 0;; at += chunk) {
        int64_t count = std::min(chunk, sound.Frames() - at);
        if (count <= 0) {
            // Writing zero samples marks the end of the stream. Without it the encoder would keep
            // back its last blocks and the final packet would not carry the end flag.
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            // libvorbis wants one array for each channel, whereas the buffer holds the channels
            // interleaved: in stereo, frame 5 sits at samples 10 and 11. The array is requested
            // anew for each chunk, since it is valid only until the matching wrote call.
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (int64_t i = 0; i < count; ++i)
                for (int c = 0; c < channels; ++c) buffer[c][i] = samples[static_cast<size_t>((at + i) * channels + c)];
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        }
        bool ended = false;
        // One chunk may complete several blocks or none, so everything ready is drained before
        // more input is given. The same loop empties the encoder after the end mark.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // The packet argument is null because packets are collected from the bitrate manager
            // instead: each analysed block is added there, and the finished packets are flushed
            // out of it.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    writePage(page);
                    // The flag does not leave the inner loops, so remaining packets and pages are
                    // still written before the outer loop stops.
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
        if (count <= 0 || ended) break;
    }
    while (ogg_stream_flush(&stream, &page) != 0) writePage(page);

    // Info is cleared last because the dsp state still refers to it while it is being cleared
    // itself.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return true;
}

// Writes beside the target, then renames, so a reader never sees half a file.
bool WriteAtomically(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::path temporary = path;
    // The suffix is appended to the whole name, as in Click.ogg.part, and the file stays in the
    // target's folder, so the rename does not have to cross file systems.
    temporary += ".part";
    {
        // The inner scope closes the stream before the rename. A failed write returns here with
        // the target untouched; a leftover part file is truncated by the next run.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

// ---- Music ----------------------------------------------------------------------------------------------

struct TChord {
    // May be negative: -4 places the chord four semitones below the key. The pads, bass and
    // arpeggio all shift by it.
    int m_Root;                     // semitones from the track's key
    // At least three entries are needed, because the pad reads the first three without a check. A
    // fourth is heard only through the arpeggio.
    std::vector<int> m_Intervals;   // chord tones above the root
};

struct TTrack {
    const char* m_File;
    double m_Bpm;
    // Each track's bar count is a multiple of its number of chords (16, 8 or 12 bars over four
    // chords), so the progression is complete when the loop starts again. A count that breaks this
    // would cut the harmony short at the seam.
    int m_Bars;
    int m_Key;                      // MIDI note of the key's root near middle C
    // Must not be empty, since the bar number is taken modulo its size.
    std::vector<TChord> m_Chords;   // one a bar, repeated
    // Sixteen steps a bar. Drums: 'x' hit, 'X' accent, 'o' open hat. Bass: 'x' root, 'o' octave, 'f' fifth.
    // Arpeggio: a digit picks a chord tone, counting on into the octave above.
    const char* m_Kick;
    const char* m_Snare;
    const char* m_Hat;
    const char* m_Bass;
    // Like the other patterns, this is read at positions 0 to 15 without a length check, so it
    // must have sixteen characters. Anything other than a dot is turned into a chord index by
    // subtracting '0', so only digits belong here.
    const char* m_Arp;
    bool m_Clap;
    double m_Swing;                 // fraction of a step by which the off steps lag
    double m_PadCutoff;
    float m_PadGain;
    float m_ArpGain;
    double m_ArpBrightness;
    bool m_Echo;
    // Counted from zero: with 4, bars 0 to 3 of every pass round the loop play without the
    // arpeggio.
    int m_ArpFromBar;
};

const std::vector<TTrack>& Tracks()
{
    // The fourth interval sets the colour of arpeggio digit 3: the octave in the plain chords, the
    // seventh in the seventh chords and the ninth in the add9 chords. The entries below are filled
    // by position, so a new field in TTrack must be added to every row at the same place. In the
    // first track, key 57 with roots 0, -4, 3 and -2 gives chord roots at notes 57, 53, 60 and 55.
    const std::vector<int> minor = {0, 3, 7, 12}, major = {0, 4, 7, 12};
    const std::vector<int> minor7 = {0, 3, 7, 10}, major7 = {0, 4, 7, 11}, dominant7 = {0, 4, 7, 10};
    const std::vector<int> minorAdd9 = {0, 3, 7, 14}, majorAdd9 = {0, 4, 7, 14};
    static const std::vector<TTrack> tracks = {
        {"Inc/mu_ExtremeExperience.ogg", 140, 16, 57, {{0, minor}, {-4, major}, {3, major}, {-2, major}},
         "x...x...x...x...", "....X.......X...", "x.X.x.X.x.X.x.Xo", "x.xx.xx.x.xx.xox", "0120312031203120",
         false, 0.0, 1900, 0.11f, 0.14f, 2600, false, 4},
        {"Inc/mu_ElectroTherapy.ogg", 124, 16, 50, {{0, minor7}, {-4, major}, {3, major}, {-2, major}},
         "x...x...x...x...", "....x.......x...", "x.o.x.o.x.o.x.oX", "x.o.x.o.x.o.xfo.", "0.2.1.3.2.0.3.1.",
         true, 0.0, 1500, 0.11f, 0.16f, 3000, true, 2},
        {"Inc/mu_Streetwear.ogg", 90, 8, 52, {{0, minor7}, {-4, major7}, {5, minor7}, {7, dominant7}},
         "x.....x...x.....", "....X.......X...", "x.x.x.x.x.x.x.xX", "x.....x...x..x..", "..0...2...1..3..",
         true, 0.14, 1000, 0.13f, 0.2f, 1400, false, 0},
        {"Inc/mu_Inflorescence.ogg", 100, 12, 60, {{0, major}, {-3, minor}, {5, major}, {7, major}},
         "x.......x.......", "....x.......x...", "x.x.x.x.x.x.x.x.", "x.......x...x...", "0.1.2.3.2.1.0.1.",
         false, 0.0, 1400, 0.1f, 0.17f, 2200, false, 0},
        {"Inc/mu_Stellar11.ogg", 110, 12, 52, {{0, minorAdd9}, {-4, majorAdd9}, {3, majorAdd9}, {-2, majorAdd9}},
         "x.........x.....", "........X.......", ".x.x.x.x.x.x.x.o", "x.....x.x.......", "0123012301230123",
         false, 0.0, 2300, 0.14f, 0.12f, 2400, true, 0},
    };
    return tracks;
}

// A step is a quarter of a beat, rounded to whole frames. At 44100 frames a second, for instance,
// 124 beats a minute gives 5334.68 and so 5335 frames. The rounding happens once here and all
// positions are multiples of the result, so no drift builds up along the track.
int64_t StepFrames(const TTrack& track) { return static_cast<int64_t>(kSampleRate * 60.0 / track.m_Bpm / 4.0 + 0.5); }
// Built from the rounded step rather than from the tempo, so the buffer ends exactly where the bar
// after the last one would begin.
int64_t TrackFrames(const TTrack& track) { return track.m_Bars * 16 * StepFrames(track); }

int ChordTone(const TChord& chord, int index)
{
    // Indexes past the chord's size wrap round and rise by an octave. With the intervals 0, 4, 7,
    // 12, index 5 gives the root plus 4 plus 12. The index must not be negative.
    int size = static_cast<int>(chord.m_Intervals.size());
    return chord.m_Root + chord.m_Intervals[static_cast<size_t>(index % size)] + 12 * (index / size);
}

TLoopBuffer RenderTrack(const TTrack& track, TRandom& random)
{
    const int64_t step = StepFrames(track);
    // Taken back from the rounded step, so note lengths agree with the grid the notes are placed
    // on.
    const double stepSeconds = static_cast<double>(step) / kSampleRate;
    TLoopBuffer out(2, TrackFrames(track), true);
    for (int bar = 0; bar < track.m_Bars; ++bar) {
        const TChord& chord = track.m_Chords[static_cast<size_t>(bar) % track.m_Chords.size()];
        const int64_t barStart = bar * 16 * step;
        // The last bar of every eight gets a snare fill: bars 7 and 15 of a sixteen-bar track, but
        // only bar 7 of a twelve-bar one.
        const bool fill = bar % 8 == 7;
        for (size_t tone = 0; tone < 3; ++tone) {
            // The root stays in the middle while the other two tones go to opposite sides, which
            // widens the pad.
            float pan = tone == 0 ? 0.0f : (tone == 1 ? -0.35f : 0.35f);
            AddPad(out, barStart, 16 * stepSeconds, track.m_Key + chord.m_Root + chord.m_Intervals[tone], track.m_PadGain,
                   pan, track.m_PadCutoff);
        }
        for (int s = 0; s < 16; ++s) {
            // Swing delays only the odd steps and leaves the even ones on the grid. With 0.14,
            // step 1 sounds at 1.14 steps, and step 2 still at 2.
            int64_t at = barStart + s * step + ((s % 2 == 1) ? static_cast<int64_t>(track.m_Swing * step) : 0);
            char kick = track.m_Kick[s], snare = track.m_Snare[s], hat = track.m_Hat[s];
            if (kick != '.') AddKick(out, at, kick == 'X' ? 1.0f : 0.85f);
            bool fillHit = fill && s >= 12;
            if (snare != '.' || fillHit) {
                // An accent wins over everything, then a fill step the pattern leaves empty, then
                // a plain hit. Where the pattern has an 'x' on step 12 and dots after it, the fill
                // bar plays 0.4, 0.27, 0.32 and 0.37, so the added strokes swell into the next
                // bar.
                float gain = snare == 'X' ? 0.5f : (fillHit && snare == '.' ? 0.22f + 0.05f * (s - 12) : 0.4f);
                if (track.m_Clap) AddClap(out, at, gain, random);
                else AddSnare(out, at, gain, random);
            }
            if (hat != '.') {
                float pan = (s % 2 == 0) ? 0.25f : -0.2f;
                if (hat == 'o') AddHat(out, at, 0.12f, pan, 0.25, random);
                else AddHat(out, at, hat == 'X' ? 0.13f : 0.08f, pan, 0.05, random);
            }
            char bass = track.m_Bass[s];
            if (bass != '.') {
                // A bass note lasts through the dots that follow it but stops at the bar line,
                // where the chord may change. In "x.....x...x..x.." the lengths are 6, 4, 3 and 3
                // steps; the factor 0.85 below leaves a small gap before the next note.
                int length = 1;
                while (s + length < 16 && track.m_Bass[s + length] == '.') ++length;
                // The bass sits an octave under the key. With key 50 and chord root 0, the
                // characters x, f and o give notes 38, 45 and 50.
                int note = track.m_Key - 12 + chord.m_Root + (bass == 'o' ? 12 : (bass == 'f' ? 7 : 0));
                AddBass(out, at, length * stepSeconds * 0.85, note, 0.34f);
            }
            char arp = track.m_Arp[s];
            if (arp != '.' && bar >= track.m_ArpFromBar) {
                // ChordTone already includes the chord's root, so unlike in the pad and bass lines
                // it must not be added again here.
                int note = track.m_Key + 12 + ChordTone(chord, arp - '0');
                float pan = (s % 4 < 2) ? -0.3f : 0.3f;
                AddPluck(out, at, 2.5 * stepSeconds, note, track.m_ArpGain, pan, track.m_ArpBrightness);
                if (track.m_Echo) {
                    // Dotted-eighth echoes, thrown to the other side.
                    AddPluck(out, at + 3 * step, 2.5 * stepSeconds, note, track.m_ArpGain * 0.4f, -pan, track.m_ArpBrightness * 0.6);
                    AddPluck(out, at + 6 * step, 2.5 * stepSeconds, note, track.m_ArpGain * 0.16f, pan, track.m_ArpBrightness * 0.4);
                }
            }
        }
    }
    // Finish has to follow the last note, as it works on the completed mix.
    out.Finish(0.85f, 1.1f);
    return out;
}

// ---- Interface sounds -----------------------------------------------------------------------------------

struct TEffect {
    const char* m_File;
    int m_LengthMs;
    // Decides two things in main: how the buffer is constructed, and whether the end is faded out.
    bool m_Loops;
    // Draws from the generator shared by all sounds, so an extra draw in one render changes the
    // random values every later sound receives.
    std::function<void(TLoopBuffer&, TRandom&)> m_Render;
};

// Takes a double because some spacings are fractions of a millisecond count, such as the 62.5 of
// the roulette ticks.
int64_t Ms(double milliseconds) { return Frames(milliseconds / 1000.0); }

// A referee's whistle: a trilled high tone with breath.
void Whistle(TLoopBuffer& out, int64_t start, double seconds, TRandom& random)
{
    const int64_t frames = Frames(seconds);
    for (int64_t i = 0; i < frames; ++i) {
        // Time runs from the start of this blast, not of the buffer, so each blast of the final
        // whistle has its own attack and trill.
        double t = double(i) / kSampleRate;
        double trill = 1 + 0.03 * std::sin(2 * kPi * 28 * t);
        double value = std::sin(2 * kPi * 2900 * trill * t) * Envelope(t, 0.02, seconds - 0.05, 0.05);
        // Only channel 0 is written, which suits the one-channel buffers main creates for effects.
        out.Add(start + i, 0, float(value * 0.5));
    }
    AddNoise(out, start, seconds, 2000, 6000, 0.02, seconds, 0.15f, 0, random);
}

// A crowd's roar: many voices of noise in a band, swelling and dying away.
void Crowd(TLoopBuffer& out, int64_t start, double seconds, double low, double high, double attack, double decay,
           float gain, int voices, TRandom& random)
{
    // Voices start at random within the attack and are shortened by that same attack, so the roar
    // ends by the given time. For the goal, starts fall within 250 ms and each voice lasts 4.55 s,
    // which ends by 4.8 s in a 5 s buffer. Each voice gets an eighth of the gain because dozens of
    // them add up.
    for (int v = 0; v < voices; ++v)
        AddNoise(out, start + Ms(random.Rand(0, int(attack * 1000))), seconds - attack, low * random.Rnd(0.8, 1.2),
                 high * random.Rnd(0.8, 1.2), attack, decay, gain / 8, 0, random);
}

// The murmur of a full ground, spread evenly round the loop.
void CrowdBed(TLoopBuffer& out, double seconds, double low, double high, TRandom& random)
{
    // Eight bursts a second over 8 s makes 64, one every 125 ms. At 1.2 s each, nine or ten
    // overlap at any moment, which hides the single bursts. The last ones run beyond the buffer's
    // length, so this is meant for looping sounds.
    const int bursts = int(seconds * 8);
    for (int k = 0; k < bursts; ++k)
        AddNoise(out, Ms(k * seconds * 1000 / bursts), 1.2, low, high, 0.4, 0.6, 0.2f, 0, random);
}

// A chant: rhythmic swells of the crowd on a few sung notes.
void Chant(TLoopBuffer& out, int kind, TRandom& random)
{
    // A higher kind chants more slowly: 0.33 s a beat for kind 1 and 0.48 s for kind 6.
    const double beat = 0.3 + 0.03 * kind;
    for (int k = 0; k < 10; ++k) {
        double t = k * beat;
        // Keeps slow chants inside their 4 s buffer. Kind 6 stops after eight swells, the last one
        // starting at 3.36 s, while kind 1 sings all ten.
        if (t > 3.6) break;
        AddNoise(out, Ms(t * 1000), beat * 0.9, 250, 1800, 0.04, beat * 0.5, 0.35f, 0, random);
        // The kind also picks the melody by stepping through five notes two semitones apart. Kind
        // 2 sings 55, 59, 63, 57, 61 and repeats; kind 5 stays on 55 throughout, since every
        // multiple of 5 leaves no remainder.
        AddPad(out, Ms(t * 1000), beat * 0.8, 55 + (k * kind) % 5 * 2, 0.25f, 0, 900);
    }
}

// A player's call: a short voiced shout.
void Call(TLoopBuffer& out, double seconds, double formant, TRandom& random, double at = 0)
{
    // The start is given in seconds here, not in frames as in the helpers above. The two-part call
    // uses it to begin its second shout at 0.33 s, just after the first one of 0.3 s has ended.
    AddPad(out, Ms(at * 1000), seconds, 50 + random.Rand(0, 6), 0.6f, 0, formant);
    AddNoise(out, Ms(at * 1000), seconds, formant * 0.8, formant * 2.5, 0.02, seconds * 0.6, 0.4f, 0, random);
}

// A bird's song: quick falling chirps.
void Bird(TLoopBuffer& out, int chirps, double hertz)
{
    // Chirps of 70 ms start every 110 ms, leaving 40 ms of silence between them. Seven chirps end
    // at 730 ms, so a longer song needs a longer m_LengthMs in its table row.
    for (int k = 0; k < chirps; ++k) AddTick(out, Ms(k * 110.0), 0.07, hertz * 1.3, hertz, 60, 0.3f, 0.4f);
}

const std::vector<TEffect>& Effects()
{
    // Built once, on the first call. Reordering the rows changes the random values each sound
    // gets, so moving one entry can alter the sound of others and of the music.
    static const std::vector<TEffect> effects = {
        {"Skin/Sounds/Click.ogg", 40, false,
         [](TLoopBuffer& out, TRandom& random) {
             AddTick(out, 0, 0.035, 2600, 1800, 160, 0.8f, 0);
             AddNoise(out, 0, 0.01, 2000, 9000, 0.0003, 0.002, 0.4f, 0, random);
         }},
        {"Skin/Sounds/Open.ogg", 90, false,
         [](TLoopBuffer& out, TRandom&) { AddTick(out, 0, 0.085, 320, 950, 38, 0.9f, 0); }},
        {"Skin/Sounds/NewsPaper.ogg", 700, false,
         [](TLoopBuffer& out, TRandom& random) {
             // A page turned: a crisp lift, a rustle, and the page laid down.
             AddNoise(out, 0, 0.25, 1500, 7000, 0.05, 0.08, 0.5f, -0.2f, random);
             // The jitter of up to 25 ms is smaller than the 60 ms spacing, so the rustles keep
             // their order while sounding uneven.
             for (int k = 0; k < 6; ++k)
                 AddNoise(out, Ms(120 + 60 * k + random.Rand(0, 25)), 0.08, 2500, 9000, 0.004, 0.02,
                          0.35f + 0.05f * random.Rand(0, 4), 0.1f * (k % 3 - 1), random);
             AddNoise(out, Ms(520), 0.17, 400, 3000, 0.01, 0.05, 0.6f, 0.1f, random);
         }},
        {"Skin/Sounds/NewsPersonal.ogg", 900, false,
         [](TLoopBuffer& out, TRandom&) {
             AddBell(out, 0, 88, 0.7f, 0, 5.5);
             AddBell(out, Ms(160), 83, 0.7f, 0, 5.5);
         }},
        {"Skin/Sounds/NewsInjRecovery.ogg", 800, false,
         [](TLoopBuffer& out, TRandom&) {
             const int notes[3] = {72, 76, 79};
             // Each note is shortened by its own delay, so all three end together at 0.8 s, the
             // length of the buffer.
             for (int k = 0; k < 3; ++k) AddPluck(out, Ms(130 * k), 0.8 - 0.13 * k, notes[k], 0.7f, 0.2f * (k - 1), 1500);
         }},
        {"Skin/Sounds/NewsAchievement.ogg", 1400, false,
         [](TLoopBuffer& out, TRandom&) {
             // A short fanfare on soft brass.
             const int notes[4] = {72, 76, 79, 84};
             // The first three notes are a little shorter than their 130 ms spacing and so stay
             // separate. The last is held from 390 ms, where the bell joins an octave above it.
             const double lengths[4] = {0.12, 0.12, 0.12, 0.75};
             for (int k = 0; k < 4; ++k) {
                 AddPad(out, Ms(130 * k), lengths[k], notes[k], 0.9f, 0, 2600);
                 AddPad(out, Ms(130 * k), lengths[k], notes[k] - 12, 0.35f, 0, 1800);
             }
             AddBell(out, Ms(390), 96, 0.25f, 0.3f, 4);
         }},
        {"Skin/Sounds/CasinoAmbience.ogg", 8000, true,
         [](TLoopBuffer& out, TRandom& random) {
             // The murmur of a room of players, with chips and glasses now and then.
             for (int k = 0; k < 40; ++k)
                 AddNoise(out, Ms(random.Rand(0, 7999)), 0.9 + random.Rnd(0, 1.2), 180, 900, 0.3, 0.6,
                          0.22f, 0, random);
             for (int k = 0; k < 14; ++k) {
                 // One random moment for a whole group of two to four clicks, which are then
                 // spaced about 35 ms apart, so they are heard as one handful.
                 int64_t at = Ms(random.Rand(0, 7999));
                 int clicks = random.Rand(2, 4);
                 for (int c = 0; c < clicks; ++c)
                     AddTick(out, at + Ms(35 * c + random.Rand(0, 15)), 0.05, 4200 + random.Rand(0, 1500), 3600, 90,
                             0.12f, 0);
             }
             for (int k = 0; k < 3; ++k) AddBell(out, Ms(random.Rand(0, 7999)), 98 + random.Rand(0, 4), 0.06f, 0, 6);
         }},
        {"Skin/Sounds/BlackJackSweep.ogg", 260, false,
         [](TLoopBuffer& out, TRandom& random) { AddNoise(out, 0, 0.25, 1800, 6500, 0.09, 0.05, 0.9f, 0, random); }},
        {"Skin/Sounds/RouletteSpin.ogg", 2000, true,
         [](TLoopBuffer& out, TRandom& random) {
             // The ball running round the rim, over the frets, ticking evenly so the loop has no seam.
             for (int k = 0; k < 8; ++k) AddNoise(out, Ms(250 * k), 0.5, 120, 600, 0.12, 0.3, 0.3f, 0, random);
             // 32 ticks at 62.5 ms fill exactly 2000 ms, so the step from the last tick to the
             // first of the next pass is the same as all the others. Changing the count or the
             // length alone would break the rhythm at the seam.
             for (int k = 0; k < 32; ++k) AddTick(out, Ms(62.5 * k), 0.03, 3100, 2400, 140, 0.22f, 0);
         }},
        {"Skin/Sounds/RouletteHit.ogg", 150, false,
         [](TLoopBuffer& out, TRandom& random) {
             AddTick(out, 0, 0.12, 1700, 900, 45, 0.8f, 0);
             AddNoise(out, 0, 0.03, 1500, 8000, 0.0005, 0.006, 0.5f, 0, random);
         }},
        {"Skin/Sounds/RouletteLand.ogg", 700, false,
         [](TLoopBuffer& out, TRandom& random) {
             // Bounces that come quicker and softer as the ball settles in its pocket.
             double at = 0, gap = 150;
             for (int k = 0; k < 6; ++k) {
                 AddTick(out, Ms(at), 0.08, 2000, 1100, 60, 0.8f * static_cast<float>(std::pow(0.7, k)), 0);
                 AddNoise(out, Ms(at), 0.02, 2000, 8000, 0.0005, 0.005, 0.3f * static_cast<float>(std::pow(0.7, k)), 0,
                          random);
                 at += gap;
                 gap *= 0.65;
             }
         }},
        {"Skin/Sounds/SlotsArm.ogg", 600, false,
         [](TLoopBuffer& out, TRandom& random) {
             for (int k = 0; k < 8; ++k) AddTick(out, Ms(45 * k), 0.03, 3500, 2500, 150, 0.4f, 0);
             AddTick(out, Ms(380), 0.2, 180, 90, 22, 0.9f, 0);
             AddNoise(out, Ms(380), 0.05, 300, 3000, 0.001, 0.015, 0.5f, 0, random);
         }},
        {"Skin/Sounds/SlotsStop.ogg", 220, false,
         [](TLoopBuffer& out, TRandom& random) {
             AddTick(out, 0, 0.2, 160, 95, 25, 0.9f, 0);
             AddNoise(out, 0, 0.03, 500, 4000, 0.0005, 0.008, 0.45f, 0, random);
         }},
        {"Skin/Sounds/Cash.ogg", 1000, false,
         [](TLoopBuffer& out, TRandom& random) {
             // The till's drawer, then its bell.
             AddNoise(out, 0, 0.12, 300, 4000, 0.002, 0.03, 0.6f, 0, random);
             AddTick(out, Ms(20), 0.1, 260, 120, 30, 0.5f, 0);
             AddBell(out, Ms(110), 100, 0.6f, 0, 3.2);
             AddBell(out, Ms(110), 107, 0.3f, 0, 4.5);
         }},
        // ---- the match ----
        {"Media/Sounds/Match/Whistle.ogg", 600, false,
         [](TLoopBuffer& out, TRandom& random) { Whistle(out, 0, 0.45, random); }},
        {"Media/Sounds/Match/FinalWhistle.ogg", 2200, false,
         [](TLoopBuffer& out, TRandom& random) {
             Whistle(out, 0, 0.35, random);
             Whistle(out, Ms(500), 0.35, random);
             Whistle(out, Ms(1000), 1.0, random);
         }},
        {"Media/Sounds/Match/Skill.ogg", 900, false,
         [](TLoopBuffer& out, TRandom&) {
             AddBell(out, 0, 84, 0.6f, 0, 5);
             AddBell(out, Ms(120), 91, 0.5f, 0, 5);
         }},
        {"Media/Sounds/Match/Goal.ogg", 5000, false,
         [](TLoopBuffer& out, TRandom& random) { Crowd(out, 0, 4.8, 300, 2400, 0.25, 2.5, 1.0f, 60, random); }},
        {"Media/Sounds/Match/Ooh.ogg", 1800, false,
         [](TLoopBuffer& out, TRandom& random) { Crowd(out, 0, 1.7, 250, 900, 0.15, 0.9, 0.8f, 40, random); }},
        {"Media/Sounds/Match/BoosShort.ogg", 1500, false,
         [](TLoopBuffer& out, TRandom& random) { Crowd(out, 0, 1.4, 120, 500, 0.2, 0.6, 0.8f, 40, random); }},
        {"Media/Sounds/Match/Boos.ogg", 3500, false,
         [](TLoopBuffer& out, TRandom& random) { Crowd(out, 0, 3.3, 120, 500, 0.4, 1.4, 0.8f, 50, random); }},
        {"Media/Sounds/Match/Sweep.ogg", 500, false,
         [](TLoopBuffer& out, TRandom& random) { AddNoise(out, 0, 0.45, 300, 3500, 0.03, 0.2, 0.8f, 0, random); }},
        {"Media/Sounds/Match/Post.ogg", 1200, false,
         [](TLoopBuffer& out, TRandom& random) {
             AddBell(out, 0, 79, 0.7f, 0, 7);
             AddBell(out, 0, 86.3, 0.4f, 0, 9);
             AddNoise(out, 0, 0.02, 1000, 8000, 0.0005, 0.005, 0.5f, 0, random);
         }},
        {"Media/Sounds/Match/Kick.ogg", 200, false,
         [](TLoopBuffer& out, TRandom& random) {
             AddTick(out, 0, 0.12, 220, 90, 40, 0.9f, 0);
             AddNoise(out, 0, 0.03, 200, 3000, 0.0005, 0.01, 0.5f, 0, random);
         }},
        {"Media/Sounds/Match/Bounce.ogg", 160, false,
         [](TLoopBuffer& out, TRandom&) { AddTick(out, 0, 0.1, 160, 80, 45, 0.8f, 0); }},
        {"Media/Sounds/Match/Oof.ogg", 350, false,
         [](TLoopBuffer& out, TRandom& random) {
             AddTick(out, 0, 0.25, 190, 120, 14, 0.6f, 0);
             AddNoise(out, 0, 0.22, 300, 1400, 0.01, 0.1, 0.5f, 0, random);
         }},
        {"Media/Sounds/Match/Groan.ogg", 2000, false,
         [](TLoopBuffer& out, TRandom& random) { Crowd(out, 0, 1.9, 150, 600, 0.1, 1.2, 0.7f, 30, random); }},
        {"Media/Sounds/Match/Cheer.ogg", 3000, false,
         [](TLoopBuffer& out, TRandom& random) { Crowd(out, 0, 2.9, 400, 2800, 0.1, 1.5, 0.9f, 50, random); }},
        {"Media/Sounds/Match/Crowdloop1.ogg", 8000, true,
         [](TLoopBuffer& out, TRandom& random) { CrowdBed(out, 8.0, 200, 1500, random); }},
        {"Media/Sounds/Match/Crowdloop2.ogg", 8000, true,
         [](TLoopBuffer& out, TRandom& random) { CrowdBed(out, 8.0, 150, 1100, random); }},
        {"Media/Sounds/Match/Chant1.ogg", 4000, false, [](TLoopBuffer& out, TRandom& random) { Chant(out, 1, random); }},
        {"Media/Sounds/Match/Chant2.ogg", 4000, false, [](TLoopBuffer& out, TRandom& random) { Chant(out, 2, random); }},
        {"Media/Sounds/Match/Chant3.ogg", 4000, false, [](TLoopBuffer& out, TRandom& random) { Chant(out, 3, random); }},
        {"Media/Sounds/Match/Chant4.ogg", 4000, false, [](TLoopBuffer& out, TRandom& random) { Chant(out, 4, random); }},
        {"Media/Sounds/Match/Chant5.ogg", 4000, false, [](TLoopBuffer& out, TRandom& random) { Chant(out, 5, random); }},
        {"Media/Sounds/Match/Chant6.ogg", 4000, false, [](TLoopBuffer& out, TRandom& random) { Chant(out, 6, random); }},
        {"Media/Sounds/Match/Calling1.ogg", 600, false, [](TLoopBuffer& out, TRandom& random) { Call(out, 0.45, 600, random); }},
        {"Media/Sounds/Match/Calling2.ogg", 700, false, [](TLoopBuffer& out, TRandom& random) { Call(out, 0.3, 800, random); Call(out, 0.3, 700, random, 0.33); }},
        {"Media/Sounds/Match/Calling3.ogg", 600, false, [](TLoopBuffer& out, TRandom& random) { Call(out, 0.5, 500, random); }},
        {"Media/Sounds/Match/Bird1.ogg", 700, false, [](TLoopBuffer& out, TRandom&) { Bird(out, 3, 3200); }},
        {"Media/Sounds/Match/Bird2.ogg", 900, false, [](TLoopBuffer& out, TRandom&) { Bird(out, 5, 4100); }},
        {"Media/Sounds/Match/Bird3.ogg", 600, false, [](TLoopBuffer& out, TRandom&) { Bird(out, 2, 2600); }},
        {"Media/Sounds/Match/Bird4.ogg", 1000, false, [](TLoopBuffer& out, TRandom&) { Bird(out, 7, 3600); }},
        {"Media/Sounds/Match/Tick.ogg", 60, false,
         [](TLoopBuffer& out, TRandom&) { AddTick(out, 0, 0.05, 1800, 1600, 120, 0.7f, 0); }},
        {"Media/Sounds/Match/Target.ogg", 700, false,
         [](TLoopBuffer& out, TRandom&) {
             for (int k = 0; k < 3; ++k) AddBell(out, Ms(90 * k), 84 + 4 * k, 0.5f, 0, 6);
         }},
        {"Media/Sounds/Match/Cone.ogg", 250, false,
         [](TLoopBuffer& out, TRandom&) { AddTick(out, 0, 0.2, 600, 300, 25, 0.8f, 0); }},
        {"Media/Sounds/Match/ConeSplit.ogg", 600, false,
         [](TLoopBuffer& out, TRandom&) {
             AddBell(out, 0, 76, 0.6f, -0.3f, 6);
             AddBell(out, Ms(110), 83, 0.6f, 0.3f, 6);
         }},
        {"Media/Sounds/Match/Marker.ogg", 500, false,
         [](TLoopBuffer& out, TRandom&) { AddBell(out, 0, 88, 0.6f, 0, 7); }},
        {"Media/Sounds/Match/Rain.ogg", 6000, true,
         [](TLoopBuffer& out, TRandom& random) {
             // Steady rain: overlapping soft bursts and drops, spread round the loop so it has no seam.
             for (int k = 0; k < 60; ++k)
                 AddNoise(out, Ms(100 * k), 0.6, 800, 9000, 0.25, 0.3, 0.25f, 0, random);
             for (int k = 0; k < 160; ++k)
                 AddTick(out, Ms(random.Rand(0, 5999)), 0.02, 5000 + random.Rand(0, 3000), 3000, 200, 0.08f, 0);
         }},
        // ---- the races ----
        {"Media/Sounds/Racing/Bugle.ogg", 2600, false,
         [](TLoopBuffer& out, TRandom&) {
             // Each note starts 50 ms after the previous one ends: 0, 0.25, 0.5, 0.75, 1.25 and
             // 1.5 s. The last ends at 2.4 s, inside the 2.6 s buffer.
             const double notes[6] = {67, 72, 76, 79, 76, 79};
             const double lengths[6] = {0.2, 0.2, 0.2, 0.45, 0.2, 0.9};
             double at = 0;
             for (int k = 0; k < 6; ++k) {
                 AddPad(out, Ms(at * 1000), lengths[k], notes[k], 0.9f, 0, 3200);
                 at += lengths[k] + 0.05;
             }
         }},
        {"Media/Sounds/Racing/Hooves.ogg", 2000, true,
         [](TLoopBuffer& out, TRandom& random) {
             // Many horses galloping: four beats a stride, strides out of step.
             for (int horse = 0; horse < 6; ++horse) {
                 // Five strides of 0.4 s make up the 2 s loop, so the gallop keeps its pace across
                 // the seam. The offset is drawn once for each horse and shifts all its strides
                 // together, which can carry the last beats beyond 2 s.
                 double offset = random.Rnd(0, 0.4);
                 for (int stride = 0; stride < 5; ++stride)
                     for (int beat = 0; beat < 4; ++beat) {
                         double t = offset + stride * 0.4 + beat * 0.07;
                         AddTick(out, Ms(t * 1000), 0.08, 140 + random.Rand(0, 40), 70, 50, 0.35f, 0);
                         AddNoise(out, Ms(t * 1000), 0.04, 200, 2500, 0.001, 0.015, 0.2f, 0, random);
                     }
             }
         }},
    };
    return effects;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen <program folder>\n");
        // Wrong usage returns 2, to set it apart from the 1 for sounds that could not be written.
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // One seed for every sound, so each build writes the same files.
    TRandom random(20100601);
    int failures = 0;
    // A failure is reported and counted, and the run goes on with the next sound. Encoding
    // finishes in memory first, and if it fails nothing is written to disk.
    auto write = [&](const char* file, const TLoopBuffer& sound, float quality) {
        std::string bytes;
        if (!EncodeOgg(sound, quality, bytes) || !WriteAtomically(folder / file, bytes)) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", file);
            ++failures;
            return;
        }
        std::printf("%s: %d channels, %lld frames, %zu bytes\n", file, sound.Channels(),
                    static_cast<long long>(sound.Frames()), bytes.size());
    };
    // The effects draw from the generator before the tracks do, so swapping the two loops would
    // change the noise in both.
    for (const TEffect& effect : Effects()) {
        TLoopBuffer sound(1, Ms(effect.m_LengthMs), effect.m_Loops);
        effect.m_Render(sound, random);
        // A one-shot is faded so that it does not end in a click. A loop must keep its level to
        // the end, or a dip would be heard at every repeat.
        if (!effect.m_Loops) sound.FadeOut(0.012);
        sound.Finish(0.8f, 1.0f);
        write(effect.m_File, sound, 0.4f);
    }
    for (const TTrack& track : Tracks()) write(track.m_File, RenderTrack(track, random), 0.3f);
    return failures == 0 ? 0 : 1;
}
