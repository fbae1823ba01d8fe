/*
 * Runs a modal dialog in which the user picks the face, style, size, colour and underline of a
 * CellFont. The constructor starts the CCellFontDlg model, fills the lists, shows the model's
 * selections and then binds the handlers. A choice goes into the model by its list index and
 * repaints the sample, which is drawn from the model and not from the controls. After OK the
 * caller gets a copy of the model's result.
 */
#include "output/pagesetup/wx/pvwxcellfontdialog.h"

#include "output/pagesetup/dialog/pvcellfontdlg.h"
#include "output/pagesetup/dialog/pvcolortable.h"
#include "output/pagesetup/wx/pvwxpagesetuppictures.h"
#include "output/pagesetup/wx/pvwxpagesetuptext.h"

#include <wx/bmpcbox.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/fontenum.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {

// The dialog's controls by their logical ids.
enum : int {
  kUnderlineId = 248,
  kFaceId = 249,
  kSizeId = 251,
  kSampleGroupId = 252,
  kStyleId = 267,
  kColorId = 268,
};

// The dialog is laid out at fixed places: the sample's rectangle is fixed
// by the client area's edges, so the controls above keep out of it.
constexpr int kClientWidth = 300;
constexpr int kClientHeight = 330;
constexpr int kLabelX = 15;
constexpr int kFieldX = 80;
constexpr int kFieldWidth = 205;
// The rows start at 10 and step by this height, so they stand at 10, 46, 82, 118 and 154; the
// sample group then runs from 180 to 282 and the buttons start at 290.
constexpr int kRowHeight = 36;

std::vector<std::string> screenFaces() {
  wxArrayString names = wxFontEnumerator::GetFacenames();
  names.Sort();
  std::vector<std::string> faces;
  for (const wxString& name : names) faces.push_back(name.ToStdString(wxConvUTF8));
  // std::unique drops only neighbouring duplicates, so the names must be sorted by now.
  faces.erase(std::unique(faces.begin(), faces.end()), faces.end());
  return faces;
}

// Red is taken from the high byte: 0xFF8000 gives 255, 128, 0.
wxColour colourOf(long rgb) { return wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

class CellFontDialog final : public wxDialog {
public:
  CellFontDialog(wxWindow* owner, const std::string& title, const CellFont& font)
      : wxDialog(owner, wxID_ANY, utf8Text(title)), model_(title, font) {
    // Start comes before the lists are filled, since the faces and the selections below are read
    // from the model.
    model_.Start(screenFaces(),
                 wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetFaceName().ToStdString(wxConvUTF8));
    SetClientSize(kClientWidth, kClientHeight);
    int y = 10;
    face_ = AddChoice(kFaceId, kStrFaceLabel, y);
    // The entries keep the model's order, because the handlers pass back only the index of the
    // chosen one.
    for (const std::string& face : model_.Faces()) face_->Append(utf8Text(face));
    style_ = AddChoice(kStyleId, kStrStyleLabel, y += kRowHeight);
    for (const std::string_view entry : CCellFontDlg::Styles()) style_->Append(utf8Text(entry));
    size_ = AddChoice(kSizeId, kStrSizeLabel, y += kRowHeight);
    for (const std::string_view entry : CCellFontDlg::Sizes()) size_->Append(utf8Text(entry));
    y += kRowHeight;
    new wxStaticText(this, wxID_ANY, pageSetupText(kStrColorLabel), wxPoint(kLabelX, y + 8));
    color_ = new wxBitmapComboBox(this, kColorId, wxString(), wxPoint(kFieldX, y), wxSize(kFieldWidth, -1), 0, nullptr,
                                  wxCB_READONLY);
    // One index serves for the colour's name, its swatch and its place in the list.
    for (int i = 0; i < CColorTable::kColors; ++i) color_->Append(utf8Text(CColorTable::NameAt(i)), colorSwatch(i));
    underline_ = new wxCheckBox(this, kUnderlineId, pageSetupText(kStrUnderline), wxPoint(kFieldX, y += kRowHeight));
    new wxStaticBox(this, kSampleGroupId, pageSetupText(kStrSampleGroup), wxPoint(kLabelX, 180),
                    wxSize(kClientWidth - 2 * kLabelX, 102));
    sample_ = new wxPanel(this, wxID_ANY);
    sample_->Bind(wxEVT_PAINT, &CellFontDialog::OnPaintSample, this);
    new wxButton(this, wxID_CANCEL, wxString(), wxPoint(kClientWidth - 190, 290));
    auto* ok = new wxButton(this, wxID_OK, wxString(), wxPoint(kClientWidth - 95, 290));
    ok->SetDefault();

    // These setters send no command events, so showing the model's state does not write back into
    // it.
    face_->SetSelection(model_.FaceSelection());
    style_->SetSelection(model_.StyleSelection());
    size_->SetSelection(model_.SizeSelection());
    color_->SetSelection(model_.ColorSelection());
    underline_->SetValue(model_.Result().underline);
    PlaceSample();

    face_->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { Changed([&] { model_.ChooseFace(e.GetSelection()); }); });
    style_->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { Changed([&] { model_.ChooseStyle(e.GetSelection()); }); });
    size_->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { Changed([&] { model_.ChooseSize(e.GetSelection()); }); });
    color_->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& e) { Changed([&] { model_.ChooseColor(e.GetSelection()); }); });
    underline_->Bind(wxEVT_CHECKBOX,
                     [this](wxCommandEvent& e) { Changed([&] { model_.SetUnderline(e.IsChecked()); }); });
    // Bound last, so that a size event sent during construction cannot reach PlaceSample while
    // sample_ is still null. Skip lets the dialog's own size handling run too.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
      PlaceSample();
      e.Skip();
    });
  }

  const CellFont& Result() const { return model_.Result(); }

