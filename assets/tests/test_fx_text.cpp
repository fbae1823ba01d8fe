// Drop-command text: commands and arguments as read, percent escapes,
// variables, drag messages and the macros file.
#include "assets/drop/pvfxcommand.h"
#include "assets/drop/pvfxcontext.h"
#include "assets/drop/pvfxdragdata.h"
#include "engine/editor/pvdoceditor.h"
#include "assets/drop/pvfxtext.h"
#include "engine/assetdrop/pvfxdroptext.h"

#include "base/tests/temp_folder.h"
#include "engine/settings/pvstartupsettings.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The commands read, each as "NAME(ARG=VALUE,FLAG)".
std::vector<std::string> commandsOf(const PVFxContext& context) {
  std::vector<std::string> out;
  for (const auto& command : context.Commands()) {
    // A command may have no name; building a string from the null pointer would be undefined, so
    // empty text stands in for it.
    std::string text = pvToUtf8(command->GetName() ? command->GetName() : u"") + "(";
    const PVFxVariables& arguments = command->Arguments();
    for (PVInt32 i = 0; i < arguments.Count(); ++i) {
      const PVStringPair* pair = arguments.ItemAt(i);
      // The comma goes before every argument but the first. HasValue decides about "=", so a flag
      // prints as "ID" and not as "ID=".
      text += (i ? "," : "") + pvToUtf8(pair->GetName()) + (pair->HasValue() ? "=" + pvToUtf8(pair->GetValue()) : "");
    }
    out.push_back(text + ")");
  }
  return out;
}

// Gives each test a headless user interface that collects messages, and a one-line way to parse a
// text into printable commands.
class FxText : public ::testing::Test {
protected:
  void SetUp() override { pvSetUserInterface(&ui); }
  // The global pointer refers to a member of this fixture, so it must be cleared before the
  // fixture is destroyed.
  void TearDown() override { pvSetUserInterface(nullptr); }
  std::vector<std::string> Read(std::u16string_view text, bool dragOnly = false) {
    // A new context for each call keeps macros and commands of one case out of the next. The
    // commands are turned into plain strings before it goes away.
    PVFxContext context;
    read = context.Parse(text, nullptr, dragOnly);
    return commandsOf(context);
  }
  PVHeadlessUserInterface ui{false};
  // What the latest Read's parse returned; it is overwritten by the next one, so check it straight
  // after the call.
  bool read = false;
};

using Commands = std::vector<std::string>;

TEST_F(FxText, CommandsAndArgumentsAsRead) {
  // Splitting comes before unescaping: in "HTML=a%26b%3Bc%" the escaped "&" and ";" end neither
  // the argument nor the command. "%%" gives one "%". A name followed by "=" and nothing is a
  // flag, the same as without the "=".
  const struct {
    std::u16string_view text;
    Commands commands;
  } cases[] = {
      {u"PV.FX.SELECTDROPPOINT", {"PV.FX.SELECTDROPPOINT()"}},
      {u"PV.FX.SELECTDROPPOINT=", {"PV.FX.SELECTDROPPOINT()"}},
      {u"  PV.FX.SELECTDROPPOINT  ;", {"PV.FX.SELECTDROPPOINT()"}},
      {u"PV.FX.COPYFILE SRC=a.png&DEST=b.png;PV.FX.SELECTDROPPOINT",
       {"PV.FX.COPYFILE(SRC=a.png,DEST=b.png)", "PV.FX.SELECTDROPPOINT()"}},
      {u"PV.FX.MACRO NAME=A&VALUE=1&VALUE=2", {"PV.FX.MACRO(NAME=A,VALUE=1,VALUE=2)"}},
      {u"PV.FX.HTML HTML=<b/>&LEAVESELECTED", {"PV.FX.HTML(HTML=<b/>,LEAVESELECTED)"}},
      {u"PV.FX.HTML HTML=<b/>&LEAVESELECTED=&ID=x", {"PV.FX.HTML(HTML=<b/>,LEAVESELECTED,ID=x)"}},
      // Escapes: "%26" is "&", a trailing "%" stays, bad ones and NUL stay as written.
      {u"PV.FX.HTML HTML=a%26b%3Bc%", {"PV.FX.HTML(HTML=a&b;c%)"}},
      {u"PV.FX.HTML HTML=100%%&ID=%zz%00%4", {"PV.FX.HTML(HTML=100%,ID=%zz%00%4)"}},
      // A value that stops mid-command keeps what was read.
      {u"PV.FX.COPYFILE SRC=a.png&DEST", {"PV.FX.COPYFILE(SRC=a.png,DEST)"}},
  };
  for (const auto& c : cases) {
    // This has to run before the check of read below, which reports on this very parse.
    EXPECT_EQ(Read(c.text), c.commands) << pvToUtf8(c.text);
    EXPECT_TRUE(read) << pvToUtf8(c.text);
  }
  // Blanks and empty commands alone count as nothing read, so the parse returns false as well as
  // giving no commands.
  EXPECT_EQ(Read(u" ;; "), Commands{});
  EXPECT_FALSE(read);
}

