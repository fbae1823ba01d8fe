/*
 * Holds the logic of the Macros and new-macro dialogs without their windows. In the Macros dialog
 * the selected macro's values are copied into fields, edits change the fields and the list row,
 * and Validate writes them to the macro after the shortcut check. Accept and Run then save the
 * sets, while Cancel reloads them. The rows keep plain pointers to the sets' macros, so the list
 * is filled again after a deletion. The new-macro dialog lists the editable files as targets and
 * looks the chosen one up again when the macro is created.
 */
#include "cmdbars/pvmacrosdialog.h"

#include "base/commands/pvkeycombo.h"
#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "base/streams/pvfilesys.h"
#include "base/urls/pvpath.h"
#include "cmdbars/pviconsets.h"
#include "engine/macros/pvmacro.h"
#include "engine/macros/pvmacrofile.h"
#include "engine/macros/pvmacroset.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmessageboxes.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

// Indexed by column: 0 name, 1 key, 2 set, 3 file. The counts are global, so they carry over from
// one dialog to the next.
std::array<int, 4> gMacroListSortClicks{};

namespace {

constexpr int kSharedFileName = 7095;
constexpr int kApplicationSetLabel = 7094;
constexpr int kLastProposedNumber = 999;
constexpr int kNoTargetFile = 63200;
constexpr int kNoName = 63201;

std::u16string macroMessage(int number) { return pvLoadMessage(static_cast<PVUInt16>(number)); }

// The image of a macro's button in the list: its face, image 1 without one.
int listImage(const PVMacro& macro) {
  const int face = pvIconSets().FaceFromText(macro.GetId());
  return face == 0 ? 1 : face;
}

void appendRows(std::vector<PVMacroListRow>& rows, const PVMacroSet* set) {
  if (!set) return;
  for (PVMacro* macro = set->NextVisibleMacro(nullptr); macro; macro = set->NextVisibleMacro(macro))
    rows.push_back({macro, macro->GetName(), macro->GetKey(), macro->GetSetLabel(), macro->GetFileName(),
                    listImage(*macro)});
}

const std::u16string& columnText(const PVMacroListRow& row, int column) {
  switch (column) {
    case 1: return row.key;
    case 2: return row.set;
    case 3: return row.file;
    default: return row.name;
  }
}

bool usedByAnother(const PVMacroSet* set, const PVMacro* changed, std::u16string_view name, std::u16string_view key) {
  return set && set->FindConflicts(changed, name, key) != 0;
}

PVMacroFile* firstFile(const PVMacroSet* set) { return set ? set->GetFile(0) : nullptr; }

bool isEditable(const PVMacroFile* file) { return file && pvMacroFileIsEditable(file->GetPath()); }

}  // namespace

