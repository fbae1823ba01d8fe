#pragma once

#include "base/core/pvtypes.h"

#include <string_view>

// Dialog 111, the question a save asks when the text no longer fits the
// document's encoding: three radio buttons in one group, ASCII (4), UTF-8
// (8) and UTF-16 (16), UTF-16 checked at the start. Only the encodings that
// hold the text are offered: ASCII only for a text of ASCII characters.
class PVSaveEncodingDlg {
public:
  static constexpr int kAscii = 4;
  static constexpr int kUtf8 = 8;
  static constexpr int kUtf16 = 16;

  explicit PVSaveEncodingDlg(bool asciiOffered) : asciiOffered_(asciiOffered) {}

  bool IsOffered(int button) const { return button != kAscii || asciiOffered_; }
  int GetChecked() const { return checked_; }
  // A button not offered stays unchecked.
  void Check(int button);
  // The dialog's result on OK: the checked button.
  int OnOK() const { return checked_; }
  // The encoding code of a result: 1 ASCII, 4 UTF-8, 5 UTF-16 (LE).
  static PVInt32 EncodingOfResult(int result);

private:
  bool asciiOffered_;
  int checked_ = kUtf16;
};

// Whether the encoding writes every character of the text as itself: ASCII
// below 0x80, the one-byte sets below 0x100, the Unicode forms all.
bool pvEncodingHolds(PVInt32 code, std::u16string_view text);

// Shows dialog 111 for the text; true with the chosen code after OK, false
// (the code untouched) when it was cancelled, closed or could not be shown,
// and for a null code.
bool pvAskSaveEncoding(PVInt32* code, std::u16string_view text);
