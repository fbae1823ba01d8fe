/*
 * Shows command categories on a customize page and edits the macros listed in the macro
 * categories. Showing such a category lists its macro names and selects the first, which loads a
 * working copy into fields_; the setters change that copy and mark it modified, and SaveMacroEdits
 * writes it back. Edits must be saved before shown_ or selectedMacro_ changes, since these two
 * locate the macro. A dropped macro button takes an id held in file-level state for its kind of
 * macro and is bound to the same fields.
 */
#include "cmdbars/pvcommandspage.h"

#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "cmdbars/automation/pvcbcontrolsettings.h"
#include "cmdbars/pvcmdbarmgr.h"
#include "cmdbars/pvcommandrecords.h"
#include "cmdbars/pviconsets.h"
#include "engine/macros/pvmacro.h"
#include "engine/macros/pvmacroset.h"

#include <numeric>

// Kept outside the page object, so a page activated later reopens the category shown last.
int gLastCommandsCategory = 0;
// Slot 0 serves application macros, slot 1 document macros; zero or less means no id is reserved
// yet.
std::array<int, 2> gMacroCategoryIds{};

namespace {

std::u16string categoryMessage(int number) { return pvLoadMessage(static_cast<PVUInt16>(number)); }

// Both ends count: 22038 to 22099 gives 62 ids.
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

int pvMacroImageId(std::u16string_view faceText) {
  const int face = pvIconSets().FaceFromText(faceText);
  // Face 0 and faces 4000 to 4239 become image 1: 4100 gives 1, while 4240 stays 4240.
  return face == 0 || (face >= 4000 && face <= 4239) ? 1 : face;
}

void PVCommandsPage::AddMacroCategories(std::optional<std::u16string_view> documentType) {
  categories_.push_back({categoryMessage(kApplicationMacros), {}, true, false});
  if (!documentType) return;
  std::u16string name;
  pvFormatMessageString(name, kDocumentMacros, std::u16string(*documentType));
  categories_.push_back({std::move(name), {}, true, true});
}

void PVCommandsPage::ShowCategory(int index) {
  // An index out of range, such as a remembered one that no longer fits, falls back to the first
  // category, or to -1 when there are none.
  if (index < 0 || index >= static_cast<int>(categories_.size())) index = categories_.empty() ? -1 : 0;
  if (index == shown_) return;
  SaveMacroEdits();
  shown_ = index;
  emptyNote_.clear();
  shownMacros_.clear();
  selectedMacro_ = -1;
  fields_ = PVMacroButtonFields();
  modified_ = false;
  if (index < 0) return;
  gLastCommandsCategory = index;
  const PVCommandCategory& category = categories_[static_cast<std::size_t>(index)];
  if (!category.macros) return;
  if (const PVMacroSet* set = ShownSet())
    for (const PVMacro* macro = set->NextVisibleMacro(nullptr); macro; macro = set->NextVisibleMacro(macro))
      shownMacros_.push_back(macro->GetName());
  if (shownMacros_.empty()) pvFormatMessageString(emptyNote_, kNoMacros, category.name);
  else SelectMacro(0);
}

PVMacroSet* PVCommandsPage::ShownSet() const {
  if (shown_ < 0 || !sets_) return nullptr;
  const PVCommandCategory& category = categories_[static_cast<std::size_t>(shown_)];
  return category.macros ? sets_(category.documentMacros) : nullptr;
}

PVMacro* PVCommandsPage::SelectedMacroObject() const {
  const PVMacroSet* set = ShownSet();
  if (!set || selectedMacro_ < 0 || selectedMacro_ >= static_cast<int>(shownMacros_.size())) return nullptr;
  // The list holds names, not pointers, so the macro is looked up anew at each use.
  return set->FindMacroByName(shownMacros_[static_cast<std::size_t>(selectedMacro_)]);
}

void PVCommandsPage::SelectMacro(int index) {
  SaveMacroEdits();
  selectedMacro_ = index;
  LoadMacro();
}

void PVCommandsPage::LoadMacro() {
  fields_ = PVMacroButtonFields();
  modified_ = false;
  const PVMacro* macro = SelectedMacroObject();
  if (!macro) return;
  fields_.name = macro->GetName();
  fields_.faceText = macro->GetId();
  fields_.imageId = pvMacroImageId(fields_.faceText);
  // Keeps the text in step with the image: a macro whose face was mapped to 1 also shows 1 as its
  // face text.
  if (fields_.imageId == 1) fields_.faceText = u"1";
  fields_.toolTip = macro->GetDisplayText();
  fields_.description = macro->GetStatusText();
}

void PVCommandsPage::SetMacroToolTip(std::u16string text) {
  fields_.toolTip = std::move(text);
  modified_ = true;
}

void PVCommandsPage::SetMacroDescription(std::u16string text) {
  fields_.description = std::move(text);
  modified_ = true;
}

void PVCommandsPage::SetMacroImage(int imageId) {
  fields_.imageId = imageId;
  fields_.faceText = pvIconSets().ImageIdToHexText(imageId);
  modified_ = true;
}

void PVCommandsPage::SaveMacroEdits() {
  if (!modified_) return;
  // Cleared before the lookup, so edits whose macro cannot be found are dropped rather than tried
  // again.
  modified_ = false;
  PVMacro* macro = SelectedMacroObject();
  if (!macro) return;
  // Each setter is called only when its value differs, so unchanged values are not written to the
  // macro.
  if (macro->GetId() != fields_.faceText) macro->SetId(fields_.faceText);
  if (macro->GetTooltip() != fields_.toolTip) macro->SetTooltip(fields_.toolTip);
  if (macro->GetDesc() != fields_.description) macro->SetDesc(fields_.description);
}

int PVCommandsPage::MacroButtonId(PVCmdBarMgr& bars) {
  if (shown_ < 0 || !categories_[static_cast<std::size_t>(shown_)].macros) return 0;
  int& id = gMacroCategoryIds[categories_[static_cast<std::size_t>(shown_)].documentMacros ? 1 : 0];
  // Reserves an id once and returns the same one on later calls, until a drop resets the slot.
  if (id <= 0) id = bars.AllocateButtonId(bars.GetActiveSet() == &bars.GetApplicationSet());
  return id;
}

void PVCommandsPage::BindDroppedMacroButton(PVCmdBarMgr& bars, PVCBControl* dropped) {
  const int dropId = MacroButtonId(bars);
  // A positive dropId also proves that shown_ is a macro category, which the indexing below relies
  // on.
  if (dropId <= 0 || fields_.name.empty()) return;
  int& next = gMacroCategoryIds[categories_[static_cast<std::size_t>(shown_)].documentMacros ? 1 : 0];
  // dropId now belongs to the dropped button; zeroing the slot makes the next call allocate an id
  // for the following drop.
  next = 0;
  MacroButtonId(bars);
  if (dropped) {
    pvSetControlOnAction(bars, *dropped, fields_.name);
    pvSetControlToolTip(bars, *dropped, fields_.toolTip);
    pvSetControlDescription(bars, *dropped, fields_.description);
    if (dropped->GetType() == PVCBControl::kButton) pvSetControlFace(bars, *dropped, fields_.imageId);
    return;
  }
  // With no control to set up, the macro and both texts are stored under the command id instead.
  bars.RegisterMacro(static_cast<PVCmdId>(dropId), fields_.name);
  bars.SetCommandText(dropId, PVCommandRecords::kToolTip, fields_.toolTip);
  bars.SetCommandText(dropId, PVCommandRecords::kDescription, fields_.description);
}

bool PVCommandsPage::OnSetActive(int pageIndex) {
  PVCustomizePage::OnSetActive(pageIndex);
  ShowCategory(gLastCommandsCategory);
  return true;
}

bool PVCommandsPage::OnKillActive() {
  // Must come before SaveModified, so that the last edits are already in the macro when its set is
  // saved.
  SaveMacroEdits();
  if (sets_)
    for (bool document : {false, true})
      if (const PVMacroSet* set = sets_(document)) set->SaveModified();
  // Makes the next OnSetActive rebuild the macro list; with the old index kept, ShowCategory would
  // return early for the same category.
  shown_ = -1;
  emptyNote_.clear();
  shownMacros_.clear();
  selectedMacro_ = -1;
  return PVCustomizePage::OnKillActive();
}