TEST_F(FxText, ARepeatedArgumentIsLookedUpByItsFirstValue) {
  PVFxContext context;
  ASSERT_TRUE(context.Parse(u"PV.FX.MACRO NAME=A&VALUE=1&VALUE=2", nullptr, false));
  // The macro has already taken effect during the parse: its NAME became a variable of the context
  // with the first VALUE. Lookup ignores case, here and for arguments.
  EXPECT_EQ(std::u16string(context.Variables().Lookup(u"a")), u"1");
  EXPECT_EQ(std::u16string(context.Commands()[0]->Argument(u"value")), u"1");
  // The same context is parsed again; index 0 is then the HTML command, so a parse replaces the
  // commands of the one before.
  ASSERT_TRUE(context.Parse(u"PV.FX.HTML HTML=x&LEAVESELECTED", nullptr, false));
  // A flag that is present gives empty text, an absent argument gives null. Callers must tell
  // these apart before they build a string.
  EXPECT_EQ(std::u16string(context.Commands()[0]->Argument(u"LeaveSelected")), u"");
  EXPECT_EQ(context.Commands()[0]->Argument(u"ID"), nullptr);
}

TEST_F(FxText, DragMessagesInEitherQuoteAndDragMessageOnly) {
  const Commands one{"PV.FX.SELECTDROPPOINT()"};
  EXPECT_EQ(Read(u"JavaScript:PVDragMsg('PV.FX.SELECTDROPPOINT')"), one);
  EXPECT_EQ(Read(u"JavaScript:PVDragMsg(\"PV.FX.SELECTDROPPOINT\")"), one);
  EXPECT_EQ(Read(u"javascript:pvdragmsg('PV.FX.SELECTDROPPOINT')", true), one);
  // With dragOnly set, a bare command is refused although the same text parses without it.
  EXPECT_EQ(Read(u"PV.FX.SELECTDROPPOINT", true), Commands{});
  EXPECT_FALSE(read);
  EXPECT_TRUE(pvFxIsDragMessage(u"JavaScript:PVDragMsg('x')"));
  // The quotes are part of the form; without them the text is no drag message.
  EXPECT_FALSE(pvFxIsDragMessage(u"JavaScript:PVDragMsg(x)"));
  EXPECT_TRUE(pvFxIsDropText(u"Quenta Script Language JScript:x()"));
  EXPECT_FALSE(pvFxIsDropText(u"PV.FX.SELECTDROPPOINT"));
}

TEST_F(FxText, AScriptTextIsOneScriptCommand) {
  // The word before the colon becomes LANG and all after it SCRIPT, line break included. The final
  // ";" belongs to the script and does not end a command.
  EXPECT_EQ(Read(u"Quenta Script Language JScript:\r\nFX.SelectDropPoint();"),
            Commands{"PV.FX.SCRIPT(SCRIPT=\r\nFX.SelectDropPoint();,LANG=JScript)"});
}

