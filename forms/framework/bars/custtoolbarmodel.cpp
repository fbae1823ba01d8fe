/*
 * Keeps a customizable toolbar's button list apart from any window: a default list built from
 * command ids, and a current list that is edited, reset, saved and restored. LoadButtons comes
 * first, since the defaults it fills decide what can still be added and which child controls are
 * hidden. Free functions at the end compute a combo's width and split command strings at their
 * line ends.
 */
#include "forms/framework/bars/custtoolbarmodel.h"

#include "forms/framework/bars/toolbarstate.h"
#include "platform/registry/pvappprofile.h"

#include <algorithm>

// A zero command makes a separator and takes no image: 10, 0, 20 gives 10 image 0 and 20 image 1.
void CCustToolBarModel::LoadButtons(PVUInt32 resourceId, std::span<const PVInt32> commands) {
  resourceId_ = resourceId;
  buttons_.clear();
  PVInt32 image = 0;
  for (const PVInt32 command : commands)
    buttons_.push_back(command == 0 ? LarkSeparatorButton() : LarkCommandButton(command, image++));
  defaults_ = buttons_;
}

// Without a snapshot, a reset with control false leaves the buttons as they are.
void CCustToolBarModel::Reset(bool control) {
  if (control)
    buttons_ = defaults_;
  else if (snapshot_)
    buttons_ = *snapshot_;
}

std::vector<LarkToolBarButton> CCustToolBarModel::AvailableButtons() const {
  // The separator is offered whatever is on the bar, because a bar can hold several; a command is
  // offered only while it is absent.
  std::vector<LarkToolBarButton> available{LarkSeparatorButton()};
  for (const LarkToolBarButton& button : defaults_) {
    if (button.IsSeparator()) continue;
    const bool onBar = std::any_of(buttons_.begin(), buttons_.end(),
                                   [&](const LarkToolBarButton& b) { return b.command == button.command; });
    if (!onBar) available.push_back(button);
  }
  return available;
}

void CCustToolBarModel::Insert(std::size_t before, const LarkToolBarButton& button) {
  // A position past the end is clamped, so the button is appended.
  buttons_.insert(buttons_.begin() + std::ptrdiff_t(std::min(before, buttons_.size())), button);
}

void CCustToolBarModel::Remove(std::size_t index) {
  if (index < buttons_.size()) buttons_.erase(buttons_.begin() + std::ptrdiff_t(index));
}

bool CCustToolBarModel::Move(std::size_t index, int delta) {
  // Signed, so that index 0 moved by -1 gives -1 and is refused instead of wrapping round. The two
  // buttons swap places; those between them stay put.
  const std::ptrdiff_t to = std::ptrdiff_t(index) + delta;
  if (index >= buttons_.size() || to < 0 || std::size_t(to) >= buttons_.size()) return false;
  std::swap(buttons_[index], buttons_[std::size_t(to)]);
  return true;
}

void CCustToolBarModel::ApplySeparatorWidth() {
  // A negative width means none is set.
  if (separatorWidth_ < 0) return;
  for (LarkToolBarButton& button : buttons_)
    if (button.command <= 0) button = LarkSeparatorButton(button.command, separatorWidth_);
}

CCustToolBarModel::ChildPlaces CCustToolBarModel::PlaceChildren() const {
  ChildPlaces places;
  for (const LarkToolBarButton& button : buttons_)
    if (button.command > 0) places.shown.push_back(button.command);
  for (const LarkToolBarButton& button : defaults_)
    if (button.command > 0 && std::find(places.shown.begin(), places.shown.end(), button.command) == places.shown.end())
      places.hidden.push_back(button.command);
  return places;
}

void CCustToolBarModel::SaveState(PVAppProfile& profile, std::u16string_view section, PVUInt32 barId) const {
  LarkSaveToolBarState(profile, section, barId, buttons_);
}

bool CCustToolBarModel::RestoreState(const PVAppProfile& profile, std::u16string_view section, PVUInt32 barId,
                                     bool remember) {
  // The width and the key are taken even when no saved buttons are found; the current buttons then
  // stay and the result is false.
  separatorWidth_ = int(profile.GetInt(section, kLarkSeparatorWidthEntry, separatorWidth_));
  if (remember) stateKey_ = std::u16string(section);
  std::optional<std::vector<LarkToolBarButton>> saved = LarkLoadToolBarState(profile, section, barId);
  if (!saved) return false;
  buttons_ = std::move(*saved);
  return true;
}

// A button 24 wide gives 24 + 11 = 35.
int LarkComboWidth(int buttonWidth) { return buttonWidth + (buttonWidth - 2) / 2; }

namespace {
// The part of a command's string between the nth and the next line end.
std::string_view commandStringPart(std::string_view text, int part) {
  // Each pass drops one part: for "a\nb\nc", part 1 is "b" and part 3 is empty.
  for (; part > 0; --part) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return {};
    text = text.substr(end + 1);
  }
  return text.substr(0, text.find('\n'));
}
}  // namespace

std::string LarkCommandTitle(std::string_view commandString) {
  const std::size_t end = commandString.find('\n');
  // Keeps everything after the first line end, later line ends included; a string without one is
  // returned whole.
  return std::string(end == std::string_view::npos ? commandString : commandString.substr(end + 1));
}

std::string LarkCustomizeText(std::string_view commandString) {
  // Falls back to the second part when the third is missing or empty; with no line end at all the
  // result is empty.
  const std::string_view third = commandStringPart(commandString, 2);
  return std::string(third.empty() ? commandStringPart(commandString, 1) : third);
}
