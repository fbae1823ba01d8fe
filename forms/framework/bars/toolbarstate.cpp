/*
 * Converts a bar's buttons to a byte block and back, and keeps that block either in the registry
 * under a profile section or in an archive after a two-byte size. Both ways share the encoder and
 * decoder, so a change of the record layout has to be made in both functions and affects saved
 * values and archives alike. The decoder answers a damaged block with nullopt; loading passes that
 * on, while the archive reader turns it into a failure.
 */
#include "forms/framework/bars/toolbarstate.h"

#include "base/core/pviofailure.h"
#include "forms/framework/bitmaps/larkdib.h"
#include "platform/registry/pvappprofile.h"
#include "platform/registry/pvregistry.h"
#include "platform/text/pvutf.h"
#include "script/slarchive.h"

#include <cstdio>

std::vector<PVUInt8> LarkEncodeToolBarState(std::span<const LarkToolBarButton> buttons) {
  // The two reserved bytes of each button stay 0.
  std::vector<PVUInt8> block(4 + kLarkToolBarRecordBytes * buttons.size());
  LarkDibWrite32(block, 0, PVUInt32(buttons.size()));
  std::size_t at = 4;
  for (const LarkToolBarButton& button : buttons) {
    LarkDibWrite32(block, at, PVUInt32(button.image));
    LarkDibWrite32(block, at + 4, PVUInt32(button.command));
    block[at + 8] = button.state;
    block[at + 9] = button.style;
    // Offsets 10 and 11 are the reserved bytes, so the data starts at 12.
    LarkDibWrite32(block, at + 12, button.data);
    LarkDibWrite32(block, at + 16, PVUInt32(button.string));
    at += kLarkToolBarRecordBytes;
  }
  return block;
}

std::optional<std::vector<LarkToolBarButton>> LarkDecodeToolBarState(std::span<const PVUInt8> block) {
  if (block.size() < 4) return std::nullopt;
  const PVInt32 count = PVInt32(LarkDibRead32(block, 0));
  // Dividing the bytes present avoids multiplying a huge count, and checking before the vector is
  // made keeps such a count from causing a large allocation. Bytes after the last record are
  // ignored.
  if (count < 0 || (block.size() - 4) / kLarkToolBarRecordBytes < std::size_t(count)) return std::nullopt;
  std::vector<LarkToolBarButton> buttons(static_cast<std::size_t>(count));
  std::size_t at = 4;
  for (LarkToolBarButton& button : buttons) {
    button.image = PVInt32(LarkDibRead32(block, at));
    button.command = PVInt32(LarkDibRead32(block, at + 4));
    button.state = block[at + 8];
    button.style = block[at + 9];
    button.data = LarkDibRead32(block, at + 12);
    button.string = PVInt32(LarkDibRead32(block, at + 16));
    at += kLarkToolBarRecordBytes;
  }
  return buttons;
}

std::u16string LarkToolBarStateEntry(PVUInt32 barId) {
  char entry[32];
  // The mask keeps the id to four digits: 0x1E801 gives 0xE801.
  std::snprintf(entry, sizeof entry, "ToolBar State(0x%04X)", unsigned(barId & 0xFFFF));
  return pvFromUtf8(entry);
}

void LarkSaveToolBarState(PVAppProfile& profile, std::u16string_view section, PVUInt32 barId,
                          std::span<const LarkToolBarButton> buttons) {
  profile.GetRegistry().SetBinary(profile.SectionKey(section), LarkToolBarStateEntry(barId),
                                  LarkEncodeToolBarState(buttons));
}

std::optional<std::vector<LarkToolBarButton>> LarkLoadToolBarState(const PVAppProfile& profile,
                                                                   std::u16string_view section, PVUInt32 barId) {
  const std::optional<PVRegistry::Binary> block =
      profile.GetRegistry().GetBinary(profile.SectionKey(section), LarkToolBarStateEntry(barId));
  // Missing and damaged values both end as nullopt, so a caller cannot tell them apart.
  if (!block) return std::nullopt;
  return LarkDecodeToolBarState(*block);
}

void LarkWriteToolBarState(CSLArchiveWriter& archive, std::span<const LarkToolBarButton> buttons) {
  const std::vector<PVUInt8> block = LarkEncodeToolBarState(buttons);
  archive.WriteUInt16(PVUInt16(block.size()));
  archive.WriteBytes(block);
}

std::vector<LarkToolBarButton> LarkReadToolBarState(CSLArchiveReader& archive) {
  const PVUInt16 size = archive.ReadUInt16();
  std::optional<std::vector<LarkToolBarButton>> buttons = LarkDecodeToolBarState(archive.ReadBytes(size));
  // The dereference below relies on Throw not returning.
  if (!buttons) archive.Throw(PVIOFailure::kDamagedData);
  return std::move(*buttons);
}
