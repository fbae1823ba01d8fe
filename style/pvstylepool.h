#pragma once

#include "style/pvstyle.h"

#include <cstddef>
#include <memory>
#include <unordered_set>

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
  // Lets go of every pooled record (boxes keep the ones they hold).
  void Clear() { styles_.clear(); }
  std::size_t Size() const { return styles_.size(); }

private:
  struct Hash {
    std::size_t operator()(const std::shared_ptr<const PVStyle>& style) const { return style->HashValues(); }
  };
  struct Equal {
    bool operator()(const std::shared_ptr<const PVStyle>& a, const std::shared_ptr<const PVStyle>& b) const {
      return a->SameValues(*b);
    }
  };
  std::unordered_set<std::shared_ptr<const PVStyle>, Hash, Equal> styles_;
};
