// The asset data viewer over a page stand-in and folders of a private asset
// root: drops, paste, the asset commands and their menu, the page's presses.
#include "assets/pvfxclipboard.h"
#include "assets/pvfxfolders.h"
#include "assets/trees/fxtreecommands.h"
#include "assets/viewer/fxxmldataviewer.h"
#include "base/pvrc/pvrc.h"
#include "platform/text/pvutf.h"

#include "assets/tests/fake_transfer_data.h"
#include "assets/tests/items_fixture.h"

#include <sys/stat.h>

#include <cstdlib>
#include <map>

namespace {

// Two assets with different targets: item 1 names a file inside the folder, item 2 climbs out of
// it with "../". Each carries its own script, so a test can tell by one() or two() whose text it
// got.
constexpr char kItems[] =
    "<?xml version=\"1.0\"?>\n"
    "<ITEMS>\n"
    "<TEMPLATE><ITEM ID=\"%ID%\" TYPE=\"FILE\"><Filename SRC=\"%Filename%\"/></ITEM></TEMPLATE>\n"
    "<ITEM ID=\"1\" TYPE=\"FILE\"><Filename SRC=\"one.txt\"/><Script LANGUAGE=\"JScript\">one()</Script></ITEM>\n"
    "<ITEM ID=\"2\" TYPE=\"FILE\"><Filename SRC=\"../outside.txt\"/>"
    "<Script LANGUAGE=\"JScript\">two()</Script></ITEM>\n"
    "</ITEMS>\n";

// Plays the page for the viewer: it records what it is told and answers from fields the tests set.
// It never reports a load by itself, so each test has to call OnDocumentComplete where a real page
// would have finished.
class FakePage : public FXViewerPage {
public:
  void Navigate(const std::u16string& url) override {
    navigations.push_back(url);
    // Kept so that DocumentUrl answers with the page last navigated to, about:blank included.
    url_ = url;
  }
  void Stop() override { ++stops; }
  void SetRemotePrefix(const std::u16string& prefix) override { remotePrefix = prefix; }
  std::u16string DocumentUrl() override { return url_; }
  std::u16string IslandText() override { return island; }
  std::u16string FoldersXmlText() override { return {}; }
  void SetBodyHtml(const std::u16string&) override {}
  void SetNoScroll(bool noScroll) override { this->noScroll = noScroll; }
  // Only the point (5, 5) has an element under it, the same point OpenMenuOver passes. A viewer
  // that asked at other coordinates would get an empty id and the menu tests would fail.
  std::u16string ElementIdAt(int x, int y) override { return x == 5 && y == 5 ? idUnderPointer : u""; }
  void SendDeleteKey() override { ++deleteKeys; }
  std::u16string GetElementAttribute(std::u16string_view, int, std::u16string_view) override { return {}; }

  std::vector<std::u16string> navigations;
  std::u16string remotePrefix;
  std::u16string island;
  std::u16string idUnderPointer;
  bool noScroll = false;
  int stops = 0;
  int deleteKeys = 0;

private:
  std::u16string url_;
};

class FakePartner : public FXViewerPartner {
public:
  void PageCompleted() override { ++completed; }
  void ConvertPressed() override { ++converts; }
  int completed = 0;
  int converts = 0;
};

using FakeData = FakeTransferData;

class DataViewer : public ItemsFixture {
protected:
  void SetUp() override {
    // The base goes first, since root, ui and Folder used here and in the tests come from it.
    ItemsFixture::SetUp();
    // The port is a bare pointer to a member of this fixture, so TearDown has to take it back
    // before the fixture is destroyed.
    FXSetClipboardPort(&clipboard);
    // The slash at the end lets file names be appended directly and matches the form GetPageFolder
    // returns.
    folder = Folder("Pictures", kItems) + u"/";
    root.Write("Pictures/one.txt", "one");
    root.Write("Pictures/fxindex.htm", "<html></html>");
    viewer.SetPartner(&partner);
  }
  void TearDown() override {
    FXSetClipboardPort(nullptr);
    ItemsFixture::TearDown();
  }
  // The folder's page shown and loaded.
  void ShowPage(bool readOnly = false) {
    // ShowFolder only starts the navigation; the items file is bound by the completion call that
    // follows.
    viewer.ShowFolder(FXPathToUrl(folder + u"fxindex.htm"), readOnly);
    viewer.OnDocumentComplete();
  }
  // The context menu opened with the pointer over the asset (or nothing).
  void OpenMenuOver(const std::u16string& id) {
    // The id must be set before ContextMenuAt, which looks up the element at the point. The menu
    // is left open afterwards, so the chosen asset stays chosen for the commands a test sends
    // next.
    page.idUnderPointer = id;
    viewer.SetMenuOpen(true);
    viewer.ContextMenuAt(5, 5);
  }
  // Writes a file beside the Pictures folder, not in it, and returns its full path as a drop or
  // paste would carry it.
  std::u16string Outside(const std::string& name, const std::string& text) {
    root.Write(name, text);
    return root.Wide(name);
  }

