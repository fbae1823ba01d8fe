/*
 * Converts view types to one-character states and back, and overrides view_for_open for the life
 * of an object.
 */
#include "shell/views/pvviewstates.h"

#include "base/memory/pvheap.h"
#include "base/pvrc/pvinigetters.h"
#include "base/pvrc/pvrc.h"
#include "engine/settings/pvstartupsettings.h"
#include "platform/text/pvutf.h"
#include "shell/views/pvviewmodes.h"

namespace {
constexpr const char16_t* kViewForOpen = u"view_for_open";
}  // namespace

PVScopedViewForOpen::PVScopedViewForOpen(std::optional<int> view) {
  if (!view) return;
  PVWChar* value = pvGetIniString(kViewForOpen, u"2");
  // The text is copied first, because the buffer it views is freed on the next line.
  kept_ = std::u16string(pvU16View(value));
  pvFree(value);
  keptSetting_ = pvSettings().view_for_open;
  // Writes a single digit, so the view must be 0 to 9; pvViewForOpenOfState gives 0 to 2.
  setrc(kViewForOpen, std::u16string(1, char16_t(u'0' + *view)).c_str());
  pvSettings().view_for_open = *view;
}

PVScopedViewForOpen::~PVScopedViewForOpen() {
  // An empty kept_ means that nothing was overridden, so there is nothing to restore.
  if (!kept_) return;
  setrc(kViewForOpen, kept_->c_str());
  pvSettings().view_for_open = keptSetting_;
}

char16_t pvViewStateOf(int viewType) {
  switch (viewType) {
    case kViewPlainText: return 1;
    case kViewTagsOn: return 2;
    // The normal view, and the browse view's preview (the document reopens
    // for editing), and a document shown in no view.
    default: return 3;
  }
}

std::u16string pvViewStateString(const std::vector<int>& viewTypes) {
  std::u16string states;
  for (int type : viewTypes) states += pvViewStateOf(type);
  return states;
}

std::optional<int> pvViewForOpenOfState(std::u16string_view states, std::size_t index) {
  // States are character values, not digits: value 2 gives 1 (tags on), while the character '2'
  // gives none.
  if (index >= states.size() || states[index] < 1 || states[index] > 3) return std::nullopt;
  return states[index] - 1;
}
