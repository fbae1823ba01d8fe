/*
 * Puts a run view on the screen in a wxDialog or a wxPanel, with a child window that passes
 * painting and sizing on to the view. The toolkit owns both windows and may destroy them before
 * this object, so OnDestroyed clears the pointers and the other methods test them first. RunModal
 * blocks in a nested event loop until EndModal, or the loss of the window, makes it exit. The
 * input object, m_runWindow, is always dropped before the view's window.
 */
#include "forms/runtime/server/wx/qfwxformwindow.h"

#include "forms/framework/wx/larkwxdc.h"
#include "forms/framework/wx/larkwxformwindow.h"
#include "forms/runtime/view/larkrunview.h"
#include "forms/runtime/view/wx/larkwxrunwindow.h"
#include "platform/text/pvutf.h"
#include "platform/wx/pvwxdisabledowner.h"

#include <wx/dcbuffer.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>

namespace {

// The id of the view's window in its form's window.
constexpr int kViewWindowId = 0xE900;

// The modal loop of a form: no idle events, so that the idle handlers of
// the editor's windows do not run during it.
class NoIdleEventLoop final : public wxGUIEventLoop {
public:
  // False tells the loop that no further idle processing is wanted.
  bool ProcessIdle() override { return false; }
};

// wxRect's right and bottom are the last pixels inside, while LarkRect's lie one past them: x 100
// with width 320 has GetRight() 419 and becomes right 420.
LarkRect screenRectOf(const wxWindow& window) {
  const wxRect rect = window.GetScreenRect();
  return {rect.GetLeft(), rect.GetTop(), rect.GetRight() + 1, rect.GetBottom() + 1};
}

long dialogStyle(const QFFormWindowSpec& spec) {
  long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX;
  if (spec.resizable) style |= wxRESIZE_BORDER;
  if (spec.minimizeBox) style |= wxMINIMIZE_BOX;
  if (spec.maximizeBox) style |= wxMAXIMIZE_BOX;
  return style;
}

class WxFormWindow final : public QFFormWindow {
public:
  WxFormWindow(const QFFormWindowSpec& spec, CLarkRunView& view, QFFormCloseRequest onClose)
      : m_bPopup(spec.popup), m_view(view), m_onClose(std::move(onClose)) {
    // The parent travels as void*, so it must have been a wxWindow* when it was stored; a pointer
    // to another base class would not be adjusted by this cast. Window() hands out m_pWindow on
    // the same terms.
    auto* parent = static_cast<wxWindow*>(spec.parent);
    const wxSize client(spec.clientWidth, spec.clientHeight);
    if (m_bPopup) {
      auto* dialog = new wxDialog(parent, wxID_ANY, wxString::FromUTF8(pvToUtf8(spec.caption)), wxDefaultPosition,
                                  wxDefaultSize, dialogStyle(spec));
      if (wxTopLevelWindow* top = parent ? dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(parent)) : nullptr)
        if (top->GetIcon().IsOk()) dialog->SetIcon(top->GetIcon());
      dialog->Bind(wxEVT_CLOSE_WINDOW, &WxFormWindow::OnClose, this);
      m_pWindow = dialog;
    } else {
      m_pWindow = new wxPanel(parent, wxID_ANY, wxDefaultPosition, client);
    }
    m_pView = new LarkWxFormWindow(m_pWindow, view);
    m_pView->SetId(kViewWindowId);
    m_runWindow = std::make_unique<LarkWxRunWindow>(*m_pView, view);
    m_pView->Bind(wxEVT_PAINT, &WxFormWindow::OnPaintView, this);
    m_pView->Bind(wxEVT_SIZE, &WxFormWindow::OnSizeView, this);
    // Their parents may take the windows with them first (an in-document form's page closing).
    m_pWindow->Bind(wxEVT_DESTROY, &WxFormWindow::OnDestroyed, this);
    m_pView->Bind(wxEVT_DESTROY, &WxFormWindow::OnDestroyed, this);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_pView, 1, wxEXPAND);
    m_pWindow->SetSizer(sizer);
    m_pWindow->SetClientSize(client);
    // Equal minimum and maximum sizes fix the dialog. They are outer sizes, borders included, so
    // they can be read only after SetClientSize has set the client area.
    if (m_bPopup && !spec.resizable) m_pWindow->SetSizeHints(m_pWindow->GetSize(), m_pWindow->GetSize());
    m_pWindow->Layout();
  }

  ~WxFormWindow() override {
    if (m_pLoop) m_pLoop->Exit();
    EndModalState();
    // A dialog goes at the next idle time: nothing of this object may be reached by then.
    m_runWindow.reset();
    if (m_pView) UnbindView();
    if (!m_pWindow) return;
    // Unbound before Destroy, because a panel is deleted at once and its destroy event would
    // otherwise come back into this destructor.
    m_pWindow->Unbind(wxEVT_DESTROY, &WxFormWindow::OnDestroyed, this);
    if (m_bPopup) m_pWindow->Unbind(wxEVT_CLOSE_WINDOW, &WxFormWindow::OnClose, this);
    m_pWindow->Hide();
    m_pWindow->Destroy();
  }

  void Show() override {
    if (!m_pWindow) return;
    if (m_bPopup) m_pWindow->CentreOnParent();
    m_pWindow->Show();
  }

  // The result is 2 unless EndModal gives another, so a form whose window is gone, or goes during
  // the run, reports 2 as well.
  PVInt32 RunModal() override {
    if (!m_pWindow) return 2;
    m_disabled.Disable(m_pWindow->GetParent(), m_pWindow);
    m_pWindow->Show();
    NoIdleEventLoop loop;
    // Points at a local object, so it is valid only while Run is on the stack; a null pointer
    // makes EndModal do nothing for a modeless form.
    m_pLoop = &loop;
    m_nResult = 2;
    loop.Run();
    m_pLoop = nullptr;
    EndModalState();
    return m_nResult;
  }

  // Only stores the result and asks the loop to stop. RunModal does the rest once control is back
  // there.
  void EndModal(PVInt32 result) override {
    if (!m_pLoop) return;
    m_nResult = result;
    m_pLoop->Exit();
  }

  // Removes the view's window and leaves the dialog or panel standing. A second call does nothing,
  // and FindFocus and ControlScreenRect return false from then on.
  void CloseView() override {
    if (!m_pView) return;
    m_runWindow.reset();
    UnbindView();
    m_pView->Destroy();
    m_pView = nullptr;
  }

  // The call runs later from the event loop. It is dropped without notice when the window is gone,
  // and calls still queued go with the window.
  void Post(std::function<void()> call) override {
    if (m_pWindow) m_pWindow->CallAfter(std::move(call));
  }
  void* Window() override { return m_pWindow; }

  // The ids run from the focused window outwards: focus in control 5 inside control 9 gives {5,
  // 9}. Focus on the view itself, or outside it, gives false and leaves the rectangle as it was.
  bool FindFocus(LarkRect& screen, std::vector<PVInt32>& controlIds) override {
    wxWindow* focus = wxWindow::FindFocus();
    if (!m_pView || !focus || focus == m_pView) return false;
    controlIds.clear();
    for (wxWindow* window = focus; window != m_pView; window = window->GetParent()) {
      // Reaching a top-level window or the end of the parents means that the focus is not inside
      // the view.
      if (!window || window->IsTopLevel()) return false;
      controlIds.push_back(window->GetId());
    }
    screen = screenRectOf(*focus);
    return true;
  }

  bool ControlScreenRect(PVInt32 controlId, LarkRect& screen) override {
    wxWindow* control = m_pView ? m_pView->FindWindow(controlId) : nullptr;
    // FindWindow also tests the window it starts from, so the view's own id would find the view.
    if (!control || control == m_pView) return false;
    screen = screenRectOf(*control);
    return true;
  }

