#pragma once

#include "wordimport/model/pvwordstory.h"

#include <string_view>

// Appends to a story in reading order, keeping the formatting table and
// the paragraph list in step with the text.
class PVWordStoryBuilder {
public:
  explicit PVWordStoryBuilder(PVWordStory& story) : story_(story) {}

  std::int32_t Position() const { return story_.size(); }
  void Append(std::u16string_view text, const PVWordCharFormat& format);
  // Ends the paragraph begun after the last mark. The mark takes the given
  // formatting, or when none is given the direct formatting of the
  // paragraph's last character.
  void EndParagraph(std::u16string_view style, const PVWordCharFormat* markFormat = nullptr);
  // Ends a cell's last paragraph with the paragraph and cell marks.
  void EndCell(std::u16string_view style);
  // Ends a table row with a paragraph of its own.
  void EndRow();

  PVWordStory& Story() { return story_; }

private:
  std::uint32_t FormatIndex(const PVWordCharFormat& format);
  void AppendMarks(std::u16string_view marks, std::u16string_view style, const PVWordCharFormat* markFormat);

  PVWordStory& story_;
  std::int32_t paragraphStart_ = 0;
};
