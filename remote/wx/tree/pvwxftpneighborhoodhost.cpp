/*
 * Shows the remote directory of the activated tree node as rows beside the tree, and opens, makes
 * and renames entries from there. An activation sets shown_ and lists it through the panel's own
 * session. Requests start in Request, which marks the list busy, and their results come back
 * through FilesTarget to OnCompletion, which clears the mark before it acts. A listing fills the
 * rows and entries_ in step, so a row's index finds its entry. Folders made or renamed are
 * reported to the tree, and each successful change lists shown_ again.
 */
#include "remote/wx/tree/pvwxftpneighborhoodhost.h"

#include "platform/text/pvmessagetexts.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"
#include "platform/wx/pvwxtext.h"
#include "remote/ftp/neighborhood/pvftpconfig.h"
#include "remote/ftp/paths/pvftppaths.h"
#include "remote/ftp/pvftplistparser.h"
#include "remote/ftp/tree/pvftptreemessages.h"
#include "remote/ftp/tree/pvftptreerules.h"
#include "remote/wx/pvftpneighborhoodlog.h"
#include "resources/pvmenuresource.h"

#include <wx/artprov.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/splitter.h>

#include <algorithm>

namespace {

// The values are indexes into the image list, so the constructor must add its bitmaps in this
// order.
enum RowImage { kFolderImage, kFileImage };

// The list's own commands, with the texts of the tree's menu.
wxMenu* listMenu() {
  auto* menu = new wxMenu;
  const std::optional<std::vector<PVMenuItem>> resource = pvLoadMenuResource(FtpFoldersTree::kContextMenu);
  if (!resource || resource->empty()) return menu;
  for (const PVMenuItem& item : resource->front().children)
    if (item.command == FtpFoldersTree::kNewFolder || item.command == FtpFoldersTree::kRename)
      menu->Append(item.command, pvToWx(item.text), pvToWx(item.help));
  return menu;
}

}  // namespace

// Hands the session's completions to the host. It keeps a plain reference, so it must not be
// called once the host is gone.
class PVWxFtpNeighborhoodHost::FilesTarget : public PVFtpNotifyTarget {
public:
  explicit FilesTarget(PVWxFtpNeighborhoodHost& host) : host_(host) {}
  void OnFtpCompletion(const PVFtpCompletion& completion) override { host_.OnCompletion(completion); }

private:
  PVWxFtpNeighborhoodHost& host_;
};

PVWxFtpNeighborhoodHost::PVWxFtpNeighborhoodHost(wxWindow* parent, PVAppProfile* profile)
    : wxPanel(parent), holder_(std::make_unique<PVFtpNeighborhoodLog>(profile)),
      target_(std::make_shared<FilesTarget>(*this)) {
  auto* split = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_LIVE_UPDATE);
  tree_ = new FtpFoldersTree(split, holder_.get(), this);
  files_ = new wxListCtrl(split, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                          wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_EDIT_LABELS);
  auto* images = new wxImageList(16, 16, true);
  images->Add(wxArtProvider::GetBitmap(wxART_FOLDER, wxART_OTHER, wxSize(16, 16)));
  images->Add(wxArtProvider::GetBitmap(wxART_NORMAL_FILE, wxART_OTHER, wxSize(16, 16)));
  // AssignImageList gives the images to the control, which deletes them; with SetImageList that
  // would be left to this class.
  files_->AssignImageList(images, wxIMAGE_LIST_SMALL);
  files_->AppendColumn("Name", wxLIST_FORMAT_LEFT, 180);
  files_->AppendColumn("Size", wxLIST_FORMAT_RIGHT, 80);
  files_->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent& event) { OpenRow(event.GetIndex()); });
  files_->Bind(wxEVT_LIST_END_LABEL_EDIT, &PVWxFtpNeighborhoodHost::OnListEndEdit, this);
  files_->Bind(wxEVT_LIST_BEGIN_LABEL_EDIT, [this](wxListEvent& event) {
    if (holder_->IsBusy()) event.Veto();
  });
  files_->Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent&) {
    std::unique_ptr<wxMenu> menu(listMenu());
    menu->Enable(FtpFoldersTree::kNewFolder, shown_.IsServerOrDirectory() && !holder_->IsBusy());
    menu->Enable(FtpFoldersTree::kRename, files_->GetSelectedItemCount() == 1 && !holder_->IsBusy());
    // The call waits for the menu and returns the chosen id, or wxID_NONE, instead of sending a
    // command event, so the action follows right here. Rename was enabled only for exactly one
    // selected row, so the search from -1 finds that row.
    const int chosen = files_->GetPopupMenuSelectionFromUser(*menu);
    if (chosen == FtpFoldersTree::kNewFolder) MakeFolder();
    if (chosen == FtpFoldersTree::kRename) files_->EditLabel(files_->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
  });
  split->SplitVertically(tree_, files_, 220);
  split->SetMinimumPaneSize(80);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(split, 1, wxEXPAND);
  SetSizer(column);
  SetSize(520, 360);
  holder_->SetList(this);
}

