/*
 * Drives the asset folder dialogs without a screen: a test opens a dialog, selects and calls Ok,
 * then checks the dialog's fields and the message boxes shown. The fixture builds a templates
 * folder and a site folder in a temporary folder, and installs a user interface whose answer the
 * tests can change. The filter reader is also tested on its own, with small items files.
 */
#include "assets/folders/fxfolderdialogs.h"
#include "assets/folders/pvassetfilterreader.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvmsgbox.h"
#include "resources/pvresources.h"
#include "templates_fixture.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {

// Answers each message box with the answer given.
class AnsweringUi : public PVHeadlessUserInterface {
public:
  AnsweringUi() : PVHeadlessUserInterface(false) {}
  int ShowMessageBox(std::u16string_view text, std::u16string_view caption, unsigned style) override {
    // The base class records the box for shown(); its own answer is dropped.
    PVHeadlessUserInterface::ShowMessageBox(text, caption, style);
    return answer;
  }
  int answer = pvid::kYes;
};

class FolderDialogs : public ::testing::Test {
protected:
  void SetUp() override {
    // The texts must be loaded first, since the tests compare captions, labels and questions word
    // for word.
    pvLoadDefaultResourceCatalog();
    pvSetUserInterface(&ui);
    for (const char* name : {"templates/Images", "templates/*.gif", "templates/NoFilter", "templates/NoItems",
                             "site"})
      fs::create_directories(folder.Native(name));
    folder.Write("templates/loose.xml", "not a template");
    folder.Write("templates/Images/fxitems.xml", TemplateItems("*.png;*.jpg"));
    // A folder name with pattern characters must be taken as a plain name.
    folder.Write("templates/*.gif/fxitems.xml", TemplateItems("*.gif"));
    folder.Write("templates/NoFilter/fxitems.xml", "<ITEMS><ITEM TYPE=\"FILE\"/></ITEMS>");
    // The upper-case JPG checks that the filter "*.jpg" ignores case; c.txt matches no template's
    // filter.
    for (const char* name : {"site/a.png", "site/b.JPG", "site/c.txt"}) folder.Write(name, "x");
    fs::create_directories(folder.Native("site/d.png"));  // a folder is no file
  }
  // The pointer is taken back before the member ui is destroyed.
  void TearDown() override { pvSetUserInterface(nullptr); }

  std::vector<std::u16string> Sorted(std::vector<std::u16string> names) {
    std::sort(names.begin(), names.end());
    return names;
  }
  // The dialog's folder is set before Open, as in the other tests. A name that is not listed gives
  // the index one past the last template.
  PVApplyTemplateDlg ApplyOn(const std::u16string& templateName) {
    PVApplyTemplateDlg dialog;
    dialog.folder = folder.Wide("site/");
    dialog.Open();
    const auto& names = dialog.GetTemplates();
    dialog.SelectTemplate(static_cast<int>(std::find(names.begin(), names.end(), templateName) - names.begin()));
    return dialog;
  }

  // The order of these members matters: config is built from folder, and is destroyed before it.
  TempFolder folder;
  TemplatesConfig config{folder};
  AnsweringUi ui;
};

TEST_F(FolderDialogs, TemplatesAreTheSubfoldersOnly) {
  PVNewAssetFolderDlg dialog;
  dialog.Open();
  ASSERT_FALSE(dialog.GetTemplates().empty());
  EXPECT_EQ(dialog.GetTemplates().front(), u"<None>");
  EXPECT_EQ(dialog.GetSelection(), 0);
  // Sorted, because the file system gives the names in no fixed order.
  EXPECT_EQ(Sorted({dialog.GetTemplates().begin() + 1, dialog.GetTemplates().end()}),
            (std::vector<std::u16string>{u"*.gif", u"Images", u"NoFilter", u"NoItems"}));
  dialog.Ok();
  EXPECT_EQ(dialog.templateName, u"");  // "<None>" names no template
  dialog.Select(1);
  dialog.Ok();
  EXPECT_EQ(dialog.templateName, dialog.GetTemplates()[1]);
}

// With no templates folder the new folder dialog still offers "<None>", while the apply dialog has
// no template, no selection (-1) and nothing that could enable OK.
TEST_F(FolderDialogs, MissingTemplatesFolder) {
  fs::remove_all(folder.Native("templates"));
  PVNewAssetFolderDlg newFolder;
  newFolder.Open();
  EXPECT_EQ(newFolder.GetTemplates(), std::vector<std::u16string>{u"<None>"});
  PVApplyTemplateDlg apply;
  apply.folder = folder.Wide("site/");
  apply.Open();
  EXPECT_TRUE(apply.GetTemplates().empty());
  EXPECT_EQ(apply.GetTemplateSelection(), -1);
  apply.SelectAll();
  EXPECT_FALSE(apply.IsOkEnabled());
}

