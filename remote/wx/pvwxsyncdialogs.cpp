/*
 * Runs a folder synchronisation through three dialogs. The options dialog moves values between its
 * controls and a form, and for each run it opens a modal run dialog on the options the form
 * prepared. The run dialog is the engine's view: it shows progress, asks whether to go on after an
 * error, and opens the confirmation dialog when the engine wants the plan confirmed. The result
 * and log go back to the options dialog, which stays open for another run.
 */
#include "remote/wx/pvwxsyncdialogs.h"

#include "platform/text/pvutf.h"
#include "platform/wx/pvwxtext.h"
#include "remote/ftp/session/pvftpmessages.h"
#include "remote/ftp/sync/pvsyncconfirm.h"
#include "remote/ftp/sync/pvsyncoptionsform.h"
#include "remote/wx/pvftplogwnd.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dirdlg.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/renderer.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

enum ConfirmControl { kList = 28273, kCheckSelected = 28275, kUncheckSelected = 28276, kCheckAll = 28230,
                      kUncheckAll = 28231 };
enum OptionsControl { kRemoteFolder = 28252, kLocalFolder = 28253, kUpload = 28254, kDownload = 28255,
                      kBoth = 28256, kBrowse = 28257, kDeleteOrphans = 28258, kExistingOnly = 28259,
                      kIgnoreDates = 28260, kPreviewOnly = 28262, kSkipOrphans = 28265, kUseFilters = 28266,
                      kShowFilters = 28267, kFiltersText = 28268 };

// The list's three pictures: unchecked, checked copy, checked deletion, at
// the positions the rows ask for.
wxImageList* makeRowImages(wxWindow* window) {
  // Add appends, so the loop number becomes the picture's index and must agree with the image
  // constants of PVSyncConfirmation. The last argument is only the initial capacity.
  auto* images = new wxImageList(16, 16, true, 9);
  for (int image = 0; image <= PVSyncConfirmation::kCheckedDeletion; ++image) {
    wxBitmap bitmap(16, 16);
    {
      // The inner block destroys the DC before Add uses the bitmap, because a bitmap must not be
      // used elsewhere while it is still selected into a DC.
      wxMemoryDC dc(bitmap);
      dc.SetBackground(*wxWHITE_BRUSH);
      dc.Clear();
      const int flags = image == PVSyncConfirmation::kUnchecked ? 0 : int(wxCONTROL_CHECKED);
      wxRendererNative::Get().DrawCheckBox(window, dc, wxRect(1, 1, 14, 14), flags);
      if (image == PVSyncConfirmation::kCheckedDeletion) {
        dc.SetPen(wxPen(*wxRED, 2));
        dc.DrawLine(3, 13, 13, 3);
      }
    }
    images->Add(bitmap);
  }
  return images;
}

}  // namespace

// ---- the run ----

PVWxSyncRunDlg::PVWxSyncRunDlg(wxWindow* parent, PVSyncOptions options)
    : wxDialog(parent, wxID_ANY, "Remote Synchronization"), options_(std::move(options)),
      engine_(std::make_shared<PVSyncEngine>(options_, *this)),
      lines_(*this, "Cancel", [this] { engine_->Cancel(); }) {}

PVWxSyncRunDlg::~PVWxSyncRunDlg() = default;

int PVWxSyncRunDlg::ShowModal() {
  lines_.StartAnimation();
  // Queued, so that the engine starts once the modal loop is running. Started directly, it could
  // ask questions or report its end before there is a modal state to end.
  CallAfter([this] { engine_->Start(); });
  return wxDialog::ShowModal();
}

void PVWxSyncRunDlg::ShowAction(std::u16string_view text) { lines_.ShowAction(text); }
void PVWxSyncRunDlg::ShowBytes(std::u16string_view text) { lines_.ShowDetail(text); }

void PVWxSyncRunDlg::ShowCopied(std::uint64_t copied, std::uint64_t total, int percent, bool starting) {
  // Shares the detail line with ShowBytes, so the later of the two calls is what the user sees.
  lines_.ShowDetail(pvFtpCopiedText(copied, total, percent, starting));
}

void PVWxSyncRunDlg::ShowCount(std::size_t started, std::size_t count) {
  // With started 3 and count 12 the line reads "3 of 12 files/folders synchronized."
  lines_.ShowCounts(pvFromUtf8(std::to_string(started) + " of " + std::to_string(count) + " files/folders synchronized."));
}

void PVWxSyncRunDlg::SetOverall(std::size_t value, std::size_t range) { lines_.SetOverall(value, range); }
void PVWxSyncRunDlg::SetFilePercent(int percent) { lines_.SetFilePercent(percent); }