TEST_F(FxText, VariablesExpand) {
  PVFxVariables variables;
  variables.Append(u"WDDIR", u"/fx");
  variables.Append(u"PRURL", u".");
  // A variable with a null value is still defined, so "$EMPTY$x" becomes "x" rather than staying
  // as written.
  variables.Append(u"EMPTY", nullptr);
  // A name may end at its closing "$" or at a slash. An unknown one is kept and gets the "$" it
  // lacked: "$NOPE/a" becomes "$NOPE$/a". When PRURL is "." the separator after it goes too,
  // leaving a relative path. Escapes are decoded before the lookup: "%44" is "D", so "$WD%44IR$"
  // finds WDDIR.
  const struct {
    std::u16string_view text, expanded;
  } cases[] = {
      {u"$WDDIR$/a", u"/fx/a"},
      {u"$WDDIR/a", u"/fx/a"},
      {u"$wddir$", u"/fx"},
      {u"$NOPE/a", u"$NOPE$/a"},
      {u"$NOPE$/a", u"$NOPE$/a"},
      {u"$PRURL$/img/a.png", u"img/a.png"},
      {u"$PRURL\\img", u"img"},
      {u"$EMPTY$x", u"x"},
      {u"a $ b $", u"a $ b $"},
      {u"$WD%44IR$", u"/fx"},
  };
  for (const auto& c : cases) EXPECT_EQ(pvFxExpandVariables(c.text, variables), c.expanded) << pvToUtf8(c.text);
  // With a real address in place of "." the separator after the variable must stay.
  variables.Set(u"PRURL", u"http://h/p");
  EXPECT_EQ(pvFxExpandVariables(u"$PRURL$/img/a.png", variables), u"http://h/p/img/a.png");
  // Inserted values are not expanded again.
  variables.Set(u"WDDIR", u"$PRURL$");
  EXPECT_EQ(pvFxExpandVariables(u"$WDDIR$", variables), u"$PRURL$");
}

TEST_F(FxText, AContextStartsWithTheFxFolders) {
  PVFxContext context;
  const PVFxVariables& v = context.Variables();
  // The numbered folders are checked at both ends, 0 and 11, in each of the two series.
  for (const char16_t* name : {u"WDDIR", u"PRPATH", u"PRURL", u"REMOTECMDDIR", u"FXSET0DIR", u"FXSET11DIR",
                               u"FXREMOTE0DIR", u"FXREMOTE11DIR"})
    EXPECT_NE(v.Lookup(name), nullptr) << pvToUtf8(name);
  EXPECT_EQ(std::u16string(v.Lookup(u"PRURL")), u".");
  EXPECT_EQ(std::u16string(v.Lookup(u"FXSET3DIR")), std::u16string(v.Lookup(u"WDDIR")) + u"\\WdFx");
  // Null before any parse: the macros file is not read when the context is built.
  EXPECT_EQ(v.Lookup(u"CMDSRC"), nullptr);
  // A parse tries the macros file once: CMDSRC is then defined.
  PVFxContext parsed;
  parsed.Parse(u"PV.FX.SELECTDROPPOINT", nullptr, false);
  EXPECT_NE(parsed.Variables().Lookup(u"CMDSRC"), nullptr);
  EXPECT_NE(parsed.Variables().Lookup(u"FXCMDDIR"), nullptr);
  // The stored value keeps its "%26" undecoded, so the "&" does not split arguments while the
  // macro itself is read.
  EXPECT_EQ(std::u16string(parsed.Variables().Lookup(u"EXTERNCMD")), u"PV.FX.EXTERNALCMD%26");
}

