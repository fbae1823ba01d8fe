/*
 * Keeps a list of element types that fits the caret or selection, and turns the chosen one into a
 * macro run or a document command. RefreshList does the filling: it queries the validator, sorts
 * the entries into the global gElementListItems, lets the update macro run, then derives the
 * visible items and the selection. Mode, tab and view changes lead to that one method, and
 * RefreshIfStale calls for it only when something relevant changed. Apply works from the selected
 * item, while DefineNewElement extends the document type and refills. The window is reached
 * through an optional face, so the logic also runs without one.
 */
#include "panes/elementlist/pvelementlist.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvmacrorecorder.h"
#include "base/core/pvmessages.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "model/doctype/pvdoctype.h"
#include "model/doctype/pvvalidator.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"
#include "model/rules/pvrules.h"
#include "panes/elementlist/pvnewelementname.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"

#include <algorithm>

namespace {

constexpr PVUInt16 kListId = 2052;
constexpr PVUInt16 kNewElementItemMessage = 4216;
constexpr PVUInt16 kUsageTabMessage = 8807;
constexpr PVUInt16 kFullTabMessage = 4064;
constexpr PVUInt16 kEmptyNameMessage = 3993;
constexpr PVUInt16 kBadNameMessage = 4874;
constexpr PVUInt8 kElementContent = 4;
constexpr PVUInt8 kMixedContent = 5;
constexpr PVInt32 kCustomizationOrigin = 2;
constexpr PVInt32 kAllowedKind = 1;
constexpr PVInt32 kAroundKind = 3;
constexpr PVInt32 kChangeKind = 4;
constexpr std::size_t kMaxTabName = 256;
constexpr char16_t kUpdateMacro[] = u"On_Update_ElementList";

// A missing selection counts as empty, so Apply treats it as a plain insertion and not as
// surrounding.
bool isEmptySelection(const PVCaretPos* selection) {
  return !selection || selection->GetStart() == selection->GetEnd();
}

void warn(PVUInt16 message) {
  pvUserInterface().ShowMessageBox(pvLoadMessage(message), pvLoadMessage(kNewElementItemMessage),
                                   pvmb::kOk | pvmb::kIconWarning);
}

// Starts at the selection's container itself and climbs until it meets an element. Returns null
// without a selection or when no ancestor is an element.
PVNode* enclosingElement(const PVDocEditor& editor) {
  const PVCaretPos* selection = editor.GetSelection();
  for (PVNode* node = selection ? selection->GetContainer() : nullptr; node; node = node->GetParent())
    if (node->IsElement()) return node;
  return nullptr;
}

}  // namespace

// The text is loaded on the first call and kept for the life of the program. Apply compares labels
// with it, so the item and the comparison share one string.
const std::u16string& PVElementList::NewElementItemText() {
  static const std::u16string text = u"<" + std::u16string(pvLoadMessage(kNewElementItemMessage)) + u">";
  return text;
}

namespace {

PVElementList* gCurrentList = nullptr;

}  // namespace

PVElementList* PVElementList::Current() { return gCurrentList; }

// The tabs start as usage at 0 and full at 1, and selectedTab_ starts at 1, so a new list opens on
// the full tab.
PVElementList::PVElementList(PVElementListHost& host)
    : PVDynDialog(u"Insert Elm", nullptr, nullptr, nullptr, kDynDialog, kListId, 0, false, false, u"InsertEltDlg",
                  kNoId),
      host_(host),
      tabs_{pvLoadMessage(kUsageTabMessage), pvLoadMessage(kFullTabMessage)} {
  NewElementItemText();
  gCurrentList = this;
}

PVElementList::~PVElementList() {
  // A list made later has already replaced this one as current, and then its registration must
  // stay.
  if (gCurrentList == this) gCurrentList = nullptr;
  if (face_) face_->OnListGone();
  Clear();
}

// Brings a new face up to date with tabs, modes and the apply state. The items themselves are sent
// by the next fill. Null detaches the face.
void PVElementList::SetFace(PVElementListFace* face) {
  face_ = face;
  if (!face_) return;
  ShowTabs();
  ShowModes();
  face_->EnableApply(IsApplyEnabled());
}

bool PVElementList::IsVisible() const { return face_ && face_->IsShown(); }

void PVElementList::Refresh(bool) { RefreshForView(nullptr); }

