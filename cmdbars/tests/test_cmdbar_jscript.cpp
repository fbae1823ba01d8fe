// A JScript macro reads and changes the command bars through CommandBars,
// as a macro of the editor does.
#include "automation/tests/pvautomationtestregistry.h"
#include "cmdbars/automation/pvcommandbarsobj.h"
#include "cmdbars/pvcmdbarmgr.h"
#include "platform/script/tests/pvscripttestobjects.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Stands in for a real bar window: it reports itself shown whatever ShowBar was told, so the bars
// can have a window without a frame behind them.
class JScriptBarWindow : public PVCmdBarWindow {
public:
  void ShowBar(bool) override {}
  bool IsBarShown() const override { return true; }
};

// Records the ids of the commands sent to it, so the test can compare them afterwards. It keeps a
// reference to the manager, which therefore has to outlive it.
class JScriptBarsHost : public PVCmdBarScriptHost {
public:
  explicit JScriptBarsHost(PVCmdBarMgr& bars) : bars_(bars) {}
  PVCmdBarMgr& Manager() override { return bars_; }
  PVCmdBar* CreateToolbar(std::u16string_view, int) override { return nullptr; }
  void SendCommand(int id) override { commands.push_back(id); }
  std::vector<int> commands;

private:
  PVCmdBarMgr& bars_;
};

class CmdBarJScript : public PVAutomationTestRegistry {
protected:
  void SetUp() override {
    PVAutomationTestRegistry::SetUp();
    pvSetUserInterface(&ui);
    ASSERT_EQ(pvRegisterScriptEngines(), S_OK);
    // The built-in bars are filled and given their window before PrepareSet, because the macro
    // later finds both of them through the application set.
    PVCmdBars& builtIn = manager.GetBuiltInSet();
    PVCBControl& file = *builtIn.AddBar(PVCmdBar::kMenuBarName, true).Controls().AddPopup(PVCBControl::kPopupMenu, 0);
    file.SetCaption(PVCBText::Of(u"&File"));
    PVCmdBar& standard = builtIn.AddBar(u"Standard", true);
    standard.Controls().AddControl(PVCBControl::kButton, 57600)->SetUid(57600);
    for (const auto& [name, bar] : builtIn.Bars()) bar->AttachWindow(&window);
    manager.PrepareSet(manager.GetApplicationSet());
    manager.ActivateSet(&manager.GetApplicationSet());
    ASSERT_EQ(pvCommandBarsOf(manager.GetApplicationSet(), host, bars.Put()), S_OK);
    pvAddLogMember(log, lines);
    site.items[u"Host"] = &log;
    site.items[u"CommandBars"] = bars.Get();
  }
  // The macro's view of the bars is released first, while the manager still has its active set and
  // the script engines are still registered.
  void TearDown() override {
    bars.Reset();
    manager.ActivateSet(nullptr);
    pvRevokeScriptEngines();
    pvSetUserInterface(nullptr);
    PVAutomationTestRegistry::TearDown();
  }
  void Run(std::u16string_view text) { pvRunJScript(site, {u"Host", u"CommandBars"}, text); }

  PVHeadlessUserInterface ui{false};
  // Declared before host, whose initializer takes a reference to it: members are built in order of
  // declaration and destroyed in reverse.
  PVCmdBarMgr manager;
  JScriptBarWindow window;
  JScriptBarsHost host{manager};
  PVComPtr<IDispatch> bars;
  PVRecordingSite site;
  PVFakeDispatch log;
  std::vector<std::string> lines;
};

}  // namespace

TEST_F(CmdBarJScript, AMacroFindsAddsAndDeletesBarsAndControls) {
  // Bars are counted from 1, so with two of them item(0) and item(3) are both null. Adding kinds 2
  // and 4 gives null; kind 1 gives a control whose Id holds 3000 in its low 16 bits and more bits
  // above. After Delete the old references throw, while a fresh lookup of 'Standard' still
  // succeeds.
  Run(u"var menu = CommandBars.item('Menu bar');\n"
      u"Host.Log(menu.name + ' ' + (CommandBars.item(0) == null) + ' ' + (CommandBars.item(3) == null));\n"
      u"var bar = CommandBars.item('Standard');\n"
      u"Host.Log((bar.Controls.Add(2) == null) + ' ' + (bar.Controls.Add(4) == null));\n"
      u"var mine = bar.Controls.Add(1);\n"
      u"var found = CommandBars.FindControl(1, 3000);\n"
      u"Host.Log((found.Id == mine.Id) + ' ' + (mine.Id != 3000) + ' ' + ((mine.Id & 0xFFFF) == 3000));\n"
      u"bar.Position = 2;\n"
      u"Host.Log(bar.Position + ' ' + mine.Visible + ' ' + mine.Height + ' ' + mine.Width);\n"
      // A script's 1 is a number, which becomes the boolean true on its way in.
      u"mine.BuiltInFace = 1; bar.ReadOnly = 1;\n"
      u"Host.Log(bar.ReadOnly);\n"
      u"bar.Controls.item(1).Execute();\n"
      u"mine.Delete();\n"
      u"try { mine.Id; Host.Log('still there'); } catch (e) { Host.Log('deleted'); }\n"
      u"bar.Delete();\n"
      u"try { bar.name; Host.Log('still bound'); } catch (e) { Host.Log('cut off'); }\n"
      u"Host.Log(CommandBars.item('Standard').name);\n"
      u"try { mine.TooltipText = 1; } catch (e) { Host.Log('refused'); }\n");
  EXPECT_TRUE(site.errors.empty()) << (site.errors.empty() ? "" : pvToUtf8(site.errors[0].description));
  // The lower-case true and false were joined into strings by the script itself; the lone True is
  // a boolean handed to Log as it is and turned into text on the other side.
  EXPECT_EQ(lines, (std::vector<std::string>{"Menu bar true true", "true true", "true true true", "5 false 16 18",
                                              "True", "deleted", "cut off", "Standard", "refused"}));
  EXPECT_EQ(host.commands, std::vector<int>{57600});
}
