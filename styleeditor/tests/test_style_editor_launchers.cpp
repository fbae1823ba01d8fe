// The launchers of the style-sheet editors and the names they offer.
#include "styleeditor/pvstyleeditorhost.h"
#include "styleeditor/pvstylenamessource.h"

#include "engine/host/pvenginebase.h"
#include "../../model/tests/testdoctype.h"

#include <gtest/gtest.h>

namespace {

struct NamesCase {
  const char* label;
  std::vector<std::u16string> declared;
  std::u16string names;
  std::u16string firstName;
  int count;
};

class StyleNamesSourceTest : public testing::TestWithParam<NamesCase> {};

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
  gActiveEditor = nullptr;
  PVStyleNamesSource active;
  EXPECT_EQ(active.AttachActiveDocument(), nullptr);  // no default rules are configured here
  EXPECT_EQ(active.GetCount(), 3);
  EXPECT_TRUE(active.GetFirstName().empty());
}

// The editor's window as a test scripts it.
class ScriptedWindow : public PVCssEditorWindow {
public:
  explicit ScriptedWindow(PVCssEditOutcome outcome, PVCssEditRequest* seen) : outcome_(std::move(outcome)), seen_(seen) {}
  PVCssEditOutcome Edit(const PVCssEditRequest& request) override {
    *seen_ = request;
    return outcome_;
  }

private:
  PVCssEditOutcome outcome_;
  PVCssEditRequest* seen_;
};

class StyleEditorHostTest : public testing::Test {
protected:
  void TearDown() override {
    pvSetCssEditorWindowFactory(nullptr);
    pvSetQuickStylesWindow(nullptr);
  }
  void Answer(PVCssEditOutcome outcome) {
    pvSetCssEditorWindowFactory([this, outcome](void* parent) {
      parents_.push_back(parent);
      return std::make_unique<ScriptedWindow>(outcome, &seen_);
    });
  }

  PVCssEditRequest seen_;
  std::vector<void*> parents_;
};

TEST_F(StyleEditorHostTest, TheCssEditorGetsTheRequestAndALongSheetNameComesBackWhole) {
  const std::u16string longPath = u"/tmp/" + std::u16string(300, u'n') + u".css";
  Answer({false, longPath, u"p { color: red }"});
  int window = 0;
  PVStyleEditorHost host(&window);
  PVStyleNamesSource names;
  EXPECT_EQ(host.OpenCssEditor(u"/tmp/start.css", &names, true, true), u"p { color: red }");
  EXPECT_FALSE(host.WasCancelled());
  EXPECT_EQ(host.GetSheetName(), longPath);
  EXPECT_EQ(seen_.sheetPath, u"/tmp/start.css");
  EXPECT_EQ(seen_.names, &names);
  EXPECT_TRUE(seen_.askSelector);
  EXPECT_TRUE(seen_.embedded);
  EXPECT_EQ(parents_, std::vector<void*>{&window});
  // The window is gone with its run: a second run has nothing to run.
  EXPECT_EQ(host.Run(), std::nullopt);
  EXPECT_EQ(parents_.size(), 1u);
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
