/*
 * Translates a wxWidgets key event into the program's own stroke: a virtual key number with the
 * Shift, Control and Alt states.
 */
#include "shell/wx/pvwxkeys.h"

#include <wx/event.h>

namespace {

// Returns 0 for a key outside the table. Both letter cases give the capital's code, so 'a' (97)
// becomes 65; WXK_F3 lies two past WXK_F1 and gives pvvk::kF1 + 2.
std::uint16_t virtualKeyOf(int code) {
  if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) return static_cast<std::uint16_t>(code);
  if (code >= 'a' && code <= 'z') return static_cast<std::uint16_t>(code - 'a' + 'A');
  if (code >= WXK_F1 && code <= WXK_F24) return static_cast<std::uint16_t>(pvvk::kF1 + (code - WXK_F1));
  switch (code) {
    case WXK_BACK: return pvvk::kBack;
    case WXK_TAB: return pvvk::kTab;
    case WXK_RETURN: case WXK_NUMPAD_ENTER: return pvvk::kReturn;
    case WXK_ESCAPE: return pvvk::kEscape;
    case WXK_SPACE: return pvvk::kSpace;
    case WXK_PAGEUP: return pvvk::kPrior;
    case WXK_PAGEDOWN: return pvvk::kNext;
    case WXK_END: return pvvk::kEnd;
    case WXK_HOME: return pvvk::kHome;
    case WXK_LEFT: return pvvk::kLeft;
    case WXK_UP: return pvvk::kUp;
    case WXK_RIGHT: return pvvk::kRight;
    case WXK_DOWN: return pvvk::kDown;
    case WXK_INSERT: return pvvk::kInsert;
    case WXK_DELETE: return pvvk::kDelete;
    default: return 0;
  }
}

}  // namespace

// RawControlDown reads the physical Control key on macOS too, where ControlDown would mean
// Command.
PVKeyStroke pvKeyStrokeFromWx(const wxKeyEvent& event) {
  return {virtualKeyOf(event.GetKeyCode()), event.ShiftDown(), event.RawControlDown(), event.AltDown()};
}
