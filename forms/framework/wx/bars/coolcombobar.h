#pragma once

#include "forms/framework/wx/bars/custtoolbar.h"

#include <memory>

class CCoolCombo;
class CoolWxCombo;

// A customisable bar whose buttons can give their place to drop-down combo
// controls: the button becomes a placeholder as wide as GetComboWidth and
// the combo sits on it, moving with it and hiding when the user removes it.
class CCoolComboBar : public CCustToolBar {
public:
  using CCustToolBar::CCustToolBar;

  // Makes a combo control of the logic, a child of this bar with the
  // command as its id, over the button of the command; buttonIndex -1 turns
  // that button into the placeholder. True when the command is not on the
  // bar; false when the control cannot be made.
  bool CreateItemControl(std::unique_ptr<CCoolCombo> logic, PVInt32 command, int buttonIndex = -1);
  // The combo of the command; null when there is none.
  CoolWxCombo* GetItemControl(PVInt32 command) const;

  // The placeholder width for the bar's buttons.
  int GetComboWidth() const;
  // The separators up to and including the command's button; -1 when the
  // command is not on the bar.
  int GetButtonPosition(PVInt32 command) const;
  // The popup title of the command: its string after the first line end.
  static std::string GetCommandTitle(PVInt32 command);
};
