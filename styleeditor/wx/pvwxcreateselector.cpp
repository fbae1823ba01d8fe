/*
 * Runs a modal dialog in which the user builds a CSS selector for the element at the caret of the
 * active editor. The model holds the state: a tick, a picked row or a chosen rule is passed to it,
 * and ShowModel then copies the whole model back into the widgets. While that copying runs,
 * showing_ makes the handlers ignore the events it causes. pvRunCreateSelectorDlg ties this
 * together: it fills the model, opens the dialog and returns the model's result after OK.
 */
#include "styleeditor/wx/pvwxcreateselector.h"

#include "engine/host/pvenginebase.h"
#include "engine/host/pvhelprequests.h"
#include "platform/wx/pvwxtext.h"
#include "styleeditor/createselector/pvcreateselectormodel.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr unsigned long kCreateSelectorHelpTopic = 140;
// Does not own the dialog; the constructor sets it and the destructor clears it.
PVWxCreateSelectorDlg* gRunningSelectorDlg = nullptr;

// A static inside a function is built on first use, so the source can be set at any time during
// start-up. It is empty until then.
std::function<wxSize(const wxSize&)>& sizeSource() {
  static std::function<wxSize(const wxSize&)> source;
  return source;
}

}  // namespace

// Keeps a reference to the model, which must outlive the dialog.
PVWxCreateSelectorDlg::PVWxCreateSelectorDlg(wxWindow* parent, PVCreateSelectorModel& model, const wxSize& size)
    : wxDialog(parent, wxID_ANY, "Create Selector", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      model_(model) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* body = new wxBoxSizer(wxHORIZONTAL);
  auto* left = new wxBoxSizer(wxVERTICAL);
  left->Add(new wxStaticText(this, 5278, "Ancestors of " + pvToWx(model.Subject()) + ":"), 0, wxBOTTOM, 4);
  ancestors_ = new wxListCtrl(this, kAncestorList, wxDefaultPosition, wxSize(360, 200),
                              wxLC_REPORT | wxLC_NO_HEADER | wxLC_SINGLE_SEL);
  ancestors_->EnableCheckBoxes();
  ancestors_->AppendColumn("");
  ancestors_->AppendColumn("");
  for (const PVCreateSelectorModel::Row& row : model.Rows()) {
    // Rows are appended in the model's order, so a list index is also the model's row index; the
    // handlers and ShowModel rely on this.
    const long item = ancestors_->InsertItem(ancestors_->GetItemCount(), pvToWx(row.name));
    ancestors_->SetItem(item, 1, pvToWx(row.relation));
  }
  ancestors_->SetColumnWidth(0, 180);
  ancestors_->SetColumnWidth(1, 180);
  left->Add(ancestors_, 1, wxEXPAND);
  note_ = new wxStaticText(this, kAncestorNote, "Ticked ancestors take part in the selector.");
  left->Add(note_, 0, wxTOP, 4);
  body->Add(left, 1, wxEXPAND | wxRIGHT, 8);
  auto* buttons = new wxBoxSizer(wxVERTICAL);
  buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxBOTTOM, 4);
  buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxBOTTOM, 4);
  buttons->Add(new wxButton(this, kHelp, "&Help"), 0);
  body->Add(buttons, 0);
  top->Add(body, 1, wxEXPAND | wxALL, 8);
  top->Add(new wxStaticText(this, 5279, "Selector:"), 0, wxLEFT | wxRIGHT, 8);
  selector_ = new wxTextCtrl(this, kSelectorField);
  top->Add(selector_, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
  top->Add(new wxStaticText(this, wxID_ANY, "Existing rules:"), 0, wxLEFT | wxRIGHT | wxTOP, 8);
  existing_ = new wxChoice(this, kExistingRules);
  for (const std::u16string& rule : model.ExistingRules()) existing_->Append(pvToWx(rule));
  existing_->Enable(!model.ExistingRules().empty());
  if (!model.ExistingRules().empty()) existing_->SetSelection(0);
  top->Add(existing_, 0, wxEXPAND | wxALL, 8);
  SetSizer(top);
  Fit();
  // The fitted size becomes the smallest one. A requested width or height that is not positive
  // keeps the fitted value: (500, -1) gives 500 wide at the fitted height.
  SetMinSize(GetSize());
  SetSize(size.x > 0 ? size.x : GetSize().x, size.y > 0 ? size.y : GetSize().y);

  // Bound after the list has been filled, so building the rows sends nothing to the model.
  ancestors_->Bind(wxEVT_LIST_ITEM_CHECKED, [this](wxListEvent& event) { OnChecked(event.GetIndex(), true); });
  ancestors_->Bind(wxEVT_LIST_ITEM_UNCHECKED, [this](wxListEvent& event) { OnChecked(event.GetIndex(), false); });
  // Picking a row switches its relation; rows never stay selected.
  ancestors_->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& event) {
    if (showing_) return;
    model_.SwitchRelation(int(event.GetIndex()));
    // A row that stayed selected would send no new event when clicked again, and its relation
    // could then be switched only once.
    ancestors_->SetItemState(event.GetIndex(), 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    ShowModel();
  });
  selector_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
    // Typing goes to the model without a ShowModel, as the field already shows the text.
    if (!showing_) model_.SetSelectorText(pvFromWx(selector_->GetValue()));
  });
  existing_->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) {
    model_.ChooseExistingRule(event.GetSelection());
    ShowModel();
  });
  Bind(wxEVT_BUTTON, [](wxCommandEvent&) { pvShowHelpContext(kCreateSelectorHelpTopic); }, kHelp);
  ShowModel();
  gRunningSelectorDlg = this;
}

PVWxCreateSelectorDlg::~PVWxCreateSelectorDlg() {
  // Compares first, so that a dialog going away does not clear the entry of another one opened
  // after it.
  if (gRunningSelectorDlg == this) gRunningSelectorDlg = nullptr;
}

PVWxCreateSelectorDlg* PVWxCreateSelectorDlg::GetRunning() { return gRunningSelectorDlg; }

void PVWxCreateSelectorDlg::OnChecked(long row, bool ticked) {
  // CheckItem in ShowModel raises the same events as a click; without this test they would go back
  // into the model and start ShowModel again.
  if (showing_) return;
  model_.SetTicked(int(row), ticked);
  ShowModel();
}

void PVWxCreateSelectorDlg::ShowModel() {
  showing_ = true;
  const std::vector<PVCreateSelectorModel::Row>& rows = model_.Rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    ancestors_->CheckItem(long(i), rows[i].ticked);
    ancestors_->SetItem(long(i), 1, pvToWx(rows[i].relation));
  }
  // ChangeValue sends no text event, which SetValue would.
  selector_->ChangeValue(pvToWx(model_.SelectorText()));
  note_->Show(model_.HasAncestorPart());
  showing_ = false;
}

std::optional<std::u16string> pvRunCreateSelectorDlg(wxWindow* parent, const PVCssSheetDoc& sheet) {
  // Declared before the dialog and so destroyed after it. After a cancel, the edits made in the
  // model go with it.
  PVCreateSelectorModel model(&sheet);
  if (!model.Init(gActiveEditor)) return std::nullopt;
  // The source is given wxDefaultSize, (-1, -1); returning it unchanged leaves the dialog at its
  // fitted size.
  const wxSize size = sizeSource() ? sizeSource()(wxDefaultSize) : wxDefaultSize;
  PVWxCreateSelectorDlg dialog(parent, model, size);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return model.Result();
}

void pvSetCreateSelectorSize(std::function<wxSize(const wxSize& defaultSize)> size) { sizeSource() = std::move(size); }