// ---- Modes ----

void PVElementList::SelectInsertMode() {
  insertMode_ = true;
  ShowModes();
}

void PVElementList::SelectChangeMode() {
  insertMode_ = false;
  ShowModes();
}

void PVElementList::ClickInsert() {
  // A click on the mode already in force ends here, which spares a refill.
  if (insertMode_) return;
  SelectInsertMode();
  RefreshList(nullptr);
}

void PVElementList::ClickChange() {
  if (!insertMode_ || !changeEnabled_) return;
  SelectChangeMode();
  RefreshList(nullptr);
}

void PVElementList::ShowModes() {
  if (face_) face_->ShowModes(insertMode_, changeEnabled_);
}

// ---- Tabs ----

void PVElementList::ShowTabs() {
  if (face_) face_->ShowTabs(tabs_, selectedTab_);
}

std::u16string PVElementList::GetTabName() const {
  if (selectedTab_ < 0 || selectedTab_ >= static_cast<int>(tabs_.size())) return {};
  // Only the returned copy is cut to 256 characters; the stored name keeps its full length.
  return tabs_[selectedTab_].substr(0, kMaxTabName);
}

void PVElementList::SetTabName(const std::u16string& text) {
  if (selectedTab_ < 0 || selectedTab_ >= static_cast<int>(tabs_.size())) return;
  tabs_[selectedTab_] = text;
  ShowTabs();
}

int PVElementList::FindTab(const std::u16string& text) const {
  const auto found = std::find(tabs_.begin(), tabs_.end(), text);
  return found == tabs_.end() ? -1 : static_cast<int>(found - tabs_.begin());
}

// Inserts behind the tabs added earlier, so the full tab stays last. With usage and full only, the
// new tab lands at 1 and full moves to 2; a selection on full moves from 1 to 2 with it. A name
// already present is ignored.
void PVElementList::AddTab(const std::u16string& text) {
  if (FindTab(text) >= 0) return;
  const int at = addedTabs_ + 1;
  tabs_.insert(tabs_.begin() + at, text);
  if (selectedTab_ >= at) ++selectedTab_;
  ++addedTabs_;
  ShowTabs();
}

// Searches only positions 1 to addedTabs_, so the usage and full tabs can't be removed. If the
// removed tab was selected, the selection falls to the full tab: with three tabs and 1 selected,
// two remain and index 1 is now full.
void PVElementList::RemoveTab(const std::u16string& text) {
  for (int at = 1; at <= addedTabs_; ++at) {
    if (tabs_[at] != text) continue;
    tabs_.erase(tabs_.begin() + at);
    --addedTabs_;
    if (selectedTab_ > at) --selectedTab_;
    else if (selectedTab_ == at) selectedTab_ = static_cast<int>(tabs_.size()) - 1;
    ShowTabs();
    return;
  }
}

void PVElementList::SelectTab(const std::u16string& text) {
  const int at = FindTab(text);
  if (at >= 0) ChooseTab(at);
}

void PVElementList::ChooseTab(int index) {
  if (index < 0 || index >= static_cast<int>(tabs_.size())) return;
  selectedTab_ = index;
  ShowTabs();
  RefreshList(nullptr);
}

void PVElementList::NextTab() {
  if (tabs_.empty()) return;
  ChooseTab((selectedTab_ + 1) % static_cast<int>(tabs_.size()));
}

void PVElementList::PrevTab() {
  if (tabs_.empty()) return;
  const int count = static_cast<int>(tabs_.size());
  // Adding count before subtracting keeps the value from going negative: from tab 0 of 3 this
  // gives (0 + 3 - 1) % 3 = 2.
  ChooseTab((selectedTab_ + count - 1) % count);
}

// ---- Filling ----

void PVElementList::RefreshForView(const PVQName* nameToSelect) {
  PVDocEditor* editor = host_.ActiveEditor();
  const int viewType = host_.ActiveViewType();
  const bool plainText = viewType == PVElementListHost::kPlainTextView;
  // The plain-text list doesn't depend on the caret, so staying in that view of the same editor
  // needs no refill. DefineNewElement resets lastEditor_ to get past this test.
  if (editor == lastEditor_ && plainText && lastViewType_ == PVElementListHost::kPlainTextView) return;
  lastEditor_ = editor;
  if (plainText) {
    // Plain text offers insertion only. Leaving that view enables the change mode again but
    // doesn't switch back to it.
    insertMode_ = true;
    changeEnabled_ = false;
  } else {
    changeEnabled_ = true;
  }
  ShowModes();
  lastViewType_ = viewType;
  RefreshList(nameToSelect);
}

