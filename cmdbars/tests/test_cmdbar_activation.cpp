#include "cmdbars/pvcmdbarmgr.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

// A bar window that records what the sets ask of it.
class FakeWindow : public PVCmdBarWindow {
public:
  void ShowBar(bool show) override { shown = show; }
  bool IsBarShown() const override { return shown; }
  void BindBar(PVCmdBar& bar) override {
    bound = &bar;
    ++binds;
  }
  bool shown = false;
  PVCmdBar* bound = nullptr;
  int binds = 0;
};

// The frame: it makes a window for every bar without one and counts the
// layouts that shown sets ask for.
class FakeFrame : public PVCmdBarSetListener {
public:
  void CreateBarWindows(PVCmdBars& set) override {
    for (const auto& [name, bar] : set.Bars()) {
      if (bar->GetWindow()) continue;
      windows.push_back(std::make_unique<FakeWindow>());
      windows.back()->shown = bar->IsVisible();
      bar->AttachWindow(windows.back().get());
    }
  }
  void OnBarSetShown(PVCmdBars& set) override { shownSets.push_back(&set); }
  FakeWindow& WindowOf(const PVCmdBar& bar) const { return *static_cast<FakeWindow*>(bar.GetWindow()); }
  std::vector<std::unique_ptr<FakeWindow>> windows;
  std::vector<PVCmdBars*> shownSets;
};

class CmdBarActivationTest : public ::testing::Test {
protected:
  void SetUp() override {
    manager.AddListener(&frame);
    PVCmdBars& builtIn = manager.GetBuiltInSet();
    for (const char16_t* name : {u"Standard", u"Table"}) {
      PVCmdBar& bar = builtIn.AddBar(name, true);
      bar.Controls().AddControl(PVCBControl::kButton, 57600)->SetUid(57600);
      bar.SetShown(name == std::u16string_view(u"Standard"));
    }
    frame.CreateBarWindows(builtIn);
    // The application's file brings a bar of the author's; a document type's one more.
    manager.SetDocTypeSetReader([](std::u16string_view key, PVCmdBars& set) {
      set.AddBar(key == u"t.dtd" ? u"Type bar" : u"Other bar", false).SetVisible(true);
      return true;
    });
  }
  // The application set as its file gives it: the author's "Mine", shown.
  void LoadApplicationSet() {
    PVCmdBars& application = manager.GetApplicationSet();
    application.AddBar(u"Mine", false).SetVisible(true);
    manager.PrepareSet(application);
    frame.CreateBarWindows(application);
    manager.FinishStartup();
  }
  PVCmdBar& Bar(PVCmdBars& set, std::u16string_view name) { return *set.FindBar(name); }

  FakeFrame frame;
  PVCmdBarMgr manager;
};

}  // namespace

TEST_F(CmdBarActivationTest, TheWindowsShowTheBarsOfTheActiveSet) {
  LoadApplicationSet();
  PVCmdBars& application = manager.GetApplicationSet();
  PVCmdBars& builtIn = manager.GetBuiltInSet();
  FakeWindow& standard = frame.WindowOf(Bar(builtIn, u"Standard"));
  FakeWindow& table = frame.WindowOf(Bar(builtIn, u"Table"));
  FakeWindow& mine = frame.WindowOf(Bar(application, u"Mine"));
  // The application set's bars share the built-in windows.
  EXPECT_EQ(Bar(application, u"Standard").GetWindow(), &standard);
  EXPECT_EQ(standard.bound, &Bar(application, u"Standard"));
  EXPECT_TRUE(standard.shown);
  EXPECT_FALSE(table.shown);
  EXPECT_TRUE(mine.shown);
  EXPECT_EQ(frame.shownSets, std::vector<PVCmdBars*>{&application});

  manager.SwitchToDocType(u"t.dtd");
  PVCmdBars& type = *manager.FindDocTypeSet(u"t.dtd");
  FakeWindow& typeBar = frame.WindowOf(Bar(type, u"Type bar"));
  EXPECT_EQ(standard.bound, &Bar(type, u"Standard"));
  EXPECT_EQ(mine.bound, &Bar(type, u"Mine"));  // the type's set joins the application's user bar
  EXPECT_TRUE(mine.shown);
  EXPECT_TRUE(typeBar.shown);
  EXPECT_EQ(frame.shownSets.size(), 2u);

  // A second document of the type changes nothing.
  const int binds = standard.binds;
  manager.SwitchToDocType(u"t.dtd");
  EXPECT_EQ(standard.binds, binds);
  EXPECT_EQ(frame.shownSets.size(), 2u);

  // Another type hides the first type's own bar, which keeps its state.
  manager.SwitchToDocType(u"o.dtd");
  PVCmdBars& other = *manager.FindDocTypeSet(u"o.dtd");
  EXPECT_FALSE(typeBar.shown);
  EXPECT_TRUE(Bar(type, u"Type bar").IsVisible());
  EXPECT_TRUE(frame.WindowOf(Bar(other, u"Other bar")).shown);
  EXPECT_EQ(standard.bound, &Bar(other, u"Standard"));

  // Hidden while another set is shown, a bar stays hidden when its set comes back.
  Bar(other, u"Standard").SetVisible(false);
  EXPECT_FALSE(standard.shown);
  manager.SwitchToDocType(u"t.dtd");
  EXPECT_TRUE(standard.shown);
  EXPECT_TRUE(typeBar.shown);
  EXPECT_FALSE(frame.WindowOf(Bar(other, u"Other bar")).shown);
  manager.SwitchToDocType(u"o.dtd");
  EXPECT_FALSE(standard.shown);

  // No document: the application set again.
  manager.SwitchToDocType(std::nullopt);
  EXPECT_EQ(manager.GetActiveSet(), &application);
  EXPECT_EQ(standard.bound, &Bar(application, u"Standard"));
  EXPECT_TRUE(standard.shown);
  EXPECT_FALSE(typeBar.shown);
  EXPECT_TRUE(mine.shown);
}

TEST_F(CmdBarActivationTest, AFileBarTheBuiltInSetLacksGoesAndAUserBarNamedLikeABuiltInOneJoinsIt) {
  PVCmdBars& application = manager.GetApplicationSet();
  application.AddBar(u"Retired", true);
  application.AddBar(u"Table", false).SetVisible(true);
  application.AddBar(u"Mine", false);
  manager.PrepareSet(application);
  EXPECT_EQ(application.FindBar(u"Retired"), nullptr);
  EXPECT_TRUE(Bar(application, u"Table").IsBuiltIn());
  EXPECT_EQ(Bar(application, u"Table").GetWindow(), Bar(manager.GetBuiltInSet(), u"Table").GetWindow());
  EXPECT_FALSE(Bar(application, u"Mine").IsBuiltIn());
  EXPECT_EQ(Bar(application, u"Mine").GetWindow(), nullptr);
  ASSERT_EQ(Bar(application, u"Standard").Controls().Count(), 1);
  EXPECT_TRUE(Bar(application, u"Standard").Controls().Item(1)->IsBuiltIn());
}
