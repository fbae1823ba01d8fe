/*
 * Checks how named workspaces are saved, restored, listed, renamed and driven by commands, with
 * fakes in place of the windows and the open documents. A save takes the layout from CaptureLayout
 * and the paths from the documents, and the manager writes them under the profile. A restore reads
 * them back and ends in ApplyLayout, ShowPlaced and Open, which the fakes record. To play a
 * program restart, a test replaces the fake documents and builds another manager on the same
 * profile, so whatever that manager knows must have come through the registry. The view settings
 * are global rather than part of the fixture, so a change left behind there would reach later
 * tests.
 */
#include "cmdbars/pvcmdbarmgr.h"
#include "engine/host/pvenginehost.h"
#include "platform/registry/pvregistry.h"
#include "engine/settings/pvstartupsettings.h"
#include "shell/app/pvappdocuments.h"
#include "platform/registry/pvappprofile.h"
#include "shell/workspace/pvworkspacelist.h"
#include "shell/views/pvviewmodes.h"
#include "shell/views/pvviewstates.h"
#include "shell/workspace/pvworkspacemgr.h"

#include <gtest/gtest.h>

namespace {

// Hands out one preset layout and records what the manager asks for, in call order. The records
// add up over the fixture's life, across several managers, so the expected counts cover a whole
// test.
class FakeWindows : public PVWorkspaceWindows {
public:
  PVWorkspaceRecord CaptureLayout() override {
    // The hook runs before the layout is returned, which lets a test look at other state at the
    // very moment of capture.
    if (onCapture) onCapture();
    return layout;
  }
  void ApplyLayout(const PVWorkspaceRecord& record, bool startup) override {
    applied.push_back(record);
    appliedAtStartup = startup;
  }
  void ShowPlaced(const PVWindowPlacement& placement) override { shown.push_back(placement); }
  void ApplyBarLayout(const PVWorkspaceRecord&) override { ++barLayouts; }
  // With no onList set the answer is false, the same as the user pressing Cancel.
  bool ShowWorkspaceList(PVWorkspaceList& list) override { return onList && onList(list); }

  std::function<bool(PVWorkspaceList&)> onList;  // plays the user; true for OK
  std::function<void()> onCapture;
  int barLayouts = 0;
  PVWorkspaceRecord layout;
  std::vector<PVWorkspaceRecord> applied;
  std::vector<PVWindowPlacement> shown;
  bool appliedAtStartup = false;
};

// Documents are known by their position in docs. Assigning a new FakeDocuments to the fixture's
// member empties it in place, so the reference a manager obtains through its callback stays valid.
class FakeDocuments : public PVAppDocuments {
public:
  struct Doc {
    std::u16string path;
    long changes = 0;
  };
  int GetCount() const override { return static_cast<int>(docs.size()); }
  // Paths are compared exactly, including case; -1 means the document is not open.
  int FindByPath(std::u16string_view path) const override {
    for (std::size_t i = 0; i < docs.size(); ++i)
      if (docs[i].path == path) return static_cast<int>(i);
    return -1;
  }
  int Open(std::u16string_view path) override {
    opened.emplace_back(path);
    // The global setting is read during the call because the manager changes it only around each
    // open; reading it afterwards would show the configured value again.
    openViews.push_back(pvSettings().view_for_open);
    // The new document goes to the end and is not made active, so indexes handed out earlier stay
    // valid and activation remains the manager's job.
    docs.push_back({std::u16string(path)});
    return GetCount() - 1;
  }
  void Activate(int i) override { active = i; }
  int GetActiveIndex() const override { return active; }
  long GetChangeCount(int i) const override { return docs[i].changes; }
  bool HasPath(int i) const override { return !docs[i].path.empty(); }
  std::u16string GetPath(int i) const override { return docs[i].path; }
  // A false answer stands for the user cancelling. Change counts are left as they are either way.
  bool SaveAllModified() override {
    ++saveAllAsked;
    return !cancelSave;
  }

