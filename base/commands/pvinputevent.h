#pragma once

#include "base/core/pvobject.h"
#include "base/core/pvtypes.h"

#include <memory>

// The input event that triggered a command: one normalised event of a view
// (its kind, flags, click count, time and position, and for keys the command
// bound to the combination). The views make it from their window messages.
struct PVInputEvent {
  enum Kind : PVInt32 {
    kTypedCharacter = 5,  // other kinds are mouse, focus, size and timer events
  };
  enum Modifier : PVUInt16 {
    kPress = 1,
    kShift = 2,
    kCtrl = 4,
    kAlt = 8,
    kFlag32 = 32,  // inactive: focus lost or the document frame deactivated
    kFlag64 = 64,  // Cmd: taken part in key lookups
  };

  PVInt32 kind = 0;
  PVUInt16 charCode = 0;   // virtual key of a key press, character of a typed character
  PVUInt16 modifiers = 0;  // the flag word
  PVInt32 command = 0;     // bound command, -2 for a typed character, else 0
  PVInt32 x = 0, y = 0;    // logical coordinates of the window
  PVUInt32 seconds = 0, milliseconds = 0;
  PVInt32 clickCount = 0;  // 0, 1 (press) or 2 (double click)
  PVObject* target = nullptr;         // not owned: the display, or none
  std::shared_ptr<PVObject> extra{};  // the record posted with the event
  PVUInt32 repeatFlags = 0;           // of a character message

  bool HasModifier(PVUInt16 flag) const { return (modifiers & flag) != 0; }
  void SetModifier(PVUInt16 flag, bool on) {
    modifiers = on ? PVUInt16(modifiers | flag) : PVUInt16(modifiers & ~flag);
  }
  bool IsPress() const { return HasModifier(kPress); }
  bool IsShift() const { return HasModifier(kShift); }
  bool IsCtrl() const { return HasModifier(kCtrl); }
  bool IsAlt() const { return HasModifier(kAlt); }
  bool IsInactive() const { return HasModifier(kFlag32); }
  bool IsCmd() const { return HasModifier(kFlag64); }
  void SetTime(PVUInt32 timeMs) { seconds = timeMs / 1000, milliseconds = timeMs % 1000; }
};
