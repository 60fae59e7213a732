// The home screen: the user's profile panels, the date panel and the news list with its delete buttons.
#pragma once

#include "shell/ScreenSwitching.h"

// Fills the home screen for the user's person and club. Returns 0.
int SetUpScreen_Home();
// Writes the game date on the date panel. Returns 0.
int UpdatePanel_Date();
// Shows the selected line of the home news table in the news panel.
void ShowNewsItem();
// Deletes the selected news item / every news item of the selected tab after asking. Return 0.
int DeleteNews();
int DeleteNewsAll();
