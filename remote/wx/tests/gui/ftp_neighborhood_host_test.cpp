/*
 * Runs the pane with the tree and the list against a real FTP server process and checks that both
 * sides follow each other. The fixture serves a few files, then builds the connection pool, the
 * frame and the host in that order and takes them down with the pool last. Requests finish through
 * the event loop, so each test acts on the host or its tree, waits for idleness or for expected
 * rows, and then compares list, tree and served files.
 */
#include "platform/guitest/pvguitest.h"
#include "platform/wx/pvwxtext.h"
#include "remote/ftp/pool/pvftpconnmgr.h"
#include "remote/ftp/tests/ftp_session_fixture.h"
#include "remote/wx/pvftpneighborhoodlog.h"
#include "remote/wx/pvwxftpsessions.h"
#include "remote/wx/tree/pvwxftpneighborhoodhost.h"

#include <gtk/gtk.h>
#include <wx/frame.h>
#include <wx/listctrl.h>

// The ZAR Uzevuvidevoz pane against the FTP test server: the list beside the
// tree opens, makes and renames folders, and the tree follows.

namespace {

namespace fs = std::filesystem;

class FtpNeighborhoodHostTest : public FtpSessionTest {
protected:
  FtpNeighborhoodHostTest() {
    pvInstallWxFtpSessions();
    pvSetSitePasswordStore(&passwords_);
    g_object_set(gtk_settings_get_default(), "gtk-enable-animations", FALSE, nullptr);
    StartServer();
    // Only files are written; the folders beta, beta/inner and zeta come with them, so the
    // server's root lists beta, gamma.txt and zeta.
    for (const char* file : {"beta/inner/file1.txt", "beta/top.txt", "zeta/keep.txt", "gamma.txt"})
      WriteBytes(ServedPath(file), "x");
    // Created before the host, because the tree asks the current pool for a server's state when it
    // chooses the icon.
    pool_ = new PVFtpConnMgrWnd();
    frame_ = new wxFrame(nullptr, wxID_ANY, "ZAR Uzevuvidevoz", wxDefaultPosition, wxSize(560, 420));
    host_ = new PVWxFtpNeighborhoodHost(frame_, nullptr);
    host_->Initialize();
    frame_->Show();
  }
  ~FtpNeighborhoodHostTest() override {
    // The frame's deletion waits for the event loop, so the pump lets the host and its tree go
    // while the pool still exists.
    frame_->Destroy();
    pvguitest::PumpEvents();
    pool_->RemoveUser();
    pvSetFtpWait(nullptr);
  }

  FtpFoldersTree& Tree() { return host_->Tree(); }
  bool WaitIdle() {
    const bool idle = pvguitest::WaitUntil([&] { return !host_->Holder().IsBusy(); });
    // One more pump lets events queued by the last completion run before the caller looks at the
    // controls.
    pvguitest::PumpEvents();
    return idle;
  }
  // Sorted, so that expectations do not depend on the order in which the list shows its rows.
  std::vector<std::u16string> Rows() {
    std::vector<std::u16string> rows;
    for (long row = 0; row < host_->Files().GetItemCount(); ++row) rows.push_back(pvFromWx(host_->Files().GetItemText(row)));
    std::sort(rows.begin(), rows.end());
    return rows;
  }
  // Gives -1 for a name that is not listed, which the waits below use as not there yet.
  long RowOf(const char16_t* name) {
    for (long row = 0; row < host_->Files().GetItemCount(); ++row)
      if (pvFromWx(host_->Files().GetItemText(row)) == name) return row;
    return -1;
  }
  // Keeps the tree's own order, unlike Rows, because that order is itself checked.
  std::vector<std::u16string> ChildLabels(const wxTreeItemId& node) {
    std::vector<std::u16string> labels;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = Tree().GetFirstChild(node, cookie); child.IsOk(); child = Tree().GetNextChild(node, cookie))
      labels.push_back(pvFromWx(Tree().GetItemText(child)));
    return labels;
  }

  MemoryPasswordStore passwords_;
  PVFtpConnMgrWnd* pool_ = nullptr;
  wxFrame* frame_ = nullptr;
  PVWxFtpNeighborhoodHost* host_ = nullptr;
};

