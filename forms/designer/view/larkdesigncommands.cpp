// The design view's editing commands: their enable and check rules, and
// delete, select all, undo, redo, the display switches, zoom, layers and
// the connection update.
#include "forms/designer/view/larkdesigncommandids.h"
#include "forms/designer/view/larkdesignframe.h"
#include "forms/designer/view/larkdesignview.h"
#include "forms/designer/view/larkpropertywindow.h"
#include "forms/designer/view/larksharedpropertybar.h"
#include "forms/framework/larkundostep.h"
#include "forms/framework/layers/larklayercommands.h"
#include "forms/framework/layers/larklayerfmt.h"
#include "forms/framework/viewobs/larkviewob.h"

#include <algorithm>

namespace cmd = LarkDesignCommand;

namespace {

LarkCommandState enabledIf(bool enabled) { return {enabled, 0}; }
// The second member is the check mark, 1 or 0. It is filled in even when the command is disabled,
// so a greyed entry can still show its mark.
LarkCommandState switchState(bool enabled, bool checked) { return {enabled, checked ? 1 : 0}; }

// The first of the resource-script export's texts.
constexpr PVUInt32 kExportTexts = 26661;

// The close/open operation of a polyline takes this point: no handle hit.
constexpr LarkPoint kNoPointHandle{-1, 1};

}  // namespace

std::optional<LarkCommandState> CLarkView::QueryDesignCommand(PVUInt32 id) {
  // While the in-place editor is open the edit commands are its own.
  if (const std::optional<bool> editing = m_inPlaceEdit.IsEditCommandEnabled(id)) return enabledIf(*editing);
  return QueryEditingCommand(id);
}

// Past the in-place editor, false means only that the id is unknown here. A known but disabled
// command does nothing and still returns true.
bool CLarkView::OnDesignCommand(PVUInt32 id) {
  // The test is whether the optional holds a value, not the bool inside it. A command the editor
  // knows but has disabled still goes to EndEdit and never reaches the selected objects.
  if (m_inPlaceEdit.IsEditCommandEnabled(id)) return m_inPlaceEdit.EndEdit(true, id);
  // Any other command ends an edit, taking its text, and then runs.
  m_inPlaceEdit.EndEdit(true, id);
  // Asked only after the edit has ended, so the rules judge the view as the edit left it.
  const std::optional<LarkCommandState> state = QueryEditingCommand(id);
  if (!state) return false;
  // RunEditingCommand relies on this test: its point mode and polyline cases use the single
  // selection without checking it for null.
  if (state->enabled) RunEditingCommand(id);
  return true;
}

