#pragma once

#include <cstdint>
#include <vector>

class PVPane;

// Builds the pane of a pane type; null when the type has no pane.
class PVPaneFactory {
public:
  virtual ~PVPaneFactory() = default;
  // `value` is passed through and ignored.
  virtual PVPane* CreatePane(int type, std::uint16_t value) = 0;
  virtual void Reserved() {}
};

// Pane type to pane object: at most one pane of each type exists, built by
// the factory on the first request and deleted by the table.
class PVPaneTable {
public:
  static constexpr int kFixedSlots = 70;
  static constexpr std::uint16_t kAnyValue = 0xFFFF;

  PVPaneTable();
  PVPaneTable(const PVPaneTable&) = delete;
  PVPaneTable& operator=(const PVPaneTable&) = delete;
  // Drops every pane's window handle (the windows are gone by then) and deletes the panes.
  ~PVPaneTable();

  void SetFactory(PVPaneFactory* factory) { factory_ = factory; }
  PVPaneFactory* GetFactory() const { return factory_; }

  // The pane of the type, built when the slot is empty; null beyond the
  // table or when the factory has none.
  PVPane* GetPane(int type, std::uint16_t value = kAnyValue);
  // The pane's answer to show or hide; null when there is no pane.
  PVPane* ShowPane(int type, bool show);
  bool HasPane(int type) const;
  // A new slot for a pane made elsewhere (taken over); its index.
  std::uint16_t AppendPane(PVPane* pane);
  // Every shown pane, slot by slot and along each chain.
  void IdleUpdatePanes();
  void RefreshPanes();
  // Deletes the slot's pane; without `destroyWindow` its window is kept.
  void DestroyPane(int type, std::uint16_t value, bool destroyWindow);
  void RemovePane(int type, std::uint16_t value = kAnyValue) { DestroyPane(type, value, true); }
  // Deletes every pane; without `destroyWindows` their windows are left (they
  // are gone when the application exits).
  void Clear(bool destroyWindows);

  int GetSlotCount() const { return static_cast<int>(slots_.size()); }

private:
  template <class Visit>
  void ForEachShown(Visit visit);

  std::vector<PVPane*> slots_;   // owned
  PVPaneFactory* factory_ = nullptr;
};

// The program's pane table.
extern PVPaneTable gPaneTable;
