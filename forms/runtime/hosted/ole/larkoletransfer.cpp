/*
 * Packs form objects into a block of bytes and reads them back, and turns a device-independent
 * bitmap in memory into the image of a bitmap file. Objects are written as a 16-bit count followed
 * by their records. Reading gives all the objects or none.
 */
#include "forms/runtime/hosted/ole/larkoletransfer.h"

#include "base/core/pvfailure.h"
#include "base/core/pviofailure.h"
#include "forms/framework/larkob.h"
#include "script/slarchive.h"

#include <limits>

namespace {

constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::size_t kInfoHeaderBytes = 40;
constexpr PVUInt16 kBitmapFileType = 0x4D42;  // "BM"
constexpr PVUInt32 kUncompressed = 0;

void discardAll(std::vector<CLarkOb*>& objects) {
  for (CLarkOb* object : objects) object->Discard();
  objects.clear();
}

void put16(std::vector<PVUInt8>& out, PVUInt16 value) {
  out.push_back(PVUInt8(value)), out.push_back(PVUInt8(value >> 8));
}
void put32(std::vector<PVUInt8>& out, PVUInt32 value) {
  put16(out, PVUInt16(value)), put16(out, PVUInt16(value >> 16));
}
// Bytes are joined lowest first, whatever the machine's own order. There is no bounds check, so
// callers test the size beforehand.
PVUInt32 read32(std::span<const PVUInt8> bytes, std::size_t at) {
  return PVUInt32(bytes[at]) | PVUInt32(bytes[at + 1]) << 8 | PVUInt32(bytes[at + 2]) << 16 |
         PVUInt32(bytes[at + 3]) << 24;
}
PVUInt16 read16(std::span<const PVUInt8> bytes, std::size_t at) {
  return PVUInt16(bytes[at] | bytes[at + 1] << 8);
}

}  // namespace

std::vector<PVUInt8> LarkSaveObjects(std::span<CLarkOb* const> objects) {
  CSLArchiveWriter archive;
  archive.WriteUInt16(PVUInt16(objects.size()));
  for (CLarkOb* object : objects) {
    // The anchor use is cleared on a clone, so the object on the form keeps its own.
    CLarkOb* clone = object->Clone();
    if (!clone) continue;
    clone->ClearAnchorUse();
    LarkWriteFormObject(archive, *clone);
    clone->Discard();
  }
  return archive.Bytes();
}

// The caller owns the objects returned. An empty result can mean an empty block as well as an
// unreadable one.
std::vector<CLarkOb*> LarkReadObjects(std::span<const PVUInt8> block) {
  std::vector<CLarkOb*> objects;
  CSLArchiveReader archive(block, u"clipboard");
  try {
    const std::size_t count = archive.ReadUInt16();
    // Every record takes at least its class reference.
    if (count > archive.Remaining() / 2) return objects;
    for (std::size_t i = 0; i < count; ++i) {
      CLarkOb* object = LarkReadFormObject(archive);
      if (!object) {
        discardAll(objects);
        return objects;
      }
      objects.push_back(object);
    }
  } catch (Failure* failure) {
    // Objects already read are released before the failure's type is looked at, so they do not
    // leak when it is thrown on.
    discardAll(objects);
    if (!dynamic_cast<PVIOFailure*>(failure)) throw;
    pvDiscardFailure(failure);
  } catch (const std::bad_alloc&) {
    discardAll(objects);
  }
  return objects;
}

std::size_t LarkObjectCount(std::span<const PVUInt8> block) {
  return block.size() < 2 ? 0 : read16(block, 0);
}

std::vector<PVUInt8> LarkDibFileImage(std::span<const PVUInt8> dib) {
  if (dib.size() < kInfoHeaderBytes || read32(dib, 0) != kInfoHeaderBytes) return {};
  const PVUInt32 planes = read16(dib, 12), bitCount = read16(dib, 14);
  const PVUInt32 used = read32(dib, 32);
  const PVUInt64 depth = PVUInt64(planes) * bitCount;
  PVUInt64 entries = 0;
  // Below 16 bits a pixel there is a colour table; a used count of 0 means the full one. At 8 bits
  // that is 256 entries, or 1024 bytes.
  if (depth < 16) entries = used != 0 ? used : (PVUInt64(1) << depth);
  const PVUInt64 table = entries * 4;
  PVUInt64 imageSize = read32(dib, 20);
  // Uncompressed bitmaps may leave their size unset: their rows give it.
  if (imageSize == 0 && read32(dib, 16) == kUncompressed) {
    const PVInt32 width = PVInt32(read32(dib, 4)), height = PVInt32(read32(dib, 8));
    // Rows are padded to four bytes: 3 pixels at 24 bits are 72 bits, giving a stride of 12. A
    // negative height marks a top-down bitmap, so its absolute value is used.
    const PVUInt64 stride = (PVUInt64(width < 0 ? 0 : width) * depth + 31) / 32 * 4;
    imageSize = stride * PVUInt64(height < 0 ? -PVInt64(height) : PVInt64(height));
  }
  const PVUInt64 payload = kInfoHeaderBytes + table + imageSize;
  if (payload > dib.size() || kFileHeaderBytes + payload > std::numeric_limits<PVUInt32>::max()) return {};
  std::vector<PVUInt8> image;
  image.reserve(std::size_t(kFileHeaderBytes + payload));
  put16(image, kBitmapFileType);
  put32(image, PVUInt32(kFileHeaderBytes + payload));
  put16(image, 0), put16(image, 0);
  // This is where the pixels start in the file: 14 + 40 + 1024 = 1078 for a full 8-bit table.
  put32(image, PVUInt32(kFileHeaderBytes + kInfoHeaderBytes + table));
  image.insert(image.end(), dib.begin(), dib.begin() + std::ptrdiff_t(payload));
  return image;
}
