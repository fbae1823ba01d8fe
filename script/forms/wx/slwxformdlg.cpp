/*
 * Puts a script form into a toolkit dialog window and runs its menus, timer, closing and modal
 * loop. The dialog object and its frame point at each other and either may go first: the dialog's
 * destructor detaches the frame, while the frame's destructor calls OnWindowDestroyed, which
 * clears the links and may delete the dialog. A close event goes through OnCloseRequest to
 * DestroyFormWindow, which marks the frame as going before the toolkit deletes it. Accelerator
 * keys and the design menu both send their commands through OnCmdMsg.
 */
#include "script/forms/wx/slwxformdlg.h"

#include "platform/wx/pvwxkeys.h"
#include "platform/wx/pvwxtext.h"
#include "resources/pvmenuresource.h"
#include "script/forms/wx/slwxformpanel.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/menu.h>
#include <wx/timer.h>

// The top-level window of a form dialog.
class SLWxFormFrame final : public wxDialog {
public:
  SLWxFormFrame(wxWindow* owner, CSLWxFormDlg& dialog)
      : wxDialog(owner, wxID_ANY, wxString(), wxDefaultPosition, wxSize(300, 150),
                 wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
        dialog_(&dialog) {
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
      if (!dialog_) {
        // OnCloseRequest is asked before CanVeto, so it also sees closes that cannot be refused;
        // for those the window is destroyed whatever the answer. A claimed request otherwise
        // leaves the window standing.
        Destroy();
      } else if (dialog_->OnCloseRequest() && event.CanVeto()) {
        event.Veto();
      } else {
        dialog_->DestroyFormWindow();
      }
    });
    Bind(wxEVT_ACTIVATE, [this](wxActivateEvent& event) {
      if (dialog_ && !destroying) dialog_->OnActivated(event.GetActive());
      event.Skip();
    });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
      const wxSize client = GetClientSize();
      // Size events can arrive before the panel exists, which is why CreateDialogWindow also sizes
      // it once itself.
      if (dialog_ && dialog_->Panel()) dialog_->Panel()->SetSize(0, 0, client.x, client.y);
      if (dialog_) dialog_->OnSized(client.x, client.y);
      event.Skip();
    });
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
      // A handled key returns without Skip and goes no further. Accelerators are tried in both
      // modes, design keys only while designing.
      if (dialog_ && (translateAccelerator(event) ||
                      (dialog_->IsDesignMode() &&
                       dialog_->ControlWindow().HandleDesignKey(pvKeyStrokeFromWx(event).key, event.ControlDown()))))
        return;
      event.Skip();
    });
  }

  ~SLWxFormFrame() override {
    if (dialog_) dialog_->OnWindowDestroyed();
  }
  // The dialog object went first.
  void Detach() { dialog_ = nullptr; }

  // Set once deletion is scheduled: the toolkit deletes a top-level window later, and until then
  // the frame must already count as gone.
  bool destroying = false;

protected:
  // A form with a fixed position keeps it whoever moves it.
  void DoSetSize(int x, int y, int width, int height, int flags) override {
    // Only the position is held; width and height still change.
    if (dialog_ && dialog_->IsFixedPosition()) {
      const wxPoint at = GetPosition();
      x = at.x;
      y = at.y;
    }
    wxDialog::DoSetSize(x, y, width, height, flags);
  }

private:
  // The designer's accelerator table: a key of it runs its command through the form's routing.
  bool translateAccelerator(const wxKeyEvent& event) {
    const PVKeyStroke stroke = pvKeyStrokeFromWx(event);
    for (const PVResourceAccel& accel : pvLoadAcceleratorResource(kSLFormDesignerResource)) {
      const bool ctrl = accel.flags & 8, shift = accel.flags & 4, alt = accel.flags & 0x10;
      // All modifiers must match exactly, so Ctrl+Shift+C does not run an entry for Ctrl+C. A
      // matching key counts as handled even if the form does not take its command.
      if (accel.key != stroke.key || ctrl != stroke.ctrl || shift != stroke.shift || alt != stroke.alt) continue;
      dialog_->OnCmdMsg(accel.command, 0, nullptr);
      return true;
    }
    return false;
  }

  CSLWxFormDlg* dialog_;
};

