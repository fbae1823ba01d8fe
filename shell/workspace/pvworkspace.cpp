#include "shell/workspace/pvworkspace.h"

#include "platform/registry/pvregistry.h"

#include <algorithm>

namespace {

constexpr std::size_t kPlacementSize = 20;
constexpr char16_t kWorkspaces[] = u"Workspaces";

void putInt(std::vector<std::uint8_t>& out, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(bits >> shift));
}

std::int32_t getInt(const std::vector<std::uint8_t>& in, std::size_t at) {
  std::uint32_t bits = 0;
  for (int i = 3; i >= 0; --i) bits = bits << 8 | in[at + static_cast<std::size_t>(i)];
  return static_cast<std::int32_t>(bits);
}

std::u16string join(std::u16string_view a, std::u16string_view b) {
  return std::u16string(a) + u"/" + std::u16string(b);
}

bool sameName(std::u16string_view a, std::u16string_view b) {
  const PVRegistry::NoCaseLess less;
  const std::u16string x(a), y(b);
  return !less(x, y) && !less(y, x);
}

}  // namespace

std::vector<std::uint8_t> PVWindowPlacement::Encode() const {
  std::vector<std::uint8_t> bytes;
  for (std::int32_t field : {x, y, width, height, show}) putInt(bytes, field);
  return bytes;
}

std::optional<PVWindowPlacement> PVWindowPlacement::Decode(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() != kPlacementSize) return std::nullopt;
  PVWindowPlacement placement{getInt(bytes, 0), getInt(bytes, 4), getInt(bytes, 8), getInt(bytes, 12),
                              getInt(bytes, 16)};
  if (placement.show < kHidden || placement.show > kMaximized) return std::nullopt;
  return placement;
}

PVWorkspaceStore::PVWorkspaceStore(PVRegistry& registry, std::u16string key)
    : registry_(registry), key_(std::move(key)) {}

bool PVWorkspaceStore::IsValidName(std::u16string_view name) {
  return !name.empty() && name.size() <= kLongestName && name.find_first_of(u"/\\") == std::u16string_view::npos;
}

std::u16string PVWorkspaceStore::KeyOf(std::u16string_view name) const {
  return join(join(key_, kWorkspaces), name);
}

bool PVWorkspaceStore::Write(std::u16string_view name, const PVWorkspaceRecord& record) {
  if (!IsValidName(name)) return false;
  const std::u16string key = KeyOf(name);
  registry_.DeleteKey(key);
  const std::u16string main = join(key, u"MainFrame");
  registry_.CreateKey(main);
  if (record.mainPlacement) registry_.SetBinary(main, u"WindowPlacement", record.mainPlacement->Encode());
  registry_.SetString(main, u"Title", record.title);
  registry_.SetString(join(key, u"DockState"), u"Layout", record.dockState);
  for (const PVPaneState& pane : record.panes) {
    if (!IsValidName(pane.name)) continue;
    const std::u16string paneKey = join(join(key, u"Panes"), pane.name);
    registry_.SetNumber(paneKey, u"Container", pane.container);
    registry_.SetNumber(paneKey, u"Shown", pane.shown ? 1 : 0);
    registry_.SetNumber(paneKey, u"CanDock", pane.canDock ? 1 : 0);
  }
  const std::u16string documents = join(key, u"Documents");
  registry_.SetList(documents, u"Paths", record.documents);
  registry_.SetNumber(documents, u"Active", record.activeDocument);
  return true;
}

std::optional<PVWorkspaceRecord> PVWorkspaceStore::Read(std::u16string_view name) const {
  if (!IsValidName(name)) return std::nullopt;
  const std::u16string key = KeyOf(name);
  if (!registry_.HasKey(key)) return std::nullopt;
  PVWorkspaceRecord record;
  const std::u16string main = join(key, u"MainFrame");
  if (const auto bytes = registry_.GetBinary(main, u"WindowPlacement")) record.mainPlacement = PVWindowPlacement::Decode(*bytes);
  record.title = registry_.GetString(main, u"Title").value_or(u"");
  record.dockState = registry_.GetString(join(key, u"DockState"), u"Layout").value_or(u"");
  const std::u16string panes = join(key, u"Panes");
  for (const std::u16string& pane : registry_.SubKeys(panes)) {
    const std::u16string paneKey = join(panes, pane);
    PVPaneState state;
    state.name = pane;
    state.container = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        registry_.GetNumber(paneKey, u"Container").value_or(PVPaneState::kDocked), PVPaneState::kDocked,
        PVPaneState::kWorksheet));
    state.shown = registry_.GetNumber(paneKey, u"Shown").value_or(0) != 0;
    state.canDock = registry_.GetNumber(paneKey, u"CanDock").value_or(1) != 0;
    record.panes.push_back(std::move(state));
  }
  const std::u16string documents = join(key, u"Documents");
  record.documents = registry_.GetList(documents, u"Paths").value_or(PVRegistry::List{});
  const std::int64_t active = registry_.GetNumber(documents, u"Active").value_or(-1);
  record.activeDocument =
      active >= 0 && active < static_cast<std::int64_t>(record.documents.size()) ? static_cast<int>(active) : -1;
  return record;
}

std::vector<std::u16string> PVWorkspaceStore::Names() const { return registry_.SubKeys(join(key_, kWorkspaces)); }

bool PVWorkspaceStore::Rename(std::u16string_view from, std::u16string_view to) {
  if (!IsValidName(to) || !IsValidName(from)) return false;
  if (!sameName(from, to) && registry_.HasKey(KeyOf(to))) return false;
  std::optional<PVWorkspaceRecord> record = Read(from);
  if (!record) return false;
  Remove(from);
  Write(to, *record);
  if (sameName(GetLast(), from)) SetLast(to);
  return true;
}

bool PVWorkspaceStore::Remove(std::u16string_view name) { return IsValidName(name) && registry_.DeleteKey(KeyOf(name)); }

std::u16string PVWorkspaceStore::GetLast() const { return registry_.GetString(key_, u"Last").value_or(u""); }
void PVWorkspaceStore::SetLast(std::u16string_view name) { registry_.SetString(key_, u"Last", name); }
std::int64_t PVWorkspaceStore::GetVersion() const { return registry_.GetNumber(key_, u"Version").value_or(0); }
void PVWorkspaceStore::SetVersion(std::int64_t version) { registry_.SetNumber(key_, u"Version", version); }

bool PVWorkspaceStore::DiscardIfStale(std::int64_t current) {
  if (GetVersion() == current) return false;
  return registry_.DeleteKey(key_);
}
