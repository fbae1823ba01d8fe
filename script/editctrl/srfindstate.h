#pragma once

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
