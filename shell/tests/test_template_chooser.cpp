/*
 * Runs the dialog that offers templates for a new document against a small tree of files made
 * afresh for each test. Sub-folders holding usable files become tabs, groups passed in by the
 * caller follow them, and the choice comes back as a full path. The tests drive the dialog as a
 * user would: OnInitDialog fills it, tab and item calls move the selection, OnOK settles the
 * result. The last tab and item travel from one dialog to the next through the profile, the state
 * the dialogs of a test share.
 */
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/registry/pvregistry.h"
#include "platform/text/pvutf.h"
#include "platform/registry/pvappprofile.h"
#include "shell/docroad/pvtemplatechooser.h"
#include "shell/tests/shell_dialog_fakes.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace shelldialogs {
namespace {

class TemplateChooserTest : public DialogTest {
protected:
  // Only reports and General hold usable templates. The rest are decoys: images has just a
  // picture, .secret is a hidden folder, and sub.xml is a folder with a template's extension.
  void SetUp() override {
    DialogTest::SetUp();
    Touch("Template/reports/weekly_report.xml");
    Touch("Template/reports/letter.htm");
    Touch("Template/reports/.hidden.xml");
    Touch("Template/reports/backup.xml~");
    Touch("Template/General/blank.xml");
    Touch("Template/images/logo.png");
    std::filesystem::create_directories(Path("Template/.secret"));
    Touch("Template/.secret/a.xml");
    std::filesystem::create_directories(Path("Template/reports/sub.xml"));
  }
  // The parent folders have to be made first, because an ofstream creates the file but no missing
  // directory.
  void Touch(const std::string& name) {
    std::filesystem::create_directories(std::filesystem::path(Path(name)).parent_path());
    std::ofstream(Path(name)) << "<a/>";
  }
  std::vector<std::u16string> Labels(const PVNewDocChooserDlg& dialog) const {
    std::vector<std::u16string> labels;
    for (const auto& item : dialog.GetItems()) labels.push_back(item.label);
    return labels;
  }
  std::u16string Folder() const { return pvFromUtf8(Path("Template")); }

