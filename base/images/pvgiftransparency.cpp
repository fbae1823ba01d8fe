// Reads just enough of a GIF file to find which palette index its first
// graphic control extension marks as transparent.
#include "base/images/pvgiftransparency.h"

#include "base/images/pvimageerror.h"
#include "platform/text/pvutf.h"

#include <cstring>
#include <fstream>

namespace {

constexpr int kTrailer = ';';
constexpr int kExtension = '!';
constexpr int kImageDescriptor = ',';
constexpr int kGraphicControl = 0xF9;

// Walks an open file once from front to back: Read checks the signature and steps over the screen
// descriptor and global palette, ReadBlocks goes from block to block, and ReadExtension picks up
// the index on the way. Nothing rewinds the stream, so an object serves for one Read.
class GifReader {
public:
  explicit GifReader(std::ifstream& in) : in_(in) {}

  PVInt32 Read() {
    unsigned char magic[6];
    if (!ReadBytes(magic, 6)) return Fail(pvimage::kBadImage);
    // Fewer than six bytes are a bad image; a different start is not an image at all.
    if (std::memcmp(magic, "GIF", 3) != 0) return Fail(pvimage::kNotAnImage);
    if (std::memcmp(magic + 3, "87a", 3) != 0 && std::memcmp(magic + 3, "89a", 3) != 0)
      return Fail(pvimage::kBadImage);
    unsigned char screen[7];
    if (!ReadBytes(screen, 7)) return Fail(pvimage::kBadImage);
    if (screen[4] & 0x80) {
      // The low three bits give the palette size: 7 means 2 << 7 = 256 colours, so 768 bytes are
      // skipped.
      const int colours = 2 << (screen[4] & 0x07);
      if (!Skip(colours * 3)) return Fail(pvimage::kBadImage);
    }
    return ReadBlocks();
  }

private:
  PVInt32 ReadBlocks() {
    for (;;) {
      const int introducer = in_.get();
      if (introducer == std::char_traits<char>::eof()) return Fail(pvimage::kBadImage);
      if (introducer == kTrailer) return Fail(pvimage::kBadImage);  // no image in the file
      // The first image ends the search. If no extension gave an index, this is still the initial
      // -1, and no error code is set.
      if (introducer == kImageDescriptor) return transparent_;
      // A byte that introduces no block is stepped over.
      if (introducer != kExtension) continue;
      const int label = in_.get();
      if (label == std::char_traits<char>::eof()) return Fail(pvimage::kBadImage);
      if (!ReadExtension(label)) return Fail(pvimage::kBadImage);
    }
  }

  bool ReadExtension(int label) {
    if (label == kGraphicControl) {
      const int length = in_.get();
      if (length == std::char_traits<char>::eof()) return false;
      // The length comes from one byte, so 255 is the most it can ask for.
      unsigned char block[255];
      if (!ReadBytes(block, length)) return false;
      // A later extension without the transparency bit keeps the earlier index.
      if (length >= 4 && (block[0] & 0x01)) transparent_ = block[3];
      // A zero length is already the terminator; SkipSubBlocks would take the next block's first
      // byte for a length.
      if (length == 0) return true;
    }
    return SkipSubBlocks();
  }

  bool SkipSubBlocks() {
    for (;;) {
      const int length = in_.get();
      if (length == std::char_traits<char>::eof()) return false;
      if (length == 0) return true;
      if (!Skip(length)) return false;
    }
  }

  bool ReadBytes(unsigned char* out, int n) {
    in_.read(reinterpret_cast<char*>(out), n);
    return in_.gcount() == n;
  }
  bool Skip(int n) {
    in_.ignore(n);
    return in_.gcount() == n;
  }
  PVInt32 Fail(PVInt32 code) {
    pvSetImageLoadError(code);
    return -1;
  }

  std::ifstream& in_;
  PVInt32 transparent_ = -1;
};

}  // namespace

PVInt32 pvReadGifTransparentIndex(const std::u16string& fileName) {
  std::ifstream in(pvToUtf8(fileName), std::ios::binary);
  if (!in) {
    pvSetImageLoadError(pvimage::kBadImage);
    return -1;
  }
  return GifReader(in).Read();
}
