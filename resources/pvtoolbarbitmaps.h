#pragma once

#include <string>
#include <vector>

// The toolbar bitmaps of the resources, read from toolbars.txt:
//
//   BITMAP 144 toolbars/standard.bmp 57600 57601 ...   number, strip, commands
//
// The strip's path is relative to the file; lines that are empty or begin
// with "#" are skipped.
struct PVToolbarBitmap {
  int number = 0;
  std::string path;           // the strip, as a full path
  std::vector<int> commands;  // the command of each image, left to right
};

// The bitmaps of a file; false (with the line in `error`) when it cannot be
// read or a line is malformed.
bool pvReadToolbarBitmaps(const std::string& path, std::vector<PVToolbarBitmap>& bitmaps,
                          std::string* error = nullptr);
// The bitmap of a number from the installed resources (or, run from the
// build, the strips the build drew); none when there is no such bitmap.
const PVToolbarBitmap* pvFindToolbarBitmap(int number);
