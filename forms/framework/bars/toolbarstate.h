#pragma once

#include "forms/framework/bars/toolbarbutton.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

class CSLArchiveReader;
class CSLArchiveWriter;
class PVAppProfile;

// The stored form of a bar's buttons, little-endian: a signed 32-bit count,
// then 20 bytes a button (image, command, state, style, two reserved bytes,
// data, string).
inline constexpr std::size_t kLarkToolBarRecordBytes = 20;

std::vector<PVUInt8> LarkEncodeToolBarState(std::span<const LarkToolBarButton> buttons);
// None when the block is shorter than its count promises or the count is negative.
std::optional<std::vector<LarkToolBarButton>> LarkDecodeToolBarState(std::span<const PVUInt8> block);

// The profile entry a bar's block is kept under: "ToolBar State(0x%04X)"
// with the low 16 bits of the bar's control id.
std::u16string LarkToolBarStateEntry(PVUInt32 barId);
// The integer entry that gives the bar's separators their width.
inline constexpr std::u16string_view kLarkSeparatorWidthEntry = u"Separator Width";

void LarkSaveToolBarState(PVAppProfile& profile, std::u16string_view section, PVUInt32 barId,
                          std::span<const LarkToolBarButton> buttons);
// None when the section has no such entry or it is no block.
std::optional<std::vector<LarkToolBarButton>> LarkLoadToolBarState(const PVAppProfile& profile,
                                                                   std::u16string_view section, PVUInt32 barId);

// In an archive the block follows its size in bytes as 16 bits.
void LarkWriteToolBarState(CSLArchiveWriter& archive, std::span<const LarkToolBarButton> buttons);
// Raises the archive's failure when the archive ends early or the block is damaged.
std::vector<LarkToolBarButton> LarkReadToolBarState(CSLArchiveReader& archive);
