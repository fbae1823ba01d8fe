#pragma once

#include <optional>
#include <string>

// The engine's command-line options. Letters are case-insensitive; a colon
// after a letter marks an option that takes the next word as its argument.

// The early options, found before the configuration library starts: every
// word after the first that is exactly "-" and one letter.
struct PVEarlyOptions {
  bool quiet = false;                       // -q
  bool version = false;                     // -v
  std::optional<std::u16string> settingsName;  // -r name (an -r as the last word gives none)
};
PVEarlyOptions pvPrescanOptions(int argc, char** argv);

// Reads the options with the configuration library's option reader against
// the option string and counts the errors: -i and -n with their argument are
// accepted, -q, -r and -v were taken by the pre-scan, and every other letter,
// an unknown one included, is an error. The library must be started.
int pvCountOptionErrors(int argc, char** argv, const char* optionString);
