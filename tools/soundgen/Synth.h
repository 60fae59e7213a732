// The sound generator's instruments: oscillators, envelopes and filters that write notes into a loop buffer.
#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/Random.h"

const int kSampleRate = 44100;
const double kPi = 3.14159265358979323846;

// Interleaved float frames. Writes past the end wrap round to the start, so the tails of the last notes
// sound under the first ones and a looping sound has no seam.
class TLoopBuffer {
public:
    TLoopBuffer(int channels, int64_t frames, bool wrap)
        : m_Channels(channels), m_Frames(frames), m_Wrap(wrap), m_Samples(static_cast<size_t>(channels * frames)) {}

    void Add(int64_t frame, int channel, float value)
    {
        if (m_Wrap) frame %= m_Frames;
        if (frame < 0 || frame >= m_Frames) return;
        m_Samples[static_cast<size_t>(frame * m_Channels + channel)] += value;
    }
    // A mono value placed in the stereo field: pan -1 left, 0 centre, 1 right.
    void AddPanned(int64_t frame, float value, float pan)
    {
        if (m_Channels == 1) {
            Add(frame, 0, value);
            return;
        }
        float angle = static_cast<float>((pan + 1) * kPi / 4);
        Add(frame, 0, value * std::cos(angle));
        Add(frame, 1, value * std::sin(angle));
    }
    // Brings the last frames down to silence, so a sound that is cut short does not end in a click.
    void FadeOut(double seconds);
    // Softly limits the peaks, then scales so the loudest sample reaches `peak`.
    void Finish(float peak, float drive);

    int Channels() const { return m_Channels; }
    int64_t Frames() const { return m_Frames; }
    const std::vector<float>& Samples() const { return m_Samples; }

private:
    int m_Channels;
    int64_t m_Frames;
    bool m_Wrap;
    std::vector<float> m_Samples;
};

// A one-pole low-pass filter; the high-pass is what it takes away.
class TOnePole {
public:
    void SetCutoff(double hertz) { m_Coefficient = 1.0 - std::exp(-2.0 * kPi * hertz / kSampleRate); }
    float LowPass(float input)
    {
        m_State += m_Coefficient * (input - m_State);
        return static_cast<float>(m_State);
    }
    float HighPass(float input) { return input - LowPass(input); }

private:
    double m_Coefficient = 1.0;
    double m_State = 0.0;
};

double MidiToHertz(double note);
// A band-limited sawtooth and square from a phase in [0, 1) and its step per sample.
double Saw(double phase, double step);
double Square(double phase, double step);
double Triangle(double phase);
// Attack, hold to `length`, then release, all in seconds.
double Envelope(double t, double attack, double length, double release);

// Notes and drums, each written at `start` (in frames).
void AddPad(TLoopBuffer& out, int64_t start, double seconds, double note, float gain, float pan, double cutoff);
void AddBass(TLoopBuffer& out, int64_t start, double seconds, double note, float gain);
void AddPluck(TLoopBuffer& out, int64_t start, double seconds, double note, float gain, float pan, double brightness);
void AddBell(TLoopBuffer& out, int64_t start, double note, float gain, float pan, double decay);
void AddKick(TLoopBuffer& out, int64_t start, float gain);
void AddSnare(TLoopBuffer& out, int64_t start, float gain, TRandom& random);
void AddClap(TLoopBuffer& out, int64_t start, float gain, TRandom& random);
void AddHat(TLoopBuffer& out, int64_t start, float gain, float pan, double seconds, TRandom& random);
// A burst of filtered noise: the band between the two cut-offs, shaped by attack and decay in seconds.
void AddNoise(TLoopBuffer& out, int64_t start, double seconds, double lowCut, double highCut, double attack,
              double decay, float gain, float pan, TRandom& random);
// A short pitched tick: a sine that falls from `fromHertz` to `toHertz` while it decays.
void AddTick(TLoopBuffer& out, int64_t start, double seconds, double fromHertz, double toHertz, double decay,
             float gain, float pan);
