/*
 * Drives a folders tree in a real frame against a test FTP server and checks listing, renaming,
 * deleting, creating, drag and drop, context menus and label editing. The fixture serves a fixed
 * folder layout that the expected labels and counts rest on, and a recording owner plays the host
 * window. Remote work is asynchronous: a test starts it, waits until the holder is no longer busy
 * and, where needed, pumps the event loop before it looks at the tree. The pointer tests send
 * mouse and key input through xdotool and are skipped where it is not installed.
 */
#include "platform/guitest/pvguitest.h"
#include "platform/wx/pvwxtext.h"
#include "remote/ftp/pool/pvftpconnmgr.h"
#include "remote/ftp/session/pvftpfetch.h"
#include "remote/ftp/tests/ftp_session_fixture.h"
#include "remote/wx/pvftpneighborhoodlog.h"
#include "remote/wx/pvwxftpsessions.h"
#include "remote/wx/tree/pvftpfolderstree.h"
#include "resources/pvmenuresource.h"

#include "shell/wx/tests/gui/pointerscript.h"

#include <gtk/gtk.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <map>

// The ZAR Uzevuvidevoz tree against the FTP test server, its completions
// delivered through the event loop as in the program.

namespace {

namespace fs = std::filesystem;

// Records what the tree reports and answers its questions from fields that the tests set: refused
// is a command the host disables, and pending is one the host says is still waiting to run when
// the menu has closed.
struct Owner : PVFtpTreeOwner {
  void OnNodeActivated(const PVFtpItem& item, bool siteChanged) override {
    // An item without a remote path is recorded by its server name, a folder by its path, such as
    // /beta.
    activated.push_back(item.remotePath.empty() ? item.serverName : item.remotePath);
    lastSiteChanged = siteChanged;
  }
  void OnNodeSelectedByKey(const PVFtpItem&) override { ++announced; }
  void OnRemoteRenamed(const std::u16string& oldUrl, const std::u16string& newUrl) override {
    renamed = {oldUrl, newUrl};
  }
  void OnRefreshNeeded() override { ++refreshes; }
  // The menu a host would show: its items and states as built, and a command left pending or not.
  bool ShowTreeMenu(const wxPoint&) override {
    if (!tree) return false;
    ++menus;
    // Both are taken while the menu counts as open, because the tree may put the selection back
    // once this function returns.
    selectionAtMenu = tree->GetSelection();
    savedAtMenu = tree->SavedSelection();
    wxMenu menu;
    tree->AppendContextMenu(menu);
    menuStates.clear();
    for (wxMenuItem* item : menu.GetMenuItems())
      if (!item->IsSeparator()) menuStates[item->GetId()] = item->IsEnabled();
    return true;
  }
  std::optional<bool> CommandState(int command) override {
    // False disables the command whatever the tree thinks; an empty optional leaves the state to
    // the tree's own rule.
    if (command == refused) return false;
    return std::nullopt;
  }
  bool IsCommandPending(int command) const override { return command == pending; }

  FtpFoldersTree* tree = nullptr;
  int menus = 0, refused = 0, pending = 0;
  wxTreeItemId selectionAtMenu, savedAtMenu;
  std::map<int, bool> menuStates;
  std::vector<std::u16string> activated;
  bool lastSiteChanged = false;
  int announced = 0, refreshes = 0;
  std::pair<std::u16string, std::u16string> renamed;
};

class FtpFoldersTreeTest : public FtpSessionTest {
protected:
  FtpFoldersTreeTest() {
    pvInstallWxFtpSessions();
    pvSetSitePasswordStore(&passwords_);
    // Without animations an expanded node gets its final layout at once, so item rectangles and
    // screenshots do not catch it half way.
    g_object_set(gtk_settings_get_default(), "gtk-enable-animations", FALSE, nullptr);
    StartServer();
    for (const char* file : {"beta/inner/deep/file1.txt", "beta/inner/file2.txt", "beta/top.txt", "zeta/keep.txt",
                             "Alpha/a.txt", "gamma.txt"})
      WriteBytes(ServedPath(file), "x");
    // A symbolic link to a folder, which the tree has to show but must not offer to delete.
    fs::create_directory_symlink(ServedPath("Alpha"), ServedPath("link"));
    pool_ = new PVFtpConnMgrWnd();
    holder_ = new PVFtpNeighborhoodLog(nullptr);
    frame_ = new wxFrame(nullptr, wxID_ANY, "ZAR Uzevuvidevoz", wxDefaultPosition, wxSize(360, 420));
    tree_ = new FtpFoldersTree(frame_, holder_, &owner_);
    owner_.tree = tree_;
    tree_->Initialize();
    frame_->Show();
  }
  ~FtpFoldersTreeTest() override {
    // Destroying a top-level window takes effect only when the event loop runs. The events are
    // therefore pumped before the holder is deleted, as the tree in the frame still points to it.
    frame_->Destroy();
    pvguitest::PumpEvents();
    delete holder_;
    pool_->RemoveUser();
    pvSetFtpWait(nullptr);
  }