  // Declared before the profile, which is constructed from it; members are built in this order.
  PVRegistry registry{Path("registry.dat")};
  PVAppProfile profile{registry, u"Quenta 4.0"};
};

TEST_F(TemplateChooserTest, FolderTabsComeGeneralFirstThenTheGroups) {
  PVNewDocChooserDlg dialog(Folder(), {{u"Forms", {u"/x/order_form.xml", u""}}}, &profile);
  dialog.OnInitDialog();
  EXPECT_EQ(dialog.GetTabs(), (std::vector<std::u16string>{u"General", u"reports", u"Forms"}));
  // The group's id is its tab index: General is 0 and reports is 1, so the first group gets 2.
  EXPECT_EQ(dialog.GetGroups()[0].id, 2);
  EXPECT_EQ(dialog.GetCurrentTab(), 0);
  EXPECT_EQ(Labels(dialog), std::vector<std::u16string>{u"blank"});
  EXPECT_TRUE(dialog.GetItems()[0].selected);

  dialog.SelectTab(1);
  // htm files are listed before xml files; hidden, backup and folder entries are not templates.
  EXPECT_EQ(Labels(dialog), (std::vector<std::u16string>{u"letter", u"weekly_report"}));
  // Item 1 is weekly_report. The label drops the extension, but the result carries the full name
  // again.
  dialog.SetCurrentItem(1);
  ASSERT_TRUE(dialog.OnOK());
  EXPECT_EQ(dialog.GetResult(), Folder() + u"/reports/weekly_report.xml");

  // Group labels turn the underscore into a space, unlike folder labels such as weekly_report. No
  // item is set before OnOK, so entry 0 is taken although item 1 was current on the previous tab.
  dialog.SelectTab(2);
  EXPECT_EQ(Labels(dialog), (std::vector<std::u16string>{u"order form", u""}));
  ASSERT_TRUE(dialog.OnOK());
  EXPECT_EQ(dialog.GetResult(), u"/x/order_form.xml");
  dialog.SetCurrentItem(1);
  EXPECT_FALSE(dialog.OnOK()) << "a group entry without a path gives nothing";
}

TEST_F(TemplateChooserTest, TheLastTabAndItemComeBackClampedToWhatExists) {
  {
    // The block ends this dialog's life, so tab 1 and item 1 can reach the next one only through
    // the profile.
    PVNewDocChooserDlg dialog(Folder(), {}, &profile);
    dialog.OnInitDialog();
    dialog.SelectTab(1);
    dialog.SetCurrentItem(1);
    ASSERT_TRUE(dialog.OnOK());
  }
  PVNewDocChooserDlg again(Folder(), {}, &profile);
  again.OnInitDialog();
  EXPECT_EQ(again.GetCurrentTab(), 1);
  EXPECT_TRUE(again.GetItems()[1].selected);

  // With two tabs and two items the valid indexes are 0 and 1, so 9 is out of range for both. The
  // tab falls back to 1 and the item to 0.
  profile.WriteInt(u"Template Directories", u"Current Directory", 9);
  profile.WriteInt(u"Template Directories", u"Current Template", 9);
  PVNewDocChooserDlg clamped(Folder(), {}, &profile);
  clamped.OnInitDialog();
  EXPECT_EQ(clamped.GetCurrentTab(), 1) << "beyond the tabs: the last one";
  EXPECT_TRUE(clamped.GetItems()[0].selected) << "beyond the items: the first one";
}

TEST_F(TemplateChooserTest, ControlKeysCycleTheTabsBothWays) {
  // With three tabs, a step on from 2 wraps to 0 and a step back from 0 wraps to 2.
  EXPECT_EQ(pvCycleTab(2, 3, false), 0);
  EXPECT_EQ(pvCycleTab(0, 3, true), 2);
  // A group without entries still gets its tab, which makes three here.
  PVNewDocChooserDlg dialog(Folder(), {{u"Forms", {}}}, &profile);
  dialog.OnInitDialog();
  // Without the first flag the key is left to others. With it, the fourth flag steps back from 0
  // to 2, the fifth steps on from 2 to 0, and the second and third together step back to 2.
  EXPECT_FALSE(dialog.OnTabKey(false, false, true, false, false));
  EXPECT_TRUE(dialog.OnTabKey(true, false, false, true, false));
  EXPECT_EQ(dialog.GetCurrentTab(), 2);
  EXPECT_TRUE(dialog.OnTabKey(true, false, false, false, true));
  EXPECT_EQ(dialog.GetCurrentTab(), 0);
  EXPECT_TRUE(dialog.OnTabKey(true, true, true, false, false));
  EXPECT_EQ(dialog.GetCurrentTab(), 2);
  // Changing the tab is enough to store it; no OnOK has run here.
  EXPECT_EQ(profile.GetInt(u"Template Directories", u"Current Directory", -1), 2);
}

TEST_F(TemplateChooserTest, AFolderWithoutTemplatesGivesNoTabAndNothingToChoose) {
  PVNewDocChooserDlg dialog(pvFromUtf8(Path("Template/images")), {}, &profile);
  dialog.OnInitDialog();
  EXPECT_TRUE(dialog.GetTabs().empty());
  EXPECT_FALSE(dialog.OnOK());
  // The key counts as handled even when there are no tabs to cycle.
  EXPECT_TRUE(dialog.OnTabKey(true, false, true, false, false));
  // Plays the user inside pvChooseNewDocTemplate: it fills the dialog and confirms at once. A
  // refused OnOK then comes out as nullopt, and an accepted one as the first item of the first
  // tab.
  dialogs.onChooser = [](PVNewDocChooserDlg& d) {
    d.OnInitDialog();
    return d.OnOK();
  };
  EXPECT_EQ(pvChooseNewDocTemplate(pvFromUtf8(Path("Template/images")), {}, &profile), std::nullopt);
  EXPECT_EQ(pvChooseNewDocTemplate(Folder(), {}, &profile), Folder() + u"/General/blank.xml");
}

}  // namespace
// The shipped templates offer an empty document on the General tab: chosen,
// it is an empty file, so that File New asks for a DTD, schema or rules
// file next, on a fresh profile too.
TEST_F(TemplateChooserTest, TheShippedGeneralTabOffersAnEmptyDocument) {
  // With a null profile there is no remembered tab or item, so the dialog opens on its first tab.
  PVNewDocChooserDlg dialog(pvFromUtf8(std::string(QN_TESTDATA) + "/../data/Template"), {}, nullptr);
  dialog.OnInitDialog();
  ASSERT_FALSE(dialog.GetTabs().empty());
  EXPECT_EQ(dialog.GetTabs().front(), u"general");
  const std::vector<std::u16string> labels = Labels(dialog);
  const auto empty = std::find(labels.begin(), labels.end(), u"Empty_Document");
  ASSERT_NE(empty, labels.end());
  // The iterator distance is the item index, since Labels keeps the order of GetItems.
  dialog.SetCurrentItem(static_cast<int>(empty - labels.begin()));
  ASSERT_TRUE(dialog.OnOK());
  EXPECT_EQ(std::filesystem::file_size(pvToUtf8(dialog.GetResult())), 0u);
}

}  // namespace shelldialogs
