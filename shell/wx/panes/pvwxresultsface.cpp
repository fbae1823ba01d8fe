/*
 * Passes user actions on the results list to the pane object and carries out that object's calls
 * on the list, the buttons, the dock manager and the printer. The two point at each other: the
 * constructor ties them, and whichever goes first cuts the tie, the window in its destructor or
 * the pane through OnPaneDeleted. The event handlers therefore test pane_ before they use it.
 */
#include "shell/wx/panes/pvwxresultsface.h"

#include "platform/wx/pvwxtext.h"
#include "shell/wx/docwindow/pvwxtextprintout.h"

#include <wx/artprov.h>
#include <wx/aui/framemanager.h>
#include <wx/button.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/printdlg.h>

namespace {

constexpr int kListId = 600;
constexpr int kIconSize = 16;
constexpr int kColumnWidth = 1000;

// Severity 0 to 3: information, warning, error, fatal error.
const wxArtID kSeverityIcons[] = {wxART_INFORMATION, wxART_WARNING, wxART_ERROR, wxART_CROSS_MARK};

}  // namespace

PVWxResultsFace::PVWxResultsFace(wxWindow* parent, wxAuiManager& dock, PVResultsPane& pane,
                                 const wxString& printTitle)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(520, 200)), dock_(dock), printTitle_(printTitle), pane_(&pane),
      list_(new wxListCtrl(this, kListId, wxDefaultPosition, wxDefaultSize,
                           wxLC_REPORT | wxLC_NO_HEADER | wxLC_SINGLE_SEL)),
      goTo_(new wxButton(this, PVResultsPane::kCmdGoTo, "&Go To")),
      print_(new wxButton(this, PVResultsPane::kCmdPrint, "&Print...")),
      close_(new wxButton(this, wxID_CANCEL, "Close")) {
  BuildImageList();
  goTo_->SetSize(close_->GetSize());
  print_->SetSize(close_->GetSize());
  Bind(wxEVT_SIZE, [this](wxSizeEvent&) { LayOut(); });
  // Button events travel up to the panel, so one binding serves the three buttons. Close hides the
  // pane and keeps the window and its rows; the other ids go to the pane as commands.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
    if (!pane_) return;
    if (event.GetId() == wxID_CANCEL) pane_->Show(false);
    else pane_->HandleCommand(event.GetId());
  });
  list_->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) {
    if (pane_) pane_->GoTo();
  });
  const auto rowStateChanged = [this](wxListEvent&) {
    if (pane_) pane_->OnRowStateChanged();
  };
  list_->Bind(wxEVT_LIST_ITEM_SELECTED, rowStateChanged);
  list_->Bind(wxEVT_LIST_ITEM_DESELECTED, rowStateChanged);
  goTo_->Enable(false);
  // Tied last, when the list and buttons that the face's methods work on exist.
  pane.window = this;
  pane.SetFace(this);
}

PVWxResultsFace::~PVWxResultsFace() {
  if (!pane_) return;
  pane_->window = nullptr;
  pane_->SetFace(nullptr);
}

void PVWxResultsFace::BuildImageList() {
  // An image list marks the control as already set up, so a second call adds neither icons nor
  // another column.
  if (list_->GetImageList(wxIMAGE_LIST_SMALL)) return;
  auto* images = new wxImageList(kIconSize, kIconSize, true, 4);
  for (const wxArtID& icon : kSeverityIcons)
    images->Add(wxArtProvider::GetBitmap(icon, wxART_LIST, wxSize(kIconSize, kIconSize)));
  // AssignImageList hands the images to the control, which deletes them; SetImageList would leave
  // that to this class.
  list_->AssignImageList(images, wxIMAGE_LIST_SMALL);
  list_->InsertColumn(0, wxString(), wxLIST_FORMAT_LEFT, kColumnWidth);
}

void PVWxResultsFace::LayOut() {
  const wxSize client = GetClientSize();
  const wxSize button = close_->GetSize();
  const PVResultsLayout layout = pvResultsLayout(client.GetWidth(), client.GetHeight(), button.GetWidth(),
                                                 button.GetHeight());
  const auto place = [](wxWindow* window, const PVResultsLayout::Box& box) {
    // A small panel can give negative sizes, and wx reads -1 as "default", so they become 0.
    window->SetSize(box.x, box.y, std::max(box.width, 0), std::max(box.height, 0));
  };
  place(list_, layout.list);
  place(goTo_, layout.goTo);
  place(print_, layout.print);
  place(close_, layout.close);
}

void PVWxResultsFace::ShowFace(bool show) {
  wxAuiPaneInfo& info = dock_.GetPane(this);
  // The manager answers with an invalid pane info for a window it doesn't manage. An unchanged
  // state is left alone to spare a new dock layout.
  if (!info.IsOk() || info.IsShown() == show) return;
  info.Show(show);
  dock_.Update();
}

void PVWxResultsFace::OnPaneDeleted(bool destroyWindow) {
  pane_ = nullptr;
  if (!destroyWindow) return;
  // The manager must forget the window before it is destroyed, or its next layout would use a dead
  // pointer.
  dock_.DetachPane(this);
  dock_.Update();
  Destroy();
}

void PVWxResultsFace::DeleteAllRows() { list_->DeleteAllItems(); }

void PVWxResultsFace::AddRow(const PVResultsRow& row) {
  // Severity is also the index into the image list: 3 gives the cross mark, while 4 or -1 gives a
  // row without an icon.
  const int image = row.severity >= 0 && row.severity < 4 ? row.severity : -1;
  list_->InsertItem(list_->GetItemCount(), pvToWx(row.text), image);
}

int PVWxResultsFace::GetSelectedRow() const {
  // Gives -1 when no row is selected.
  return static_cast<int>(list_->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
}

void PVWxResultsFace::EnableGoTo(bool enable) {
  if (goTo_->IsEnabled() != enable) goTo_->Enable(enable);
}

bool PVWxResultsFace::PrintText(const std::u16string& text) {
  wxPrintDialogData data;
  data.SetAllPages(true);
  data.EnableSelection(false);
  data.EnablePageNumbers(false);
  data.EnablePrintToFile(false);
  wxPrinter printer(&data);
  PVWxTextPrintout printout(text, printTitle_);
  // The last argument shows the print dialog first. False covers a cancelled dialog as well as a
  // failed print job.
  return printer.Print(this, &printout, true);
}