  wxTreeItemId Server(const char* name) { return tree_->ChildNamed(tree_->GetRootItem(), pvFromUtf8(name)); }
  bool WaitIdle() { return pvguitest::WaitUntil([&] { return !holder_->IsBusy(); }); }
  // Expands the node and waits for its listing.
  void ExpandAndWait(const wxTreeItemId& node) {
    tree_->Expand(node);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(WaitIdle());
    pvguitest::PumpEvents();
  }
  std::vector<std::u16string> ChildLabels(const wxTreeItemId& node) {
    std::vector<std::u16string> labels;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree_->GetFirstChild(node, cookie); child.IsOk(); child = tree_->GetNextChild(node, cookie))
      labels.push_back(pvFromWx(tree_->GetItemText(child)));
    return labels;
  }
  // Plays a label edit without opening a field, by sending the two events the control would send.
  // An event counts as allowed until a handler vetoes it, and only then does the control set the
  // new text, so the helper does the same.
  void EndEdit(const wxTreeItemId& node, const char* text) {
    wxTreeEvent begin(wxEVT_TREE_BEGIN_LABEL_EDIT, tree_, node);
    tree_->ProcessWindowEvent(begin);
    wxTreeEvent end(wxEVT_TREE_END_LABEL_EDIT, tree_, node);
    end.SetLabel(text);
    tree_->ProcessWindowEvent(end);
    if (end.IsAllowed()) tree_->SetItemText(node, text);
  }

  MemoryPasswordStore passwords_;
  PVFtpConnMgrWnd* pool_ = nullptr;
  PVFtpNeighborhoodLog* holder_ = nullptr;
  wxFrame* frame_ = nullptr;
  FtpFoldersTree* tree_ = nullptr;
  Owner owner_;
};

TEST_F(FtpFoldersTreeTest, AServerShowsItsFoldersOnlySortedWithoutCaseAndALinkCannotBeDeleted) {
  const wxTreeItemId server = Server("passive");
  ASSERT_TRUE(server.IsOk());
  ExpandAndWait(server);
  // gamma.txt also lies in the server's root but is left out because it is a file; the link to
  // Alpha appears among the folders.
  EXPECT_EQ(ChildLabels(server), (std::vector<std::u16string>{u"Alpha", u"beta", u"link", u"zeta"}));
  const wxTreeItemId link = tree_->ChildNamed(server, u"link");
  ASSERT_TRUE(link.IsOk());
  EXPECT_TRUE(tree_->ItemOf(link)->isLink);
  EXPECT_NE(tree_->GetItemImage(link), tree_->GetItemImage(tree_->ChildNamed(server, u"beta")));
  tree_->SelectItem(link);
  EXPECT_FALSE(tree_->IsCommandEnabled(FtpFoldersTree::kDelete));
  tree_->SelectItem(tree_->ChildNamed(server, u"beta"));
  EXPECT_TRUE(tree_->IsCommandEnabled(FtpFoldersTree::kDelete));
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame_));
  pvguitest::SaveScreenshot(*frame_, "ftp-tree-expanded");
}

