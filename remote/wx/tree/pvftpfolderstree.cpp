/*
 * Shows configured FTP folders and servers with their remote directories as a tree, and carries
 * out renames, deletions, uploads and synchronisation from it. A remote operation marks the tree
 * busy, starts an asynchronous request on the one session_ and returns; the result comes back to
 * OnCompletion, whose message picks the handler that ends the busy state and finishes the work.
 * Meanwhile the node concerned waits in a member such as listingNode_, which OnItemDeleted clears
 * if the node goes away. A right-click borrows the selection for its menu, with the user's own
 * kept in savedSelection_.
 */
#include "remote/wx/tree/pvftpfolderstree.h"

#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"
#include "platform/wx/pvwxtext.h"
#include "remote/ftp/neighborhood/pvftpconfig.h"
#include "remote/ftp/neighborhood/pvftpserverinfo.h"
#include "remote/ftp/paths/pvftppaths.h"
#include "remote/ftp/pool/pvftpconnmgr.h"
#include "remote/ftp/pvftplistparser.h"
#include "remote/sites/pvsitelist.h"
#include "remote/wx/pvftpneighborhoodlog.h"
#include "remote/wx/pvwxftptransferdlg.h"
#include "remote/wx/pvwxsyncdialogs.h"
#include "remote/sites/urlmap/pvsitelookup.h"
#include "remote/wx/sitemanager/pvwxsitesheet.h"
#include "resources/wx/pvwxmenuitems.h"

#include <wx/artprov.h>
#include <wx/dataobj.h>
#include <wx/dcmemory.h>
#include <wx/imaglist.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <utility>

namespace {

// The ids from scroll up to hover must stay consecutive: one Bind call covers the range 1002 to
// 1004 for OnDragTimer.
constexpr int kActivationTimer = 1001;
constexpr int kScrollUpTimer = 1002;
constexpr int kScrollDownTimer = 1003;
constexpr int kHoverTimer = 1004;
constexpr char kDragFormat[] = "PVFtpFile";

// The tree control owns this object and deletes it with its node, so a pointer from ItemOf is good
// only while the node exists.
class NodeData : public wxTreeItemData {
public:
  explicit NodeData(PVFtpItem item) : item(std::move(item)) {}
  PVFtpItem item;
};

int tell(std::u16string_view text, unsigned style = pvmb::kOk, std::u16string_view caption = u"") {
  return pvUserInterface().ShowMessageBox(text, caption, style);
}

// Counts from an arbitrary start on a clock that does not run back, so the value serves only to
// measure intervals for activation_.
std::int64_t nowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::u16string labelOf(const PVFtpItem& item) {
  switch (item.kind) {
    case PVFtpItem::kNeighborhood: return u"ZAR Uzevuvidevoz";
    // Takes the part after the last backslash, so \Work\Clients shows Clients. Without a backslash
    // npos + 1 wraps to 0 and the whole path is shown.
    case PVFtpItem::kFolder: return item.folderPath.substr(item.folderPath.rfind(u'\\') + 1);
    case PVFtpItem::kServer: return item.serverName;
    default: return pvFtpLastComponent(item.remotePath);
  }
}

// An icon with a small mark drawn in a corner: the connected server's dot,
// the link's arrow.
wxBitmap marked(const wxBitmap& icon, bool arrow) {
  // Going through an image gives a bitmap with pixels of its own; a plain copy shares them with
  // the icon, which is also used unmarked.
  wxBitmap bitmap(icon.ConvertToImage());
  wxMemoryDC dc(bitmap);
  if (arrow) {
    dc.SetPen(wxPen(*wxBLACK, 2));
    dc.DrawLine(2, 13, 7, 8);
    dc.DrawLine(4, 8, 7, 8);
    dc.DrawLine(7, 8, 7, 11);
  } else {
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxGREEN_BRUSH);
    dc.DrawCircle(12, 12, 3);
  }
  // A bitmap must be released from the device context before it can be used elsewhere, such as in
  // the image list.
  dc.SelectObject(wxNullBitmap);
  return bitmap;
}

}  // namespace

// Hands the session's completions to the tree while it lives.
class FtpFoldersTree::CompletionTarget : public PVFtpNotifyTarget {
public:
  explicit CompletionTarget(FtpFoldersTree& tree) : tree_(tree) {}
  void OnFtpCompletion(const PVFtpCompletion& completion) override { tree_.OnCompletion(completion); }

private:
  // Not owned: the tree keeps this object in target_ and passes it along with its requests.
  FtpFoldersTree& tree_;
};

FtpFoldersTree::FtpFoldersTree(wxWindow* parent, PVFtpNeighborhoodLog* holder, PVFtpTreeOwner* owner)
    : wxTreeCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                 wxTR_HAS_BUTTONS | wxTR_EDIT_LABELS | wxTR_SINGLE | wxTR_NO_LINES),
      holder_(holder), owner_(owner), target_(std::make_shared<CompletionTarget>(*this)),
      activationTimer_(this, kActivationTimer), scrollUpTimer_(this, kScrollUpTimer),
      scrollDownTimer_(this, kScrollDownTimer), hoverTimer_(this, kHoverTimer) {
  auto* images = new wxImageList(16, 16, true);
  const wxSize size(16, 16);
  const wxBitmap folder = wxArtProvider::GetBitmap(wxART_FOLDER, wxART_OTHER, size);
  const wxBitmap server = wxArtProvider::GetBitmap(wxART_HARDDISK, wxART_OTHER, size);
  rootImage_ = images->Add(wxArtProvider::GetBitmap(wxART_GO_HOME, wxART_OTHER, size));
  folderImage_ = images->Add(folder);
  openFolderImage_ = images->Add(wxArtProvider::GetBitmap(wxART_FOLDER_OPEN, wxART_OTHER, size));
  idleServerImage_ = images->Add(server);
  connectedServerImage_ = images->Add(marked(server, false));
  linkImage_ = images->Add(marked(folder, true));
  // AssignImageList hands the list over to the control, which deletes it; SetImageList would leave
  // that to this class.
  AssignImageList(images);
  // OnTreeDrop casts the target's data object back to wxFileDataObject, so the type given here and
  // the cast must change together.
  SetDropTarget(new PVFtpTreeDropTarget(*this, new wxFileDataObject));
  if (holder_) holder_->SetTree(this);

  Bind(wxEVT_TREE_ITEM_EXPANDING, &FtpFoldersTree::OnExpanding, this);
  Bind(wxEVT_TREE_SEL_CHANGED, &FtpFoldersTree::OnSelChanged, this);
  Bind(wxEVT_TREE_BEGIN_LABEL_EDIT, &FtpFoldersTree::OnBeginLabelEdit, this);
  Bind(wxEVT_TREE_END_LABEL_EDIT, &FtpFoldersTree::OnEndLabelEdit, this);
  Bind(wxEVT_TREE_BEGIN_DRAG, &FtpFoldersTree::OnBeginDrag, this);
  Bind(wxEVT_TREE_ITEM_MENU, &FtpFoldersTree::OnContextMenu, this);
  Bind(wxEVT_KEY_DOWN, &FtpFoldersTree::OnKey, this);
  Bind(wxEVT_KEY_UP, &FtpFoldersTree::OnKey, this);
  Bind(wxEVT_TREE_DELETE_ITEM, &FtpFoldersTree::OnItemDeleted, this);
  Bind(wxEVT_CHAR_HOOK, &FtpFoldersTree::OnEditKey, this);
  Bind(wxEVT_TIMER, &FtpFoldersTree::OnActivationTick, this, kActivationTimer);
  Bind(wxEVT_TIMER, &FtpFoldersTree::OnDragTimer, this, kScrollUpTimer, kHoverTimer);
  Bind(wxEVT_RIGHT_DOWN, &FtpFoldersTree::OnRightDown, this);
  // These would move the selection or open a node, so they are stopped while a request runs. The
  // right button has its own handler with its own busy test.
  for (const auto& type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DOWN})
    Bind(type, [this](wxMouseEvent& event) { SwallowWhileBusy(event); });
  Bind(wxEVT_CHAR, [this](wxKeyEvent& event) { SwallowWhileBusy(event); });
}

