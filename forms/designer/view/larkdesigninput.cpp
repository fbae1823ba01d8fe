// Input in design mode: the mouse buttons, the cursor, the anchor
// highlight, the end of a scroll and the view's private messages. Outside
// design mode every input goes to the run view.
#include "forms/designer/script/larkscriptview.h"
#include "forms/designer/view/larkdesignframe.h"
#include "forms/designer/view/larkdesignview.h"
#include "forms/designer/view/larkdesignwindow.h"
#include "forms/designer/view/larkpropertywindow.h"
#include "forms/framework/larkanchor.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/larktext.h"
#include "forms/framework/larkundostep.h"
#include "forms/framework/layers/larklayercommands.h"
#include "forms/framework/objects/larkchildwindow.h"

#include <bit>
#include <optional>

namespace {

constexpr PVUInt32 kMsgLButtonDown = 0x0201;
constexpr PVUInt32 kMsgLButtonUp = 0x0202;
constexpr PVUInt32 kMsgLButtonDblClk = 0x0203;
constexpr PVUInt32 kMsgRButtonDown = 0x0204;
constexpr PVUInt32 kMsgMouseMove = 0x0200;
constexpr PVInt32 kAnchorBox = 16;
constexpr PVInt32 kAnchorInnerInset = 3;

}  // namespace

// The order matters: a zoom drag takes the press before anything else, a press inside the open
// text edit stays with it, and any other press ends the edit before the selection can change.
bool CLarkView::OnLButtonDown(PVUInt32 keyState, LarkPoint device) {
  if (!IsDesignMode()) return OnMouseMessage(kMsgLButtonDown, keyState, device);
  if (ZoomByAltDrag(device)) return true;
  // Takes up the control that RouteEmbeddedInput noted for this press, so it runs before the press
  // is used for selecting or creating.
  OnLeftButtonDown(device);
  const LarkPoint logical = DeviceToLogicalPoint(device);
  if (m_inPlaceEdit.HitTestEdit(logical)) return true;
  m_inPlaceEdit.EndEdit(true, 0);
  BeginSelectionChange(false);
  const PVUInt32 tool = CurrentTool();
  if (tool == ILarkDesignFrame::kCmdSelectTool) {
    RouteSelectToolClick(keyState, device, logical);
    // What the press selected, moved or copied is painted anew.
    InvalidateWindow(false);
  } else {
    LarkPoint start = logical;
    if (m_bAnchorHighlighted) {
      // Copied before the highlight is cleared, because clearing resets m_ptAnchor to (-1, -1).
      // The new object then starts exactly on the anchor.
      start = m_ptAnchor;
      ClearAnchorHighlight();
    }
    CreateObjectAt(start, tool, false);
  }
  EndSelectionChange();
  return true;
}

// Each stage may take the press and end the routing: tab order, rotation, tracking the current
// object, picking, and last the rubber band.
bool CLarkView::RouteSelectToolClick(PVUInt32 keyState, LarkPoint device, LarkPoint logical) {
  if (IsTabOrderModeOn()) {
    if (CLarkOb* current = GetCurrentObject()) {
      LarkRect near = current->GetDrawRect(nullptr);
      near.Inflate(20, 20);
      // A press within 20 units of the current object is passed on as key 9, one farther off as
      // key 32. An object whose left edge is at 100 is thus still near at 85.
      if (OnTabOrderKey(near.Contains(logical) ? 9 : 32)) return true;
    }
  }
  if (m_bRotationMode && RotateWithMouse(device)) return true;
  // A press beside the current object clears the selection and picks what lies under the point.
  if (GetCurrentObject() && TrackPrimary(keyState, logical)) return true;
  // The current object is asked for again, since TrackPrimary may have cleared the selection
  // without taking the press.
  if (!GetCurrentObject() && SelectAt(keyState, logical)) return true;
  // The toggling band also runs while an object is current, but not with Shift and Ctrl held
  // together. The plain band needs an empty selection.
  if (LarkGetSettings()->m_bTogglingBand) {
    const bool both = (keyState & kLarkMkShift) && (keyState & kLarkMkControl);
    return !both && RubberBandToggle(keyState, device);
  }
  return !GetCurrentObject() && RubberBandSelect(keyState, device);
}

