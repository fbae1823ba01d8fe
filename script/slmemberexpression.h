#pragma once

#include "script/slformater.h"

#include <cstddef>
#include <string_view>

// Pieces shared by the ways of finding the object and member around a position.

struct SLWordSpan {
  std::size_t start = 0;
  std::size_t end = 0;
  bool empty() const { return start == end; }
};

// Where a run of characters that pass the test ends, walking back from end.
template <class Test>
std::size_t slSkipBackward(std::u16string_view text, std::size_t end, Test test) {
  while (end > 0 && test(text[end - 1])) --end;
  return end;
}

// The word that runs through the position: back and forward over characters
// that pass the test.
template <class Test>
SLWordSpan slWordAround(std::u16string_view text, std::size_t position, Test test) {
  std::size_t end = position;
  while (end < text.size() && test(text[end])) ++end;
  return {slSkipBackward(text, position, test), end};
}

inline void slTakeMember(std::u16string_view text, SLWordSpan span, SLMemberExpression& result) {
  result.member = text.substr(span.start, span.end - span.start);
  result.memberStart = span.empty() ? -1 : PVInt32(span.start);
}

inline void slTakeObject(std::u16string_view text, SLWordSpan span, SLMemberExpression& result) {
  result.object = text.substr(span.start, span.end - span.start);
  result.objectStart = span.empty() ? -1 : PVInt32(span.start);
}
