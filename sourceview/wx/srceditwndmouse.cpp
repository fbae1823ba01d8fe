// The source editor window's mouse: clicks place the caret, drags select
// (with Alt a block) and go on growing while the mouse rests outside the
// window, margin clicks select rows, a double click the word; and the
// context menu of the Edit commands.
#include "engine/editor/pvcontextmenu.h"
#include "engine/host/pvenginealerts.h"
#include "base/core/pvmessages.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/wx/pvwxtext.h"
#include "sourceview/core/srceditcommandhost.h"
#include "sourceview/core/srceditreport.h"
#include "sourceview/wx/srceditwnd.h"
#include "sourceview/wx/srceditwxclipboard.h"

#include <array>

#include <wx/menu.h>

namespace {

constexpr int kDragTickMs = 100;
constexpr PVUInt16 kNoMouseWhileRecording = 5100;

// The context menu's entries; the toolkit's menus take ids below 0x7FFF
// only, so the entries have ids of their own from this one.
constexpr int kContextMenuFirstId = 0x7F00;
struct ContextEntry {
  PVInt32 command;
  const char* text;
};
// The index ties the menu together: an entry's menu id is the first id plus its index, and the
// flags in MakeContextMenu stand in the same order. A new entry needs its flag at the same place
// there, and the separators are set by index too.
constexpr std::array<ContextEntry, 6> kContextEntries{{
    {57643, "&Undo"}, {57644, "&Redo"}, {57635, "Cu&t"}, {57634, "&Copy"}, {57637, "&Paste"}, {57642, "&Select All"},
}};

}  // namespace

// The order of the cases decides what a press means: recording, margin, Shift with a selection, a
// press on the selection, then a new caret. Only the Shift case and the last one go on to capture
// the mouse; the others are complete when they return.
void SrcEditWnd::OnLeftDown(wxMouseEvent& event) {
  if (!view_) return;
  if (FindFocus() != this) SetFocus();
  EndTypingRun();
  if (host_ && host_->IsRecordingMacro()) {
    // Clicks during a recording alternate between the message and a beep, so the box doesn't come
    // up on every one.
    if (beepNext_)
      pvBeep();
    else
      pvInfoBox(pvLoadMessage(kNoMouseWhileRecording));
    beepNext_ = !beepNext_;
    return;
  }
  SrcEditCore& core = Core();
  const wxPoint point = event.GetPosition();
  if (point.x < core.TextOrigin()) {
    core.SelectRowAt(point.y, event.ShiftDown());
    Changed();
    return;
  }
  // Tested before the hit on the selection, so Shift+click inside selected text extends it and
  // starts no drag. The selection keeps its mode, whether Alt is held or not.
  if (core.Selection().IsActive() && event.ShiftDown()) {
    core.ExtendToPoint(point.x, point.y, core.Selection().Current().mode);
  } else if (core.Selection().IsActive() && core.IsPointInSelection(point.x, point.y)) {
    // The selected text is dragged; a drag that went nowhere is a click.
    if (StartDrag()) {
      Changed();
      return;
    }
    core.MoveToPoint(point.x, point.y);
    Changed();
    return;
  } else {
    // Alt counts at the press only; DragTo uses this mode until a selection is active and then
    // that selection's own.
    selectionMode_ = event.AltDown() ? SrcEditSelection::kBlock : SrcEditSelection::kStream;
    if (event.ShiftDown())
      core.ExtendToPoint(point.x, point.y, selectionMode_);
    else
      core.MoveToPoint(point.x, point.y);
  }
  mousePoint_ = point;
  mouseCaptured_ = true;
  wxWindow::CaptureMouse();
  // The first tick is let pass, so growth by the timer starts about 200 ms after the press and
  // then goes on every 100 ms.
  skipTick_ = true;
  dragTimer_.Start(kDragTickMs);
  Changed();
}

// Both motion and timer come here; inMove_ turns away a call that arrives while another is still
// at work.
void SrcEditWnd::DragTo(const wxPoint& point) {
  if (inMove_ || !view_) return;
  inMove_ = true;
  SrcEditCore& core = Core();
  const PVInt32 mode = core.Selection().IsActive() ? core.Selection().Current().mode : selectionMode_;
  // Above or below the window there is no row to aim at, so each call takes one step. A y equal to
  // the height is already outside, as the rows of pixels end at height - 1.
  if (point.y >= GetClientSize().GetHeight())
    core.ExtendDown();
  else if (point.y < 0)
    core.ExtendUp();
  else
    core.ExtendToPoint(point.x, point.y, mode);
  mousePoint_ = point;
  Changed();
  inMove_ = false;
}

void SrcEditWnd::OnMotion(wxMouseEvent& event) {
  if (mouseCaptured_) DragTo(event.GetPosition());
}

void SrcEditWnd::OnTimer(wxTimerEvent&) {
  if (!mouseCaptured_) return;
  if (skipTick_) {
    skipTick_ = false;
    return;
  }
  const wxPoint point = ScreenToClient(wxGetMousePosition());
  const bool inside = wxRect(GetClientSize()).Contains(point);
  // A resting mouse sends no motion events, so the tick asks for the position itself. Inside the
  // window an unmoved mouse needs nothing; outside, each tick has to extend again.
  if (point != mousePoint_ || !inside) DragTo(point);
}