bool CLarkView::OnLButtonUp(PVUInt32 keyState, LarkPoint device) {
  return OnMouseMessage(kMsgLButtonUp, keyState, device);
}

bool CLarkView::OnLButtonDblClk(PVUInt32 keyState, LarkPoint device) {
  if (!IsDesignMode()) return OnMouseMessage(kMsgLButtonDblClk, keyState, device);
  // Ends the click wait first, so a double click does not also activate the embedded control.
  m_clickWait.OnDoubleClick();
  if (IsTabOrderModeOn()) return OnLButtonDown(keyState, device);
  if (StartInPlaceEditAt(DeviceToLogicalPoint(device), 0, 0)) return true;
  CLarkOb* single = GetSingleSelection();
  // Scripts open for one selected object, or for the view's own object when nothing is current. A
  // multiple selection goes on to the properties.
  if (m_pDesignFrame && m_pDesignFrame->HasScriptEditor() && (single || !GetCurrentObject())) {
    SendFrameCommand(ILarkDesignFrame::kCmdShowScripts);
    const CLarkBaseOb* owner = single ? static_cast<const CLarkBaseOb*>(single) : GetViewOb();
    ShowObjectScripts(owner ? owner->m_strName : std::string());
    return true;
  }
  ShowProperties();
  return true;
}

bool CLarkView::OnRButtonDown(PVUInt32 keyState, LarkPoint device) {
  if (!IsDesignMode()) return OnMouseMessage(kMsgRButtonDown, keyState, device);
  SendFrameCommand(ILarkDesignFrame::kCmdSelectTool);
  const LarkPoint logical = DeviceToLogicalPoint(device);
  if (m_inPlaceEdit.HitTestEdit(logical)) return true;
  m_inPlaceEdit.EndEdit(true, 0);
  bool onSelected = false;
  // A press on any selected object keeps the whole selection, even if an unselected object lies
  // there too.
  for (std::size_t i = 0; i < Objects().GetCount() && !onSelected; ++i) {
    CLarkOb* object = Objects()[i];
    onSelected = object->IsMarkedSelected() && object->HitTest(logical) >= 0;
  }
  if (!onSelected) {
    BeginSelectionChange(true);
    ClearSelection(false);
    // The lowest index under the point wins. Objects that cannot be selected are passed over, so
    // one behind them can still be picked.
    for (std::size_t i = 0; i < Objects().GetCount(); ++i) {
      CLarkOb* object = Objects()[i];
      if (object->HitTest(logical) < 0 || !object->IsSelectable()) continue;
      SetCurrentIndex(PVInt32(i));
      OnSelectionChanged(false);
      break;
    }
    EndSelectionChange();
  }
  if (!IsTabOrderModeOn()) ShowProperties();
  return true;
}

bool CLarkView::OnMouseMove(PVUInt32 keyState, LarkPoint device) {
  if (IsDesignMode()) {
    const PVUInt32 tool = CurrentTool();
    if (IsLineTool(tool) || IsConnectorTool(tool)) {
      // A throwaway object answers whether this tool makes connectors. It is discarded at once, on
      // every mouse move, and never joins the form.
      CLarkOb* probe = CreateObjectForCommand(tool);
      const bool attaches = probe && probe->ActsAsConnector();
      if (probe) probe->Discard();
      if (attaches) HighlightAnchorAt(device);
    }
  }
  return OnMouseMessage(kMsgMouseMove, keyState, device);
}

