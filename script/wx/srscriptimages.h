#pragma once

#include <wx/bitmap.h>

#include <string>
#include <vector>

// The script editor's pictures: PNG files with a transparent ground in the
// folder Images/Script of the program's data, which the host names once.
void srSetScriptImageFolder(const std::string& dataFolder);
// A picture by file name (without ".png"); invalid when it cannot be read.
wxBitmap srLoadScriptImage(const std::string& name);
// A strip cut into pictures of a width; empty when it cannot be read.
std::vector<wxBitmap> srLoadScriptImageStrip(const std::string& name, int width);
