#pragma once

#include <cstdlib>
#include <string>

// Runs xdotool with the arguments on the test's X server; true when it succeeded.
inline bool xdotool(const std::string& arguments) { return std::system(("xdotool " + arguments).c_str()) == 0; }