TEST_F(FtpNeighborhoodHostTest, OpeningAFolderOfTheListOpensItInTheTree) {
  const wxTreeItemId server = Tree().ChildNamed(Tree().GetRootItem(), u"passive");
  Tree().SelectItem(server);
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(Rows(), (std::vector<std::u16string>{u"beta", u"gamma.txt", u"zeta"}));
  host_->OpenRow(RowOf(u"gamma.txt"));  // a file opens nothing
  EXPECT_EQ(Tree().GetSelection(), server);

  // The activation goes through the list's event handler, so the binding is tested along with the
  // opening.
  wxListEvent open(wxEVT_LIST_ITEM_ACTIVATED, host_->Files().GetId());
  open.SetEventObject(&host_->Files());
  open.m_itemIndex = RowOf(u"beta");
  host_->Files().GetEventHandler()->ProcessEvent(open);
  // Waits for the rows of beta themselves: an idle holder alone would not show that the list has
  // moved on from the server.
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return Rows() == std::vector<std::u16string>{u"inner", u"top.txt"}; }));
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(Tree().ItemOf(Tree().GetSelection())->remotePath, u"/beta");
  EXPECT_TRUE(Tree().IsExpanded(server));
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame_));
  pvguitest::SaveScreenshot(*frame_, "ftp-pane-opened-folder");
}

TEST_F(FtpNeighborhoodHostTest, AFolderMadeAndRenamedInTheListReachesTheServerAndTheTree) {
  const wxTreeItemId server = Tree().ChildNamed(Tree().GetRootItem(), u"passive");
  // The tree looks up and inserts a new folder only below a node whose children are already
  // listed, so the server is expanded first.
  Tree().Expand(server);
  ASSERT_TRUE(WaitIdle());
  Tree().SelectItem(server);
  ASSERT_TRUE(WaitIdle());
  fs::create_directory(ServedPath("New Folder"));  // taken: the next name is used
  // The folder was made directly on disk, so the list learns of it only through this refresh.
  host_->OnRefreshNeeded();
  ASSERT_TRUE(WaitIdle());
  host_->MakeFolder();
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return RowOf(u"New Folder(2)") >= 0 && !host_->Holder().IsBusy(); }));
  EXPECT_TRUE(fs::is_directory(ServedPath("New Folder(2)")));
  ASSERT_TRUE(Tree().ChildNamed(server, u"New Folder(2)").IsOk());

  host_->RenameRow(RowOf(u"New Folder(2)"), u"a/b");  // refused: no request
  EXPECT_FALSE(host_->Holder().IsBusy());
  host_->RenameRow(RowOf(u"New Folder(2)"), u"Made");
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return RowOf(u"Made") >= 0 && !host_->Holder().IsBusy(); }));
  EXPECT_TRUE(fs::is_directory(ServedPath("Made")));
  EXPECT_FALSE(fs::exists(ServedPath("New Folder(2)")));
  const wxTreeItemId made = Tree().ChildNamed(server, u"Made");
  ASSERT_TRUE(made.IsOk());
  // ChildNamed also accepts a matching label, so the path is checked separately to show that the
  // item itself was renamed.
  EXPECT_EQ(Tree().ItemOf(made)->remotePath, u"/Made");
  // By code units the capital M would come before beta; its place in the middle shows that the
  // tree's order does not go by them.
  EXPECT_EQ(ChildLabels(server), (std::vector<std::u16string>{u"beta", u"Made", u"zeta"}));
}

TEST_F(FtpNeighborhoodHostTest, TheListShowsTheNodeActivatedLastThoughAnotherWasStillListed) {
  const wxTreeItemId server = Tree().ChildNamed(Tree().GetRootItem(), u"passive");
  Tree().Expand(server);
  ASSERT_TRUE(WaitIdle());
  Tree().SelectItem(Tree().ChildNamed(server, u"beta"));
  Tree().SelectItem(Tree().ChildNamed(server, u"zeta"));  // while beta is listed
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return Rows() == std::vector<std::u16string>{u"keep.txt"}; }));
  ASSERT_TRUE(WaitIdle());
  // Compared again once idle, so that a late listing of beta overwriting the rows would be
  // noticed.
  EXPECT_EQ(Rows(), std::vector<std::u16string>{u"keep.txt"});
}

}  // namespace
