/*
 * Drives the FTP log windows and the holder behind the FTP pane through wx events and checks what
 * they show, store and pass on. The fixture seeds a profile with a window placement and installs a
 * headless message box interface before a test creates its first window. Work from other threads
 * becomes visible through waitFor, which pumps the event loop until a condition holds. One test
 * runs two log windows side by side over the common transaction journal; the other puts recording
 * panes in the places of the tree and the list.
 */
#include "platform/guitest/pvguitest.h"
#include "platform/registry/pvappprofile.h"
#include "platform/registry/pvregistry.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"
#include "platform/text/pvutf.h"
#include "platform/wx/pvwxtext.h"
#include "remote/sites/pvsitechanges.h"
#include "remote/ftp/log/pvftplogplacement.h"
#include "remote/ftp/log/pvftptransactions.h"
#include "remote/wx/pvftplogwnd.h"
#include "remote/wx/pvftpneighborhoodlog.h"
#include "remote/wx/pvftpneighborhoodpane.h"

#include <gtest/gtest.h>

#include <wx/menu.h>
#include <wx/textctrl.h>

#include <chrono>
#include <cstring>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

namespace {

// Runs the event loop until the condition holds; false only when it never
// does within a limit that only a hang reaches.
bool waitFor(const std::function<bool()>& condition) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // The condition is tested before the clock and before the first pump, so one that already holds
  // returns true without running any event.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    pvguitest::PumpEvents();
    std::this_thread::yield();
  }
  return true;
}

std::u16string shown(const PVFtpLogWnd& window) { return pvFromWx(window.TextArea()->GetValue()); }

// The window must have a menu bar. The result is false both for a disabled item and for a command
// the bar does not hold.
bool menuItemEnabled(PVFtpLogWnd& window, int command) {
  // Enabled states are set by update handlers that otherwise wait for idle time, so the window and
  // each menu are updated before the item is read.
  window.UpdateWindowUI(wxUPDATE_UI_RECURSE);
  if (wxMenuBar* bar = window.GetMenuBar())
    for (std::size_t i = 0; i < bar->GetMenuCount(); ++i) bar->GetMenu(i)->UpdateUI(&window);
  wxMenuItem* item = window.GetMenuBar()->FindItem(command);
  return item && item->IsEnabled();
}

class FtpLogWindowTest : public ::testing::Test {
protected:
  FtpLogWindowTest() : registry_(testing::TempDir() + "ftp-log-registry.dat"), profile_(registry_, u"Quenta") {
    pvSetUserInterface(&ui_);
    // These edges lie partly out of range: the first test finds the -5 and 2500 as 0 and 400 in
    // the placement.
    profile_.WriteInt(u"FX Chooser", u"FTP Log x1", -5);
    profile_.WriteInt(u"FX Chooser", u"FTP Log x2", 2500);
    profile_.WriteInt(u"FX Chooser", u"FTP Log y1", 40);
    profile_.WriteInt(u"FX Chooser", u"FTP Log y2", 340);
  }
  // The interface is a member of this fixture, so it is uninstalled before it is destroyed.
  ~FtpLogWindowTest() override { pvSetUserInterface(nullptr); }

  // Must stay declared before profile_, which is constructed from it and has to be destroyed
  // first.
  PVRegistry registry_;
  PVAppProfile profile_;
  PVHeadlessUserInterface ui_{false};
};

