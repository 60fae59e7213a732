// Random numbers: xoshiro256** seeded through splitmix64, with unbiased range mapping so a fixed seed
// replays the same career on every build.
#include "platform/Random.h"

namespace {

// Moves x on by a fixed odd step and returns a scrambled copy of it, so calls that share one x
// give different words.
uint64_t SplitMix(uint64_t& x)
{
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t RotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

} // namespace

void TRandom::Seed(uint64_t seed)
{
    uint64_t x = seed;
    // One running x fills the four words, so even seed 0 gives a state that is not all zeros,
    // which xoshiro could not leave.
    for (auto& word : m_State) word = SplitMix(x);
}

uint64_t TRandom::Next()
{
    // The result is taken from the second word before the steps below change it.
    const uint64_t result = RotateLeft(m_State[1] * 5, 7) * 9;
    const uint64_t t = m_State[1] << 17;
    m_State[2] ^= m_State[0];
    m_State[3] ^= m_State[1];
    m_State[1] ^= m_State[2];
    m_State[0] ^= m_State[3];
    m_State[2] ^= t;
    m_State[3] = RotateLeft(m_State[3], 45);
    return result;
}

int TRandom::Rand(int a, int b)
{
    if (a > b) { const int t = a; a = b; b = t; }
    // Widened to 64 bits first: Rand(1, 6) gives a span of 6, and the full int range gives 2^32
    // without overflow.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a) + 1;
    // Rejection keeps every value of the range equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t draw;
    do { draw = Next(); } while (draw >= limit);
    return static_cast<int>(a + static_cast<int64_t>(draw % span));
}

double TRandom::Rnd(double a, double b)
{
    // The top 53 bits times 2^-53 give a fraction from 0 up to, but not including, 1.
    const double unit = static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
    const double value = a + (b - a) * unit;
    // Rounding can reach b itself for narrow float ranges; keep the range half-open.
    return (value >= b && b > a) ? a : value;
}

TRandom& GameRandom()
{
    static TRandom generator;
    return generator;
}

TRandom& SqlRandom()
{
    static TRandom generator(0x53514C52414E4430ull);
    return generator;
}

TRandom& HorseRandom()
{
    static TRandom generator(0x484F525345533130ull);
    return generator;
}

TRandom& DrawRandom()
{
    static TRandom generator(0x4452415752414E44ull);
    return generator;
}

void SeedRnd(uint64_t seed)
{
    GameRandom().Seed(seed);
    // A different constant is mixed into each seed, so the generators do not run through the same
    // numbers.
    SqlRandom().Seed(seed ^ 0x53514C52414E4430ull);
    HorseRandom().Seed(seed ^ 0x484F525345533130ull);
    DrawRandom().Seed(seed ^ 0x4452415752414E44ull);
}
namespace {
// A depth and not a flag, so that nested TScreenDraws objects end in step.
thread_local int tScreenDrawDepth = 0;
TRandom& ActiveRandom() { return tScreenDrawDepth > 0 ? DrawRandom() : GameRandom(); }
} // namespace

TScreenDraws::TScreenDraws() { ++tScreenDrawDepth; }
TScreenDraws::~TScreenDraws() { --tScreenDrawDepth; }

int Rand(int a, int b) { return ActiveRandom().Rand(a, b); }
double Rnd(double a, double b) { return ActiveRandom().Rnd(a, b); }
