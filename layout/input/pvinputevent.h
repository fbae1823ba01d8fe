#pragma once

#include "base/commands/pvinputevent.h"
#include "layout/input/pvkeytable.h"

#include <memory>
#include <string>

// Input event kinds of the displays.
enum PVInputKind : PVInt32 {
  kInputNone = 0,
  kInputLeftButton = 2,
  kInputExtendClick = 3,
  kInputRightPress = 4,
  kInputKey = 5,
  kInputFocus = 6,
  kInputRightRelease = 8,
  kInputShiftPress = 12,
  kInputSize = 13,
  kInputCaretTimer = 15,
  kInputPostedCommand = 17,
  kInputCloseRequest = 18,
  kInputTrackerRelease = 20,
  kInputHover = 21,
};

// Command id of a typed character.
inline constexpr PVInt32 kTypedCharacter = -2;
// The caret blink timer of a display.
inline constexpr PVInt32 kCaretTimerId = 100;

// A command posted to a display to run after the current event: an id, an
// optional text (the command's value) and an optional target. It travels
// in the program's own queue only.
struct PVPostedCommand : PVObject {
  PVPostedCommand(PVInt32 id, std::u16string value, PVObject* to = nullptr)
      : command(id), text(std::move(value)), target(to) {}
  PVInt32 command = 0;
  std::u16string text;
  PVObject* target = nullptr;  // null: the head of the command-target chain
};

// A message of the window system as the display windows receive it, in the
// program's terms: the window layer fills it from its own events.
struct PVWindowMessage {
  enum Kind {
    kSize,
    kSetFocus,
    kKillFocus,
    kFrameActivate,  // the document frame is activated or deactivated
    kKeyDown,
    kChar,
    kTimer,
    kMouseMove,
    kLeftDown,
    kLeftDoubleClick,
    kLeftUp,
    kRightDown,
    kRightDoubleClick,
    kRightUp,
    kPostedCommand,
    kOther,
  };
  Kind kind = kOther;
  PVUInt32 timeMs = 0;
  PVInt32 x = 0, y = 0;  // logical coordinates in the window
  // Modifier state: of the keyboard for key messages, of the message itself
  // for mouse messages.
  bool shift = false, ctrl = false, alt = false;
  bool buttonHeld = false;  // left, right or middle button held during a move
  PVUInt32 key = 0;         // virtual key of a key press, character of kChar
  PVUInt32 repeatFlags = 0;
  PVInt32 timerId = 0;
  bool activated = false;  // kFrameActivate: the window's own frame was activated
  std::shared_ptr<PVPostedCommand> posted;
};

// The event of a window message, meant for a target, with the key lookup
// chain that binds key presses to commands.
PVInputEvent pvMakeInputEvent(const PVWindowMessage& message, PVObject* target, PVKeyChain chain);