FtpFoldersTree::~FtpFoldersTree() {
  DeleteAllItems();  // their deletion notices reach this tree while it is one
  activationTimer_.Stop();
  StopDragTimers();
  // Another tree may have been registered since, so only this tree's own registration is
  // withdrawn.
  if (holder_ && holder_->Tree() == this) holder_->SetTree(nullptr);
  session_.Abort();
  // Deleted in the destructor's body because the dialog works on session_, a member that is
  // destroyed only after the body ends.
  delete upload_;
}

// Expanding the root raises the expanding event, and OnExpanding then fills it from the
// configuration.
void FtpFoldersTree::Initialize() {
  const wxTreeItemId root = AppendNode(wxTreeItemId(), PVFtpItem(u"", PVFtpItem::kNeighborhood));
  Expand(root);
}

// Null for an invalid node, for instance when nothing is selected. The pointer leads into the
// node's data and must not be kept across a deletion.
const PVFtpItem* FtpFoldersTree::ItemOf(const wxTreeItemId& node) const {
  const auto* data = node.IsOk() ? static_cast<NodeData*>(GetItemData(node)) : nullptr;
  return data ? &data->item : nullptr;
}

// With a holder this counts the work of the list beside the tree as well; IsCommandEnabled asks
// for the tree's own state instead.
bool FtpFoldersTree::IsBusy() const { return holder_ ? holder_->IsBusy() : session_.IsBusy(); }

void FtpFoldersTree::SetBusy(bool busy) {
  if (holder_) holder_->SetTreeBusy(busy);
}

void FtpFoldersTree::SwallowWhileBusy(wxEvent& event) {
  // Skipping lets wx go on with the event. Unskipped it ends here, and the click or key is
  // dropped.
  if (!IsBusy()) event.Skip();
}

wxTreeItemId FtpFoldersTree::AppendNode(const wxTreeItemId& parent, PVFtpItem item) {
  const wxString label = pvToWx(labelOf(item));
  int image = folderImage_, selected = openFolderImage_;
  switch (item.kind) {
    case PVFtpItem::kNeighborhood: image = selected = rootImage_; break;
    case PVFtpItem::kServer: {
      PVFtpConnMgrWnd* pool = PVFtpConnMgrWnd::Current();
      image = selected = pool && pool->IsConnected(item.serverName) ? connectedServerImage_ : idleServerImage_;
      break;
    }
    case PVFtpItem::kRemoteDirectory:
      if (item.isLink) image = selected = linkImage_;
      break;
    default: break;
  }
  // Read before the item is moved into the node below. Everything but a file starts with an
  // expander, since its contents are not known yet; an empty listing takes it away later.
  const bool hasChildren = item.kind != PVFtpItem::kRemoteFile;
  const wxTreeItemId node = parent.IsOk() ? AppendItem(parent, label, image, selected, new NodeData(std::move(item)))
                                          : AddRoot(label, image, selected, new NodeData(std::move(item)));
  SetItemHasChildren(node, hasChildren);
  return node;
}

// Fills a node from the configuration without a request. A child that the configuration finds as a
// folder becomes a folder node, and the rest become servers.
void FtpFoldersTree::ListConfigFolder(const wxTreeItemId& node) {
  PVFtpConfig* config = PVFtpConfig::Instance();
  std::vector<std::u16string> children;
  if (config) config->ListFolder(ItemOf(node)->folderPath, children);
  // Without a configuration the vector is empty, so the loop body does not run with a null config.
  for (const std::u16string& child : children)
    AppendNode(node, config->FindFolder(child) ? PVFtpItem(child, PVFtpItem::kFolder) : PVFtpItem(child, PVFtpItem::kServer));
  if (GetChildrenCount(node, false) == 0) SetItemHasChildren(node, false);
}

// Starts one session operation for the node's server. After true the completion handler has to end
// the busy state; after false it is ended here and no completion is awaited. Callers that wait for
// a node store it before the call, so that the handler finds it.
bool FtpFoldersTree::Request(const wxTreeItemId& node, const std::function<bool(PVFtpSession::Target)>& request) {
  SetBusy(true);
  // One session serves all servers in the tree, so it is pointed at the right one before each
  // request.
  session_.Configure(ItemOf(node)->serverName);
  if (request(target_)) return true;
  SetBusy(false);
  return false;
}

void FtpFoldersTree::OnExpanding(wxTreeEvent& event) {
  const wxTreeItemId node = event.GetItem();
  // Set by OnExpandListed around its own Expand: the children are in place, so the expansion may
  // pass without a new listing.
  if (suppressExpanding_) {
    suppressExpanding_ = false;
    return;
  }
  if (GetChildrenCount(node, false) > 0) return;  // listed before
  const PVFtpItem& item = *ItemOf(node);
  // Configuration folders are read at once and the expansion simply goes on. Remote directories
  // need an answer from the server first, so theirs is vetoed below.
  if (item.kind == PVFtpItem::kNeighborhood || item.kind == PVFtpItem::kFolder) {
    ListConfigFolder(node);
    return;
  }
  event.Veto();  // expanded once the listing is in
  listingNode_ = node;
  Request(node, [&](PVFtpSession::Target target) { return session_.List(target, kExpandListed, item.remotePath); });
}

void FtpFoldersTree::OnCompletion(const PVFtpCompletion& completion) {
  switch (completion.message) {
    case kExpandListed: OnExpandListed(completion); break;
    case kRefreshListed: OnRefreshListed(completion); break;
    case kNewListed: OnNewListed(completion); break;
    case kRenamed: OnRenamed(completion); break;
    // Both messages lead to one handler, which tells the first step from the later ones by
    // firstDeleteStep_.
    case kDeleteListed: case kDeleteStepped: OnDeleteStep(completion); break;
    default: break;
  }
}

void FtpFoldersTree::Fail(std::u16string_view heading, const std::u16string& text) {
  tell(std::u16string(heading) + u"\r\n" + text);
}

// Directories alone become nodes; files are left out. The entries . and .. are dropped because
// they would lead back to the node itself and its parent.
void FtpFoldersTree::AppendListedDirectories(const wxTreeItemId& node, PVFtpListParser& parser) {
  while (parser.Next()) {
    if (!parser.IsDirectory()) continue;
    const std::u16string name = parser.GetName();
    if (name == u"." || name == u"..") continue;
    AppendNode(node, PVFtpItem(*ItemOf(node), parser));
  }
}

