#include "dyn_fakes.h"
#include "engine/host/pvnoticedialogs.h"
#include "panes/dialogkit/pvdynfilechooser.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The Open and Save dialogs of the tests: they answer a set path or none.
class ScriptedChooser : public PVFileChooser {
public:
  ScriptedChooser() { previous_ = pvSetFileChooser(this); }
  ~ScriptedChooser() override { pvSetFileChooser(previous_); }
  ScriptedChooser(const ScriptedChooser&) = delete;
  ScriptedChooser& operator=(const ScriptedChooser&) = delete;

  std::optional<std::u16string> ChooseFolder(std::u16string_view, std::u16string_view) override { return {}; }
  std::optional<std::u16string> ChooseFile(PVFileDialogRequest& request) override {
    requests.push_back(request);
    return answer;
  }

  std::optional<std::u16string> answer;
  std::vector<PVFileDialogRequest> requests;

private:
  PVFileChooser* previous_;
};

std::unique_ptr<PVDynFileChooser> chooser(int kind, const PVWChar* extension = u"", PVInt32 command = 0) {
  return std::unique_ptr<PVDynFileChooser>(NewDynFileChooser(command, kind, 5060, nullptr, extension, nullptr));
}

TEST(DynFileChooser, TheChosenPathJoinsFolderAndNameSoundly) {
  struct Case {
    std::u16string directory, name, path;
  } cases[] = {
      {u"/docs/", u"letter.xml  ", u"/docs/letter.xml"},
      {u"C:\\docs\\", u"a.xml", u"C:\\docs/a.xml"},
      {u"/docs", u"a.xml", u"/docs/a.xml"},
      {u"", u"a.xml", u"a.xml"},
      {u"/docs", u"", u""},
      {u"/docs", u"   ", u""},
  };
  auto pane = chooser(0);
  for (const Case& c : cases) {
    pane->SetDirectory(c.directory.c_str());
    pane->SetFileName(c.name.c_str());
    EXPECT_EQ(pane->GetChosenPath(), c.path) << std::string(c.name.begin(), c.name.end());
  }
}

TEST(DynFileChooser, KindsChooseOpenOrSaveAndWhatTheDialogInsistsOn) {
  ScriptedChooser dialogs;
  struct Case {
    int kind;
    bool save, mustExist;
  } cases[] = {{0, false, true}, {2, true, false}, {42, false, false}, {47, true, false}, {50, false, true}};
  for (const Case& c : cases) {
    chooser(c.kind)->Show(true);
    ASSERT_FALSE(dialogs.requests.empty());
    EXPECT_EQ(dialogs.requests.back().save, c.save) << c.kind;
    EXPECT_EQ(dialogs.requests.back().mustExist, c.mustExist) << c.kind;
  }
}

TEST(DynFileChooser, HtmlPatternsAreWidenedAndOthersKept) {
  ScriptedChooser dialogs;
  struct Case {
    const char16_t* extension;
    std::u16string pattern;
  } cases[] = {{u".html", u"*.htm;*.html"}, {u".HTM", u"*.htm;*.html"}, {u".xml", u"*.xml"}};
  for (const Case& c : cases) {
    chooser(0, c.extension)->Show(true);
    const std::vector<PVFileFilter>& filters = dialogs.requests.back().filters;
    const bool offered = std::any_of(filters.begin(), filters.end(),
                                     [&](const PVFileFilter& f) { return f.pattern.find(c.pattern) != std::u16string::npos; });
    EXPECT_TRUE(offered) << std::string(c.pattern.begin(), c.pattern.end());
  }
}

TEST(DynFileChooser, AChoiceDispatchesThePathAndTheNextRunStartsThere) {
  ScriptedChooser dialogs;
  dyntest::RecordingTarget target;
  PVDynFileChooser pane(30, 0, u"Open", nullptr, u"*.xml", nullptr, &target);
  EXPECT_EQ(pane.GetInitialDir(), u".");
  dialogs.answer = u"/home/author/texts/letter.xml";
  EXPECT_TRUE(pane.ShowAndReport(true));
  ASSERT_EQ(target.seen.size(), 1u);
  EXPECT_EQ(target.seen[0].id, 30);
  EXPECT_EQ(target.seen[0].text, u"/home/author/texts/letter.xml");
  EXPECT_EQ(pane.GetFileName(), u"letter.xml");
  EXPECT_EQ(pane.GetDirectory(), u"/home/author/texts");
  EXPECT_EQ(pane.GetInitialDir(), u"/home/author/texts");

  dialogs.answer.reset();
  EXPECT_FALSE(pane.ShowAndReport(true));
  EXPECT_EQ(target.seen.size(), 1u);  // a cancelled dialog dispatches nothing
  EXPECT_EQ(pane.GetFileName(), u"");
  EXPECT_EQ(dialogs.requests.back().initialFolder, u"/home/author/texts");
}

}  // namespace