TEST_F(FtpLogWindowTest, TwoWindowsShowTheirViewsAndAWorkersTransactionReachesTheJournalViewOnly) {
  auto* desktop = new PVFtpLogWnd(u"FTP Log (Desktop Tree)", &profile_);
  auto* sync = new PVFtpLogWnd(u"Remote Synchronization Log", &profile_);
  EXPECT_EQ(pvFtpLogPlacement().left, 0);
  EXPECT_EQ(pvFtpLogPlacement().right, 400);
  EXPECT_FALSE(desktop->IsShown()) << "log windows start hidden";

  desktop->Show();
  sync->Show();
  // The command goes to one window, so the two different titles below show that each window keeps
  // a view of its own.
  wxCommandEvent toTransactions(wxEVT_MENU, PVFtpLogWnd::kTransactionsView);
  sync->ProcessWindowEvent(toTransactions);
  ASSERT_TRUE(waitFor([&] { return desktop->IsShownOnScreen() && sync->IsShownOnScreen(); }));
  EXPECT_EQ(sync->GetTitle(), "Remote Synchronization Log - FTP Transactions");
  EXPECT_EQ(desktop->GetTitle(), "FTP Log (Desktop Tree) - FTP Conversation");
  EXPECT_EQ(desktop->GetScreenRect().GetLeft(), 0);
  // GetRight gives the last column inside the rectangle, so 399 + 1 is compared with the
  // placement's right edge of 400.
  EXPECT_EQ(desktop->GetScreenRect().GetRight() + 1, 400);

  desktop->AppendConversation(u"(Tree) 150 Opening data connection\r\n226 Transfer complete\r\n");
  EXPECT_EQ(shown(*desktop), u"(Tree) 150 Opening data connection\r\n226 Transfer complete\r\n");
  // After the join the append call has returned; what is left to wait for is the window's refresh
  // in this thread's event loop.
  std::thread worker([] { pvFtpAppendTransaction(u"Downloaded /htdocs/index.html"); });
  worker.join();
  ASSERT_TRUE(waitFor([&] { return shown(*sync).find(u"Downloaded /htdocs/index.html") != std::u16string::npos; }));
  EXPECT_EQ(shown(*desktop).find(u"Downloaded"), std::u16string::npos) << "the conversation view is not refreshed";
  EXPECT_TRUE(shown(*sync).ends_with(u" - Downloaded /htdocs/index.html\r\n"));

  EXPECT_FALSE(menuItemEnabled(*sync, PVFtpLogWnd::kClearLog)) << "the journal cannot be cleared";
  EXPECT_TRUE(menuItemEnabled(*desktop, PVFtpLogWnd::kClearLog));
  EXPECT_TRUE(sync->GetMenuBar()->FindItem(PVFtpLogWnd::kTransactionsView)->IsChecked());
  pvguitest::SaveScreenshot(*sync, "ftp_log_transactions");
  pvguitest::SaveScreenshot(*desktop, "ftp_log_conversation");

  // Saved in the transactions view: the journal of the whole program, as UTF-16 LE.
  const std::string path = testing::TempDir() + "transactions";
  // The path is given without an extension; the file is read back with .txt added.
  sync->SaveAsText(pvToWx(pvFromUtf8(path)));
  std::ifstream file(path + ".txt", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), {}};
  const std::u16string journal = pvFtpTransactions();
  // Two bytes for each char16_t and nothing in front, so a byte order mark would fail here. The
  // assertion also keeps memcmp within the file's bytes.
  ASSERT_EQ(bytes.size(), journal.size() * 2);
  EXPECT_EQ(std::memcmp(bytes.data(), journal.data(), bytes.size()), 0);
  // The length of 4 is needed because the literal contains zero bytes; without it the string would
  // end after the carriage return.
  EXPECT_EQ(bytes.substr(bytes.size() - 4), std::string("\r\0\n\0", 4));
  std::remove((path + ".txt").c_str());

  // Closing hides the window; the conversation is there when it shows again.
  EXPECT_FALSE(desktop->Close()) << "closing is refused: the window only hides";
  ASSERT_TRUE(waitFor([&] { return !desktop->IsShown(); }));
  desktop->Show();
  ASSERT_TRUE(waitFor([&] { return desktop->IsShownOnScreen(); }));
  EXPECT_EQ(shown(*desktop), u"(Tree) 150 Opening data connection\r\n226 Transfer complete\r\n");

  // Clearing asks first (the headless interface answers yes) and empties the conversation only.
  wxCommandEvent clear(wxEVT_MENU, PVFtpLogWnd::kClearLog);
  desktop->ProcessWindowEvent(clear);
  EXPECT_EQ(shown(*desktop), u"");
  EXPECT_EQ(ui_.shown().back().caption, u"Clear FTP Log");
  EXPECT_EQ(pvFtpTransactions(), journal);

  // Destroy leaves the deletion of a top-level window to the event loop, so one pump is needed
  // before the profile is read.
  desktop->Destroy();
  sync->Destroy();
  pvguitest::PumpEvents();
  // The default of -1 differs from the seeded -5 and from the expected 0, so neither a missing nor
  // an unchanged value can pass.
  EXPECT_EQ(profile_.GetInt(u"FX Chooser", u"FTP Log x1", -1), 0) << "the placement goes back to the profile";
}

