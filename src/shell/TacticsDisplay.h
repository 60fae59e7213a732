// The match screen's small tactics board: both sides' shapes for a ball the mouse moves over it.
#pragma once

// Draw hook of the board's canvas, drawn while a match runs. Returns 0.
int DrawTacticsDisplay();
