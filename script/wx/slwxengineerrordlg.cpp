/*
 * Shows an engine error as a modal window built from the logic object's caption, message and
 * buttons. The installed runner creates the window, waits for it to close and returns its answer.
 */
#include "script/wx/slwxengineerrordlg.h"

#include "platform/ui/pvmsgbox.h"
#include "platform/wx/pvwxtext.h"

#include <wx/button.h>
#include <wx/stattext.h>

namespace {

struct ButtonPlace {
  int id;
  const char* label;
  int x;
};

// Positions are in dialog units. With buttons 55 wide, End reaches from 80 to 135 and leaves 20
// before Debug.
constexpr ButtonPlace kButtons[] = {{CSLEngineErrorDlg::kContinue, "&Continue", 7},
                                    {CSLEngineErrorDlg::kEnd, "&End", 80},
                                    {CSLEngineErrorDlg::kDebug, "&Debug", 155}};

}  // namespace

SLWxEngineErrorDlg::SLWxEngineErrorDlg(wxWindow* parent, const CSLEngineErrorDlg& logic)
    : wxDialog(parent, wxID_ANY, pvToWx(logic.GetCaption())), answer_(pvid::kCancel) {
  SetClientSize(ConvertDialogToPixels(wxSize(217, 77)));
  message_ = new wxStaticText(this, CSLEngineErrorDlg::kMessageControl, pvToWx(logic.GetMessage()),
                              ConvertDialogToPixels(wxPoint(7, 7)), ConvertDialogToPixels(wxSize(200, 46)),
                              wxST_NO_AUTORESIZE);
  message_->Wrap(message_->GetSize().GetWidth());
  for (int id : logic.GetButtons()) {
    // An id without an entry in kButtons gets no button.
    for (const ButtonPlace& place : kButtons) {
      if (place.id != id) continue;
      auto* button = new wxButton(this, id, place.label, ConvertDialogToPixels(wxPoint(place.x, 56)),
                                  ConvertDialogToPixels(wxSize(55, 14)));
      button->Enable(logic.IsButtonEnabled(id));
      button->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) {
        answer_ = id;
        EndModal(id);
      });
    }
  }
  CentreOnParent();
}

void slInstallWxEngineErrorDialog(std::function<void(SLWxEngineErrorDlg&)> onShown) {
  CSLEngineErrorDlg::SetRunner([onShown](CSLEngineErrorDlg& logic) {
    SLWxEngineErrorDlg dialog(static_cast<wxWindow*>(logic.GetParent()), logic);
    // Queued before ShowModal, so the modal loop runs it. Capturing the local dialog by reference
    // works because ShowModal returns only after the dialog has ended.
    if (onShown) dialog.CallAfter([&dialog, onShown] { onShown(dialog); });
    dialog.ShowModal();
    return dialog.GetAnswer();
  });
}
