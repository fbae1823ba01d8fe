/*
 * A pane that lists the active editor's bookmarks and offers to add, go to or remove one. Refresh
 * follows the active editor and calls Fill when the editor or its bookmarks have changed; listed_
 * holds the names last shown and is what such changes are measured against. For a command,
 * BeforeItemAction picks the name and stores it in commandName_, and AfterItemAction uses the same
 * name to refill the list and choose the row.
 */
#include "panes/bookmarks/pvbookmarkdialog.h"

#include "base/core/pvmessages.h"
#include "base/core/pvfailure.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "panes/bookmarks/pvbookmarkname.h"
#include "panes/dialogkit/pvdynbutton.h"
#include "panes/dialogkit/pvdynedit.h"
#include "panes/dialogkit/pvdynlist.h"
#include "panes/dialogkit/pvdynstdbuttons.h"

#include <new>
#include <vector>

namespace {

constexpr PVUInt16 kCaption = 3592;
constexpr PVUInt16 kAddText = 3462;
constexpr PVUInt16 kGoToText = 3590;
constexpr PVUInt16 kRemoveText = 3464;
constexpr PVUInt16 kNameLabel = 3588;
constexpr int kListChars = 32;
constexpr int kListRows = 12;
constexpr PVInt16 kNameChars = 32;

// Building a string from a null pointer is undefined, so null is turned into empty text here.
std::u16string textOf(const PVWChar* text) { return text ? text : u""; }

// A button of the pane, which stays open after its command.
PVDynButton* newButton(PVDynDialog* dialog, PVUInt16 id, PVUInt16 text, PVInt32 command) {
  return pvCheckAlloc(new (std::nothrow) PVDynButton(pvLoadMessage(text), nullptr, nullptr, id, dialog, false, command));
}

// The loop tests the editor first, so no editor gives an empty list.
std::vector<std::u16string> namesOf(const PVDocEditor* editor) {
  std::vector<std::u16string> names;
  for (PVInt32 i = 0; editor && i < editor->NamedPositionCount(); ++i)
    names.push_back(textOf(editor->NamedPositionNameAt(i)));
  return names;
}

}  // namespace

// Asked at every idle while the pane shows: it compares in place.
bool PVBookmarkDialog::ListsBookmarksOf(const PVDocEditor* editor) const {
  // No editor counts as no bookmarks and so matches an empty list. The comparison of sizes comes
  // first and keeps the index into listed_ in range.
  const PVInt32 count = editor ? editor->NamedPositionCount() : 0;
  if (count != static_cast<PVInt32>(listed_.size())) return false;
  for (PVInt32 i = 0; i < count; ++i) {
    const PVWChar* name = editor->NamedPositionNameAt(i);
    // Names are compared position by position, so the same bookmarks in another order also count
    // as a change.
    if (std::u16string_view(name ? name : u"") != listed_[static_cast<std::size_t>(i)]) return false;
  }
  return true;
}

PVBookmarkDialog::PVBookmarkDialog(void* owner)
    : PVDynDialog(pvLoadMessage(kCaption), owner, nullptr, nullptr, kDynDialog, kNoId, 0, false, false, nullptr,
                  kName) {
  const int widths[] = {kListChars};
  // Acting on an entry presses the button of the same command, 1001.
  auto* list = pvCheckAlloc(new (std::nothrow) PVDynList(nullptr, nullptr, nullptr, 1, widths, kList, this, false,
                                                         kGoToCommand, nullptr, true, 0, kListRows));
  PVDynItem* buttons[] = {newButton(this, kAdd, kAddText, kAddCommand), newButton(this, kGoTo, kGoToText, kGoToCommand),
                          newButton(this, kRemove, kRemoveText, kRemoveCommand),
                          AddDynDialogStdButton(nullptr, this)};
  // The 4 is the number of entries in buttons and must change with it. The list exists before this
  // call and before the name field, since both are given it.
  ArrangeItems(buttons, 4, nullptr, list, true);
  PVDynEdit* name = NewDynEdit(this, kName, pvLoadMessage(kNameLabel), kNameChars, list, nullptr);
  name->SetLimit(kNameChars);
}