private:
  wxChoice* AddChoice(int id, int label, int y) {
    new wxStaticText(this, wxID_ANY, pageSetupText(label), wxPoint(kLabelX, y + 8));
    return new wxChoice(this, id, wxPoint(kFieldX, y), wxSize(kFieldWidth, -1));
  }

  template <class Change>
  void Changed(Change change) {
    // The model changes before the repaint is asked for. Refresh only marks the panel, and the
    // paint event that follows reads the new state.
    change();
    sample_->Refresh();
  }

  void PlaceSample() {
    const wxSize client = GetClientSize();
    const SampleArea area = CCellFontDlg::SampleAreaIn(client.x, client.y);
    // A negative width or height is raised to 0, since wx reads -1 as a default and not as a size.
    sample_->SetSize(area.x, area.y, std::max(area.width, 0), std::max(area.height, 0));
  }

  void OnPaintSample(wxPaintEvent&) {
    wxPaintDC dc(sample_);
    const SampleFont sample = model_.Sample();
    // The size is held to at least one point, so a sample of 0 points still asks for a font that
    // can be drawn.
    wxFontInfo info(double(std::max(sample.points, 1)));
    info.FaceName(utf8Text(sample.face)).Bold(sample.bold).Italic(sample.italic).Underlined(sample.underline);
    dc.SetFont(wxFont(info));
    dc.SetTextForeground(colourOf(sample.rgb));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const wxString text = pageSetupText(kStrSampleText);
    const wxSize extent = dc.GetTextExtent(text);
    const wxSize area = sample_->GetClientSize();
    // Centres the text: in an area 100 wide, a text 60 wide starts at 20. A text wider than the
    // area gets a negative start and is cut on both sides alike.
    dc.DrawText(text, (area.x - extent.x) / 2, (area.y - extent.y) / 2);
  }

  CCellFontDlg model_;
  wxChoice* face_ = nullptr;
  wxChoice* style_ = nullptr;
  wxChoice* size_ = nullptr;
  wxBitmapComboBox* color_ = nullptr;
  wxCheckBox* underline_ = nullptr;
  wxPanel* sample_ = nullptr;
};

}  // namespace

std::optional<CellFont> pvRunWxCellFontDialog(wxWindow* owner, const std::string& title, const CellFont& font) {
  CellFontDialog dialog(owner, title, font);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  // Result refers into the dialog, which ends with this function, so the optional takes its own
  // copy here.
  return dialog.Result();
}
