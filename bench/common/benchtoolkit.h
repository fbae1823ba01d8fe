#pragma once

// Starts the toolkit for a bench that draws windows: an application object
// and its initialisation; false, with "<program>: no display" on standard
// error, when there is no display to draw on.
bool benchStartToolkit(char* programPath, const char* program);
