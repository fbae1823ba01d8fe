#pragma once

class PVAppProfile;

// Where FTP log windows open: one rectangle on the screen for the program,
// kept in the profile's section "FX Chooser" ("FTP Log x1", "x2", "y1", "y2").
struct PVFtpLogRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// The rectangle in force (the user-interface thread's); all 0 at start.
PVFtpLogRect& pvFtpLogPlacement();
// Reads the four values, each with the value in force as its default; a
// value outside 0 to 2000 becomes 0 (left, top) or 400 (right, bottom).
void pvReadFtpLogPlacement(const PVAppProfile& profile);
void pvWriteFtpLogPlacement(PVAppProfile& profile);
