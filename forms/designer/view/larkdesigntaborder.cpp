// The tab order of the form's controls: the tab-order mode, in which every
// control of the run at the front of the object list shows its number and
// the current control is given another one, and the marks it draws.
#include "forms/designer/view/larkdesignframe.h"
#include "forms/designer/view/larkdesignview.h"
#include "forms/designer/view/larkdesignwindow.h"
#include "forms/framework/larkundostep.h"
#include "platform/win/pvvirtualkeys.h"

#include <algorithm>
#include <string>

namespace {

constexpr PVInt32 kMarkSize = 20;

}  // namespace

// Counts the unbroken run of windowed controls at the front of the list: control, control, line,
// control gives 1, and a line in front gives -1.
PVInt32 CLarkView::GetLastControlIndex() const {
  std::size_t count = 0;
  while (count < Objects().GetCount() && Objects()[count]->IsWindowedControl()) ++count;
  return PVInt32(count) - 1;
}

bool CLarkView::OnTabOrderKey(PVUInt32 code) { return TabOrderKey(LarkIsKeyHeld(kLarkVkShift), code); }

// Tab starts the mode and then moves the position, backwards with Shift. Shift and Control alone
// change nothing and return false, Escape leaves without a move, and any other key commits the new
// order and leaves.
bool CLarkView::TabOrderKey(bool shift, PVUInt32 key) {
  if (!IsTabOrderModeOn()) return key == pvvk::kTab && StartTabOrderMode();
  switch (key) {
    case pvvk::kTab: {
      const PVInt32 next = m_nTabOrderPosition + (shift ? -1 : 1);
      // Wraps at both ends: with a last position of 3, Tab goes from 3 to 0 and Shift+Tab from 0
      // to 3.
      m_nTabOrderPosition = next > m_nTabOrderLast ? 0 : next < 0 ? m_nTabOrderLast : next;
      InvalidateWindow(false);
      return true;
    }
    case kLarkVkShift:
    case kLarkVkControl: return false;
    case kLarkVkEscape: break;
    default: CommitTabOrder(); break;
  }
  EndTabOrderMode();
  return true;
}

bool CLarkView::StartTabOrderMode() {
  CLarkOb* current = GetCurrentObject();
  const PVInt32 last = GetLastControlIndex();
  // The mode needs exactly one current control inside the front run, with the select tool active.
  // The refusal comes before the mouse is captured, so there is nothing to undo.
  if (!IsDesignMode() || CurrentTool() != ILarkDesignFrame::kCmdSelectTool || !current ||
      !current->IsWindowedControl() || m_nCurrentObject > last || HasMultiSelection())
    return false;
  if (m_pDesignWindow) {
    m_pDesignWindow->ShowCursor(kLarkCursorTabOrder);
    m_pDesignWindow->CaptureMouse();
  }
  m_nTabOrderLast = last;
  // Positions run against the list: the last control of the run has position 0. With last 3 and
  // list index 1 the position is 2, drawn as 3.
  m_nTabOrderPosition = last - m_nCurrentObject;
  InvalidateWindow(false);
  return true;
}

void CLarkView::CommitTabOrder() {
  // Turns the position back into a list index, the reverse of StartTabOrderMode: with last 3,
  // position 0 means index 3.
  const PVInt32 target = m_nTabOrderLast - m_nTabOrderPosition;
  if (target == m_nCurrentObject || m_nCurrentObject < 0 || target < 0 ||
      std::size_t(target) >= Objects().GetCount())
    return;
  // The step takes its snapshot of the list and the current index now, so it must be made before
  // the move.
  PushUndoStep(MakeUndoStep(kLarkUndoTabOrder), false);
  MoveObjectInList(m_nCurrentObject, target);
  // MoveObjectInList leaves the current index alone; without this line it would point at a
  // neighbour of the moved control.
  m_nCurrentObject = target;
  OnSelectionChanged(false);
}

void CLarkView::EndTabOrderMode() {
  if (m_pDesignWindow) {
    m_pDesignWindow->ReleaseMouse();
    m_pDesignWindow->ShowCursor(0);
  }
  m_nTabOrderPosition = -1;
  if (m_pDesignFrame) m_pDesignFrame->ShowIdleStatus();
  InvalidateWindow(false);
}

