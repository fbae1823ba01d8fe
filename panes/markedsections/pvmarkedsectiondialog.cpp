#include "panes/markedsections/pvmarkedsectiondialog.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "base/core/pvmessages.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/entities/pventitynamecheck.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvhelprequests.h"
#include "model/document/pvdocument.h"
#include "model/document/pvparamentitytable.h"
#include "model/nodes/pvmarkedsectionstatus.h"
#include "panes/dialogkit/pvdynbutton.h"
#include "panes/dialogkit/pvdyncheckgroup.h"
#include "panes/dialogkit/pvdyncombo.h"
#include "panes/dialogkit/pvdynedit.h"
#include "panes/dialogkit/pvdynlist.h"
#include "panes/dialogkit/pvdynstdbuttons.h"
#include "panes/markedsections/pvmarkedsectionstatusview.h"

#include <new>

namespace {

constexpr PVUInt16 kCaption = 3404;
constexpr PVUInt16 kListLabel = 3405;
constexpr PVUInt16 kButtonTexts[] = {3406, 3407, 3408};
constexpr PVInt32 kCommands[] = {PVParamEntityDeclOperation::kDeclare, PVParamEntityDeclOperation::kChange,
                                 PVParamEntityDeclOperation::kDelete};
constexpr PVUInt16 kNameLabel = 3409;
constexpr PVUInt16 kCommentLabel = 3410;
constexpr PVUInt16 kIgnoreText = 3411;
constexpr PVUInt16 kTempText = 3412;
constexpr PVUInt16 kContentLabel = 3413;
constexpr PVUInt16 kContentTexts[] = {3414, 3415, 3416};
constexpr int kTextColumn = 30;
constexpr PVInt16 kFieldChars = 36;
constexpr int kListRows = 8;

std::u16string textOf(const PVWChar* text) { return text ? text : u""; }

PVParamEntityTable* tableOf(PVDocEditor* editor) {
  PVDocument* document = editor ? editor->GetDocument() : nullptr;
  return document ? &document->GetParamEntityTable() : nullptr;
}

}  // namespace

PVMarkedSectionDialog::PVMarkedSectionDialog(void* owner)
    : PVDynDialog(pvLoadMessage(kCaption), owner, nullptr, nullptr, kDynDialog, kNoId, 0, false, true, nullptr,
                  kList),
      nameColumn_(pvMarkedSectionNameColumn(nullptr, pvEntityNameRules().nameLength)) {
  const int widths[] = {nameColumn_, kTextColumn};
  PVDynList* list = NewDynList(this, kList, pvLoadMessage(kListLabel), 2, widths, kListRows, 0, true);
  PVDynItem* buttons[5] = {};
  for (int i = 0; i < 3; ++i)
    buttons[i] = pvCheckAlloc(new (std::nothrow) PVDynButton(pvLoadMessage(kButtonTexts[i]), nullptr, nullptr,
                                                             PVUInt16(kDeclare + i), this, false, 0));
  buttons[3] = AddDynDialogDismissButton(nullptr, this);
  buttons[4] = AddDynDialogExtraButton(nullptr, this);
  ArrangeItems(buttons, 5, nullptr, list, true);
  PVDynItem* fields[] = {NewDynEdit(this, kName, pvLoadMessage(kNameLabel), kFieldChars),
                         NewDynEdit(this, kComment, pvLoadMessage(kCommentLabel), kFieldChars)};
  ArrangeFields(fields, 2, list, nullptr);
  PVDynCheckGroup* checks = NewDynCheckGroup(this, kChecks, nullptr, fields[1], nullptr);
  checks->AddEntry(pvLoadMessage(kIgnoreText), 0);
  checks->AddEntry(pvLoadMessage(kTempText), 1);
  const std::u16string widest = textOf(pvLoadMessage(kContentTexts[2]));
  PVDynCombo* content = AddDynCombo(this, kContent, pvLoadMessage(kContentLabel),
                                    static_cast<PVInt16>(widest.size() + 8), checks, nullptr);
  for (int i = 0; i < 3; ++i) content->AddEntry(pvLoadMessage(kContentTexts[i]), i);
}

