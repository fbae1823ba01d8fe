/*
 * Measures a text against an encoding's highest character and, when the author has to choose
 * another encoding, turns the pressed button into an encoding code that reaches the caller only
 * after the dialog succeeds.
 */
#include "shell/docroad/pvsaveencodingdialog.h"

#include "base/encoding/pvtextencoder.h"
#include "shell/app/pvshelldialogs.h"

#include <algorithm>

void PVSaveEncodingDlg::Check(int button) {
  // Other numbers are ignored, so the checked button stays one of the three.
  if ((button == kAscii || button == kUtf8 || button == kUtf16) && IsOffered(button)) checked_ = button;
}

PVInt32 PVSaveEncodingDlg::EncodingOfResult(int result) {
  switch (result) {
    case kAscii: return PVTextEncoder::kUsAscii;
    case kUtf8: return PVTextEncoder::kUtf8;
    default: return PVTextEncoder::kUtf16LE;
  }
}

bool pvEncodingHolds(PVInt32 code, std::u16string_view text) {
  const auto below = [&](char16_t limit) {
    // An empty text passes any limit.
    return std::all_of(text.begin(), text.end(), [&](char16_t c) { return c < limit; });
  };
  switch (code) {
    case PVTextEncoder::kUsAscii: return below(0x80);
    case PVTextEncoder::kIso8859_1:
    case PVTextEncoder::kEightBit: return below(0x100);
    default: return true;
  }
}

bool pvAskSaveEncoding(PVInt32* code, std::u16string_view text) {
  if (!code) return false;
  // One é (0xE9) in the text is enough to withdraw ASCII.
  PVSaveEncodingDlg dialog(pvEncodingHolds(PVTextEncoder::kUsAscii, text));
  if (!pvShellDialogs().RunSaveEncoding(dialog)) return false;
  *code = PVSaveEncodingDlg::EncodingOfResult(dialog.OnOK());
  return true;
}
