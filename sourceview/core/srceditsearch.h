#pragma once

#include "base/core/pvtypes.h"
#include "sourceview/buffer/srceditbuffer.h"

#include <cstddef>
#include <string_view>

// What the find machinery asks of one line's text: whether it holds a match,
// and where. Which of several matches is reported is the matcher's rule.
class SrcEditTextMatcher {
public:
  virtual ~SrcEditTextMatcher() = default;
  virtual bool Match(std::u16string_view text, std::size_t& start, std::size_t& end) = 0;
};

// Where a search found its match: the 1-based line number and the match's
// offsets in that line.
struct SrcEditFound {
  PVInt32 lineNumber = 0;
  PVInt32 start = 0;
  PVInt32 end = 0;
};

// From the offset in the line to the text end; with wrap on from the first
// line again up to and including the starting line (its whole text).
// Without a match false, and found is left as it was.
bool srcEditFindForward(const SrcEditBuffer& buffer, const SrcEditLine* line, PVInt32 offset, SrcEditTextMatcher& matcher,
                        bool wrap, SrcEditFound& found);
// Over the characters before the offset, then each earlier line; with wrap
// on from the last line back to the starting line (its whole text).
bool srcEditFindBackward(const SrcEditBuffer& buffer, const SrcEditLine* line, PVInt32 offset, SrcEditTextMatcher& matcher,
                         bool wrap, SrcEditFound& found);
