#include "engine/editor/pvembeddeditems.h"

#include <algorithm>

namespace {

constexpr PVInt32 kGet = 2;
constexpr PVInt32 kPut = 4;
constexpr std::u16string_view kPropertyValue = u"(Property Value)";

void put32(std::vector<std::uint8_t>& out, PVUInt32 value) {
  for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(value >> (8 * i)));
}

bool get32(const std::vector<std::uint8_t>& in, std::size_t& at, PVUInt32* value) {
  if (at > in.size() || in.size() - at < 4) return false;
  *value = PVUInt32(in[at]) | PVUInt32(in[at + 1]) << 8 | PVUInt32(in[at + 2]) << 16 | PVUInt32(in[at + 3]) << 24;
  at += 4;
  return true;
}

bool hasEntry(const PVEventInterfaceInfo& info, PVInt32 memberId, PVInt32 kind) {
  return std::any_of(info.entries.begin(), info.entries.end(),
                     [&](const PVEventEntry& e) { return e.memberId == memberId && e.invokeKind == kind; });
}

}  // namespace

void PVOleClientItem::SetPixelExtent(PVInt32 width, PVInt32 height) {
  width_ = width;
  height_ = height;
}

void PVOleClientItem::SetPosition(PVInt32 x, PVInt32 y, bool force) {
  if (!force && positionSet_ && x == x_ && y == y_) return;
  x_ = x;
  y_ = y;
  positionSet_ = true;
  if (inPlaceActive_) itemRects_ = PVItemRect{x_, y_, x_ + width_, y_ + height_};
}

PVItemRect PVOleClientItem::OnGetItemPosition() const {
  if (positionSet_) return {x_, y_, x_ + width_, y_ + height_};
  return {kOutOfSight - width_, kOutOfSight - height_, kOutOfSight, kOutOfSight};
}

bool PVOleClientItem::OnChangeItemPosition(const PVItemRect& r, bool baseAccepts, bool hostAllowsResize) {
  const int kept = (r.left == x_) + (r.top == y_ || r.top == y_ - height_) + (r.right == x_ || r.right == x_ + width_) +
                   (r.bottom == y_ || r.bottom == y_ + height_);
  if (kept < 2) return false;
  if (baseAccepts || hostAllowsResize) {
    width_ = r.right - r.left;
    height_ = r.bottom - r.top;
  }
  return baseAccepts;
}

PVInt32 PVOleClientItem::OnTab(PVInt32 tabFlags, PVFormEventHost& host) const {
  const bool shift = host.IsShiftDown();
  const bool forwards = !shift;
  const bool leaving = (tabFlags == kTabFromFirst && shift) || (tabFlags == kTabFromLast && !shift);
  if (!leaving) {
    host.ShowFocusRect(host.HostFormIndex(), 0);
    return 0;
  }
  if (host.RunMacro(forwards ? u"Tab" : u"Shift+Tab")) return kHandled;
  const int count = host.FormCount();
  if (count <= 0) return 0;
  // The next form in the direction of the tab, wrapping round the document.
  const int step = forwards ? 1 : -1;
  const int found = ((host.HostFormIndex() + step) % count + count) % count;
  if (found == host.CurrentFormIndex()) return 0;
  host.SelectFormStart(found);
  if (host.CurrentFormIndex() < 0) return kHandled;
  host.ShowFocusRect(found, forwards ? 1 : -1);
  return kHandled;
}

PVInt32 PVOleClientItem::OnEnter(PVFormEventHost& host) const {
  if (host.RunMacro(u"Enter")) return kHandled;
  host.SelectEndOfHostContent();
  host.TypeCharacter(u'\n');
  return kHandled;
}

PVInt32 PVOleClientItem::OnError(std::u16string_view message, PVFormEventHost& host) const {
  host.ShowMessage(message);
  return kHandled;
}

PVInt32 PVOleClientItem::OnHelp(PVInt32 helpId, PVFormEventHost& host) const {
  host.ShowHelp(helpId);
  return kHandled;
}

std::vector<std::uint8_t> pvWriteOleItemRecord(const PVOleItemRecord& record) {
  std::vector<std::uint8_t> out;
  put32(out, PVOleItemRecord::kTypeTag);
  put32(out, record.itemNumber);
  put32(out, record.viewAdviseAspect);
  out.push_back(record.moniker ? 1 : 0);
  out.push_back(0);
  put32(out, record.drawAspect);
  put32(out, PVUInt32(record.storage.size()));
  out.insert(out.end(), record.storage.begin(), record.storage.end());
  return out;
}

bool pvReadOleItemRecord(const std::vector<std::uint8_t>& bytes, PVOleItemRecord* record, PVUInt32* nextItemNumber) {
  std::size_t at = 0;
  PVUInt32 tag = 0, size = 0;
  PVOleItemRecord read;
  if (!get32(bytes, at, &tag) || tag != PVOleItemRecord::kTypeTag) return false;
  if (!get32(bytes, at, &read.itemNumber) || !get32(bytes, at, &read.viewAdviseAspect)) return false;
  if (bytes.size() - at < 2) return false;
  read.moniker = (bytes[at] | bytes[at + 1] << 8) != 0;
  at += 2;
  if (!get32(bytes, at, &read.drawAspect) || !get32(bytes, at, &size) || bytes.size() - at < size) return false;
  read.storage.assign(bytes.begin() + std::ptrdiff_t(at), bytes.begin() + std::ptrdiff_t(at + size));
  if (nextItemNumber && *nextItemNumber <= read.itemNumber) *nextItemNumber = read.itemNumber + 1;
  *record = std::move(read);
  return true;
}

const PVEventEntry* PVEventInterfaceInfo::Find(PVInt32 memberId) const {
  for (const PVEventEntry& entry : entries)
    if (entry.memberId == memberId) return &entry;
  return nullptr;
}

PVEventInterfaceInfo pvBuildEventInfo(const PVEventTypeDescription& type) {
  PVEventInterfaceInfo info;
  info.interfaceId = type.interfaceId;
  for (const PVTypeFunction& function : type.functions) {
    if ((function.flags & 1) || function.funcKind != 4) continue;
    PVEventEntry entry;
    entry.memberId = function.memberId;
    entry.invokeKind = function.invokeKind;
    entry.bindable = (function.flags & 4) != 0;
    entry.name = function.names.empty() ? std::u16string() : function.names.front();
    for (std::size_t p = 0; p < function.paramTypes.size(); ++p) {
      const bool named = p + 1 < function.names.size() && !function.names[p + 1].empty();
      entry.params.push_back({named ? function.names[p + 1] : std::u16string(kPropertyValue), function.paramTypes[p]});
    }
    info.entries.push_back(std::move(entry));
  }
  for (const PVTypeVariable& variable : type.variables) {
    if (variable.varKind != 3 || (variable.flags & 0x80)) continue;
    const bool bindable = (variable.flags & 4) != 0;
    if (!hasEntry(info, variable.memberId, kGet)) info.entries.push_back({variable.name, variable.memberId, kGet, bindable, {}});
    if (!(variable.flags & 1) && !hasEntry(info, variable.memberId, kPut))
      info.entries.push_back({variable.name, variable.memberId, kPut, bindable,
                              {{std::u16string(kPropertyValue), variable.variantType}}});
  }
  return info;
}
