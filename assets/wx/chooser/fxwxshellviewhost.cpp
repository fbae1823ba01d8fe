/*
 * Fills a list control from the rows of an FXFolderView, under a toolbar that switches the view
 * mode, refreshes and opens a menu. FolderChosen brings in a path, view_ supplies its rows, and
 * Fill rebuilds the list so that an item's index is also its row's index; the activation,
 * selection and menu code rely on that match. Toolbar and menu share command ids and meet in
 * OnTool. After a change of mode_ or of view_'s rows, Fill has to run. While frame_ or treeCommand
 * is unset, the steps that need it are left out.
 */
#include "assets/wx/chooser/fxwxshellviewhost.h"

#include "assets/shellview/fxshellbrowserframe.h"
#include "assets/shellview/fxshellviewmessages.h"
#include "base/core/pvformat.h"
#include "platform/wx/pvwxtext.h"

#include <wx/artprov.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>

#include <cstdint>

namespace {

wxString text(std::uint16_t number) {
  std::u16string shown;
  return pvToWx(pvFormatMessageString(shown, number));
}

long styleOf(FXFolderView::Mode mode) {
  switch (mode) {
    case FXFolderView::Mode::kIcon: return wxLC_ICON;
    case FXFolderView::Mode::kList: return wxLC_LIST;
    default: return wxLC_REPORT;
  }
}

// Has to pair with styleOf: the id returned here is the button or menu item that gets marked while
// the list has that mode's style.
int commandOf(FXFolderView::Mode mode) {
  switch (mode) {
    case FXFolderView::Mode::kIcon: return FXWxShellViewHost::kIconsCommand;
    case FXFolderView::Mode::kList: return FXWxShellViewHost::kListCommand;
    default: return FXWxShellViewHost::kDetailsCommand;
  }
}

}  // namespace

FXWxShellViewHost::FXWxShellViewHost(wxWindow* parent, const FXNamespace& space)
    : wxPanel(parent, wxID_ANY), view_(space) {
  SetName("FXShellViewHost");
  toolbar_ = new wxToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTB_HORIZONTAL | wxTB_FLAT);
  const wxSize size(16, 16);
  auto addRadio = [&](int command, std::uint16_t label, const wxArtID& art) {
    toolbar_->AddRadioTool(command, text(label), wxArtProvider::GetBitmap(art, wxART_TOOLBAR, size), wxNullBitmap,
                           text(label));
  };
  auto addTool = [&](int command, std::uint16_t label, const wxArtID& art) {
    toolbar_->AddTool(command, text(label), wxArtProvider::GetBitmap(art, wxART_TOOLBAR, size), text(label));
  };
  // Adjacent radio tools form one group in which pressing one releases the others, so these three
  // must stay together; the separator ends the group.
  addRadio(kIconsCommand, fxshellviewmsg::kIconsView, wxART_LIST_VIEW);
  addRadio(kListCommand, fxshellviewmsg::kListView, wxART_LIST_VIEW);
  addRadio(kDetailsCommand, fxshellviewmsg::kDetailsView, wxART_REPORT_VIEW);
  toolbar_->AddSeparator();
  addTool(kUpOneLevelCommand, fxshellviewmsg::kUpOneLevel, wxART_GO_DIR_UP);
  addTool(kRefreshCommand, fxshellviewmsg::kRefreshView, wxART_REDO);
  addTool(kViewMenuCommand, fxshellviewmsg::kViewMenu, wxART_HELP_SETTINGS);
  // Realize comes after the last tool, since tools added later would not show until it ran again.
  toolbar_->Realize();
  list_ = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, styleOf(mode_) | wxBORDER_NONE);
  // The order of the images matters: Fill uses 0 for a folder and 1 for a file, in the small and
  // the large list alike.
  auto* small = new wxImageList(16, 16, true);
  small->Add(wxArtProvider::GetBitmap(wxART_FOLDER, wxART_LIST, size));
  small->Add(wxArtProvider::GetBitmap(wxART_NORMAL_FILE, wxART_LIST, size));
  // AssignImageList hands ownership to the list control, so the image list is not deleted here.
  list_->AssignImageList(small, wxIMAGE_LIST_SMALL);
  auto* large = new wxImageList(32, 32, true);
  large->Add(wxArtProvider::GetBitmap(wxART_FOLDER, wxART_LIST, wxSize(32, 32)));
  large->Add(wxArtProvider::GetBitmap(wxART_NORMAL_FILE, wxART_LIST, wxSize(32, 32)));
  list_->AssignImageList(large, wxIMAGE_LIST_NORMAL);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(toolbar_, 0, wxEXPAND);
  sizer->Add(list_, 1, wxEXPAND);
  SetSizer(sizer);
  list_->Bind(wxEVT_LIST_ITEM_ACTIVATED, &FXWxShellViewHost::OnActivated, this);
  list_->Bind(wxEVT_LIST_ITEM_SELECTED, &FXWxShellViewHost::OnSelected, this);
  toolbar_->Bind(wxEVT_TOOL, &FXWxShellViewHost::OnTool, this);
}

bool FXWxShellViewHost::HasFocusInside() const {
  const wxWindow* focus = wxWindow::FindFocus();
  return focus && (focus == this || IsDescendant(const_cast<wxWindow*>(focus)));
}

