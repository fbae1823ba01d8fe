#include "script/editctrl/slcombomodel.h"

#include "script/slcharclass.h"

#include <algorithm>

namespace {

constexpr int kMarkFlags = 0x06;

bool Before(const SLCOMBOITEM& a, const SLCOMBOITEM& b, bool sortByKind) {
  if (sortByKind && (a.flags & kMarkFlags) != (b.flags & kMarkFlags)) return (a.flags & kMarkFlags) < (b.flags & kMarkFlags);
  return slCompareNoCase(a.name, b.name) < 0;
}

}  // namespace

int CSLComboModel::Add(const SLCOMBOITEM& item, bool sortByKind) {
  const auto at = std::upper_bound(m_items.begin(), m_items.end(), item,
                                   [sortByKind](const SLCOMBOITEM& a, const SLCOMBOITEM& b) {
                                     return Before(a, b, sortByKind);
                                   });
  const int index = static_cast<int>(at - m_items.begin());
  m_items.insert(at, item);
  if (m_nSelection >= index) ++m_nSelection;
  return index;
}

void CSLComboModel::Remove(int index) {
  if (index < 0 || index >= Count()) return;
  m_items.erase(m_items.begin() + index);
  if (m_nSelection == index) m_nSelection = -1;
  else if (m_nSelection > index) --m_nSelection;
}

void CSLComboModel::Clear() {
  m_items.clear();
  m_nSelection = -1;
}

int CSLComboModel::Find(std::u16string_view name, bool caseSensitive) const {
  for (int i = 0; i < Count(); ++i)
    if (caseSensitive ? Item(i).name == name : slCompareNoCase(Item(i).name, name) == 0) return i;
  return -1;
}
