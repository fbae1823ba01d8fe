#include "cmdbars/pvcommandspage.h"

#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"

#include <numeric>

int gLastCommandsCategory = 0;

namespace {

std::u16string categoryMessage(int number) { return pvLoadMessage(static_cast<PVUInt16>(number)); }

std::vector<int> idRange(int first, int last) {
  std::vector<int> ids(static_cast<std::size_t>(last - first + 1));
  std::iota(ids.begin(), ids.end(), first);
  return ids;
}

}  // namespace

std::vector<PVCommandCategory> pvFixedCommandCategories() {
  const std::pair<int, std::vector<int>> rows[] = {
      {7100, {57600, 57601, 57603, 33012, 0, 20103, 20102, 20818, 0, 57635, 57634, 57637, 0, 57643,
              57644, 0, 20306, 20707, 20304, 30001, 0, 20826, 20827, 0, 20801, 0, 30038}},
      {7101, {20417, 0, 20403, 20411, 20416, 0, 20412, 20404}},
      {7103, {20707, 20722, 0, 20705, 20706, 20701, 0, 20703, 20704, 20700, 0, 20717,
              20715, 20713, 20714, 0, 20711, 20709, 20712, 20710, 0, 20719, 20718}},
      {7104, {20726, 20727, 20725, 20728}},
      {7105, {20833, 20834, 0, 20825, 20819, 20815}},
      {7102, {20221, 20222, 20223, 20224}},
      {7112, {20204, 20206, 20207, 20202, 0, 20211, 20209, 30001, 30017}},
      {7113, idRange(22038, 22099)},
      {7114, idRange(22000, 22037)},
  };
  std::vector<PVCommandCategory> categories;
  for (const auto& [caption, ids] : rows) categories.push_back({categoryMessage(caption), ids});
  return categories;
}

void PVCommandsPage::AddMacroCategories(std::optional<std::u16string_view> documentType) {
  categories_.push_back({categoryMessage(kApplicationMacros), {}, true, false});
  if (!documentType) return;
  std::u16string name;
  pvFormatMessageString(name, kDocumentMacros, std::u16string(*documentType));
  categories_.push_back({std::move(name), {}, true, true});
}

void PVCommandsPage::ShowCategory(int index) {
  if (index < 0 || index >= static_cast<int>(categories_.size())) index = categories_.empty() ? -1 : 0;
  if (index == shown_) return;
  shown_ = index;
  emptyNote_.clear();
  shownMacros_.clear();
  if (index < 0) return;
  gLastCommandsCategory = index;
  const PVCommandCategory& category = categories_[static_cast<std::size_t>(index)];
  if (!category.macros) return;
  if (macros_) shownMacros_ = macros_(category.documentMacros);
  if (shownMacros_.empty()) pvFormatMessageString(emptyNote_, kNoMacros, category.name);
}

bool PVCommandsPage::OnSetActive(int pageIndex) {
  PVCustomizePage::OnSetActive(pageIndex);
  ShowCategory(gLastCommandsCategory);
  return true;
}

bool PVCommandsPage::OnKillActive() {
  shown_ = -1;
  emptyNote_.clear();
  shownMacros_.clear();
  return PVCustomizePage::OnKillActive();
}
