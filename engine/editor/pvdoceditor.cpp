#include "engine/editor/pvdoceditor.h"

#include "base/commands/pvcommand.h"
#include "commands/find/pvfindspec.h"
#include "base/core/pvfailure.h"
#include "base/core/pvmessages.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvcommandstates.h"
#include "engine/settings/pvcustomizationfiles.h"
#include "engine/editor/pveditordisplay.h"
#include "engine/editor/pveditorsave.h"
#include "engine/editor/pvsourcemodefactory.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "engine/caret/pvnamedposition.h"
#include "engine/host/pvengineservices.h"
#include "engine/host/pvwritingtoolshost.h"
#include "engine/operations/pvophistory.h"
#include "engine/settings/pvstartupsettings.h"
#include "model/editing/pvcharacterbounds.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/document/pvdoctargetowner.h"
#include "model/nodes/pvnode.h"
#include "platform/text/pvutf.h"

#include <new>

namespace {

constexpr PVUInt16 kMsgStatusReady = 3522;

}  // namespace

PVDocEditor::PVDocEditor(PVDocTargetOwner* owner) : PVDocTarget(gEngine, owner) {
  pvAttachHistory(*this);
  viewOptions_ = PVViewOptions::FromSettings(pvSettings());
  statusText_ = pvLoadMessage(kMsgStatusReady);
}

// Teardown in its order: the owner hears of unsaved changes before the
// history goes; the displays are detached before they are released; the
// preview file leaves the disk; the document goes last, with the target bases.
PVDocEditor::~PVDocEditor() {
  pvProofingDetach(this);
  if (IsModified() && GetOwner()) GetOwner()->OnUnsavedDocumentClosed(GetDocumentPath().c_str());
  ForgetHistory();
  pvSourceViewService().ForgetEditor(*this);
  ForEachDisplay([](PVEditorDisplay& display) { display.SetEditor(nullptr); });
  extensionAnchor_.reset();
  lastFind_.reset();
  snippetParser_.reset();
  selection_.reset();
  ReleaseDisplays();
  statusText_.clear();
  pvDeletePreviewFile(previewPath_);
  if (gActiveEditor == this) gActiveEditor = nullptr;
}

void PVDocEditor::SetLastFindSpec(std::unique_ptr<PVFindSpec> spec) { lastFind_ = std::move(spec); }

void PVDocEditor::SetDocument(PVDocument* document) {
  // The displays let go of the old document's layout and records before the
  // document goes, and lay the new one out once it is in place (or at the
  // reset after the load, when that waits).
  const bool displayed = mainDisplay_ || secondDisplay_;
  EndTypingRun();
  if (GetDocument()) DropLayout();
  extensionAnchor_.reset();
  lastFind_.reset();
  snippetParser_.reset();
  verticalGoal_.reset();
  selection_.reset();
  PVDocTarget::SetDocument(document);
  if (document) selection_ = std::make_unique<PVCaretPos>(PVCaretPos::AtDocumentStart(this, true));
  if (document && gEngine) pvFillCustomizationDefaults(*document);
  FindHeadElementName();
  if (displayed && document && !layoutDeferred_) RebuildAllAndRefresh();
  if (PVEngineHost* host = gEngine ? gEngine->GetHost() : nullptr) host->OnEditorDocumentChanged(this);
}

std::unique_ptr<PVDocument> PVDocEditor::ExchangeDocument(std::unique_ptr<PVDocument> document) {
  EndTypingRun();
  if (GetDocument()) DropLayout();
  std::unique_ptr<PVDocument> old = ReleaseDocument();
  SetDocument(document.release());
  return old;
}

PVSourceController* PVDocEditor::GetSourceController() { return pvSourceViewService().ControllerOf(*this); }

std::u16string PVDocEditor::GetDocumentPath() const {
  const PVWChar* name = GetFileName();
  return name ? std::u16string(name) : std::u16string();
}

// ---- Displays ----

void PVDocEditor::SetMainDisplay(std::unique_ptr<PVEditorDisplay> display) {
  mainDisplay_ = std::move(display);
  // The displays lay out the records: they are made before the first
  // layout, and a display laid out before them lays out again. While the
  // layout waits for the reset after a load, the reset makes both.
  if (mainDisplay_ && GetDocument() && !layoutDeferred_) {
    RebuildAllFormatInfo();
    if (secondDisplay_) secondDisplay_->SetEditor(this);
    retiredRecords_.Released(PVRetiredRecords::kSecondDisplay);
  }
  if (mainDisplay_) mainDisplay_->SetEditor(this);
  // The new display has laid out; the one that went took its layout along.
  retiredRecords_.Released(PVRetiredRecords::kMainDisplay);
}

void PVDocEditor::SetSecondDisplay(std::unique_ptr<PVEditorDisplay> display) {
  secondDisplay_ = std::move(display);
  // The new display lays out now; the old one took its layout with it.
  if (secondDisplay_) secondDisplay_->SetEditor(this);
  retiredRecords_.Released(PVRetiredRecords::kSecondDisplay);
}

void PVDocEditor::ReleaseDisplays() {
  secondDisplay_.reset();
  mainDisplay_.reset();
  retiredRecords_.Released(PVRetiredRecords::kSecondDisplay);
  retiredRecords_.Released(PVRetiredRecords::kMainDisplay);
}

// ---- Selection ----