namespace {

// The modal loop of a form: no idle events, so that idle handlers (the
// command updates of the main window among them) do not run during it.
class NoIdleEventLoop final : public wxGUIEventLoop {
public:
  bool ProcessIdle() override { return false; }
};

void appendItems(wxMenu& menu, const std::vector<PVMenuItem>& items, std::vector<int>& commands,
                 CSLFormWnd& dialog) {
  for (const PVMenuItem& item : items) {
    if (item.kind == PVMenuItem::kSeparator) {
      menu.AppendSeparator();
    } else if (item.kind == PVMenuItem::kPopup) {
      auto* sub = new wxMenu;
      // Submenus share the commands list, which keeps the item ids unique across the whole menu.
      appendItems(*sub, item.children, commands, dialog);
      menu.AppendSubMenu(sub, pvToWx(item.text));
    } else {
      // Command numbers lie beyond the toolkit's item ids: items are numbered in order.
      const int id = wxID_HIGHEST + 1 + static_cast<int>(commands.size());
      commands.push_back(item.command);
      SLCommandState state;
      const bool routed = dialog.OnCmdMsg(item.command, -1, &state);
      // The toolkit lets only a check item be checked, so the state has to be known before the
      // item is made.
      menu.Append(id, pvToWx(state.text ? *state.text : item.text), pvToWx(item.help),
                  state.checked ? wxITEM_CHECK : wxITEM_NORMAL);
      menu.Enable(id, routed && state.enabled);
      if (state.checked) menu.Check(id, true);
    }
  }
}

}  // namespace

CSLWxFormDlg::CSLWxFormDlg(wxWindow* owner) : owner_(owner ? owner : wxTheApp->GetTopWindow()) {}

CSLWxFormDlg::~CSLWxFormDlg() {
  if (frame_) {
    frame_->destroying = true;
    SLWxFormFrame* frame = frame_;
    frame_ = nullptr;
    panel_ = nullptr;
    // Keeps the frame's destructor, which runs later, from calling back into this object.
    frame->Detach();
    frame->Destroy();
  }
}

wxDialog* CSLWxFormDlg::Window() const { return frame_; }

bool CSLWxFormDlg::CreateDialogWindow() {
  if (frame_) return true;
  frame_ = new SLWxFormFrame(owner_, *this);
  panel_ = new SLWxFormPanel(frame_, *this);
  const wxSize client = frame_->GetClientSize();
  panel_->SetSize(0, 0, client.x, client.y);
  // The timer carries the driver's timer number as its id, so the handler below can pass GetId
  // straight to OnTimer.
  timer_ = std::make_unique<wxTimer>(frame_, kSLFormDriverTimer);
  frame_->Bind(wxEVT_TIMER, [this](wxTimerEvent& event) { OnTimer(static_cast<unsigned>(event.GetId())); });
  return ControlWindow().CreateControl({}, {0, 0, client.x, client.y});
}

void CSLWxFormDlg::CenterAndShow() {
  if (!frame_) return;
  frame_->CentreOnParent();
  frame_->Show();
}

bool CSLWxFormDlg::IsWindowAlive() const { return frame_ && !frame_->destroying; }

std::u16string CSLWxFormDlg::GetTitle() const { return frame_ ? pvFromWx(frame_->GetTitle()) : std::u16string(); }

void CSLWxFormDlg::SetTitle(std::u16string_view title) {
  if (frame_) frame_->SetTitle(pvToWx(title));
}

void CSLWxFormDlg::SetFormTimer(unsigned id, unsigned milliseconds) {
  // There is a single timer and other ids are ignored. Starting it while it runs replaces the
  // interval.
  if (timer_ && id == kSLFormDriverTimer) timer_->Start(static_cast<int>(milliseconds));
}

void CSLWxFormDlg::KillFormTimer(unsigned id) {
  if (timer_ && id == kSLFormDriverTimer) timer_->Stop();
}

void CSLWxFormDlg::PostMainWindowCommand(int id) {
  // The event is queued and runs after the current handler has returned; the queue owns it. If the
  // form's own frame is the top window, nothing is posted.
  if (wxWindow* main = wxTheApp->GetTopWindow(); main && main != frame_)
    wxQueueEvent(main, new wxCommandEvent(wxEVT_MENU, id));
}

