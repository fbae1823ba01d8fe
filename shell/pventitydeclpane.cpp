/*
 * Lists the active document's entity declarations and edits them from the pane's fields. Declare,
 * Change and Delete follow one path: check, snapshot the old state, alter the table, then let
 * AfterEdit record the step and list the rows again. The derived pane decides which entities are
 * listed, what the fields show and which extra checks apply. The face is optional, so each call to
 * it is guarded and the pane also works without a window.
 */
#include "shell/pventitydeclpane.h"

#include "base/core/pvmessages.h"
#include "base/xml/pvxmlnamechars.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginealerts.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvhelprequests.h"
#include "model/document/pvdocument.h"
#include "model/document/pventitytable.h"
#include "model/nodes/pvxmlnames.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/ui/pvmsgbox.h"
#include "shell/pventitydeclop.h"

#include <algorithm>

namespace {

constexpr PVUInt16 kMsgQuestionTitle = 3454;

bool isName(std::u16string_view text) {
  // The first unit may also be a high surrogate, the first half of a character beyond the 16-bit
  // range. It then goes through the test below like the other units. "a1" passes, "1a" and an
  // empty text do not.
  if (text.empty() || !(isXmlNameStart(text[0]) || (text[0] >= 0xD800 && text[0] <= 0xDBFF))) return false;
  return std::all_of(text.begin(), text.end(), pvIsXmlNameChar);
}

// A literal is quoted with one kind of quote: it cannot hold both.
bool fitsLiteral(std::u16string_view text) {
  // One absent kind is enough: it's passes because double quotes can enclose it.
  return text.find(u'"') == std::u16string_view::npos || text.find(u'\'') == std::u16string_view::npos;
}

const PVWChar* orNull(const std::u16string& text) { return text.empty() ? nullptr : text.c_str(); }

}  // namespace

PVDocEditor* PVEntityDeclPane::ActiveEditor() { return gActiveEditor; }

PVDocument* PVEntityDeclPane::ActiveDocument() { return gActiveEditor ? gActiveEditor->GetDocument() : nullptr; }

PVEntityDeclPane::~PVEntityDeclPane() {
  if (face_) face_->OnPaneDeleted(window != nullptr);
}

void PVEntityDeclPane::SetFace(PVEntityPaneFace* face) {
  face_ = face;
  if (face_) {
    // The pane is filled before the face is shown, so that it does not appear with old rows.
    Refresh();
    face_->ShowFace(IsShown());
  }
}

PVPane* PVEntityDeclPane::Show(bool show) {
  PVPane::Show(show);
  if (show) Refresh();
  if (face_) face_->ShowFace(show);
  return this;
}

// The document pointers are compared first, so rows are listed for comparison only while the
// document is the same. In that case the whole table is walked on each idle call, which makes the
// cost of AddRow matter.
void PVEntityDeclPane::IdleUpdate(int) {
  // Another document, or its declarations changed under the pane (an undo).
  if (ActiveDocument() != listedDocument_ || ListRows() != rows_) {
    Refresh();
    return;
  }
  const bool was = browseEnabled_;
  UpdateEnabling();
  if (was != browseEnabled_) Redraw();
}

void PVEntityDeclPane::Refresh() {
  FillRows();
  // The selection stays at its position, not on its entity, and is clamped to the list: 5 with
  // three rows becomes 2, and -1 becomes 0 as soon as there is a row.
  SelectRow(rows_.empty() ? -1 : std::min(std::max(selected_, 0), static_cast<int>(rows_.size()) - 1));
}

std::vector<PVEntityRow> PVEntityDeclPane::ListRows() {
  std::vector<PVEntityRow> rows;
  const PVDocument* document = ActiveDocument();
  if (!document) return rows;
  const PVEntityTable& table = document->GetEntityTable();
  // AddRow appends a row or leaves the entity out; its result is not used here.
  for (PVUInt16 id = table.FirstId(); id != PVEntityTable::kNoId; id = table.NextId(id)) AddRow(rows, table, id);
  return rows;
}