void PVDocEditor::SetSelection(const PVCaretPos& position) {
  PVCaretPos bound(position);
  pvKeepCharactersWhole(bound);
  bound.BindToInsertionMark();
  if (selection_) selection_->CopyFrom(bound);
  else selection_ = std::make_unique<PVCaretPos>(bound);
  extensionAnchor_.reset();
  // A block of cells is the selection only until the selection moves; the
  // mouse sets the block's cells again after it sets their first cell.
  multiCellRanges_.clear();
  NotifyDisplaysOfSelection();
}

// While an edit holds the displays they learn of the selection when the
// edit's notices reach them.
void PVDocEditor::NotifyDisplaysOfSelection() {
  commandStatesStale_ = true;
  if (IsDisplayHeld()) return;
  ForEachDisplay([](PVEditorDisplay& display) { display.OnSelectionChanged(); });
}

void PVDocEditor::ResyncSelection() {
  if (!selection_ || !selection_->GetContainer()) return;
  std::vector<const PVNode*> chain;
  for (const PVNode* n = selection_->GetContainer(); n; n = n->GetParent()) chain.push_back(n);
  PVCaretPos copy(*selection_);
  for (const PVNode* n : chain)
    if (n->IsHidden()) copy.SelectAfterNode();
  SetSelection(copy);
}

void PVDocEditor::LiveSpanRelease::operator()(PVSpan* span) const {
  span->SetRoot(nullptr);
  delete span;
}

void PVDocEditor::GetExtensionAnchor(PVNode** node, PVUInt32* offset) const {
  const PVSpan* anchor = extensionAnchor_.get();
  if (anchor && anchor->GetContainer() && GetDocument() &&
      anchor->GetContainer()->GetDocRoot() == GetDocument()->GetRoot()) {
    *node = anchor->GetContainer();
    *offset = anchor->GetStart();
    return;
  }
  *node = selection_ ? selection_->GetContainer() : nullptr;
  *offset = !selection_ ? 0 : selection_->GetActiveEnd() ? selection_->GetStart() : selection_->GetEnd();
}

void PVDocEditor::SetExtensionAnchor(PVNode* node, PVUInt32 offset) {
  if (!node || !GetDocument()) return;
  extensionAnchor_.reset(pvCheckAlloc(new (std::nothrow) PVSpan(node, offset, offset)));
  extensionAnchor_->SetRoot(GetDocument()->GetRoot());
}

std::optional<PVInt32> PVDocEditor::GetVerticalGoal() const {
  if (!verticalGoal_ || !selection_) return std::nullopt;
  const VerticalGoal& goal = *verticalGoal_;
  if (goal.node != selection_->GetContainer() || goal.start != selection_->GetStart() ||
      goal.end != selection_->GetEnd())
    return std::nullopt;
  return goal.x;
}

void PVDocEditor::SetVerticalGoal(std::optional<PVInt32> x) {
  if (!x || !selection_) {
    verticalGoal_.reset();
    return;
  }
  verticalGoal_ = VerticalGoal{*x, selection_->GetContainer(), selection_->GetStart(), selection_->GetEnd()};
}

void PVDocEditor::SelectSpan(const PVSpan& span) {
  if (!GetDocument()) return;
  PVCaretPos position(span, this, selection_ && selection_->GetLineStartAffinity());
  if (!InOwnDocument(span) || span.GetEnd() > span.GetContainer()->GetLength())
    position.Set(0, 0, GetDocument()->GetRoot());
  SetSelection(position);
}

bool PVDocEditor::IsPreformattedText(const PVNode* node) const {
  const PVDocument* document = GetDocument();
  if (!document) return false;
  for (const PVNode* n = node; n; n = n->GetParent())
    if (n->IsElement()) return document->IsPreserveSpace(n->GetElementId());
  return false;
}

bool PVDocEditor::InOwnDocument(const PVSpan& span) const {
  const PVNode* container = span.GetContainer();
  return GetDocument() && container && container->GetDocRoot() == GetDocument()->GetRoot();
}

// ---- Command target ----

void PVDocEditor::BeginUpdate() {
  if (GetUpdateDepth() <= 0) updateStart_ = pvUpdateSnapshotOf(*this);
  PVDocTarget::BeginUpdate();
}

void PVDocEditor::OnUpdateDone() {
  // Even a command that changed neither the document nor the selection (a
  // copy, a view option) may change what other commands can do.
  commandStatesStale_ = true;
  if (!pvNeedsFullUpdate(updateStart_, pvUpdateSnapshotOf(*this), false)) {
    lastUpdatePath_ = UpdatePath::kCheap;
    return;
  }
  lastUpdatePath_ = UpdatePath::kFull;
  const PVStartupSettings& settings = pvSettings();
  PVAutoSaveSettings autoSave;
  autoSave.maxChanges = static_cast<PVUInt32>(settings.max_changes_between_saves);
  autoSave.maxMinutes = static_cast<PVUInt32>(settings.max_time_between_saves);
  autoSave.warnBeforeSaving = settings.warn_before_saving;
  CheckAutoSave(autoSave, PVEngineServices::IsBusy());
}

void PVDocEditor::AutoSave() {
  PVCommand save(kCmdSave, nullptr);
  pvDispatchCommand(*this, save);
}

void PVDocEditor::NotifyClosing(PVCmdTarget* listener) {
  if (GetOwner()) GetOwner()->AnnounceTarget(this);
  PVDocTarget::NotifyClosing(listener);
}

// ---- Creators ----

PVDocEditor* pvCreateDocEditor(PVDocTargetOwner* owner) {
  try {
    return new (std::nothrow) PVDocEditor(owner);
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    return nullptr;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

PVDocEditor* pvCreateSchemaDocEditor(PVDocTargetOwner* owner) { return pvCreateDocEditor(owner); }
