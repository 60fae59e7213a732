// Program-wide values of the start-up: the size of the game window.
#pragma once

// Settings.ini screenw and screenh.
extern int gScreenWidth;
extern int gScreenHeight;
