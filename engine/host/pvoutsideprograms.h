#pragma once

#include "platform/text/pvwchar.h"

#include <string>
#include <string_view>
#include <vector>

// Hands files to outside programs: image viewers and editors, the style-sheet
// editor, the desktop's file associations. Programs start from an argument
// vector; the file always travels as one argument of its own, whatever
// blanks, quotes or semicolons its name holds.

inline constexpr int kProgramStarted = -1;
inline constexpr int kProgramNotStarted = 1;
// The longest file and program together.
inline constexpr std::size_t kMaxProgramCommand = 512;

// Starts the program command (its words split at blanks, double quotes
// grouping) with the file as its last argument; with an empty program the
// desktop opens the file (xdg-open). kProgramStarted or kProgramNotStarted.
int pvRunProgram(const PVWChar* file, const PVWChar* program);
// As pvRunProgram after fitting the configured command to the file: a word
// holding "%LFN%" or "%SFN%" (any case) takes the file name in its place,
// else the file comes last. A file that is not readable is taken relative to
// document_path.
int pvOpenWithProgram(const PVWChar* file, const PVWChar* command);

// The argument vector of a configured command for the file (empty when the
// command names no program); an empty file adds no argument.
std::vector<std::u16string> pvProgramArguments(std::u16string_view command, std::u16string_view file);
// Whether the desktop would run the file rather than open it: an executable
// regular file, a desktop entry or an executable image of the other system.
bool pvIsRunnableFile(const PVWChar* path);

// The path in double quotes.
std::u16string pvQuotePath(std::u16string_view path);
// True when the file begins with an "MZ" header whose offset at byte 60
// points at a readable "PE\0\0" header of 248 bytes.
bool pvIsWin32Executable(const PVWChar* file);

// Change only the characters below 128.
void pvAsciiToLower(std::u16string& text);
void pvAsciiToUpper(std::u16string& text);
