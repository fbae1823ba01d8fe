#include "cmdbars/pvcmdbarcommandui.h"
#include "cmdbars/pvcmdbarmgr.h"

#include "engine/host/pvenginehost.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Macro states as the application's tables hold them.
class MacroStates : public PVEngineHost {
public:
  std::u16string GetProductText(int) const override { return {}; }
  bool IsMacroEnabled(std::u16string_view name) override { return enabled.count(std::u16string(name)) != 0; }
  bool IsMacroPushedIn(std::u16string_view name) override { return checked.count(std::u16string(name)) != 0; }
  std::set<std::u16string> enabled, checked;
};

struct RecordingUI : PVCmdBarCommandUI {
  void Enable(bool on) override { enabled = on; }
  void SetCheck(bool on) override { checked = on; }
  std::optional<bool> enabled, checked;
};

class CmdBarSetsTest : public ::testing::Test {
protected:
  void SetUp() override {
    manager.SetEngineHost(&host);
    manager.SetMacroRunner([this](std::u16string_view name) {
      ran.emplace_back(name);
      return true;
    });
  }

  // A user button with a macro on a bar of the set, as a file gives it.
  static PVCBControl& AddUserButton(PVCmdBars& set, int id, std::u16string_view macro,
                                    std::u16string_view barName = u"Mine") {
    PVCmdBar& bar = set.AddBar(barName, false);
    PVCBControl& button = *bar.Controls().AddControl(PVCBControl::kButton, id);
    button.SetBuiltIn(false);
    button.SetOnAction(PVCBText::Of(macro));
    return button;
  }

  RecordingUI Update(int id) {
    RecordingUI ui;
    EXPECT_TRUE(manager.OnCmdMsg(id, &ui));
    return ui;
  }

  MacroStates host;
  PVCmdBarMgr manager;
  std::vector<std::u16string> ran;
};

}  // namespace

TEST_F(CmdBarSetsTest, DocumentTypesSwitchSetsOnceStartUpHasFinished) {
  std::vector<std::u16string> read;
  manager.SetDocTypeSetReader([&read](std::u16string_view key, PVCmdBars&) {
    read.emplace_back(key);
    return key != u"damaged.dtd";
  });
  PVCmdBars& application = manager.GetApplicationSet();

  manager.SwitchToDocType(u"a.dtd");  // not ready yet
  EXPECT_EQ(manager.GetActiveSet(), nullptr);
  ASSERT_TRUE(manager.FinishStartup());
  EXPECT_EQ(manager.GetActiveSet(), &application);

  manager.SwitchToDocType(u"a.dtd");
  PVCmdBars* a = manager.FindDocTypeSet(u"a.dtd");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(manager.GetActiveSet(), a);
  EXPECT_EQ(a->GetParent(), &application);
  EXPECT_FALSE(a->IsNew());

  // A second document of the type shares the set; it is read once.
  manager.SwitchToDocType(u"a.dtd");
  EXPECT_EQ(manager.GetActiveSet(), a);
  EXPECT_EQ(read, std::vector<std::u16string>{u"a.dtd"});

  // A set that cannot be read is made new, to be written later.
  manager.SwitchToDocType(u"damaged.dtd");
  ASSERT_NE(manager.FindDocTypeSet(u"damaged.dtd"), nullptr);
  EXPECT_TRUE(manager.FindDocTypeSet(u"damaged.dtd")->IsNew());

  // No document brings back the application set.
  manager.SwitchToDocType(std::nullopt);
  EXPECT_EQ(manager.GetActiveSet(), &application);

  // Inside workspace loading and closing nothing switches: a load shows no
  // set until it ends, a close the application set.
  for (const bool loading : {true, false}) {
    if (loading)
      manager.SetWorkspaceLoading(true);
    else
      manager.SetWorkspaceClosing(true);
    manager.SwitchToDocType(u"b.dtd");
    EXPECT_EQ(manager.FindDocTypeSet(u"b.dtd"), nullptr);
    EXPECT_EQ(manager.GetActiveSet(), loading ? nullptr : &application);
    manager.SetWorkspaceLoading(false);
    manager.SetWorkspaceClosing(false);
    EXPECT_EQ(manager.GetActiveSet(), &application);
  }
  manager.SwitchToDocType(u"a.dtd");
  a = manager.FindDocTypeSet(u"a.dtd");  // read again after the close dropped it
  EXPECT_EQ(manager.GetActiveSet(), a);

  // At close the document types' sets go and nothing switches any more.
  // A changed set has nowhere to go without a per-user folder.
  a->MarkModified();
  EXPECT_FALSE(manager.Shutdown(20));
  EXPECT_EQ(manager.FindDocTypeSet(u"a.dtd"), nullptr);
  manager.SwitchToDocType(u"a.dtd");
  EXPECT_EQ(manager.GetActiveSet(), nullptr);
}

