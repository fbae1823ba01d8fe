#include "wordimport/model/pvwordstorybuilder.h"

std::uint32_t PVWordStoryBuilder::FormatIndex(const PVWordCharFormat& format) {
  // Most documents use few formats, and runs repeat the one before.
  auto& formats = story_.formats;
  for (std::size_t i = formats.size(); i-- > 0;)
    if (formats[i] == format) return static_cast<std::uint32_t>(i);
  formats.push_back(format);
  return static_cast<std::uint32_t>(formats.size() - 1);
}

void PVWordStoryBuilder::Append(std::u16string_view text, const PVWordCharFormat& format) {
  if (text.empty()) return;
  const std::uint32_t index = FormatIndex(format);
  story_.text.append(text);
  story_.formatAt.insert(story_.formatAt.end(), text.size(), index);
}

void PVWordStoryBuilder::AppendMarks(std::u16string_view marks, std::u16string_view style,
                                     const PVWordCharFormat* markFormat) {
  std::uint32_t index = 0;
  if (markFormat)
    index = FormatIndex(*markFormat);
  else if (Position() > paragraphStart_) {
    // The mark follows the direct formatting of the text before it; a
    // character style stays with the runs it was given to.
    PVWordCharFormat before = story_.formats[story_.formatAt.back()];
    before.charStyle.clear();
    index = FormatIndex(before);
  }
  else
    index = FormatIndex(PVWordCharFormat{});
  story_.text.append(marks);
  story_.formatAt.insert(story_.formatAt.end(), marks.size(), index);
  story_.paragraphs.push_back({{paragraphStart_, Position()}, std::u16string(style)});
  paragraphStart_ = Position();
}

void PVWordStoryBuilder::EndParagraph(std::u16string_view style, const PVWordCharFormat* markFormat) {
  AppendMarks(std::u16string(1, kPVWordParagraphMark), style, markFormat);
}

void PVWordStoryBuilder::EndCell(std::u16string_view style) {
  AppendMarks(std::u16string{kPVWordParagraphMark, kPVWordCellMark}, style, nullptr);
}

void PVWordStoryBuilder::EndRow() {
  story_.rowEnds.push_back(Position());
  const PVWordCharFormat plain;
  AppendMarks(std::u16string{kPVWordParagraphMark, kPVWordCellMark}, u"", &plain);
}
