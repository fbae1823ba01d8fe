#pragma once

#include <string>

// The file of a document that is shown only as plain text, because its
// markup could not be read: its bytes as they were read (a Save As writes
// them unchanged), its text for the view, and the stop option's checkbox of
// the rules question, which asks to browse for rules (set) or take the
// default rules (clear) when the document is read as markup again.
struct PVPlainTextSource {
  std::string bytes;
  std::u16string text;
  bool browseForRules = false;
  // The line (from 1) of the error that stopped the parse, where the caret
  // goes; 0 for none.
  int errorLine = 0;
};

// The text of a file's bytes: UTF-16 after its byte-order mark, else UTF-8
// (a UTF-8 byte-order mark dropped).
std::u16string pvPlainTextOf(const std::string& bytes);
