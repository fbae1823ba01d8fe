#pragma once

// Starts the toolkit and opens the display as the program runs them (its
// tests too): false when the display cannot be opened.
//
// The window system's GL probe, as the display opens, loads the software
// renderer and its compiler (some 50 MB resident) only to choose visuals,
// and nothing in the program draws with GL. The toolkit reads the setting
// that keeps it off once, at that moment; it is taken back after that, so
// that the programs the editor starts do not inherit it. A setting of the
// author's own is kept.
bool pvWxEntryStart(int& argc, char** argv);