void FtpFoldersTree::OnExpandListed(const PVFtpCompletion& completion) {
  // Ended first, because the selection of the pending child at the end may start new work.
  SetBusy(false);
  // The node and the pending name are both taken out before the early returns, so a failed listing
  // leaves nothing behind for the next one.
  const wxTreeItemId node = listingNode_;
  listingNode_ = wxTreeItemId();
  const std::u16string pending = std::exchange(pendingChild_, std::u16string());
  if (!node.IsOk()) return;
  if (completion.code != 0 || !completion.parser) {
    Fail(u"Error in retrieving directory listing:", completion.text);
    return;
  }
  AppendListedDirectories(node, *completion.parser);
  // With nothing inside, the node loses its expander and stays closed; a pending name is dropped,
  // as there is no child it could match.
  if (GetChildrenCount(node, false) == 0) {
    SetItemHasChildren(node, false);
    return;
  }
  SortChildren(node);
  // The flag is reset after the call too: if Expand raised no event, it would otherwise swallow
  // the next real expansion.
  suppressExpanding_ = true;
  Expand(node);
  suppressExpanding_ = false;
  if (!pending.empty()) SelectChildByName(node, pending);
}

// Compares the last part of the remote path, not the label, and leaves the selection alone when no
// child matches.
void FtpFoldersTree::SelectChildByName(const wxTreeItemId& parent, std::u16string_view name) {
  wxTreeItemIdValue cookie;
  for (wxTreeItemId child = GetFirstChild(parent, cookie); child.IsOk(); child = GetNextChild(parent, cookie))
    if (pvFtpLastComponent(ItemOf(child)->remotePath) == name) {
      SelectItem(child);
      return;
    }
}

// ---- the owner's notices about the selected directory's entries ----

void FtpFoldersTree::OpenChild(std::u16string_view name) {
  const wxTreeItemId node = GetSelection();
  const PVFtpItem* item = ItemOf(node);
  if (!item || !item->IsServerOrDirectory() || IsBusy()) return;
  if (GetChildrenCount(node, false) > 0) {  // listed before
    Expand(node);
    SelectChildByName(node, name);
    return;
  }
  pendingChild_ = std::u16string(name);
  listingNode_ = node;
  if (!Request(node, [&](PVFtpSession::Target target) { return session_.List(target, kExpandListed, item->remotePath); })) {
    // No completion will come for a request that did not start, so the waiting members are taken
    // back.
    pendingChild_.clear();
    listingNode_ = wxTreeItemId();
  }
}

// The remote rename is already done, so only nodes are changed and no request is made. Renaming
// beta to Made turns /beta into /Made and /beta/inner into /Made/inner.
void FtpFoldersTree::ChildRenamed(std::u16string_view oldName, std::u16string_view newName) {
  const wxTreeItemId node = GetSelection();
  const PVFtpItem* parent = ItemOf(node);
  if (!parent) return;
  wxTreeItemIdValue cookie;
  for (wxTreeItemId child = GetFirstChild(node, cookie); child.IsOk(); child = GetNextChild(node, cookie)) {
    PVFtpItem& item = static_cast<NodeData*>(GetItemData(child))->item;
    if (pvFtpLastComponent(item.remotePath) != oldName) continue;
    // Copied before the path is overwritten, because the descendants are found to need the old
    // prefix replaced.
    const std::u16string oldPath = item.remotePath;
    item.remotePath = pvFtpChildPath(*parent, newName);
    SetItemText(child, pvToWx(labelOf(item)));
    RebaseDescendants(child, oldPath, item.remotePath);
    SortChildren(node);
    return;
  }
}

void FtpFoldersTree::ChildCreated(std::u16string_view name) {
  const wxTreeItemId node = GetSelection();
  const PVFtpItem* item = ItemOf(node);
  if (!item || !item->IsServerOrDirectory()) return;
  if (GetChildrenCount(node, false) > 0 && !ChildNamed(node, name).IsOk() && !IsBusy()) {
    // Listed before: the new directory is looked up and inserted.
    awaitedPath_ = pvFtpChildPath(*item, name);
    awaitingNode_ = node;
    if (!Request(node, [&](PVFtpSession::Target target) { return session_.List(target, kNewListed, item->remotePath); }))
      awaitingNode_ = wxTreeItemId();
  }
  // A node that was not listed yet needs no more than an expander: the new directory turns up when
  // it is opened.
  if (!ItemHasChildren(node)) SetItemHasChildren(node, true);
}

void FtpFoldersTree::OnNewListed(const PVFtpCompletion& completion) {
  SetBusy(false);
  const wxTreeItemId node = std::exchange(awaitingNode_, wxTreeItemId());
  const std::u16string awaited = std::exchange(awaitedPath_, std::u16string());
  if (!node.IsOk()) return;
  if (completion.code != 0 || !completion.parser) {
    Fail(u"Error in retrieving directory listing:", completion.text);
    return;
  }
  PVFtpListParser& parser = *completion.parser;
  while (parser.Next()) {
    const std::u16string name = parser.GetName();
    if (!parser.IsDirectory() || name == u"." || name == u"..") continue;
    PVFtpItem entry(*ItemOf(node), parser);
    // The other entries have their nodes already and are passed over. If the awaited one is not in
    // the listing, nothing is added.
    if (entry.remotePath != awaited) continue;
    AppendNode(node, std::move(entry));
    SortChildren(node);
    return;
  }
}

// Turns the less-than test of pvFtpTreeOrder into three results by asking it both ways round; 0
// means that neither comes first.
int FtpFoldersTree::OnCompareItems(const wxTreeItemId& a, const wxTreeItemId& b) {
  const PVFtpItem& x = *ItemOf(a);
  const PVFtpItem& y = *ItemOf(b);
  return pvFtpTreeOrder(x, y) ? -1 : pvFtpTreeOrder(y, x) ? 1 : 0;
}

// Accepts the label as well as the last part of the path, so a server can be found by its name. An
// invalid id means there is no such child.
wxTreeItemId FtpFoldersTree::ChildNamed(const wxTreeItemId& parent, std::u16string_view name) const {
  wxTreeItemIdValue cookie;
  for (wxTreeItemId child = GetFirstChild(parent, cookie); child.IsOk(); child = GetNextChild(parent, cookie))
    if (pvFtpLastComponent(ItemOf(child)->remotePath) == name || labelOf(*ItemOf(child)) == name) return child;
  return {};
}

// Leaves the node as if it had not been listed: no children but an expander, so the next expansion
// asks the server again.
void FtpFoldersTree::DeleteChildrenOf(const wxTreeItemId& node) {
  DeleteChildren(node);
  SetItemHasChildren(node, true);
}

// ---- the refresh walk ----

wxTreeItemId FtpFoldersTree::NextItem(const wxTreeItemId& node) const {
  wxTreeItemIdValue cookie;
  if (IsExpanded(node) || node == GetRootItem()) {
    const wxTreeItemId child = GetFirstChild(node, cookie);
    if (child.IsOk()) return child;
  }
  for (wxTreeItemId at = node; at.IsOk() && at != refreshLimit_; at = GetItemParent(at)) {
    const wxTreeItemId sibling = GetNextSibling(at);
    if (sibling.IsOk()) return sibling;
    if (GetItemParent(at) == refreshLimit_) break;
  }
  return {};
}

// Walks on until it meets an open server or directory, asks for its listing and returns.
// OnRefreshListed merges the answer and resumes the walk through ContinueRefreshAfter, so the walk
// has one listing under way at a time.
void FtpFoldersTree::RefreshFrom(const wxTreeItemId& start) {
  for (wxTreeItemId node = start; node.IsOk(); node = NextItem(node)) {
    const PVFtpItem& item = *ItemOf(node);
    if (IsExpanded(node) && item.IsServerOrDirectory()) {
      refreshNode_ = node;
      Request(node, [&](PVFtpSession::Target target) { return session_.List(target, kRefreshListed, item.remotePath); });
      return;
    }
    // A closed node is not listed again; its children are dropped and fetched when it is next
    // opened.
    if (!IsExpanded(node) && GetChildrenCount(node, false) > 0 && node != GetRootItem()) DeleteChildrenOf(node);
    SetItemHasChildren(node, item.kind != PVFtpItem::kRemoteFile);
  }
}

