#include "cmdbars/pvcmdbarids.h"

namespace {

constexpr PVCmdId kShift = 16;
constexpr PVCmdId kLastUniquenessStep = 65534;

bool inPopupRanges(PVCmdId id) {
  return pvInCmdIdRange(id, 0x88000001, 0x88000080) || pvInCmdIdRange(id, 0x48000001, 0x48000080);
}

bool inModuleBlock(int id, const std::vector<PVCommandBlock>& blocks, bool first) {
  for (const PVCommandBlock& block : blocks)
    if (first ? id == block.first : id > block.first && id <= block.first + block.count) return true;
  return false;
}

std::optional<std::size_t> promptEnd(std::u16string_view text) {
  const std::size_t newline = text.find(u'\n');
  if (newline == std::u16string_view::npos || newline == 0) return std::nullopt;
  return newline;
}

}  // namespace

std::optional<PVCmdId> PVCmdIdRange::Allocate(const std::function<bool(PVCmdId)>& isBound) {
  if (next_ <= last_) return next_++;
  for (PVCmdId id = first_; id < last_; ++id)
    if (!isBound(id)) return id;
  return std::nullopt;
}

bool pvIsDynamicCommandId(PVCmdId id) { return pvInCmdIdRange(id, 3000, 4999) || inPopupRanges(id); }

bool pvIsUserCommandId(PVCmdId id) { return pvIsDynamicCommandId(id) || pvInCmdIdRange(id, 0x80000001, 0x80000080); }

PVUid pvAllocateUid(PVCmdId id, bool builtIn, std::uint32_t nowSeconds, const std::function<bool(PVUid)>& isTaken) {
  if (id == 0) return 0;
  const PVUid base = builtIn ? id : id + (nowSeconds << kShift);
  if (!isTaken(base)) return base;
  for (PVUid n = 1; n < kLastUniquenessStep; ++n) {
    const PVUid candidate = base | (n << kShift);
    if (!isTaken(candidate)) return candidate;
  }
  return base | (kLastUniquenessStep << kShift);
}

PVUid pvCaptionUidBase(std::u16string_view caption) {
  if (caption.empty()) return 0;
  PVUid base = 0xFFFF0000;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    const PVUid c = caption[i];
    const PVUid index = static_cast<PVUid>(i);
    if (i % 2 == 0)
      base += c - index;
    else
      base -= c + index;
  }
  return base;
}

PVUid pvAllocateUidFromCaption(std::u16string_view caption, bool builtIn, std::uint32_t nowSeconds,
                               const std::function<bool(PVUid)>& isTaken) {
  if (caption.empty()) return 0;
  return pvAllocateUid(pvCaptionUidBase(caption), builtIn, nowSeconds, isTaken);
}

bool pvIsFixedCommand(int id, const std::vector<PVCommandBlock>& moduleBlocks) {
  return (id >= 30001 && id <= 30016) || id == 43031 || id == 57616 || inModuleBlock(id, moduleBlocks, true);
}

bool pvIsHiddenCommand(int id, const std::vector<PVCommandBlock>& moduleBlocks) {
  return (id >= 57617 && id <= 57631) || (id >= 43032 && id <= 43038) || (id >= 65280 && id <= 65535) ||
         inModuleBlock(id, moduleBlocks, false);
}

std::optional<std::u16string> pvPromptPart(std::u16string_view commandText) {
  const std::optional<std::size_t> end = promptEnd(commandText);
  if (!end) return std::nullopt;
  return std::u16string(commandText.substr(0, *end));
}

std::optional<std::u16string> pvToolTipPart(std::u16string_view commandText) {
  const std::optional<std::size_t> end = promptEnd(commandText);
  if (!end) return std::nullopt;
  return std::u16string(commandText.substr(*end + 1));
}
