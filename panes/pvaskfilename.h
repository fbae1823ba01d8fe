#pragma once

#include <string>

// The path chosen with the file chooser pane of type 52; empty when none
// was chosen or when the program has no main window.
std::u16string pvAskFileName();
