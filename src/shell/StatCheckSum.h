// The career-statistics check value, stored in gamedata column spare1.
#pragma once

// The check value of the user's current career statistics.
int GetStatCheckSum(int flag);
