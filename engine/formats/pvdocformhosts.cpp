/*
 * Decides which elements get an in-document form and which form is active in each editor.
 * MakeRecord creates a host as a format record of its node, and the other functions find it again
 * through the node's records. pvDocFormHostsAfterCommand, given the id of a command that has run,
 * moves data and activation along with the selection. The state of each editor, the forms waiting
 * to end and the flag against nested operations are static data that these functions share.
 */
#include "engine/formats/pvdocformhosts.h"

#include "base/commands/pvoperation.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/formats/pvdocformhost.h"
#include "engine/formats/pvdocforminput.h"
#include "engine/host/pvdocsite.h"
#include "engine/qftforms/pvformfocus.h"
#include "engine/qftforms/pvformmessage.h"
#include "engine/qftforms/pvformrefresh.h"
#include "engine/qftforms/pvformsite.h"
#include "engine/qftforms/pvformsmapper.h"
#include "engine/qftforms/pvrunformoperation.h"
#include "formsdata/mapper/pviqftmapper.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/document/pvspan.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodeproperty.h"
#include "model/nodes/pvreplacement.h"
#include "platform/com/pvclassfactory.h"
#include "platform/com/pvclassobjects.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

constexpr PVInt32 kRunModeEmbedded = 0;
constexpr PVInt32 kLabelKind = 5;
constexpr PVInt32 kPlaceholderKind = PVFormatRecord::kPlaceholderImage;
constexpr PVInt32 kHostKind = PVFormatRecord::kControl;

// One entry per editor. An editor without an entry counts as having no active form and sync on,
// the same as these defaults.
struct DocumentState {
  PVNode* activeFormNode = nullptr;
  bool formSync = true;
};

// A form whose element was deleted while it had the focus: it ends at the
// next idle, or when its document closes.
struct PendingForm {
  const PVDocEditor* target;
  PVComPtr<IQFTForm> form;
  std::unique_ptr<PVDocFormWindow> window;  // hidden

  // Window first, then form, the order the host's destructor keeps.
  void End() {
    window.reset();
    form->EndForm();
  }
};

// References into a std::map stay valid while other entries come and go, so callers may hold a
// DocumentState across calls that touch other editors.
std::map<const PVDocEditor*, DocumentState>& states() {
  static std::map<const PVDocEditor*, DocumentState> all;
  return all;
}
// Makes the entry when there is none; pvActiveFormNode and pvIsFormSyncOn use find instead, so
// that merely asking adds nothing.
DocumentState& stateOf(const PVDocEditor& target) { return states()[&target]; }

std::vector<PendingForm>& pendingForms() {
  static std::vector<PendingForm> pending;
  return pending;
}

PVDocFormHosts& hosts() {
  static PVDocFormHosts installed;
  return installed;
}

// Shared by the refreshes, the close and the activation: none of them runs
// inside another.
bool gOperationRunning = false;

// The end sets the flag to false and not to its earlier value, so a scope may be opened only after
// mayRun has found it false.
class OperationScope {
public:
  OperationScope() { gOperationRunning = true; }
  OperationScope(const OperationScope&) = delete;
  OperationScope& operator=(const OperationScope&) = delete;
  ~OperationScope() { gOperationRunning = false; }
};

// A paused sync also blocks closing and activating, not just the exchange of data.
bool mayRun(const PVDocEditor& target) {
  return !gOperationRunning && target.GetDocument() && pvIsFormSyncOn(target);
}

// Whether the forms runtime's form class is there to be made: without it
// no declaration is even offered to the document.
bool formsRuntimeInstalled() {
  // Asking for the class factory shows that the class is available without making a form.
  PVComPtr<IClassFactory> factory;
  return CoGetClassObject(CLSID_QFTForm, CLSCTX_ALL, nullptr, IID_IClassFactory, factory.PutVoid()) >= 0 && factory;
}

// The kind is shared with other control records, so the cast decides whether the record is a host.
PVDocFormHost* hostIn(const PVNode* node, const PVWChar* name) {
  auto* record = static_cast<PVFormatInfo*>(node->GetPropertyData(name));
  return record && record->GetRecordKind() == kHostKind ? dynamic_cast<PVDocFormHost*>(record) : nullptr;
}