void FtpFoldersTree::ContinueRefreshAfter(const wxTreeItemId& node) {
  wxTreeItemIdValue cookie;
  // A node that is still open goes on with its children, so directories just merged are visited
  // too. One that was closed after an error is passed over.
  const wxTreeItemId child = IsExpanded(node) ? GetFirstChild(node, cookie) : wxTreeItemId();
  if (child.IsOk()) {
    RefreshFrom(child);
    return;
  }
  for (wxTreeItemId at = node; at.IsOk() && at != refreshLimit_; at = GetItemParent(at)) {
    const wxTreeItemId sibling = GetNextSibling(at);
    if (sibling.IsOk()) {
      RefreshFrom(sibling);
      return;
    }
    if (GetItemParent(at) == refreshLimit_) return;
  }
}

void FtpFoldersTree::OnRefreshListed(const PVFtpCompletion& completion) {
  SetBusy(false);
  const wxTreeItemId node = refreshNode_;
  refreshNode_ = wxTreeItemId();
  if (!node.IsOk()) return;
  // A directory that cannot be listed is closed and emptied, and the walk goes on, so one failure
  // does not end the refresh. The message appears only with an error code.
  if (completion.code != 0 || !completion.parser) {
    if (completion.code != 0) Fail(u"Error in retrieving directory listing:", completion.text);
    Collapse(node);
    DeleteChildrenOf(node);
    ContinueRefreshAfter(node);
    return;
  }
  // Merges the listing into the children by path. With children a and b and a listing of b and c,
  // b is updated in place and keeps its open subtree, c is appended, and a, left over in the map,
  // is deleted.
  std::map<std::u16string, wxTreeItemId> known;
  wxTreeItemIdValue cookie;
  for (wxTreeItemId child = GetFirstChild(node, cookie); child.IsOk(); child = GetNextChild(node, cookie))
    known[ItemOf(child)->remotePath] = child;
  PVFtpListParser& parser = *completion.parser;
  while (parser.Next()) {
    const std::u16string name = parser.GetName();
    if (!parser.IsDirectory() || name == u"." || name == u"..") continue;
    PVFtpItem item(*ItemOf(node), parser);
    const auto found = known.find(item.remotePath);
    if (found == known.end()) {
      AppendNode(node, std::move(item));
      continue;
    }
    static_cast<NodeData*>(GetItemData(found->second))->item = std::move(item);
    // Erased once matched, because what remains in the map after the loop counts as gone from the
    // server.
    known.erase(found);
  }
  for (const auto& [path, gone] : known) Delete(gone);
  if (GetChildrenCount(node, false) == 0) SetItemHasChildren(node, false);
  SortChildren(node);
  ContinueRefreshAfter(node);
}

// ---- selection and activation ----

void FtpFoldersTree::Activate(const wxTreeItemId& node, bool siteChanged) {
  if (owner_ && ItemOf(node)) owner_->OnNodeActivated(*ItemOf(node), siteChanged);
}

void FtpFoldersTree::OnKey(wxKeyEvent& event) {
  event.Skip();
  const int key = event.GetKeyCode();
  if (key != WXK_UP && key != WXK_DOWN && key != WXK_HOME && key != WXK_END && key != WXK_PAGEUP &&
      key != WXK_PAGEDOWN && key != WXK_LEFT && key != WXK_RIGHT)
    return;
  if (event.GetEventType() == wxEVT_KEY_DOWN && IsBusy()) {
    // Takes back the Skip made at the top, so the control does not move the selection while a
    // request runs.
    event.Skip(false);
    return;
  }
  const bool down = event.GetEventType() == wxEVT_KEY_DOWN;
  if (key == WXK_UP || key == WXK_DOWN) activation_.SetArrowHeld(down);
  // Tells OnSelChanged that the next selection change comes from the keyboard and is to be
  // activated with a delay.
  if (down) keyboardMove_ = true;
}

void FtpFoldersTree::OnSelChanged(wxTreeEvent& event) {
  const wxTreeItemId node = event.GetItem();
  // A selection made for a context menu, or with one still to be given back, is temporary, so the
  // owner is not told of it.
  if (!node.IsOk() || contextMenu_ || savedSelection_.IsOk()) return;
  if (!keyboardMove_) {
    Activate(node, false);
    return;
  }
  keyboardMove_ = false;
  // A move by key does not activate the node at once. The owner is told of the selection, and the
  // timer then runs until OnActivationTick is allowed to activate.
  if (activation_.OnKeyboardMove(nowMs())) {
    if (owner_) owner_->OnNodeSelectedByKey(*ItemOf(node));
    activationTimer_.Start(PVFtpTreeActivation::kTimerMs);
  }
}

// The timer repeats until activation_ agrees. The node activated is the one selected by then,
// which need not be the one that started the timer.
void FtpFoldersTree::OnActivationTick(wxTimerEvent&) {
  if (!activation_.OnTick(nowMs())) return;
  activationTimer_.Stop();
  if (GetSelection().IsOk()) Activate(GetSelection(), false);
}

// ---- label editing ----

void FtpFoldersTree::OnBeginLabelEdit(wxTreeEvent& event) {
  const PVFtpItem* item = ItemOf(event.GetItem());
  if (!item || item->kind == PVFtpItem::kNeighborhood || IsBusy()) {
    wxBell();
    event.Veto();
    return;
  }
  // The item's path is overwritten before the server has answered a rename, so OnRenamed relies on
  // this copy to undo it or to rebase the descendants.
  oldRemotePath_ = item->remotePath;
  // OnEditKey needs the node to end the edit, since the edit field does not tell which one it
  // belongs to.
  editedNode_ = event.GetItem();
}

void FtpFoldersTree::OnEndLabelEdit(wxTreeEvent& event) {
  const wxTreeItemId node = event.GetItem();
  // An edit started from the context menu keeps the borrowed selection until now, whether it ends
  // with a new name or not.
  RestoreSavedSelection();
  const std::u16string text = pvFromWx(event.GetLabel());
  if (event.IsEditCancelled() || text.empty()) {
    event.Veto();
    return;
  }
  if (!pvFtpTreeLabelAllowed(text)) {
    wxBell();
    event.Veto();
    // Queued, because the old edit is still being ended while this handler runs.
    CallAfter([this, node] { EditLabel(node); });  // the edit stays open for another name
    return;
  }
  PVFtpItem& item = static_cast<NodeData*>(GetItemData(node))->item;
  switch (item.kind) {
    case PVFtpItem::kFolder: {
      const std::u16string newPath = ItemOf(GetItemParent(node))->folderPath + u"\\" + text;
      if (PVFtpConfig* config = PVFtpConfig::Instance()) config->RenameFolder(item.folderPath, newPath);
      item.folderPath = newPath;
      break;
    }
    case PVFtpItem::kServer: {
      const std::u16string oldName = item.serverName;
      // The site is renamed first; if that is refused, the label goes back and pool, configuration
      // and nodes have not been touched.
      if (!pvRenameSite(oldName, text, true)) {
        event.Veto();
        return;
      }
      RenameSiteServer(oldName, text);
      break;
    }
    case PVFtpItem::kRemoteDirectory: {
      const std::u16string newPath = pvFtpChildPath(*ItemOf(GetItemParent(node)), text);
      renamedNode_ = node;
      if (!Request(node, [&](PVFtpSession::Target target) {
            return session_.Rename(target, kRenamed, oldRemotePath_, newPath);
          })) {
        event.Veto();
        return;
      }
      // Set ahead of the server's answer so that path and label agree. OnRenamed puts both back if
      // the server refuses.
      item.remotePath = newPath;
      break;
    }
    default: event.Veto(); return;
  }
}

