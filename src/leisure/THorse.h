// Racehorses of the stable: the horses of a career, kept in table horse.
#pragma once

class THorse {
public:
    // Creates and fills table horse for a new career. Returns 0.
    static int SetUpHorseDatabase();
};
