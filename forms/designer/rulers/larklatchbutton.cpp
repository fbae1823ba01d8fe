/*
 * Maps a button face to its bitmap name; a value outside the enumeration gives the bare text.
 */
#include "forms/designer/rulers/larklatchbutton.h"

std::string CLatchBitmapButton::BitmapName(const std::string& text, Face face) {
  switch (face) {
    case Face::Up: return text + "U";
    case Face::Down: return text + "D";
    case Face::Focused: return text + "F";
    case Face::Disabled: return text + "X";
  }
  return text;
}