// The mode is read before Fill, which picks style and columns by it. Without a frame the previous
// folder's mode stays. ToggleTool sends no tool event, so marking the button does not run SetMode
// and save the mode again.
void FXWxShellViewHost::FolderChosen(const std::u16string& path) {
  view_.ShowFolder(path);
  if (frame_) mode_ = frame_->GetViewMode(path);
  toolbar_->ToggleTool(commandOf(mode_), true);
  Fill();
}

void FXWxShellViewHost::RefreshView() {
  view_.Refresh();
  Fill();
}

void FXWxShellViewHost::SetMode(FXFolderView::Mode mode) {
  mode_ = mode;
  if (frame_) frame_->SaveViewMode(view_.GetFolder(), mode);
  toolbar_->ToggleTool(commandOf(mode_), true);
  Fill();
}

void FXWxShellViewHost::Fill() {
  list_->Freeze();
  // ClearAll drops the columns as well as the items; otherwise each Fill in details mode would
  // append four more.
  list_->ClearAll();
  // The call replaces the whole style, so the border flag has to be given again.
  list_->SetWindowStyleFlag(styleOf(mode_) | wxBORDER_NONE);
  if (mode_ == FXFolderView::Mode::kDetails) {
    list_->AppendColumn(text(fxshellviewmsg::kNameColumn), wxLIST_FORMAT_LEFT, 160);
    list_->AppendColumn(text(fxshellviewmsg::kSizeColumn), wxLIST_FORMAT_RIGHT, 70);
    list_->AppendColumn(text(fxshellviewmsg::kTypeColumn), wxLIST_FORMAT_LEFT, 90);
    list_->AppendColumn(text(fxshellviewmsg::kModifiedColumn), wxLIST_FORMAT_LEFT, 130);
  }
  const std::vector<FXFolderView::Row>& rows = view_.GetRows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const FXFolderView::Row& row = rows[i];
    // Inserting in row order into an empty list keeps index equal to i. With rows docs and
    // notes.txt, item 1 is rows[1] and gets image 1.
    const long index = list_->InsertItem(static_cast<long>(i), pvToWx(row.name), row.folder ? 0 : 1);
    if (mode_ != FXFolderView::Mode::kDetails) continue;
    list_->SetItem(index, 1, pvToWx(row.size));
    list_->SetItem(index, 2, pvToWx(row.type));
    list_->SetItem(index, 3, pvToWx(row.modified));
  }
  list_->Thaw();
  // A refilled list has no selection, so the status is asked for with -1 instead of a row.
  if (frame_) frame_->SetStatusText(view_.StatusText(-1));
}

void FXWxShellViewHost::OnActivated(wxListEvent& event) {
  const long index = event.GetIndex();
  const std::vector<FXFolderView::Row>& rows = view_.GetRows();
  if (!frame_ || index < 0 || static_cast<std::size_t>(index) >= rows.size()) return;
  // Copied: browsing the tree refills the rows.
  const std::u16string path = rows[static_cast<std::size_t>(index)].path;
  frame_->DefaultCommand(path);
}

void FXWxShellViewHost::OnSelected(wxListEvent& event) {
  if (frame_) frame_->SetStatusText(view_.StatusText(static_cast<int>(event.GetIndex())));
}

void FXWxShellViewHost::OnTool(wxCommandEvent& event) {
  switch (event.GetId()) {
    case kIconsCommand: SetMode(FXFolderView::Mode::kIcon); break;
    case kListCommand: SetMode(FXFolderView::Mode::kList); break;
    case kDetailsCommand: SetMode(FXFolderView::Mode::kDetails); break;
    case kRefreshCommand:
      // The tree refreshes first, then the list reads its rows again.
      if (treeCommand) treeCommand(kRefreshCommand);
      RefreshView();
      break;
    case kUpOneLevelCommand:
      if (treeCommand) treeCommand(kUpOneLevelCommand);
      break;
    case kViewMenuCommand: ShowViewMenu(); break;
    default: event.Skip();
  }
}

void FXWxShellViewHost::ShowViewMenu() {
  wxMenu menu;
  // Gives -1 when nothing is selected, which greys the open entry.
  const long chosen = list_->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
  menu.Append(1, text(fxshellviewmsg::kOpenEntry))->Enable(chosen >= 0);
  menu.AppendSeparator();
  menu.AppendRadioItem(kIconsCommand, text(fxshellviewmsg::kIconsView));
  menu.AppendRadioItem(kListCommand, text(fxshellviewmsg::kListView));
  menu.AppendRadioItem(kDetailsCommand, text(fxshellviewmsg::kDetailsView));
  menu.Check(commandOf(mode_), true);
  menu.AppendSeparator();
  menu.Append(kUpOneLevelCommand, text(fxshellviewmsg::kUpOneLevel));
  menu.Append(kRefreshCommand, text(fxshellviewmsg::kRefreshView));
  // The menu drops from the toolbar's lower left corner. The call returns when the user has
  // chosen, with wxID_NONE if the menu was dismissed.
  const int id = GetPopupMenuSelectionFromUser(menu, toolbar_->GetPosition() + wxPoint(0, toolbar_->GetSize().y));
  if (id == 1 && frame_ && chosen >= 0) {
    const std::u16string path = view_.GetRows()[static_cast<std::size_t>(chosen)].path;
    frame_->DefaultCommand(path);
    return;
  }
  if (id == wxID_NONE) return;
  // The other ids are the toolbar's own, so a made-up tool event gives a menu choice the same
  // effect as its button.
  wxCommandEvent tool(wxEVT_TOOL, id);
  OnTool(tool);
}