bool PVWxSyncRunDlg::AskContinue(std::u16string_view errorText) {
  // Blocks until the user has answered; an answer other than Yes ends in false.
  return wxMessageBox(pvToWx(errorText), "Synchronization Error", wxYES_NO | wxICON_QUESTION, this) == wxYES;
}

bool PVWxSyncRunDlg::Confirm(PVSyncActions& actions, std::u16string& log) {
  PVWxSyncConfirmDlg confirm(this, actions, options_.serverName);
  // On Cancel the log argument stays untouched. On OK the dialog has already applied the choices,
  // so the removed log is ready to read.
  if (confirm.ShowModal() != wxID_OK) return false;
  log = confirm.RemovedLog();
  return true;
}

void PVWxSyncRunDlg::End(int result) {
  // Queued, so that the engine's call returns before the dialog closes. The modal state is tested
  // when the queued call runs, since EndModal is valid only for a dialog that is still modal.
  CallAfter([this, result] {
    if (IsModal()) EndModal(result);
  });
}

// ---- the confirmation ----

PVWxSyncConfirmDlg::PVWxSyncConfirmDlg(wxWindow* parent, PVSyncActions& actions, std::u16string serverName)
    : wxDialog(parent, wxID_ANY, "Confirm Synchronization", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      confirmation_(std::make_unique<PVSyncConfirmation>(actions, std::move(serverName))) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  list_ = new wxListCtrl(this, kList, wxDefaultPosition, wxSize(560, 300), wxLC_REPORT);
  // AssignImageList, unlike SetImageList, makes the list the owner of the pictures, so nothing
  // here deletes them.
  list_->AssignImageList(makeRowImages(this), wxIMAGE_LIST_SMALL);
  list_->AppendColumn("Name", wxLIST_FORMAT_LEFT, 150);
  list_->AppendColumn("Action", wxLIST_FORMAT_LEFT, 100);
  list_->AppendColumn("Directory", wxLIST_FORMAT_LEFT, 300);
  column->Add(list_, 1, wxALL | wxEXPAND, 8);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  const std::pair<int, const char*> checks[] = {{kCheckSelected, "&Check"}, {kUncheckSelected, "&Uncheck"},
                                                {kCheckAll, "Check &All"}, {kUncheckAll, "Uncheck A&ll"}};
  for (const auto& [id, label] : checks) buttons->Add(new wxButton(this, id, label), 0, wxRIGHT, 4);
  buttons->AddStretchSpacer();
  buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxRIGHT, 4);
  buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"));
  column->Add(buttons, 0, wxALL | wxEXPAND, 8);
  SetSizerAndFit(column);
  // Comes after the columns are added, since Fill writes texts into columns 1 and 2.
  Fill();
  // One handler serves all the buttons. The four check commands leave the switch and refill the
  // list; OK returns without a refill, and Cancel is skipped on to wxDialog's own handling.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
    switch (event.GetId()) {
      case kCheckSelected: confirmation_->SetChecked(SelectedRows(), true); break;
      case kUncheckSelected: confirmation_->SetChecked(SelectedRows(), false); break;
      case kCheckAll: confirmation_->SetAllChecked(true); break;
      case kUncheckAll: confirmation_->SetAllChecked(false); break;
      case wxID_OK:
        // Stored before the dialog ends, so that RemovedLog has its text when ShowModal returns.
        removed_ = confirmation_->Apply();
        EndModal(wxID_OK);
        return;
      default: event.Skip(); return;
    }
    Fill();
  });
  list_->Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& event) {
    // The column number is cast straight to the enum, so the enum's values must match the order in
    // which the columns were appended.
    confirmation_->SortBy(PVSyncConfirmation::Column(event.GetColumn()));
    Fill();
  });
  // Bound on the list itself, because key and mouse events do not travel up to the parent window
  // as command events do.
  list_->Bind(wxEVT_KEY_DOWN, &PVWxSyncConfirmDlg::OnKey, this);
  list_->Bind(wxEVT_LEFT_DOWN, &PVWxSyncConfirmDlg::OnClick, this);
}

PVWxSyncConfirmDlg::~PVWxSyncConfirmDlg() = default;