std::optional<LarkCommandState> CLarkView::QueryEditingCommand(PVUInt32 id) const {
  const bool design = IsDesignMode();
  CLarkOb* current = GetCurrentObject();
  CLarkOb* single = GetSingleSelection();
  const bool multi = HasMultiSelection();
  switch (id) {
    case cmd::kDelete:
    case cmd::kCut:
      return enabledIf(design && current);
    case cmd::kSelectAll: {
      // Counts what is selected now: the multi selection's size, else 1 for a current object, else
      // 0. With three objects and one current, 1 < 3 enables the command; with all three selected,
      // 3 < 3 disables it.
      const std::size_t selected = multi ? m_multiSelection.size() : (current ? 1 : 0);
      return enabledIf(design && selected < Objects().GetCount());
    }
    case cmd::kUndo: return enabledIf(design && m_bUndoEnabled && m_pUndoTop);
    case cmd::kRedo: return enabledIf(design && m_bUndoEnabled && m_pRedoTop);
    case cmd::kAlignLefts:
    case cmd::kAlignRights:
    case cmd::kAlignTops:
    case cmd::kAlignBottoms:
    case cmd::kAlignMiddles:
    case cmd::kAlignCentres:
    case cmd::kSameWidth:
    case cmd::kSameHeight:
    case cmd::kSameSize:
      return enabledIf(design && multi);
    case cmd::kCentreHorizontally:
    case cmd::kCentreVertically:
    case cmd::kBringToFront:
    case cmd::kSendToBack:
    case cmd::kBringForward:
    case cmd::kSendBackward:
      return enabledIf(design && current);
    case cmd::kSpaceAcross:
    case cmd::kSpaceDown:
      // At least three objects are needed, as two have just one gap between them and nothing to
      // even out.
      return enabledIf(design && m_multiSelection.size() > 2 && !SelectionHasGroupedObject());
    case cmd::kGroup: return enabledIf(design && CanGroupSelection());
    case cmd::kUngroup: return enabledIf(design && CanUngroupSelection());
    case cmd::kRegroup: return enabledIf(design && !m_ungrouped.empty());
    case cmd::kRotationMode: {
      // A multi selection is judged as a whole only when its common group id is not negative; then
      // a single member that cannot rotate disables the command.
      bool rotatable = single && single->CanRotate();
      if (multi && GetCommonGroupId(m_multiSelection) >= 0)
        rotatable = std::all_of(m_multiSelection.begin(), m_multiSelection.end(),
                                [](const CLarkOb* object) { return object->CanRotate(); });
      return switchState(design && rotatable, m_bRotationMode);
    }
    case cmd::kResetRotation:
    case cmd::kRotate90: return QueryRotationCommand(id);
    case cmd::kPointMode: return switchState(design && single && single->IsPolyShape(), m_bPointMode);
    // The mark means open, so it is the reverse of IsClosed. Both arguments are evaluated whatever
    // the first yields, hence the second null test.
    case cmd::kOpenPolyline: return switchState(design && single && single->IsPolyShape(), single && !single->IsClosed());
    // Enabled even outside design mode and with nothing selected; the run case tests for a single
    // selection itself.
    case cmd::kUpdateConnections: return enabledIf(true);
    case cmd::kAnchors: return switchState(design, m_bAnchorDisplay);
    case cmd::kGrid: return switchState(design, IsGridShown());
    case cmd::kLayers: return enabledIf(design);
    case cmd::kCheckMnemonics: return enabledIf(design);
    case cmd::kExportResource: return enabledIf(design);
    case cmd::kTabOrder: {
      const bool control = current && current->IsWindowedControl() && !multi;
      return switchState(design && CurrentTool() == ILarkDesignFrame::kCmdSelectTool && control, IsTabOrderModeOn());
    }
    case cmd::kObjectOrder: return switchState(design, m_bObjectOrderShown);
    case cmd::kProperties: {
      // A shared property bar, when there is one, decides the check mark; the view's own flag
      // counts only without it.
      const ILarkSharedPropertyBar* bar = LarkSharedPropertyBar();
      return switchState(design, bar ? bar->IsBarShown() : m_bPropertyWindowShown);
    }
    case cmd::kZoomIn: return enabledIf(design && GetZoom() < GetMaxZoom());
    case cmd::kZoomOut: return enabledIf(design && GetZoom() > GetMinZoom());
    case cmd::kZoom100: return enabledIf(design && IsScaled() && GetZoom() != 100);
    // An empty result marks the id as not one of these commands, which makes OnDesignCommand
    // return false.
    default: return std::nullopt;
  }
}