PVInt32 displayStyleOf(PVDocFormRecords::Part part) {
  switch (part) {
    case PVDocFormRecords::kBefore: return 1;
    case PVDocFormRecords::kAfter: return 2;
    default: return 0;
  }
}

bool insideCollapsedTags(const PVNode* node) {
  // Starts at the parent: a node whose own tags are collapsed can still show its form.
  for (const PVNode* up = node->GetParent(); up; up = up->GetParent())
    if (up->HasFlags(kNodeCollapsedTags)) return true;
  return false;
}

// A node outside the tree of the editor's document has another root and gets no form.
bool inDocumentOf(const PVDocEditor& target, const PVNode* node) {
  const PVDocument* document = target.GetDocument();
  return document && node->GetDocRoot() == document->GetRoot();
}

// The in-document refresh of command 473: the form's data go into the
// element; true when that failed.
bool commitInDocument(PVDocEditor& target, PVNode* element) {
  PVDocFormHost* host = pvGetDocFormHost(element, true);
  PVDocSite* site = pvDocSiteOf(target);
  // A missing host, form or site counts as a failure too, since nothing was committed.
  if (!host || !host->GetForm() || !site) return true;
  return site->CommitFormData(&target, element, host->GetForm(), pvFormsMapper());
}

}  // namespace

// Returns `old` to keep a host that still fits, a new host that the caller then owns, or null for
// no form here.
PVFormatInfo* PVDocFormHosts::MakeRecord(PVDocEditor& target, PVNode* node, Part part, PVFormatInfo* old) {
  if (!node || !node->IsElement()) return nullptr;
  // The walks up, to the document root and for collapsed tags, wait for a
  // form: most elements have none.
  if (old && old->GetRecordKind() == kHostKind && dynamic_cast<PVDocFormHost*>(old))
    return inDocumentOf(target, node) && !insideCollapsedTags(node) ? old : nullptr;
  const PVInt32 oldKind = old ? old->GetRecordKind() : 0;
  // A record of any other kind rules out a form. No record, or one of the three kinds named here,
  // lets the search go on.
  if (old && oldKind != kLabelKind && oldKind != kPlaceholderKind && oldKind != kHostKind) return nullptr;
  PVDocType* docType = target.GetDocType();
  if (!docType) return nullptr;
  const PVInt32 style = displayStyleOf(part);
  // Passing the previous declaration back in continues the search after it, until one makes a form
  // or none is left.
  for (PVReplacement* declaration = docType->FindReplacement(node, nullptr, kRunModeEmbedded, style); declaration;
       declaration = docType->FindReplacement(node, declaration, kRunModeEmbedded, style)) {
    if (declaration->GetReplacementKind() != PVReplacement::kForm) continue;
    PVDocSite* site = pvDocSiteOf(target);
    // These conditions concern the node or the whole program, so another declaration could not
    // change them and the search ends. A refusal by ShouldCreate concerns one declaration, and the
    // next is tried.
    if (!site || !inDocumentOf(target, node)) return nullptr;
    if (insideCollapsedTags(node) || !formsRuntimeInstalled()) return nullptr;
    if (!site->ShouldCreate(&target, node, declaration)) continue;
    pvFormsMapper();  // made with the first host
    return PVDocFormHost::Create(target, *node, static_cast<PVQftReplacement&>(*declaration), part).release();
  }
  return nullptr;
}

bool PVDocFormHosts::CanReuse(const PVFormatInfo& record, Part part) const {
  const auto* host = dynamic_cast<const PVDocFormHost*>(&record);
  // A host whose form was taken by TakeForm has nothing left to show and is not reused.
  return host && host->GetPart() == part && host->GetForm();
}

void pvInstallFormsHost() {
  pvSetDocFormRecords(&hosts());
  pvSetInDocumentFormCommit(commitInDocument);
}

void pvShutdownFormsHost() {
  // Waiting forms end first, while the mapper and the states are still there.
  pvDeletePendingItems();
  // Records that someone else has installed since are left in place.
  if (pvDocFormRecords() == &hosts()) pvSetDocFormRecords(nullptr);
  pvSetInDocumentFormCommit(nullptr);
  pvReleaseFormsMapper();
  states().clear();
  pvSetLastMessage(nullptr);
}

