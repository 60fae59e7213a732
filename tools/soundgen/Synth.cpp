// The sound generator's instruments.
#include "Synth.h"

#include <algorithm>

namespace {

// The cast drops the fraction, so 0.011 s gives 485 frames, not 485.1.
int64_t Frames(double seconds) { return static_cast<int64_t>(seconds * kSampleRate); }

// Gives the correction that rounds off an upward jump of 2 at the phase wrap. It runs from 0 up to
// 1 in the last step before the wrap and from -1 back to 0 in the first step after it, and is 0
// elsewhere. Saw subtracts it, so both sides of its jump meet at 0 instead of leaping from 1 to
// -1, which would alias.
double PolyBlep(double phase, double step)
{
    if (phase < step) {
        double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Using floor brings negative phases into range too: -0.25 becomes 0.75.
double Wrap(double phase) { return phase - std::floor(phase); }

} // namespace

void TLoopBuffer::FadeOut(double seconds)
{
    // The member Frames() hides the helper of the same name, hence the `::`. The cap keeps a fade
    // longer than the buffer from indexing before its start.
    int64_t fade = std::min(m_Frames, ::Frames(seconds));
    // Counts back from the end, so i = 0 silences the last frame. A fade of 4 frames leaves the
    // final four at 0.75, 0.5, 0.25 and 0.
    for (int64_t i = 0; i < fade; ++i) {
        float level = static_cast<float>(i) / static_cast<float>(fade);
        for (int c = 0; c < m_Channels; ++c) m_Samples[static_cast<size_t>((m_Frames - 1 - i) * m_Channels + c)] *= level;
    }
}

// The peak is measured after tanh, so `drive` changes how flattened the wave is but not the final
// peak level.
void TLoopBuffer::Finish(float peak, float drive)
{
    float loudest = 0;
    for (float& sample : m_Samples) {
        sample = std::tanh(sample * drive);
        loudest = std::max(loudest, std::fabs(sample));
    }
    // A silent buffer has nothing to scale and would divide by zero below.
    if (loudest <= 0) return;
    float scale = peak / loudest;
    for (float& sample : m_Samples) sample *= scale;
}

// Note 69 is 440 Hz and 12 notes double it, so 81 gives 880. Fractions are valid; AddPad detunes
// with them.
double MidiToHertz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

double Saw(double phase, double step) { return 2.0 * phase - 1.0 - PolyBlep(phase, step); }

double Square(double phase, double step)
{
    double value = phase < 0.5 ? 1.0 : -1.0;
    // The square jumps up at phase 0 and down at 0.5, so the correction is added for the first
    // and, shifted by half a cycle, subtracted for the second.
    return value + PolyBlep(phase, step) - PolyBlep(Wrap(phase + 0.5), step);
}

// Starts at 1, reaches -1 at phase 0.5 and returns. With no jump in the wave it needs no PolyBlep.
double Triangle(double phase) { return 4.0 * std::fabs(phase - 0.5) - 1.0; }

double Envelope(double t, double attack, double length, double release)
{
    if (t < 0) return 0;
    double level = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    // Release multiplies the attack level, so there is no step at `length` even when the note ends
    // during its attack. With length 0.5 and release 0.05, t = 0.525 gives half level.
    if (t > length) level *= std::max(0.0, 1.0 - (t - length) / release);
    return level;
}

// Averages three saws, two of them 0.07 of a semitone off, whose slow beating thickens the chord.
// The sound outlasts `seconds` by the release.
void AddPad(TLoopBuffer& out, int64_t start, double seconds, double note, float gain, float pan, double cutoff)
{
    const double release = 0.6;
    const double detune[3] = {-0.07, 0.0, 0.07};
    // Spread starting phases keep the three saws from jumping together at the onset.
    double phases[3] = {0.0, 0.33, 0.66};
    double steps[3];
    for (int voice = 0; voice < 3; ++voice) steps[voice] = MidiToHertz(note + detune[voice]) / kSampleRate;
    TOnePole filter, smooth;
    filter.SetCutoff(cutoff);
    smooth.SetCutoff(cutoff * 1.5);
    int64_t total = Frames(seconds + release);
    for (int64_t i = 0; i < total; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double value = 0;
        for (int voice = 0; voice < 3; ++voice) {
            value += Saw(phases[voice], steps[voice]);
            phases[voice] = Wrap(phases[voice] + steps[voice]);
        }
        float shaped = smooth.LowPass(filter.LowPass(static_cast<float>(value / 3)));
        // A slow swell keeps the chords soft.
        float level = static_cast<float>(Envelope(t, 0.25, seconds, release) * (0.85 + 0.15 * std::sin(2 * kPi * 0.5 * t)));
        out.AddPanned(start + i, shaped * level * gain, pan);
    }
}

void AddBass(TLoopBuffer& out, int64_t start, double seconds, double note, float gain)
{
    const double release = 0.05;
    double step = MidiToHertz(note) / kSampleRate;
    double phase = 0, subPhase = 0;
    TOnePole filter;
    int64_t total = Frames(seconds + release);
    for (int64_t i = 0; i < total; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        // The cutoff glides from 1150 Hz towards 250 Hz. SetCutoff changes only the coefficient
        // and keeps the filter's state, so it can be called for each sample.
        filter.SetCutoff(250.0 + 900.0 * std::exp(-t * 12.0));
        double value = 0.6 * Saw(phase, step) + 0.7 * std::sin(2 * kPi * subPhase);
        phase = Wrap(phase + step);
        subPhase = Wrap(subPhase + step);
        float level = static_cast<float>(Envelope(t, 0.004, seconds, release) * (0.75 + 0.25 * std::exp(-t * 6.0)));
        out.AddPanned(start + i, filter.LowPass(static_cast<float>(value)) * level * gain, 0.0f);
    }
}

void AddPluck(TLoopBuffer& out, int64_t start, double seconds, double note, float gain, float pan, double brightness)
{
    double step = MidiToHertz(note) / kSampleRate;
    double phase = 0;
    TOnePole filter;
    int64_t total = Frames(seconds);
    for (int64_t i = 0; i < total; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        filter.SetCutoff(400.0 + brightness * std::exp(-t * 10.0));
        double value = 0.5 * Square(phase, step) + 0.5 * Triangle(phase);
        phase = Wrap(phase + step);
        // A 2 ms rise, the decay, and a 20 ms closing ramp that avoids a click where the note is
        // cut off.
        double level = std::min(1.0, t / 0.002) * std::exp(-t * 7.0) * std::min(1.0, (seconds - t) / 0.02);
        out.AddPanned(start + i, filter.LowPass(static_cast<float>(value)) * static_cast<float>(level) * gain, pan);
    }
}

void AddBell(TLoopBuffer& out, int64_t start, double note, float gain, float pan, double decay)
{
    // Inharmonic partials of a small struck bell.
    const double ratios[4] = {1.0, 2.0, 2.76, 5.4};
    const double weights[4] = {1.0, 0.5, 0.35, 0.15};
    double base = MidiToHertz(note);
    // By this length the slowest partial has fallen to e^-6, about 0.25%. A decay of 3 lasts 2
    // seconds; `decay` must be above zero.
    int64_t total = Frames(6.0 / decay);
    for (int64_t i = 0; i < total; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double value = 0;
        // Higher partials fade faster, the fourth at four times the rate of the first. The weights
        // add up to 2, which the 0.5 below brings back to 1.
        for (int k = 0; k < 4; ++k) value += weights[k] * std::sin(2 * kPi * base * ratios[k] * t) * std::exp(-t * decay * (1 + k));
        value *= std::min(1.0, t / 0.002);
        out.AddPanned(start + i, static_cast<float>(value * 0.5) * gain, pan);
    }
}

void AddKick(TLoopBuffer& out, int64_t start, float gain)
{
    double phase = 0;
    int64_t total = Frames(0.4);
    for (int64_t i = 0; i < total; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double hertz = 45.0 + 110.0 * std::exp(-t * 30.0);
        // The pitch falls from 155 Hz towards 45 Hz, so phase is summed step by step; multiplying
        // the current pitch by t would give the wrong frequency.
        phase = Wrap(phase + hertz / kSampleRate);
        double value = std::sin(2 * kPi * phase) * std::exp(-t * 7.0) * std::min(1.0, (0.4 - t) / 0.02);
        out.AddPanned(start + i, static_cast<float>(value) * gain, 0.0f);
    }
}

// Mixes filtered noise with a 185 Hz tone that dies sooner. Each frame draws one value from
// `random`, so the order of calls sharing a generator affects the result.
void AddSnare(TLoopBuffer& out, int64_t start, float gain, TRandom& random)
{
    TOnePole high, low;
    high.SetCutoff(1200);
    low.SetCutoff(7000);
    int64_t total = Frames(0.25);
    for (int64_t i = 0; i < total; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        float noise = low.LowPass(high.HighPass(static_cast<float>(random.Rnd(-1, 1))));
        double tone = std::sin(2 * kPi * 185.0 * t) * std::exp(-t * 30.0);
        double value = noise * std::exp(-t * 16.0) + 0.6 * tone;
        out.AddPanned(start + i, static_cast<float>(value) * gain, 0.05f);
    }
}

// Bursts start at frames 0, 485 and 970 and the tail at 1455. Each burst lasts 30 ms, so they
// overlap and add up in the buffer.
void AddClap(TLoopBuffer& out, int64_t start, float gain, TRandom& random)
{
    // Three quick bursts then a tail, as many hands never land at once.
    for (int burst = 0; burst < 3; ++burst)
        AddNoise(out, start + Frames(0.011 * burst), 0.03, 900, 5000, 0.0005, 0.012, gain * 0.8f, -0.1f, random);
    AddNoise(out, start + Frames(0.033), 0.2, 900, 4500, 0.001, 0.07, gain, 0.1f, random);
}

void AddHat(TLoopBuffer& out, int64_t start, float gain, float pan, double seconds, TRandom& random)
{
    TOnePole high, higher;
    high.SetCutoff(6000);
    higher.SetCutoff(8000);
    int64_t total = Frames(seconds);
    for (int64_t i = 0; i < total; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        float noise = higher.HighPass(high.HighPass(static_cast<float>(random.Rnd(-1, 1))));
        // Decay is tied to the length: short or long, the hat nears e^-4, about 2%, before the 5
        // ms ramp closes it.
        double level = std::exp(-t * 4.0 / seconds) * std::min(1.0, (seconds - t) / 0.005);
        out.AddPanned(start + i, noise * static_cast<float>(level) * gain, pan);
    }
}

void AddNoise(TLoopBuffer& out, int64_t start, double seconds, double lowCut, double highCut, double attack,
              double decay, float gain, float pan, TRandom& random)
{
    TOnePole high, low, low2;
    high.SetCutoff(lowCut);
    low.SetCutoff(highCut);
    low2.SetCutoff(highCut);
    int64_t total = Frames(seconds);
    for (int64_t i = 0; i < total; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        float noise = low2.LowPass(low.LowPass(high.HighPass(static_cast<float>(random.Rnd(-1, 1)))));
        // Here `decay` is a time constant, not a rate as in AddBell and AddTick: the level drops
        // to 37% that many seconds after the attack ends. A zero attack skips the division.
        double level = (attack > 0 ? std::min(1.0, t / attack) : 1.0) * std::exp(-std::max(0.0, t - attack) / decay);
        level *= std::min(1.0, (seconds - t) / 0.003);
        out.AddPanned(start + i, noise * static_cast<float>(level) * gain, pan);
    }
}

void AddTick(TLoopBuffer& out, int64_t start, double seconds, double fromHertz, double toHertz, double decay,
             float gain, float pan)
{
    double phase = 0;
    int64_t total = Frames(seconds);
    for (int64_t i = 0; i < total; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        // The glide covers all but e^-5, under 1%, of the gap by the end, whatever the length.
        double hertz = toHertz + (fromHertz - toHertz) * std::exp(-t * 5.0 / seconds);
        phase = Wrap(phase + hertz / kSampleRate);
        double level = std::min(1.0, t / 0.0005) * std::exp(-t * decay) * std::min(1.0, (seconds - t) / 0.002);
        out.AddPanned(start + i, static_cast<float>(std::sin(2 * kPi * phase) * level) * gain, pan);
    }
}
