#pragma once

#include "base/pvtypes.h"

// The input event that triggered a command: what the base library reads of
// the events the views make.
struct PVInputEvent {
  enum Kind : PVInt32 {
    kTypedCharacter = 5,  // other kinds are mouse, focus, size and timer events
  };
  enum Modifier : PVUInt16 {
    kShift = 2,
    kCtrl = 4,
    kAlt = 8,
    kFlag32 = 32,
    kFlag64 = 64,
  };

  PVInt32 kind = 0;
  PVUInt16 charCode = 0;
  PVUInt16 modifiers = 0;

  bool HasModifier(PVUInt16 flag) const { return (modifiers & flag) != 0; }
};