void PVWxSyncConfirmDlg::Fill() {
  // Deleting the items loses the selection, so the row numbers are saved first and set again at
  // the end. What is kept is positions, not files.
  const std::vector<std::size_t> selected = SelectedRows();
  list_->DeleteAllItems();
  for (std::size_t row = 0; row < confirmation_->Rows().size(); ++row) {
    const long item = list_->InsertItem(long(row), pvToWx(confirmation_->Text(row, PVSyncConfirmation::kName)),
                                        confirmation_->ImageOf(row));
    list_->SetItem(item, 1, pvToWx(confirmation_->Text(row, PVSyncConfirmation::kAction)));
    list_->SetItem(item, 2, pvToWx(confirmation_->Text(row, PVSyncConfirmation::kDirectory)));
  }
  // The bound leaves out saved rows that no longer exist if the list has become shorter.
  for (const std::size_t row : selected)
    if (row < confirmation_->Rows().size()) list_->SetItemState(long(row), wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

std::vector<std::size_t> PVWxSyncConfirmDlg::SelectedRows() const {
  std::vector<std::size_t> rows;
  // The search begins after the given item, so -1 starts it at the first row, and -1 comes back
  // when no selected row is left. With rows 1 and 4 selected the result is 1, 4.
  for (long item = -1; (item = list_->GetNextItem(item, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) != -1;)
    rows.push_back(std::size_t(item));
  return rows;
}

void PVWxSyncConfirmDlg::OnKey(wxKeyEvent& event) {
  // Other keys are skipped, so that the list keeps its own handling of them, such as moving with
  // the arrows.
  if (event.GetKeyCode() != WXK_SPACE) {
    event.Skip();
    return;
  }
  confirmation_->ToggleSelected(SelectedRows());
  Fill();
}

void PVWxSyncConfirmDlg::OnClick(wxMouseEvent& event) {
  int flags = 0;
  const long item = list_->HitTest(event.GetPosition(), flags);
  // Skipped before the test, so that the list still selects the row wherever the click fell. Only
  // a click on the picture goes on to flip the check.
  event.Skip();
  if (item < 0 || !(flags & wxLIST_HITTEST_ONITEMICON)) return;
  confirmation_->Flip(std::size_t(item));
  // Fill deletes and recreates the items, so it waits until the list has finished handling this
  // click.
  CallAfter([this] { Fill(); });
}

// ---- the options ----

PVWxSyncOptionsDlg::PVWxSyncOptionsDlg(wxWindow* parent, const PVFtpItem& folder, std::u16string localFolder)
    : wxDialog(parent, wxID_ANY, "Remote Synchronization"),
      form_(std::make_unique<PVSyncOptionsForm>(folder)),
      log_(new PVFtpLogWnd(u"Remote Synchronization Log", nullptr)) {
  form_->localFolder = std::move(localFolder);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(new wxStaticText(this, kRemoteFolder, pvToWx(form_->RemoteFolderText())), 0, wxALL, 8);
  auto* folderRow = new wxBoxSizer(wxHORIZONTAL);
  // Created empty; ShowControls puts the form's folder into it further down.
  localFolder_ = new wxTextCtrl(this, kLocalFolder, "", wxDefaultPosition, wxSize(360, -1));
  folderRow->Add(localFolder_, 1, wxRIGHT, 4);
  folderRow->Add(new wxButton(this, kBrowse, "&Browse..."));
  column->Add(folderRow, 0, wxLEFT | wxRIGHT | wxEXPAND, 8);
  // wxRB_GROUP opens the group and the next two buttons join it by being created after it. A
  // button's index in directions_ is the form's direction value: 0 upload, 1 download, 2 both
  // ways.
  directions_[0] = new wxRadioButton(this, kUpload, "&Upload local to remote", wxDefaultPosition, wxDefaultSize,
                                     wxRB_GROUP);
  directions_[1] = new wxRadioButton(this, kDownload, "&Download remote to local");
  directions_[2] = new wxRadioButton(this, kBoth, "Synchronize &both ways");
  for (wxRadioButton* radio : directions_) column->Add(radio, 0, wxLEFT | wxTOP, 8);
  deleteOrphans_ = new wxCheckBox(this, kDeleteOrphans, "Delete files that exist only at the &destination");
  existingOnly_ = new wxCheckBox(this, kExistingOnly, "Copy only files that &exist at the destination");
  ignoreDates_ = new wxCheckBox(this, kIgnoreDates, "&Ignore dates");
  previewOnly_ = new wxCheckBox(this, kPreviewOnly, "&Preview only");
  skipOrphans_ = new wxCheckBox(this, kSkipOrphans, "Skip files no document links to");
  useFilters_ = new wxCheckBox(this, kUseFilters, "Use the site's &filters");
  for (wxCheckBox* box : {deleteOrphans_, existingOnly_, ignoreDates_, previewOnly_, skipOrphans_, useFilters_})
    column->Add(box, 0, wxLEFT | wxTOP, 8);
  skipOrphans_->Disable();  // no service here knows which documents link to a file
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, kShowFilters, "Show Fil&ters..."));
  buttons->AddStretchSpacer();
  buttons->Add(new wxButton(this, wxID_OK, "&Synchronize"), 0, wxRIGHT, 4);
  buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"));
  column->Add(buttons, 0, wxALL | wxEXPAND, 8);
  SetSizerAndFit(column);
  // Needs the controls above to exist: it writes the form into them and, through
  // EnableForDirection, reads them back.
  ShowControls();
  for (wxRadioButton* radio : directions_)
    radio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { EnableForDirection(); });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    // Brings unsaved edits into the form first. Without this, ShowControls at the end would put
    // the form's older values over what the user has typed or ticked.
    ReadControls();
    const wxString chosen = wxDirSelector("Browse for Local Synchronization Folder", pvToWx(form_->localFolder), 0,
                                          wxDefaultPosition, this);
    // An empty answer means the folder choice was cancelled, and the folder stays as it was.
    if (!chosen.empty()) form_->localFolder = pvFromWx(chosen);
    ShowControls();
  }, kBrowse);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    wxDialog viewer(this, wxID_ANY, "Site Filters");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxTextCtrl(&viewer, kFiltersText, pvToWx(form_->FiltersText()), wxDefaultPosition, wxSize(300, 160),
                              wxTE_MULTILINE | wxTE_READONLY),
               1, wxALL | wxEXPAND, 8);
    sizer->Add(viewer.CreateButtonSizer(wxOK), 0, wxALL | wxEXPAND, 8);
    viewer.SetSizerAndFit(sizer);
    viewer.ShowModal();
  }, kShowFilters);
  // The event is not skipped, so wxDialog's default handling of OK does not close the window.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Run(); }, wxID_OK);
}

