#pragma once

#include "style/pvstyle.h"

#include <cstddef>
#include <memory>
#include <unordered_map>

// Computed styles shared among the boxes of elements that compute the same
// style. A style takes its values from the rule sets by shared ownership,
// so two elements the same rules match hold the very same value records:
// such styles are one record here. A pooled record is never changed: a
// caller that needs another style makes a new record (copy on write).
class PVStylePool {
public:
  // The pooled record equal to the style, or the style itself, pooled. A
  // style holding values of its own (an inline style) is handed back
  // unpooled, since no other element can share it.
  std::shared_ptr<const PVStyle> Share(std::unique_ptr<PVStyle> style);
  // The pooled record of the key's values; one is made when none is pooled.
  std::shared_ptr<const PVStyle> Share(const PVStyleKey& key);
  // Lets go of every pooled record (boxes keep the ones they hold).
  void Clear() { styles_.clear(); }
  std::size_t Size() const { return styles_.size(); }

private:
  // The pooled record of the values (a style or a key) under their hash;
  // made by `make` and pooled when none is.
  template <class Values, class Make>
  std::shared_ptr<const PVStyle> Pooled(const Values& values, Make make);

  // By hash of the values; records of equal hashes are told apart by their values.
  std::unordered_multimap<std::size_t, std::shared_ptr<const PVStyle>> styles_;
};
