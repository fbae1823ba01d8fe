// The design view's undo and redo stacks of whole-form snapshots: pushing
// with the merge rule and the undo limit, and restoring a snapshot.
#include "forms/designer/view/larkdesignframe.h"
#include "forms/designer/view/larkdesignview.h"
#include "forms/designer/view/larkpropertywindow.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/larkundostep.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/framework/viewobs/larkviewob.h"

#include <algorithm>

namespace {

// Steps after which the ungrouped objects can no longer be grouped again.
bool forgetsUngrouped(PVInt32 action) {
  return action == kLarkUndoPaste || action == kLarkUndoTabOrder || action == kLarkUndoAdd ||
         action == kLarkUndoOrder || action == kLarkUndoDelete;
}

// Runs of these make one step: moves by key, property changes, rotations, polyline closing.
bool alwaysMerges(PVInt32 action) {
  return action == kLarkUndoKeyMove || action == kLarkUndoProperty || action == kLarkUndoRotate ||
         action == kLarkUndoPolyline;
}

// Read anew at each push, so a change of the setting takes effect with the next step.
bool multiLevel() { return LarkGetSettings()->m_bMultiLevelUndo != 0; }

}  // namespace

// Takes the form's objects, selection and current index as they are at the call, so it has to be
// called before the change it is meant to undo.
std::unique_ptr<CLarkUndoStep> CLarkView::MakeUndoStep(PVInt32 action) {
  return std::make_unique<CLarkUndoStep>(GetViewOb(), GetFrameOb(), Objects(), m_multiSelection, m_nCurrentObject,
                                         action, m_bUndoEnabled);
}

std::unique_ptr<CLarkUndoStep> CLarkView::PrepareUndoStep(PVUInt32 description) {
  return MakeUndoStep(PVInt32(description));
}

// Keeps the objects with their group information until ForgetUngrouped. A pushed undo step that
// pastes, adds, deletes or reorders ends that, and so does any redo step.
void CLarkView::RememberUngrouped(std::vector<CLarkOb*> objects, LarkGroupInfoPtr group) {
  m_ungrouped = std::move(objects);
  m_pUngroupedInfo = std::move(group);
}

void CLarkView::ForgetUngrouped() {
  m_ungrouped.clear();
  m_pUngroupedInfo.reset();
}

// Both steps must carry the same command and compare as the same. Mouse moves merge only while
// there is a multi-selection, the kinds listed in alwaysMerges at any time.
bool CLarkView::CanMergeUndoStep(const CLarkUndoStep* step, const CLarkUndoStep* top) const {
  if (!step || !top || step->GetCommandId() != top->GetCommandId()) return false;
  const PVInt32 action = step->GetCommandId();
  if (!alwaysMerges(action) && !(action == kLarkUndoMouseMove && HasMultiSelection())) return false;
  return step->IsSameAs(*top);
}

// The newest step is held in the top pointer and older ones in the list, oldest first. A null step
// empties the stack. With undo disabled a step is dropped, but the form is still marked modified.
void CLarkView::PushUndoStep(std::unique_ptr<CLarkUndoStep> step, bool keepRedo) {
  if (step) SetModified(true);
  if (step && forgetsUngrouped(step->GetCommandId())) ForgetUngrouped();
  if (!m_bUndoEnabled) return;
  // A new change makes the redo steps obsolete; a caller that wants them kept passes keepRedo.
  if (!keepRedo) PushRedoStep(nullptr);
  // The new step is dropped, not the old one: the top already holds the state before the run, so
  // one undo takes back five key moves together.
  if (CanMergeUndoStep(step.get(), m_pUndoTop.get())) return;
  if (!multiLevel()) {
    m_pUndoTop = std::move(step);
    return;
  }
  if (m_pUndoTop) m_undoList.push_back(std::move(m_pUndoTop));
  const auto limit = std::size_t(std::max<PVInt32>(LarkGetSettings()->m_nUndoLimit, 0));
  // The limit counts the list without the top: with a limit of 10, an eleventh listed step pushes
  // out the oldest.
  if (m_undoList.size() > limit) m_undoList.erase(m_undoList.begin());
  m_pUndoTop = std::move(step);
  // The former top was moved into the list just above, so a null step must clear the list as well.
  if (!m_pUndoTop) m_undoList.clear();
}

// Works like PushUndoStep, with neither merging nor a limit. Null empties the redo stack.
void CLarkView::PushRedoStep(std::unique_ptr<CLarkUndoStep> step) {
  if (step) {
    SetModified(true);
    ForgetUngrouped();
  }
  if (!m_bUndoEnabled) return;
  if (!multiLevel()) {
    m_pRedoTop = std::move(step);
    return;
  }
  if (m_pRedoTop) m_redoList.push_back(std::move(m_pRedoTop));
  m_pRedoTop = std::move(step);
  if (!m_pRedoTop) m_redoList.clear();
}