// Replaces the prefix at each level of the nodes present, so /old/a/b becomes /new/a/b.
// Directories not listed yet have no nodes and get the new path when they are listed.
void FtpFoldersTree::RebaseDescendants(const wxTreeItemId& node, std::u16string_view oldPath, std::u16string_view newPath) {
  wxTreeItemIdValue cookie;
  for (wxTreeItemId child = GetFirstChild(node, cookie); child.IsOk(); child = GetNextChild(node, cookie)) {
    PVFtpItem& item = static_cast<NodeData*>(GetItemData(child))->item;
    item.remotePath = pvFtpRebasePath(item.remotePath, oldPath, newPath);
    RebaseDescendants(child, oldPath, newPath);
  }
}

void FtpFoldersTree::OnRenamed(const PVFtpCompletion& completion) {
  SetBusy(false);
  const wxTreeItemId node = renamedNode_;
  renamedNode_ = wxTreeItemId();
  if (!node.IsOk()) return;
  PVFtpItem& item = static_cast<NodeData*>(GetItemData(node))->item;
  // The descendants have not been rebased at this point, so only the node's own path and label
  // need to go back.
  if (completion.code != 0) {
    Fail(u"Error in renaming:", completion.text);
    item.remotePath = oldRemotePath_;
    SetItemText(node, pvToWx(labelOf(item)));
    return;
  }
  RebaseDescendants(node, oldRemotePath_, item.remotePath);
  if (owner_)
    owner_->OnRemoteRenamed(u"ftp://" + item.serverName + oldRemotePath_, u"ftp://" + item.serverName + item.remotePath);
}

// ---- commands ----

bool FtpFoldersTree::IsCommandEnabled(int command) const {
  if (command == kDelete && GetEditControl()) return true;  // the edit field's Delete
  const wxTreeItemId selected = GetSelection();
  const PVFtpItem* item = ItemOf(selected);
  // The list beside the tree may be busy listing the node just right-clicked: only the tree's own work counts.
  if (!item || (holder_ ? holder_->IsTreeBusy() : session_.IsBusy())) return false;
  const bool rootOrFolder = item->kind == PVFtpItem::kNeighborhood || item->kind == PVFtpItem::kFolder;
  switch (command) {
    case kUpOneLevel: return item->kind != PVFtpItem::kNeighborhood;
    // On a server or remote directory the list beside the tree makes the
    // folder, in the directory it shows: not for another node right-clicked.
    case kNewFolder: return rootOrFolder || !savedSelection_.IsOk() || savedSelection_ == selected;
    case kAddServer: return rootOrFolder;
    case kRefresh: return true;
    case kSiteProperties: return item->kind == PVFtpItem::kServer;
    // A link is excluded here, and OnDeleteStep also stops when it finds one deeper inside the
    // directory.
    case kDelete: return item->kind != PVFtpItem::kNeighborhood && !item->isLink;
    case kSynchronize: return item->IsServerOrDirectory();
    // Needs a pool, an open connection and nobody using it, so a running operation is not cut off
    // from here.
    case kDisconnect: {
      PVFtpConnMgrWnd* pool = PVFtpConnMgrWnd::Current();
      return item->kind == PVFtpItem::kServer && pool && pool->IsConnected(item->serverName) &&
             !pool->IsInUse(item->serverName);
    }
    // Comes to every kind except the root.
    case kRename: return !rootOrFolder || item->kind == PVFtpItem::kFolder;
    default: return false;
  }
}

// Acts on the selection, which during a context menu is the node right-clicked. True means that
// the tree has dealt with the command. Cases that start a label edit or move the selection return
// early; the others fall through to giving the saved selection back.
bool FtpFoldersTree::RunCommand(int command) {
  if (!IsCommandEnabled(command)) {
    RestoreSavedSelection();
    return false;
  }
  const wxTreeItemId selected = GetSelection();
  const PVFtpItem& item = *ItemOf(selected);
  switch (command) {
    case kUpOneLevel:
      savedSelection_ = wxTreeItemId();  // the parent of the node right-clicked is the one wanted
      SelectItem(GetItemParent(selected));
      return true;
    case kNewFolder:
      if (item.IsServerOrDirectory()) {  // the list's, in the directory it shows
        RestoreSavedSelection();
        return false;
      }
      NewFolder();  // the end of its label edit brings the saved selection back
      return true;
    case kRename:
      EditLabel(selected);
      return true;
    case kDelete:
      if (GetEditControl()) {
        SendDeleteToEdit();
        return true;
      }
      DeleteSelection();
      break;
    case kRefresh:
      // With the root as the limit the walk covers the whole tree.
      refreshLimit_ = GetRootItem();
      RefreshFrom(GetRootItem());
      break;
    case kSiteProperties: {
      pvSetCurrentSite(item.serverName, true);
      SiteTableDlog sheet(this, true, {});
      sheet.ShowModal();
      break;
    }
    case kAddServer: AddServer(); break;
    case kDisconnect:
      // IsCommandEnabled has just found a pool with this server connected, so Current() is not
      // null here.
      PVFtpConnMgrWnd::Current()->Disconnect(item.serverName);
      OnConnectionStateChanged();
      break;
    case kSynchronize: Synchronize(selected); break;
    default: break;
  }
  RestoreSavedSelection();
  return true;
}

void FtpFoldersTree::Synchronize(const wxTreeItemId& node) {
  const PVFtpItem item = *ItemOf(node);
  PVSiteLookup lookup;
  lookup.FindFtpSite(pvFtpItemUrl(item), true);
  // A URL mapping supplies the local folder to start with; without one the dialog gets an empty
  // path.
  const std::u16string* local = lookup.BuildLocalPath();
  PVWxSyncOptionsDlg dialog(this, item, local ? *local : std::u16string());
  dialog.ShowModal();
  if (dialog.ResultFlags() & 1) {
    RefreshFrom(node);
    if (owner_) owner_->OnRefreshNeeded();
  }
}

void FtpFoldersTree::NewFolder() {
  PVFtpConfig* config = PVFtpConfig::Instance();
  const wxTreeItemId node = GetSelection();
  const std::u16string parentPath = ItemOf(node)->folderPath;
  const std::u16string path = pvFtpNewFolderPath(*config, parentPath);
  if (!config->AddFolder(parentPath, path)) {
    tell(u"Unable to add Ftp Folder to your configuration.");
    return;
  }
  SetItemHasChildren(node, true);
  // A node already filled gets the new folder appended. An unfilled one reads it from the
  // configuration during Expand, and appending as well would show it twice.
  if (IsExpanded(node) || GetChildrenCount(node, false) > 0)
    AppendNode(node, PVFtpItem(path, PVFtpItem::kFolder));
  else
    Expand(node);
  Expand(node);
  wxTreeItemIdValue cookie;
  // Searched by path, because the node may have been made by ListConfigFolder and not by the call
  // above.
  for (wxTreeItemId child = GetFirstChild(node, cookie); child.IsOk(); child = GetNextChild(node, cookie))
    if (ItemOf(child)->folderPath == path) {
      SelectItem(child);
      // Opens the label at once for a name of the user's own; OnEndLabelEdit then renames the
      // generated folder in the configuration.
      EditLabel(child);
      return;
    }
}