void PVElementList::Clear() {
  gElementListItems.clear();
  labels_.clear();
  itemEntries_.clear();
  selectedItem_ = -1;
  extraCount_ = 0;
}

// Compares the present state with the one recorded by the last fill. When the difference doesn't
// matter, seen_ is left alone, so later small changes are still measured against that fill and can
// add up. The macro flag keeps an idle call from refilling in the middle of a fill.
void PVElementList::RefreshIfStale() {
  if (!IsVisible() || inUpdateMacro_) return;
  const PVDocEditor* editor = host_.ActiveEditor();
  const PVUpdateSnapshot now = editor ? pvUpdateSnapshotOf(*editor) : PVUpdateSnapshot{};
  if (editor == seen_.editor && host_.ActiveViewType() == seen_.viewType && insertMode_ == seen_.insertMode &&
      (now == seen_.at || !pvNeedsFullUpdate(seen_.at, now, false)))
    return;
  RefreshForView(nullptr);
}

void PVElementList::RefreshList(const PVQName* nameToSelect) {
  const int viewType = host_.ActiveViewType();
  PVDocEditor* editor = host_.ActiveEditor();
  // Recorded before the early return below, so an emptied list also counts as up to date and isn't
  // cleared again at each idle call.
  seen_ = {editor, viewType, insertMode_, editor ? pvUpdateSnapshotOf(*editor) : PVUpdateSnapshot{}};
  PVDocument* document = editor ? editor->GetDocument() : nullptr;
  if (viewType == PVElementListHost::kBrowseView || viewType == 5 || !document || !document->GetRules() ||
      !editor->GetDocType()) {
    Clear();
    if (face_) {
      face_->ShowItems(labels_, 0, -1);
      face_->ShowDescription({});
      face_->EnableApply(false);
    }
    return;
  }
  const bool plainText = viewType == PVElementListHost::kPlainTextView;
  // The extra item for declaring a new element is offered in well-formed mode, except in plain
  // text.
  extraCount_ = !plainText && document->IsWellFormedMode() ? 1 : 0;

  PVAllowedList result;
  const PVCaretPos* selection = editor->GetSelection();
  if (plainText || !selection) {
    PVValidator(editor->GetDocType()).ListAllElements(result, nullptr);
  } else {
    PVValidator& validator = document->GetValidator();
    validator.SetPosition(*selection);
    // Change mode decides first, whatever is selected. In insert mode an empty selection asks for
    // what may be inserted and a non-empty one for what may surround it.
    const PVInt32 kind = !insertMode_ ? kChangeKind : isEmptySelection(selection) ? kAllowedKind : kAroundKind;
    // The editor leaves out what may not stand there whatever the rules
    // say: more elements at the document's top, anything inside an object.
    validator.ListElementsByKind(kind, result, editor->ExcludedElementFilter(selection, kind).data());
  }

  // An explicit name wins; otherwise the entry selected before the refill is kept by name, because
  // its index may mean another element afterwards.
  if (nameToSelect) gElementListNameToSelect = *nameToSelect;
  else if (const PVElementListEntry* entry = filled_ ? GetSelectedEntry() : nullptr) gElementListNameToSelect = entry->name;
  else gElementListNameToSelect.Clear();
  // Until the items are rebuilt, itemEntries_ still holds indexes into the old entries. A refresh
  // started by the update macro sees false here and takes no name from them.
  filled_ = false;

  gElementListItems.clear();
  std::vector<PVElementListEntry> entries = pvCollectElementListEntries(*editor, result);
  // Read before sorting, while the first result is still the validator's first and not the
  // alphabetical one. ChooseEntry uses it as a late fallback.
  const PVInt16 firstResultId = result.empty() ? -1 : result.front().id;
  pvSortElementListEntries(entries, selectedTab_ == kUsageTab);
  for (PVElementListEntry& entry : entries) gElementListItems.push_back(std::make_unique<PVElementListEntry>(entry));

  // If the macro leads back into RefreshList, the inner call fills the list without running the
  // macro again, which ends the recursion.
  if (!inUpdateMacro_) {
    inUpdateMacro_ = true;
    PVRecordingPause pause;
    host_.RunEventMacro(kUpdateMacro);
    inUpdateMacro_ = false;
  }

  // Selection and labels are worked out only after the macro, since it may have rewritten the
  // entries and so changed their indexes.
  const int chosen = ChooseEntry(firstResultId, *editor);
  FillItems(plainText);
  selectedItem_ = -1;
  // Translates the entry index into an item index. With the extra item in front, entry 0 is item
  // 1.
  for (std::size_t i = 0; i < itemEntries_.size(); ++i)
    if (chosen >= 0 && itemEntries_[i] == chosen) selectedItem_ = static_cast<int>(i);
  filled_ = true;
  if (face_) face_->ShowItems(labels_, extraCount_, selectedItem_);
  ShowSelection();
  if (face_) face_->EnableApply(IsApplyEnabled());
}