TEST_F(FtpFoldersTreeTest, RenamingARemoteFolderRenamesItOnTheServerAndRebasesThePathsBelow) {
  const wxTreeItemId server = Server("passive");
  ExpandAndWait(server);
  const wxTreeItemId beta = tree_->ChildNamed(server, u"beta");
  ExpandAndWait(beta);
  const wxTreeItemId inner = tree_->ChildNamed(beta, u"inner");
  ASSERT_TRUE(inner.IsOk());
  EndEdit(beta, "Beta2");
  ASSERT_TRUE(WaitIdle());
  EXPECT_TRUE(fs::is_directory(ServedPath("Beta2/inner")));
  EXPECT_FALSE(fs::exists(ServedPath("beta")));
  // The node listed under the old name is kept, and its path changes from /beta/inner to
  // /Beta2/inner without a new listing being requested here.
  EXPECT_EQ(tree_->ItemOf(inner)->remotePath, u"/Beta2/inner");
  EXPECT_EQ(owner_.renamed.second, u"ftp://passive/Beta2");

  // The server refuses a name that holds a non-empty folder: the old name comes back.
  EndEdit(beta, "zeta");
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(tree_->ItemOf(beta)->remotePath, u"/Beta2");
  // EndEdit has already put zeta into the label, so this shows that the tree restores the old text
  // after the server's refusal.
  EXPECT_EQ(tree_->GetItemText(beta), "Beta2");
  EXPECT_TRUE(fs::is_directory(ServedPath("Beta2")));
}

TEST_F(FtpFoldersTreeTest, ALabelWithASlashOrDotsIsRefused) {
  const wxTreeItemId server = Server("passive");
  ExpandAndWait(server);
  const wxTreeItemId beta = tree_->ChildNamed(server, u"beta");
  for (const char* bad : {"a/b", "..", "."}) {
    // The events are sent by hand because the veto itself is checked, and EndEdit keeps its end
    // event to itself.
    wxTreeEvent begin(wxEVT_TREE_BEGIN_LABEL_EDIT, tree_, beta);
    tree_->ProcessWindowEvent(begin);
    wxTreeEvent end(wxEVT_TREE_END_LABEL_EDIT, tree_, beta);
    end.SetLabel(bad);
    tree_->ProcessWindowEvent(end);
    EXPECT_FALSE(end.IsAllowed()) << bad;
  }
  // Nothing is waited for before this check: a holder that is idle right after the events shows
  // that no request was left running.
  EXPECT_FALSE(holder_->IsBusy());
  EXPECT_TRUE(fs::is_directory(ServedPath("beta")));
}

TEST_F(FtpFoldersTreeTest, DeletingARemoteFolderRemovesEverythingBelowItDeepestFirst) {
  const wxTreeItemId server = Server("passive");
  ExpandAndWait(server);
  tree_->SelectItem(tree_->ChildNamed(server, u"beta"));
  tree_->RunCommand(FtpFoldersTree::kDelete);
  // beta can go only after everything below it, so its disappearance is the last visible step of
  // the deletion.
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return !fs::exists(ServedPath("beta")); }));
  ASSERT_TRUE(WaitIdle());
  // The three files top.txt, file2.txt and file1.txt each take one DELE, and the three folders
  // deep, inner and beta each take one RMD. A folder has to be empty before it can be removed,
  // hence the order from the deepest up.
  EXPECT_EQ(ServerCount("DELE"), 3);
  EXPECT_EQ(ServerCount("RMD"), 3);
  EXPECT_TRUE(fs::exists(ServedPath("zeta/keep.txt")));
  EXPECT_EQ(ChildLabels(server), (std::vector<std::u16string>{u"Alpha", u"link", u"zeta"}));
}

TEST_F(FtpFoldersTreeTest, NewFolderTakesTheFirstFreeNameAndStartsEditingIt) {
  const wxTreeItemId root = tree_->GetRootItem();
  tree_->SelectItem(root);
  tree_->RunCommand(FtpFoldersTree::kNewFolder);
  if (wxTextCtrl* edit = tree_->GetEditControl()) edit->SetValue("New Folder");
  // The argument true discards the edit, so the node keeps the name it was created with. The root
  // is selected again before each command because the new folder, now selected, would otherwise be
  // the starting point of the next one.
  tree_->EndEditLabel(tree_->GetSelection(), true);
  tree_->SelectItem(root);
  tree_->RunCommand(FtpFoldersTree::kNewFolder);
  tree_->EndEditLabel(tree_->GetSelection(), true);
  tree_->SelectItem(root);
  tree_->RunCommand(FtpFoldersTree::kNewFolder);
  // The first folder takes the plain name and the second gets (2), so the third is the first to
  // end in (3).
  EXPECT_EQ(tree_->ItemOf(tree_->GetSelection())->folderPath, u"\\FtpNeighborhood\\New Folder(3)");
  EXPECT_NE(tree_->GetEditControl(), nullptr);
  tree_->EndEditLabel(tree_->GetSelection(), true);
  // The name is in the saved configuration although its edit was discarded, so the folder is
  // stored when it is made, not when its label is accepted.
  EXPECT_NE(ConfigBytes().find("New Folder(2)"), std::string::npos);
}

