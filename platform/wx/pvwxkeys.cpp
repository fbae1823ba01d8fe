/*
 * Turns a toolkit key event into a key number and three modifier flags. Ranges of codes are
 * computed by offset, single keys go through a switch, and a code found in neither gives 0.
 */
#include "platform/wx/pvwxkeys.h"

#include <wx/event.h>

namespace {

std::uint16_t virtualKeyOf(int code) {
  if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) return static_cast<std::uint16_t>(code);
  // Both cases of a letter give one number: 'a' becomes 'A', 65, and Shift is reported apart.
  if (code >= 'a' && code <= 'z') return static_cast<std::uint16_t>(code - 'a' + 'A');
  // Relies on both numberings being consecutive: F5 is kF1 + 4.
  if (code >= WXK_F1 && code <= WXK_F24) return static_cast<std::uint16_t>(pvvk::kF1 + (code - WXK_F1));
  // Keypad digits stay distinct from the main row: keypad 7 gives 0x67, the main 7 gives 0x37.
  if (code >= WXK_NUMPAD0 && code <= WXK_NUMPAD9) return static_cast<std::uint16_t>(0x60 + (code - WXK_NUMPAD0));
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
    // The numeric keypad's operators and the punctuation keys of a US layout.
    case WXK_NUMPAD_MULTIPLY: return 0x6A;
    case WXK_NUMPAD_ADD: return 0x6B;
    case WXK_NUMPAD_SUBTRACT: return 0x6D;
    case WXK_NUMPAD_DECIMAL: return 0x6E;
    case WXK_NUMPAD_DIVIDE: return 0x6F;
    case ';': return 0xBA;
    case '=': return 0xBB;
    case ',': return 0xBC;
    case '-': return 0xBD;
    case '.': return 0xBE;
    case '/': return 0xBF;
    // Both characters stand for the same key.
    case '`': case '~': return 0xC0;
    case '[': return 0xDB;
    case '\\': return 0xDC;
    case ']': return 0xDD;
    case '\'': return 0xDE;
    default: return 0;
  }
}

}  // namespace

PVKeyStroke pvKeyStrokeFromWx(const wxKeyEvent& event) {
  // The raw state is the physical Control key, also on a platform where the toolkit's ControlDown
  // means the Command key.
  return {virtualKeyOf(event.GetKeyCode()), event.ShiftDown(), event.RawControlDown(), event.AltDown()};
}