void PVEntityDeclPane::FillRows() {
  listedDocument_ = ActiveDocument();
  rows_ = ListRows();
}

void PVEntityDeclPane::SelectRow(int row) {
  selected_ = row >= 0 && row < static_cast<int>(rows_.size()) ? row : -1;
  ShowEntity(selected_ < 0 ? PVEntityTable::kNoId : rows_[selected_].id);
  // The name is set after ShowEntity, so the row's name replaces whatever the derived pane put
  // there. Selecting no row clears it.
  fields_.name = selected_ < 0 ? std::u16string() : rows_[selected_].name;
  UpdateEnabling();
  Redraw();
}

void PVEntityDeclPane::UpdateEnabling() {
  PVDocEditor* editor = ActiveEditor();
  browseEnabled_ = editor && editor->IsStructureEditable();
}

// Declare needs a name, while Change and Delete need a selected row. Browse uses the stored flag,
// so a derived pane can set its own condition in UpdateEnabling.
bool PVEntityDeclPane::IsCommandEnabled(int command) const {
  PVDocEditor* editor = ActiveEditor();
  const bool editable = editor && editor->IsStructureEditable();
  switch (command) {
    case kCmdDeclare: return editable && !fields_.name.empty();
    case kCmdChange: case kCmdDelete: return editable && selected_ >= 0;
    case kCmdBrowse: return browseEnabled_;
    case kCmdHelp: return true;
    default: return false;
  }
}

void PVEntityDeclPane::Redraw() {
  if (face_) face_->Redraw();
}

bool PVEntityDeclPane::ConfirmEmptySystemId(PVUInt16 textMessage) const {
  if (!GetSystemId().empty()) return true;
  const PVMessageBoxMode& mode = pvMessageBoxMode();
  // With the interface off or quiet nobody can answer, so the empty identifier is accepted.
  if (!mode.interfaceOn || mode.quiet) return true;
  return pvMessageBox(pvLoadMessage(textMessage), pvmb::kYesNo | pvmb::kIconQuestion, pvLoadMessage(kMsgQuestionTitle)) ==
         pvid::kYes;
}

bool PVEntityDeclPane::ValuesAreStorable() const {
  return isName(fields_.name) && fitsLiteral(GetSystemId()) && fitsLiteral(GetPublicId());
}

void PVEntityDeclPane::Store(PVEntityTable& table, PVUInt16 id) const {
  // A changed declaration keeps its comment.
  const PVWChar* oldComment = table.IsUndeclared(id) ? nullptr : table.GetComment(id);
  // The comment is copied so that it does not depend on the table entry about to be rewritten.
  const std::u16string comment = oldComment ? oldComment : u"";
  const std::u16string systemId = GetSystemId(), publicId = GetPublicId(), notation = GetNotation();
  const PVUInt16 kind = GetDeclarationType();
  // The notation is stored for kNData alone; other kinds go in without it.
  if (kind == PVEntityTable::kNData)
    table.DeclareExternalData(id, kind, orNull(comment), systemId.c_str(), orNull(publicId), notation.c_str());
  else
    table.DeclareExternalText(id, kind, orNull(comment), systemId.c_str(), orNull(publicId));
}

// The table must already hold the edit, because the `after` state is read from it here. A
// `selectId` that is not among the new rows, such as the kNoId Delete passes, leaves no row
// selected and the name field empty.
void PVEntityDeclPane::AfterEdit(PVInt32 command, const std::u16string& name, const PVEntityDeclState& before,
                                 PVUInt16 selectId) {
  PVDocEditor* editor = ActiveEditor();
  const PVDocument* document = editor ? editor->GetDocument() : nullptr;
  // The history tells the editor of the change.
  if (document)
    PVEntityDeclOperation::Record(*editor, command, name, before,
                                  PVEntityDeclState::Of(document->GetEntityTable(), name));
  // Recording has to come before this part: Declare and Change pass `fields_.name` by reference,
  // and SelectRow overwrites it.
  FillRows();
  int row = -1;
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].id == selectId) row = static_cast<int>(i);
  SelectRow(row);
}