// Rebuilds the rows from the editor and then restores or moves the selection. Without an editor
// the list ends up empty, Remove and Go To are disabled, and no row is selected.
void PVBookmarkDialog::Fill(PVDocEditor* editor, const std::u16string* oldName, bool refreshOnly,
                            const std::u16string* newName) {
  PVDynList* list = GetListItem(kList);
  // Read before ClearRows, which drops the rows this index refers to.
  const int previous = list->GetInt();
  // Row i shows listed_[i], so the index chosen from these names below can be selected directly. A
  // negative one leaves the selection alone.
  listed_ = namesOf(editor);
  const std::vector<std::u16string>& names = listed_;
  list->ClearRows();
  for (const std::u16string& name : names) {
    const PVWChar* cells[] = {name.c_str()};
    list->AddRow(cells, 1);
  }
  list->Refill();
  SetItemEnabled(!names.empty(), kRemove);
  SetItemEnabled(!names.empty(), kGoTo);
  if (!editor) return;
  const int row = pvBookmarkRowToSelect(names.data(), static_cast<int>(names.size()), previous, refreshOnly,
                                        oldName, newName);
  if (row >= 0) list->Select(row, true);
}

void PVBookmarkDialog::ProposeName(PVDocEditor* editor) {
  // Cleared first, so that without an editor or a selection no earlier proposal remains.
  proposed_.reset();
  if (const PVCaretPos* selection = editor ? editor->GetSelection() : nullptr)
    proposed_ = pvProposeBookmarkName(*selection);
}

std::optional<std::u16string> PVBookmarkDialog::GetSelectedName() {
  PVDynList* list = GetListItem(kList);
  const int row = list->GetInt();
  // Covers a list without a selection as well as an index past the last row.
  if (row < 0 || row >= list->RowCount()) return std::nullopt;
  return textOf(list->GetCell(row, 0));
}

std::u16string PVBookmarkDialog::GetEnteredName() { return textOf(GetItemString(kName)); }

void PVBookmarkDialog::Refresh(bool shown) {
  PVDocEditor* editor = gActiveEditor;
  // A new editor or a pane just shown gets a full refill and a fresh proposal, which replaces
  // whatever the name field held. The other branch refills the list but leaves the typed name
  // alone, as the user may be in the middle of it.
  if (editor != editor_ || shown) {
    editor_ = editor;
    Fill(editor, nullptr, true, nullptr);
    ProposeName(editor);
    SetItemString(proposed_ ? proposed_->c_str() : u"", kName);
  } else if (!ListsBookmarksOf(editor)) {
    // A bookmark command from elsewhere (a macro, a key) changed the list.
    const std::optional<std::u16string> selected = GetSelectedName();
    // selected holds its own copy of the text, so the pointer stays valid while Fill clears the
    // rows.
    Fill(editor, selected ? &*selected : nullptr, true, nullptr);
  }
  UpdateButtons();
  if (!editor) {
    DisableItem(kGoTo);
    DisableItem(kRemove);
  }
}

// The buttons and the list carry a name: the entered one to set a
// bookmark, the selected one to go to it or remove it.
bool PVBookmarkDialog::BeforeItemAction(PVUInt16 id, int, PVInt32) {
  switch (id) {
    case kName: UpdateButtons(); return true;
    case kAdd: commandName_ = GetEnteredName(); break;
    case kGoTo: case kRemove: commandName_ = GetSelectedName().value_or(u""); break;
    default: return true;
  }
  // Without a name the method returns false before any command text is set, for example when Go To
  // is used with no row selected.
  if (commandName_.empty()) return false;
  // The name stays in commandName_ after this call because AfterItemAction needs it, when the
  // selection may already be different.
  OwnerOfId(id)->SetCommandText(commandName_.c_str());
  return true;
}

// After a command the list follows the editor's bookmarks.
bool PVBookmarkDialog::AfterItemAction(PVUInt16 id, int, PVInt32) {
  // An added bookmark is passed only as the new name, a removed one as both old and new. Going to
  // a bookmark does not change the list, so it is not refilled.
  if (id == kAdd) Fill(editor_, nullptr, false, &commandName_);
  else if (id == kRemove) Fill(editor_, &commandName_, false, &commandName_);
  UpdateButtons();
  return true;
}

// Only Add depends on the typed name, so this runs on changes to the name field too; Fill sets the
// other two buttons by whether there are bookmarks.
void PVBookmarkDialog::UpdateButtons() { SetItemEnabled(gActiveEditor && !GetEnteredName().empty(), kAdd); }
