/*
 * Works out a form's tab stops, moves the keyboard focus by them, and supplies the view that runs
 * the form. The stops found in the object list serve both the start of the form and its later
 * activations. An edit reached this way has its text selected through selectAllText, which ignores
 * a missing window or another kind of control.
 */
#include "forms/framework/objects/larkchildwindow.h"
#include "forms/framework/objects/larkctrl.h"
#include "forms/runtime/server/qfboundobjects.h"
#include "forms/runtime/server/qftrunview.h"

namespace {

void selectAllText(ILarkChildWindow* window) {
  ILarkEditWindow* edit = window ? window->GetEdit() : nullptr;
  if (!edit) return;
  edit->SetSel(0, -1);
  edit->ScrollCaret();
}

QftRunViewFactory gFactory = nullptr;

}  // namespace

void QftSetRunViewFactory(QftRunViewFactory factory) { gFactory = factory; }

IQftRunView* QftCreateRunView() { return gFactory ? gFactory() : new CQftPlainRunView; }

QftTabStops QftComputeTabStops(const CLarkRunView& view) {
  QftTabStops stops;
  const CLarkObArray& objects = view.Objects();
  for (std::size_t i = 0; i < objects.GetCount(); ++i) {
    CLarkOb& object = *objects[i];
    if (!object.IsWindowedControl() || !object.IsEnabled() || !object.IsVisible()) continue;
    const PVInt32 window = object.GetWindowControlId();
    if (window == 0) continue;
    // Control windows 11, 12 and 13 with 12 disabled give first 11 and last 13; a single stop is
    // both.
    if (stops.first == 0) stops.first = window;
    stops.last = window;
  }
  return stops;
}

void QftStartOnLastTabStop(CLarkRunView& view, const QftTabStops& stops) {
  view.SetSavedFocus(stops.last);
  selectAllText(view.FindControlWindow(stops.last));
}

void QftActivate(CLarkRunView& view, const QftTabStops& stops) {
  // Taken at once, so the direction is spent even when its stop has no window.
  const IQftRunView::PendingTab pending = IQftRunView::TakePendingTab();
  const PVInt32 tabStop = pending == IQftRunView::kTabForward    ? stops.last
                          : pending == IQftRunView::kTabBackward ? stops.first
                                                                 : 0;
  PVInt32 focus = view.GetRunWindow() ? view.GetRunWindow()->GetFocusId() : 0;
  if (ILarkChildWindow* window = view.FindControlWindow(tabStop)) {
    window->SetFocus();
    focus = tabStop;
  }
  // Neither a pending stop nor a present focus: the remembered control gets it back, without a new
  // selection here.
  if (focus == 0) {
    view.RestoreFocus();
    return;
  }
  selectAllText(view.FindControlWindow(focus));
}

bool QftFocusBoundObject(CLarkRunView& view, std::u16string_view path) {
  CLarkOb* object = qfObjectWithXPath(view.Objects(), path);
  if (!object) return false;
  if (auto* control = dynamic_cast<CLarkCtrl*>(object)) control->SetFocus();
  if (ILarkRunWindow* window = view.GetRunWindow()) selectAllText(view.FindControlWindow(window->GetFocusId()));
  return true;
}
