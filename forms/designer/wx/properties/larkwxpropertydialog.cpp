/*
 * Wraps the property panel in a dialog of its own with OK and Cancel. Buttons, closing and
 * activation all go to the panel's logic, which decides what happens. RunModal opens the panel,
 * runs the dialog and translates its end code. Opening restores the saved size before the dialog
 * is placed beside the edited object, as the placement depends on the size.
 */
#include "forms/designer/wx/properties/larkwxpropertydialog.h"

#include "forms/designer/properties/larkpropertydlg.h"
#include "forms/designer/properties/larkpropplacement.h"
#include "forms/designer/wx/properties/larkwxpropertypanel.h"
#include "forms/framework/larkob.h"
#include "resources/pvresources.h"
#include "platform/text/pvutf.h"

#include <wx/button.h>
#include <wx/display.h>
#include <wx/sizer.h>

namespace {

constexpr PVUInt16 kPropertiesTitle = 63262;

wxString title() {
  return wxString::FromUTF8(pvToUtf8(pvResourceString(kPropertiesTitle).value_or(u"")));
}

}  // namespace

CLarkWxPropertyDialog::CLarkWxPropertyDialog(wxWindow* parent, ILarkPropertyOwner* owner, const LarkPropertyDlgMaker& maker)
    : CLarkFlexDialog(parent, CLarkPropertyDlg::kTemplate, title()), m_pPanel(new CLarkWxPropertyPanel(this, owner, maker)) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_pPanel, 1, wxEXPAND);
  auto* ok = new wxButton(this, wxID_OK);
  auto* cancel = new wxButton(this, wxID_CANCEL);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  buttons->Add(ok, 0, wxRIGHT, 4);
  buttons->Add(cancel, 0);
  sizer->Add(buttons, 0, wxEXPAND | wxALL, 4);
  SetSizerAndFit(sizer);
  // The fitted size is only raised: 300 by 420 becomes 360 by 420.
  SetSize(wxSize(std::max(GetSize().x, 360), std::max(GetSize().y, 380)));
  // The buttons go to the window's logic, which decides whether it ends.
  ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Dialog().OnOK(); });
  cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Dialog().CancelChanges(); });
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Dialog().OnClose(); });
  Bind(wxEVT_ACTIVATE, [this](wxActivateEvent& event) {
    Dialog().OnActivate();
    event.Skip();
  });
}

CLarkPropertyDlg& CLarkWxPropertyDialog::Dialog() { return m_pPanel->Dialog(); }

void CLarkWxPropertyDialog::Open() {
  ApplySavedSize();
  PlaceNearObject();
  m_pPanel->Open();
}

int CLarkWxPropertyDialog::RunModal() {
  Open();
  const int code = ShowModal();
  // Only the two known end codes become toolkit ids; others pass through unchanged.
  if (code == CLarkPropertyDlg::kEndOK) return wxID_OK;
  if (code == CLarkPropertyDlg::kEndCancel) return wxID_CANCEL;
  return code;
}

void CLarkWxPropertyDialog::PlaceNearObject() {
  std::optional<LarkRect> object;
  if (const CLarkOb* target = Dialog().GetObject()) {
    const LarkRect onScreen = target->GetScreenRect();
    if (onScreen.Width() > 0 || onScreen.Height() > 0) object = onScreen;
  }
  // A window on no display gives -1, which is raised to 0, the first display.
  const wxRect screen = wxDisplay(std::max(wxDisplay::GetFromWindow(GetParent() ? GetParent() : this), 0)).GetGeometry();
  const wxRect now = GetRect();
  // GetRight and GetBottom name the last pixel inside, hence the + 1: from x 100, a width of 360
  // ends at 459 and the edge passed is 460.
  const auto placed = LarkPlaceNearObject({now.x, now.y, now.GetRight() + 1, now.GetBottom() + 1}, object,
                                          {screen.GetRight() + 1, screen.GetBottom() + 1}, 0);
  if (!placed) {
    CentreOnParent();
    return;
  }
  SetSize(placed->left, placed->top, placed->Width(), placed->Height());
}