// When the common part is equal, the shorter text comes first: "Open" against "OPENALL" gives -1.
int pvCompareTextsNoCase(std::u16string_view a, std::u16string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const PVWChar left = pvToLower(a[i]), right = pvToLower(b[i]);
    if (left != right) return left < right ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

void PVMacroList::Fill(const PVMacroSet* document, const PVMacroSet* application) {
  rows_.clear();
  appendRows(rows_, document);
  appendRows(rows_, application);
}

int PVMacroList::SortByColumn(int column, int selected, const PVTextCompare& compare) {
  if (column < 0 || column >= static_cast<int>(gMacroListSortClicks.size())) return selected;
  // The count is raised before the test: the first click makes it 1 and sorts ascending, the
  // second makes it 2 and sorts descending.
  const bool ascending = ++gMacroListSortClicks[static_cast<std::size_t>(column)] % 2 == 1;
  // Sorting moves the rows, so the macro's pointer is remembered and searched for afterwards.
  // Without a valid selection the index is returned as it came.
  const PVMacro* followed = selected >= 0 && selected < Count() ? Row(selected).macro : nullptr;
  std::stable_sort(rows_.begin(), rows_.end(), [&](const PVMacroListRow& a, const PVMacroListRow& b) {
    const std::u16string& left = columnText(a, column);
    const std::u16string& right = columnText(b, column);
    if (left.empty() || right.empty()) return false;
    const int order = compare(left, right);
    return ascending ? order < 0 : order > 0;
  });
  for (int i = 0; i < Count(); ++i)
    if (followed && Row(i).macro == followed) return i;
  return selected;
}

PVMacroKeyCheck pvMacroKeyCheckFor(const PVMacroDialogContext& context, const PVMacro* changed) {
  PVMacroKeyCheck check;
  const PVMacroSet* application = context.application;
  // The lambdas copy the set and macro pointers, not the context, so the check may outlive the
  // context but not the sets. The application's entry is added even for a null set, which then
  // reports no clash.
  check.sets.push_back({macroMessage(kApplicationSetLabel), [application, changed](std::u16string_view name, std::u16string_view key) {
                          return usedByAnother(application, changed, name, key);
                        }});
  if (const PVMacroSet* document = context.document)
    check.sets.push_back({context.documentType, [document, changed](std::u16string_view name, std::u16string_view key) {
                            return usedByAnother(document, changed, name, key);
                          }});
  check.builtInCode = context.builtInCode;
  check.askYesNo = context.askYesNo;
  return check;
}

bool pvMacroFileIsEditable(std::u16string_view path) {
  const std::u16string own(path);
  // For an existing file its own write permission decides, and its folder is not looked at.
  if (pvIsRegularFile(own.c_str())) return pvFileIsWritable(own.c_str());
  // With "a/b/m.txt" and only "a" present, the climb goes from "a/b" to "a", and "a" is then
  // tested.
  std::filesystem::path folder = std::filesystem::path(pvNativePath(own)).parent_path();
  std::error_code error;
  while (!folder.empty() && !std::filesystem::exists(folder, error)) folder = folder.parent_path();
  // A bare file name, or a relative path none of whose folders exist, ends up empty and is tested
  // against the current folder.
  if (folder.empty()) folder = ".";
  // A file where a folder of the path should be keeps the file from being made.
  return std::filesystem::is_directory(folder, error) && pvCanWrite(pvFromUtf8(folder.string()).c_str());
}

// --- the Macros dialog ---

PVMacrosDialog::PVMacrosDialog(PVMacroDialogContext context) : context_(std::move(context)) {
  list_.Fill(context_.document, context_.application);
  selection_ = list_.Count() > 0 ? 0 : -1;
  LoadMacro();
}

PVMacro* PVMacrosDialog::SelectedMacro() const {
  // An empty list has selection -1, which gives null here; the other methods rely on that instead
  // of testing the index themselves.
  return selection_ >= 0 && selection_ < list_.Count() ? list_.Rows()[static_cast<std::size_t>(selection_)].macro
                                                       : nullptr;
}

void PVMacrosDialog::LoadMacro() {
  // Cleared before the macro is looked up, so an empty selection leaves blank fields and no
  // pending edit.
  fields_ = PVMacroKeyFields();
  modified_ = false;
  const PVMacro* macro = SelectedMacro();
  fieldsEnabled_ = macro && pvMacroFileIsEditable(macro->GetFile().GetPath());
  if (!macro) return;
  const PVKeyCombo key(macro->GetKey());
  fields_ = {macro->GetName(), key.HasCtrl(), key.HasAlt(), key.HasShift(), std::u16string(key.GetKeyName())};
}

bool PVMacrosDialog::Select(int index) {
  if (index == selection_) return true;
  // After a refusal the check is not run again until Edit clears the mark; otherwise each further
  // attempt to move would repeat the same question.
  if (marked_) return false;
  if (!Validate()) {
    marked_ = true;
    return false;
  }
  selection_ = index;
  LoadMacro();
  return true;
}

void PVMacrosDialog::Edit(PVMacroKeyFields fields) {
  if (selection_ < 0) return;
  fields_ = std::move(fields);
  modified_ = true;
  marked_ = false;
  // Just the row changes here. The macro keeps its old name and key until Validate, so the two may
  // differ in between.
  PVMacroListRow& row = list_.Row(selection_);
  row.name = fields_.name;
  row.key = pvMacroKeyText(fields_.ctrl, fields_.alt, fields_.shift, fields_.keyName);
}

bool PVMacrosDialog::Validate() {
  PVMacro* macro = SelectedMacro();
  if (!modified_ || !macro) return true;
  // Keys are compared as texts. An unknown key name gives an empty text, so once it passes the
  // check the macro loses its old key.
  const std::u16string key = pvMacroKeyText(fields_.ctrl, fields_.alt, fields_.shift, fields_.keyName);
  const bool nameChanged = fields_.name != macro->GetName();
  const bool keyChanged = key != macro->GetKey();
  // Edits that end where they began, such as "Save" to "Save2" and back, ask no question, even if
  // the macro already clashes with another.
  if (nameChanged || keyChanged) {
    if (!pvCheckMacroKeyConflicts(pvMacroKeyCheckFor(context_, macro), fields_.name, fields_.ctrl, fields_.alt,
                                  fields_.shift, fields_.keyName))
      return false;
    if (nameChanged) macro->SetName(fields_.name);
    if (keyChanged) macro->SetKey(key);  // the program's macro shortcuts follow
  }
  // The row is read back from the macro, not from the fields, so it shows what the macro holds.
  PVMacroListRow& row = list_.Row(selection_);
  row.name = macro->GetName();
  row.key = macro->GetKey();
  modified_ = false;
  return true;
}

// Unlike the name and key, the image reaches the macro at once. It needs no check and leaves
// modified_ alone, so pending field edits stay pending.
void PVMacrosDialog::SetImage(int imageId) {
  PVMacro* macro = SelectedMacro();
  if (!macro) return;
  macro->SetId(pvIconSets().ImageIdToHexText(imageId));
  // The image is derived from the stored text again, so the row shows the same one that a fresh
  // Fill would give.
  list_.Row(selection_).imageId = listImage(*macro);
}

bool PVMacrosDialog::Delete() {
  marked_ = false;
  PVMacro* macro = SelectedMacro();
  // Without a way to ask, nothing is deleted, whereas the key check lets a change pass in that
  // case.
  if (!macro || !context_.askYesNo || !context_.askYesNo(macroMessage(kDeleteQuestion))) return false;
  // The file makes its macros anew: the list is filled again from the sets.
  macro->GetFile().RemoveMacro(macro);
  // Filling puts the rows back in the sets' order, so an earlier column sort is gone.
  list_.Fill(context_.document, context_.application);
  // Deleting row 2 of three leaves two rows and selects min(2, 1) = 1; deleting the only row gives
  // min(0, -1) = -1, no selection.
  selection_ = std::min(selection_, list_.Count() - 1);
  LoadMacro();
  return true;
}

void PVMacrosDialog::SaveSets() const {
  for (const PVMacroSet* set : {context_.document, context_.application})
    if (set) set->SaveModified();
}

std::optional<std::u16string> PVMacrosDialog::Run() {
  const PVMacro* macro = SelectedMacro();
  if (!macro || !Validate()) return std::nullopt;
  SaveSets();
  // Read after Validate, so a macro renamed in the fields is run under its new name.
  return SelectedMacro()->GetName();
}

bool PVMacrosDialog::Accept() {
  if (!Validate()) return false;
  SaveSets();
  return true;
}

void PVMacrosDialog::Cancel() {
  // Fields that were never validated need no undoing, since they did not reach a macro.
  for (PVMacroSet* set : {context_.document, context_.application})
    if (set) set->ReloadModified();
}

// --- the new-macro dialog ---

PVNewMacroDialog::PVNewMacroDialog(PVMacroDialogContext context, std::u16string loginName)
    : context_(std::move(context)), loginName_(std::move(loginName)) {
  const PVMacroSet* application = context_.application;
  const PVMacroSet* document = context_.document;
  // If neither set's first file is editable, just the user's files are offered, at most one for
  // each set, and the set's label alone tells them apart.
  const bool suffixes =
      isEditable(firstFile(application)) || (document && isEditable(firstFile(document)));
  const std::u16string shared = suffixes ? u" (" + macroMessage(kSharedFileName) + u")" : std::u16string();
  const std::u16string own = suffixes ? u" (" + loginName_ + u")" : std::u16string();
  // A set holds its shared file only where that file is there: the entries
  // name the files the set has, so that the one chosen is the one written.
  const auto offer = [&](const PVMacroSet* set, int data, const std::u16string& suffix) {
    // FileOf uses context_ and loginName_, which are already set here. It reads only the data of
    // the target, so the text can stay empty.
    if (set && isEditable(FileOf({std::u16string(), data}))) targets_.push_back({set->GetLabel() + suffix, data});
  };
  if (suffixes) offer(application, 0, shared);
  if (suffixes) offer(document, 1, shared);
  offer(application, 2, own);
  offer(document, 3, own);
}

std::u16string PVNewMacroDialog::ProposedName() const {
  std::u16string name;
  // Both sets are searched, so the proposal is not the name of a document macro either. If all 999
  // names are taken, the last one is returned all the same and Create's check has to deal with it.
  for (int number = 1; number <= kLastProposedNumber; ++number) {
    pvFormatMessageString(name, kProposedName, number);
    const bool taken = (context_.application && context_.application->HasMacro(name)) ||
                       (context_.document && context_.document->HasMacro(name));
    if (!taken) break;
  }
  return name;
}

int PVNewMacroDialog::FirstTarget() const {
  // The search goes by data because positions shift when targets are missing: with only data 2 and
  // 3 present, 3 is found first and index 1 is returned.
  for (int wanted : {1, 0, 3, 2})
    for (std::size_t i = 0; i < targets_.size(); ++i)
      if (targets_[i].data == wanted) return static_cast<int>(i);
  return -1;
}

PVMacroFile* PVNewMacroDialog::FileOf(const PVNewMacroTarget& target) const {
  // Odd data means the document's set, and 2 or more means the user's file, so 3 is the user's
  // file in the document's set.
  const PVMacroSet* set = target.data == 1 || target.data == 3 ? context_.document : context_.application;
  if (!set) return nullptr;
  return set->FindFileByName(target.data >= 2 ? loginName_ : macroMessage(kSharedFileName));
}

bool PVNewMacroDialog::Create(int target, const PVMacroKeyFields& fields, std::u16string_view text, int imageId) {
  PVMacroFile* file =
      target < 0 || target >= static_cast<int>(targets_.size()) ? nullptr : FileOf(targets_[static_cast<std::size_t>(target)]);
  if (!file) {
    pvErrorBox(macroMessage(kNoTargetFile).c_str());
    return false;
  }
  if (fields.name.empty()) {
    pvErrorBox(macroMessage(kNoName).c_str());
    return false;
  }
  // The macro does not exist yet, so null is passed and no macro is left out of the comparison.
  if (!pvCheckMacroKeyConflicts(pvMacroKeyCheckFor(context_, nullptr), fields.name, fields.ctrl, fields.alt,
                                fields.shift, fields.keyName))
    return false;
  // The image is kept in the face's text form, which the macro's readers take.
  const std::u16string image = imageId == kNoImage ? std::u16string() : pvIconSets().ImageIdToHexText(imageId);
  // The key goes in as text, so an unknown key name stores the macro without a shortcut.
  return file->AddMacro(fields.name, pvMacroKeyText(fields.ctrl, fields.alt, fields.shift, fields.keyName), text,
                        image);
}