// The first free anchor in list order wins, not the nearest one. Without a winner the old
// highlight goes.
void CLarkView::HighlightAnchorAt(LarkPoint device) {
  if (!IsDesignMode() || !m_bAnchorDisplay) return;
  std::optional<LarkPoint> winner;
  for (std::size_t i = 0; i < Objects().GetCount() && !winner; ++i) {
    CLarkAnchorRef* anchors = Objects()[i]->GetAnchorSet();
    if (!anchors) continue;
    const std::size_t count = anchors->GetAnchors().m_entries.size();
    for (std::size_t a = 0; a < count && !winner; ++a) {
      LarkPoint at;
      PVInt32 anchor = PVInt32(a), colour = 0;
      // The anchor index goes in by reference and may come back negative, in which case that
      // anchor is skipped.
      anchors->CalcPoint(at, anchor, colour, true);
      if (anchor < 0) continue;
      const LarkPoint centre = LogicalToDevicePoint(at);
      // Built in device units, so the catch area is the same at every zoom: a centre of (100, 50)
      // gives a box from (92, 42) to (108, 58).
      const LarkRect box{centre.x - kAnchorBox / 2, centre.y - kAnchorBox / 2, centre.x + kAnchorBox / 2,
                         centre.y + kAnchorBox / 2};
      if (box.Contains(device) && !anchors->IsAnchorFull(anchors->GetAnchors().m_entries[a], 0)) winner = at;
    }
  }
  // Repaints only when the highlighted point changes, not on each move within the same box.
  if (winner && (!m_bAnchorHighlighted || *winner != m_ptAnchor)) {
    m_ptAnchor = *winner;
    m_bAnchorHighlighted = true;
    InvalidateWindow(false);
  } else if (!winner) {
    ClearAnchorHighlight();
  }
}

void CLarkView::ClearAnchorHighlight() {
  if (!m_bAnchorHighlighted) return;
  m_bAnchorHighlighted = false;
  m_ptAnchor = {-1, -1};
  InvalidateWindow(false);
}

void CLarkView::DrawAnchorHighlight(ILarkDC& dc) const {
  if (!m_bAnchorHighlighted) return;
  const LarkPoint centre = LogicalToDevicePoint(m_ptAnchor);
  LarkRect box{centre.x - kAnchorBox / 2, centre.y - kAnchorBox / 2, centre.x + kAnchorBox / 2,
               centre.y + kAnchorBox / 2};
  // The second inversion restores the inner 10 by 10 area, leaving a ring 3 units wide around the
  // anchor.
  dc.InvertRect(box);
  box.Inflate(-kAnchorInnerInset, -kAnchorInnerInset);
  dc.InvertRect(box);
}

PVInt32 CLarkView::OnSetCursor(LarkPoint device, int hitCode) {
  if (!IsDesignMode()) return 0;
  if (CurrentTool() != ILarkDesignFrame::kCmdSelectTool) return kLarkCursorCross;
  const LarkPoint logical = DeviceToLogicalPoint(device);
  constexpr int kHitBorder = 18;
  // In a multiple selection only the middle of a member gives the move cursor. A single current
  // object handles the cursor itself, and the answer is 0 either way.
  if (HasMultiSelection() && hitCode != kHitBorder) {
    for (CLarkOb* object : m_multiSelection)
      if (object->HitTest(logical) == kLarkHitMiddle) return kLarkCursorMove;
    return 0;
  }
  if (CLarkOb* current = GetCurrentObject()) current->OnSetCursor(logical, hitCode);
  return 0;
}


void CLarkView::OnKillFocus() {
  if (IsDesignMode() && m_pDesignFrame) m_pDesignFrame->InvalidateRulers();
}

// Pulls the scroll position back to a whole grid step. A grid step of 10 at zoom 150 is 15 device
// units, so position 47 leaves a remainder of 2 and becomes 45, and the contents shift by the same
// 2.
void CLarkView::OnEndScroll() {
  if (!IsDesignMode() || !m_pDesignWindow) return;
  m_inPlaceEdit.EndEdit(true, 0);
  const PVInt32 zoom = GetZoom();
  const PVInt32 stepX = GetGridStepX() * zoom / 100;
  const PVInt32 stepY = GetGridStepY() * zoom / 100;
  LarkPoint position = m_pDesignWindow->GetScrollPosition();
  // A grid too fine for the zoom gives no step: the position stays as it is.
  const PVInt32 dx = stepX > 0 ? position.x % stepX : 0;
  const PVInt32 dy = stepY > 0 ? position.y % stepY : 0;
  if (dx == 0 && dy == 0) return;
  position = {position.x - dx, position.y - dy};
  m_pDesignWindow->SetScrollPosition(position);
  m_pDesignWindow->ScrollContents(dx, dy);
  InvalidateWindow(false);
}

