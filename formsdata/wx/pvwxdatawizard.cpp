/*
 * Runs a three-page wizard that lets the user pick a data source, then a table or an SQL query,
 * then look at sample rows. The pages hold only controls: on being shown they fill themselves from
 * the shared model, and on being left they hand their contents back to it, where a refusal vetoes
 * the move. A page-changing event reaches the page first and then, if the page skips it, the
 * sheet, which uses this to fill the sample after the table choice is stored. The model must
 * outlive the sheet, since every page keeps a reference to it.
 */
#include "formsdata/wx/pvwxdatawizard.h"

#include "formsdata/datasource/pvdatasourcestrings.h"
#include "platform/text/pvutf.h"
#include "resources/pvformspictures.h"

#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/wizard.h>

namespace {

using S = PVDataSourceString;

// Text passes between the model's UTF-16 and the toolkit's strings by way of UTF-8, so the result
// depends neither on the locale nor on the width of wchar_t.
wxString text(S id) { return wxString(pvToUtf8(pvDataSourceString(id)).c_str(), wxConvUTF8); }
wxString wide(const std::u16string& value) { return wxString(pvToUtf8(value).c_str(), wxConvUTF8); }
std::u16string narrow(const wxString& value) { return pvFromUtf8(value.utf8_string()); }

// An empty message opens no box, so a step can fail without a word to the user.
void tell(wxWindow* parent, const std::u16string& message) {
  if (!message.empty()) wxMessageBox(wide(message), text(S::kWizardCaption), wxOK | wxICON_WARNING, parent);
}

// A picture of the wizard, read once in the process; empty when the data
// folder has none.
wxImage readPicture(const char* name) {
  const std::string path = pvFormsPicturePath(name);
  if (path.empty()) return wxImage();
  // The PNG handler is process-wide, so it is added only when nobody has registered one. The
  // toolkit owns it from then on.
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  return wxImage(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG);
}
const wxImage& watermark() {
  // Read at first use and then kept, even when the result is an empty image: a missing picture is
  // not looked for again. Callers test IsOk before making a bitmap of it.
  static const wxImage picture = readPicture("data-wizard-watermark");
  return picture;
}
const wxImage& headerPicture() {
  static const wxImage picture = readPicture("data-wizard-header");
  return picture;
}

// A page with its header (title, subtitle and the header picture) above
// its controls.
class Page : public wxWizardPageSimple {
public:
  // Builds the common frame and leaves body_ as an empty sizer that takes the remaining height. It
  // runs before the derived constructors, which can therefore add their controls to body_ at once.
  Page(wxWizard* sheet, PVDataWizardModel& model, S title, S subtitle) : wxWizardPageSimple(sheet), model_(model) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* header = new wxBoxSizer(wxHORIZONTAL);
    auto* titles = new wxBoxSizer(wxVERTICAL);
    auto* heading = new wxStaticText(this, wxID_ANY, text(title));
    heading->SetFont(heading->GetFont().Bold());
    titles->Add(heading, 0, wxBOTTOM, 4);
    auto* explanation = new wxStaticText(this, wxID_ANY, text(subtitle));
    explanation->Wrap(kSubtitleWidth);
    titles->Add(explanation, 0, wxLEFT, 12);
    header->Add(titles, 1);
    if (headerPicture().IsOk())
      header->Add(new wxStaticBitmap(this, wxID_ANY, wxBitmap(headerPicture())), 0, wxLEFT, 8);
    column->Add(header, 0, wxEXPAND | wxBOTTOM, 6);
    column->Add(new wxStaticLine(this), 0, wxEXPAND | wxBOTTOM, 10);
    body_ = new wxBoxSizer(wxVERTICAL);
    column->Add(body_, 1, wxEXPAND);
    SetSizer(column);
  }

protected:
  static constexpr int kSubtitleWidth = 380;

  // The buttons belong to the wizard, which is the page's parent, so they are looked up there by
  // id. Nothing happens when there is no such button.
  void EnableButton(int id, bool enable) {
    if (wxWindow* button = GetParent()->FindWindow(id)) button->Enable(enable);
  }

  PVDataWizardModel& model_;
  wxBoxSizer* body_;
};

