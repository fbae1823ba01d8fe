/*
 * Carries text between the editor and the desktop's clipboard, turning every kind of line break
 * into LF on the way out and handing incoming text on as the clipboard gives it.
 */
#include "sourceview/wx/srceditwxclipboard.h"

std::optional<std::u16string> SrcEditWxClipboard::GetText() {
  if (!clipboard_.HasText()) return std::nullopt;
  return clipboard_.GetUnicodeText();
}

bool SrcEditWxClipboard::SetText(std::u16string_view text) {
  std::u16string plain;
  plain.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // CR LF and a lone CR both become LF.
    if (text[i] == u'\r') {
      // Steps over the LF of a pair, so one CR LF doesn't become two breaks.
      if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      plain += u'\n';
    } else {
      plain += text[i];
    }
  }
  return clipboard_.SetPlainText(plain);
}