// With `all`, the parts before and after the element are searched ahead of its content and the
// first host found is returned. Without it only the content counts.
PVDocFormHost* pvGetDocFormHost(const PVNode* node, bool all) {
  if (!node) return nullptr;
  if (all)
    for (const PVWChar* name : {kBeforeFormatInfoName, kAfterFormatInfoName})
      if (PVDocFormHost* host = hostIn(node, name)) return host;
  return hostIn(node, kFormatInfoName);
}

PVNode* pvActiveFormNode(const PVDocEditor& target) {
  const auto found = states().find(&target);
  return found == states().end() ? nullptr : found->second.activeFormNode;
}

bool pvIsFormSyncOn(const PVDocEditor& target) {
  const auto found = states().find(&target);
  return found == states().end() || found->second.formSync;
}

// Pauses can nest, because each puts back what it found. An inner pause finds sync off and leaves
// it off, and the outer one turns it on again.
PVFormSyncPause::PVFormSyncPause(PVDocEditor& target) : target_(target), wasOn_(pvIsFormSyncOn(target)) {
  stateOf(target).formSync = false;
}

PVFormSyncPause::~PVFormSyncPause() { stateOf(target_).formSync = wasOn_; }

// Brings the active form's data into the document; without an active form nothing happens.
void pvRefreshDocFormHost(PVDocEditor& target) {
  if (!mayRun(target) || !pvIsFormRefreshOn()) return;
  PVDocFormHost* host = pvGetDocFormHost(pvActiveFormNode(target), true);
  if (!host) return;
  const OperationScope running;
  host->SyncWithDocument(false);
}

// Does not commit the form's data, so a caller that wants them calls pvRefreshDocFormHost first.
// The active node is cleared even when its host is already gone.
void pvCloseDocFormHost(PVDocEditor& target) {
  if (!mayRun(target)) return;
  DocumentState& state = stateOf(target);
  if (!state.activeFormNode) return;
  const OperationScope running;
  if (PVDocFormHost* host = pvGetDocFormHost(state.activeFormNode, true)) host->Deactivate();
  state.activeFormNode = nullptr;
}

// The opposite direction to pvRefreshDocFormHost: the document's data go into the forms, for all
// three parts of each node.
void pvRefreshAllDocFormHosts(PVDocEditor& target) {
  if (!mayRun(target) || !pvIsFormRefreshOn()) return;
  const OperationScope running;
  PVNode* root = target.GetDocument()->GetRoot();
  for (PVNode* node = root; node; node = node->NextInSubtree(root))
    for (const PVWChar* name : {kBeforeFormatInfoName, kAfterFormatInfoName, kFormatInfoName})
      if (PVDocFormHost* host = hostIn(node, name)) host->SyncWithDocument(true);
}

PVNode* pvActivateDocFormHost(PVDocEditor& target) {
  if (!mayRun(target)) return nullptr;
  DocumentState& state = stateOf(target);
  // An active form stays active even when the selection is elsewhere; it has to be closed before
  // another can take over.
  if (state.activeFormNode) return state.activeFormNode;
  const PVCaretPos* selection = target.GetSelection();
  if (!selection) return nullptr;
  const OperationScope running;
  // Walks outward from the selection, so the innermost element with a form wins. Forms before or
  // after an element are not looked at here.
  for (PVNode* node = selection->GetContainer(); node; node = node->GetParent()) {
    PVDocFormHost* host = hostIn(node, kFormatInfoName);
    if (!host || !host->GetForm()) continue;
    host->Activate();
    pvFocusFormField(*host->GetForm(), target, node);
    state.activeFormNode = node;
    return node;
  }
  return nullptr;
}

void pvMakeDocFormHostActive(PVDocFormHost& host) {
  PVDocEditor& target = host.GetTarget();
  DocumentState& state = stateOf(target);
  if (host.GetElement() == state.activeFormNode || !host.GetForm()) return;
  target.SelectSpan(PVSpan(host.GetElement(), 0, 0));
  // `state` is a reference, so this sees the active node as it stands after the selection. If
  // there is one by now, activating this host as well would leave two active forms.
  if (state.activeFormNode) return;
  host.Activate();
  state.activeFormNode = host.GetElement();
}

