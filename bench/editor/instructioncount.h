#pragma once

#include <string>

// The instructions the editor runs from its start on a file to its first
// quiet seconds (both views' whole layout), every thread counted by
// valgrind's callgrind: a figure that, unlike the processor time, does not
// move with the machine's load. Some fifty times slower than the program.
// Negative when valgrind cannot run it or the count was not written.
double countInstructionsToIdle(const std::string& program, const std::string& file, const std::string& folder);
