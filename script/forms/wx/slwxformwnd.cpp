/*
 * Keeps a form window and its toolkit host panel tied together although either may go first. When
 * the parent destroys the host, the host's destructor calls OnWindowDestroyed, which stops the
 * timer and clears the pointers. When the form window goes first, it detaches the host and then
 * destroys it. From then on host_, panel_ and timer_ are null, and the calls that need them do
 * nothing.
 */
#include "script/forms/wx/slwxformwnd.h"

#include "platform/wx/pvwxtext.h"
#include "script/forms/wx/slwxformdlg.h"

#include <wx/app.h>
#include <wx/panel.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

namespace {

// The window of a form in a frame: it tells its form window when it goes.
class SLWxFormHost final : public wxPanel {
public:
  // The control panel is stretched over the client area before the form window hears of the new
  // size.
  SLWxFormHost(wxWindow* parent, CSLWxFormWnd& form) : wxPanel(parent), form_(&form) {
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
      const wxSize client = GetClientSize();
      if (form_ && form_->Panel()) form_->Panel()->SetSize(0, 0, client.x, client.y);
      if (form_) form_->OnSized(client.x, client.y);
      event.Skip();
    });
  }
  ~SLWxFormHost() override {
    if (form_) form_->OnWindowDestroyed();
  }
  void Detach() { form_ = nullptr; }

private:
  CSLWxFormWnd* form_;
};

}  // namespace

CSLWxFormWnd::CSLWxFormWnd(wxWindow* parent) {
  auto* host = new SLWxFormHost(parent, *this);
  host_ = host;
  panel_ = new SLWxFormPanel(host, *this);
  // The timer's events go to the host, which must therefore outlive it.
  timer_ = std::make_unique<wxTimer>(host, kSLFormDriverTimer);
  host->Bind(wxEVT_TIMER, [this](wxTimerEvent& event) { OnTimer(static_cast<unsigned>(event.GetId())); });
  const wxSize client = host->GetClientSize();
  ControlWindow().CreateControl({}, {0, 0, client.x, client.y});
}

CSLWxFormWnd::~CSLWxFormWnd() {
  if (!host_) return;
  auto* host = static_cast<SLWxFormHost*>(host_);
  host->Detach();
  // Called by hand, because the detached host no longer reports its own end.
  OnWindowDestroyed();
  host->Destroy();
}

void CSLWxFormWnd::OnWindowDestroyed() {
  if (timer_) timer_->Stop();
  timer_.reset();
  host_ = nullptr;
  panel_ = nullptr;
  OnDestroyed();
}

wxWindow* CSLWxFormWnd::TopFrame() const { return host_ ? wxGetTopLevelParent(host_) : nullptr; }

std::u16string CSLWxFormWnd::GetTitle() const {
  const wxWindow* frame = TopFrame();
  return frame ? pvFromWx(frame->GetLabel()) : std::u16string();
}

void CSLWxFormWnd::SetTitle(std::u16string_view title) {
  if (wxWindow* frame = TopFrame()) frame->SetLabel(pvToWx(title));
}

void CSLWxFormWnd::SetFormTimer(unsigned id, unsigned milliseconds) {
  if (timer_ && id == kSLFormDriverTimer) timer_->Start(static_cast<int>(milliseconds));
}

void CSLWxFormWnd::KillFormTimer(unsigned id) {
  if (timer_ && id == kSLFormDriverTimer) timer_->Stop();
}

void CSLWxFormWnd::PostMainWindowCommand(int id) {
  // The frame that edits the form routes the command to its module.
  if (wxWindow* frame = TopFrame()) wxQueueEvent(frame, new wxCommandEvent(wxEVT_MENU, id));
}

void CSLWxFormWnd::ActivateParentFrame() {
  if (wxWindow* frame = TopFrame()) frame->Raise();
}

void CSLWxFormWnd::PostCloseToParentFrame() {
  if (wxWindow* frame = TopFrame()) frame->Close();
}

void CSLWxFormWnd::DestroyFormWindow() {
  // A child window is deleted at once, so its destructor has cleared host_ by the time this
  // returns.
  if (host_) host_->Destroy();
}

void CSLWxFormWnd::FitToControlWindow(const SLFormRect& rect) {
  if (host_) host_->SetClientSize(rect.Width(), rect.Height());
}

void CSLWxFormWnd::ShowDesignMenu(int screenX, int screenY) {
  if (host_) slShowFormDesignMenu(*this, *host_, screenX, screenY);
}

void CSLWxFormWnd::ShowFormWindow(bool show) {
  if (host_) host_->Show(show);
}

void CSLWxFormWnd::EnableFormWindow(bool enable) {
  if (host_) host_->Enable(enable);
}

// Freezes are counted by the toolkit. Checking IsFrozen keeps repeated calls with the same value
// from piling up, so one call with true thaws the window.
void CSLWxFormWnd::SetRedraw(bool on) {
  if (!host_) return;
  if (on && host_->IsFrozen()) host_->Thaw();
  if (!on && !host_->IsFrozen()) host_->Freeze();
}