private:
  // The run view paints its form: the background, then the objects back to front.
  void OnPaintView(wxPaintEvent&) {
    wxAutoBufferedPaintDC paint(m_pView);
    LarkWxDC surface(paint);
    // One rectangle around the whole damaged region, turned into exclusive edges as in
    // screenRectOf.
    const wxRect box = m_pView->GetUpdateRegion().GetBox();
    const LarkRect rect{box.GetLeft(), box.GetTop(), box.GetRight() + 1, box.GetBottom() + 1};
    m_view.EraseBackground(surface, rect);
    m_view.OnDraw(surface, rect);
  }

  // The run view learns its client size; a minimised form's objects stay where they are.
  void OnSizeView(wxSizeEvent& event) {
    // Skipped so that the toolkit's own size handling still runs.
    event.Skip();
    const wxSize client = m_pView->GetClientSize();
    const auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(m_pView));
    m_view.OnSize({client.x, client.y}, top && top->IsIconized());
  }

  // Must mirror the constructor's Bind calls on the view, and needs m_pView to be set. CloseView
  // calls it before Destroy, so OnDestroyed does not see that destruction.
  void UnbindView() {
    m_pView->Unbind(wxEVT_PAINT, &WxFormWindow::OnPaintView, this);
    m_pView->Unbind(wxEVT_SIZE, &WxFormWindow::OnSizeView, this);
    m_pView->Unbind(wxEVT_DESTROY, &WxFormWindow::OnDestroyed, this);
  }

  void OnClose(wxCloseEvent& event) {
    // Without the veto the default handling would go on to close the dialog; here the owner is
    // told and decides what happens.
    if (event.CanVeto()) event.Veto();
    if (m_onClose) m_onClose();
  }

  void OnDestroyed(wxWindowDestroyEvent& event) {
    event.Skip();
    // Destroy events travel up to the parents, so the event of any inner control arrives here too
    // and must be told apart by its object.
    if (event.GetEventObject() == m_pWindow || event.GetEventObject() == m_pView) m_runWindow.reset();
    if (event.GetEventObject() == m_pWindow) {
      // The view is a child of this window and goes with it, so both pointers are cleared. Ending
      // the loop lets RunModal return rather than wait for a form that no longer exists.
      m_pWindow = nullptr;
      m_pView = nullptr;
      if (m_pLoop) m_pLoop->Exit();
    } else if (event.GetEventObject() == m_pView) {
      m_pView = nullptr;
    }
  }

  // The parent enabled again, with its focus where it was, after the form's
  // window is hidden; when the window has gone with its parent, the parent is going too.
  void EndModalState() {
    if (!m_disabled.Get() || !m_pWindow) return;
    // Read before Hide, because a hidden window is no longer the active one.
    const bool wasActive = m_bPopup && static_cast<wxTopLevelWindow*>(m_pWindow)->IsActive();
    m_pWindow->Hide();
    m_disabled.Enable(wasActive);
  }

  bool m_bPopup;
  CLarkRunView& m_view;
  QFFormCloseRequest m_onClose;
  wxWindow* m_pWindow = nullptr;
  wxWindow* m_pView = nullptr;
  std::unique_ptr<LarkWxRunWindow> m_runWindow;  // the view's input; goes before the view's window
  PVWxDisabledOwner m_disabled;
  wxEventLoopBase* m_pLoop = nullptr;
  PVInt32 m_nResult = 2;
};

}  // namespace

std::unique_ptr<QFFormWindow> qfCreateWxFormWindow(const QFFormWindowSpec& spec, CLarkRunView& view,
                                                   QFFormCloseRequest onClose) {
  // Without an application object the toolkit cannot make windows; the caller gets null.
  if (!wxTheApp) return nullptr;
  return std::make_unique<WxFormWindow>(spec, view, std::move(onClose));
}
