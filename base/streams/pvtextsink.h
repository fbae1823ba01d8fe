#pragma once

#include "base/core/pvtypes.h"
#include "platform/text/pvformatarg.h"

#include <cstddef>
#include <span>

// Somewhere to append text and read it back line by line.
class PVTextSink {
public:
  virtual ~PVTextSink() = default;

  virtual std::size_t GetLength() const = 0;
  // The next line into out (at most limit - 1 characters and a terminator);
  // null at the end.
  virtual PVWChar* ReadLine(PVWChar* out, std::size_t limit) = 0;
  virtual void Append(const PVWChar* chars, std::size_t count) = 0;
  virtual void AppendString(const PVWChar* text) = 0;
  virtual void AppendChar(PVWChar c) = 0;
  // Appends the text of a wide printf format (platform/text/pvprintf.h);
  // false, and nothing appended, for a bad format or arguments.
  virtual bool AppendFormatArgs(const PVWChar* format, std::span<const PVFormatArg> args) = 0;
  virtual void Clear() = 0;

  template <class... A>
  bool AppendFormat(const PVWChar* format, const A&... args) {
    const PVFormatArg list[] = {PVFormatArg(args)..., PVFormatArg(0)};
    return AppendFormatArgs(format, std::span<const PVFormatArg>(list, sizeof...(A)));
  }
};