class SourcePage final : public Page {
public:
  SourcePage(wxWizard* sheet, PVDataWizardModel& model)
      : Page(sheet, model, S::kSourcePageTitle, S::kSourcePageSubtitle) {
    body_->Add(new wxStaticText(this, wxID_ANY, text(S::kSelectSource)));
    // The list sorts itself, so a row's index says nothing about the position in the model's list.
    // Selections are therefore set and read by name.
    sources_ = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(-1, 110), 0, nullptr, wxLB_SINGLE | wxLB_SORT);
    body_->Add(sources_, 1, wxEXPAND | wxBOTTOM, 6);
    auto* grid = new wxFlexGridSizer(2, 4, 8);
    grid->AddGrowableCol(1);
    grid->Add(new wxStaticText(this, wxID_ANY, text(S::kUserId)), 0, wxALIGN_CENTER_VERTICAL);
    user_ = new wxTextCtrl(this, wxID_ANY, wide(model.Working().userId));
    grid->Add(user_, 1, wxEXPAND);
    grid->Add(new wxStaticText(this, wxID_ANY, text(S::kPassword)), 0, wxALIGN_CENTER_VERTICAL);
    password_ = new wxTextCtrl(this, wxID_ANY, wide(model.Working().password), wxDefaultPosition, wxDefaultSize,
                               wxTE_PASSWORD);
    grid->Add(password_, 1, wxEXPAND);
    body_->Add(grid, 0, wxEXPAND | wxBOTTOM, 6);
    auto* note = new wxStaticText(this, wxID_ANY, text(S::kSourceNote));
    note->Wrap(420);
    body_->Add(note);
    // Picking a source is enough to open the way forward, even if the model did not allow Next
    // when the page was shown.
    sources_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) {
      model_.NoteSourceChoice();
      EnableButton(wxID_FORWARD, true);
    });
    Bind(wxEVT_WIZARD_PAGE_SHOWN, &SourcePage::OnShown, this);
    Bind(wxEVT_WIZARD_PAGE_CHANGING, &SourcePage::OnLeaving, this);
  }

private:
  void OnShown(wxWizardEvent&) {
    // The sources are loaded only while the list is empty, so coming back to the page keeps the
    // selection and the typed values. A load that brought no sources is tried again at the next
    // showing.
    if (sources_->IsEmpty()) {
      std::u16string message;
      if (!model_.StartSourcePage(message)) tell(this, message);
      for (const auto& [name, driver] : model_.Sources()) sources_->Append(wide(name));
      // The name must match in case as well. When the stored source is not in the list, nothing is
      // selected here.
      const int chosen = sources_->FindString(wide(model_.Working().dataSourceName), true);
      if (chosen != wxNOT_FOUND) sources_->SetSelection(chosen);
    }
    // Set again at each showing, because the buttons are shared by all pages and keep the state
    // the last page gave them.
    EnableButton(wxID_FORWARD, model_.SourceAllowsNext() || sources_->GetSelection() != wxNOT_FOUND);
  }
  void OnLeaving(wxWizardEvent& event) {
    // Only a move forward hands the entries to the model; a move back is let through unchecked.
    if (!event.GetDirection()) return;
    wxBusyCursor wait;
    std::u16string message;
    // With no row selected, the name passed on is empty and the model decides whether that will
    // do. A refusal keeps the user on this page with the entries intact.
    if (!model_.LeaveSourcePage(narrow(sources_->GetStringSelection()), narrow(user_->GetValue()),
                                narrow(password_->GetValue()), message)) {
      tell(this, message);
      event.Veto();
    }
  }

  wxListBox* sources_;
  wxTextCtrl* user_;
  wxTextCtrl* password_;
};

class TablePage final : public Page {
public:
  TablePage(wxWizard* sheet, PVDataWizardModel& model) : Page(sheet, model, S::kTablePageTitle, S::kTablePageSubtitle) {
    // wxRB_GROUP starts a new group, which the second radio button joins by being created next
    // without that style. This makes the two exclude each other.
    whole_ = new wxRadioButton(this, wxID_ANY, text(S::kWholeTable), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    body_->Add(whole_, 0, wxBOTTOM, 4);
    tables_ = new wxComboBox(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0, nullptr, wxCB_SORT);
    body_->Add(tables_, 0, wxEXPAND | wxLEFT | wxBOTTOM, 8);
    query_ = new wxRadioButton(this, wxID_ANY, text(S::kSqlQuery));
    body_->Add(query_, 0, wxBOTTOM, 4);
    queryText_ = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxSize(-1, 70), wxTE_MULTILINE);
    body_->Add(queryText_, 1, wxEXPAND | wxLEFT, 8);
    whole_->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { Switch(true); });
    query_->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { Switch(false); });
    Bind(wxEVT_WIZARD_PAGE_SHOWN, &TablePage::OnShown, this);
    Bind(wxEVT_WIZARD_PAGE_CHANGING, &TablePage::OnLeaving, this);
  }

private:
  void OnShown(wxWizardEvent&) {
    PVDataWizardModel::TableChoice choice;
    // When the model answers false, the controls keep what they held, so the user's earlier choice
    // is not overwritten.
    if (!model_.StartTablePage(choice)) return;
    tables_->Clear();
    for (const std::u16string& name : model_.Tables()) tables_->Append(wide(name));
    // Comes after the list is refilled, as Clear also empties the text field. The combo box is
    // editable, so a table that is not in the list can still be shown and typed.
    tables_->SetValue(wide(choice.table));
    queryText_->SetValue(wide(choice.query));
    (choice.wholeTable ? whole_ : query_)->SetValue(true);
    // Setting a radio button from code sends no event, so the handlers bound above do not run and
    // the fields must be switched here.
    Switch(choice.wholeTable);
  }
  // The sheet then fills the sample.
  void OnLeaving(wxWizardEvent& event) {
    // Stored in both directions, so the choice reaches the model on the way back too. Both texts
    // are passed whichever button is set.
    model_.LeaveTablePage({whole_->GetValue(), narrow(tables_->GetValue()), narrow(queryText_->GetValue())});
    // Without Skip the event would end here, and the sheet's handler, which fills the sample,
    // would not run.
    event.Skip();
  }
  // Just one of the two inputs is enabled at a time; the disabled one keeps its text.
  void Switch(bool wholeTable) {
    tables_->Enable(wholeTable);
    queryText_->Enable(!wholeTable);
  }

  wxRadioButton* whole_;
  wxComboBox* tables_;
  wxRadioButton* query_;
  wxTextCtrl* queryText_;
};

