// The document editor's command states and toggle labels: the facts of the
// document, the selection and the view, then the command-state table.
#include "engine/editor/pvdoceditor.h"

#include "base/core/pvmessages.h"
#include "engine/editor/pvcommandstates.h"
#include "engine/clipboard/pveditorclipboard.h"
#include "engine/tables/pveditortablequeries.h"
#include "engine/host/pvodma.h"
#include "engine/tables/pvtablecursor.h"
#include "model/document/pvdochistory.h"
#include "model/nodes/pvdocroot.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/document/pventitytable.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"
#include "model/nodes/pvtableelement.h"
#include "model/nodes/pvtableroles.h"
#include "model/doctype/pvvalidator.h"

#include "platform/text/pvutf.h"

#include <filesystem>
#include <unistd.h>

namespace {

// The answers are integers with more than one way to say yes, so they are compared with kRefused
// and not tested as truth values.
bool allowed(PVInt32 answer) { return answer != PVDocTarget::kRefused; }

// A node so marked refuses the commands that work on a range holding it.
constexpr PVUInt32 kNodeRefusesRangeCommands = 0x2000;

// Only direct children anchored from the start up to, but not at, the end count. For a range from
// 2 to 5, children at 2 and 4 are tested and one at 5 is not. A collapsed range holds none.
bool rangeHoldsRefusingNode(const PVSpan& span) {
  const PVNode* container = span.GetContainer();
  for (const PVNode* child = container->FirstChildAtOrAfter(span.GetStart()); child && child->GetAnchor() < span.GetEnd();
       child = child->GetNext())
    if (child->HasFlags(kNodeRefusesRangeCommands)) return true;
  return false;
}

// The table facts of the container: a table the table cursor reaches, the
// cell around it and how many grid rows and columns that cell covers.
void tableFacts(PVDocEditor& editor, PVNode* container, PVCommandFacts& f) {
  PVNode* cell = pvEnclosingCellElement(editor, container);
  // The cell is recorded before the table is looked for, so it can be set while tableFound stays
  // false.
  f.cell = cell != nullptr;
  if (!pvEnclosingTable(editor, container)) return;
  PVTableCursor cursor(editor, container);
  if (!cursor.GetGrid()) return;
  f.tableFound = true;
  if (!cell) return;
  // A cell that begins in row 1 and ends in row 2 spans rows; when both are the same row it does
  // not.
  f.cellSpansRows = cursor.CellLastRow(cell) > cursor.CellRow(cell);
  f.cellSpansColumns = cursor.CellLastColumn(cell) > cursor.CellColumn(cell);
}

// Captions are offered for HTML-like tables: no tgroup, but a caption element.
bool hasCaptionModel(PVDocType* doctype) {
  if (!doctype) return false;
  const PVTableElementIds& ids = doctype->GetTableElementIds();
  return !doctype->IsValidElementId(ids[PVTableElementIds::kTgroup]) &&
         doctype->IsValidElementId(ids[PVTableElementIds::kCaption]);
}

// An existing file answers by its own write permission. One that does not exist yet answers by its
// folder, and a bare file name has an empty parent path, which means the current folder. An empty
// path is never writable.
bool fileWritable(const std::u16string& path) {
  if (path.empty()) return false;
  const std::string native = pvToUtf8(path);
  if (::access(native.c_str(), F_OK) == 0) return ::access(native.c_str(), W_OK) == 0;
  const std::filesystem::path folder = std::filesystem::path(native).parent_path();
  return ::access(folder.empty() ? "." : folder.c_str(), W_OK) == 0;
}

bool declaresSettableAttribute(const PVDocType* doctype, const PVNode* node) {
  if (!doctype || !node->IsElement()) return false;
  const PVInt16 id = node->GetElementId();
  // An element's attribute ids are consecutive: a first id of 12 with a count of 3 tests 12, 13
  // and 14. One attribute that is not fixed is enough.
  for (PVInt16 attr = doctype->FirstAttributeId(id), n = 0; n < doctype->GetAttributeCount(id); ++n, ++attr)
    if (doctype->GetDefaultKind(attr) != kPVDefaultFixed) return true;
  return false;
}

}  // namespace

