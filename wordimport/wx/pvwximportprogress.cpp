/*
 * Shows the import's progress in a modeless wx dialog and collects the user's wish to cancel. The
 * base class drives it through the protected overrides, which pass the range, caption and texts on
 * to the controls. Since no modal loop runs, clicks and repaints get through when
 * ProcessWaitingEvents empties the queue. Cancel handlers just call RequestCancel, leaving the
 * import to notice and end by destroying this object.
 */
#include "wordimport/wx/pvwximportprogress.h"

#include "platform/wx/pvwxtext.h"
#include "wordimport/typelib/pvimportstrings.h"

#include <algorithm>

#include <wx/activityindicator.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

constexpr int kProgressBarId = 208;
constexpr int kAnimationId = 207;

class WxImportProgress final : public PVImportProgress {
public:
  explicit WxImportProgress(wxWindow* owner) : owner_(owner) {
    // An owner that is already disabled is left so, and reenable_ stays false, so the destructor
    // won't enable a window that something else had disabled.
    if (owner_ && owner_->IsEnabled()) {
      owner_->Disable();
      reenable_ = true;
    }
    dialog_ = new wxDialog(owner_, wxID_ANY, pvToWx(pvImportString(kStrOpenCaption)), wxDefaultPosition,
                           wxDefaultSize, wxCAPTION);
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    animation_ = new wxActivityIndicator(dialog_, kAnimationId);
    top->Add(animation_, 0, wxALL | wxALIGN_CENTER_VERTICAL, 8);
    auto* texts = new wxBoxSizer(wxVERTICAL);
    // The ids come from the base class and are what ShowStatic later searches for; the fixed width
    // with no autoresize keeps changing texts from shifting the layout.
    for (int id : {kItemStatic, kDetailStatic, kParagraphsStatic}) {
      auto* label = new wxStaticText(dialog_, id, wxEmptyString, wxDefaultPosition, wxSize(320, -1),
                                     wxST_NO_AUTORESIZE);
      texts->Add(label, 0, wxEXPAND | wxBOTTOM, 4);
    }
    top->Add(texts, 1, wxEXPAND | wxALL, 8);
    column->Add(top, 0, wxEXPAND);
    gauge_ = new wxGauge(dialog_, kProgressBarId, 100, wxDefaultPosition, wxSize(320, -1));
    column->Add(gauge_, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    auto* cancel = new wxButton(dialog_, wxID_CANCEL);
    column->Add(cancel, 0, wxALIGN_RIGHT | wxALL, 8);
    dialog_->SetSizerAndFit(column);
    // Cancel and Esc only note the click: the dialog stays until the import ends.
    dialog_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RequestCancel(); }, wxID_CANCEL);
    dialog_->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
      RequestCancel();
      // Without the veto the default handling could destroy the dialog while dialog_, gauge_ and
      // animation_ are still in use.
      event.Veto();
    });
    dialog_->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
      if (event.GetKeyCode() == WXK_ESCAPE) RequestCancel();
      else event.Skip();
    });
    dialog_->CentreOnParent();
    dialog_->Show();
    animation_->Start();
  }
  ~WxImportProgress() override {
    animation_->Stop();
    // Destroy lets wx delete the top-level window when it is ready, along with its child controls.
    // The owner must outlive this object if it was disabled here, as the next step calls it.
    dialog_->Destroy();
    if (reenable_) owner_->Enable();
  }

protected:
  void ProcessWaitingEvents() override {
    if (!wxTheApp) return;
    wxTheApp->ProcessPendingEvents();
    // Handles what is already queued and returns instead of waiting for more; with no active loop,
    // just the pending wx events are processed.
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
      while (loop->Pending()) loop->Dispatch();
  }
  void ShowBar(long lower, long upper, long position) override {
    // The gauge counts from zero, so the range is shifted: lower 10, upper 30 and position 15 show
    // as 5 of 20. An empty or reversed range becomes 1 to keep the gauge valid, and positions
    // outside are clamped.
    const long span = upper > lower ? upper - lower : 1;
    gauge_->SetRange(static_cast<int>(span));
    gauge_->SetValue(static_cast<int>(std::clamp(position - lower, 0L, span)));
  }
  void ShowCaption(const std::u16string& caption) override { dialog_->SetTitle(pvToWx(caption)); }
  void ShowStatic(int id, const std::u16string& shown) override {
    // An id with no matching control is ignored.
    if (wxWindow* label = dialog_->FindWindow(id)) label->SetLabel(pvToWx(shown));
  }

private:
  wxWindow* owner_;
  bool reenable_ = false;
  wxDialog* dialog_;
  wxActivityIndicator* animation_;
  wxGauge* gauge_;
};

}  // namespace

std::unique_ptr<PVImportProgress> pvMakeWxImportProgress(wxWindow* owner) {
  return std::make_unique<WxImportProgress>(owner);
}
