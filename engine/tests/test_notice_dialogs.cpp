// The notice with custom buttons and the file dialogs' requests.
#include <gtest/gtest.h>

#include "engine/host/pvnoticedialogs.h"
#include "platform/ui/pvuserinterface.h"

namespace {

// press is the zero-based index that ShowNotice gives back, and shownButtons keeps the texts it
// was offered. The other calls return fixed answers.
class ScriptedUi : public PVUserInterface {
public:
  int ShowMessageBox(std::u16string_view, std::u16string_view, unsigned) override { return 1; }
  int ShowNotice(std::u16string_view, std::u16string_view, const std::vector<std::u16string>& buttons) override {
    shownButtons = buttons;
    return press;
  }
  bool Confirm(std::u16string_view, std::u16string_view, std::u16string_view) override { return true; }
  std::optional<std::u16string> ChooseFile(std::u16string_view, std::u16string_view) override { return {}; }
  void Beep() override {}
  void ShowStatusText(std::u16string_view) override {}
  std::vector<std::u16string> shownButtons;
  int press = 0;
};

TEST(NoticeDialogsTest, ThreeTextsMakeThreeButtonsAndTheMiddleAnswersTwo) {
  ScriptedUi ui;
  pvSetUserInterface(&ui);
  EXPECT_EQ(pvNoticeTemplateFor(u"Later", u"No"), std::u16string_view(kNoticeThreeTemplate));
  ui.press = 1;
  EXPECT_EQ(pvShowNotice3(u"Save", u"Save changes?", u"Yes", u"Later", u"No"), 2);
  EXPECT_EQ(ui.shownButtons, (std::vector<std::u16string>{u"Yes", u"Later", u"No"}));
  // Without a last text the middle one labels the last button.
  EXPECT_EQ(pvNoticeTemplateFor(u"Later", nullptr), std::u16string_view(kNoticeTemplate));
  // press is still 1, but of two buttons that is the last, so the answer is 3 where the middle of
  // three gave 2. The answer follows the button's place, not its text or bare index.
  EXPECT_EQ(pvShowNotice3(u"Save", u"Save changes?", u"Yes", u"Later", nullptr), 3);
  EXPECT_EQ(ui.shownButtons, (std::vector<std::u16string>{u"Yes", u"Later"}));
  // ui is a local variable, so its address must be withdrawn before the test ends.
  pvSetUserInterface(nullptr);
}

class RecordingChooser : public PVFileChooser {
public:
  std::optional<std::u16string> ChooseFolder(std::u16string_view title, std::u16string_view) override {
    folderTitle = std::u16string(title);
    return u"/home/u";
  }
  // The request is copied before filterIndex is overwritten, so seen holds what was asked for
  // while the 1 travels back through the reference.
  std::optional<std::u16string> ChooseFile(PVFileDialogRequest& request) override {
    seen = request;
    request.filterIndex = 1;
    return answer;
  }
  PVFileDialogRequest seen;
  std::u16string folderTitle;
  // The percent sign and the blank would show it if the path were formatted or escaped on its way
  // back.
  std::optional<std::u16string> answer = u"/docs/100% done.xml";
};

TEST(FileDialogsTest, ImagePatternsOfferTheImageFilterSecondAndPreselected) {
  const PVFileDialogRequest request = pvMakeFileDialogRequest(u"Image", u"*.gif", u"/pics", true, false, 0);
  ASSERT_EQ(request.filters.size(), 2u);
  EXPECT_EQ(request.filters[0].pattern, u"*.*");
  EXPECT_NE(request.filters[1].pattern.find(u"*.gif;"), std::u16string::npos);
  // Filter numbers count from 1, so 2 means filters[1]. The semicolon searched for above shows
  // that the pattern is part of a list, and the default extension is the pattern without its "*.".
  EXPECT_EQ(request.filterIndex, 2);
  EXPECT_EQ(request.defaultExtension, u"gif");

  const PVFileDialogRequest rules = pvMakeFileDialogRequest(u"Rules", u"*.rls", u"", false, true, 0);
  EXPECT_EQ(rules.filters[1].pattern, u"*.rls");
  EXPECT_NE(rules.filters[1].description.find(u"(*.rls)"), std::u16string::npos);
  EXPECT_EQ(rules.filterIndex, 1);
  EXPECT_TRUE(rules.save);
}

TEST(FileDialogsTest, TheChosenPathComesBackUnchanged) {
  EXPECT_EQ(pvFileDialog(u"Open", u"*.xml", u"/docs", true, false, nullptr), std::nullopt);  // no chooser
  RecordingChooser chooser;
  pvSetFileChooser(&chooser);
  int index = 0;
  EXPECT_EQ(pvFileDialog(u"Open", u"*.xml", u"/docs", true, false, &index), u"/docs/100% done.xml");
  // index went in as 0, so the 1 is the chooser's selection handed back to the caller.
  EXPECT_EQ(index, 1);
  EXPECT_EQ(chooser.seen.initialFolder, u"/docs");
  EXPECT_EQ(pvChooseFolder(nullptr, u"/"), u"/home/u");
  EXPECT_FALSE(chooser.folderTitle.empty());
  // An empty answer stands for a dialog closed without a choice and has to come through as no
  // path.
  chooser.answer.reset();
  EXPECT_EQ(pvFileDialog(u"Open", u"*.xml", u"/docs", true, false, &index), std::nullopt);
  pvSetFileChooser(nullptr);
}

}  // namespace

#include "engine/host/pvacctools.h"
#include "engine/settings/pvstartupsettings.h"
#include "platform/ui/pvheadlessui.h"

namespace {

TEST(AccToolsTest, TheToolIsReportedAbsentAndNothingStarts) {
  PVHeadlessUserInterface ui(false);
  pvSetUserInterface(&ui);
  // The switched-off case goes first, while the list of messages is still empty. Switched on, the
  // start yields null, clears on_screen_keyboard and shows one message.
  pvSettings().activate_acctools = false;
  pvShowAccTools();
  EXPECT_TRUE(ui.shown().empty());
  pvSettings().activate_acctools = true;
  pvSettings().on_screen_keyboard = true;
  EXPECT_EQ(pvStartAccTools(nullptr), nullptr);
  EXPECT_FALSE(pvSettings().on_screen_keyboard);
  EXPECT_EQ(ui.shown().size(), 1u);
  EXPECT_FALSE(pvAccToolsNotify(1, true));
  // The settings are shared state, so they go back to their defaults for the tests that follow.
  pvSettings() = PVStartupSettings();
  pvSetUserInterface(nullptr);
}

}  // namespace
