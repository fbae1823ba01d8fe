#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PVRegistry;

// Where a window stands: its rectangle and how it is shown. Kept as 20
// bytes, five little-endian 32-bit fields in this order.
struct PVWindowPlacement {
  enum Show : std::int32_t { kHidden = 0, kNormal = 1, kMinimized = 2, kMaximized = 3 };
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t show = kNormal;

  std::vector<std::uint8_t> Encode() const;
  // None unless the bytes are exactly one placement with a known show state.
  static std::optional<PVWindowPlacement> Decode(const std::vector<std::uint8_t>& bytes);
  bool operator==(const PVWindowPlacement&) const = default;
};

// A docking pane in a workspace: its container and whether it is shown.
struct PVPaneState {
  enum Container : std::int32_t { kDocked = 0, kFloating = 1, kWorksheet = 2 };
  std::u16string name;
  std::int32_t container = kDocked;
  bool shown = false;
  bool canDock = true;
  bool operator==(const PVPaneState&) const = default;
};

// One workspace: the main window, its docking layout and panes, the open
// documents.
struct PVWorkspaceRecord {
  std::optional<PVWindowPlacement> mainPlacement;
  std::u16string title;
  std::u16string dockState;                 // the docking layout as the windowed layer writes it
  std::vector<PVPaneState> panes;
  std::vector<std::u16string> documents;    // paths, in window order
  int activeDocument = -1;                  // index into documents; -1 none
};

// The workspaces under the workspace key of the per-user registry:
//   <key>                    "Version" (number), "Last" (the last saved name)
//   <key>/<name>/MainFrame   "WindowPlacement" (binary), "Title"
//   <key>/<name>/DockState   "Layout"
//   <key>/<name>/Panes/<pane> "Container", "Shown", "CanDock"
//   <key>/<name>/Documents   "Paths" (list), "Active"
class PVWorkspaceStore {
public:
  static constexpr std::size_t kLongestName = 64;

  PVWorkspaceStore(PVRegistry& registry, std::u16string key);

  // A name of 1 to 64 characters without a key separator.
  static bool IsValidName(std::u16string_view name);

  // Replaces the workspace of the name; false for an invalid name.
  bool Write(std::u16string_view name, const PVWorkspaceRecord& record);
  std::optional<PVWorkspaceRecord> Read(std::u16string_view name) const;
  std::vector<std::u16string> Names() const;
  // False when the old name is missing or the new one invalid or taken.
  bool Rename(std::u16string_view from, std::u16string_view to);
  bool Remove(std::u16string_view name);

  std::u16string GetLast() const;
  void SetLast(std::u16string_view name);
  std::int64_t GetVersion() const;
  void SetVersion(std::int64_t version);
  // Deletes the whole workspace key when its version is not `current`; true when it deleted.
  bool DiscardIfStale(std::int64_t current);

  const std::u16string& GetKey() const { return key_; }

private:
  std::u16string KeyOf(std::u16string_view name) const;

  PVRegistry& registry_;
  std::u16string key_;
};