bool CLarkView::RunEditingCommand(PVUInt32 id) {
  switch (id) {
    case cmd::kDelete: DeleteSelection(); break;
    case cmd::kSelectAll: SelectAll(); break;
    case cmd::kUndo: Undo(); break;
    case cmd::kRedo: Redo(); break;
    // The operation numbers do not follow the order of the ids: bottoms is 0 although its id comes
    // last of the first four, and lefts is 1.
    case cmd::kAlignBottoms: AlignSelection(0, nullptr); break;
    case cmd::kAlignLefts: AlignSelection(1, nullptr); break;
    case cmd::kAlignRights: AlignSelection(2, nullptr); break;
    case cmd::kAlignTops: AlignSelection(3, nullptr); break;
    case cmd::kAlignMiddles: AlignSelection(4, nullptr); break;
    case cmd::kAlignCentres: AlignSelection(5, nullptr); break;
    case cmd::kSameSize: AlignSelection(6, nullptr); break;
    case cmd::kSameHeight: AlignSelection(7, nullptr); break;
    case cmd::kSameWidth: AlignSelection(8, nullptr); break;
    case cmd::kCentreHorizontally: CenterSelectionInForm(4); break;
    case cmd::kCentreVertically: CenterSelectionInForm(5); break;
    case cmd::kSpaceAcross: SpaceSelectionEvenly(true); break;
    case cmd::kSpaceDown: SpaceSelectionEvenly(false); break;
    case cmd::kBringToFront:
    case cmd::kSendToBack: MoveSelectionToEnd(id); break;
    case cmd::kBringForward:
    case cmd::kSendBackward: MoveSelectionOneStep(id); break;
    case cmd::kGroup: GroupSelection(); break;
    case cmd::kUngroup: UngroupSelection(); break;
    case cmd::kRegroup: RegroupSelection(); break;
    case cmd::kRotationMode: SetRotationMode(!m_bRotationMode); break;
    case cmd::kResetRotation:
    case cmd::kRotate90: RunRotationCommand(id); break;
    case cmd::kPointMode: {
      CLarkOb* single = GetSingleSelection();
      m_bPointMode = !m_bPointMode;
      // Only switching the mode on bakes a rotation in. The flag has already been flipped here, so
      // it holds the new state.
      if (m_bPointMode && single->IsRotated()) {
        LarkRect rect;
        single->GetRect(rect);
        single->SetRotation(single->BakeRotation(rect));
      }
      single->Invalidate();
      break;
    }
    case cmd::kOpenPolyline: GetSingleSelection()->ToggleClosedAt(kNoPointHandle); break;
    case cmd::kUpdateConnections:
      if (CLarkOb* single = GetSingleSelection()) single->UpdateConnectors();
      break;
    case cmd::kAnchors: {
      m_bAnchorDisplay = !m_bAnchorDisplay;
      // The switch concerns every object, selected or not, so all of them are invalidated.
      for (std::size_t i = 0; i < Objects().GetCount(); ++i) Objects()[i]->Invalidate();
      break;
    }
    case cmd::kGrid: {
      // Read once before anything changes, so that grid display and snapping get the same value
      // and cannot drift apart through this command.
      const bool show = !IsGridShown();
      ShowGrid(show);
      SetSnap(show);
      UpdateObjects(0);
      SetModified(true);
      break;
    }
    case cmd::kLayers:
      LarkOnLayersCommand(*this);
      OnSelectionChanged(false);
      break;
    case cmd::kCheckMnemonics: CheckMnemonics(); break;
    case cmd::kTabOrder: IsTabOrderModeOn() ? TabOrderKey(false, 32) : TabOrderKey(true, 9); break;
    case cmd::kObjectOrder: OnObjectOrder(); break;
    case cmd::kProperties:
      if (IsTabOrderModeOn()) break;
      // Tried in order: a visible shared bar is hidden, an open property window is closed by
      // message, and otherwise the properties are shown.
      if (ILarkSharedPropertyBar* bar = LarkSharedPropertyBar(); bar && bar->IsBarShown()) bar->ShowBar(false);
      else if (m_pPropertyFace) OnViewMessage(kLarkMsgCloseProperties, 0, 0);
      else ShowProperties();
      break;
    case cmd::kExportResource: ExportResourceScript(kExportTexts); break;
    case cmd::kZoomIn: SetZoom(GetNextZoom(GetZoom())); break;
    case cmd::kZoomOut: SetZoom(GetPreviousZoom(GetZoom())); break;
    case cmd::kZoom100: SetZoom(100); break;
    default: return false;
  }
  return true;
}

