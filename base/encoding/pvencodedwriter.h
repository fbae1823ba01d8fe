#pragma once

#include "base/encoding/pvfileencoding.h"
#include "base/core/pvtypes.h"

#include <cstddef>
#include <functional>

class PVCharCodec;

// Encodes text in a file encoding and hands the bytes to a sink, 1,024 at a
// time. It lives for one write and does not own its sink.
class PVEncodedWriter {
public:
  using Sink = std::function<void(const PVUInt8* bytes, std::size_t count)>;

  // An encoding without a codec is written as UTF-8, which loses nothing.
  PVEncodedWriter(Sink sink, PVFileEncoding encoding);

  void Write(const PVWChar* text, std::size_t count);
  // U+FEFF in the encoding: EF BB BF, FF FE or FE FF; nothing for SingleByte.
  void WriteBOM();

private:
  Sink sink_;
  PVFileEncoding encoding_;
  const PVCharCodec* codec_;
};