TEST_F(FtpFoldersTreeTest, OnlyServersAndRemoteFoldersTakeADrop) {
  const wxTreeItemId server = Server("passive");
  ExpandAndWait(server);
  wxFileDataObject files;
  // OnData is pure virtual in wxDropTarget, so it has to be filled in; the tree's drag handlers
  // are called directly and no real drag runs.
  class Target : public wxDropTarget {
  public:
    using wxDropTarget::wxDropTarget;
    wxDragResult OnData(wxCoord, wxCoord, wxDragResult result) override { return result; }
  } target(new wxFileDataObject);
  wxRect rootRect, serverRect;
  // The last argument asks for the rectangle of the label alone, so a point two pixels inside its
  // corner lies on the item.
  ASSERT_TRUE(tree_->GetBoundingRect(tree_->GetRootItem(), rootRect, true));
  ASSERT_TRUE(tree_->GetBoundingRect(server, serverRect, true));
  EXPECT_EQ(tree_->OnTreeDragOver(target, rootRect.x + 2, rootRect.y + 2, wxDragCopy), wxDragNone);
  EXPECT_EQ(tree_->OnTreeDragOver(target, serverRect.x + 2, serverRect.y + 2, wxDragCopy), wxDragCopy);
  // Resting on a node can expand it later, so the drag is ended before the fixture goes down.
  tree_->OnTreeDragLeave();
}

TEST_F(FtpFoldersTreeTest, ARenamedSiteRenamesItsServerNode) {
  const wxTreeItemId server = Server("passive");
  tree_->SelectItem(server);
  // Selecting the server may already have been reported; the list is emptied so that it holds only
  // what OnSiteChanged causes.
  owner_.activated.clear();
  tree_->OnSiteChanged(u"passive", std::u16string_view(u"renamed"));
  EXPECT_EQ(tree_->GetItemText(server), "renamed");
  EXPECT_EQ(tree_->ItemOf(server)->serverName, u"renamed");
  ASSERT_FALSE(owner_.activated.empty());
  // The renamed server is the selected node, so the owner hears of it again, this time with the
  // flag saying that the site changed.
  EXPECT_TRUE(owner_.lastSiteChanged);
}

}  // namespace

namespace {

TEST_F(FtpFoldersTreeTest, TwoDroppedFilesAreUploadedToTheServersRootAndASecondDropWaits) {
  WriteBytes(folder_ + "/local/one.txt", "one");
  WriteBytes(folder_ + "/local/two.txt", "two");
  const wxTreeItemId server = Server("passive");
  class Target : public wxDropTarget {
  public:
    explicit Target(wxFileDataObject* files) : wxDropTarget(files) {}
    // Normally this fetches the data from a running drag. There is none here, so it reports
    // success and the files already in the object are used.
    bool GetData() override { return true; }
    wxDragResult OnData(wxCoord, wxCoord, wxDragResult result) override { return result; }
  };
  // The drop target takes ownership of this object, so the test does not delete it.
  auto* files = new wxFileDataObject;
  files->AddFile(pvToWx(pvFromUtf8(folder_ + "/local/one.txt")));
  files->AddFile(pvToWx(pvFromUtf8(folder_ + "/local/two.txt")));
  Target target(files);
  wxRect rect;
  ASSERT_TRUE(tree_->GetBoundingRect(server, rect, true));
  // The upload goes on after the call returns. No events are pumped before the second drop, so
  // that one meets a busy tree.
  EXPECT_EQ(tree_->OnTreeDrop(target, rect.x + 2, rect.y + 2, wxDragCopy), wxDragCopy);
  EXPECT_EQ(tree_->OnTreeDrop(target, rect.x + 2, rect.y + 2, wxDragCopy), wxDragNone);  // one upload at a time
  // two.txt can exist on the server before its transfer has ended, so the holder must be idle as
  // well.
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return fs::exists(ServedPath("two.txt")) && !holder_->IsBusy(); }));
  EXPECT_EQ(readFileBytes(ServedPath("one.txt")), "one");
  // Two files arrived but the owner was told once: the refresh belongs to the drop, not to each
  // file.
  EXPECT_EQ(owner_.refreshes, 1);
  wxRect rootRect;
  ASSERT_TRUE(tree_->GetBoundingRect(tree_->GetRootItem(), rootRect, true));
  // The holder is idle again by now, so this refusal is about the root as a target and not about a
  // running upload.
  EXPECT_EQ(tree_->OnTreeDrop(target, rootRect.x + 2, rootRect.y + 2, wxDragCopy), wxDragNone);
}

