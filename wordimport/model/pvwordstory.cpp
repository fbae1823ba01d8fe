#include "wordimport/model/pvwordstory.h"

#include <algorithm>

bool PVWordStory::IsRowEnd(std::int32_t position) const {
  return std::binary_search(rowEnds.begin(), rowEnds.end(), position);
}

const std::u16string& PVWordStory::ParagraphStyleAt(std::int32_t position) const {
  static const std::u16string kNone;
  auto after = std::upper_bound(paragraphs.begin(), paragraphs.end(), position,
                                [](std::int32_t p, const PVWordParagraph& paragraph) { return p < paragraph.start; });
  if (after == paragraphs.begin()) return kNone;
  const PVWordParagraph& paragraph = *(after - 1);
  return position < paragraph.end ? paragraph.style : kNone;
}