// The rows cover two ITEMs, a name in mixed case, an ITEM nested in another element, a first ITEM
// without a filter, and no ITEM at all. In the fourth row the result is empty, not "*.e", because
// the first ITEM ends the search.
TEST_F(FolderDialogs, FilterOfTheFirstItem) {
  struct Row {
    const char* items;
    std::u16string filter;
  };
  const Row rows[] = {
      {"<ITEMS><ITEM FILEFILTER=\"*.a\"/><ITEM FILEFILTER=\"*.b\"/></ITEMS>", u"*.a"},
      {"<ITEMS><Item FILEFILTER=\"*.c\"/></ITEMS>", u"*.c"},
      {"<ITEMS><GROUP><ITEM FILEFILTER=\"*.d\"/></GROUP></ITEMS>", u"*.d"},
      {"<ITEMS><ITEM/><ITEM FILEFILTER=\"*.e\"/></ITEMS>", u""},
      {"<ITEMS/>", u""},
  };
  for (const Row& row : rows) {
    folder.Write("items.xml", row.items);
    EXPECT_EQ(PVAssetFilterReader::Read(folder.Wide("items.xml")), row.filter) << row.items;
  }
  EXPECT_EQ(PVAssetFilterReader::Read(folder.Wide("missing.xml")), u"");
}

// The expected names are in sorted order. For Images, "*.png;*.jpg" takes a.png and b.JPG but not
// the folder d.png. A template without a filter lists no files, rather than all of them.
TEST_F(FolderDialogs, ApplyTemplateListsTheMatchingFiles) {
  struct Row {
    std::u16string templateName;
    std::vector<std::u16string> files;
  };
  const Row rows[] = {
      {u"Images", {u"a.png", u"b.JPG"}},
      {u"*.gif", {}},
      {u"NoFilter", {}},
      {u"NoItems", {}},
  };
  for (const Row& row : rows) {
    PVApplyTemplateDlg dialog = ApplyOn(row.templateName);
    EXPECT_EQ(Sorted(dialog.GetFiles()), row.files) << pvToUtf8(row.templateName);
    // No file is selected at first, so OK stays disabled until SelectAll finds something to
    // select.
    EXPECT_FALSE(dialog.IsOkEnabled());
    dialog.SelectAll();
    EXPECT_EQ(dialog.IsOkEnabled(), !row.files.empty()) << pvToUtf8(row.templateName);
  }
}

// OK is enabled as long as at least one file is selected: two, then one, then none, then one
// again.
TEST_F(FolderDialogs, ApplyTemplateSelection) {
  PVApplyTemplateDlg dialog = ApplyOn(u"Images");
  ASSERT_EQ(dialog.GetFiles().size(), 2u);
  dialog.SelectAll();
  EXPECT_TRUE(dialog.IsOkEnabled());
  dialog.SetFileSelected(0, false);
  EXPECT_TRUE(dialog.IsOkEnabled());
  dialog.SetFileSelected(1, false);
  EXPECT_FALSE(dialog.IsOkEnabled());  // every file deselected by hand
  dialog.SetFileSelected(1, true);
  dialog.Ok();
  EXPECT_EQ(dialog.templateName, u"Images");
  // Compared by index, so the test does not depend on the order in which the files are listed.
  EXPECT_EQ(dialog.selectedFiles, std::vector<std::u16string>{dialog.GetFiles()[1]});
  dialog.SelectNone();
  EXPECT_FALSE(dialog.IsOkEnabled());
  // Ok called with nothing selected must empty selectedFiles, not keep the file from the call
  // before.
  dialog.Ok();
  EXPECT_TRUE(dialog.selectedFiles.empty());
}

// Answering No makes Ok return false and leaves the fields as they were; answering Yes makes it
// return true. A path that exists is accepted without a question.
TEST_F(FolderDialogs, FavoritesPathThatDoesNotExist) {
  PVFavoritesFolderDlg dialog;
  dialog.folderName = u"Shared";
  dialog.folderPath = folder.Wide("elsewhere/lib");
  ui.answer = pvid::kNo;
  EXPECT_FALSE(dialog.Ok());
  EXPECT_EQ(dialog.folderName, u"Shared");
  EXPECT_EQ(dialog.folderPath, folder.Wide("elsewhere/lib"));
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_EQ(ui.shown()[0].caption, u"Confirm New Folder");
  EXPECT_EQ(ui.shown()[0].text,
            u"The directory: \"" + folder.Wide("elsewhere/lib") + u"\" does not exist.\nDo you wish to create it?");
  EXPECT_EQ(ui.shown()[0].style & pvmb::kButtonMask, pvmb::kYesNo);
  ui.answer = pvid::kYes;
  EXPECT_TRUE(dialog.Ok());
  EXPECT_FALSE(fs::exists(folder.Native("elsewhere")));  // the dialog makes nothing
  dialog.folderPath = folder.Wide("site");
  // Forgets the questions of the earlier calls, so the last check sees just the call below.
  ui.clear();
  EXPECT_TRUE(dialog.Ok());
  EXPECT_TRUE(ui.shown().empty());
}

// The labels come from one message cut at "|" and are found by position, so a label added or lost
// ahead of these two would show here.
TEST_F(FolderDialogs, LabelsByName) {
  EXPECT_EQ(FXFolderDialogText(FXFolderDialogLabel::kNewFolderTitle), u"New Asset Folder");
  EXPECT_EQ(FXFolderDialogText(FXFolderDialogLabel::kSelectNone), u"Select N&one");
}

}  // namespace
