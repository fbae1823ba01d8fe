/*
 * Runs a modal dialog for the style, thickness and colour of a rule. The constructor starts the
 * CLeaderDlg model, fills the three lists, shows the model's selections and binds handlers that
 * pass each new list index back. The model gathers the choices, and the caller gets its result by
 * value after OK.
 */
#include "output/pagesetup/wx/pvwxleaderdialog.h"

#include "output/pagesetup/dialog/pvcolortable.h"
#include "output/pagesetup/dialog/pvleaderdlg.h"
#include "output/pagesetup/wx/pvwxpagesetuppictures.h"
#include "output/pagesetup/wx/pvwxpagesetuptext.h"

#include <wx/bmpcbox.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

// The dialog's controls by their logical ids.
enum : int { kRuleStyleId = 250, kRuleColorId = 253, kRuleWidthId = 254 };

class LeaderDialog final : public wxDialog {
public:
  LeaderDialog(wxWindow* owner, const std::string& title, const RuleLeader& rule)
      : wxDialog(owner, wxID_ANY, utf8Text(title)), model_(title, rule) {
    // The selections shown further down are read from the model, so it is started first.
    model_.Start();
    auto* grid = new wxFlexGridSizer(2, wxSize(10, 8));
    grid->AddGrowableCol(1);
    style_ = new wxChoice(this, kRuleStyleId);
    // The entries keep the order of the model's table, since only their index is passed back.
    for (const std::string_view entry : CLeaderDlg::Styles()) style_->Append(utf8Text(entry));
    width_ = new wxBitmapComboBox(this, kRuleWidthId, wxString(), wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                  wxCB_READONLY);
    // The entry has a picture and no text, so its index alone tells the thickness: entry i is
    // drawn from the i-th thickness.
    for (std::size_t i = 0; i < CLeaderDlg::Thicknesses().size(); ++i) width_->Append(wxString(), rulePicture(int(i)));
    color_ = new wxBitmapComboBox(this, kRuleColorId, wxString(), wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                  wxCB_READONLY);
    for (int i = 0; i < CColorTable::kColors; ++i) color_->Append(utf8Text(CColorTable::NameAt(i)), colorSwatch(i));
    // Wide enough for the whole rule picture beside the list's arrow.
    width_->SetMinSize(wxSize(200, -1));
    AddRow(grid, kStrStyleLabel, style_);
    AddRow(grid, kStrWidthLabel, width_);
    AddRow(grid, kStrColorLabel, color_);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, 1, wxEXPAND | wxALL, 12);
    // wx's own handling of these two buttons ends ShowModal with wxID_OK or wxID_CANCEL, so no
    // handler is bound for them.
    column->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
    // The fit measures the controls as they are now, so the lists must be filled and the minimum
    // width set before it.
    SetSizerAndFit(column);

    // Setting a selection from code sends no event, so the model is not told of its own values.
    style_->SetSelection(model_.StyleSelection());
    width_->SetSelection(model_.ThicknessSelection());
    color_->SetSelection(model_.ColorSelection());
    style_->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { model_.ChooseStyle(e.GetSelection()); });
    width_->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& e) { model_.ChooseThickness(e.GetSelection()); });
    color_->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& e) { model_.ChooseColor(e.GetSelection()); });
  }

  RuleLeader Result() const { return model_.Result(); }

private:
  // The grid fills its two columns in the order of adding, so the label has to go in before its
  // control.
  void AddRow(wxFlexGridSizer* grid, int label, wxWindow* control) {
    grid->Add(new wxStaticText(this, wxID_ANY, pageSetupText(label)), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(control, 1, wxEXPAND);
  }

  CLeaderDlg model_;
  wxChoice* style_ = nullptr;
  wxBitmapComboBox* width_ = nullptr;
  wxBitmapComboBox* color_ = nullptr;
};

}  // namespace

std::optional<RuleLeader> pvRunWxLeaderDialog(wxWindow* owner, const std::string& title, const RuleLeader& rule) {
  LeaderDialog dialog(owner, title, rule);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return dialog.Result();
}