TEST_F(CmdBarSetsTest, UserButtonsRunTheMacrosOfTheirSetsAndFollowTheirStates) {
  AddUserButton(manager.GetApplicationSet(), 3000, u"AppMacro");
  manager.PrepareSet(manager.GetApplicationSet());
  manager.SetDocTypeSetReader([](std::u16string_view, PVCmdBars& set) {
    AddUserButton(set, 4000, u"TypeButton", u"Type bar");
    return true;
  });
  manager.FinishStartup();
  manager.SwitchToDocType(u"t.dtd");
  // The document type binds the application's id to a macro of its own.
  manager.RegisterMacro(3000, u"TypeMacro");

  EXPECT_TRUE(manager.OnCmdMsg(3000, nullptr));
  EXPECT_TRUE(manager.OnCmdMsg(4000, nullptr));
  EXPECT_TRUE(manager.OnCmdMsg(3001, nullptr));  // no macro: nothing runs
  EXPECT_FALSE(manager.OnCmdMsg(57600, nullptr));
  EXPECT_EQ(ran, (std::vector<std::u16string>{u"AppMacro", u"TypeButton"}));

  // Enabled by the application set's binding, checked by the active set's.
  host.enabled = {u"AppMacro"};
  host.checked = {u"TypeMacro"};
  RecordingUI app = Update(3000);
  EXPECT_EQ(app.enabled, true);
  EXPECT_EQ(app.checked, true);
  host.checked = {u"AppMacro"};
  EXPECT_EQ(Update(3000).checked, false);

  // Without a record the command is disabled; set values override the macro's.
  EXPECT_EQ(Update(3500).enabled, false);
  PVCommandRecord* record = manager.FindCommandRecord(3000);
  ASSERT_NE(record, nullptr);
  struct Case {
    int enable, check;
    std::optional<bool> enabled, checked;
  };
  const Case cases[] = {{0, 1, false, false}, {1, 2, true, true}, {5, 0, true, std::nullopt}};
  for (const Case& c : cases) {
    record->enable = c.enable;
    record->check = c.check;
    const RecordingUI ui = Update(3000);
    EXPECT_EQ(ui.enabled, c.enabled);
    EXPECT_EQ(ui.checked, c.checked);
  }
}

TEST_F(CmdBarSetsTest, LoadingRenumbersUserControlsAndBindsTheirMacros) {
  PVCmdBars& application = manager.GetApplicationSet();
  PVCBControl& first = AddUserButton(application, 3417, u"First");
  PVCBControl& second = AddUserButton(application, 4100, u"Second");
  manager.GetBuiltInSet().AddBar(u"Standard", true).Controls().AddControl(PVCBControl::kButton, 3200)->SetUid(3200);
  PVCBControl& edit = *application.FindBar(u"Mine")->Controls().AddControl(PVCBControl::kEdit, 3850);
  edit.SetBuiltIn(false);
  manager.PrepareSet(application);
  const PVCBControl& builtIn = *application.FindBar(u"Standard")->Controls().Item(1);

  EXPECT_EQ(first.GetId(), 3000);
  EXPECT_EQ(second.GetId(), 4000);  // its old id lay in the document types' range
  EXPECT_EQ(edit.GetId(), 3800);
  EXPECT_EQ(builtIn.GetId(), 3200);
  ASSERT_NE(application.GetIndex().FindMacro(3000), nullptr);
  EXPECT_EQ(*application.GetIndex().FindMacro(3000), u"First");
  EXPECT_EQ(application.GetIndex().FindMacro(3417), nullptr);
  EXPECT_NE(manager.FindCommandRecord(3000), nullptr);
  EXPECT_FALSE(application.IsModified());
  EXPECT_EQ(manager.GetActiveSet(), nullptr);
}

TEST_F(CmdBarSetsTest, ButtonIdsComeFromTheActiveSetsRangeAndGetRecords) {
  EXPECT_EQ(manager.AllocateButtonId(false), -1);  // no active set
  manager.FinishStartup();
  EXPECT_EQ(manager.AllocateButtonId(true), 3000);
  EXPECT_EQ(manager.AllocateButtonId(true), 3001);
  EXPECT_NE(manager.FindCommandRecord(3001), nullptr);
  EXPECT_EQ(manager.AllocateButtonId(false), 4000);
  EXPECT_EQ(manager.AllocateComboBoxId(true), 3700);
  EXPECT_EQ(manager.AllocateEditId(false), 4800);
  EXPECT_EQ(manager.AllocatePopupId(true), static_cast<int>(0x88000001));
  EXPECT_EQ(manager.FindCommandRecord(3700), nullptr);
  manager.ResetIdRanges(true);
  EXPECT_EQ(manager.AllocateButtonId(true), 3000);
  EXPECT_EQ(manager.AllocateButtonId(false), 4001);

  // PVUIDs are unique in the active set's chain.
  PVCBControl& control = AddUserButton(manager.GetApplicationSet(), 3000, u"M");
  manager.RegisterControl(3000, &control);
  EXPECT_EQ(manager.AllocateUid(3000, true), 3000u | 0x10000u);
  EXPECT_EQ(manager.RegisterControl(3000, nullptr), &control);
  EXPECT_EQ(manager.AllocateUid(3000, true), 3000u);
}

TEST_F(CmdBarSetsTest, RemovedControlsAreKeptByUidUntilTheNextIdle) {
  PVCBControls& controls = manager.GetApplicationSet().AddBar(u"Mine", false).Controls();
  PVCBControl* first = controls.AddControl(PVCBControl::kButton, 3000);
  first->SetUid(0x10000BB8);
  PVCBControl* twin = controls.AddControl(PVCBControl::kButton, 3000);
  twin->SetUid(0x10000BB8);
  manager.KeepRemovedControl(controls.Remove(first));
  manager.KeepRemovedControl(controls.Remove(twin));  // the kept one stays
  EXPECT_EQ(controls.Count(), 0);
  EXPECT_EQ(manager.FindRemovedControl(0x10000BB8), first);
  EXPECT_EQ(controls.Remove(first), nullptr);
  manager.DeleteRemovedControls();
  EXPECT_EQ(manager.FindRemovedControl(0x10000BB8), nullptr);
}
