/*
 * Lists the entities of the active document, or of one of its linked entity sets, and sends an
 * insert command for the selected one. Refresh decides whether the listing is out of date,
 * RefreshFor then rebuilds the filter, and ListSource turns the source into rows and hands them to
 * the face through ShowRows. The rows, the selected index and the listed source belong together:
 * GetSelectedEntity reads all three to turn a row back into a reference. The table is borrowed
 * from the document, and the face may be absent, in which case the state is kept but nothing is
 * drawn.
 */
#include "panes/entitypane/pventitypane.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvmessages.h"
#include "engine/editor/pvdoceditor.h"
#include "model/document/pvdocument.h"

#include <algorithm>

namespace {

constexpr PVUInt16 kPaneId = 112;
constexpr PVUInt16 kAllEntitiesMessage = 6354;
// The id in a source that stands for a whole listing rather than one entity; ListSource only
// compares it.
constexpr PVUInt16 kAllEntities = 0xFFFF;
constexpr int kCharWidth = 8;
constexpr int kTypeChars = 9;
constexpr int kValueChars = 41;

bool isDataKind(PVUInt16 kind) { return kind >= PVEntityTable::kNData && kind <= PVEntityTable::kExternalSData; }
bool isExternalTextKind(PVUInt16 kind) {
  return kind == PVEntityTable::kExternalText || kind == PVEntityTable::kSubdoc;
}

// A null pointer becomes an empty string, because a std::u16string must not be built from null.
std::u16string textOf(const PVWChar* text) { return text ? text : u""; }

// Text "a.xml" with public id "P" gives "a.xml:P" for an external text or subdocument; without a
// public id the colon stays, "a.xml:".
std::u16string valueText(PVUInt16 kind, const std::u16string& text, const std::u16string& publicId) {
  return isExternalTextKind(kind) ? text + u":" + publicId : text;
}

}  // namespace

// Each text is padded to nine characters, the width kTypeChars reserves. Data kinds would fall to
// the default, but ListSource drops them before asking.
std::u16string PVEntityPane::TypeText(PVUInt16 kind, bool declared) {
  if (!declared) return u"UNDEFINED";
  switch (kind) {
    case PVEntityTable::kInternalText: return u"TEXT     ";
    case PVEntityTable::kInternalCData: return u"CDATA    ";
    case PVEntityTable::kInternalSData: return u"SDATA    ";
    case PVEntityTable::kInternalPI: return u"PI       ";
    case PVEntityTable::kExternalText: return u"EXT. TEXT";
    case PVEntityTable::kSubdoc: return u"SUBDOC   ";
    default: return u"UNDEFINED";
  }
}

PVEntityPane::PVEntityPane(Host host)
    : PVDynDialog(u"Insert Entity", nullptr, nullptr, nullptr, kDynDialog, kPaneId, 0, false, false, nullptr, kNoId),
      host_(host) {}

// The face is not owned, so one that is still set has to be alive here to hear that the pane is
// going.
PVEntityPane::~PVEntityPane() {
  if (face_) face_->OnPaneGone();
}

void PVEntityPane::SetFace(PVEntityListFace* face) { face_ = face; }

PVPane* PVEntityPane::Show(bool show) {
  inUse_ = show;
  if (face_) face_->ShowPane(show);
  // Forced, because MarkDirty ignores changes while the pane is out of use and the old rows may be
  // stale.
  if (show) Refresh(true);
  return this;
}

bool PVEntityPane::IsVisible() const { return face_ && face_->IsPaneShown(); }

void PVEntityPane::MarkDirty() {
  if (inUse_) dirty_ = true;
}

void PVEntityPane::Refresh(bool force) {
  PVDocEditor* editor = host_.activeEditor ? host_.activeEditor() : nullptr;
  const PVEntityTable* active = editor && editor->GetDocument() ? &editor->GetDocument()->GetEntityTable() : nullptr;
  // The tables are compared by address only, so the previous one is not read here even if its
  // document is no longer active.
  if (force || dirty_ || active != table_) RefreshFor(editor);
  dirty_ = false;
}

void PVEntityPane::RefreshFor(PVDocEditor* editor) {
  table_ = editor && editor->GetDocument() ? &editor->GetDocument()->GetEntityTable() : nullptr;
  filter_.clear();
  // Forgetting the listed source makes the ListSource call below rebuild the rows; otherwise its
  // same-source check would keep those of the previous table.
  listed_ = {};
  if (!table_) {
    ClearRows();
    if (face_) face_->ShowFilter(filter_, -1);
    return;
  }
  filter_.push_back(pvLoadMessage(kAllEntitiesMessage));
  if (const PVEntitySetList* sets = table_->GetLinkedSets())
    for (const PVEntityDefSet& set : *sets) filter_.push_back(set.GetName());
  if (face_) face_->ShowFilter(filter_, 0);
  ListSource({PVEntityTable::kSourceTable, 0, kAllEntities});
}

