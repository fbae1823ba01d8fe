/*
 * Captures a form as a small bitmap and stores it as a record that is located from the end of a
 * file. Render fills the image, Write appends it with its lengths and magic, and the readers go
 * the other way: ReadFromFile fetches just the tail and leaves the checks of the block to
 * ReadFromBytes. The record has to be the last thing written, since reading starts at the final
 * four bytes.
 */
#include "forms/runtime/file/thumbnail.h"

#include "forms/framework/bitmaps/larkdib.h"
#include "forms/framework/viewobs/larkviewob.h"
#include "forms/runtime/view/larkrunview.h"
#include "script/slarchive.h"

#include <fstream>

namespace {

// The tag and the image size in front of the image.
constexpr std::size_t kBlockHeaderSize = 6;
// The block length and the magic behind the block.
constexpr std::size_t kTrailerSize = 8;

// Reads four bytes, lowest first; the caller makes sure that offset + 3 is inside the span. Each
// byte is widened before its shift, as a byte of 0x80 or more shifted by 24 would overflow a
// signed int.
PVUInt32 field32(std::span<const PVUInt8> bytes, std::size_t offset) {
  return PVUInt32(bytes[offset]) | PVUInt32(bytes[offset + 1]) << 8 | PVUInt32(bytes[offset + 2]) << 16 |
         PVUInt32(bytes[offset + 3]) << 24;
}

// The picture's colours: 4 bits a pixel, run-length encoded where that is shorter.
constexpr int kPictureBits = 4;

// A design view's objects drawn as they run, for the time it lives.
class DrawnAsRunning {
public:
  // SetDesignFlag hands back the earlier flag, which the destructor restores, so the view must
  // outlive this object.
  explicit DrawnAsRunning(CLarkRunView& view) : m_view(view), m_bDesign(view.SetDesignFlag(false)) {}
  ~DrawnAsRunning() { m_view.SetDesignFlag(m_bDesign); }
  DrawnAsRunning(const DrawnAsRunning&) = delete;
  DrawnAsRunning& operator=(const DrawnAsRunning&) = delete;

private:
  CLarkRunView& m_view;
  bool m_bDesign;
};

}  // namespace

bool CThumbnail::Render(CLarkRunView& view, ILarkDC& window) {
  // Cleared first, so that an early return can't leave the picture of an earlier call.
  m_image.clear();
  const CLarkViewOb* viewOb = view.GetViewObject();
  LarkRect rect{0, 0, view.GetClientSize().cx, view.GetClientSize().cy};
  if (view.IsScaled()) {
    rect.right = viewOb->m_nScrollWidth;
    rect.bottom = viewOb->m_nScrollHeight;
  }
  if (rect.IsEmpty()) return true;
  const std::unique_ptr<ILarkDC> picture = window.CreateMemoryDC({rect.Width(), rect.Height()});
  if (!picture) return true;
  const LarkColor background =
      viewOb ? LarkColor(viewOb->GetEffectiveBackColor()) : window.GetSysColor(LarkSysColor::ButtonFace);
  picture->FillRect(rect, background);
  picture->SetPrinting(true);
  {
    // The inner block ends the guard's life right after drawing, before the bitmap is made.
    const DrawnAsRunning running(view);
    view.DrawObjects(*picture, rect);
  }
  CDib dib;
  if (dib.CreateFromDC(*picture, kPictureBits, true)) m_image = dib.GetFileImage();
  return true;
}

void CThumbnail::Write(CSLArchiveWriter& archive) const {
  if (m_image.empty()) return;
  archive.WriteUInt16(kBitmapTag);
  archive.WriteUInt32(PVUInt32(m_image.size()));
  archive.WriteBytes(m_image);
  // The length counts tag, size field and image but not the trailer: a 7-byte image gives 13.
  archive.WriteUInt32(PVUInt32(kBlockHeaderSize + m_image.size()));
  archive.WriteUInt32(kMagic);
}

bool CThumbnail::ReadFromBytes(std::span<const PVUInt8> file) {
  // At least 14 bytes are needed, which also keeps the subtractions below from wrapping.
  if (file.size() < kTrailerSize + kBlockHeaderSize) return false;
  if (field32(file, file.size() - 4) != kMagic) return false;
  const std::size_t blockLength = field32(file, file.size() - kTrailerSize);
  if (blockLength < kBlockHeaderSize || blockLength > file.size() - kTrailerSize) return false;
  // In a 25-byte file with a block length of 13, the block starts at 25 - 8 - 13 = 4.
  const std::span<const PVUInt8> block = file.subspan(file.size() - kTrailerSize - blockLength, blockLength);
  if (PVUInt16(block[0] | block[1] << 8) != kBitmapTag) return false;
  if (field32(block, 2) != blockLength - kBlockHeaderSize) return false;
  m_image.assign(block.begin() + kBlockHeaderSize, block.end());
  return true;
}

bool CThumbnail::ReadFromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::streamoff size = in.tellg();
  if (size < std::streamoff(kTrailerSize + kBlockHeaderSize)) return false;
  // Only the trailer and the block it measures are read, whatever the file's size.
  PVUInt8 trailer[kTrailerSize];
  in.seekg(size - std::streamoff(kTrailerSize));
  if (!in.read(reinterpret_cast<char*>(trailer), kTrailerSize)) return false;
  if (field32(trailer, 4) != kMagic) return false;
  const std::streamoff blockLength = field32(trailer, 0);
  // Checked before the buffer is allocated, so a damaged length can't ask for more than the file
  // holds. A length under 6 gets through here and is refused by ReadFromBytes.
  if (blockLength > size - std::streamoff(kTrailerSize)) return false;
  std::vector<PVUInt8> tail(std::size_t(blockLength) + kTrailerSize);
  in.seekg(size - std::streamoff(tail.size()));
  if (!in.read(reinterpret_cast<char*>(tail.data()), std::streamsize(tail.size()))) return false;
  return ReadFromBytes(tail);
}
