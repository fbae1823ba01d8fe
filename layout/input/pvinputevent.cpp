/*
 * Translates one window message into one input event: target, modifiers, time and position are
 * copied first, then the switch sets the kind and whatever that kind needs. A key press gets its
 * command through pvLookupKey in the given chain. A message that meets no case's condition keeps
 * the kind a new event has.
 */
#include "layout/input/pvinputevent.h"

namespace {

constexpr PVUInt32 kEscape = 27;

void press(PVInputEvent& event, PVInt32 kind, PVInt32 clicks) {
  event.kind = kind;
  event.SetModifier(PVInputEvent::kPress, true);
  event.clickCount = clicks;
}

// The key goes into charCode even when unbound, but only a command other than 0 turns the event
// into a press.
void keyDown(PVInputEvent& event, const PVWindowMessage& message, PVKeyChain chain) {
  event.charCode = PVUInt16(message.key);
  event.command = pvLookupKey(chain, message.key, event.IsAlt(), event.IsShift(), event.IsCtrl(), event.IsCmd());
  // Without a command the character message that follows gives the typed character.
  if (event.command != 0) press(event, kInputKey, 0);
}

}  // namespace

PVInputEvent pvMakeInputEvent(const PVWindowMessage& message, PVObject* target, PVKeyChain chain) {
  PVInputEvent event;
  event.target = target;
  event.SetModifier(PVInputEvent::kShift, message.shift);
  event.SetModifier(PVInputEvent::kCtrl, message.ctrl);
  event.SetModifier(PVInputEvent::kAlt, message.alt);
  event.SetTime(message.timeMs);
  event.x = message.x;
  event.y = message.y;
  using M = PVWindowMessage;
  switch (message.kind) {
    case M::kSize: event.kind = kInputSize; break;
    case M::kSetFocus: event.kind = kInputFocus; break;
    case M::kKillFocus:
      event.kind = kInputFocus;
      // kFlag32 set means the focus is lost; kFrameActivate uses it the same way for deactivation.
      event.SetModifier(PVInputEvent::kFlag32, true);
      break;
    case M::kFrameActivate:
      event.kind = kInputFocus;
      event.SetModifier(PVInputEvent::kFlag32, !message.activated);
      break;
    case M::kKeyDown: keyDown(event, message, chain); break;
    case M::kChar:
      // Escape's character is dropped here, so the key can act only through kKeyDown.
      if (message.key == kEscape) break;
      press(event, kInputKey, 0);
      event.charCode = PVUInt16(message.key);
      event.command = kTypedCharacter;
      event.repeatFlags = message.repeatFlags;
      break;
    case M::kTimer:
      if (message.timerId == kCaretTimerId) event.kind = kInputCaretTimer;
      break;
    case M::kMouseMove:
      if (!message.buttonHeld) event.kind = kInputHover;
      break;
    // Ctrl overrides Shift: a Ctrl+Shift click stays kInputLeftButton, while Shift without Ctrl
    // gives kInputShiftPress.
    case M::kLeftDown: press(event, message.shift && !message.ctrl ? kInputShiftPress : kInputLeftButton, 1); break;
    case M::kLeftDoubleClick: press(event, kInputLeftButton, 2); break;
    // Same kind as the press; the kPress modifier, not set here, tells the two apart.
    case M::kLeftUp: event.kind = kInputLeftButton; break;
    case M::kRightDown:
    case M::kRightDoubleClick: press(event, kInputRightPress, 1); break;
    case M::kRightUp:
      event.kind = kInputRightRelease;
      event.clickCount = 1;
      break;
    case M::kPostedCommand:
      event.kind = kInputPostedCommand;
      event.extra = message.posted;
      break;
    case M::kOther: break;
  }
  return event;
}