PVWxFtpNeighborhoodHost::~PVWxFtpNeighborhoodHost() {
  DestroyChildren();  // the tree before the holder it reports to
  session_.Abort();
  holder_->SetList(nullptr);
  PVFtpConfig::DeleteInstance();
}

void PVWxFtpNeighborhoodHost::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  tree_->Initialize();
}

// ---- the tree's notices ----

void PVWxFtpNeighborhoodHost::OnNodeActivated(const PVFtpItem& item, bool) {
  // The old rows go at once, before the new listing arrives, so that none of them can be opened or
  // renamed against the new shown_. A node that is neither server nor directory leaves the list
  // empty.
  files_->DeleteAllItems();
  entries_.clear();
  shown_ = item;
  if (item.IsServerOrDirectory()) ListFiles(item);
}

void PVWxFtpNeighborhoodHost::OnRefreshNeeded() {
  if (shown_.IsServerOrDirectory()) ListFiles(shown_);
}

bool PVWxFtpNeighborhoodHost::ShowTreeMenu(const wxPoint& at) {
  wxMenu menu;
  tree_->AppendContextMenu(menu);
  const int chosen = tree_->GetPopupMenuSelectionFromUser(menu, at);
  // A menu closed without a choice still counts as shown; false would make the tree open its own
  // menu as well.
  if (chosen == wxID_NONE) return true;
  // The command runs once the menu's own handling is over; the tree keeps
  // the right-clicked node selected for it until then.
  pending_ = chosen;
  // IsCommandPending answers true for the chosen command until this runs. The mark is cleared
  // first because the command is then no longer waiting.
  CallAfter([this, chosen] {
    pending_ = 0;
    RunTreeCommand(chosen);
  });
  return true;
}

std::optional<bool> PVWxFtpNeighborhoodHost::CommandState(int command) {
  // The holder's rules first (commands off while the tree or the list works), then the tree's own.
  wxUpdateUIEvent update(command);
  // Both conditions are needed: a handler took the event, and it called Enable. A handler that
  // changed only the text, say, leaves the decision to the tree.
  if (holder_->ProcessEvent(update) && update.GetSetEnabled()) return update.GetEnabled();
  return std::nullopt;
}

void PVWxFtpNeighborhoodHost::RunTreeCommand(int command) {
  // An empty optional does not compare equal to false, so only an explicit refusal stops the
  // command. No command will then use the saved selection, so it is restored here.
  if (CommandState(command) == false) {
    tree_->RestoreSavedSelection();
    return;
  }
  if (tree_->RunCommand(command) || command != FtpFoldersTree::kNewFolder) return;
  if (shown_.IsServerOrDirectory()) MakeFolder();  // the route went on to the list
}

// ---- the list's requests ----

bool PVWxFtpNeighborhoodHost::Request(const std::function<bool(PVFtpSession::Target)>& request) {
  // A refusal here leaves the busy mark alone, since it belongs to the request still running. Past
  // this point the mark is set before the start and taken back if the start fails; after a good
  // start OnCompletion clears it.
  if (session_.IsBusy()) return false;
  holder_->SetListBusy(true);
  session_.Configure(shown_.serverName);
  if (request(target_)) return true;
  holder_->SetListBusy(false);
  return false;
}

// listed_ changes only when the request was accepted; otherwise the answer still to come belongs
// to the earlier node and must be matched against that one.
void PVWxFtpNeighborhoodHost::ListFiles(const PVFtpItem& item) {
  // While the list works, the completion lists the directory shown by then.
  if (Request([&](PVFtpSession::Target target) { return session_.List(target, kFilesListed, item.remotePath); }))
    listed_ = item;
}

void PVWxFtpNeighborhoodHost::OnCompletion(const PVFtpCompletion& completion) {
  // This must come before the handlers: they may start a new listing, whose own busy mark would be
  // wiped by clearing it afterwards.
  holder_->SetListBusy(false);
  switch (completion.message) {
    case kFilesListed: OnFilesListed(completion); break;
    case kFolderMade: OnFolderMade(completion); break;
    case kEntryRenamed: OnEntryRenamed(completion); break;
    default: break;
  }
}

