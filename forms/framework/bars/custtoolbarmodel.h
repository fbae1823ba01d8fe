#pragma once

#include "forms/framework/bars/toolbarbutton.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

class PVAppProfile;

// The buttons of a customisable bar: the set it was loaded with (the
// default set), the set the customize dialog started with (the snapshot),
// the separator width of the profile, and the profile section every change
// is saved to. The bar's window shows the current buttons.
class CCustToolBarModel {
public:
  // Buttons for the commands, 0 making a separator; images number the
  // commands from 0. They become the current and the default set.
  void LoadButtons(PVUInt32 resourceId, std::span<const PVInt32> commands);
  PVUInt32 ResourceId() const { return resourceId_; }

  const std::vector<LarkToolBarButton>& Buttons() const { return buttons_; }
  const std::vector<LarkToolBarButton>& DefaultSet() const { return defaults_; }
  void SetButtonArray(std::vector<LarkToolBarButton> buttons) { buttons_ = std::move(buttons); }

  // The customize dialog opens and closes.
  void BeginAdjust() { snapshot_ = buttons_; }
  void EndAdjust() { snapshot_.reset(); }
  bool IsAdjusting() const { return snapshot_.has_value(); }
  // Reset in the dialog: the default set with Ctrl held, else the snapshot.
  void Reset(bool control);

  // The dialog's lists. Available: a separator, then every button of the
  // default set that is not on the bar, in the default set's order.
  std::vector<LarkToolBarButton> AvailableButtons() const;
  // The button goes in before the current button at the index (at the end past the last).
  void Insert(std::size_t before, const LarkToolBarButton& button);
  void Remove(std::size_t index);
  // False when the button cannot move that way.
  bool Move(std::size_t index, int delta);

  // -1 leaves separators as they are.
  void SetSeparatorWidth(int width) { separatorWidth_ = width; }
  int SeparatorWidth() const { return separatorWidth_; }
  // Every button whose command is not above 0 becomes a separator of the
  // separator width, keeping its id.
  void ApplySeparatorWidth();

  // The child controls that sit on buttons: the ids shown (on a button of
  // the bar) and those hidden (of the default set, their button removed).
  struct ChildPlaces {
    std::vector<PVInt32> shown;
    std::vector<PVInt32> hidden;
  };
  ChildPlaces PlaceChildren() const;

  const std::u16string& StateKey() const { return stateKey_; }
  void SaveState(PVAppProfile& profile, std::u16string_view section, PVUInt32 barId) const;
  // Separator width from the section (kept when it has none); with remember
  // the section becomes the state key. True when a saved block was applied.
  bool RestoreState(const PVAppProfile& profile, std::u16string_view section, PVUInt32 barId, bool remember);

private:
  PVUInt32 resourceId_ = 0;
  std::vector<LarkToolBarButton> buttons_;
  std::vector<LarkToolBarButton> defaults_;
  std::optional<std::vector<LarkToolBarButton>> snapshot_;
  int separatorWidth_ = -1;
  std::u16string stateKey_;
};

// Where a combo control sits on a combo bar.
// The placeholder's width for buttons of the width: w + (w - 2) / 2.
int LarkComboWidth(int buttonWidth);
// The buttons up to and including the one of the id that are separators or
// that the bar reports as shown; -1 when no button has the id.
template <typename Shown>
int LarkButtonPosition(std::span<const LarkToolBarButton> buttons, PVInt32 id, Shown shown) {
  int position = 0;
  for (const LarkToolBarButton& button : buttons) {
    if (button.IsSeparator() || shown(button.command)) ++position;
    if (button.command == id) return position;
  }
  return -1;
}
// The popup title of a command from its string: the part after the first
// line end (the tip), or the whole string.
std::string LarkCommandTitle(std::string_view commandString);
// The text the customize dialog shows for a button: the third part of the
// command's string, else the second (the tip).
std::string LarkCustomizeText(std::string_view commandString);
