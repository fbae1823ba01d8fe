/*
 * Keeps the completion items sorted as they are added, so that the forward scan of FindPrefix
 * meets the topmost match first.
 */
#include "script/editctrl/srcompletionlist.h"

#include "script/slcharclass.h"

#include <algorithm>

namespace {

bool Before(const SLMEMBERITEM& a, const SLMEMBERITEM& b, bool sortByKind) {
  if (sortByKind && (a.value & kSLMemberMarks) != (b.value & kSLMemberMarks))
    return (a.value & kSLMemberMarks) < (b.value & kSLMemberMarks);
  return slCompareNoCase(a.name, b.name) < 0;
}

}  // namespace

void CSRCompletionList::Add(const SLMEMBERITEM& item, bool sortByKind) {
  // The binary search needs the order that earlier calls built, so sortByKind must stay the same
  // until Clear.
  const auto at = std::upper_bound(m_items.begin(), m_items.end(), item,
                                   [sortByKind](const SLMEMBERITEM& a, const SLMEMBERITEM& b) {
                                     return Before(a, b, sortByKind);
                                   });
  m_items.insert(at, item);
}

void CSRCompletionList::Clear() {
  m_items.clear();
  m_nSelection = -1;
}

// Points into the vector, so the next Add or Clear makes the pointer invalid.
const SLMEMBERITEM* CSRCompletionList::Selected() const {
  return m_nSelection >= 0 ? &m_items[static_cast<std::size_t>(m_nSelection)] : nullptr;
}

int CSRCompletionList::FindPrefix(std::u16string_view prefix) const {
  if (prefix.empty()) return -1;
  for (std::size_t i = 0; i < m_items.size(); ++i)
    if (slStartsWithNoCase(m_items[i].name, prefix)) return static_cast<int>(i);
  return -1;
}
