#pragma once

#include "base/core/pvtypes.h"

#include <optional>
#include <vector>

// The logic of the format-list dialogs: a list of entries (an empty entry
// stands for an unused place), the selected entry, and the New, Delete, Up
// and Down commands with the save-then-load cycle of the selected entry's
// fields. The dialog's window shows what this says and forwards its commands.
template <class Item>
class CLarkListFmtDlg {
public:
  // The controls and commands of the dialogs.
  static constexpr PVUInt32 kList = 27668;
  static constexpr PVUInt32 kCmdNew = 27681;
  static constexpr PVUInt32 kCmdDelete = 27675;
  static constexpr PVUInt32 kCmdUp = 27682;
  static constexpr PVUInt32 kCmdDown = 27683;

  virtual ~CLarkListFmtDlg() = default;

  const std::vector<std::optional<Item>>& GetEntries() const { return m_entries; }
  int GetSelection() const { return m_nSelected; }

  // Each command saves the selected entry first; when its fields do not
  // validate the command does nothing more and answers false.
  bool OnNew() {
    if (!UpdateItem(true)) return false;
    m_entries.push_back(NewItem());
    m_nSelected = int(m_entries.size()) - 1;
    UpdateItem(false);
    return true;
  }
  bool OnDelete() {
    if (!UpdateItem(true)) return false;
    if (m_nSelected < 0) return true;
    OnDeletingItem(m_nSelected);
    m_entries.erase(m_entries.begin() + m_nSelected);
    const int last = int(m_entries.size()) - 1;
    if (m_nSelected > last) m_nSelected = last;
    UpdateItem(false);
    return true;
  }
  bool OnUp() {
    if (!UpdateItem(true)) return false;
    if (m_nSelected >= 1) MoveItem(m_nSelected, -1);
    UpdateItem(false);
    return true;
  }
  bool OnDown() {
    if (!UpdateItem(true)) return false;
    if (m_nSelected >= 0 && m_nSelected <= int(m_entries.size()) - 2) MoveItem(m_nSelected, +1);
    UpdateItem(false);
    return true;
  }
  // The list's selection changed (a double click on an empty list is New).
  bool OnSelect(int index) {
    if (!UpdateItem(true)) return false;
    m_nSelected = index >= 0 && index < int(m_entries.size()) ? index : -1;
    UpdateItem(false);
    return true;
  }

  // A dragged entry dropped at another place: it moves there and is selected.
  bool OnMoveTo(int from, int to) {
    if (!UpdateItem(true)) return false;
    const int count = int(m_entries.size());
    // Step by step, so that the move hook sees neighbours change places as with Up and Down.
    if (from >= 0 && from < count && to >= 0 && to < count) {
      for (; from < to; ++from) MoveItem(from, +1);
      for (; from > to; --from) MoveItem(from, -1);
      m_nSelected = to;
    }
    UpdateItem(false);
    return true;
  }
  // A double click in the list: on an empty list it is New.
  bool OnDoubleClick() { return m_entries.empty() ? OnNew() : true; }
  // OK and Cancel: the working copies the list still holds go.
  void ClearList() {
    m_entries.clear();
    m_nSelected = -1;
  }

  bool IsDeleteEnabled() const { return m_nSelected >= 0; }
  bool IsUpEnabled() const { return m_nSelected > 0; }
  bool IsDownEnabled() const { return m_nSelected >= 0 && m_nSelected < int(m_entries.size()) - 1; }

protected:
  virtual Item NewItem() = 0;
  // Save (true): the fields go into the selected item; false when they do
  // not validate. Load (false): the fields show the selected item.
  virtual bool UpdateItem(bool save) = 0;
  virtual void OnMoveItem(int /*from*/, int /*to*/) {}
  virtual void OnDeletingItem(int /*index*/) {}

  Item* Selected() {
    if (m_nSelected < 0 || m_nSelected >= int(m_entries.size()) || !m_entries[std::size_t(m_nSelected)]) return nullptr;
    return &*m_entries[std::size_t(m_nSelected)];
  }
  const Item* Selected() const { return const_cast<CLarkListFmtDlg*>(this)->Selected(); }

  // The items of the entries in order, empty entries left out.
  std::vector<Item> TakeItems() const {
    std::vector<Item> items;
    for (const auto& entry : m_entries)
      if (entry) items.push_back(*entry);
    return items;
  }

  std::vector<std::optional<Item>> m_entries;
  int m_nSelected = -1;

private:
  void MoveItem(int index, int delta) {
    OnMoveItem(index, index + delta);
    std::swap(m_entries[std::size_t(index)], m_entries[std::size_t(index + delta)]);
    m_nSelected = index + delta;
  }
};
