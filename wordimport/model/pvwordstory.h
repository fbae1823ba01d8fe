#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A word-processor document as the import sees it: the main story's text in
// the word processor's counting (one unit per UTF-16 unit, per paragraph
// mark and per object mark) with the formatting of every position and the
// objects that lie on it. The readers of .docx and .odt fill it; the object
// model answers from it.

// Marks that take a position of their own in the text.
inline constexpr char16_t kPVWordParagraphMark = 13;
inline constexpr char16_t kPVWordCellMark = 7;  // follows a paragraph mark at a cell's end
inline constexpr char16_t kPVWordObjectMark = 1;  // an inline picture
inline constexpr char16_t kPVWordNoteMark = 2;  // a footnote or endnote reference
inline constexpr char16_t kPVWordLineBreak = 11;
inline constexpr char16_t kPVWordPageBreak = 12;

// Underline kinds as the object model numbers them.
inline constexpr int kPVWordUnderlineNone = 0;
inline constexpr int kPVWordUnderlineSingle = 1;
inline constexpr int kPVWordUnderlineWords = 2;
inline constexpr int kPVWordUnderlineDouble = 3;
inline constexpr int kPVWordUnderlineDotted = 4;
inline constexpr int kPVWordUnderlineThick = 6;

struct PVWordCharFormat {
  bool bold = false;
  bool italic = false;
  int underline = kPVWordUnderlineNone;
  std::u16string charStyle;  // the character style's name; empty for none

  bool operator==(const PVWordCharFormat&) const = default;
};

struct PVWordSpan {
  std::int32_t start = 0;
  std::int32_t end = 0;
};

struct PVWordParagraph : PVWordSpan {
  std::u16string style;  // the paragraph style's name
};

struct PVWordHyperlink : PVWordSpan {
  std::u16string address;     // an outside target, kept as text
  std::u16string subAddress;  // a bookmark in the document
};

struct PVWordField {
  int type = -1;          // the object model's field kind
  std::u16string code;    // the instruction; not part of the text
  PVWordSpan result;      // the cached result, which is
};

struct PVWordPicture {
  std::int32_t position = 0;  // the object mark of an inline picture, the anchor of a floating one
  float width = 0;            // points
  float height = 0;
  std::string mediaType;      // "image/png" ...; empty when the picture is linked or missing
  std::string bytes;          // the media part as stored
  std::u16string link;        // a linked picture's target, never fetched
};

struct PVWordCell : PVWordSpan {
  std::int32_t row = 1;
  std::int32_t column = 1;
};

struct PVWordTable : PVWordSpan {
  std::int32_t rows = 0;
  std::int32_t columns = 0;
  std::vector<PVWordCell> cells;
};

struct PVWordNote {
  std::int32_t reference = 0;  // the mark's position in the main story
  std::u16string text;         // the note's own story
};

enum class PVWordStyleKind { kParagraph = 1, kCharacter = 2, kTable = 3, kList = 4 };

struct PVWordStyle {
  std::u16string name;
  PVWordStyleKind kind = PVWordStyleKind::kParagraph;
};

struct PVWordStory {
  std::u16string text;
  // The formatting of each position: an index into formats.
  std::vector<std::uint32_t> formatAt;
  std::vector<PVWordCharFormat> formats;
  std::vector<PVWordParagraph> paragraphs;
  std::vector<std::int32_t> rowEnds;  // starts of the paragraphs that end table rows
  std::vector<PVWordHyperlink> hyperlinks;
  std::vector<PVWordField> fields;
  std::vector<PVWordPicture> inlinePictures;
  std::vector<PVWordPicture> floatingPictures;
  std::vector<PVWordTable> tables;
  std::vector<PVWordNote> footnotes;
  std::vector<PVWordNote> endnotes;
  std::vector<PVWordSpan> tablesOfContents;
  std::vector<PVWordSpan> tablesOfAuthorities;
  std::map<std::u16string, PVWordStyle> styles;  // by name

  std::int32_t size() const { return static_cast<std::int32_t>(text.size()); }
  const PVWordCharFormat& FormatOf(std::int32_t position) const { return formats[formatAt[position]]; }
  bool IsRowEnd(std::int32_t position) const;
  // The paragraph style in force at a position; empty outside the paragraphs.
  const std::u16string& ParagraphStyleAt(std::int32_t position) const;
};

// Whether a span lies within another (bounds included).
inline bool pvWordWithin(const PVWordSpan& inner, std::int32_t start, std::int32_t end) {
  return inner.start >= start && inner.end <= end;
}