// The facts are gathered into a fresh PVCommandFacts and turned into states in one call at the
// end. Without a document or selection that call still runs, with the general facts alone and the
// rest at their defaults.
void PVDocEditor::UpdateCommandStates() {
  if (!commandStates_) commandStates_ = std::make_unique<PVCommandStates>();
  // The flag is cleared before the facts are gathered, so if a call below marks the states stale
  // again, that is not lost.
  commandStatesStale_ = false;
  PVCommandFacts f;
  PVDocument* document = GetDocument();
  PVDocType* doctype = GetDocType();
  f.src = viewOptions_.sourceMode;
  f.se = !f.src && doctype != nullptr;
  f.changed = IsModified();
  f.dms = pvOdmaCommandEnabled(51);
  if (const PVDocHistory* history = GetHistory()) {
    f.canUndo = history->GetCurrent() != nullptr;
    f.canRedo = history->RedoCount() > 0;
  }
  f.namedPositions = NamedPositionCount();
  if (document && selection_) {
    PVCaretPos& s = *selection_;
    PVNode* container = s.GetContainer();
    // A caret in a container with collapsed tags or active formatting does not count as empty,
    // even though it selects nothing.
    f.empty = s.IsCollapsed() && !container->HasFlags(kNodeCollapsedTags) && !HasActiveFormatInfo(container);
    f.ed = s.IsEditable();
    f.wf = document->IsWellFormedMode();
    f.hasParent = container->GetParent() != nullptr;
    f.containerIsRoot = container->GetKind() == kKindDocRoot;
    f.containerIsTable = container->GetKind() == kKindTableElement;
    f.containerIsComment = container->GetKind() == kKindComment;
    f.shownAsLabel = container->HasFlags(kNodeCollapsedTags);
    f.canShowAsLabel = CanShowAsLabel(container);
    f.boundToMark = s.PeekCurrentMark() != nullptr;
    f.rootReadOnly = document->GetRoot()->HasFlags(kNodeReadOnly);
    f.hasEntities = document->GetEntityTable().Count() > 0;
    tableFacts(*this, container, f);
    f.captionable = hasCaptionModel(doctype) && (f.tableFound || f.src);
    f.file = !f.src && f.se && fileWritable(GetDocumentPath());
    const PVEditorClipboard* clipboard = pvEditorClipboard();
    f.paste = f.ed && clipboard && (clipboard->HasText() || clipboard->HasFileList() || clipboard->HasOwnFormat());
    f.canInsertTable = f.ed && CanInsertTable(s);
    bool formattedAbove = false;
    // The walk starts at the parent, so the container's own formatting does not count as
    // formatting above it.
    for (const PVNode* n = container->GetParent(); n; n = n->GetParent()) formattedAbove |= HasActiveFormatInfo(n);
    // In source mode or without a doctype there is no structure to ask about. Deleting then
    // depends on editability alone, and the facts in the other branch keep their defaults.
    if (!f.se) {
      f.del = f.ed;
    } else {
      // The validator's questions here show no message.
      GetValidator().SetPosition(s);
      // This has to come before the text fact, which reads it: text over a selected range also
      // needs the range to be deletable, while an empty caret needs only the permission for text.
      f.del = f.ed && allowed(CanRunOnRange(s, 40));
      f.text = allowed(MayInsertText(s, false)) && (f.empty || f.del);
      // A plain letter serves as the sample for typing in general.
      f.canType = allowed(MayInsertChar(s, false, u'a'));
      f.textWithoutChild = allowed(MayInsertText(s, false)) && !s.FirstChildAtOrAfterEnd();
      f.plain = f.se && f.ed && !formattedAbove;
      f.tbl = f.ed && f.tableFound;
      f.canSplit = container->IsElement() && allowed(MaySplitInto(s, container->GetElementId(), false));
      f.canJoin = allowed(CanJoinToPreceding(s));
      f.canRemoveTags = container->IsElement() && allowed(CanRemoveTags(s));
      f.settableAttribute = declaresSettableAttribute(doctype, container);
      f.img = CanInsertImage(s);
      // Each element type is tried until one may be inserted and one may replace the container. A
      // fact once true is not asked for again. The container's own type is skipped, because
      // changing to it would change nothing.
      for (PVInt16 id = doctype->FirstElementId(); doctype->IsValidElementId(id); id = doctype->NextElementId(id)) {
        if (!f.elementAllowed && allowed(MayInsertElement(s, id, false))) f.elementAllowed = true;
        if (!f.canChangeContainer && container->IsElement() && id != container->GetElementId() &&
            allowed(MayChangeContainerTo(s, id, false)))
          f.canChangeContainer = true;
      }
    }
  }
  pvComputeCommandStates(f, *commandStates_);
}

