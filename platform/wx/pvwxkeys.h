#pragma once

#include "platform/win/pvvirtualkeys.h"

class wxKeyEvent;

// A key event of the toolkit as a key stroke of the program; key 0 for keys
// the program gives no number.
PVKeyStroke pvKeyStrokeFromWx(const wxKeyEvent& event);