// Stands in for the tree or the list and counts what the holder asks of it.
class RecordingPane : public PVFtpNeighborhoodPane {
public:
  void AbortSession() override { ++aborts; }
  void OnConnectionStateChanged() override { ++redraws; }
  // No new name means the site was removed; it is written as a dash, so removing gone gives
  // gone>-.
  void OnSiteChanged(std::u16string_view oldName, std::optional<std::u16string_view> newName) override {
    changes.push_back(std::u16string(oldName) + u">" + (newName ? std::u16string(*newName) : u"-"));
  }
  int aborts = 0;
  int redraws = 0;
  std::vector<std::u16string> changes;
};

TEST_F(FtpLogWindowTest, HolderGatesCommandsStopsBothSessionsAndPassesNoticesToTheTree) {
  pvFtpNotifyConnectionState(u"ftp.example.org");  // no holder: nothing happens
  // Declared before the holder, which is given their addresses, so the panes outlive it even if an
  // assertion ends the test early.
  RecordingPane tree, list;
  auto holder = std::make_unique<PVFtpNeighborhoodLog>(&profile_);
  holder->SetTree(&tree);
  holder->SetList(&list);
  EXPECT_EQ(PVFtpNeighborhoodLog::Current(), holder.get());

  // The event starts out enabled, so a false result means that a handler switched it off.
  auto enabled = [&](int command) {
    wxUpdateUIEvent update(command);
    update.Enable(true);
    holder->ProcessEvent(update);
    return update.GetEnabled();
  };
  EXPECT_FALSE(enabled(PVFtpNeighborhoodBusy::kStop));
  holder->SetTreeBusy(true);
  EXPECT_TRUE(enabled(PVFtpNeighborhoodBusy::kStop));
  EXPECT_FALSE(enabled(PVFtpNeighborhoodBusy::kRefresh));
  EXPECT_FALSE(enabled(wxID_PASTE));
  wxCommandEvent stop(wxEVT_MENU, PVFtpNeighborhoodBusy::kStop);
  holder->ProcessEvent(stop);
  EXPECT_EQ(tree.aborts, 1);
  EXPECT_EQ(list.aborts, 1) << "the list's session is asked too";

  // Logged before the window is first shown; the text with its source prefix must be there when it
  // appears.
  holder->LogFromTree(u"LIST /htdocs\r\n");
  holder->LogFromList(u"RETR a.htm\r\n");
  EXPECT_EQ(holder->LogWindow().View().Conversation(), u"(Tree) LIST /htdocs\r\n(List) RETR a.htm\r\n");
  wxCommandEvent show(wxEVT_MENU, PVFtpNeighborhoodBusy::kShowLog);
  holder->ProcessEvent(show);
  ASSERT_TRUE(waitFor([&] { return holder->LogWindow().IsShownOnScreen(); }));
  EXPECT_EQ(holder->LogWindow().GetTitle(), "ZAR Uzevuvidevoz Log - FTP Conversation");
  EXPECT_EQ(shown(holder->LogWindow()), u"(Tree) LIST /htdocs\r\n(List) RETR a.htm\r\n");
  pvguitest::SaveScreenshot(holder->LogWindow(), "ftp_neighborhood_log");

  std::thread worker([] { pvFtpNotifyConnectionState(u"ftp.example.org"); });
  worker.join();
  // Exactly one redraw is expected, so the notice sent before the holder existed was not kept for
  // it.
  ASSERT_TRUE(waitFor([&] { return tree.redraws == 1; }));
  pvSiteChangeHandler()(u"old", u"new");
  pvSiteChangeHandler()(u"gone", std::nullopt);
  EXPECT_EQ(tree.changes, (std::vector<std::u16string>{u"old>new", u"gone>-"}));

  holder.reset();
  EXPECT_EQ(PVFtpNeighborhoodLog::Current(), nullptr);
  EXPECT_EQ(pvSiteChangeHandler(), nullptr);
  pvguitest::PumpEvents();
}

}  // namespace
