/*
 * Converts a form's rectangle between the display's units and units relative to its text height,
 * and writes or reads it with the form's image. Writing scales first; reading mirrors the field
 * order and scales back last.
 */
#include "script/forms/slformfile.h"

#include "script/slarchive.h"

namespace {

constexpr std::int64_t kScale = 100000;

// The product is formed in 64 bits, since a 32-bit one could overflow. A zero divisor returns the
// value unscaled.
PVInt32 scale(PVInt32 value, std::int64_t multiplier, std::int64_t divisor) {
  if (divisor == 0) return value;
  return static_cast<PVInt32>(static_cast<std::int64_t>(value) * multiplier / divisor);
}

}  // namespace

SLFormRect slFormRectToStored(const SLFormRect& rect, PVInt32 textHeight) {
  SLFormRect stored = rect;
  stored.right = scale(rect.right, kScale, textHeight);
  stored.bottom = scale(rect.bottom, kScale, textHeight);
  return stored;
}

SLFormRect slFormRectFromStored(const SLFormRect& stored, PVInt32 textHeight) {
  SLFormRect rect = stored;
  const PVInt32 right = scale(stored.right, textHeight, kScale);
  const PVInt32 bottom = scale(stored.bottom, textHeight, kScale);
  // Both sides are replaced or neither. At text height 16 a stored right of 1875000 gives 300, but
  // a stored 5 gives 80 / 100000 = 0, so both stored values stay.
  if (right != 0 && bottom != 0) {
    rect.right = right;
    rect.bottom = bottom;
  }
  return rect;
}

void slWriteFormState(CSLArchiveWriter& archive, const SLFormRect& rect, PVInt32 textHeight,
                      std::span<const std::uint8_t> image) {
  const SLFormRect stored = slFormRectToStored(rect, textHeight);
  archive.WriteUInt32(static_cast<PVUInt32>(image.size()));
  for (PVInt32 value : {stored.left, stored.top, stored.right, stored.bottom})
    archive.WriteUInt32(static_cast<PVUInt32>(value));
  for (std::uint8_t byte : image) archive.WriteUInt8(byte);
}

SLFormState slReadFormState(CSLArchiveReader& archive, PVInt32 textHeight) {
  const PVUInt32 size = archive.ReadUInt32();
  SLFormRect stored;
  for (PVInt32* value : {&stored.left, &stored.top, &stored.right, &stored.bottom})
    *value = static_cast<PVInt32>(archive.ReadUInt32());
  const std::span<const PVUInt8> bytes = archive.ReadBytes(size);
  return {slFormRectFromStored(stored, textHeight), std::vector<std::uint8_t>(bytes.begin(), bytes.end())};
}