// Picks the entry to select by falling preference: the wanted name, a required element, the
// document type's root name, the validator's first result, then entry 0. Returns -1 only when
// there are no entries. The result indexes gElementListItems, not the visible items.
int PVElementList::ChooseEntry(PVInt16 firstResultId, const PVDocEditor& editor) const {
  const auto first = [](auto&& test) -> int {
    for (std::size_t i = 0; i < gElementListItems.size(); ++i)
      if (test(*gElementListItems[i])) return static_cast<int>(i);
    return -1;
  };
  if (gElementListItems.empty()) return -1;
  int at = first([](const PVElementListEntry& e) { return e.name.Equals(gElementListNameToSelect); });
  if (at < 0) at = first([](const PVElementListEntry& e) { return e.required; });
  if (at < 0) {
    const PVWChar* root = editor.GetDocument()->GetDocTypeName();
    if (root && *root) at = first([root](const PVElementListEntry& e) { return e.name.GetQualifiedName() == root; });
  }
  if (at < 0 && firstResultId != 0)
    at = first([firstResultId](const PVElementListEntry& e) { return e.id == firstResultId; });
  return at < 0 ? 0 : at;
}

// Builds labels_ and itemEntries_ in step, so one item index serves both. The extra item has no
// entry and gets -1.
void PVElementList::FillItems(bool plainText) {
  labels_.clear();
  itemEntries_.clear();
  if (extraCount_) {
    labels_.push_back(NewElementItemText());
    itemEntries_.push_back(-1);
  }
  for (std::size_t i = 0; i < gElementListItems.size(); ++i) {
    const std::u16string& label = gElementListItems[i]->label;
    // In plain text, neighbours with the same label collapse into the first of them. No extra item
    // exists in this view, so the last label belongs to an earlier entry.
    if (plainText && !labels_.empty() && labels_.back() == label) continue;
    labels_.push_back(label);
    itemEntries_.push_back(static_cast<int>(i));
  }
}

// Checks both the item index and the stored entry index, since the entries are global and can
// change apart from itemEntries_. The -1 of the extra item gives null.
const PVElementListEntry* PVElementList::EntryOfItem(int item) const {
  if (item < 0 || item >= static_cast<int>(itemEntries_.size())) return nullptr;
  const int entry = itemEntries_[item];
  if (entry < 0 || entry >= static_cast<int>(gElementListItems.size())) return nullptr;
  return gElementListItems[entry].get();
}

void PVElementList::SelectItem(int index) {
  // -1 is accepted and clears the selection.
  if (index < -1 || index >= static_cast<int>(labels_.size())) return;
  selectedItem_ = index;
  ShowSelection();
}

void PVElementList::ShowSelection() {
  if (!face_) return;
  const PVElementListEntry* entry = GetSelectedEntry();
  face_->ShowDescription(entry ? pvNormalizeSpaces(entry->description) : std::u16string());
}

// ---- Applying ----

