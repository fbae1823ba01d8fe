#include "panes/tables/pvedittablepane.h"

#include "base/commands/pvcommand.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/tables/pvtablepropsoperation.h"
#include "engine/tables/pvtablepropsreaders.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvtableroles.h"

namespace {

using P = PVTableProperties;
using L = PVTablePartLevel;
using TEI = PVTableElementIds;

int elementPosition(bool cals, L level) {
  switch (level) {
    case L::kTable: return TEI::kTable;
    case L::kGroup: return cals ? TEI::kTgroup : TEI::kTable;
    case L::kColumn: return cals ? TEI::kColspec : TEI::kCell;
    case L::kRow: return TEI::kRow;
    case L::kCell: return TEI::kCell;
    case L::kNone: break;
  }
  return -1;
}

bool sameRecord(const P& a, const P& b) {
  return a.fields == b.fields && a.flags == b.flags && a.frameValues == b.frameValues;
}

}  // namespace

PVEditTablePane::PVEditTablePane(bool cals, Dispatch dispatch, ActiveEditor activeEditor)
    : sheet_(cals), dispatch_(dispatch), activeEditor_(std::move(activeEditor)) {}

PVEditTablePane::~PVEditTablePane() {
  if (face_) face_->OnPaneDeleted(window != nullptr);
}

void PVEditTablePane::SetFace(std::unique_ptr<PVPaneFace> face) { face_ = std::move(face); }

PVPane* PVEditTablePane::Show(bool show) {
  PVPane::Show(show);
  if (show) Update();
  if (face_) face_->ShowFace(show);
  return this;
}

void PVEditTablePane::IdleUpdate(int) {
  if (!IsShown()) return;
  PVDocEditor* editor = activeEditor_ ? activeEditor_() : nullptr;
  if (shown_ && sameRecord(*shown_, Read(editor))) return;
  const bool changed = Update();
  if (reload_) reload_(changed);
}

PVTableProperties PVEditTablePane::Read(PVDocEditor* editor) const {
  return IsCals() ? pvBuildCalsTableProps(editor) : pvBuildHtmlTableProps(editor);
}

PVTableAttributeQuery PVEditTablePane::AttributeQuery(PVDocEditor* editor) const {
  PVDocType* docType = editor ? editor->GetDocType() : nullptr;
  const bool cals = IsCals();
  return [docType, cals](L level, std::u16string_view attribute) {
    const int position = elementPosition(cals, level);
    if (!docType || position < 0) return false;
    const PVInt16 id = docType->GetTableElementIds()[position];
    const std::u16string name(attribute);
    return docType->IsValidElementId(id) && docType->AttributeIdByName(name.c_str(), id, false) >= 0;
  };
}

bool PVEditTablePane::Update() {
  PVDocEditor* editor = activeEditor_ ? activeEditor_() : nullptr;
  shown_ = std::make_unique<P>(Read(editor));
  columnNames_ = IsCals() ? pvCalsColumnNames(editor, &ownColumn_) : std::vector<std::u16string>{};
  filling_ = true;
  const bool changed = sheet_.LoadRecord(*shown_, AttributeQuery(editor));
  filling_ = false;
  return changed;
}

std::size_t PVEditTablePane::PageSlot() const {
  const int count = shown_ ? pvTablePropsPageCount(*shown_) : 0;
  return count >= 2 && count <= 4 ? std::size_t(count - 2) : 3;
}

int PVEditTablePane::RememberedPage() const {
  const int page = pageOfCount_[PageSlot()];
  const int count = int(sheet_.PagesInUse().size());
  return page >= 0 && page < count ? page : 0;
}

void PVEditTablePane::PageChanged(int index) {
  if (!filling_) pageOfCount_[PageSlot()] = index;
}

bool PVEditTablePane::Apply() {
  PVDocEditor* editor = activeEditor_ ? activeEditor_() : nullptr;
  if (!editor || !dispatch_ || !shown_ || !sheet_.CanApply()) return false;
  applied_ = std::make_unique<P>(*shown_);
  sheet_.CollectRecord(*applied_);
  PVCommand command(PVTablePropsOperation::kCommandId, nullptr);
  command.SetPointer(static_cast<PVTablePropsRecords*>(this));
  dispatch_(*editor, command);
  return true;
}

std::optional<std::u16string> PVEditTablePane::ChangeColumnName(std::size_t control, const std::u16string& text) {
  return sheet_.Page(PVTablePageKind::kColumn).ChangeColumnName(control, text, columnNames_, ownColumn_);
}
