/*
 * A modal dialog shows a style sheet as a list of elements with a few properties each, and edits
 * the selected rows through check boxes and size controls. The model owns the data: a selection
 * change passes the row numbers to it and loads the controls from it, while a control change
 * writes a column for the selected rows and repaints them. List row numbers and model row numbers
 * must therefore stay equal. Apply, Save and OK write through the model, and cancelling asks it to
 * restore. The way out leads through Close, which also reports the window size.
 */
#include "styleeditor/wx/pvwxquickstyles.h"

#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvhelprequests.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"
#include "platform/wx/pvwxtext.h"
#include "styleeditor/pvstyleeditorhost.h"
#include "styleeditor/quickstyles/pvquickstylescontrols.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

using Model = PVQuickStylesModel;

constexpr PVUInt16 kMsgSizeEntries = 63670, kMsgNotWritten = 63671;
constexpr unsigned long kQuickStylesHelpTopic = 132;
PVWxQuickStylesDlg* gRunningQuickStyles = nullptr;

// Splits one message text at its line feeds. "a\nb" gives two entries, a trailing line feed adds
// none, and an empty line in the middle gives an empty entry. A missing message gives an empty
// list.
std::vector<std::u16string> sizeEntries() {
  std::vector<std::u16string> entries;
  const PVWChar* text = pvLoadMessage(kMsgSizeEntries);
  std::u16string_view rest = text ? std::u16string_view(text) : std::u16string_view();
  while (!rest.empty()) {
    const std::size_t end = rest.find(u'\n');
    // Without a further line feed, end is npos and substr takes all that remains.
    entries.emplace_back(rest.substr(0, end));
    rest = end == std::u16string_view::npos ? std::u16string_view() : rest.substr(end + 1);
  }
  return entries;
}

wxCheckBoxState checkState(PVToggleState state) {
  switch (state) {
    case PVToggleState::kChecked: return wxCHK_CHECKED;
    case PVToggleState::kIndeterminate: return wxCHK_UNDETERMINED;
    case PVToggleState::kUnchecked: break;
  }
  return wxCHK_UNCHECKED;
}

// The element at the active document's selection; empty without one.
std::u16string selectedElementName(PVDocEditor* editor) {
  // The selection may lie in a node that is not an element, such as text, so the search climbs to
  // the nearest enclosing element. It ends with null when there is no editor, selection or such
  // ancestor.
  PVNode* node = editor && editor->GetSelection() ? editor->GetSelection()->GetContainer() : nullptr;
  while (node && !node->IsElement()) node = node->GetParent();
  const PVWChar* name = node ? editor->GetElementTypeName(node) : nullptr;
  return name ? std::u16string(name) : std::u16string();
}

}  // namespace

