#pragma once

#include <string>
#include <string_view>
#include <vector>

// The item data of the script view's combo boxes: a name and, for objects,
// the object's flags.
struct SLCOMBOITEM {
  std::u16string name;
  int flags = 0;
};

// A sorted drop-down list that keeps no strings of its own: its items, in
// order, and the selection.
class CSLComboModel {
public:
  // Items compare by their colour-mark flags first when sort by kind is on,
  // then by name without regard to case. The index of the new item.
  int Add(const SLCOMBOITEM& item, bool sortByKind);
  void Remove(int index);
  void Clear();
  // The item of that name by the view's case rule; -1 when absent.
  int Find(std::u16string_view name, bool caseSensitive) const;

  int Count() const { return static_cast<int>(m_items.size()); }
  bool Empty() const { return m_items.empty(); }
  const SLCOMBOITEM& Item(int index) const { return m_items[static_cast<std::size_t>(index)]; }
  SLCOMBOITEM& Item(int index) { return m_items[static_cast<std::size_t>(index)]; }

  int Selection() const { return m_nSelection; }
  void Select(int index) { m_nSelection = index >= 0 && index < Count() ? index : -1; }
  // The selected item's name; empty without a selection.
  std::u16string SelectedName() const { return m_nSelection < 0 ? std::u16string() : Item(m_nSelection).name; }

private:
  std::vector<SLCOMBOITEM> m_items;
  int m_nSelection = -1;
};