void PVMarkedSectionDialog::Reload(PVDocEditor* editor, const std::u16string* name) {
  editor_ = editor;
  changeCount_ = editor ? editor->GetChangeCount() : -1;
  const PVParamEntityTable* table = tableOf(editor);
  PVDynList* list = GetListItem(kList);
  const int column = pvMarkedSectionNameColumn(table, pvEntityNameRules().nameLength);
  if (column != nameColumn_) {
    list->SetColumnWidth(1, std::max(0, kTextColumn - (column - nameColumn_)));
    list->SetColumnWidth(0, column);
    nameColumn_ = column;
  }
  list->ClearRows();
  int selected = -1;
  for (PVUInt16 id = table ? table->FirstId() : PVNameTable::kNoId; id != PVNameTable::kNoId; id = table->NextId(id)) {
    if (!table->HasStatusFlags(id)) continue;
    const std::u16string keyword = PVMarkedSectionStatus::LiteralText(table->GetStatusFlags(id));
    const PVWChar* cells[] = {table->NameOf(id), keyword.c_str()};
    list->AddRow(cells, 2);
    if (name && *name == table->NameOf(id)) selected = list->RowCount() - 1;
  }
  list->Refill();
  if (list->RowCount() == 0) {
    ClearFields();
    ReadStatus();
    ShowDescription();
    return;
  }
  list->Select(selected >= 0 ? selected : 0, true);
  ItemChanged(kList);
}

std::u16string PVMarkedSectionDialog::GetName() const {
  return textOf(const_cast<PVMarkedSectionDialog*>(this)->GetItemString(kName));
}

std::u16string PVMarkedSectionDialog::GetComment() const {
  return textOf(const_cast<PVMarkedSectionDialog*>(this)->GetItemString(kComment));
}

std::u16string PVMarkedSectionDialog::GetStatusLine() { return textOf(pvLoadMessage(pvMarkedSectionDescription(status_))); }

void PVMarkedSectionDialog::Refresh() {
  const std::u16string name = GetName();
  Reload(editor_, &name);
}

void PVMarkedSectionDialog::Refresh(bool shown) {
  PVDocEditor* editor = gActiveEditor;
  if (editor != editor_ || shown || (editor && editor->GetChangeCount() != changeCount_)) {
    const std::u16string name = GetName();
    Reload(editor, &name);
  }
  const bool editable = editor && editor->IsStructureEditable();
  for (const PVUInt16 id : {kDeclare, kChange, kDelete}) SetItemEnabled(editable, id);
}

bool PVMarkedSectionDialog::BeforeItemAction(PVUInt16 id, int, PVInt32) {
  switch (id) {
    case kList: return false;
    case kHelp: pvShowHelpContext(kHelpTopic); return false;
    case kDeclare: case kChange: case kDelete: Send(kCommands[id - kDeclare]); return true;
    default: return true;
  }
}

bool PVMarkedSectionDialog::AfterItemAction(PVUInt16 id, int, PVInt32) {
  ItemChanged(id);
  ShowDescription();
  return true;
}

// The commands read the pane through its dialog interface.
void PVMarkedSectionDialog::Send(PVInt32 commandId) {
  PVDocEditor* editor = gActiveEditor;
  if (!editor) return;
  ReadStatus();
  PVCommand command(commandId, static_cast<PVParamEntityDialog*>(this), nullptr);
  if (!pvDispatchCommand(*editor, command)) pvSetFailure(nullptr);
}

void PVMarkedSectionDialog::ItemChanged(PVUInt16 id) {
  if (id == kList) ShowSelectedEntity();
  if (id == kList || id == kChecks || id == kContent) ReadStatus();
}

void PVMarkedSectionDialog::ShowSelectedEntity() {
  PVDynList* list = GetListItem(kList);
  const int row = list->GetInt();
  if (row < 0 || row >= list->RowCount()) return ClearFields();
  const PVWChar* name = list->GetCell(row, 0);
  const PVParamEntityTable* table = tableOf(editor_);
  const PVUInt16 id = table && name && *name ? table->Lookup(name) : PVNameTable::kNoId;
  if (id == PVNameTable::kNoId) return;
  SetItemString(name, kName);
  SetItemString(textOf(table->GetComment(id)).c_str(), kComment);
  const PVMarkedSectionControls controls = pvMarkedSectionControlsOf(table->GetStatusFlags(id));
  OwnerOfId(kChecks)->SetInt((controls.ignore ? 1 : 0) | (controls.temp ? 2 : 0));
  OwnerOfId(kContent)->SetInt(controls.content);
}

void PVMarkedSectionDialog::ClearFields() {
  SetItemString(u"", kName);
  SetItemString(u"", kComment);
  OwnerOfId(kChecks)->SetInt(0);
  OwnerOfId(kContent)->SetInt(0);
}

void PVMarkedSectionDialog::ReadStatus() {
  const PVInt32 checks = OwnerOfId(kChecks)->GetInt();
  status_ = pvMarkedSectionStatusOf({(checks & 1) != 0, (checks & 2) != 0, OwnerOfId(kContent)->GetInt()});
}

void PVMarkedSectionDialog::ShowDescription() { SetStatusText(GetStatusLine().c_str()); }