TEST_F(FtpFoldersTreeTest, TheContextMenuOffersTheTreesCommands) {
  const std::optional<std::vector<PVMenuItem>> menu = pvLoadMenuResource(FtpFoldersTree::kContextMenu);
  // Checks both that the resource was found and that it has an entry, which front() below needs.
  ASSERT_TRUE(menu && !menu->empty());
  std::vector<int> commands;
  // Only direct children of the first entry are collected; commands inside a submenu would not be
  // found.
  for (const PVMenuItem& item : menu->front().children)
    if (item.kind == PVMenuItem::kCommand) commands.push_back(item.command);
  for (int command : {28117, 28158, 10053, 28121, 28161, 28168, 28118, 28120})
    EXPECT_NE(std::find(commands.begin(), commands.end(), command), commands.end()) << command;
  tree_->SelectItem(tree_->GetRootItem());
  EXPECT_TRUE(tree_->IsCommandEnabled(FtpFoldersTree::kNewFolder));
  EXPECT_FALSE(tree_->IsCommandEnabled(FtpFoldersTree::kDelete));
  EXPECT_FALSE(tree_->IsCommandEnabled(FtpFoldersTree::kSiteProperties));
}

}  // namespace

namespace {

TEST_F(FtpFoldersTreeTest, TheOwnerOpensAChildOfTheSelectedDirectoryListedOrNot) {
  const wxTreeItemId server = Server("passive");
  tree_->SelectItem(server);
  owner_.activated.clear();
  tree_->OpenChild(u"beta");  // not listed yet: listed first, then selected
  ASSERT_TRUE(WaitIdle());
  pvguitest::PumpEvents();
  const wxTreeItemId beta = tree_->ChildNamed(server, u"beta");
  ASSERT_TRUE(beta.IsOk());
  EXPECT_EQ(tree_->GetSelection(), beta);
  EXPECT_TRUE(tree_->IsExpanded(server));
  // The comparison is with the whole list, so it also shows that listing the server did not report
  // any other node on the way.
  EXPECT_EQ(owner_.activated, std::vector<std::u16string>{u"/beta"});

  // The name is looked up below the selected node, which is now beta and has not been listed
  // itself.
  tree_->OpenChild(u"inner");
  ASSERT_TRUE(WaitIdle());
  pvguitest::PumpEvents();
  EXPECT_EQ(tree_->ItemOf(tree_->GetSelection())->remotePath, u"/beta/inner");
  tree_->SelectItem(server);
  tree_->OpenChild(u"zeta");  // listed before: selected at once
  EXPECT_EQ(tree_->ItemOf(tree_->GetSelection())->remotePath, u"/zeta");
  tree_->SelectItem(server);
  tree_->OpenChild(u"ALPHA");  // names compare exactly
  EXPECT_EQ(tree_->GetSelection(), server);
}

TEST_F(FtpFoldersTreeTest, ADirectoryTheOwnerMadeIsListedIntoItsPlace) {
  const wxTreeItemId server = Server("passive");
  ExpandAndWait(server);
  tree_->SelectItem(server);
  // Made directly on the served disk, so the tree can learn of it only through ChildCreated.
  fs::create_directory(ServedPath("delta"));
  fs::create_directory(ServedPath("omega"));  // made by someone else: not the one awaited
  tree_->ChildCreated(u"delta");
  ASSERT_TRUE(WaitIdle());
  // The new listing finds omega too, but only the announced name gets a node.
  EXPECT_EQ(ChildLabels(server), (std::vector<std::u16string>{u"Alpha", u"beta", u"delta", u"link", u"zeta"}));
  tree_->ChildCreated(u"delta");  // told twice: one node
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(ChildLabels(server).size(), 5u);

  // A directory not listed yet only gets its expand button; its listing shows the new one.
  const wxTreeItemId zeta = tree_->ChildNamed(server, u"zeta");
  // Takes the expand button away, so that its return after ChildCreated can be seen.
  tree_->SetItemHasChildren(zeta, false);
  tree_->SelectItem(zeta);
  fs::create_directory(ServedPath("zeta/sub"));
  tree_->ChildCreated(u"sub");
  // zeta was never listed, so no request is needed now; expanding it later brings in sub with the
  // rest.
  EXPECT_FALSE(holder_->IsBusy());
  EXPECT_TRUE(tree_->ItemHasChildren(zeta));
  ExpandAndWait(zeta);
  EXPECT_EQ(ChildLabels(zeta), std::vector<std::u16string>{u"sub"});
}

TEST_F(FtpFoldersTreeTest, AChildTheOwnerRenamedTakesTheNewPathDownToItsDescendants) {
  const wxTreeItemId server = Server("passive");
  ExpandAndWait(server);
  const wxTreeItemId beta = tree_->ChildNamed(server, u"beta");
  ExpandAndWait(beta);
  const wxTreeItemId inner = tree_->ChildNamed(beta, u"inner");
  ExpandAndWait(inner);
  const wxTreeItemId deep = tree_->ChildNamed(inner, u"deep");
  ASSERT_TRUE(deep.IsOk());
  tree_->SelectItem(server);
  // The test does not rename the folder on the served disk; what is checked below is the labels,
  // paths and order held by the tree.
  tree_->ChildRenamed(u"beta", u"Aardvark");
  EXPECT_EQ(tree_->GetItemText(beta), "Aardvark");
  EXPECT_EQ(tree_->ItemOf(beta)->remotePath, u"/Aardvark");
  EXPECT_EQ(tree_->ItemOf(deep)->remotePath, u"/Aardvark/inner/deep");
  // Aardvark sorts before Alpha, so the node moves from second place to first, and its id stays
  // usable.
  EXPECT_EQ(ChildLabels(server).front(), u"Aardvark");  // sorted again
}

TEST_F(FtpFoldersTreeTest, TheHostsMenuGetsTheTreesCommandsInTheStatesTheHostAnswers) {
  const wxTreeItemId server = Server("passive");
  tree_->SelectItem(server);
  wxMenu outside;
  tree_->AppendContextMenu(outside);  // only while a context menu is being built
  EXPECT_EQ(outside.GetMenuItemCount(), 0u);

  owner_.refused = FtpFoldersTree::kSynchronize;
  // Sending the event by hand makes the tree ask its owner for a menu without any pointer input.
  wxTreeEvent menu(wxEVT_TREE_ITEM_MENU, tree_, server);
  tree_->ProcessWindowEvent(menu);
  ASSERT_EQ(owner_.menus, 1);
  // at() throws for an id that was not in the menu, so each of these lines also checks that the
  // command was added.
  EXPECT_TRUE(owner_.menuStates.at(FtpFoldersTree::kSiteProperties));
  EXPECT_TRUE(owner_.menuStates.at(FtpFoldersTree::kDelete));
  EXPECT_FALSE(owner_.menuStates.at(FtpFoldersTree::kSynchronize));  // the host's answer
  EXPECT_FALSE(owner_.menuStates.at(FtpFoldersTree::kAddServer));    // the tree's rule
}

// Right-clicks by the X server's pointer: the right-clicked node stands in
// for the selection while the menu runs.
class FtpTreePointerTest : public FtpFoldersTreeTest {
protected:
  // The skip and the assertion leave their function with a return statement that a constructor
  // does not allow, so they stand in SetUp, which runs after the fixture's constructor has shown
  // the frame.
  void SetUp() override {
    if (!pvpointer::HasXdotool()) GTEST_SKIP() << "xdotool is not installed";
    ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame_));
  }
  // Gives the node's position as the "x y" text xdotool takes: 4 pixels in from the label's left
  // edge and half way down. A label at (20, 40) that is 18 high gives (24, 49), which is then
  // turned into screen coordinates.
  std::string ScreenPoint(const wxTreeItemId& node) {
    wxRect rect;
    EXPECT_TRUE(tree_->GetBoundingRect(node, rect, true));
    const wxPoint at = tree_->ClientToScreen(rect.GetPosition() + wxPoint(4, rect.height / 2));
    return std::to_string(at.x) + " " + std::to_string(at.y);
  }
  // The X server's keyboard goes to the frame (there is no window manager
  // to give it) before the edit field opens: a field that loses the focus ends its edit.
  void FocusFrame() {
    tree_->SetFocus();
    // %1 stands for the first window the search found. The X server's focus reaches wx as an
    // event, so the condition asks wx itself whether the tree has it.
    ASSERT_TRUE(pvpointer::Run("search --onlyvisible --name '^ZAR Uzevuvidevoz$' windowfocus --sync %1",
                               [&] { return wxWindow::FindFocus() == tree_; }));
    pvguitest::PumpEvents();
  }
  void WaitForFocus(wxWindow& window) {
    window.SetFocus();
    ASSERT_TRUE(pvguitest::WaitUntil([&] { return wxWindow::FindFocus() == &window; }));
  }
  void RightClick(const wxTreeItemId& node) {
    // Comparing with the count before the click makes this work however many menus came earlier.
    const int menus = owner_.menus;
    ASSERT_TRUE(pvpointer::Run("mousemove " + ScreenPoint(node) + " click 3", [&] { return owner_.menus > menus; }));
    // The menu is counted while the tree is still handling the click; pumping lets it finish,
    // including putting the selection back.
    pvguitest::PumpEvents();
  }
};