// The target is the object's index in the finished list: moving 0 to 2 in A, B, C, D gives B, C,
// A, D. An index out of range or an equal pair does nothing, not even mark the form modified.
void CLarkView::MoveObjectInList(PVInt32 from, PVInt32 to) {
  const auto count = PVInt32(Objects().GetCount());
  if (from < 0 || to < 0 || from >= count || to >= count || from == to) return;
  // The list is taken out whole, reordered as plain pointers and filled again, so the objects
  // themselves stay the same.
  std::vector<CLarkOb*> list = Objects().Release();
  CLarkOb* moved = list[std::size_t(from)];
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, moved);
  for (CLarkOb* object : list) Objects().Add(object);
  moved->Invalidate();
  // Child windows have a stacking order of their own, which has to follow the new list order.
  if (moved->HasChildWindow()) RestackObjectWindows();
  SetModified(true);
}

// Shows the marks for one list index without capturing the mouse or checking the tool. An index
// outside the front run takes them down.
void CLarkView::ShowOrderMarks(PVInt32 index) {
  const PVInt32 last = GetLastControlIndex();
  if (index < 0 || index > last) {
    m_nTabOrderPosition = -1;
  } else {
    m_nTabOrderLast = last;
    m_nTabOrderPosition = last - index;
  }
  InvalidateWindow(false);
}

// Numbers the controls as if the move were already done: the current one takes the cursor's number
// and those in between shift by one. With current 1 and cursor 3, the positions 0, 1, 2, 3 show 0,
// 3, 1, 2.
PVInt32 CLarkView::ShownTabNumber(PVInt32 own, PVInt32 current, PVInt32 cursor) {
  if (own == current) return cursor;
  // The other way round, with current 3 and cursor 1, positions 1 and 2 show 2 and 3.
  if (cursor < current && own >= cursor && own < current) return own + 1;
  if (current < cursor && own > current && own <= cursor) return own - 1;
  return own;
}

// The box sits outside the control's top left corner. A control at left 10 has no room for the 20
// units, so its box goes to the right edge; near the top the box is held at 0.
LarkRect CLarkView::OrderMarkBox(const LarkRect& rect) {
  const PVInt32 left = rect.left - kMarkSize < 0 ? rect.right : rect.left - kMarkSize;
  const PVInt32 top = rect.top <= kMarkSize ? 0 : rect.top - kMarkSize;
  return {left, top, left + kMarkSize, top + kMarkSize};
}

void CLarkView::DrawOrderMarks(ILarkDC& dc) {
  if (!IsTabOrderModeOn()) return;
  // The last index was stored when the marks came up; the list may be shorter by now, so the loop
  // is held to what it contains.
  const PVInt32 last = std::min(m_nTabOrderLast, PVInt32(Objects().GetCount()) - 1);
  const PVInt32 current = m_nTabOrderLast - m_nCurrentObject;
  for (PVInt32 i = 0; i <= last; ++i) {
    const PVInt32 own = m_nTabOrderLast - i;
    const PVInt32 shown = ShownTabNumber(own, current, m_nTabOrderPosition);
    DrawOrderMark(dc, *Objects()[std::size_t(i)], shown + 1, i == m_nCurrentObject);
  }
}

void CLarkView::DrawOrderMark(ILarkDC& dc, CLarkOb& object, PVInt32 number, bool current) {
  if (!object.IsVisible()) return;
  LarkRect box = OrderMarkBox(object.GetDrawRect(nullptr));
  constexpr LarkColor kBlack = LarkRGB(0, 0, 0), kWhite = LarkRGB(255, 255, 255);
  dc.FillRect(box, current ? kBlack : kWhite);
  dc.FrameRect(box, kBlack);
  dc.SetTextColor(dc.GetSysColor(current ? LarkSysColor::Window : LarkSysColor::WindowText));
  dc.SetBackground(false, kWhite);
  dc.DrawText(box, std::to_string(number), kLarkTextCenter | kLarkTextVCenter | kLarkTextSingleLine | kLarkTextNoPrefix);
}
