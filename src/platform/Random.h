// Random numbers: one seeded generator behind every integer-range and fraction draw of the game,
// and the generator class itself for the few callers that must not disturb the game's sequence.
#pragma once
#include <cstdint>

class TRandom {
public:
    explicit TRandom(uint64_t seed = 0x4B52563230313030ull) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t Next();
    // A whole number from the closed range; the bounds may come in either order.
    int Rand(int a, int b);
    // A fraction from the half-open range [a, b).
    double Rnd(double a, double b);

private:
    uint64_t m_State[4];
};

// The game's generator.
TRandom& GameRandom();
// The generator behind the database's random(), seeded with the game's so that a seeded run also repeats
// its random row orders, without drawing from the game's own sequence.
TRandom& SqlRandom();
// The generator of the horses' upkeep between races (the table's making, the sale list, the daily
// upkeep), seeded with the game's so that a seeded career repeats it without its own sequence moving.
TRandom& HorseRandom();
// The generator of drawing and of the screens (a replay camera's start, weather particles): a frame drawn or
// a screen opened never moves the game's sequence, so a seeded match runs the same headless and in a window.
TRandom& DrawRandom();
inline int DrawRand(int a, int b) { return DrawRandom().Rand(a, b); }
// While one lives on a thread, Rand and Rnd there draw from the drawing generator: a screen set up during a
// match (its squads sorted, its current person read) leaves the match's sequence where it was.
class TScreenDraws {
public:
    TScreenDraws();
    ~TScreenDraws();
    TScreenDraws(const TScreenDraws&) = delete;
    TScreenDraws& operator=(const TScreenDraws&) = delete;
};
inline double DrawRnd(double a, double b) { return DrawRandom().Rnd(a, b); }
// Seeds the game's generator, the database's, the horses' and the drawing's.
void SeedRnd(uint64_t seed);
int Rand(int a, int b);
// Rand(1, b) with an implicit lower bound of 1.
inline int Rand(int b) { return Rand(1, b); }
double Rnd(double a, double b);
inline float RndF(float a, float b) { return static_cast<float>(Rnd(a, b)); }