TEST_F(FtpTreePointerTest, WithoutACommandTheSelectionGoesBackAndTheOwnerHearsNothing) {
  const wxTreeItemId server = Server("passive");
  ExpandAndWait(server);
  const wxTreeItemId beta = tree_->ChildNamed(server, u"beta");
  const wxTreeItemId zeta = tree_->ChildNamed(server, u"zeta");
  tree_->SelectItem(zeta);
  owner_.activated.clear();
  RightClick(beta);
  EXPECT_EQ(owner_.menus, 1);
  EXPECT_EQ(owner_.selectionAtMenu, beta);
  EXPECT_EQ(owner_.savedAtMenu, zeta);
  EXPECT_TRUE(owner_.menuStates.at(FtpFoldersTree::kDelete));
  EXPECT_EQ(tree_->GetSelection(), zeta);
  // An invalid saved node means that no right-clicked node is standing in any more.
  EXPECT_FALSE(tree_->SavedSelection().IsOk());
  // Neither the switch to beta nor the way back to zeta counts as an activation.
  EXPECT_TRUE(owner_.activated.empty());
}

TEST_F(FtpTreePointerTest, APendingCommandRunsOnTheRightClickedNodeAndThenTheSelectionComesBack) {
  const wxTreeItemId server = Server("passive");
  ExpandAndWait(server);
  const wxTreeItemId alpha = tree_->ChildNamed(server, u"Alpha");
  const wxTreeItemId beta = tree_->ChildNamed(server, u"beta");
  tree_->SelectItem(alpha);
  owner_.activated.clear();
  // Plays a host whose menu command has been chosen but not yet run when the menu closes.
  owner_.pending = FtpFoldersTree::kDelete;
  RightClick(beta);
  EXPECT_EQ(tree_->GetSelection(), beta);  // kept for the command
  EXPECT_EQ(tree_->SavedSelection(), alpha);
  // The command is no longer waiting once it is run, so the field is cleared first.
  owner_.pending = 0;
  EXPECT_TRUE(tree_->RunCommand(FtpFoldersTree::kDelete));
  // The selection is back when RunCommand returns, before the deletion has been waited for; the
  // same check after WaitIdle shows that its completion does not move the selection.
  EXPECT_EQ(tree_->GetSelection(), alpha);
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return !fs::exists(ServedPath("beta")); }));
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(tree_->GetSelection(), alpha);
  EXPECT_TRUE(owner_.activated.empty());
}

}  // namespace