std::intptr_t CLarkView::OnViewMessage(PVUInt32 message, PVUInt32 wParam, std::intptr_t lParam) {
  switch (message) {
    case kLarkMsgSetZoom: SetZoom(PVInt32(lParam)); return 0;
    case kLarkMsgCloseProperties: CloseProperties(); return 0;
    case kLarkMsgSelectByIndex: SelectFromPropertyWindow(PVInt32(lParam)); return 0;
    case kLarkMsgPropertyChanging: PushUndoStep(MakeUndoStep(kLarkUndoProperty), false); return 0;
    case kLarkMsgLayerChosen: LarkOnCurrentLayerMessage(*this, PVInt32(lParam)); return 0;
    // The angle travels as the bits of a float, not as a number: 1.0 arrives as 0x3F800000, so an
    // ordinary conversion would give a huge angle.
    case kLarkMsgRotationAngle: OnRotationAngleTyped(std::bit_cast<float>(PVUInt32(lParam)), wParam != 0); return 0;
    case kLarkMsgDeleteObject: RemoveRequestedObject(reinterpret_cast<CLarkOb*>(lParam)); return 0;
    default: return 0;
  }
}

void CLarkView::SelectFromPropertyWindow(PVInt32 index) {
  // When the window lists items of its own, the index refers to those and must not be used on the
  // object list.
  if (m_pPropertyWindow && m_pPropertyWindow->ListsOwnItems()) {
    ShowSelectedItemProperties(index);
    return;
  }
  // Locks only if no lock is in force, so a lock set by a caller is not released at the end here.
  const bool lock = m_pPropertyWindow && !m_pPropertyWindow->AreUpdatesLocked();
  if (lock) m_pPropertyWindow->LockUpdates(true);
  BeginSelectionChange(true);
  ClearSelection(false);
  // An index outside the list just leaves the selection empty.
  if (index >= 0 && std::size_t(index) < Objects().GetCount()) {
    SetCurrentIndex(index);
    OnSelectionChanged(false);
  }
  EndSelectionChange();
  if (lock) m_pPropertyWindow->LockUpdates(false);
}

// The pointer is looked up in the object list before anything is deleted, and one that is not
// found deletes nothing. Whether it was current is noted first, because the deletion shifts the
// indices.
void CLarkView::RemoveRequestedObject(CLarkOb* object) {
  const PVInt32 index = IndexInList(object);
  const bool wasCurrent = index >= 0 && index == m_nCurrentObject;
  if (index >= 0 && DeleteObjectAt(index)) {
    // The pointer serves only as a value to compare here; the object is not touched after its
    // deletion.
    std::erase(m_multiSelection, object);
    if (m_multiSelection.empty() || wasCurrent) {
      m_nCurrentObject = -1;
      if (IsDesignMode() && m_pDesignFrame) m_pDesignFrame->RefreshSelectionDisplay();
    } else if (m_nCurrentObject > index) {
      // Later objects move down one place: with object 5 current, deleting object 2 makes it
      // number 4.
      --m_nCurrentObject;
    }
  }
  OnSelectionChanged(false);
}

// What the editing layers of the designer fill in.
void CLarkView::ShowObjectScripts(const std::string& name) {
  // Without a frame or an editor the call does nothing.
  CLarkScriptView* editor = m_pDesignFrame ? m_pDesignFrame->GetScriptEditor() : nullptr;
  if (!editor) return;
  // The object's first handler with code, else its default event.
  const std::u16string object = LarkToUtf16(LarkMakeScriptIdentifier(name));
  editor->ShowProcedure(&object, nullptr, false);
}
