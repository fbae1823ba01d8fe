#pragma once

#include "base/core/pvtypes.h"

#include <cstddef>
#include <string_view>

class SrcEditBuffer;
class SrcEditColourSink;

// Colours the body of a SCRIPT element with the buffer's colouring profile:
// comments of its two kinds, quoted strings, keywords and numbers.
class SrcEditScriptScanner {
public:
  explicit SrcEditScriptScanner(SrcEditBuffer& buffer) : buffer_(buffer) {}
  void SetSink(SrcEditColourSink* sink) { sink_ = sink; }

  // Scans [a, b) of the text from the state; returns the state at b. Runs go
  // to the sink when `report` is set.
  PVInt32 ScanScript(std::u16string_view text, std::size_t a, std::size_t b, PVInt32 state, bool report);

private:
  // [a, b) of a comment or a string; the index after its end and the next state.
  std::size_t ScanClosed(std::u16string_view text, std::size_t a, std::size_t b, std::u16string_view end,
                         PVInt32& state) const;
  void ReportWords(std::u16string_view text, std::size_t a, std::size_t b);
  void Report(std::size_t start, std::size_t end, PVInt32 kind);

  SrcEditBuffer& buffer_;
  SrcEditColourSink* sink_ = nullptr;
  bool reporting_ = false;
};
