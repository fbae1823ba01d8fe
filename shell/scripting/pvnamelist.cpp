#include "shell/scripting/pvnamelist.h"

#include <algorithm>

int PVNameList::Insert(int index, std::u16string_view name, bool unique) {
  if (unique) {
    const auto end = slots_.begin() + count_;
    const auto found = std::find_if(slots_.begin(), end, [&](const Item& item) { return item.name == name; });
    if (found != end) return static_cast<int>(found - slots_.begin());
  }
  Item item{std::u16string(name), unique ? 1 : 0};
  // Grow first: a failure leaves the list as it was and passes on.
  if (static_cast<std::size_t>(count_) == slots_.size()) slots_.resize(slots_.size() + kGrowth);
  if (index < 0 || index >= count_) index = count_;
  std::move_backward(slots_.begin() + index, slots_.begin() + count_, slots_.begin() + count_ + 1);
  slots_[static_cast<std::size_t>(index)] = std::move(item);
  ++count_;
  return index;
}