void CLarkView::DeleteSelection() {
  // Built while the objects are still in the list, but pushed only if something was deleted;
  // otherwise the unique_ptr drops it on return.
  std::unique_ptr<CLarkUndoStep> step = MakeUndoStep(kLarkUndoDelete);
  bool deleted = false;
  if (HasMultiSelection()) {
    // The index advances only past an object that refuses deletion, since erasing moves the next
    // one into its place. With A, B, C and B refusing, A goes at 0, B stays and C goes at 1. List
    // positions are looked up afresh each time because earlier deletions shift them.
    for (std::size_t i = 0; i < m_multiSelection.size();) {
      if (DeleteObjectAt(IndexInList(m_multiSelection[i]))) {
        m_multiSelection.erase(m_multiSelection.begin() + std::ptrdiff_t(i));
        deleted = true;
      } else {
        ++i;
      }
    }
  } else {
    deleted = DeleteObjectAt(m_nCurrentObject);
  }
  if (!deleted) return;
  PushUndoStep(std::move(step), false);
  // After any deletion the whole selection is dropped, including objects that refused.
  m_nCurrentObject = -1;
  m_multiSelection.clear();
  OnSelectionChanged(false);
  ClearSelection(false);
}

// A hidden object counts as locked whatever its layer. Without a form or a layer list, being
// hidden is the only ground.
bool CLarkView::IsObjectLocked(CLarkOb& object) const {
  if (object.IsHidden()) return true;
  CLarkViewOb* form = GetViewObject();
  const CLayerFmt* layers = form ? form->GetLayerList() : nullptr;
  return layers && layers->IsLayerLocked(object.m_nLayerID);
}

// Adds to the selection already there. With B current among A, B, C, the first pass puts B into
// the empty multi selection and then A; B is skipped as marked, and C follows, giving B, A, C.
// With nothing selected, A becomes current and the list is A, B, C.
void CLarkView::SelectAll() {
  for (std::size_t i = 0; i < Objects().GetCount(); ++i) {
    CLarkOb* object = Objects()[i];
    if (IsObjectLocked(*object) || object->IsMarkedSelected()) continue;
    if (m_nCurrentObject < 0) m_nCurrentObject = PVInt32(i);
    else if (m_multiSelection.empty()) m_multiSelection.push_back(GetCurrentObject());
    // The second argument is true only for the first object of a selection that started empty, so
    // the push must come after this call.
    SelectObject(*object, m_multiSelection.empty());
    m_multiSelection.push_back(object);
  }
  OnSelectionChanged(false);
}

// The newest step lives in m_pUndoTop and older ones in m_undoList, newest at the back. The redo
// step is made before the undo step is applied, as it has to record the state about to be
// replaced.
void CLarkView::Undo() {
  if (!IsDesignMode() || !m_bUndoEnabled || !m_pUndoTop) return;
  PushRedoStep(MakeUndoStep(m_pUndoTop->GetCommandId()));
  ApplyUndoStep(std::move(m_pUndoTop), 0);
  if (!m_undoList.empty()) {
    m_pUndoTop = std::move(m_undoList.back());
    m_undoList.pop_back();
  }
}

void CLarkView::Redo() {
  if (!IsDesignMode() || !m_bUndoEnabled || !m_pRedoTop) return;
  // Taken out first and the top refilled, so the redo side is settled before the undo step is
  // pushed and this one applied. With R1 on top and R3, R2 in the list, R2 becomes the top and R3
  // remains.
  std::unique_ptr<CLarkUndoStep> redo = std::move(m_pRedoTop);
  if (!m_redoList.empty()) {
    m_pRedoTop = std::move(m_redoList.back());
    m_redoList.pop_back();
  }
  PushUndoStep(MakeUndoStep(redo->GetCommandId()), true);
  ApplyUndoStep(std::move(redo), 1);
}