void PVElementList::Apply() {
  if (selectedItem_ < 0 || selectedItem_ >= static_cast<int>(labels_.size())) return;
  // The label alone doesn't decide: an entry could carry the same text, so the item must also have
  // no entry behind it.
  if (labels_[selectedItem_] == NewElementItemText() && itemEntries_[selectedItem_] < 0) {
    DefineNewElement();
    return;
  }
  const PVElementListEntry* entry = GetSelectedEntry();
  // Name and id are copied before the focus moves and macros run, because a refill on the way
  // would destroy the entry.
  PVQName name = entry ? entry->name : PVQName();
  // Without an entry, or with one that lacks a local name, the visible label is read as the
  // qualified name.
  if (name.GetLocalName().empty()) name = PVQName::FromQualified(labels_[selectedItem_]);
  const PVInt16 id = entry ? entry->id : -1;
  host_.FocusDocument();

  PVDocEditor* editor = host_.ActiveEditor();
  const bool plainText = host_.ActiveViewType() == PVElementListHost::kPlainTextView;
  const bool emptySelection = !editor || isEmptySelection(editor->GetSelection());
  PVInt32 command = GetModeCommand();
  // The template form applies only to inserting at an empty selection outside plain text.
  // Surrounding and changing keep their own commands.
  if (command == kInsertCommand && host_.IncludeRequiredElements() && !plainText && editor && emptySelection)
    command = kInsertWithTemplateCommand;

  bool macroRan = false;
  if (!plainText) {
    // The apply macro can find the chosen name here, but only while it runs; it is cleared right
    // after.
    gElementListSelectedName = name;
    const char16_t* macro = command == kInsertWithTemplateCommand ? u"On_ElementList_Insert"
                            : command == kChangeCommand           ? u"On_ElementList_Change"
                            : editor && emptySelection            ? u"On_ElementList_Insert_NoRequired"
                                                                  : u"On_ElementList_Surround";
    macroRan = host_.RunNamedMacro(macro);
    gElementListSelectedName.Clear();
  }
  // A macro that ran replaces the command. An id of -1 stands for no element type, so such an
  // entry can be applied by a macro only.
  if (macroRan || id == -1 || !editor) return;
  PVCommand dispatched(command, nullptr);
  dispatched.SetQName(name);
  host_.Dispatch(*editor, dispatched);
}

bool PVElementList::AllowsWellFormed(const PVDocEditor& editor) {
  const PVDocument* document = editor.GetDocument();
  return document && document->GetRules() && document->GetRules()->IsWellFormedOnly();
}

bool PVElementList::OffersNewElementMenu() const {
  const PVDocEditor* editor = host_.ActiveEditor();
  return editor && host_.ActiveViewType() != PVElementListHost::kPlainTextView && AllowsWellFormed(*editor);
}

bool PVElementList::AcceptNewElement(const PVElementListHost::NewElement& element) {
  // The empty name is tested first so that it gets its own message. Returning false keeps the
  // dialog open.
  if (element.name.empty()) {
    warn(kEmptyNameMessage);
    return false;
  }
  if (!pvIsValidNewElementName(element.name)) {
    warn(kBadNameMessage);
    return false;
  }
  return true;
}

void PVElementList::DefineNewElement() {
  PVElementListHost::NewElement element;
  if (!host_.AskNewElement(element, &PVElementList::AcceptNewElement)) return;
  PVDocEditor* editor = host_.ActiveEditor();
  // The editor is fetched after the dialog and its rules are checked here too, since not every
  // caller need have asked OffersNewElementMenu.
  if (!editor || !AllowsWellFormed(*editor)) return;
  PVDocType* doctype = editor->GetDocType();
  PVInt16 id = doctype->ElementIdByName(element.name.c_str());
  // A name the document type already knows keeps its id, and the content kind and description from
  // the dialog are then not used.
  if (!doctype->IsValidElementId(id))
    id = doctype->AddElement(element.name.c_str(), element.mixedContent ? kMixedContent : kElementContent,
                             kCustomizationOrigin, element.description.c_str(), false, nullptr);
  // Including the element in the one around the caret lets it appear among the elements allowed
  // there. Without an enclosing element this step is skipped.
  if (PVNode* parent = enclosingElement(*editor); parent && id >= 0)
    doctype->AddInclusion(id, PVValidator::ContextIdOf(parent));
  doctype->ActivateForParser();
  editor->GetDocument()->GetValidator().SetDocType(doctype);
  const PVQName name = PVQName::FromQualified(element.name);
  // Forgetting the editor forces a refill even in an unchanged plain-text view, and the new name
  // becomes the preferred selection.
  lastEditor_ = nullptr;
  RefreshForView(&name);
}
