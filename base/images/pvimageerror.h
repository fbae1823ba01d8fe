#pragma once

#include "base/core/pvtypes.h"

// Why the last picture could not be loaded. The callers pick a placeholder
// picture by it: kCannotOpen shows the "unavailable" picture, any other code
// the "unsupported" one.
namespace pvimage {
inline constexpr PVInt32 kNoError = 0;
inline constexpr PVInt32 kCannotOpen = 1;   // missing or unreadable file
inline constexpr PVInt32 kNotAnImage = 2;   // no picture format the loader knows
inline constexpr PVInt32 kBadImage = 3;     // truncated or corrupt data
inline constexpr PVInt32 kTooLarge = 5;     // more pixels than the program will hold
}  // namespace pvimage

// The program-wide load error code, left by the last load (UI thread only).
PVInt32 pvGetImageLoadError();
void pvSetImageLoadError(PVInt32 code);
