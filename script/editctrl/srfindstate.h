#pragma once

#include <optional>
#include <string>
#include <vector>

// The search settings shared by every script edit control of the program.
struct CSRFindState {
  std::u16string findText;
  std::u16string replaceText;
  int matchCase = 0;
  int wholeWord = 0;
  int direction = 1;  // the Find dialog's choice, kept for the next dialog
  int option = 0;
  int scope = 0;      // Replace All over 0 the whole text, 1 the selection

  unsigned Flags() const;
  static CSRFindState& Instance();
};

// The find and replace texts used, newest first, for the dialogs' combo boxes.
inline std::vector<std::u16string> gFindHistory;
inline std::vector<std::u16string> gReplaceHistory;

// Moves text to the front of a history; an empty text only when keepEmpty.
void SRRememberText(std::vector<std::u16string>& history, const std::u16string& text, bool keepEmpty);

// The Replace dialog's buttons: in selection scope only Replace All works.
struct SRReplaceButtons {
  static constexpr int kFindNext = 28204;
  static constexpr int kReplace = 28206;
  static constexpr int kReplaceAll = 28207;
  static constexpr int kCancel = 2;

  bool findNext = true;
  bool replace = true;
  bool replaceAll = true;
  int defaultId = kFindNext;

  static SRReplaceButtons For(int scope, int defaultId);
};

// Where the Replace dialog goes so that it leaves the match at point visible:
// the dialog's new top, or none when it stays (the point is outside it, or
// there is no room above or below).
struct SRDialogRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};
std::optional<int> SRTopOutOfTheWay(const SRDialogRect& dialog, int pointX, int pointY, int screenHeight);