namespace {

TEST_F(FtpFoldersTreeTest, DeleteWhileALabelIsEditedDeletesInTheEditField) {
  tree_->SelectItem(tree_->GetRootItem());
  tree_->RunCommand(FtpFoldersTree::kNewFolder);
  wxTextCtrl* edit = tree_->GetEditControl();
  ASSERT_NE(edit, nullptr);
  edit->SetValue("New Folder");
  // With the insertion point at 0 and nothing selected, Delete removes the character after it, the
  // N. The later selection from 0 to 3 covers "ew " with its space and leaves "Folder".
  edit->SetInsertionPoint(0);
  EXPECT_TRUE(tree_->IsCommandEnabled(FtpFoldersTree::kDelete));
  EXPECT_TRUE(tree_->RunCommand(FtpFoldersTree::kDelete));
  EXPECT_EQ(edit->GetValue(), "ew Folder");
  edit->SetSelection(0, 3);
  tree_->RunCommand(FtpFoldersTree::kDelete);
  EXPECT_EQ(edit->GetValue(), "Folder");
  EXPECT_NE(ConfigBytes().find("New Folder"), std::string::npos);  // nothing deleted but text
  tree_->EndEditLabel(tree_->GetSelection(), true);
}

TEST_F(FtpFoldersTreeTest, ADragNearAnEdgeScrollsAndRestingOnANodeExpandsIt) {
  // Forty folders, d10 to d49, make the tree longer than its window so that it can scroll. They
  // are made before the server is listed, so the first listing includes them.
  for (int i = 0; i < 40; ++i) fs::create_directories(ServedPath("many/d" + std::to_string(10 + i)));
  const wxTreeItemId server = Server("passive");
  ExpandAndWait(server);
  class Target : public wxDropTarget {
  public:
    Target() : wxDropTarget(new wxFileDataObject) {}
    wxDragResult OnData(wxCoord, wxCoord, wxDragResult result) override { return result; }
  } target;

  // Resting on a folder not listed yet lists and expands it.
  const wxTreeItemId beta = tree_->ChildNamed(server, u"beta");
  wxRect rect;
  ASSERT_TRUE(tree_->GetBoundingRect(beta, rect, true));
  // One call stands for a pointer at rest; the tree expands the node by itself while WaitUntil
  // runs the event loop.
  tree_->OnTreeDragOver(target, rect.x + 2, rect.y + rect.height / 2, wxDragCopy);
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return tree_->IsExpanded(beta) && !holder_->IsBusy(); }));
  EXPECT_EQ(ChildLabels(beta), std::vector<std::u16string>{u"inner"});

  const wxTreeItemId many = tree_->ChildNamed(server, u"many");
  ExpandAndWait(many);
  const wxTreeItemId top = tree_->GetFirstVisibleItem();
  // The scroll checks need a known start: the root is the first visible item at the top and must
  // be so again at the end.
  ASSERT_EQ(top, tree_->GetRootItem());
  const int height = tree_->GetClientSize().GetHeight();
  // Three pixels from the bottom edge scrolls down, and three from the top scrolls back. Each call
  // is made once, and the scrolling goes on while events are handled.
  tree_->OnTreeDragOver(target, 40, height - 3, wxDragCopy);
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return tree_->GetFirstVisibleItem() != top; }));
  tree_->OnTreeDragOver(target, 40, 3, wxDragCopy);
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return tree_->GetFirstVisibleItem() == top; }));
  tree_->OnTreeDragLeave();
}

