// The training screen's health panel: the health bars of any person with their colours.
#pragma once

// Refreshes the health bars of the person. Returns 0.
int RefreshHealthPanel(int personId);
// Shows the person's confidence on its bar; the whole confidence.
int GetConfidence(int personId);
// Colours the health bars. Returns 0.
int SetHealthBarColours();
