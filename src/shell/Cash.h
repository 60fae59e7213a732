// The user's cash: column cash of his row of table finances, read and changed by signed amounts.
#pragma once

// His cash in base money.
int GetCash();
// Adds the signed amount to his cash. With refuseOverdraft 1 a payment he cannot afford changes nothing,
// shows "CMESSAGE_NOFUNDS" and returns 0; otherwise the new cash, never below 0, is stored and the result
// is 1. Reaching a million awards achievement 54.
int ChangeCash(int amount, int refuseOverdraft);
