/*
 * Keeps one shared set of search settings, maintains the find and replace histories, and works out
 * the Replace dialog's buttons and position.
 */
#include "script/editctrl/srfindstate.h"

#include "script/editctrl/srricheditrecords.h"

#include <algorithm>

unsigned CSRFindState::Flags() const { return (wholeWord ? FR_WHOLEWORD : 0u) | (matchCase ? FR_MATCHCASE : 0u); }

CSRFindState& CSRFindState::Instance() {
  static CSRFindState state;
  return state;
}

void SRRememberText(std::vector<std::u16string>& history, const std::u16string& text, bool keepEmpty) {
  if (text.empty() && !keepEmpty) return;
  // Removing earlier copies keeps the text from appearing twice; text must not refer into history,
  // because erasing moves its elements.
  std::erase(history, text);
  history.insert(history.begin(), text);
}

SRReplaceButtons SRReplaceButtons::For(int scope, int defaultId) {
  if (scope == 1) return {false, false, true, kReplaceAll};
  return {true, true, true, defaultId == kReplaceAll ? kFindNext : defaultId};
}

std::optional<int> SRTopOutOfTheWay(const SRDialogRect& dialog, int pointX, int pointY, int screenHeight) {
  const bool inside = pointX >= dialog.left && pointX < dialog.left + dialog.width && pointY >= dialog.top &&
                      pointY < dialog.top + dialog.height;
  if (!inside) return std::nullopt;
  // Above is tried first: with height 100 and pointY 300 the new top is 180, so the dialog ends 20
  // above the point.
  if (dialog.height < pointY) return pointY - 20 - dialog.height;
  if (pointY + dialog.height < screenHeight) return pointY + 40;
  return std::nullopt;
}
