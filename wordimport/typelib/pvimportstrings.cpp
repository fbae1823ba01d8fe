/*
 * Holds the fixed English texts of the import and finds them by number or by item kind, scanning a
 * constant table on each call. The views returned point at static literals, so callers may keep
 * them, while the two formatters build new strings through a narrow snprintf and then widen them.
 */
#include "wordimport/typelib/pvimportstrings.h"

#include <cstdio>

namespace {

struct Entry {
  int id;
  std::u16string_view text;
};

// An id without a row, such as 305, makes pvImportString return an empty view.
constexpr Entry kStrings[] = {
    {110, u"Init Error"},
    {206, u"Open..."},
    {300, u"The Word document cannot be converted because Microsoft Word 2000 or higher is not available."},
    {301, u"The Word document cannot be converted because Microsoft Word 2000 or higher is needed."},
    {302, u"Word Files"},
    {303, u"Select File to Open"},
    {304, u"Error: Line: %ld Column: %ld"},
    {306, u"%d of %d Paragraphs Processed"},
    {307, u"processWordDocument: Word Application not set"},
    {308, u"processWordDocument: Word Document not set"},
    {309, u"processWordDocument: Quenta Application not set"},
    {310, u"processWordDocument: Quenta Document not set"},
    {311, u"Open was cancelled."},
    {312, u"All Files"},
    {313, u"Script Run-time Error"},
    {314, u"Error running"},
    {315, u"Function undefined"},
    {316, u"Syntax Error"},
    {317, u"Text:"},
    {318, u"View script source?"},
    {319, u"Processing "},
    {320, u"Processed:"},
    {321, u"Field"},
    {322, u"Paragraph"},
    {323, u"ParagraphEnd"},
    {324, u"Table"},
    {325, u"TextRange"},
    {326, u"BuiltInCharacterStyleRange"},
    {327, u"NamedCharacterStyleRange"},
    {328, u"Hyperlink"},
    {329, u"MailMergeField"},
    {330, u"InlineShape"},
    {331, u"Document"},
    {332, u"Shape"},
    {333, u"Footnote"},
    {334, u"Endnote"},
    {335, u"ERROR"},
};

struct Label {
  long kind;
  std::u16string_view text;
};

// By item kind; the tables of contents and authorities have no string of their own.
constexpr Label kLabels[] = {
    {1, u"Paragraph"},       {2, u"TextRange"},      {3, u"BuiltInCharacterStyleRange"},
    {4, u"NamedCharacterStyleRange"}, {5, u"Hyperlink"}, {6, u"InlineShape"},
    {7, u"Shape"},           {8, u"MailMergeField"}, {9, u"Field"},
    {10, u"TOC"},            {11, u"TOA"},           {13, u"Table"},
    {14, u"ParagraphEnd"},   {15, u"Document"},      {16, u"Footnote"},
    {17, u"Endnote"},
};

std::u16string ascii(const char* text) {
  std::u16string out;
  // Going through unsigned char keeps a byte above 127 from being sign-extended: 0xE9 becomes
  // 0x00E9, not 0xFFE9.
  for (; *text; ++text) out += static_cast<char16_t>(static_cast<unsigned char>(*text));
  return out;
}

}  // namespace

std::u16string_view pvImportString(int id) {
  for (const Entry& entry : kStrings)
    if (entry.id == id) return entry.text;
  return {};
}

std::u16string_view pvImportItemLabel(long kind) {
  for (const Label& label : kLabels)
    if (label.kind == kind) return label.text;
  // Kind 12 (wotTOF) and wotUnspecified have no row in kLabels, so they end here as "ERROR".
  return pvImportString(kStrItemError);
}

std::u16string pvImportErrorPosition(long line, long column) {
  char text[64];
  // The format is spelled out here and not read from row 304, so a change of wording has to be
  // made in both. Two 64-bit numbers of 20 characters each need 63 with the terminator.
  std::snprintf(text, sizeof text, "Error: Line: %ld Column: %ld", line, column);
  return ascii(text);
}

std::u16string pvImportParagraphsProcessed(long position, long total) {
  // Exactly enough for 25 fixed characters, two nonnegative 19-digit numbers and the terminator;
  // snprintf cuts off anything longer.
  char text[64];
  std::snprintf(text, sizeof text, "%ld of %ld Paragraphs Processed", position, total);
  return ascii(text);
}