  std::vector<Doc> docs;
  std::vector<std::u16string> opened;
  std::vector<int> openViews;  // view_for_open while each opened
  int active = -1;
  int saveAllAsked = 0;
  bool cancelSave = false;
};

class WorkspaceTest : public ::testing::Test {
protected:
  // Each call builds a new manager on the same profile, windows and documents. Both callbacks
  // capture the fixture, so a manager must not outlive the test. The command callback notes the
  // active index when the command is sent, which shows the document it was aimed at.
  PVWorkSpaceMgr Manager(int product = PVEngineHost::kQuentaProduct) {
    return PVWorkSpaceMgr(profile, product, windows, [this]() -> PVAppDocuments& { return documents; },
                          [this](int command) { commands.push_back({command, documents.active}); });
  }

  // Must stay above profile, which is constructed from it: members are initialized in the order
  // they are declared.
  PVRegistry registry{""};
  PVAppProfile profile{registry, u"Quenta 4.0"};
  FakeWindows windows;
  FakeDocuments documents;
  std::vector<std::pair<int, int>> commands;  // command, active document
};

// Five fields of four bytes each, lowest byte first: -8 is 0xFFFFFFF8, so byte 0 is F8 and byte 3
// is FF. The third field starts at byte 8, and 1024 is 0x400, stored as 00 04.
TEST(WindowPlacement, KeepsItsFieldsInTwentyLittleEndianBytes) {
  const PVWindowPlacement placement{-8, 20, 1024, 768, PVWindowPlacement::kMaximized};
  const std::vector<std::uint8_t> bytes = placement.Encode();
  ASSERT_EQ(bytes.size(), 20u);
  EXPECT_EQ(bytes[0], 0xF8);
  EXPECT_EQ(bytes[3], 0xFF);
  EXPECT_EQ(bytes[8], 0x00);
  EXPECT_EQ(bytes[9], 0x04);
  EXPECT_EQ(PVWindowPlacement::Decode(bytes), placement);
  // One byte short, 19 instead of 20, yields no placement at all rather than a partly filled one.
  EXPECT_FALSE(PVWindowPlacement::Decode({bytes.begin(), bytes.end() - 1}));
  std::vector<std::uint8_t> badShow = bytes;
  // Byte 16 is the low byte of the fifth field, the show state; a value outside the known states
  // makes the whole record unreadable.
  badShow[16] = 9;
  EXPECT_FALSE(PVWindowPlacement::Decode(badShow));
}

TEST_F(WorkspaceTest, ASavedWorkspaceComesBackWithItsPanesDocumentsAndPlacement) {
  windows.layout.mainPlacement = PVWindowPlacement{10, 20, 900, 600, PVWindowPlacement::kNormal};
  windows.layout.title = u"Quenta";
  windows.layout.dockState = u"layout2|name=elements;state=0|";
  windows.layout.panes = {{u"elements", PVPaneState::kFloating, true, true},
                          {u"assets", PVPaneState::kWorksheet, false, true},
                          {u"inspector", PVPaneState::kDocked, true, false}};
  // One document of each kind: unchanged, changed three times, and without a path. Only the last
  // two need a save, at indexes 1 and 2.
  documents.docs = {{u"/d/a.xml"}, {u"/d/b.xml", 3}, {u""}};
  documents.active = 1;
  {
    PVWorkSpaceMgr manager = Manager();
    ASSERT_TRUE(manager.SaveWorkspace(u"Writing"));
    // Modified and untitled documents are saved first, each activated; the
    // author's document is the active one again after them.
    EXPECT_EQ(commands, (std::vector<std::pair<int, int>>{{57603, 1}, {57603, 2}}));
    EXPECT_EQ(documents.active, 1);
  }
  EXPECT_EQ(profile.GetInt(u"WorkspaceEx Manager", u"Version", 0), 0x20003);

  // Starts over with active at -1 and nothing opened, so the values checked below can come only
  // from the restore.
  documents = FakeDocuments();
  documents.docs = {{u"/d/b.xml"}};  // already open: not opened twice
  PVWorkSpaceMgr later = Manager();
  ASSERT_TRUE(later.RestoreAtStartup());
  ASSERT_EQ(windows.applied.size(), 1u);
  EXPECT_TRUE(windows.appliedAtStartup);
  const PVWorkspaceRecord& back = windows.applied[0];
  EXPECT_EQ(back.dockState, windows.layout.dockState);
  EXPECT_EQ(back.title, u"Quenta");
  std::vector<PVPaneState> panes = back.panes;
  // Sorted by name because the order in which panes come back from the store is not part of what
  // is promised.
  std::sort(panes.begin(), panes.end(), [](auto& a, auto& b) { return a.name < b.name; });
  EXPECT_EQ(panes, (std::vector<PVPaneState>{{u"assets", PVPaneState::kWorksheet, false, true},
                                             {u"elements", PVPaneState::kFloating, true, true},
                                             {u"inspector", PVPaneState::kDocked, true, false}}));
  // The record still lists both paths; the one already open is skipped when documents are opened,
  // not when the record is read.
  EXPECT_EQ(back.documents, (std::vector<std::u16string>{u"/d/a.xml", u"/d/b.xml"}));  // no untitled one
  EXPECT_EQ(documents.opened, (std::vector<std::u16string>{u"/d/a.xml"}));
  EXPECT_EQ(documents.active, 0);  // b.xml, the active one, is at index 0
  ASSERT_EQ(windows.shown.size(), 1u);
  EXPECT_EQ(windows.shown[0], *windows.layout.mainPlacement);
  EXPECT_EQ(later.GetCurrentName(), u"Writing");
}

TEST_F(WorkspaceTest, TheCommandBarsHideWhileTheLayoutIsTakenAndShowOnceTheLoadEnds) {
  PVCmdBarMgr bars;
  bars.FinishStartup();
  documents.docs = {{u"/d/a.xml"}};
  // Starts as a non-null pointer, so the nullptr expected below proves that the hook ran and found
  // no active set.
  const PVCmdBars* shownAtCapture = &bars.GetBuiltInSet();
  windows.onCapture = [&] { shownAtCapture = bars.GetActiveSet(); };
  {
    PVWorkSpaceMgr manager = Manager();
    manager.SetCommandBars(&bars);
    ASSERT_TRUE(manager.SaveWorkspace(u"Writing"));
  }
  EXPECT_EQ(shownAtCapture, nullptr);
  EXPECT_EQ(bars.GetActiveSet(), &bars.GetApplicationSet());

  // At the next start the bars are ready once the workspace is restored.
  PVCmdBarMgr next;
  documents = FakeDocuments();
  PVWorkSpaceMgr later = Manager();
  // The bars must be attached before the restore, since it is the end of the load that makes them
  // ready; FinishStartup is not called on this set.
  later.SetCommandBars(&next);
  ASSERT_TRUE(later.RestoreAtStartup());
  // The count also covers the save by the first manager, so this shows that saving applies no bar
  // layout.
  EXPECT_EQ(windows.barLayouts, 1);
  EXPECT_TRUE(next.IsReady());
  EXPECT_FALSE(next.IsWorkspaceLoading());
  EXPECT_EQ(next.GetActiveSet(), &next.GetApplicationSet());
}

// The document is both untitled and changed, so SaveWorkspace would send save commands for it. The
// exit save must send none.
TEST_F(WorkspaceTest, TheExitSaveUsesTheCurrentOrDefaultNameWithoutSavingDocuments) {
  documents.docs = {{u"", 1}};
  PVWorkSpaceMgr manager = Manager();
  manager.SaveAtExit();
  EXPECT_TRUE(commands.empty());
  EXPECT_EQ(manager.GetWorkspaceNames(), (std::vector<std::u16string>{u"Default"}));
  // Falling back to the default name writes that workspace without making it the current one.
  EXPECT_TRUE(manager.GetCurrentName().empty());
  ASSERT_TRUE(manager.OpenWorkspace(u"Default"));
  // Now Default is current, and the second save overwrites it instead of adding another entry.
  manager.SaveAtExit();
  EXPECT_EQ(manager.GetWorkspaceNames(), (std::vector<std::u16string>{u"Default"}));
}

// Normal, browse and the value 0 all become 3, so the string can't tell them apart and a document
// in any of these reopens in view 2. On the way back a character from 1 to 3 gives itself less
// one.
TEST(ViewStates, OneCharacterPerDocumentItsViewPlusOne) {
  EXPECT_EQ(pvViewStateString({kViewPlainText, kViewTagsOn, kViewNormal, kViewBrowse, 0}),
            (std::u16string{1, 2, 3, 3, 3}));
  // Index 3 holds 0 and index 4 holds 7, both outside the range; index 5 is past the end. Each
  // gives no view, which leaves the configured one in force.
  const std::u16string states{1, 2, 3, 0, 7};
  EXPECT_EQ(pvViewForOpenOfState(states, 0), 0);
  EXPECT_EQ(pvViewForOpenOfState(states, 1), 1);
  EXPECT_EQ(pvViewForOpenOfState(states, 2), 2);
  EXPECT_EQ(pvViewForOpenOfState(states, 3), std::nullopt);
  EXPECT_EQ(pvViewForOpenOfState(states, 4), std::nullopt);
  EXPECT_EQ(pvViewForOpenOfState(states, 5), std::nullopt);
}

TEST_F(WorkspaceTest, ReopenedDocumentsOpenInTheViewsTheyWereShownIn) {
  documents.docs = {{u"/d/a.xml"}, {u"/d/b.xml"}, {u"/d/c.xml"}};
  {
    PVWorkSpaceMgr manager = Manager();
    ASSERT_TRUE(manager.SaveWorkspace(u"Views"));
  }
  // The last close kept states for the first two: plain text, then tags on.
  profile.WriteString(kViewStatesSection, kViewStatesEntry, pvViewStateString({kViewPlainText, kViewTagsOn}));
  // Read before anything is opened, as the value that the third document must get and that must be
  // back in place at the end.
  const int configured = pvSettings().view_for_open;
  documents = FakeDocuments();
  PVWorkSpaceMgr later = Manager();
  ASSERT_TRUE(later.OpenWorkspace(u"Views"));
  // States go to documents by position: a.xml takes view 0, b.xml view 1, and c.xml has no state
  // and uses the setting.
  EXPECT_EQ(documents.openViews, (std::vector<int>{0, 1, configured}));
  EXPECT_EQ(pvSettings().view_for_open, configured) << "given back after each open";
}

TEST_F(WorkspaceTest, OpeningAWorkspaceAsksToSaveFirstAndACancelKeepsTheLayout) {
  PVWorkSpaceMgr manager = Manager();
  ASSERT_TRUE(manager.SaveWorkspace(u"One"));
  documents.cancelSave = true;
  EXPECT_FALSE(manager.OpenWorkspace(u"One"));
  // Exactly one request, made by the open; saving the workspace before it did not ask.
  EXPECT_EQ(documents.saveAllAsked, 1);
  EXPECT_TRUE(windows.applied.empty());
  EXPECT_FALSE(manager.OpenWorkspace(u"Missing"));
}

// Both products use the same profile key, and the version stamp tells whose workspace it holds. A
// stamp of another product makes the stored data unusable even though the name Default matches.
TEST_F(WorkspaceTest, AnotherProductsWorkspaceIsDiscardedFromTheKeyInUse) {
  // A neighbouring key of another program version, planted to show that the discard goes no
  // further than the key in use.
  registry.SetString(u"Software/Parvello/Quenta 2.0/WorkspaceEx Manager", u"Left", u"alone");
  {
    PVWorkSpaceMgr wendamar = Manager(PVEngineHost::kHtmlEditorProduct);
    ASSERT_TRUE(wendamar.SaveWorkspace(u"Default"));
  }
  EXPECT_EQ(profile.GetInt(u"WorkspaceEx Manager", u"Version", 0), 0x10020001);
  PVWorkSpaceMgr quenta = Manager();
  EXPECT_FALSE(quenta.IsVersionCurrent());
  // A failed version check does more than refuse the restore: when this returns, the stale key has
  // been deleted.
  EXPECT_FALSE(quenta.RestoreAtStartup());
  EXPECT_TRUE(windows.applied.empty());
  EXPECT_FALSE(registry.HasKey(u"Software/Parvello/Quenta 4.0/WorkspaceEx Manager"));
  EXPECT_FALSE(quenta.DiscardStaleWorkspace());  // nothing left to discard
  EXPECT_TRUE(registry.HasKey(u"Software/Parvello/Quenta 2.0/WorkspaceEx Manager"));
}

// A name has 1 to 64 characters and no slash of either kind. CheckName answers 0 for a good name
// and otherwise a nonzero code.
TEST_F(WorkspaceTest, NamesAreCheckedRenamedAndDeleted) {
  EXPECT_EQ(PVWorkSpaceMgr::CheckName(std::u16string(64, u'w')), 0);
  for (const std::u16string& bad : {std::u16string(65, u'w'), std::u16string(), std::u16string(u"a/b"),
                                    std::u16string(u"a\\b")})
    EXPECT_EQ(PVWorkSpaceMgr::CheckName(bad), 20666);
  PVWorkSpaceMgr manager = Manager();
  EXPECT_FALSE(manager.SaveWorkspace(std::u16string(65, u'w')));
  ASSERT_TRUE(manager.SaveWorkspace(u"First"));
  ASSERT_TRUE(manager.SaveWorkspace(u"Second"));
  // Names that differ only in case count as the same, so "second" collides with the existing
  // "Second".
  EXPECT_FALSE(manager.RenameWorkspace(u"First", u"second"));  // taken
  // Second is the current workspace because it was saved last, so both the current name and the
  // stored last name have to follow the rename.
  ASSERT_TRUE(manager.RenameWorkspace(u"Second", u"Third"));
  EXPECT_EQ(manager.GetCurrentName(), u"Third");
  EXPECT_EQ(manager.GetStore().GetLast(), u"Third");
  EXPECT_TRUE(manager.DeleteWorkspace(u"Third"));
  EXPECT_TRUE(manager.GetCurrentName().empty());
  EXPECT_EQ(manager.GetWorkspaceNames(), (std::vector<std::u16string>{u"First"}));
  EXPECT_FALSE(manager.DeleteWorkspace(u"Third"));
}

// UpdateCommand returns true only when it has set the state itself. Outside full-screen mode it
// returns false for the same commands, leaving the decision to the caller; 43040 is not one of
// them in either mode.
TEST(WorkspaceCommands, AreDisabledInFullScreenMode) {
  for (int id : {43007, 43008, 43009, 43012, 43031, 43039}) {
    PVCommandState state;
    EXPECT_TRUE(PVWorkSpaceMgr::UpdateCommand(id, true, state)) << id;
    EXPECT_FALSE(state.enabled);
    EXPECT_FALSE(PVWorkSpaceMgr::UpdateCommand(id, false, state));
  }
  PVCommandState other;
  EXPECT_FALSE(PVWorkSpaceMgr::UpdateCommand(43040, true, other));
}

// ---- The workspace list and the workspace commands ----

TEST(WorkspaceList, OpenAndSaveNeedASelectedNamedRow) {
  PVWorkspaceList list({u"Default", u"Writing"}, u"Default");
  // With two rows the valid indexes are 0 and 1, so -1 (nothing selected) and 2 (one past the end)
  // get the same answer.
  EXPECT_EQ(list.Choose(-1, PVWorkspaceList::Action::kOpen), 20673);
  EXPECT_EQ(list.Choose(2, PVWorkspaceList::Action::kOpen), 20673);
  // An added row has no name yet, so choosing it fails the name check rather than the selection
  // check.
  const std::size_t added = list.AddRow();
  EXPECT_EQ(list.Choose(int(added), PVWorkspaceList::Action::kSave), 20666);
  // A refused choice leaves no action behind, so a caller that looks at GetAction does nothing.
  EXPECT_EQ(list.GetAction(), PVWorkspaceList::Action::kNone);
  EXPECT_EQ(list.Choose(1, PVWorkspaceList::Action::kOpen), 0);
  EXPECT_EQ(list.GetAction(), PVWorkspaceList::Action::kOpen);
  EXPECT_EQ(list.GetChosenName(), u"Writing");
}

TEST(WorkspaceList, NamesEditedInPlaceAreCheckedAndRefusedOnesGoBack) {
  PVWorkspaceList list({u"Default"}, u"");
  const std::u16string longest(64, u'w');
  struct Case {
    std::u16string text;
    int answer;
  };
  // "Default" is refused because row 0 already has that name. Each refused row disappears, so
  // every pass works on row 1, and only the 64-character name remains there.
  const Case cases[] = {{std::u16string(65, u'w'), 20666}, {u"a/b", 20666}, {u"", 20666},
                        {u"Default", 20666}, {longest, 0}};
  for (const Case& c : cases) {
    // The lengths 65, 3, 0, 7 and 64 all differ, so the length alone identifies a failing case.
    SCOPED_TRACE(c.text.size());
    const std::size_t row = list.AddRow();
    const std::size_t rows = list.GetRowCount();
    EXPECT_EQ(list.EditName(row, c.text), c.answer);
    // A refused new row is removed.
    EXPECT_EQ(list.GetRowCount(), c.answer ? rows - 1 : rows);
  }
  // A refused rename keeps the old name.
  EXPECT_EQ(list.EditName(0, std::u16string(65, u'x')), 20666);
  EXPECT_EQ(list.GetRowText(0), u"Default");
  EXPECT_EQ(list.GetRowText(1), longest);
}

TEST_F(WorkspaceTest, TheListDialogAppliesItsEditsOnlyAfterOk) {
  PVWorkSpaceMgr manager = Manager();
  for (const char16_t* name : {u"Default", u"Old", u"Gone"}) ASSERT_TRUE(manager.SaveWorkspace(name));
  ASSERT_TRUE(manager.OpenWorkspace(u"Gone"));
  // The rows come sorted: Default 0, Gone 1, Old 2. Old is renamed before row 1 is deleted,
  // because the deletion would shift it to row 1.
  const auto edit = [](PVWorkspaceList& list) {
    list.EditName(2, u"Renamed");  // Old
    list.DeleteRow(1);             // Gone, the current one
    list.EditName(list.AddRow(), u"Fresh");
  };
  windows.onList = [&](PVWorkspaceList& list) { return edit(list), false; };  // Cancel
  // True means that the command was recognized, not that something changed; it is also the answer
  // after Cancel.
  EXPECT_TRUE(manager.RunCommand(PVWorkSpaceMgr::kListCommand));
  EXPECT_EQ(manager.GetWorkspaceNames(), (std::vector<std::u16string>{u"Default", u"Gone", u"Old"}));

  // This run gets a new list built from the store, so the same row numbers fit again and nothing
  // remains of the cancelled edits.
  windows.onList = [&](PVWorkspaceList& list) {
    edit(list);
    EXPECT_TRUE(list.IsCurrentDeleted());
    return true;
  };
  EXPECT_TRUE(manager.RunCommand(PVWorkSpaceMgr::kListCommand));
  EXPECT_EQ(manager.GetWorkspaceNames(), (std::vector<std::u16string>{u"Default", u"Fresh", u"Renamed"}));
  // Deleting the current workspace through the list leaves no current name, just as
  // DeleteWorkspace does.
  EXPECT_TRUE(manager.GetCurrentName().empty());
}

TEST_F(WorkspaceTest, TheListDialogOpensOrSavesTheChosenName) {
  PVWorkSpaceMgr manager = Manager();
  // The title marks which capture a stored workspace came from, so the reads below can tell the
  // two saves apart.
  windows.layout.title = u"first";
  ASSERT_TRUE(manager.SaveWorkspace(u"Default"));
  windows.layout.title = u"second";
  // Mine becomes row 1 below Default. Choosing it with kSave captures the present layout under
  // that name once the dialog returns OK.
  windows.onList = [](PVWorkspaceList& list) {
    list.EditName(list.AddRow(), u"Mine");
    return list.Choose(1, PVWorkspaceList::Action::kSave) == 0;
  };
  manager.RunCommand(PVWorkSpaceMgr::kListCommand);
  ASSERT_TRUE(manager.GetStore().Read(u"Mine"));
  EXPECT_EQ(manager.GetStore().Read(u"Mine")->title, u"second");
  EXPECT_EQ(manager.GetCurrentName(), u"Mine");

  windows.onList = [](PVWorkspaceList& list) { return list.Choose(0, PVWorkspaceList::Action::kOpen) == 0; };
  manager.RunCommand(PVWorkSpaceMgr::kListCommand);
  ASSERT_FALSE(windows.applied.empty());
  // Title "first" also shows that saving Mine left the stored Default untouched.
  EXPECT_EQ(windows.applied.back().title, u"first");
  EXPECT_EQ(manager.GetCurrentName(), u"Default");
}

TEST_F(WorkspaceTest, TheMenuCommandsSaveCloseReopenAndOpenRecentWorkspaces) {
  PVWorkSpaceMgr manager = Manager();
  PVCommandState state;
  // False means the command does not belong to workspaces. The reopen command below returns true
  // yet comes out disabled, so the result and state.enabled must be read separately.
  EXPECT_FALSE(manager.UpdateCommandState(57603, false, state));
  ASSERT_TRUE(manager.UpdateCommandState(PVWorkSpaceMgr::kReopenCommand, false, state));
  EXPECT_FALSE(state.enabled);  // nothing saved yet
  ASSERT_TRUE(manager.UpdateCommandState(PVWorkSpaceMgr::kFirstRecentCommand, false, state));
  EXPECT_FALSE(state.enabled);

  // Without a current name the save command uses Default.
  EXPECT_TRUE(manager.RunCommand(PVWorkSpaceMgr::kSaveCommand));
  EXPECT_EQ(manager.GetWorkspaceNames(), std::vector<std::u16string>{u"Default"});
  ASSERT_TRUE(manager.SaveWorkspace(u"Writing"));
  // The newest comes first, so the first recent command means Writing, the next one Default, and
  // the one after that has no entry and stays disabled.
  EXPECT_EQ(manager.RecentWorkspaces(), (std::vector<std::u16string>{u"Writing", u"Default"}));
  manager.UpdateCommandState(PVWorkSpaceMgr::kFirstRecentCommand + 1, false, state);
  EXPECT_TRUE(state.enabled);
  manager.UpdateCommandState(PVWorkSpaceMgr::kFirstRecentCommand + 2, false, state);
  EXPECT_FALSE(state.enabled);
  manager.UpdateCommandState(PVWorkSpaceMgr::kFirstRecentCommand, true, state);
  EXPECT_FALSE(state.enabled);  // full-screen mode

  // Closing goes through the command callback to close the documents and clears the current name,
  // but keeps the last saved name that reopening relies on.
  EXPECT_TRUE(manager.RunCommand(PVWorkSpaceMgr::kCloseCommand));
  EXPECT_EQ(commands.back().first, PVWorkSpaceMgr::kCloseAllCommand);
  EXPECT_TRUE(manager.GetCurrentName().empty());
  EXPECT_TRUE(manager.RunCommand(PVWorkSpaceMgr::kReopenCommand));  // the last one saved
  EXPECT_EQ(manager.GetCurrentName(), u"Writing");
  EXPECT_TRUE(manager.RunCommand(PVWorkSpaceMgr::kFirstRecentCommand + 1));
  EXPECT_EQ(manager.GetCurrentName(), u"Default");
  EXPECT_TRUE(manager.RunCommand(PVWorkSpaceMgr::kLastRecentCommand));  // no such entry: nothing
  EXPECT_EQ(manager.GetCurrentName(), u"Default");
}

}  // namespace