class SamplePage final : public Page {
public:
  SamplePage(wxWizard* sheet, PVDataWizardModel& model)
      : Page(sheet, model, S::kSamplePageTitle, S::kSamplePageSubtitle) {
    list_ = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(-1, 150), wxLC_REPORT | wxLC_NO_SORT_HEADER);
    body_->Add(list_, 1, wxEXPAND);
  }

  // Filled before the page is shown, so that a failing query keeps the
  // author on the page before.
  bool Fill() {
    // Clears columns as well as rows, since another table may bring different columns. After a
    // failed query the list therefore stays empty.
    list_->ClearAll();
    PVDataWizardModel::Sample sample;
    std::u16string message;
    if (!model_.MakeSample(sample, message)) {
      tell(this, message);
      return false;
    }
    const int width = PVDataWizardModel::SampleColumnWidth(list_->GetClientSize().GetWidth(), sample.columns.size());
    for (std::size_t c = 0; c < sample.columns.size(); ++c)
      list_->InsertColumn(long(c), wide(sample.columns[c]), wxLIST_FORMAT_LEFT, width);
    for (std::size_t r = 0; r < sample.rows.size(); ++r) {
      // The first cell creates the row and the others are set on the index it returns, so each
      // sample row must have at least one cell.
      const long row = list_->InsertItem(long(r), wide(sample.rows[r][0]));
      for (std::size_t c = 1; c < sample.rows[r].size(); ++c) list_->SetItem(row, long(c), wide(sample.rows[r][c]));
    }
    return true;
  }

private:
  wxListCtrl* list_;
};

// The table page moving forward fills the sample first.
class Sheet final : public wxWizard {
public:
  Sheet(wxWindow* parent, PVDataWizardModel& model)
      : wxWizard(parent, wxID_ANY, text(S::kWizardCaption),
                 watermark().IsOk() ? wxBitmap(watermark()) : wxNullBitmap, wxDefaultPosition,
                 wxDEFAULT_DIALOG_STYLE & ~wxSYSTEM_MENU) {
    source_ = new SourcePage(this, model);
    table_ = new TablePage(this, model);
    sample_ = new SamplePage(this, model);
    // Chain links both ways, giving Back as well as Next: source, table, sample.
    wxWizardPageSimple::Chain(source_, table_);
    wxWizardPageSimple::Chain(table_, sample_);
    // Every page in the page area, so that the sheet's layout holds for each.
    for (wxWizardPage* page : {static_cast<wxWizardPage*>(source_), static_cast<wxWizardPage*>(table_),
                               static_cast<wxWizardPage*>(sample_)})
      GetPageAreaSizer()->Add(page);
    SetPageSize(wxSize(460, 260));
    Bind(wxEVT_WIZARD_PAGE_CHANGING, &Sheet::OnChanging, this);
  }
  wxWizardPage* First() const { return source_; }

private:
  void OnChanging(wxWizardEvent& event) {
    event.Skip();
    // GetPage names the page being left. Going back from the table page, or finishing on the
    // sample page, runs no query.
    if (event.GetPage() == table_ && event.GetDirection() && !sample_->Fill()) event.Veto();
  }

  SourcePage* source_;
  TablePage* table_;
  SamplePage* sample_;
};

}  // namespace

PVWizardEnd pvRunWxDataWizardSheet(PVDataWizardModel& model, wxWindow* parent, void (*shown)(wxWizard&)) {
  Sheet sheet(parent, model);
  // Queued now but run only once RunWizard's event loop is going, when the first page is up. The
  // reference to the local sheet stays valid because RunWizard returns only after the wizard has
  // ended.
  if (shown) sheet.CallAfter([&sheet, shown] { shown(sheet); });
  const bool finished = sheet.RunWizard(sheet.First());
  return finished ? PVWizardEnd::kFinish : PVWizardEnd::kCancel;
}

PVWizardEnd pvRunWxDataWizard(PVDataWizardModel& model, long) {
  // Tested before any window is made, as windows need the application object.
  if (!wxTheApp) return PVWizardEnd::kCancel;
  // A window handle number is not a window of this toolkit: the sheet goes
  // over the active top-level window.
  return pvRunWxDataWizardSheet(model, wxTheApp->GetTopWindow());
}