void FtpFoldersTree::AddServer() {
  const wxTreeItemId node = GetSelection();
  {
    SiteTableDlog sheet(this, false, {});
    if (sheet.ShowModal() != wxID_OK) return;
  }
  // The sheet hands its choice over as the current site, which is read after the sheet is gone.
  const std::u16string name = pvCurrentSite();
  PVSite* site = name.empty() ? nullptr : pvFindSite(std::u16string_view(name));
  if (!site) return;
  PVFtpConfig* config = PVFtpConfig::Instance();
  if (config->FindServer(name)) {
    tell(u"'" + name + u"' already exists in your configuration.");
    return;
  }
  PVFtpServerInfo info;
  info.FromSite(name, *site);
  if (!config->AddServer(ItemOf(node)->folderPath, info)) {
    tell(u"Unable to add Ftp Server to your configuration. Please confirm that you have write permissions to "
         u"FtpConfig.xml.");
    return;
  }
  SetItemHasChildren(node, true);
  // Appended only where the children are listed; otherwise Expand below reads the new server from
  // the configuration.
  if (GetChildrenCount(node, false) > 0) AppendNode(node, PVFtpItem(name, PVFtpItem::kServer));
  Expand(node);
  if (PVFtpConnMgrWnd* pool = PVFtpConnMgrWnd::Current()) pool->AddServer(name);
}

void FtpFoldersTree::DeleteSelection() {
  const wxTreeItemId node = GetSelection();
  // A copy, because Delete(node) destroys the data ItemOf points to, and the item also goes into
  // the delete list.
  const PVFtpItem item = *ItemOf(node);
  const std::u16string question = std::u16string(u"Are you sure you want to delete the selected ") +
                                  (item.kind == PVFtpItem::kServer ? u"site?" : u"folder?");
  if (tell(question, pvmb::kYesNo | pvmb::kIconQuestion, u"Remote Delete") != pvid::kYes) return;
  PVFtpConfig* config = PVFtpConfig::Instance();
  // Folders and servers are entries of the configuration and go at once. A remote directory has to
  // be listed and emptied on the server first.
  switch (item.kind) {
    case PVFtpItem::kFolder:
      config->DeleteFolder(item.folderPath);
      Delete(node);
      return;
    case PVFtpItem::kServer:
      config->DeleteServer(item.serverName);
      Delete(node);
      return;
    default: break;
  }
  deleteList_.clear();
  // The directory goes in ahead of its contents. Entries are later taken from the back, so /a,
  // /a/b, /a/b/f is deleted as f, then b, then a.
  deleteList_.push_back(item);
  refreshOwnerAfterDelete_ = true;
  if (Request(node, [&](PVFtpSession::Target target) {
        return session_.ListAll(target, kDeleteListed, item.remotePath, &deleteList_);
      }))
    firstDeleteStep_ = true;
}

// Runs once after the full listing and again after each deletion, and takes one entry from the
// list each time until none is left.
void FtpFoldersTree::OnDeleteStep(const PVFtpCompletion& completion) {
  SetBusy(false);
  if (completion.code != 0) {
    deleteList_.clear();
    Fail(u"Error in deleting:", completion.text);
    // Some entries may already be gone, so tree and owner are refreshed to show what the server
    // still holds.
    RunCommand(kRefresh);
    if (owner_) owner_->OnRefreshNeeded();
    return;
  }
  if (firstDeleteStep_) {
    firstDeleteStep_ = false;
    // Checked while nothing has been deleted yet, so one link anywhere below calls off the whole
    // deletion.
    if (std::any_of(deleteList_.begin(), deleteList_.end(), [](const PVFtpItem& entry) { return entry.isLink; })) {
      deleteList_.clear();
      tell(u"The delete operation could not be performed because a symbolic link was encountered.");
      return;
    }
  }
  if (deleteList_.empty()) {
    refreshLimit_ = GetRootItem();
    RefreshFrom(GetRootItem());
    if (owner_ && refreshOwnerAfterDelete_) owner_->OnRefreshNeeded();
    return;
  }
  const PVFtpItem entry = deleteList_.back();  // the deepest first, the directory itself last
  deleteList_.pop_back();
  // Does not go through Request, which needs a node: the files in the list have none, and the
  // entry brings its own server name.
  SetBusy(true);
  session_.Configure(entry.serverName);
  const bool started = entry.isDirectory ? session_.DeleteDirectory(target_, kDeleteStepped, entry.remotePath)
                                         : session_.DeleteFile(target_, kDeleteStepped, entry.remotePath);
  if (!started) SetBusy(false);
}

// ---- drag and drop ----

void FtpFoldersTree::OnBeginDrag(wxTreeEvent& event) {
  const PVFtpItem* item = ItemOf(event.GetItem());
  // Relies on the order of the kinds, in which the remote ones start at kRemoteDirectory; the
  // root, folders and servers cannot be dragged.
  if (!item || item->kind < PVFtpItem::kRemoteDirectory) return;
  hoverNode_ = wxTreeItemId();
  dragFeedback_.Clear();
  const std::vector<std::uint8_t> block = pvFtpFileDragBlock({pvFtpItemUrl(*item)});
  auto* data = new wxCustomDataObject(wxDataFormat(kDragFormat));
  data->SetData(block.size(), block.data());
  wxDropSource source(this);
  source.SetData(*data);
  // Blocks until the drag is over. The source does not own the data, so the data must live through
  // this call and is deleted afterwards.
  source.DoDragDrop(wxDrag_CopyOnly);
  delete data;
}

wxDragResult FtpFoldersTree::OnTreeDragOver(wxDropTarget&, wxCoord x, wxCoord y, wxDragResult) {
  using Scroll = PVFtpTreeDragFeedback::Scroll;
  const Scroll scroll = PVFtpTreeDragFeedback::ScrollAt(y, GetClientSize().GetHeight());
  // Each timer runs only while the pointer is in its zone. A running one is left alone, since
  // restarting it with every drag event would keep putting off its tick.
  for (auto [timer, zone] : {std::pair{&scrollUpTimer_, Scroll::kUp}, std::pair{&scrollDownTimer_, Scroll::kDown}}) {
    if (scroll != zone)
      timer->Stop();
    else if (!timer->IsRunning())
      timer->Start(PVFtpTreeDragFeedback::kScrollMs);
  }
  int flags = 0;
  const wxTreeItemId node = HitTest(wxPoint(x, y), flags);
  if (hoverNode_.IsOk() && hoverNode_ != node) SetItemDropHighlight(hoverNode_, false);
  if (node.IsOk()) SetItemDropHighlight(node, true);
  const bool expandable = node.IsOk() && ItemHasChildren(node) && !IsExpanded(node);
  // Resting on a closed node lets the hover timer run out, and OnDragTimer then opens the node.
  // The node's id serves only to tell whether the pointer has moved on.
  switch (dragFeedback_.OnHover(node.GetID(), expandable)) {
    case PVFtpTreeDragFeedback::Hover::kKeep: break;
    case PVFtpTreeDragFeedback::Hover::kStop: hoverTimer_.Stop(); break;
    case PVFtpTreeDragFeedback::Hover::kStart: hoverTimer_.StartOnce(PVFtpTreeDragFeedback::kHoverMs); break;
  }
  hoverNode_ = node;
  const PVFtpItem* item = ItemOf(node);
  return item && pvFtpTreeTakesDrop(item->kind) && !upload_ ? wxDragCopy : wxDragNone;
}

