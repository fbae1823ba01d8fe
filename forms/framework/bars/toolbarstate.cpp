#include "forms/framework/bars/toolbarstate.h"

#include "base/core/pviofailure.h"
#include "platform/registry/pvappprofile.h"
#include "platform/registry/pvregistry.h"
#include "platform/text/pvutf.h"
#include "script/slarchive.h"

#include <cstdio>

namespace {

void putLittle32(std::vector<PVUInt8>& out, PVUInt32 value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(PVUInt8(value >> shift));
}

PVUInt32 getLittle32(std::span<const PVUInt8> bytes, std::size_t at) {
  return PVUInt32(bytes[at]) | PVUInt32(bytes[at + 1]) << 8 | PVUInt32(bytes[at + 2]) << 16 |
         PVUInt32(bytes[at + 3]) << 24;
}

}  // namespace

std::vector<PVUInt8> LarkEncodeToolBarState(std::span<const LarkToolBarButton> buttons) {
  std::vector<PVUInt8> block;
  block.reserve(4 + kLarkToolBarRecordBytes * buttons.size());
  putLittle32(block, PVUInt32(buttons.size()));
  for (const LarkToolBarButton& button : buttons) {
    putLittle32(block, PVUInt32(button.image));
    putLittle32(block, PVUInt32(button.command));
    block.push_back(button.state);
    block.push_back(button.style);
    block.push_back(0);
    block.push_back(0);
    putLittle32(block, button.data);
    putLittle32(block, PVUInt32(button.string));
  }
  return block;
}

std::optional<std::vector<LarkToolBarButton>> LarkDecodeToolBarState(std::span<const PVUInt8> block) {
  if (block.size() < 4) return std::nullopt;
  const PVInt32 count = PVInt32(getLittle32(block, 0));
  if (count < 0 || (block.size() - 4) / kLarkToolBarRecordBytes < std::size_t(count)) return std::nullopt;
  std::vector<LarkToolBarButton> buttons(static_cast<std::size_t>(count));
  std::size_t at = 4;
  for (LarkToolBarButton& button : buttons) {
    button.image = PVInt32(getLittle32(block, at));
    button.command = PVInt32(getLittle32(block, at + 4));
    button.state = block[at + 8];
    button.style = block[at + 9];
    button.data = getLittle32(block, at + 12);
    button.string = PVInt32(getLittle32(block, at + 16));
    at += kLarkToolBarRecordBytes;
  }
  return buttons;
}

std::u16string LarkToolBarStateEntry(PVUInt32 barId) {
  char entry[32];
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
  if (!buttons) archive.Throw(PVIOFailure::kDamagedData);
  return std::move(*buttons);
}