PVWxQuickStylesDlg::PVWxQuickStylesDlg(wxWindow* parent, std::function<void()> redraw, SizeStore storeSize)
    : wxDialog(parent, wxID_ANY, "Quick Styles Editor", wxDefaultPosition, wxSize(620, 520),
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      redraw_(std::move(redraw)), storeSize_(std::move(storeSize)), sizeEntries_(sizeEntries()) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* tools = new wxBoxSizer(wxHORIZONTAL);
  // The first three boxes need a third state because the selected rows can disagree. The alignment
  // boxes are two-state, and OnAlign keeps them exclusive.
  auto button = [this, tools](int id, const char* text, const char* tip, bool threeState) {
    auto* box = new wxCheckBox(this, id, text, wxDefaultPosition, wxDefaultSize,
                               threeState ? wxCHK_3STATE : wxCHK_2STATE);
    box->SetToolTip(tip);
    tools->Add(box, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    return box;
  };
  bold_ = button(kBold, "Bold", "Bold text", true);
  italic_ = button(kItalic, "Italic", "Italic text", true);
  block_ = button(kBlock, "Block", "Block or Inline element", true);
  tools->AddSpacer(8);
  left_ = button(kLeft, "Left", "Left aligned text", false);
  center_ = button(kCenter, "Center", "Center aligned text", false);
  right_ = button(kRight, "Right", "Right aligned text", false);
  tools->AddStretchSpacer();
  sizeNumber_ = new wxTextCtrl(this, kSizeNumber, wxEmptyString, wxDefaultPosition, wxSize(60, -1));
  tools->Add(sizeNumber_, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  wxArrayString entries;
  // The combo box takes the entries in the order of sizeEntries_, so an index into one is valid
  // for the other as long as LoadControls has not put a blank in front.
  for (const std::u16string& entry : sizeEntries_) entries.Add(pvToWx(entry));
  sizeEntry_ = new wxComboBox(this, kSizeEntry, wxEmptyString, wxDefaultPosition, wxSize(170, -1), entries,
                              wxCB_READONLY);
  tools->Add(sizeEntry_, 0, wxALIGN_CENTER_VERTICAL);
  top->Add(tools, 0, wxEXPAND | wxALL, 8);

  list_ = new wxListCtrl(this, kList, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_HRULES);
  top->Add(list_, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, kApply, "&Apply"), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, kSave, "&Save"), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, kHelp, "&Help"), 0, wxRIGHT, 6);
  buttons->AddStretchSpacer();
  buttons->Add(new wxButton(this, wxID_OK), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, wxID_CANCEL));
  top->Add(buttons, 0, wxEXPAND | wxALL, 8);
  SetSizer(top);
  Layout();

  for (int id : {kBold, kItalic, kBlock})
    Bind(wxEVT_CHECKBOX, [this, id](wxCommandEvent&) { OnToggle(id); }, id);
  for (int id : {kLeft, kCenter, kRight})
    Bind(wxEVT_CHECKBOX, [this, id](wxCommandEvent&) { OnAlign(id); }, id);
  sizeEntry_->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnSize(); });
  sizeEntry_->Bind(wxEVT_COMBOBOX_CLOSEUP, [this](wxCommandEvent&) { OnSizeEntryClosed(); });
  // Text counts as an edit only when the field has the focus and LoadControls is not running;
  // otherwise filling the field could write back to the model.
  sizeNumber_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
    if (!loading_ && sizeNumber_->HasFocus()) OnSize();
  });
  list_->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { OnSelectionChanged(); });
  list_->Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent&) { OnSelectionChanged(); });
  list_->Bind(wxEVT_LIST_COL_CLICK, &PVWxQuickStylesDlg::OnColumnClick, this);
  list_->Bind(wxEVT_LEFT_DCLICK, &PVWxQuickStylesDlg::OnDoubleClick, this);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Write(&Model::Apply); }, kApply);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Write(&Model::Save); }, kSave);
  Bind(wxEVT_BUTTON, [](wxCommandEvent&) { pvShowHelpContext(kQuickStylesHelpTopic); }, kHelp);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    // A failed save leaves the dialog open, so the user can try again or cancel.
    if (Write(&Model::Save)) Close(wxID_OK);
  }, wxID_OK);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Close(wxID_CANCEL); }, wxID_CANCEL);
  // The title bar's close button counts as Cancel, so it restores the sheet and stores the size as
  // well.
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Close(wxID_CANCEL); });
}

PVWxQuickStylesDlg* PVWxQuickStylesDlg::GetRunning() { return gRunningQuickStyles; }

// Returns false both when the sheet cannot be opened, in which case no window appears, and when
// the user cancels. Call it once per dialog object, because each successful opening appends the
// columns again.
bool PVWxQuickStylesDlg::Run(const std::u16string& sheetPath) {
  int selectedRow = -1;
  {
    // The inner block ends the busy cursor before the dialog is shown.
    wxBusyCursor busy;
    if (!model_.Open(sheetPath)) return false;
    PVDocEditor* editor = gActiveEditor;
    PVDocument* document = editor ? editor->GetDocument() : nullptr;
    // The document type is null and the element name empty when no document is active. The result
    // is the row to select first; a negative one selects nothing.
    selectedRow = model_.FillRows(document ? document->GetDocType() : nullptr, selectedElementName(editor));
  }
  const char* headings[] = {"Element", "Align", "Block", "Bold", "Italic", "Size"};
  const int width = list_->GetClientSize().GetWidth() - wxSystemSettings::GetMetric(wxSYS_VSCROLL_X) - 4;
  // The element column gets two sevenths of the width and the others one seventh, but at least 60
  // pixels. A width of 700 gives 200 and 100; at 350 the element column gets 100 and the others 60
  // instead of 50.
  for (int column = 0; column < Model::kColumnCount; ++column)
    list_->AppendColumn(headings[column], wxLIST_FORMAT_LEFT, std::max(60, width * (column == 0 ? 2 : 1) / 7));
  FillList(selectedRow);
  bold_->SetFocus();
  gRunningQuickStyles = this;
  const int answer = ShowModal();
  gRunningQuickStyles = nullptr;
  return answer != wxID_CANCEL;
}