wxDragResult FtpFoldersTree::OnTreeDrop(wxDropTarget& target, wxCoord x, wxCoord y, wxDragResult suggested) {
  // The drag ends with the drop, so the highlight and the timers are cleared here, whether or not
  // the drop is accepted.
  OnTreeDragLeave();
  int flags = 0;
  const wxTreeItemId node = HitTest(wxPoint(x, y), flags);
  const PVFtpItem* item = ItemOf(node);
  // The tree keeps one upload: a drop while one runs is refused.
  if (!item || !pvFtpTreeTakesDrop(item->kind) || upload_ || IsBusy() || !target.GetData()) return wxDragNone;
  const auto* files = static_cast<wxFileDataObject*>(target.GetDataObject());
  std::vector<std::u16string> paths;
  for (const wxString& file : files->GetFilenames()) paths.push_back(pvFromWx(file));
  if (paths.empty()) return wxDragNone;
  session_.Configure(item->serverName);
  // The upload wants a folder with a closing slash: an empty path becomes /, /drop becomes /drop/,
  // and / stays as it is.
  std::u16string folder = item->remotePath.empty() ? u"/" : item->remotePath;
  if (folder.back() != u'/') folder += u'/';
  // The callback comes from the dialog that OnUploaded destroys, so the work is queued until the
  // dialog's own code has returned.
  upload_ = new PVWxFtpTransferDlg(this, session_, [this](int code, const std::u16string& conversation) {
    CallAfter([this, code, conversation] { OnUploaded(code, conversation); });
  });
  // Lasts until OnUploaded, as the dialog uses the tree's session in the meantime.
  SetBusy(true);
  upload_->Show();
  upload_->StartUpload(std::move(paths), folder);
  // A move is reported as a copy, because a drag source may delete its files after a move.
  return suggested == wxDragMove ? wxDragCopy : suggested;
}

void FtpFoldersTree::OnTreeDragLeave() {
  if (hoverNode_.IsOk()) SetItemDropHighlight(hoverNode_, false);
  hoverNode_ = wxTreeItemId();
  StopDragTimers();
}

void FtpFoldersTree::StopDragTimers() {
  scrollUpTimer_.Stop();
  scrollDownTimer_.Stop();
  hoverTimer_.Stop();
  dragFeedback_.Clear();
}

void FtpFoldersTree::OnDragTimer(wxTimerEvent& event) {
  switch (event.GetId()) {
    case kScrollUpTimer: ScrollLines(-1); break;
    case kScrollDownTimer: ScrollLines(1); break;
    case kHoverTimer:
      // Goes through OnExpanding like a click, so a remote node opens only when its listing has
      // arrived.
      if (hoverNode_.IsOk() && !IsExpanded(hoverNode_)) Expand(hoverNode_);
      break;
    default: break;
  }
}

// The result code is not looked at: an upload that failed part way may have left files too, so
// tree and owner are refreshed in either case.
void FtpFoldersTree::OnUploaded(int, const std::u16string& conversation) {
  if (holder_) holder_->LogFromTree(conversation);
  if (upload_) upload_->Destroy();
  // Cleared, and the busy state ended, before the refresh, which needs the session for its own
  // listings. A null upload_ also lets the next drop in.
  upload_ = nullptr;
  SetBusy(false);
  refreshLimit_ = GetRootItem();
  RefreshFrom(GetRootItem());
  if (owner_) owner_->OnRefreshNeeded();
}

// ---- the context menu ----

namespace {

// The commands of the tree's menu (the first pop-up of menu 28042).
const std::vector<PVMenuItem>& treeMenuItems() {
  // Loaded once, at first use. A missing or empty resource gives an empty list, and the menu is
  // then simply empty.
  static const std::vector<PVMenuItem> items = [] {
    const std::optional<std::vector<PVMenuItem>> resource = pvLoadMenuResource(FtpFoldersTree::kContextMenu);
    return resource && !resource->empty() ? resource->front().children : std::vector<PVMenuItem>();
  }();
  return items;
}

}  // namespace

void FtpFoldersTree::OnRightDown(wxMouseEvent& event) {
  if (IsBusy()) return;
  // The right-clicked node stands in for the selection while the menu
  // runs: the owner is not told, and without a command it goes back.
  RestoreSavedSelection();
  // Set before the selection moves, so that OnSelChanged keeps quiet about the node under the
  // pointer.
  contextMenu_ = true;
  savedSelection_ = GetSelection();
  int flags = 0;
  const wxTreeItemId hit = HitTest(event.GetPosition(), flags);
  if (hit.IsOk()) SelectItem(hit);
  // The end of the open edit restores the saved selection and would undo the one just made, so the
  // node is kept for OnContextMenu to select again.
  if (GetEditControl()) rightClickedItem_ = hit;
  // A click that brings no menu ends here once the click is handled.
  CallAfter([this] {
    if (contextMenu_ && !menuShowing_) FinishContextMenu();
  });
  event.Skip();
}

void FtpFoldersTree::OnContextMenu(wxTreeEvent& event) {
  if (IsBusy()) return;
  if (rightClickedItem_.IsOk()) {  // right-clicked while a label was edited; the edit's end may have restored
    if (!savedSelection_.IsOk()) savedSelection_ = GetSelection();
    SelectItem(std::exchange(rightClickedItem_, wxTreeItemId()));
  } else if (!contextMenu_) {  // the menu key: the selection is the node
    RestoreSavedSelection();
    savedSelection_ = GetSelection();
  }
  contextMenu_ = true;
  menuShowing_ = true;
  chosenCommand_ = 0;
  // An owner that shows the menu itself leaves chosenCommand_ at 0; its command is then noticed
  // through IsCommandPending.
  if (!owner_ || !owner_->ShowTreeMenu(event.GetPoint())) {
    wxMenu menu;
    AppendContextMenu(menu);
    const int chosen = GetPopupMenuSelectionFromUser(menu, event.GetPoint());
    if (chosen != wxID_NONE) chosenCommand_ = chosen;
  }
  menuShowing_ = false;
  // Comes before chosenCommand_ is emptied: while it is set, the selection stays on the
  // right-clicked node, and RunCommand still finds it there.
  FinishContextMenu();
  if (const int command = std::exchange(chosenCommand_, 0)) RunCommand(command);
}

void FtpFoldersTree::AppendContextMenu(wxMenu& menu) {
  if (!contextMenu_) return;
  pvAppendMenuItems(menu, treeMenuItems(), [](wxMenu& into, const PVMenuItem& command) {
    into.Append(command.command, pvToWx(command.text), pvToWx(command.help));
  });
  for (wxMenuItem* entry : menu.GetMenuItems()) {
    if (entry->IsSeparator() || entry->IsSubMenu()) continue;
    const int id = entry->GetId();
    // The owner's answer goes first; the tree decides only where the owner has none.
    const std::optional<bool> state = owner_ ? owner_->CommandState(id) : std::nullopt;
    entry->Enable(state.value_or(IsCommandEnabled(id)));
  }
}

// True while a command of the menu is chosen but has not run, here or with the owner. The
// selection must not go back before then, or the command would act on another node.
bool FtpFoldersTree::IsMenuCommandPending() const {
  if (chosenCommand_ != 0) return true;
  if (!owner_) return false;
  return std::any_of(treeMenuItems().begin(), treeMenuItems().end(), [this](const PVMenuItem& item) {
    return item.kind == PVMenuItem::kCommand && owner_->IsCommandPending(item.command);
  });
}

void FtpFoldersTree::FinishContextMenu() {
  if (!IsMenuCommandPending()) RestoreSavedSelection();
  contextMenu_ = false;
}

void FtpFoldersTree::RestoreSavedSelection() {
  if (!savedSelection_.IsOk()) return;
  // Selected while still saved: the owner shows it already and is not told again.
  if (savedSelection_ != GetSelection()) SelectItem(savedSelection_);
  savedSelection_ = wxTreeItemId();
}

