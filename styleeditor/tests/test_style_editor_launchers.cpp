// The launchers of the style-sheet editors and the names they offer.
#include "styleeditor/pvstyleeditorhost.h"
#include "styleeditor/pvstylenamessource.h"

#include "engine/host/pvenginebase.h"
#include "platform/text/pvutf.h"
#include "styleeditor/csseditor/pvcsseditorwnd.h"
#include "../../model/tests/testdoctype.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

// One walk over a document type: the element names declared in order, and the text and count
// expected from them. The count includes the three pseudo names, so "Repeated" declares three
// names, two of them distinct, and expects 3 + 2 = 5. The first name is expected unescaped (a.b)
// although the list holds it as a\.b.
struct NamesCase {
  const char* label;
  std::vector<std::u16string> declared;
  std::u16string names;
  std::u16string firstName;
  int count;
};

class StyleNamesSourceTest : public testing::TestWithParam<NamesCase> {};

// An empty declared name adds nothing: "Escaped" declares three names and still counts 3 + 2 = 5.
// Every listed name is followed by a blank, the last one too.
TEST_P(StyleNamesSourceTest, ListsThePseudoNamesThenEachElementOnceEscaped) {
  PVTestDocType doctype;
  for (const std::u16string& name : GetParam().declared) doctype.Declare(name.c_str());
  const PVStyleNameList list = PVStyleNamesSource(&doctype).BuildNameList();
  EXPECT_EQ(list.names, GetParam().names);
  EXPECT_EQ(list.firstName, GetParam().firstName);
  EXPECT_EQ(list.count, GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(
    Walks, StyleNamesSourceTest,
    testing::Values(
        NamesCase{"Repeated", {u"book", u"para", u"book"}, u"$COMMENT $DOCUMENT $PROCINS book para ", u"book", 5},
        NamesCase{"Escaped", {u"", u"a.b", u"x:y"}, u"$COMMENT $DOCUMENT $PROCINS a\\.b x\\:y ", u"a.b", 5},
        NamesCase{"NoElements", {}, u"$COMMENT $DOCUMENT $PROCINS ", u"", 3}),
    [](const testing::TestParamInfo<NamesCase>& info) { return std::string(info.param.label); });

TEST(StyleNamesSource, WithoutADocumentOnlyThePseudoNamesAreListed) {
  PVStyleNamesSource none;
  EXPECT_EQ(none.GetCount(), 3);
  EXPECT_EQ(none.GetNameList(), u"$COMMENT $DOCUMENT $PROCINS ");
  // An editor left active by other code would give the source a document to attach, so the global
  // is cleared before the call.
  gActiveEditor = nullptr;
  PVStyleNamesSource active;
  EXPECT_EQ(active.AttachActiveDocument(), nullptr);  // no default rules are configured here
  EXPECT_EQ(active.GetCount(), 3);
  EXPECT_TRUE(active.GetFirstName().empty());
}

// The editor's window as a test scripts it: what it was handed, and the
// author's ending.
class StyleEditorHostTest : public testing::Test {
protected:
  void SetUp() override {
    // The process number keeps test processes that run at the same time out of each other's
    // folder.
    dir_ = std::filesystem::temp_directory_path() / ("qn-host-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    std::ofstream(dir_ / "start.css") << "p { color: red }\n";
  }
  // The runner installed by Answer captures this fixture, so it has to be taken out before the
  // fixture is destroyed.
  void TearDown() override {
    pvSetCssEditorRunner(nullptr);
    pvSetQuickStylesWindow(nullptr);
    std::filesystem::remove_all(dir_);
  }
  void Answer(std::function<void(PVCssEditorWnd&)> ending) {
    // The request is recorded before the ending runs, since the ending may change or end the
    // editor. The ending is captured by copy and may outlive the caller's variable.
    pvSetCssEditorRunner([this, ending](PVCssEditorWnd& editor, void* parent) {
      parents_.push_back(parent);
      seenPath_ = editor.SheetPath();
      seenAsk_ = editor.AskSelector();
      seenEmbedded_ = editor.IsEmbedded();
      ending(editor);
    });
  }
  std::u16string Path() const { return pvFromUtf8((dir_ / "start.css").string()); }

  std::filesystem::path dir_;
  std::vector<void*> parents_;
  std::u16string seenPath_;
  bool seenAsk_ = false;
  bool seenEmbedded_ = false;
};

TEST_F(StyleEditorHostTest, TheCssEditorGetsTheRequestAndOkHandsBackTheRulesAndTheSheet) {
  Answer([](PVCssEditorWnd& editor) {
    ASSERT_TRUE(editor.InitEditor());
    editor.OnOK();
  });
  int window = 0;
  PVStyleEditorHost host(&window);
  // The third argument arrives as AskSelector, the fourth as IsEmbedded. The text handed back is
  // the parsed sheet written out again, not the file's bytes: "p { color: red }" returns on three
  // lines with CR LF ends.
  EXPECT_EQ(host.OpenCssEditor(Path(), nullptr, false, true), u"p {\r\n  color: red;\r\n}\r\n");
  EXPECT_FALSE(host.WasCancelled());
  EXPECT_EQ(host.GetSheetName(), Path());
  EXPECT_EQ(seenPath_, Path());
  EXPECT_FALSE(seenAsk_);
  EXPECT_TRUE(seenEmbedded_);
  // The host passes the parent through as a bare pointer and only its address is compared, so an
  // int can stand in for a window.
  EXPECT_EQ(parents_, std::vector<void*>{&window});
  // The window is gone with its run: a second run has nothing to run.
  EXPECT_EQ(host.Run(), std::nullopt);
  EXPECT_EQ(parents_.size(), 1u);
}

TEST_F(StyleEditorHostTest, CancelOrAWindowClosedWithoutOkEndsAsCancelled) {
  // Three ways to end without OK: an explicit cancel, a runner that returns without ending the
  // editor, and an InitEditor that fails because a selector is asked for and no prompt was set.
  // The sheet name is still reported after each.
  for (auto ending : std::vector<std::function<void(PVCssEditorWnd&)>>{
           [](PVCssEditorWnd& editor) { editor.OnCancel(); }, [](PVCssEditorWnd&) {},
           // Without a create selector dialog the selector cannot be asked for.
           [](PVCssEditorWnd& editor) { EXPECT_FALSE(editor.InitEditor()); }}) {
    Answer(ending);
    PVStyleEditorHost host;
    EXPECT_EQ(host.OpenCssEditor(Path(), nullptr, true, false), u"");
    EXPECT_TRUE(host.WasCancelled());
    EXPECT_EQ(host.GetSheetName(), Path());
  }
}

TEST_F(StyleEditorHostTest, WithoutAWindowEveryEditorIsCancelled) {
  PVStyleEditorHost host;
  EXPECT_EQ(host.OpenCssEditor(u"a.css", nullptr, false, false), u"");
  EXPECT_TRUE(host.WasCancelled());
  EXPECT_EQ(host.GetSheetName(), u"a.css");
  EXPECT_EQ(host.OpenQuickStyles(u"a.css"), u"");
  EXPECT_TRUE(host.WasCancelled());
}

TEST_F(StyleEditorHostTest, QuickStylesEndedByCancelReportCancelledAndAnEmptyText) {
  std::vector<std::u16string> opened;
  bool ok = false;
  // The window's return value alone decides WasCancelled; the text is empty either way. The flag
  // is captured by reference, so the second run sees it as true.
  pvSetQuickStylesWindow([&](const std::u16string& path, void*, const std::function<void()>&) {
    opened.push_back(path);
    return ok;
  });
  PVStyleEditorHost host;
  EXPECT_EQ(host.OpenQuickStyles(u"/tmp/q.css"), u"");
  EXPECT_TRUE(host.WasCancelled());
  ok = true;
  EXPECT_EQ(host.OpenQuickStyles(u"/tmp/q.css"), u"");
  EXPECT_FALSE(host.WasCancelled());
  EXPECT_EQ(opened, (std::vector<std::u16string>{u"/tmp/q.css", u"/tmp/q.css"}));
}

}  // namespace