TEST_F(FtpTreePointerTest, EnterEscapeAndDeleteGoToTheLabelsEditFieldNotToTheWindowsAbove) {
  // The frame takes every key it sees, as the main window's accelerators would.
  std::vector<int> taken;
  // wxEVT_CHAR_HOOK goes to the focused window first and then up through its parents. This handler
  // does not skip, so a key that got this far would be lost to the edit field.
  frame_->Bind(wxEVT_CHAR_HOOK, [&](wxKeyEvent& event) { taken.push_back(event.GetKeyCode()); });
  FocusFrame();
  tree_->SelectItem(tree_->GetRootItem());
  tree_->RunCommand(FtpFoldersTree::kNewFolder);
  const wxTreeItemId node = tree_->GetSelection();
  wxTextCtrl* edit = tree_->GetEditControl();
  ASSERT_NE(edit, nullptr);
  WaitForFocus(*edit);
  edit->SetInsertionPoint(0);
  ASSERT_TRUE(pvpointer::Run("key Delete", [&] { return edit->GetValue() == "ew Folder"; }));
  ASSERT_TRUE(pvpointer::Run("key Return", [&] { return tree_->GetEditControl() == nullptr; }));
  EXPECT_EQ(tree_->GetItemText(node), "ew Folder");
  // Return accepts the edit, and the folder's path takes the new name together with the label.
  EXPECT_EQ(tree_->ItemOf(node)->folderPath, u"\\FtpNeighborhood\\ew Folder");

  pvguitest::PumpEvents();
  tree_->EditLabel(node);
  pvguitest::PumpEvents();
  // The first edit field is gone once its edit has ended, so the pointer is fetched again.
  edit = tree_->GetEditControl();
  ASSERT_NE(edit, nullptr);
  WaitForFocus(*edit);
  edit->SetValue("Other");
  ASSERT_TRUE(pvpointer::Run("key Escape", [&] { return tree_->GetEditControl() == nullptr; }));
  // Escape throws the typed "Other" away, and the name accepted before stays.
  EXPECT_EQ(tree_->GetItemText(node), "ew Folder");
  EXPECT_TRUE(taken.empty());
}

}  // namespace