// Clears the ids that point to a node being deleted. The IsOk tests in the completion handlers
// depend on this, since a request can outlast its node.
void FtpFoldersTree::OnItemDeleted(wxTreeEvent& event) {
  const wxTreeItemId gone = event.GetItem();
  for (wxTreeItemId* node : {&savedSelection_, &rightClickedItem_, &listingNode_, &refreshNode_, &renamedNode_,
                             &hoverNode_, &awaitingNode_, &editedNode_})
    if (*node == gone) *node = wxTreeItemId();
  // Without a limit the refresh walk climbs as far as the root and so runs to the end of the tree.
  if (refreshLimit_ == gone) refreshLimit_ = wxTreeItemId();
  event.Skip();
}

// ---- keys of the label's edit field ----

void FtpFoldersTree::OnEditKey(wxKeyEvent& event) {
  wxTextCtrl* edit = GetEditControl();
  if (!edit || wxWindow::FindFocus() != edit || !editedNode_.IsOk()) {
    event.Skip();
    return;
  }
  // The edit field's own keys: neither a dialog's default buttons nor the
  // main window's accelerators above the tree see them.
  switch (event.GetKeyCode()) {
    case WXK_RETURN: case WXK_NUMPAD_ENTER: EndEditLabel(editedNode_, false); break;
    case WXK_ESCAPE: EndEditLabel(editedNode_, true); break;
    case WXK_DELETE: case WXK_NUMPAD_DELETE: SendDeleteToEdit(); break;
    default: event.Skip();
  }
}

void FtpFoldersTree::SendDeleteToEdit() {
  wxTextCtrl* edit = GetEditControl();
  long from = 0, to = 0;
  edit->GetSelection(&from, &to);
  // With no selection the character after the caret is taken: a caret at 3 in a text of 5 removes
  // 3 to 4. At the end both positions are equal and nothing is removed.
  if (from == to) to = std::min(from + 1, edit->GetLastPosition());
  if (from != to) edit->Remove(from, to);
}

// ---- the holder's and the site manager's notices ----

void FtpFoldersTree::AbortSession() { session_.Abort(); }

void FtpFoldersTree::OnConnectionStateChanged() {
  PVFtpConnMgrWnd* pool = PVFtpConnMgrWnd::Current();
  for (wxTreeItemId node = GetRootItem(); node.IsOk(); node = GetNextVisible(node)) {
    const PVFtpItem* item = ItemOf(node);
    if (!item || item->kind != PVFtpItem::kServer) continue;
    const int image = pool && pool->IsConnected(item->serverName) ? connectedServerImage_ : idleServerImage_;
    SetItemImage(node, image);
    // A node has a separate image for its selected state, so a selected server would otherwise
    // keep showing the old one.
    SetItemImage(node, image, wxTreeItemIcon_Selected);
  }
}

// No new name means the site was removed, another name that it was renamed, and the same name that
// its settings changed, in which case its directories are dropped to be listed anew.
void FtpFoldersTree::OnSiteChanged(std::u16string_view oldName, std::optional<std::u16string_view> newName) {
  if (!newName)
    RemoveSiteServer(oldName);
  else if (*newName != oldName)
    RenameSiteServer(oldName, *newName);
  else
    ReloadSiteServer(oldName);
}

namespace {

// Every node below the start, in pre-order.
void eachNode(const wxTreeCtrl& tree, const wxTreeItemId& start, const std::function<void(const wxTreeItemId&)>& visit) {
  // The start itself is visited too. The visitor must not delete nodes, as the walk still needs
  // them to find the next one.
  visit(start);
  wxTreeItemIdValue cookie;
  for (wxTreeItemId child = tree.GetFirstChild(start, cookie); child.IsOk(); child = tree.GetNextChild(start, cookie))
    eachNode(tree, child, visit);
}

}  // namespace

void FtpFoldersTree::RenameSiteServer(std::u16string_view oldName, std::u16string_view newName) {
  if (PVFtpConnMgrWnd* pool = PVFtpConnMgrWnd::Current()) {
    // The pool is addressed by server name, so a rename is a removal followed by an addition.
    pool->RemoveServer(oldName);
    pool->AddServer(newName);
  }
  if (PVFtpConfig* config = PVFtpConfig::Instance()) config->RenameServer(oldName, newName);
  const wxTreeItemId selected = GetSelection();
  const PVFtpItem* shown = ItemOf(selected);
  // The session is pointed at the new name only when the selected node belongs to the renamed
  // server.
  if (shown && shown->serverName == oldName) session_.Configure(newName, true);
  bool selectionRenamed = false;
  if (!GetRootItem().IsOk()) return;
  eachNode(*this, GetRootItem(), [&](const wxTreeItemId& node) {
    PVFtpItem& item = static_cast<NodeData*>(GetItemData(node))->item;
    // Directories carry the server name as well, so all nodes of the server are changed; only the
    // server node has it as its label.
    if (item.serverName != oldName) return;
    item.serverName = std::u16string(newName);
    if (item.kind == PVFtpItem::kServer) SetItemText(node, pvToWx(newName));
    if (node == selected) selectionRenamed = true;
  });
  // Done after the walk, so that the owner meets a tree in which the new name is everywhere.
  if (selectionRenamed) Activate(selected, true);
}

void FtpFoldersTree::RemoveSiteServer(std::u16string_view name) {
  if (PVFtpConnMgrWnd* pool = PVFtpConnMgrWnd::Current()) pool->RemoveServer(name);
  if (PVFtpConfig* config = PVFtpConfig::Instance()) config->DeleteServer(name);
  const PVFtpItem* shown = ItemOf(GetSelection());
  if (shown && shown->serverName == name) session_.Configure(u"", true);
  if (!GetRootItem().IsOk()) return;
  // Noted during the walk and deleted after it, because a deletion inside would take the node from
  // under eachNode.
  wxTreeItemId found;
  eachNode(*this, GetRootItem(), [&](const wxTreeItemId& node) {
    const PVFtpItem& item = *ItemOf(node);
    if (!found.IsOk() && item.kind == PVFtpItem::kServer && item.serverName == name) found = node;
  });
  if (found.IsOk()) Delete(found);
}

void FtpFoldersTree::ReloadSiteServer(std::u16string_view name) {
  if (PVFtpConnMgrWnd* pool = PVFtpConnMgrWnd::Current()) {
    pool->RemoveServer(name);
    pool->AddServer(name);
  }
  const wxTreeItemId selected = GetSelection();
  const PVFtpItem* shown = ItemOf(selected);
  if (shown && shown->serverName == name) session_.Configure(name, true);
  if (!GetRootItem().IsOk()) return;
  wxTreeItemId server;
  eachNode(*this, GetRootItem(), [&](const wxTreeItemId& node) {
    const PVFtpItem& item = *ItemOf(node);
    if (!server.IsOk() && item.kind == PVFtpItem::kServer && item.serverName == name) server = node;
  });
  if (!server.IsOk()) return;
  bool selectionBelow = false;
  // Climbs from the selection to the root and is true for the server itself as well. It has to
  // happen before the children are deleted, as the selected node may be one of them.
  for (wxTreeItemId at = selected; at.IsOk(); at = GetItemParent(at)) selectionBelow = selectionBelow || at == server;
  Collapse(server);
  DeleteChildrenOf(server);
  if (selectionBelow) {
    SelectItem(server);
    // Called explicitly, because SelectItem reports no change when the server was already
    // selected, and the owner has to learn that the site changed.
    Activate(server, true);
  }
}
