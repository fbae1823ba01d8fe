/*
 * Converts text piece by piece through a fixed stack buffer and passes each piece to the sink; the
 * constructor settles encoding and codec as a pair, and WriteBOM sends its mark through Write.
 */
#include "base/encoding/pvencodedwriter.h"

#include "base/encoding/pvcharcodec.h"

#include <utility>

namespace {

constexpr std::size_t kChunkBytes = 1024;

}  // namespace

PVEncodedWriter::PVEncodedWriter(Sink sink, PVFileEncoding encoding)
    : sink_(std::move(sink)), encoding_(encoding), codec_(pvFindCodec(encoding)) {
  if (!codec_) {
    encoding_ = PVFileEncoding::Utf8;
    codec_ = pvFindCodec(encoding_);
  }
}

void PVEncodedWriter::Write(const PVWChar* text, std::size_t count) {
  PVUInt8 buffer[kChunkBytes];
  const PVWChar* cursor = text;
  const PVWChar* end = text + count;
  while (cursor < end) {
    // The loop never moves the cursor itself: Encode advances it, and the next round goes on from
    // there.
    const std::size_t n = codec_->Encode(cursor, end, buffer, buffer + kChunkBytes);
    sink_(buffer, n);
  }
}

void PVEncodedWriter::WriteBOM() {
  if (encoding_ == PVFileEncoding::SingleByte) return;
  const PVWChar mark = 0xFEFF;
  Write(&mark, 1);
}
