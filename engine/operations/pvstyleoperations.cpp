#include "engine/operations/pvstyleoperations.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "base/commands/pvmacrorecorder.h"
#include "commands/pvscripttext.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvblankcontent.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditcommands.h"
#include "engine/host/pvengineservices.h"
#include "engine/operations/pvgroupscope.h"
#include "engine/operations/pvinsertwithtemplateoperation.h"
#include "engine/operations/pvnewnodes.h"
#include "engine/operations/pvophistory.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvelement.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvtableroles.h"
#include "model/nodes/pvtableelement.h"
#include "model/nodes/pvnodekinds.h"

namespace {

// The keyboard's container rename: always the markup change, never the
// paragraph style, so the style command's own rename cannot come back to it.
constexpr PVInt32 kCmdRenameContainer = 23;
constexpr PVInt32 kCmdReplaceElement = 107;
constexpr PVInt32 kCmdReplaceAllElements = 108;
constexpr PVInt32 kCmdDelete = 40;

}  // namespace

// ---- Change of the container element ----

PVInsertMarkupOperation::PVInsertMarkupOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVInsertOperation(commandId, editor), editor_(editor) {
  changesDocument = true;
}

PVInsertMarkupOperation::~PVInsertMarkupOperation() = default;

void PVInsertMarkupOperation::TakeArguments(PVCommand& command) {
  const PVQName* name = command.GetQName();
  if (!name) pvThrowFailure(&gDefaultFailure);
  name_ = *name;
  const PVCaretPos& selection = pvRequireSelection(editor_);
  PVNode* container = selection.GetContainer();
  if (!container->IsElement() || !container->GetParent()) pvThrowFailure(&gDefaultFailure);
  inTree_ = container;
  engineBusy_ = PVEngineServices::IsBusy();
  start_ = selection.GetStart();
  end_ = selection.GetEnd();
  GetPlace().Set(start_, end_, container);
  PVDocument& document = *GetDocument();
  elementId_ = pvElementTypeAt(document, container->GetParent(), name_);
  prepared_.reset(NewElementFor(*container));
  // The values the new type declares too go with the content.
  if (container->IsAttrElement() && prepared_->IsAttrElement())
    prepared_->CopyAttrsFrom(static_cast<PVElement*>(container), document.GetDocType(), document.GetDocType());
}

// A table part keeps its place in the table only as another cell: a cell
// becomes a cell of the new type's table model; any other change of a table
// part, or a cell's change to a type without a table role, is refused.
PVElement* PVInsertMarkupOperation::NewElementFor(const PVNode& container) const {
  PVDocType* doctype = GetDocument()->GetDocType();
  PVTableRoleMap roles(doctype);
  const bool isTableNode = container.GetKind() == kKindTableElement;
  PVInt32 oldRole = 0, role = 0, model = 0;
  if (isTableNode) {
    oldRole = static_cast<const PVTableElement&>(container).GetRole();
  } else if (!roles.GetRole(container.GetElementId(), &oldRole, &model) || roles.IsCaption(container.GetElementId())) {
    oldRole = 0;
  }
  if (oldRole == 0) return pvNewElementOfType(doctype, elementId_);
  if (oldRole != kPVRoleCell || !roles.GetRole(elementId_, &role, &model) || role != kPVRoleCell)
    pvThrowFailure(&gDefaultFailure);
  if (!isTableNode) return pvNewElementOfType(doctype, elementId_);
  return pvCheckAlloc(new (std::nothrow) PVTableElement(elementId_, role, model));
}

void PVInsertMarkupOperation::BuildFragment() {
  PVInsertOperation::BuildFragment();
  held_ = prepared_.release();
  PVSpan(GetFragment()->GetRoot(), 0, 0).InsertNode(held_);
}

// The element name command and the element replacements leave an element
// of the type alone; the container name asks the validator all the same.
bool PVInsertMarkupOperation::SameTypeChangesNothing() const {
  const PVInt32 id = GetCommandId();
  return (id == pvcmd::kElementName || id == kCmdReplaceElement || id == kCmdReplaceAllElements) &&
         inTree_->GetElementId() == elementId_;
}

PVInt32 PVInsertMarkupOperation::Perform() {
  if (SameTypeChangesNothing()) return kUnchanged;
  return editor_->MayChangeContainerTo(GetPlace(), elementId_, true);
}

// The content goes over to the waiting element, then the two elements
// trade places; run again, the same two steps take it all back.
PVInt32 PVInsertMarkupOperation::InsertFragment() {
  editor_->ExchangeContainer(inTree_, held_, *GetFragment());
  std::swap(inTree_, held_);
  return kChanged;
}

void PVInsertMarkupOperation::ShowResult() {
  const PVUInt32 length = inTree_->GetLength();
  editor_->SelectSpan(PVSpan(inTree_, std::min(start_, length), std::min(end_, length)));
  editor_->ResyncSelection();
}

void PVInsertMarkupOperation::Do() {
  PVInsertOperation::Do();
  ShowResult();
  if (GetCommandId() == pvcmd::kContainerName && !quiet_ && inTree_->IsAttrElement()) pvPromptForAttributes(engineBusy_);
}

void PVInsertMarkupOperation::Undo() {
  PVInsertOperation::Undo();
  ShowResult();
}

void PVInsertMarkupOperation::Redo() {
  PVInsertOperation::Redo();
  ShowResult();
}

