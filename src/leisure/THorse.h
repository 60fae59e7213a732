// Racehorses of the stable: the horses of a career, kept in table horse.
#pragma once

class THorse {
public:
    // Creates and fills table horse for a new career. Returns 0.
    static int SetUpHorseDatabase();
    // The daily upkeep of the horses. Returns 1 when it posted a horse news item.
    static int DoDailyUpdate();
    // Puts a random set of unowned horses up for sale; once a year. Returns 0.
    static int SetUpHorsesForSale();
};
