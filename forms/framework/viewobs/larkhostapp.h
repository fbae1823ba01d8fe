#pragma once

// Whether the program that runs the forms has a main window that is not a
// frame of several documents; the program says so at start-up (false until then).
bool LarkIsSDIApp();
void LarkSetSDIApp(bool sdi);