void PVEntityPane::ChooseFilter(int index) {
  // Without a table the filter is empty, so no index passes this check.
  if (!table_ || index < 0 || index >= static_cast<int>(filter_.size())) {
    ClearRows();
    listed_ = {};
    return;
  }
  if (index == 0) {
    ListSource({PVEntityTable::kSourceTable, 0, kAllEntities});
    return;
  }
  const PVEntitySetList* sets = table_->GetLinkedSets();
  if (!sets) return;
  // The set is found by name, and its own index goes into the source: with two sets, filter item 2
  // is normally set 1. Of two sets with the same name the first is taken.
  for (std::size_t i = 0; i < sets->size(); ++i)
    if ((*sets)[i].GetName() == filter_[index]) {
      ListSource({PVEntityTable::kSourceLinkedSet, static_cast<PVUInt16>(i), kAllEntities});
      return;
    }
}

// Needs a table, which both callers check first. Choosing the source already listed keeps the rows
// and the selection.
void PVEntityPane::ListSource(const PVEntityRefEntry& source) {
  if (source.kind == listed_.kind && source.set == listed_.set && source.id == listed_.id) return;
  ++listings_;
  rows_.clear();
  if (source.kind == PVEntityTable::kSourceTable) {
    for (PVUInt16 id = table_->FirstId(); id != PVNameTable::kNoId; id = table_->NextId(id)) {
      const PVUInt16 kind = table_->GetKind(id);
      if (table_->IsDefaultEntity(id) || isDataKind(kind)) continue;
      const bool declared = !table_->IsUndeclared(id);
      // An undeclared entity keeps its row, with type UNDEFINED and an empty value. Table rows
      // stay in the order the ids are walked.
      rows_.push_back({textOf(table_->NameOf(id)), TypeText(kind, declared),
                       declared ? valueText(kind, textOf(table_->GetText(id)), textOf(table_->GetPublicId(id)))
                                : std::u16string()});
    }
  } else if (const PVEntitySetList* sets = table_->GetLinkedSets(); sets && source.set < sets->size()) {
    const PVEntityDefSet& set = (*sets)[source.set];
    for (std::size_t i = 0; i < set.Count(); ++i) {
      const PVEntitySetEntry& entry = set.At(static_cast<PVInt32>(i));
      if (isDataKind(entry.kind)) continue;
      rows_.push_back({entry.name, TypeText(entry.kind, entry.kind != 0),
                       valueText(entry.kind, entry.text, entry.publicId)});
    }
    // Sorting comes first because std::unique drops only neighbouring duplicates. The order is by
    // code unit, so "Zeta" comes before "alpha".
    std::sort(rows_.begin(), rows_.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    rows_.erase(std::unique(rows_.begin(), rows_.end(), [](const auto& a, const auto& b) { return a.name == b.name; }),
                rows_.end());
  }
  selected_ = rows_.empty() ? -1 : 0;
  listed_ = source;
  ShowRows();
}

void PVEntityPane::ClearRows() {
  rows_.clear();
  selected_ = -1;
  ShowRows();
}

void PVEntityPane::ShowRows() {
  if (!face_) return;
  int longest = 0;
  for (const auto& row : rows_) longest = std::max(longest, static_cast<int>(row.name.size()));
  // With a longest name of 12 the columns are 14, 12 and 20 characters, or 112, 96 and 160 pixels.
  // A longer name takes its room from the value column, which reaches 0 at 32 characters.
  const int nameChars = std::max(longest, 8) + 2;
  const int widths[3] = {nameChars * kCharWidth, (kTypeChars + 3) * kCharWidth,
                         std::max(0, kValueChars - kTypeChars - longest) * kCharWidth};
  face_->ShowRows(rows_, selected_, widths);
  face_->EnableInsert(!rows_.empty());
}

void PVEntityPane::SelectRow(int index) {
  // -1 clears the selection and other values out of range are ignored. The cast keeps the
  // comparison signed; against an unsigned size, -1 would count as a huge number.
  if (index >= -1 && index < static_cast<int>(rows_.size())) selected_ = index;
}

PVEntityRefEntry PVEntityPane::GetSelectedEntity() const {
  if (!table_ || selected_ < 0 || listed_.IsNull()) return {};
  const std::u16string& name = rows_[selected_].name;
  if (listed_.kind == PVEntityTable::kSourceTable) {
    // Rows hold no id, so the name is looked up again; an entity gone since the listing gives a
    // null reference.
    const PVUInt16 id = table_->Lookup(name.c_str());
    return id == PVNameTable::kNoId ? PVEntityRefEntry{} : PVEntityRefEntry{PVEntityTable::kSourceTable, 0xFFFF, id};
  }
  const PVEntitySetList* sets = table_->GetLinkedSets();
  if (!sets || listed_.set >= sets->size()) return {};
  const PVInt32 at = (*sets)[listed_.set].Find(name);
  return at < 0 ? PVEntityRefEntry{} : PVEntityRefEntry{PVEntityTable::kSourceLinkedSet, listed_.set, PVUInt16(at)};
}

void PVEntityPane::Insert() {
  PVDocEditor* editor = host_.activeEditor ? host_.activeEditor() : nullptr;
  if (editor && selected_ >= 0 && host_.dispatch) {
    PVCommand command(kInsertEntityCommand, nullptr);
    // The command carries the name alone, not the reference GetSelectedEntity would give.
    command.SetString(rows_[selected_].name.c_str());
    host_.dispatch(*editor, command);
  }
  // The pane closes even when there was no editor or no selection and nothing was sent.
  Show(false);
}