// Runs on button up and on a lost capture. In the second case the window no longer holds the
// capture, and the toolkit asserts on a release then, hence the HasCapture test. A release whose
// press took no capture ends at the mouseCaptured_ test.
void SrcEditWnd::EndMouseSelection() {
  dragTimer_.Stop();
  if (HasCapture()) wxWindow::ReleaseMouse();
  if (!mouseCaptured_) return;
  mouseCaptured_ = false;
  if (!view_) return;
  SrcEditCore& core = Core();
  // A drag that came back to its start can leave a selection that is active but empty; it becomes
  // a plain caret.
  if (core.Selection().IsActive() && core.Selection().Current().IsEmpty()) {
    const SrcEditRange caret = core.GetSelection();
    core.SetSelection({caret.endLine, caret.endOffset, caret.endLine, caret.endOffset});
  }
  core.SetNotify(true);
  Changed();
}

void SrcEditWnd::OnLeftUp(wxMouseEvent&) { EndMouseSelection(); }

void SrcEditWnd::OnCaptureLost(wxMouseCaptureLostEvent&) { EndMouseSelection(); }

void SrcEditWnd::OnLeftDClick(wxMouseEvent& event) {
  if (!view_) return;
  EndTypingRun();
  SrcEditCore& core = Core();
  // The caret has to be at the point first, as the word is looked up from it.
  core.MoveToPoint(event.GetPosition().x, event.GetPosition().y);
  core.SelectWordAtCaret();
  Changed();
}

// The zones are those of OnLeftDown, margin before selection before text, so the pointer shows
// what a press will do.
void SrcEditWnd::OnSetCursor(wxSetCursorEvent& event) {
  if (!view_) {
    event.Skip();
    return;
  }
  const SrcEditCore& core = Core();
  if (event.GetX() < core.TextOrigin())
    event.SetCursor(wxCursor(wxCURSOR_RIGHT_ARROW));
  else if (core.IsPointInSelection(event.GetX(), event.GetY()))
    event.SetCursor(wxCursor(wxCURSOR_ARROW));
  else
    event.SetCursor(wxCursor(wxCURSOR_IBEAM));
}

std::unique_ptr<wxMenu> SrcEditWnd::MakeContextMenu() const {
  auto menu = std::make_unique<wxMenu>();
  const bool selected = view_ && view_->Core().Selection().IsActive();
  const bool enabled[] = {host_ && host_->CanUndo(), host_ && host_->CanRedo(), selected, selected,
                          clipboard_ && clipboard_->HasText(), true};
  for (std::size_t i = 0; i < kContextEntries.size(); ++i) {
    // Separators stand before Cut and before Select All; they take no index and so don't shift the
    // ids.
    if (i == 2 || i == 5) menu->AppendSeparator();
    menu->Append(kContextMenuFirstId + int(i), kContextEntries[i].text)->Enable(enabled[i]);
  }
  return menu;
}

// The way back from a menu id: 0x7F02 gives index 2 and so 57635. An id out of range gives 0,
// which OnMenu takes as not its own.
PVInt32 SrcEditWnd::ContextMenuCommand(int menuId) {
  const int index = menuId - kContextMenuFirstId;
  return index >= 0 && index < int(kContextEntries.size()) ? kContextEntries[std::size_t(index)].command : 0;
}

// Needs a view; OnContextMenu checks that. With the caret in row 55 and row 51 on top, y is 4 line
// heights and a half, the middle of the caret's row.
wxPoint SrcEditWnd::ContextMenuPoint() const {
  const SrcEditCore& core = view_->Core();
  return {core.TextOrigin() + core.CaretX() - core.ScrollX() + view_->CharWidth() / 2,
          (core.CaretRowNumber() - core.TopRowNumber()) * core.LineHeight() + core.LineHeight() / 2};
}

void SrcEditWnd::OnContextMenu(wxContextMenuEvent& event) {
  if (!view_ || pvDocumentContextMenusDisabled()) return;
  EndTypingRun();
  wxPoint point;
  // The toolkit gives the default position when the menu was asked for from the keyboard.
  if (event.GetPosition() == wxDefaultPosition) {
    point = ContextMenuPoint();
  } else {
    point = ScreenToClient(event.GetPosition());
    if (!wxRect(GetClientSize()).Contains(point)) {
      event.Skip();
      return;
    }
    // A click off the selection moves the caret there, so the commands apply to the place clicked;
    // on the selection it is kept for Cut and Copy.
    if (!Core().IsPointInSelection(point.x, point.y)) Core().MoveToPoint(point.x, point.y);
    Changed();
  }
  const std::unique_ptr<wxMenu> menu = MakeContextMenu();
  // PopupMenu returns when the menu is closed and doesn't take it over, so the menu has to live
  // until then.
  PopupMenu(menu.get(), point);
}

void SrcEditWnd::OnMenu(wxCommandEvent& event) {
  if (const PVInt32 command = ContextMenuCommand(event.GetId()))
    RunCommand(command);
  else
    event.Skip();
}
