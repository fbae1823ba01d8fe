/*
 * Applies a resource filter to a list, either to count the entries shown or to pick one by its
 * place among them. Count and At share the walk in forEachShown, so their order and matching
 * agree.
 */
#include "automation/resources/pvresourceobject.h"

#include "platform/text/pvcase.h"

namespace {

// Calls visit with each entry shown, in list order, until it answers true.
template <class Visit>
void forEachShown(const PVResourceFilter& filter, const PVResourceList& list, Visit visit) {
  if (filter.by == PVResourceFilter::By::kName) {
    // The cursor of the name search: FindFirst and FindNext share it, so it must live across the
    // whole loop.
    std::size_t position = 0;
    for (PVResourceEntry* entry = list.FindFirst(filter.text, position); entry;
         entry = list.FindNext(filter.text, position))
      if (visit(*entry)) return;
    return;
  }
  for (std::int32_t i = 0; i < list.GetCount(); ++i) {
    PVResourceEntry& entry = *list.GetAt(i);
    if (pvEqualNoCase(entry.GetFileName(), filter.text) && visit(entry)) return;
  }
}

}  // namespace

std::int32_t PVResourceFilter::Count(const PVResourceList& list) const {
  std::int32_t count = 0;
  forEachShown(*this, list, [&](PVResourceEntry&) {
    ++count;
    // Never stops the walk, so every match is counted.
    return false;
  });
  return count;
}

PVResourceEntry* PVResourceFilter::At(const PVResourceList& list, std::int32_t index) const {
  PVResourceEntry* found = nullptr;
  // Without this test -1 would pass straight through the countdown below and pick the first entry.
  if (index < 0) return nullptr;
  forEachShown(*this, list, [&](PVResourceEntry& entry) {
    // Counts down over matches only: for index 2 the first two shown entries lower it to 0 and the
    // third is taken. Past the last match found stays null.
    if (index-- > 0) return false;
    found = &entry;
    return true;
  });
  return found;
}
