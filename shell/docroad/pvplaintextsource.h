#pragma once

#include "base/core/pvtypes.h"

#include <string>
#include <string_view>

// The file of a document that is shown only as plain text, because its
// markup could not be read: its bytes as they were read (a Save As writes
// them unchanged), its text for the view, and the stop option's checkbox of
// the rules question, which asks to browse for rules (set) or take the
// default rules (clear) when the document is read as markup again.
struct PVPlainTextSource {
  std::string bytes;
  std::u16string text;
  bool browseForRules = false;
  // The place of the error that stopped the parse, where the caret goes:
  // its line (from 1, 0 for none) and the characters of the line before it.
  int errorLine = 0;
  int errorColumn = 0;
};

// The text of a file's bytes: UTF-16 after its byte-order mark, else UTF-8
// (a UTF-8 byte-order mark dropped).
std::u16string pvPlainTextOf(const std::string& bytes);

// The line-end kind of the text's first break (a PVDocument::LineEnd);
// none for a text without one.
PVInt32 pvLineEndOfText(std::u16string_view text);
