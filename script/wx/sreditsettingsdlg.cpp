/*
 * Lets the user edit a copy of the script editor's settings in a dialog and hands the result back
 * through Values(). Colour, bold, italic and font changes go into m_values as they are made,
 * whereas the tab size and the three option boxes are read when the dialog is accepted. The row
 * number in the category list is the index into m_values.colours, and m_nCategory says which entry
 * the colour controls are editing. The caller's own settings stay untouched, so cancelling needs
 * no undo.
 */
#include "script/wx/sreditsettingsdlg.h"

#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"
#include "platform/wx/pvwxtext.h"
#include "resources/pvresources.h"
#include "script/wx/srwxcolour.h"
#include "script/editctrl/srfontface.h"
#include "script/editctrl/srmuldiv.h"
#include "script/editctrl/srpalette.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/fontenum.h>
#include <wx/listbox.h>
#include <wx/odcombo.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

// A string missing from the resources becomes an empty text, so a caller filling a list still gets
// its row and the later rows keep their numbers.
wxString Message(int number) { return pvToWx(pvResourceString(static_cast<std::uint16_t>(number)).value_or(u"")); }

// The value serves as a divisor in PointSize(), hence the fallback to 96 when the device reports
// nothing usable. The const_cast is there because wxClientDC takes a non-const window.
int ScreenDpiY(const wxWindow* window) {
  const int dpi = wxClientDC(const_cast<wxWindow*>(window)).GetPPI().y;
  return dpi > 0 ? dpi : 96;
}

// A chooser of fixed-pitch faces and a size in points.
class FixedFontChooser : public wxDialog {
public:
  // A face that is not in the list leaves no row selected, and Face() then returns an empty
  // string, which OnChooseFont() treats as no choice.
  FixedFontChooser(wxWindow* parent, const wxString& face, int points)
      : wxDialog(parent, wxID_ANY, _("Font")) {
    wxArrayString faces;
    for (const wxString& name : CSREditSettingsDlg::FixedPitchFaces()) faces.Add(name);
    m_faces = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(240, 200), faces);
    m_faces->SetStringSelection(face);
    m_size = new wxSpinCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 4, 72, points);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_faces, 1, wxEXPAND | wxALL, 8);
    sizer->Add(m_size, 0, wxLEFT | wxRIGHT, 8);
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(sizer);
  }
  wxString Face() const { return m_faces->GetStringSelection(); }
  int Points() const { return m_size->GetValue(); }

private:
  wxListBox* m_faces;
  wxSpinCtrl* m_size;
};

}  // namespace

// The colours of the palette, each item drawn as a swatch.
class CSRColourCombo : public wxOwnerDrawnComboBox {
public:
  CSRColourCombo(wxWindow* parent, wxWindowID id) {
    wxArrayString names;
    // The names are placeholders that give the combo its item count; OnDrawItem() paints a swatch
    // instead, and the item number is the palette index.
    for (std::size_t i = 0; i < kSRPaletteColours.size(); ++i) names.Add(wxString::Format("%zu", i));
    Create(parent, id, wxEmptyString, wxDefaultPosition, wxSize(120, -1), names, wxCB_READONLY);
  }

  void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override {
    // Item numbers without a palette entry, such as -1 for no selection, must not reach the array
    // access below.
    if (item < 0 || item >= static_cast<int>(kSRPaletteColours.size())) return;
    const bool selected = (flags & wxODCB_PAINTING_SELECTED) != 0;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxSystemSettings::GetColour(selected ? wxSYS_COLOUR_HIGHLIGHT : wxSYS_COLOUR_WINDOW));
    dc.DrawRectangle(rect);
    // The swatch is inset by 3 pixels on each side, so the highlight painted first stays visible
    // as a frame around it. A row 18 pixels high leaves a swatch of 12.
    dc.SetBrush(wxBrush(SRToWxColour(kSRPaletteColours[static_cast<std::size_t>(item)])));
    dc.SetPen(*wxBLACK_PEN);
    dc.DrawRectangle(wxRect(rect).Deflate(3));
  }
  wxCoord OnMeasureItem(size_t) const override { return 18; }
};

