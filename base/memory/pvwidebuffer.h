#pragma once

#include "base/streams/pvtextsink.h"

#include <cstddef>

// A growable UTF-16 text, always terminated when it has data, with one
// position where appending writes and ReadLine reads. The program's small text
// files are assembled in one before they are written, and the configuration
// library reads its lines from one.
class PVWideBuffer : public PVTextSink {
public:
  // Room for capacity characters and the terminator; none for 0.
  explicit PVWideBuffer(std::size_t capacity = 0);
  ~PVWideBuffer() override;
  PVWideBuffer(const PVWideBuffer&) = delete;
  PVWideBuffer& operator=(const PVWideBuffer&) = delete;

  std::size_t GetLength() const override { return length_; }
  // Copies characters from the position up to and including a line feed (a
  // CR LF pair reads as one line feed) or until limit - 1 are stored, so a
  // long line comes in pieces. Null at the end, at a NUL character in the
  // text, and for a limit below 2.
  PVWChar* ReadLine(PVWChar* out, std::size_t limit) override;
  // Writes at the position and moves it past the characters.
  void Append(const PVWChar* chars, std::size_t count) override;
  void AppendString(const PVWChar* text) override;
  void AppendChar(PVWChar c) override { Append(&c, 1); }
  bool AppendFormatArgs(const PVWChar* format, std::span<const PVFormatArg> args) override;
  // Empties the text; the capacity stays.
  void Clear() override;

  // The text (the empty text when there is no data).
  const PVWChar* GetData() const { return data_ ? data_ : u""; }
  std::size_t GetPosition() const { return position_; }
  std::size_t GetCapacity() const { return capacity_; }
  // Takes a terminated heap string (pvMalloc) of count characters as the
  // text, freeing the present one; the position goes to the start.
  void Attach(PVWChar* text, std::size_t count);
  // Any of the characters is above U+00FF.
  bool HasWideChars() const;

private:
  std::size_t position_ = 0;  // characters
  std::size_t length_ = 0;
  std::size_t capacity_ = 0;  // without the terminator
  PVWChar* data_ = nullptr;
};