void PVWxFtpNeighborhoodHost::OnFilesListed(const PVFtpCompletion& completion) {
  files_->DeleteAllItems();
  entries_.clear();
  // Example: /a is being listed when /b is activated. The second request is refused, so listed_
  // stays /a while shown_ is /b; the answer for /a is dropped here and /b is listed. The server is
  // compared too, as two servers can have the same path.
  if (listed_.serverName != shown_.serverName || listed_.remotePath != shown_.remotePath) {
    if (shown_.IsServerOrDirectory()) ListFiles(shown_);  // another node was activated while this one was listed
    return;
  }
  if (completion.code != 0 || !completion.parser) {
    holder_->LogFromList(u"Error in retrieving directory listing:\r\n" + completion.text);
    return;
  }
  PVFtpListParser& parser = *completion.parser;
  while (parser.Next()) {
    const std::u16string name = parser.GetName();
    if (name == u"." || name == u"..") continue;
    const PVFtpItem entry(shown_, parser);
    const long row = files_->InsertItem(files_->GetItemCount(), pvToWx(name),
                                        entry.isDirectory ? kFolderImage : kFileImage);
    if (!entry.isDirectory) files_->SetItem(row, 1, wxString::Format("%lld", static_cast<long long>(entry.size)));
    // Added right after its row, with "." and ".." skipped for both, so entries_[row] stays the
    // entry of that row.
    entries_.push_back({name, entry.isDirectory});
  }
}

void PVWxFtpNeighborhoodHost::OpenRow(long row) {
  // With three entries, rows 0 to 2 pass and -1 or 3 is ignored; a file row does nothing either.
  if (row < 0 || std::size_t(row) >= entries_.size() || !entries_[std::size_t(row)].isDirectory) return;
  tree_->OpenChild(entries_[std::size_t(row)].name);
}

void PVWxFtpNeighborhoodHost::MakeFolder() {
  if (!shown_.IsServerOrDirectory()) return;
  // Files count as taken names too, not just folders, and names are compared exactly.
  const std::u16string name = pvFtpNewFolderName([this](std::u16string_view taken) {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) { return entry.name == taken; });
  });
  const std::u16string path = pvFtpChildPath(shown_, name);
  if (Request([&](PVFtpSession::Target target) { return session_.MakeDirectory(target, kFolderMade, path); }))
    madeName_ = name;
}

void PVWxFtpNeighborhoodHost::OnFolderMade(const PVFtpCompletion& completion) {
  // Taking the name out leaves madeName_ empty on failure as well as on success.
  const std::u16string name = std::exchange(madeName_, std::u16string());
  if (completion.code != 0) {
    pvUserInterface().ShowMessageBox(pvMessageWith(ftptreemsg::kFolderNotMade, name, completion.text), u"",
                                     pvmb::kOk | pvmb::kIconWarning);
    return;
  }
  tree_->ChildCreated(name);
  ListFiles(shown_);
}

void PVWxFtpNeighborhoodHost::OnListEndEdit(wxListEvent& event) {
  event.Veto();  // the row takes the name from the listing after the rename
  if (event.IsEditCancelled()) return;
  RenameRow(event.GetIndex(), pvFromWx(event.GetLabel()));
}

void PVWxFtpNeighborhoodHost::RenameRow(long row, std::u16string_view name) {
  if (row < 0 || std::size_t(row) >= entries_.size()) return;
  const Entry& entry = entries_[std::size_t(row)];
  if (name == entry.name) return;
  if (!pvFtpTreeLabelAllowed(name)) {
    wxBell();
    return;
  }
  // Both paths are built on shown_, so a rename changes the last name and stays in the same
  // directory.
  const std::u16string oldPath = pvFtpChildPath(shown_, entry.name);
  const std::u16string newPath = pvFtpChildPath(shown_, name);
  // The entry is copied, not referred to, because activating another node clears entries_ while
  // the rename is still running.
  if (Request([&](PVFtpSession::Target target) { return session_.Rename(target, kEntryRenamed, oldPath, newPath); })) {
    renamed_ = entry;
    newName_ = std::u16string(name);
  }
}

void PVWxFtpNeighborhoodHost::OnEntryRenamed(const PVFtpCompletion& completion) {
  const Entry old = std::exchange(renamed_, Entry());
  const std::u16string name = std::exchange(newName_, std::u16string());
  if (completion.code != 0) {
    pvUserInterface().ShowMessageBox(u"Error in renaming:\r\n" + completion.text, u"", pvmb::kOk);
    return;
  }
  if (old.isDirectory) tree_->ChildRenamed(old.name, name);
  ListFiles(shown_);
}
