/*
 * Shows the properties dialog of an embedded object, which edits its scale in percent, and
 * installs it as the function that runs such a dialog. The installed function shows the dialog
 * modally and gives back the chosen scale, or no value when it is cancelled.
 */
#include "forms/runtime/hosted/ole/wx/larkwxolepropertiesdialog.h"

#include "forms/framework/larkstrings.h"
#include "forms/runtime/hosted/ole/larkolepropertydlg.h"
#include "platform/text/pvutf.h"
#include "resources/pvresources.h"

#include <wx/app.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

namespace {

constexpr PVUInt32 kTitle = 27021;
constexpr PVUInt16 kScaleLabel = 63217;

wxString formsText(PVUInt32 id) { return wxString::FromUTF8(LarkString(id)); }

// A string missing from the resources gives an empty label, not a failure.
wxString catalogText(PVUInt16 id) { return wxString::FromUTF8(pvToUtf8(pvResourceString(id).value_or(u""))); }

}  // namespace

// The spin control starts at 100 and is held between kMinScale and kMaxScale. The dialog, as
// parent, owns its controls.
LarkWxOlePropertiesDialog::LarkWxOlePropertiesDialog(wxWindow* parent, const std::string& typeName)
    : wxDialog(parent, wxID_ANY, formsText(kTitle)),
      m_pScale(new wxSpinCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
                              CLarkOlePropertyDlg::kMinScale, CLarkOlePropertyDlg::kMaxScale, 100)) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8(typeName)), 0, wxALL, 8);
  auto* scale = new wxBoxSizer(wxHORIZONTAL);
  scale->Add(new wxStaticText(this, wxID_ANY, catalogText(kScaleLabel)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  scale->Add(m_pScale, 0);
  scale->Add(new wxStaticText(this, wxID_ANY, "%"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
  sizer->Add(scale, 0, wxLEFT | wxRIGHT, 8);
  sizer->Add(CreateButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
  // Comes last, because the dialog is sized to fit what the sizer holds by then.
  SetSizerAndFit(sizer);
}

int LarkWxOlePropertiesDialog::GetScale() const { return m_pScale->GetValue(); }

void LarkWxOlePropertiesDialog::SetScale(int percent) { m_pScale->SetValue(percent); }

void LarkWxInstallOlePropertiesDialog() {
  LarkSetOlePropertiesRunner([](const std::string& typeName) -> std::optional<int> {
    // No parent window, as the object's own dialog has none.
    LarkWxOlePropertiesDialog dialog(nullptr, typeName);
    // Anything but OK gives no value, so the caller can tell a cancel from an unchanged 100.
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    return dialog.GetScale();
  });
}