CSREditSettingsDlg::CSREditSettingsDlg(wxWindow* parent, const SREditorSettings& settings)
    : wxDialog(parent, wxID_ANY, _("Script Editor Settings")), m_values(settings) {
  m_tabSize = new wxTextCtrl(this, kTabSize, wxString::Format("%d", settings.tabSize), wxDefaultPosition, wxSize(50, -1));
  m_tabSpin = new wxSpinButton(this, kTabSpin, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
  m_tabSpin->SetRange(1, 20);
  // The spin button is clamped but the text field shows the stored value as it is. With a stored
  // size of 30 the field reads 30, the arrows start at 20, and OK is refused until the field holds
  // 1 to 20.
  m_tabSpin->SetValue(std::clamp(settings.tabSize, 1, 20));
  m_autoindent = new wxCheckBox(this, kAutoindent, _("&Automatic indentation"));
  m_colouring = new wxCheckBox(this, kSyntaxColoring, _("&Syntax colouring"));
  m_keywordCase = new wxCheckBox(this, kKeywordCase, _("&Keyword case"));
  m_autoindent->SetValue(settings.autoindent != 0);
  m_colouring->SetValue(settings.syntaxColoring != 0);
  m_keywordCase->SetValue(settings.keywordCase != 0);
  auto* fontButton = new wxButton(this, kFontButton, _("&Font..."));
  m_fontLabel = new wxStaticText(this, kFontLabel, wxEmptyString);
  wxArrayString names;
  // Names are appended in category order and the list is not sorted, because its selection is used
  // directly as the category number.
  for (int k = 0; k < kSRColourEntries; ++k) names.Add(Message(kFirstCategoryName + k));
  m_categories = new wxListBox(this, kCategories, wxDefaultPosition, wxSize(160, 250), names);
  m_colours = new CSRColourCombo(this, kColours);
  m_bold = new wxCheckBox(this, kBold, _("&Bold"));
  m_italic = new wxCheckBox(this, kItalic, _("&Italic"));

  auto* tab = new wxBoxSizer(wxHORIZONTAL);
  tab->Add(new wxStaticText(this, wxID_ANY, _("&Tab size:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  tab->Add(m_tabSize, 0, wxALIGN_CENTER_VERTICAL);
  tab->Add(m_tabSpin, 0, wxALIGN_CENTER_VERTICAL);
  auto* options = new wxBoxSizer(wxVERTICAL);
  options->Add(tab, 0, wxBOTTOM, 6);
  for (wxWindow* box : {static_cast<wxWindow*>(m_autoindent), static_cast<wxWindow*>(m_colouring),
                        static_cast<wxWindow*>(m_keywordCase)})
    options->Add(box, 0, wxBOTTOM, 4);
  options->Add(fontButton, 0, wxTOP, 8);
  options->Add(m_fontLabel, 0, wxTOP, 4);
  auto* appearance = new wxBoxSizer(wxVERTICAL);
  appearance->Add(m_colours, 0, wxBOTTOM, 6);
  appearance->Add(m_bold, 0, wxBOTTOM, 4);
  appearance->Add(m_italic);
  auto* colours = new wxBoxSizer(wxHORIZONTAL);
  colours->Add(m_categories, 1, wxEXPAND | wxRIGHT, 8);
  colours->Add(appearance);
  auto* body = new wxBoxSizer(wxHORIZONTAL);
  body->Add(options, 0, wxALL, 10);
  body->Add(colours, 1, wxEXPAND | wxALL, 10);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(body, 1, wxEXPAND);
  sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(sizer);

  // The arrows write into the text field, which is the one TransferDataFromWindow() reads.
  m_tabSpin->Bind(wxEVT_SPIN, [this](wxSpinEvent& event) { m_tabSize->ChangeValue(wxString::Format("%d", event.GetPosition())); });
  m_colouring->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnColouringClicked(); });
  fontButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnChooseFont(); });
  m_categories->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { SelectCategory(m_categories->GetSelection()); });
  m_colours->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnColourChosen(); });
  // The style boxes write straight into the entry of the current category, so m_nCategory has to
  // be a valid index whenever they can be clicked.
  m_bold->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { m_values.colours[static_cast<std::size_t>(m_nCategory)].bold = m_bold->GetValue(); });
  m_italic->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { m_values.colours[static_cast<std::size_t>(m_nCategory)].italic = m_italic->GetValue(); });

  m_categories->SetSelection(0);
  // Setting controls from code does not raise their click events, so the dependent controls are
  // brought into line by hand, once all of them exist.
  SelectCategory(0);
  OnColouringClicked();
  UpdateFontLabel();
}

