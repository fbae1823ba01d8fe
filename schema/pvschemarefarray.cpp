/*
 * Grows, joins, searches and sorts a list of component references; growth fills skipped slots with
 * none, and Find scans from the front, so it needs no order.
 */
#include "schema/pvschemarefarray.h"

#include <algorithm>
#include <utility>

void PVSchemaRefArray::SetAtGrow(std::size_t index, PVSchemaRef ref) {
  if (index >= refs_.size()) refs_.resize(index + 1, PVSchemaRef::None());
  refs_[index] = ref;
}

std::size_t PVSchemaRefArray::Append(const PVSchemaRefArray& other) {
  const std::size_t before = refs_.size();
  refs_.insert(refs_.end(), other.refs_.begin(), other.refs_.end());
  return before;
}

PVInt32 PVSchemaRefArray::Find(PVSchemaRef ref) const {
  const auto it = std::find(refs_.begin(), refs_.end(), ref);
  return it == refs_.end() ? -1 : PVInt32(it - refs_.begin());
}

void PVSchemaRefArray::Sort() {
  for (std::size_t p = 0; p + 1 < refs_.size(); ++p) {
    for (std::size_t i = p + 1; i < refs_.size(); ++i) {
      // The item decides and the grammar can only forbid: (1,2), (0,5) stays as it is, because 0
      // is below 1.
      if (refs_[i].Item() > refs_[p].Item() && refs_[i].Grammar() >= refs_[p].Grammar())
        std::swap(refs_[i], refs_[p]);
    }
  }
}

void PVSchemaRefArray::SortAscending() { std::sort(refs_.begin(), refs_.end()); }