// Rebuilds the list in model order, which keeps the row numbers equal. The columns must exist
// already.
void PVWxQuickStylesDlg::FillList(int selectedRow) {
  list_->DeleteAllItems();
  for (int row = 0; row < model_.RowCount(); ++row) {
    list_->InsertItem(row, pvToWx(model_.Cell(row, Model::kElement)));
    ShowRow(row);
  }
  if (selectedRow >= 0) {
    list_->SetItemState(selectedRow, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                        wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    list_->EnsureVisible(selectedRow);
  }
  // Called directly because with no row to select there may be no selection event, and the model
  // and controls must still match the refilled list.
  OnSelectionChanged();
}

// Starts at kAlign: the element name is written when the row is inserted and stays.
void PVWxQuickStylesDlg::ShowRow(int row) {
  for (int column = Model::kAlign; column < Model::kColumnCount; ++column)
    list_->SetItem(row, column, pvToWx(model_.Cell(row, column)));
}

void PVWxQuickStylesDlg::OnSelectionChanged() {
  // Must come before Select, while the model still has the rows that the pending edits belong to.
  model_.MergePendingEdits();
  std::vector<int> rows;
  // Starting from -1 includes row 0; GetNextItem returns -1 after the last selected row. The list
  // of rows may end up empty.
  for (long item = list_->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); item >= 0;
       item = list_->GetNextItem(item, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
    rows.push_back(int(item));
  model_.Select(std::move(rows));
  LoadControls();
}

void PVWxQuickStylesDlg::EnableEditors(bool enabled) {
  for (wxWindow* control : std::initializer_list<wxWindow*>{bold_, italic_, block_, left_, center_, right_,
                                                            sizeEntry_})
    control->Enable(enabled);
  // The number field is only switched off here. Whether it may be on depends on the size entry,
  // which LoadControls decides.
  if (!enabled) sizeNumber_->Enable(false);
}

// Shows the state of the model's current selection. When editing is disabled the controls keep
// their old values and are merely greyed.
void PVWxQuickStylesDlg::LoadControls() {
  const PVQuickStylesControls controls = pvQuickStylesControls(model_, sizeEntries_);
  EnableEditors(controls.enabled);
  if (!controls.enabled) return;
  loading_ = true;
  left_->SetValue(controls.align[0]);
  center_->SetValue(controls.align[1]);
  right_->SetValue(controls.align[2]);
  block_->Set3StateValue(checkState(controls.block));
  bold_->Set3StateValue(checkState(controls.bold));
  italic_->Set3StateValue(checkState(controls.italic));
  // One item more than sizeEntries_ means that the blank is at index 0. With three entries, a
  // count of 4 shows that it is there and a count of 3 that it is not.
  const bool hasBlank = sizeEntry_->GetCount() > sizeEntries_.size();
  if (controls.sizeEntry) {
    // The blank has to go first, or every index would be one too high.
    if (hasBlank) sizeEntry_->Delete(0);
    sizeEntry_->SetSelection(*controls.sizeEntry);
  } else {
    // The blank stands for a selection without a matching size entry. It is inserted once and
    // reused until an entry fits again.
    if (!hasBlank) sizeEntry_->Insert(" ", 0);
    sizeEntry_->SetSelection(0);
  }
  sizeNumber_->ChangeValue(pvToWx(controls.sizeNumber));
  sizeNumber_->Enable(controls.sizeNumberEnabled);
  loading_ = false;
}

// A null text is passed on to the model as it is, and differs from a pointer to an empty string.
// The rows are repainted from the model, so they show what it accepted.
void PVWxQuickStylesDlg::SetColumn(int column, const std::u16string* text) {
  model_.SetColumnForSelection(column, text);
  for (int row : model_.GetSelection()) ShowRow(row);
}

void PVWxQuickStylesDlg::OnToggle(int id) {
  wxCheckBox* box = id == kBold ? bold_ : id == kItalic ? italic_ : block_;
  // A click on an undetermined button sets the property: the button takes the check.
  if (box->Get3StateValue() == wxCHK_UNDETERMINED) box->Set3StateValue(wxCHK_CHECKED);
  const int column = id == kBold ? Model::kBold : id == kItalic ? Model::kItalic : Model::kBlock;
  const std::u16string keyword = id == kBold ? u"bold" : id == kItalic ? u"italic" : u"block";
  // An unchecked box passes an empty string, not null, for its column.
  const std::u16string text = box->GetValue() ? keyword : std::u16string();
  SetColumn(column, &text);
}

void PVWxQuickStylesDlg::OnAlign(int id) {
  wxCheckBox* boxes[] = {left_, center_, right_};
  const char16_t* values[] = {u"left", u"center", u"right"};
  // Relies on kLeft, kCenter and kRight being consecutive, in the order of both arrays.
  const int clicked = id - kLeft;
  std::u16string text;
  // At most one box stays checked. Checking Center clears Left and Right and sets "center";
  // unchecking it leaves all three clear and sets an empty text.
  if (boxes[clicked]->GetValue()) {
    for (int i = 0; i < 3; ++i)
      if (i != clicked) boxes[i]->SetValue(false);
    text = values[clicked];
  }
  SetColumn(Model::kAlign, &text);
}

// Number and entry form one value, so a change of either reads both. When they give no value, null
// goes to SetColumn.
void PVWxQuickStylesDlg::OnSize() {
  const int chosen = sizeEntry_->GetSelection();
  const wxString entry = chosen >= 0 ? sizeEntry_->GetString(unsigned(chosen)) : wxString();
  const std::optional<std::u16string> value =
      pvQuickStylesSizeValue(pvFromWx(sizeNumber_->GetValue()), pvFromWx(entry));
  SetColumn(Model::kSize, value ? &*value : nullptr);
}

void PVWxQuickStylesDlg::OnSizeEntryClosed() {
  const int chosen = sizeEntry_->GetSelection();
  const bool takesNumber = chosen >= 0 && pvSizeEntryTakesNumber(pvFromWx(sizeEntry_->GetString(unsigned(chosen))));
  // An entry that takes no number must not leave an old one in the field. ChangeValue sends no
  // text event, so this does not trigger OnSize.
  if (!takesNumber) sizeNumber_->ChangeValue(wxEmptyString);
  sizeNumber_->Enable(takesNumber);
}

void PVWxQuickStylesDlg::OnDoubleClick(wxMouseEvent& event) {
  int flags = 0;
  const long row = list_->HitTest(event.GetPosition(), flags);
  int column = -1;
  // Finds the column by adding up widths from the left. With widths 200, 100 and 100, a click at
  // 250 is not below 200 but is below 300, so it hits column 1. Past the last column the result
  // stays -1.
  for (int x = 0, c = 0; c < Model::kColumnCount; ++c) {
    x += list_->GetColumnWidth(c);
    if (event.GetX() < x) {
      column = c;
      break;
    }
  }
  // A click outside the rows, or on a cell the model will not toggle, goes on to the list's
  // default handling.
  if (row < 0 || !model_.ToggleCell(int(row), column)) return event.Skip();
  ShowRow(int(row));
  // Any column other than bold and italic ends up at block_, so this depends on ToggleCell
  // refusing the rest.
  wxCheckBox* box = column == Model::kBold ? bold_ : column == Model::kItalic ? italic_ : block_;
  box->SetValue(!model_.Cell(int(row), column).empty());
}

void PVWxQuickStylesDlg::OnColumnClick(wxListEvent& event) {
  model_.SortBy(event.GetColumn());
  list_->DeleteAllItems();
  // Sorting gives rows new numbers, so the old selection is dropped instead of being carried over
  // to other elements.
  FillList(-1);
}

// Apply and Save share this path and differ in the model method passed in. A failure is reported
// with the sheet's path and returns false without a redraw.
bool PVWxQuickStylesDlg::Write(bool (Model::*write)()) {
  wxBusyCursor busy;
  // Read before writing, because the call may change it. The redraw is needed only if there was
  // something unsaved.
  const bool wasSaved = model_.IsSaved();
  if (!(model_.*write)()) {
    std::u16string text;
    pvFormatMessageString(text, kMsgNotWritten, model_.GetSheetPath().c_str());
    wxMessageBox(pvToWx(text), GetTitle(), wxOK | wxICON_ERROR, this);
    return false;
  }
  if (!wasSaved && redraw_) redraw_();
  return true;
}

// Hides wxWindow::Close, so calls within this class come here. The order matters: restore on
// cancel, then report the size while the window is still up, then end the modal loop that Run
// waits in.
void PVWxQuickStylesDlg::Close(int answer) {
  if (answer == wxID_CANCEL) {
    wxBusyCursor busy;
    // Redraws only when the model reports that it restored something.
    if (model_.RestoreOnCancel() && redraw_) redraw_();
  }
  if (storeSize_) storeSize_(GetClientSize().GetWidth(), GetClientSize().GetHeight());
  EndModal(answer);
}

void pvInstallWxQuickStyles(wxWindow* parent, PVWxQuickStylesDlg::SizeStore storeSize) {
  // The closure keeps the raw parent pointer, so that window must outlive the installation or each
  // call must supply its own. A given pointer must have been a wxWindow* when it became void*,
  // since the cast cannot check it. Every call builds a new dialog.
  pvSetQuickStylesWindow([parent, storeSize](const std::u16string& path, void* given,
                                             const std::function<void()>& redraw) {
    PVWxQuickStylesDlg dialog(given ? static_cast<wxWindow*>(given) : parent, redraw, storeSize);
    return dialog.Run(path);
  });
}