void pvRemoveDocFormHosts(PVDocEditor& target, PVNode* node) {
  // Hosts are left alone while a click in a form is being handled.
  if (!node || pvFormClickInProgress()) return;
  DocumentState& state = stateOf(target);
  for (PVNode* n = node; n;) {
    // Fetched before the rebuild, which can do away with the host. Later it serves only as a yes
    // or no and must not be followed.
    const PVDocFormHost* replacing = hostIn(n, kFormatInfoName);
    bool removed = false;
    for (const PVWChar* name : {kBeforeFormatInfoName, kAfterFormatInfoName, kFormatInfoName}) {
      PVDocFormHost* host = hostIn(n, name);
      // A host in the middle of an exchange keeps its record, because code further up the call
      // stack is still using it.
      if (!host || host->IsBusy()) continue;
      // The focused form is set aside instead of ended here. Deactivate comes before TakeForm,
      // which would clear the active mark without telling the form or the window.
      if (host->GetElement() == state.activeFormNode) {
        host->Deactivate();
        std::unique_ptr<PVDocFormWindow> window = host->TakeWindow();
        if (window) window->Show(false);
        pendingForms().push_back({&target, host->TakeForm(), std::move(window)});
        state.activeFormNode = nullptr;
      }
      removed = true;
    }
    if (removed) {
      // While sync is paused, SyncWithDocument and the functions that ask mayRun refuse, so the
      // rebuild cannot set off an exchange or an activation through them.
      const PVFormSyncPause noSync(target);
      target.RebuildNodeFormat(n, PVDocEditor::RecordMode::kNoInline);
    }
    // Where a form stood in place of the content, the nodes below are skipped; otherwise the walk
    // goes down into them. Both steps stay within `node`.
    n = replacing ? n->NextAfterSubtreeWithin(node) : n->NextInSubtree(node);
  }
}

void pvRemoveDocFormHostsOfSpan(PVDocEditor& target, const PVSpan& span) {
  const PVNode* container = span.GetContainer();
  // Spares the walk over the children when no document shows a form.
  if (!PVDocFormHost::AnyLive() || !container) return;
  // The end offset is exclusive: in a span from 4 to 9, a child at 8 is handled and one at 9 is
  // not.
  for (PVNode* child = container->FirstChildAtOrAfter(span.GetStart()); child && child->GetAnchor() < span.GetEnd();
       child = child->GetNext())
    pvRemoveDocFormHosts(target, child);
}

namespace {

// Without a selection the answer is false, so an active form is then closed.
bool selectionInside(const PVDocEditor& target, const PVNode* element) {
  const PVCaretPos* selection = target.GetSelection();
  for (const PVNode* node = selection ? selection->GetContainer() : nullptr; node; node = node->GetParent())
    if (node == element) return true;
  return false;
}

}  // namespace

void pvDocFormHostsAfterCommand(PVDocEditor& target, PVInt32 commandId) {
  if (!PVDocFormHost::AnyLive() || gOperationRunning) return;
  // After undo or redo the forms take the document's data first. Otherwise the commit below could
  // write a form's old values over what was just undone.
  if (commandId == PVOperation::kUndoCommand || commandId == PVOperation::kRedoCommand)
    pvRefreshAllDocFormHosts(target);
  if (const PVNode* active = pvActiveFormNode(target); active && !selectionInside(target, active)) {
    // Commit before close: the refresh finds the host through the active node, which the close
    // clears.
    pvRefreshDocFormHost(target);
    pvCloseDocFormHost(target);
  }
  // Does nothing while a form is still active, so this takes effect after a close or when none was
  // active.
  pvActivateDocFormHost(target);
}

void pvDeletePendingItems() {
  std::vector<PendingForm> ending;
  // The list is emptied before any form ends, so a form added or a second call made during End
  // cannot disturb the loop.
  ending.swap(pendingForms());
  for (PendingForm& pending : ending) pending.End();
}

void pvForgetDocFormHosts(PVDocEditor& target) {
  std::vector<PendingForm>& pending = pendingForms();
  // Moves this editor's forms behind the others, keeping the order in both groups. With forms of
  // A, B, A and A closing, B stays in the list and both forms of A end, oldest first.
  const auto own = std::stable_partition(pending.begin(), pending.end(),
                                         [&](const PendingForm& p) { return p.target != &target; });
  std::vector<PendingForm> ending(std::make_move_iterator(own), std::make_move_iterator(pending.end()));
  pending.erase(own, pending.end());
  for (PendingForm& form : ending) form.End();
  // Entries are keyed by address, so one left behind could be taken for the state of a later
  // editor at the same address.
  states().erase(&target);
}