// Makes k the category being edited and loads its entry into the controls. An index out of range,
// such as the -1 of an empty list selection, changes nothing. The combo shows the nearest palette
// colour, but the entry keeps its exact colour until the user picks another, so browsing the
// categories does not round the colours.
void CSREditSettingsDlg::SelectCategory(int k) {
  if (k < 0 || k >= kSRColourEntries) return;
  m_nCategory = k;
  m_categories->SetSelection(k);
  const SRColourEntry& entry = m_values.colours[static_cast<std::size_t>(k)];
  m_bold->SetValue(entry.bold != 0);
  m_italic->SetValue(entry.italic != 0);
  m_colours->SetSelection(SRNearestPaletteIndex(entry.colour));
}

int CSREditSettingsDlg::ShownPaletteIndex() const { return m_colours->GetSelection(); }

// The keyword case box is merely greyed without colouring; it keeps its tick, and that value is
// still saved.
void CSREditSettingsDlg::OnColouringClicked() { m_keywordCase->Enable(m_colouring->GetValue()); }

void CSREditSettingsDlg::OnColourChosen() {
  const int item = m_colours->GetSelection();
  if (item < 0) return;
  m_values.colours[static_cast<std::size_t>(m_nCategory)].colour = kSRPaletteColours[static_cast<std::size_t>(item)];
}

// Asks the enumerator for fixed-width faces, then builds a font from each one and keeps those that
// really report a fixed width. The size of 10 serves this test alone.
std::vector<wxString> CSREditSettingsDlg::FixedPitchFaces() {
  wxArrayString faces = wxFontEnumerator::GetFacenames(wxFONTENCODING_SYSTEM, true);
  faces.Sort();
  std::vector<wxString> fixed;
  for (const wxString& face : faces)
    if (wxFont(wxFontInfo(10).FaceName(face)).IsFixedWidth()) fixed.push_back(face);
  return fixed;
}

// Changes the script font in m_values, not the font of the dialog itself. The height is stored
// negative, which by the LOGFONT convention means character height: 12 points at 96 dpi give 12 *
// 96 / 72 = 16, stored as -16. PointSize() reverses this, -(-16 * 72 / 96) = 12, so both must use
// the same dpi.
void CSREditSettingsDlg::SetFont(const wxString& face, int pointSize) {
  SRSetFaceName(m_values.font, pvFromWx(face));
  m_values.font.lfHeight = -SRMulDiv(pointSize, ScreenDpiY(this), 72);
  UpdateFontLabel();
}

void CSREditSettingsDlg::OnChooseFont() {
  // A stored height of zero or above would give a point size below 1, so the chooser is started
  // with at least 1.
  FixedFontChooser chooser(this, pvToWx(SRFaceName(m_values.font)), std::max(PointSize(), 1));
  if (chooser.ShowModal() == wxID_OK && !chooser.Face().empty()) SetFont(chooser.Face(), chooser.Points());
}

int CSREditSettingsDlg::PointSize() const {
  return -SRMulDiv(m_values.font.lfHeight, 72, ScreenDpiY(this));
}

void CSREditSettingsDlg::UpdateFontLabel() {
  m_fontLabel->SetLabel(wxString::Format("%s, %d pt", pvToWx(SRFaceName(m_values.font)), PointSize()));
}

// wxDialog calls this on OK, and returning false keeps the dialog open. The checks come before the
// first assignment, so a refused tab size leaves m_values as it was. ToLong() wants the whole text
// to be a number: "4" passes, while "4x" and an empty field are refused.
bool CSREditSettingsDlg::TransferDataFromWindow() {
  long tabSize = 0;
  if (!m_tabSize->GetValue().ToLong(&tabSize) || tabSize < 1 || tabSize > 20) {
    pvUserInterface().ShowMessageBox(pvResourceString(kTabSizeMessage).value_or(u""), pvFromWx(GetTitle()),
                                     pvmb::kOk | pvmb::kIconWarning);
    m_tabSize->SetFocus();
    return false;
  }
  m_values.tabSize = static_cast<int>(tabSize);
  m_values.autoindent = m_autoindent->GetValue();
  m_values.syntaxColoring = m_colouring->GetValue();
  m_values.keywordCase = m_keywordCase->GetValue();
  return true;
}