// Top-level windows go through Destroy rather than delete, which lets wxWidgets deal with events
// still pending for them.
PVWxSyncOptionsDlg::~PVWxSyncOptionsDlg() { log_->Destroy(); }

std::int32_t PVWxSyncOptionsDlg::ResultFlags() const { return form_->ResultFlags(); }

void PVWxSyncOptionsDlg::ReadControls() {
  form_->localFolder = pvFromWx(localFolder_->GetValue());
  // If no button is set, the form keeps its earlier direction.
  for (int d = 0; d < 3; ++d)
    if (directions_[d]->GetValue()) form_->direction = d;
  form_->deleteOrphans = deleteOrphans_->GetValue();
  form_->existingOnly = existingOnly_->GetValue();
  form_->ignoreDates = ignoreDates_->GetValue();
  form_->previewOnly = previewOnly_->GetValue();
  form_->useSiteFilters = useFilters_->GetValue();
}

void PVWxSyncOptionsDlg::ShowControls() {
  // ChangeValue sends no text event, unlike SetValue.
  localFolder_->ChangeValue(pvToWx(form_->localFolder));
  // Clamped because it indexes an array of three: a direction of 5 selects "both ways" and -1
  // selects upload. The read in EnableForDirection then stores the clamped value in the form.
  directions_[std::clamp(form_->direction, 0, 2)]->SetValue(true);
  deleteOrphans_->SetValue(form_->deleteOrphans);
  existingOnly_->SetValue(form_->existingOnly);
  ignoreDates_->SetValue(form_->ignoreDates);
  previewOnly_->SetValue(form_->previewOnly);
  useFilters_->SetValue(form_->useSiteFilters);
  EnableForDirection();
}

void PVWxSyncOptionsDlg::EnableForDirection() {
  // A click changes only the control, and DirectionAllowsOptions judges the form, so the form must
  // be brought up to date first. Disabling a box does not clear its tick.
  ReadControls();
  for (wxCheckBox* box : {existingOnly_, ignoreDates_, deleteOrphans_}) box->Enable(form_->DirectionAllowsOptions());
}

void PVWxSyncOptionsDlg::Run() {
  ReadControls();
  const std::optional<PVSyncOptions> options = form_->PrepareRun();
  // Without options there is no run. If the local folder is empty, the focus goes to its field.
  if (!options) {
    if (form_->localFolder.empty()) localFolder_->SetFocus();
    return;
  }
  PVWxSyncRunDlg run(this, *options);
  const int result = run.ShowModal();
  // Read while the run dialog still exists, as the log comes from its engine. The text is added
  // after each run, but the window comes forward only when ReportResult asks for it.
  log_->AppendConversation(run.Log());
  if (form_->ReportResult(result)) {
    if (log_->IsIconized()) log_->Iconize(false);
    log_->Show();
    log_->Raise();
  }
  // The button keeps its id wxID_CANCEL, so under the new label it still closes the dialog.
  if (wxWindow* cancel = FindWindow(wxID_CANCEL)) cancel->SetLabel("Don&e");
}