// Command files below the asset root: one that names itself, and a cycle
// of two, are read once each and then fail like missing files.
TEST_F(FxText, CommandFilesThatNameThemselvesEnd) {
  TempFolder root;
  // The settings are shared by the whole process, so a copy is kept and put back at the end.
  const PVStartupSettings kept = pvSettings();
  pvSettings().assets_path = root.Wide("");
  root.Write("self.cmd", "PV.FX.MACRO NAME=SELF&VALUE=1;PV.FX.EXTERNALCMD CMDSRC=" + root.Native("self.cmd"));
  root.Write("a.cmd", "PV.FX.MACRO NAME=A&VALUE=1;PV.FX.EXTERNALCMD CMDSRC=" + root.Native("b.cmd"));
  // Starting from a.cmd, b.cmd is read and names a.cmd again. That one is already being read, so
  // the second request fails and the chain stops with one message.
  root.Write("b.cmd", "PV.FX.MACRO NAME=B&VALUE=2;PV.FX.EXTERNALCMD CMDSRC=" + root.Native("a.cmd"));
  for (const std::string name : {"self.cmd", "a.cmd"}) {
    ui.clear();
    PVFxContext context;
    // As PV.FX.EXTERNALCMD reads it: the file is the context's CMDSRC.
    context.Variables().Append(u"CMDSRC", root.Wide(name).c_str());
    // The outer file counts as read even though the command inside it failed.
    EXPECT_TRUE(context.ReadCommandFile(root.Wide(name), nullptr)) << name;
    // Exactly one message shows that the cycle was cut once; the test must stop on none, as the
    // first is read next.
    ASSERT_EQ(ui.shown().size(), 1u) << name;
    EXPECT_NE(ui.shown()[0].text.find(u"Unable to find file"), std::u16string::npos);
  }
  // Outside the read roots a command file is not read.
  ui.clear();
  PVFxContext outside;
  outside.Variables().Append(u"CMDSRC", u"/etc/hostname");
  // The file may well exist; its place outside the root is what makes this fail, again with one
  // message.
  EXPECT_FALSE(outside.ReadCommandFile(u"/etc/hostname", nullptr));
  EXPECT_EQ(ui.shown().size(), 1u);
  pvSettings() = kept;
}

}  // namespace

namespace {

// Asset drags: only this process's token counts, and a web folder's drag
// message never runs.
TEST_F(FxText, AssetDragDataCarriesTheTokenAndTheOrigin) {
  const std::u16string data = pvFxAssetDragData(u"PV.FX.SELECTDROPPOINT", PVFxDropOrigin::kLocalFolder);
  const std::optional<PVFxAssetDrag> drag = pvReadFxAssetDrag(data);
  ASSERT_TRUE(drag);
  EXPECT_EQ(drag->text, u"PV.FX.SELECTDROPPOINT");
  EXPECT_EQ(drag->origin, PVFxDropOrigin::kLocalFolder);
  // The origin travels inside the data, so the receiver learns it without asking the source.
  EXPECT_EQ(pvReadFxAssetDrag(pvFxAssetDragData(u"x", PVFxDropOrigin::kRemoteFolder))->origin,
            PVFxDropOrigin::kRemoteFolder);
  // Right shape, wrong token: another process could write these three lines, and they must not be
  // taken for a drag of this one.
  EXPECT_FALSE(pvReadFxAssetDrag(u"0123456789abcdef0123456789abcdef\nlocal\nPV.FX.SELECTDROPPOINT"));
  // The first line of the real data, token and line break, is kept, and an unknown origin word
  // follows. A matching token alone is therefore not enough.
  EXPECT_FALSE(pvReadFxAssetDrag(data.substr(0, data.find(u'\n') + 1) + u"elsewhere\nx"));

  PVDocEditor editor(nullptr);
  EXPECT_FALSE(pvRunAssetDropText(editor, nullptr, u"JavaScript:PVDragMsg('PV.FX.SELECTDROPPOINT')",
                                  PVFxDropOrigin::kRemoteFolder));
  // The local origin does not help a bare command: outside the drag message form it is turned down
  // too.
  EXPECT_FALSE(pvRunAssetDropText(editor, nullptr, u"PV.FX.SELECTDROPPOINT", PVFxDropOrigin::kLocalFolder));
}

}  // namespace