bool PVEntityDeclPane::Declare() {
  // The typed values are fetched first, since the enabling test and the checks below read
  // `fields_`.
  if (face_) face_->StoreFields();
  PVDocument* document = ActiveDocument();
  if (!IsCommandEnabled(kCmdDeclare) || !document || !ValuesAreStorable()) {
    pvBeep();
    return false;
  }
  PVEntityTable& table = document->GetEntityTable();
  PVUInt16 id = table.Lookup(fields_.name.c_str());
  if (id != PVEntityTable::kNoId && !table.IsUndeclared(id)) {
    pvBeep();  // declared already: Change is the way to alter it
    return false;
  }
  // This check may put a question to the user, so it comes after the tests that would refuse the
  // values anyway.
  if (!CheckBeforeStoring()) return false;
  // The snapshot must precede AddEntity. Taken later, a new name would no longer count as absent,
  // and Undo would leave its entry in the table.
  const PVEntityDeclState before = PVEntityDeclState::Of(table, fields_.name);
  if (id == PVEntityTable::kNoId) id = table.AddEntity(fields_.name.c_str());
  if (id == PVEntityTable::kNoId) {
    pvBeep();
    return false;
  }
  Store(table, id);
  AfterEdit(commands_.declare, fields_.name, before, id);
  return true;
}

bool PVEntityDeclPane::Change() {
  if (face_) face_->StoreFields();
  PVDocument* document = ActiveDocument();
  // The enabling test comes first because it ensures `selected_` is not -1 before it is used as an
  // index. The name must match the selected row, so Change cannot rename an entity.
  if (!IsCommandEnabled(kCmdChange) || !document || fields_.name != rows_[selected_].name || !ValuesAreStorable()) {
    pvBeep();
    return false;
  }
  if (!CheckBeforeStoring()) return false;
  const PVUInt16 id = rows_[selected_].id;
  const PVEntityDeclState before = PVEntityDeclState::Of(document->GetEntityTable(), fields_.name);
  Store(document->GetEntityTable(), id);
  AfterEdit(commands_.change, fields_.name, before, id);
  return true;
}

bool PVEntityDeclPane::Delete() {
  PVDocument* document = ActiveDocument();
  if (!IsCommandEnabled(kCmdDelete) || !document) return false;
  PVEntityTable& table = document->GetEntityTable();
  const PVUInt16 id = rows_[selected_].id;
  // The name is copied because AfterEdit replaces the rows while it is still in use.
  const std::u16string name = rows_[selected_].name;
  // A declaration that references still use stays, so that the document
  // never refers to an entity it does not declare.
  const PVEntityDeclState before = PVEntityDeclState::Of(table, name);
  // RemoveEntity runs only when the use count is zero, and it can still refuse.
  if (table.GetUseCount(id) > 0 || !table.RemoveEntity(id)) {
    pvBeep();
    return false;
  }
  AfterEdit(commands_.remove, name, before, PVEntityTable::kNoId);
  return true;
}

// True means the command belongs to this pane, not that it succeeded: a refused Declare also
// returns true.
bool PVEntityDeclPane::HandleCommand(int command) {
  switch (command) {
    case kCmdDeclare: Declare(); return true;
    case kCmdChange: Change(); return true;
    case kCmdDelete: Delete(); return true;
    case kCmdBrowse:
      if (IsCommandEnabled(kCmdBrowse)) Browse();
      return true;
    case kCmdHelp: pvShowHelpContext(GetHelpTopic()); return true;
    default: return false;
  }
}