void CSLWxFormDlg::ActivateParentFrame() {
  if (owner_) owner_->Raise();
}

void CSLWxFormDlg::PostCloseToParentFrame() {
  if (owner_) owner_->Close();
}

void CSLWxFormDlg::DestroyFormWindow() {
  // A second call, for example from a close event that arrives while the frame is going, does
  // nothing.
  if (!frame_ || frame_->destroying) return;
  frame_->destroying = true;
  if (timer_) timer_->Stop();
  frame_->Hide();
  // A modal loop sends no idle events, which is when the window goes: leave it first.
  if (modalLoop_) modalLoop_->Exit();
  frame_->Destroy();
}

void CSLWxFormDlg::OnWindowDestroyed() {
  frame_ = nullptr;
  panel_ = nullptr;
  timer_.reset();
  OnDestroyed();
  // Has to stay last, since no member may be touched after the delete. frame_ is already null, so
  // the destructor does not destroy the frame a second time.
  if (DeletesItself()) delete this;
}

void CSLWxFormDlg::EndModalLoop(int result) {
  // Stored before the loop is left, because RunModalLoop returns it as soon as Run ends.
  modalResult_ = result;
  if (modalLoop_) modalLoop_->Exit();
}

void CSLWxFormDlg::FitToControlWindow(const SLFormRect& rect) {
  if (frame_) frame_->SetClientSize(rect.Width(), rect.Height());
}

void CSLWxFormDlg::RequestClose() {
  if (frame_) frame_->Close();
}

void CSLWxFormDlg::ShowDesignMenu(int screenX, int screenY) {
  if (frame_) slShowFormDesignMenu(*this, *frame_, screenX, screenY);
}

void CSLWxFormDlg::ShowFormWindow(bool show) {
  if (frame_) frame_->Show(show);
}

void CSLWxFormDlg::EnableFormWindow(bool enable) {
  if (frame_) frame_->Enable(enable);
}

void CSLWxFormDlg::SetRedraw(bool on) {
  if (!frame_) return;
  // Freezes nest in the toolkit. The checks avoid adding a level, so repeated calls with the same
  // value need no matching number of calls to undo them.
  if (on && frame_->IsFrozen()) frame_->Thaw();
  if (!on && !frame_->IsFrozen()) frame_->Freeze();
}

void CSLWxFormDlg::BeginModal() {
  disabledOwner_.Disable(owner_, frame_);
  // Enabled after the owner is disabled, since the user could not end the modal run from a form
  // that takes no input.
  if (frame_) frame_->Enable();
}

int CSLWxFormDlg::RunModalLoop() {
  NoIdleEventLoop loop;
  modalLoop_ = &loop;
  // Stays -1 if the loop ends without EndModalLoop, as when DestroyFormWindow leaves it.
  modalResult_ = -1;
  loop.Run();
  // The loop is a local, so the pointer must not outlive this call.
  modalLoop_ = nullptr;
  return modalResult_;
}

void CSLWxFormDlg::EndModalState() {
  disabledOwner_.Enable(frame_ && frame_->IsActive());
}

void slShowFormDesignMenu(CSLFormWnd& form, wxWindow& window, int screenX, int screenY) {
  const int popup = form.ContextMenuPopup();
  const auto menus = pvLoadMenuResource(kSLFormDesignerResource);
  if (popup < 0 || !menus || static_cast<std::size_t>(popup) >= menus->size()) return;
  wxMenu menu;
  std::vector<int> commands;
  appendItems(menu, (*menus)[static_cast<std::size_t>(popup)].children, commands, form);
  const int chosen = window.GetPopupMenuSelectionFromUser(menu, window.ScreenToClient({screenX, screenY}));
  // A dismissed menu returns wxID_NONE, which is negative, so the index is negative too and no
  // command runs. The first command item gives index 0.
  const int index = chosen - wxID_HIGHEST - 1;
  if (index >= 0 && static_cast<std::size_t>(index) < commands.size())
    form.OnCmdMsg(commands[static_cast<std::size_t>(index)], 0, nullptr);
}

void slUseWxFormDialogs() {
  // Made without an owner, so each dialog takes the application's top window at the time it is
  // created.
  slSetFormDlgFactory([]() -> CSLFormDlg* { return new CSLWxFormDlg(); });
}
