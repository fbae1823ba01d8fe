#pragma once

// The program's wide character: one UTF-16 code unit. A string of n characters
// takes 2n+2 bytes with its terminator.
using PVWChar = char16_t;