// The range's child nodes can refuse before MayDeleteSelection is asked. Its answer is passed on
// as it is, so callers compare it with kRefused.
PVInt32 PVDocEditor::CanRunOnRange(const PVSpan& selection, PVInt32 commandId) {
  if (rangeHoldsRefusingNode(selection)) return kRefused;
  return MayDeleteSelection(selection, commandId, false);
}

// Here the container itself is tested, not the children in the range: a table layout node or a
// container with the refusing flag is turned down before the join is considered.
PVInt32 PVDocEditor::CanJoinToPreceding(const PVSpan& selection) {
  const PVNode* container = selection.GetContainer();
  if (pvIsTableLayoutNode(*this, container) || container->HasFlags(kNodeRefusesRangeCommands)) return kRefused;
  return MayJoinWithPrevious(selection, false);
}

// The same container test as in CanJoinToPreceding guards the removal of tags.
PVInt32 PVDocEditor::CanRemoveTags(const PVSpan& selection) {
  const PVNode* container = selection.GetContainer();
  if (pvIsTableLayoutNode(*this, container) || container->HasFlags(kNodeRefusesRangeCommands)) return kRefused;
  return MayUnwrap(selection, false);
}

// The states are rebuilt only when stale. The pointer is used without a test, so the stale flag
// must stay set until the first update has made the object.
const PVCommandStates& PVDocEditor::GetCurrentCommandStates() {
  if (commandStatesStale_) UpdateCommandStates();
  return *commandStates_;
}

// This const form never recomputes, so it can return states that are out of date. Before the first
// update it returns a shared default object.
const PVCommandStates& PVDocEditor::GetCommandStates() const {
  static const PVCommandStates none;
  return commandStates_ ? *commandStates_ : none;
}

// A label is chosen from the current view options and document, not from the computed command
// states, so it does not depend on UpdateCommandStates. An id without a label gives an empty
// string.
std::u16string PVDocEditor::GetCommandLabel(PVInt32 id) const {
  const PVViewOptions& o = viewOptions_;
  PVUInt16 message = 0;
  switch (id) {
    case 31: {
      const PVDocument* document = GetDocument();
      const bool invalid = document && document->GetValidationErrors() != nullptr;
      // Message 3543 needs all three: no source mode, a doctype and recorded validation errors.
      // Otherwise it is 3544.
      message = !o.sourceMode && GetDocType() && invalid ? 3543 : 3544;
      break;
    }
    case 114: message = o.expandEntities ? 3529 : 3530; break;
    case 147: message = o.formatTags ? 3527 : 3528; break;
    case 388: message = o.showComments ? 3531 : 3532; break;
    case 396: message = o.showIgnoredSections ? 3533 : 3534; break;
    case 20203: message = o.showInlineImages ? 3525 : 3526; break;
    // Here the higher number belongs to the state that is on, the reverse of the view option
    // toggles around it.
    case 20205: message = IsDrawFrozen() ? 3548 : 3547; break;
    case 20212: message = o.tagsShown ? 3523 : 3524; break;
    case 20702: {
      const PVCaretPos* selection = GetSelection();
      const bool caption = selection && GetTableCaption(selection->GetContainer());
      // Source mode gives 3537 even when the table has a caption.
      message = o.sourceMode || !caption ? 3537 : 3538;
      break;
    }
    case 20801: message = 3545; break;
    case kCmdSave: message = 3515; break;  // document management is never in use here
    default: return {};
  }
  const PVWChar* text = pvLoadMessage(message);
  // A message that cannot be loaded becomes an empty label, since a string must not be built from
  // a null pointer.
  return text ? std::u16string(text) : std::u16string();
}