// Puts a step's state into the view and brings the objects, zoom and selection up to date. A null
// step skips the restoring and does the rest. Direction -1 clears the selection first and leaves
// out the redraw of the objects and the final selection refresh.
void CLarkView::ApplyUndoStep(std::unique_ptr<CLarkUndoStep> step, int direction) {
  if (direction == -1) {
    m_nCurrentObject = -1;
    m_multiSelection.clear();
  }
  if (m_pPropertyWindow && step) {
    // Unfinished edits belong to the state about to be replaced, so they are dropped before the
    // restore.
    m_pPropertyWindow->DropPendingEdits();
    m_pPropertyWindow->Refresh();
  }
  const auto* frame = static_cast<const CLarkFrameOb*>(GetFrameOb());
  // The size before the restore, compared later to see whether the anchored objects need a new
  // layout.
  const LarkSize formSize = frame ? LarkSize{frame->m_nWidth, frame->m_nHeight} : LarkSize{};
  bool heldViewOb = false, heldFrameOb = false;
  if (step) {
    CLarkBaseOb* viewOb = GetViewObject();
    CLarkBaseOb* frameOb = GetFrameOb();
    // Only a frame object the view owns is replaced here; a design frame's stays with the frame.
    const bool ownsFrame = IsInModalHost() && !m_pDesignFrame;
    // Restore may exchange the pointers it is given; comparing them afterwards shows which of the
    // two objects the view has to take over.
    step->Restore(&viewOb, ownsFrame ? &frameOb : nullptr, Objects(), m_multiSelection, &m_nCurrentObject);
    heldViewOb = viewOb != GetViewObject();
    heldFrameOb = ownsFrame && frameOb != GetFrameOb();
    if (heldViewOb) SetViewOb(static_cast<CLarkViewOb*>(viewOb));
    if (heldFrameOb) SetFrameOb(static_cast<CLarkFrameOb*>(frameOb));
    step.reset();
  }
  if (const auto* restored = static_cast<const CLarkFrameOb*>(GetFrameOb());
      restored && LarkSize{restored->m_nWidth, restored->m_nHeight} != formSize) {
    // The layout must not disturb the selection that was just restored, so it is saved and put
    // back around the call.
    const PVInt32 current = m_nCurrentObject;
    const std::vector<CLarkOb*> selection = m_multiSelection;
    ApplyAnchorLayout({restored->m_nWidth, restored->m_nHeight});
    m_nCurrentObject = current;
    m_multiSelection = selection;
  }
  // Keeps the updates below from recording undo steps of their own; the former state is put back
  // after the loop.
  const bool undo = SetUndoEnabled(false);
  if (heldViewOb) GetViewObject()->Update(true, 0);
  if (heldFrameOb) GetFrameObject()->Update(true, 0);
  for (std::size_t i = 0; i < Objects().GetCount(); ++i) {
    CLarkOb* object = Objects()[i];
    object->SetView(this);
    object->RecalcBounds();
    if (direction != -1) object->Invalidate();
  }
  SetUndoEnabled(undo);
  if (!IsScaled()) SetZoom(100);
  // A pending focus chooses the selection itself and refreshes it, so the normal refresh is
  // skipped.
  if (m_nPendingFocusKind >= 0) {
    HonourPendingFocus();
    return;
  }
  if (direction == -1) return;
  // Locks only if nobody has done so yet; otherwise the unlock below would end a lock held by the
  // caller.
  const bool lock = m_pPropertyWindow && !m_pPropertyWindow->AreUpdatesLocked();
  if (lock) m_pPropertyWindow->LockUpdates(true);
  RefreshSelection();
  if (lock) m_pPropertyWindow->LockUpdates(false);
}

// Selects the object by its stored name and may open an event editor for it. A name that is not
// found clears the selection. The request is cleared at the end, so it is carried out once.
void CLarkView::HonourPendingFocus() {
  CLarkOb* found = FindObject(m_strPendingFocusName);
  const PVInt32 index = IndexInList(found);
  if (index >= 0) {
    m_multiSelection.clear();
    m_nCurrentObject = index;
  } else {
    ClearSelection(false);
  }
  RefreshSelection();
  if (index >= 0 && m_nPendingFocusProperty != 0 &&
      OpenEventEditor(found, m_nPendingFocusProperty, m_nPendingFocusKind))
    SetModified(true);
  ClearPendingFocus();
}

bool CLarkView::OpenEventEditor(CLarkOb* /*object*/, PVUInt32 /*eventId*/, int /*line*/) { return false; }