  FakePage page;
  FakePartner partner;
  FakeData clipboard;
  // Declared after the page, partner and clipboard, so it is destroyed before the objects it works
  // with.
  FXXmlDataViewer viewer{page};
  std::u16string folder;
};

TEST_F(DataViewer, AFolderPageLoadsAfreshAndItsItemsFileIsBoundWhenItCompletes) {
  // An empty file is enough: its presence alone turns scrolling off, and that is known before the
  // page has loaded.
  root.Write("Pictures/noscrollbars.txt", "");
  viewer.ShowFolder(FXPathToUrl(folder + u"fxindex.htm"), false);
  EXPECT_TRUE(viewer.IsNavigating());
  EXPECT_EQ(viewer.GetItemsFile(), nullptr);
  EXPECT_TRUE(page.noScroll);
  EXPECT_EQ(viewer.GetPageFolder(), folder);
  viewer.OnDocumentComplete();
  ASSERT_NE(viewer.GetItemsFile(), nullptr);
  EXPECT_EQ(partner.completed, 1);
  EXPECT_FALSE(viewer.GetItemsFile()->GetItemScript(u"1").empty());

  // A refresh loads the page shown; a closed viewer ignores later pages.
  viewer.Refresh();
  // One navigation from ShowFolder and one from Refresh.
  EXPECT_EQ(page.navigations.size(), 2u);
  viewer.OnDocumentComplete();
  viewer.CloseViewer();
  EXPECT_EQ(page.navigations.back(), u"about:blank");
  viewer.OnDocumentComplete();
  // Two loads were counted, the first and the refreshed one. The third completion came after
  // CloseViewer and must not raise the count.
  EXPECT_EQ(partner.completed, 2);

  viewer.ClearView();
  EXPECT_FALSE(page.IsPageShown());
}

TEST_F(DataViewer, ARemotePageIsShownOnlyUnderItsOwnFolderAndItsItemsComeFromTheIsland) {
  // Item 4 exists only in the island and in no file on disk, so a handled press on it proves where
  // the items were read from.
  page.island = u"<ITEMS><ITEM ID=\"4\"><Script LANGUAGE=\"JScript\">four()</Script></ITEM></ITEMS>";
  viewer.ShowFolder(u"http://127.0.0.1:8000/assets/fxindex.htm", true);
  // The prefix is the address up to and including its last slash, and it is set before the page
  // completes.
  EXPECT_EQ(page.remotePrefix, u"http://127.0.0.1:8000/assets/");
  viewer.OnDocumentComplete();
  const FXXmlDataViewer::Press press = viewer.OnPress(u"4");
  EXPECT_TRUE(press.handled);
  EXPECT_TRUE(press.fromRemoteFolder);
  EXPECT_NE(press.dragText.find(u"four()"), std::u16string::npos);
  // A local page takes the prefix away again.
  ShowPage();
  EXPECT_TRUE(page.remotePrefix.empty());
}

TEST_F(DataViewer, APressOnAnAssetDragsItWithoutTouchingTheClipboard) {
  ShowPage();
  // A marker value: if the drag went by way of the clipboard, this text would be replaced.
  clipboard.values[FXClipboardFormat::kUnicodeText] = u"kept";
  const FXXmlDataViewer::Press press = viewer.OnPress(u"1");
  EXPECT_TRUE(press.handled);
  EXPECT_FALSE(press.fromRemoteFolder);
  EXPECT_NE(press.dragText.find(u"one()"), std::u16string::npos);
  EXPECT_TRUE(viewer.IsDragging());
  // Nothing is dropped on the page during its own drag.
  clipboard.SetFiles({Outside("a.txt", "a")});
  // The same kind of file offer is accepted in the drop test below, so the refusal here comes from
  // the running drag alone.
  EXPECT_FALSE(viewer.CanAcceptDrop(clipboard));
  // False ends the drag without removing the asset, which is why item 1 is still listed below.
  viewer.EndAssetDrag(false);
  EXPECT_EQ(clipboard.values[FXClipboardFormat::kUnicodeText], u"kept");
  EXPECT_NE(Items("Pictures").find("ID=\"1\""), std::string::npos);

  // The Convert button goes to the tree; a press elsewhere to the page.
  EXPECT_TRUE(viewer.OnPress(FXXmlDataViewer::kConvertId).handled);
  EXPECT_EQ(partner.converts, 1);
  // An empty id and an id with no asset behind it are both left to the page.
  EXPECT_FALSE(viewer.OnPress(u"").handled);
  EXPECT_FALSE(viewer.OnPress(u"nosuch").handled);
}

TEST_F(DataViewer, DroppedFilesAreCopiedInUnderFreeNamesAndAFolderAmongThemIsRefused) {
  ShowPage();
  // Has the same name as the one.txt that SetUp put in the folder, which forces the choice of a
  // free name.
  const std::u16string first = Outside("one.txt", "new one");
  std::filesystem::create_directories(root.Native("sub"));
  const std::u16string third = Outside("three.txt", "three");
  // The folder stands between two files, so the arrival of three.txt shows that a refused entry
  // does not stop the rest.
  clipboard.SetFiles({first, root.Wide("sub"), third});
  ASSERT_TRUE(viewer.CanAcceptDrop(clipboard));
  EXPECT_TRUE(viewer.DropData(clipboard));

  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_EQ(ui.shown()[0].text, u"Cannot insert folder: '" + root.Wide("sub") + u"'");
  // The name taken gets "(2)"; the folder's own file stays as it was; the sources remain.
  EXPECT_EQ(root.Read("Pictures/one(2).txt"), "new one");
  EXPECT_EQ(root.Read("Pictures/one.txt"), "one");
  EXPECT_EQ(root.Read("Pictures/three.txt"), "three");
  EXPECT_TRUE(std::filesystem::exists(root.Native("one.txt")));
  const std::string items = Items("Pictures");
  EXPECT_NE(items.find("SRC=\"one(2).txt\""), std::string::npos);
  EXPECT_NE(items.find("SRC=\"three.txt\""), std::string::npos);
  EXPECT_EQ(page.navigations.size(), 2u);  // refreshed once
  // The items file is edited by the drop, so an outside parser checks that it is still well
  // formed. This needs xmllint on the machine; exit status 0 means it parsed.
  const std::string check = "xmllint --noout '" + root.Native("Pictures/fxitems.xml") + "'";
  EXPECT_EQ(std::system(check.c_str()), 0);
}

TEST_F(DataViewer, AFileThatCannotBeCopiedIsReportedAndAddsNoAsset) {
  ShowPage();
  const std::u16string locked = Outside("locked.txt", "x");
  ASSERT_EQ(chmod(root.Native("locked.txt").c_str(), 0), 0);
  // A superuser can open the file even with no permission bits. The copy would then succeed and
  // the test would prove nothing, so it is skipped.
  if (FILE* probe = fopen(root.Native("locked.txt").c_str(), "r")) {
    fclose(probe);
    GTEST_SKIP() << "running with rights that read any file";
  }
  // Two ways to fail, an existing file that can't be read and a path that isn't there. Each gets
  // its own message, in the order of the list.
  clipboard.SetFiles({locked, root.Wide("missing.txt")});
  viewer.DropData(clipboard);
  ASSERT_EQ(ui.shown().size(), 2u);
  EXPECT_NE(ui.shown()[0].text.find(u"could not be copied"), std::u16string::npos);
  EXPECT_EQ(ui.shown()[1].text, u"Cannot insert '" + root.Wide("missing.txt") + u"'\nFile does not exist");
  EXPECT_FALSE(std::filesystem::exists(root.Native("Pictures/locked.txt")));
  EXPECT_EQ(Items("Pictures").find("locked"), std::string::npos);
}

TEST_F(DataViewer, PasteCopiesFilesUnlessTheyWereCut) {
  ShowPage();
  const std::u16string copied = Outside("c.txt", "c");
  clipboard.SetFiles({copied});
  // Comparing with a filled optional tells an enabled command from one the viewer has no say in,
  // which would be nullopt.
  ASSERT_EQ(viewer.UpdateCommand(fxcmd::kPaste, true, FXUpdateSource::kMenu), std::optional<bool>(true));
  EXPECT_TRUE(viewer.OnCommand(fxcmd::kPaste, true));
  EXPECT_TRUE(std::filesystem::exists(root.Native("c.txt")));
  EXPECT_EQ(root.Read("Pictures/c.txt"), "c");

  // A file manager's cut moves.
  const std::u16string cut = Outside("d.txt", "d");
  clipboard.Empty();
  clipboard.SetFiles({cut});
  clipboard.cut = true;
  // Completes the page again by hand, so that an items file is bound for the second paste.
  viewer.OnDocumentComplete();
  viewer.OnCommand(fxcmd::kPaste, true);
  EXPECT_FALSE(std::filesystem::exists(root.Native("d.txt")));
  EXPECT_EQ(root.Read("Pictures/d.txt"), "d");
  // Not for a page without the focus, nor a read-only folder.
  EXPECT_FALSE(viewer.OnCommand(fxcmd::kPaste, false));
  ShowPage(true);
  // False, not nullopt: a read-only folder answers for Paste and disables it.
  EXPECT_EQ(viewer.UpdateCommand(fxcmd::kPaste, true, FXUpdateSource::kMenu), std::optional<bool>(false));
}

TEST_F(DataViewer, DeleteAsksAndRemovesOnlyARegularFileInsideTheFolder) {
  // This is where item 2 leads: Pictures/../outside.txt is outside.txt directly under the root.
  root.Write("outside.txt", "stays");
  ShowPage();
  OpenMenuOver(u"2");
  ui.answer = pvid::kNo;
  viewer.OnCommand(fxcmd::kDelete, true);
  EXPECT_NE(Items("Pictures").find("ID=\"2\""), std::string::npos);

  ui.answer = pvid::kYes;
  // The menu is still open over item 2 after the refused question, so the same asset is meant. Now
  // its entry goes, but the file stays because it lies outside the page's folder.
  viewer.OnCommand(fxcmd::kDelete, true);
  EXPECT_EQ(Items("Pictures").find("ID=\"2\""), std::string::npos);
  EXPECT_EQ(root.Read("outside.txt"), "stays");

  viewer.OnDocumentComplete();
  OpenMenuOver(u"1");
  // The answer is still Yes from above. Item 1's file lies in the folder, so both the entry and
  // the file go.
  viewer.OnCommand(fxcmd::kDelete, true);
  EXPECT_FALSE(std::filesystem::exists(root.Native("Pictures/one.txt")));
  EXPECT_EQ(Items("Pictures").find("ID=\"1\""), std::string::npos);
}

TEST_F(DataViewer, TheAssetCommandsAreOfferedOnlyWithAnAssetUnderThePointer) {
  ShowPage();
  const int commands[] = {fxcmd::kCut, fxcmd::kCopy, fxcmd::kDelete, fxcmd::kProperties};
  OpenMenuOver(u"");
  for (int id : commands)
    EXPECT_EQ(viewer.UpdateCommand(id, true, FXUpdateSource::kContextMenu), std::optional<bool>(false)) << id;
  OpenMenuOver(u"1");
  EXPECT_EQ(viewer.GetSelectedId(), u"1");
  for (int id : commands)
    EXPECT_EQ(viewer.UpdateCommand(id, true, FXUpdateSource::kContextMenu), std::optional<bool>(true)) << id;
  // Keys leave Cut, Copy and Properties to the page, but Delete comes; without the focus the routing goes on.
  EXPECT_EQ(viewer.UpdateCommand(fxcmd::kCopy, true, FXUpdateSource::kKey), std::optional<bool>(false));
  EXPECT_EQ(viewer.UpdateCommand(fxcmd::kDelete, true, FXUpdateSource::kKey), std::optional<bool>(true));
  // Without the focus the answer is nullopt, so that another part may decide; false would have
  // disabled the command for everyone.
  EXPECT_EQ(viewer.UpdateCommand(fxcmd::kCopy, false, FXUpdateSource::kKey), std::nullopt);
  // With nothing chosen the Delete key goes to the page's field.
  OpenMenuOver(u"");
  viewer.OnCommand(fxcmd::kDelete, true);
  EXPECT_EQ(page.deleteKeys, 1);
  // Refresh runs wherever the focus is and lets the routing go on.
  EXPECT_FALSE(viewer.OnCommand(fxcmd::kRefresh, false));
}

}  // namespace