PVWChar* PVInsertMarkupOperation::GetScriptText() {
  if (GetCommandId() == pvcmd::kElementName) return nullptr;
  const PVWChar* script = pvCommandScriptName(GetCommandId());
  return *script ? pvScriptAssignNS(script, name_) : nullptr;
}

// ---- Paragraph style ----

PVApplyElementOperation::PVApplyElementOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVGroupOperation(commandId, editor, nullptr), editor_(editor) {
  changesDocument = true;
  SetState(kNew);
}

PVApplyElementOperation::~PVApplyElementOperation() = default;

void PVApplyElementOperation::ExecuteCommand(PVCommand& command) {
  const PVQName* name = command.GetQName();
  if (!name || !editor_->GetDocument()) pvThrowFailure(&gDefaultFailure);
  name_ = *name;
  const PVCaretPos& selection = pvRequireSelection(editor_);
  caret_.Set(selection.GetStart(), selection.GetEnd(), selection.GetContainer());
  const PVNode* container = selection.GetContainer();
  elementId_ = pvElementTypeAt(*editor_->GetDocument(), container->GetParent() ? container->GetParent() : container,
                               name_);
}

// An element holding nothing but white space and instructions gives way to
// a new element of the type, with its required content, where the type may
// stand in its place.
bool PVApplyElementOperation::ReplaceBlank(PVNode* node) {
  PVNode* parent = node->GetParent();
  if (!parent || node->GetKind() == kKindTableElement || !pvHoldsOnlySpaceAndPIs(node)) return false;
  const PVUInt32 at = node->GetAnchor();
  const PVSpan whole(parent, at, at + 1);
  if (editor_->MayInsertElement(whole, elementId_, false) == PVDocTarget::kRefused) return false;
  editor_->SelectSpan(whole);
  PVCommand remove(kCmdDelete, nullptr);
  if (!pvDispatchCommand(*editor_, remove)) {
    editor_->SelectSpan(caret_);
    return false;
  }
  editor_->SelectSpan(PVSpan(parent, at, at));
  PVCommand insert(PVInsertWithTemplateOperation::kCommandId, nullptr);
  insert.SetQName(name_);
  pvDispatchCommand(*editor_, insert);
  return true;
}

// From the caret's container upwards, the first element that may take the
// type is renamed (or, holding nothing, replaced); reaching a node that is
// no element changes nothing.
void PVApplyElementOperation::Body() {
  for (PVNode* node = caret_.GetContainer(); node && node->IsElement(); node = node->GetParent()) {
    if (ReplaceBlank(node)) return;
    if (editor_->MayChangeElementTo(node, elementId_, false) == PVDocTarget::kRefused) continue;
    const bool caretsOwn = node == caret_.GetContainer();
    editor_->SelectSpan(PVSpan(node, 0, 0));
    PVCommand rename(kCmdRenameContainer, nullptr);
    rename.SetQName(name_);
    if (pvDispatchCommand(*editor_, rename)) {
      // The caret inside the renamed element's content is where it was.
      if (!caretsOwn) editor_->SelectSpan(caret_);
      return;
    }
    editor_->SelectSpan(caret_);
  }
}

void PVApplyElementOperation::Do() {
  bool failed = false;
  {
    PVGroupScope group(*editor_, *this);
    editor_->BeginViewUpdate();
    try {
      Body();
    } catch (Failure* failure) {
      if (failure) failure->Report();
      pvDiscardFailure(failure);
      failed = true;
    }
    editor_->ResyncSelection();
    editor_->EndViewUpdate(true);
  }
  if (failed) {
    pvTakeBackGroupSteps(*this);
    editor_->SelectSpan(caret_);
    pvThrowFailure(&gDefaultFailure);
  }
  PVOperation::Do();
}

void PVApplyElementOperation::Undo() {
  editor_->LockDisplay();
  PVGroupOperation::Undo();
  editor_->SelectSpan(caret_);
  editor_->UnlockDisplay();
}

void PVApplyElementOperation::Redo() {
  editor_->LockDisplay();
  PVGroupOperation::Redo();
  editor_->UnlockDisplay();
}

PVWChar* PVApplyElementOperation::GetScriptText() {
  const PVWChar* script = pvCommandScriptName(GetCommandId());
  return *script ? pvScriptAssignNS(script, name_) : nullptr;
}

// ---- Style element ----

PVStyleElementOperation::PVStyleElementOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVGroupOperation(commandId, editor, nullptr), editor_(editor) {
  changesDocument = true;
  SetState(kNew);
}

void PVStyleElementOperation::ExecuteCommand(PVCommand& command) {
  const PVWChar* name = command.GetString();
  if (!name) pvThrowFailure(&gDefaultFailure);
  styleName_ = name;
}

void PVStyleElementOperation::Do() {
  bool applied = false;
  {
    PVGroupScope group(*editor_, *this);
    // The customization's macro takes styling over; without one the
    // style element of that name is applied here (never by sending this
    // command again).
    applied = editor_->HasStyleElementMacro() ? editor_->FireStyleElementEvent(styleName_.c_str())
                                              : editor_->ApplyStyleElementByWalk(styleName_.c_str());
  }
  if (!applied) {
    PVGroupOperation::Undo();
    pvThrowFailure(&gDefaultFailure);
  }
  PVOperation::Do();
}

PVWChar* PVStyleElementOperation::GetScriptText() {
  const PVWChar* script = pvCommandScriptName(GetCommandId());
  return *script ? pvScriptAssignStatement(script, styleName_.c_str(), true, nullptr) : nullptr;
}
