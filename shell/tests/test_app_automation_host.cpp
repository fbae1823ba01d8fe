// The host the application lends the Application object while its
// automation objects live.
#include "automation/application/pvapplicationhost.h"
#include "cmdbars/pvcbpopup.h"
#include "cmdbars/pvcontextmenumodel.h"
#include "engine/clipboard/pvdroptracking.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/clipboard/pveditorclipboard.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "../../engine/tests/editor_test_support.h"
#include "shell/docroad/pvdocevents.h"
#include "shell/tests/app_fakes.h"
#include "shell/views/pvviewmodes.h"

namespace {

using AppAutomationHost = AppTest;

TEST_F(AppAutomationHost, TheApplicationAnswersForItsDropsSwitchesAndValidationUntilTheExit) {
  ASSERT_TRUE(Start());
  PVApplicationHost& host = pvApplicationHost();
  app->GetDropState().files = {u"/in/a.xml"};
  EXPECT_TRUE(host.GetDropFiles().empty());  // no drop runs
  app->GetDropState().inProgress = true;
  EXPECT_EQ(host.GetDropFiles(), (std::vector<std::u16string>{u"/in/a.xml"}));

  // The view flags are global; they are saved here and put back below so that later tests see them
  // unchanged.
  const PVViewFlags flags = gViewFlags;
  host.HideMiniContext();
  host.HideStructureView();
  EXPECT_FALSE(gViewFlags.miniContextAllowed);
  EXPECT_FALSE(gViewFlags.structureViewAllowed);
  gViewFlags = flags;

  // Fresh flags before the two calls, and again after the checks, keep this test and later ones
  // apart.
  pvValidationFlags() = PVValidationFlags{};
  host.MarkValidationFailed();
  host.StopValidation();
  EXPECT_FALSE(pvValidationFlags().valid);
  EXPECT_FALSE(pvValidationFlags().goOn);
  pvValidationFlags() = PVValidationFlags{};

  // Only asks for the close. The fake front end journals the request and does nothing more, so the
  // test calls CloseMainFrame itself.
  host.PostQuit();
  EXPECT_EQ(journal.back(), "close asked");
  ASSERT_TRUE(app->CloseMainFrame());
  app->ExitInstance();
  // inProgress is still true and the file is still listed, so the empty answer comes from the exit
  // and not from the drop having ended.
  EXPECT_TRUE(pvApplicationHost().GetDropFiles().empty());
  app->GetDropState().inProgress = false;
}

// The drop-text members read and change the engine's drop state; the
// status-bar panes go through the front end; without an engine there are no
// macro files.
TEST_F(AppAutomationHost, TheDropTextMembersWorkOnTheEnginesDropState) {
  ASSERT_TRUE(Start());
  PVApplicationHost& host = pvApplicationHost();
  // Both references name the engine's shared state, which is why the test resets them by
  // assignment once it is done with them.
  PVPasteState& paste = pvPasteState();
  PVDropTracking& drop = pvDropTracking();
  paste.pastedText = u"dropped";
  EXPECT_EQ(host.GetDropText(), u"dropped");
  host.SetDropText(u"<b>replaced</b>");
  EXPECT_EQ(paste.pastedText, u"<b>replaced</b>");
  EXPECT_FALSE(host.IsDropFromClipboard());
  // The text was already present in the check before, so this flag alone changes the answer.
  paste.dropTextPending = true;
  EXPECT_TRUE(host.IsDropFromClipboard());
  // Clears the replaced text, so that the markup expected below can only come from the dragged
  // range.
  paste = PVPasteState{};
  // The program's own drag offers its range's markup.
  struct QuietHost : PVEngineHost {
    std::u16string GetProductText(int) const override { return u""; }
  } engineHost;
  PVEngineBase engine(&engineHost);
  PVDocEditor editor;
  edtest::load(editor, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!DOCTYPE p [<!ELEMENT p (#PCDATA|b)*><!ELEMENT b (#PCDATA)>]><p>a<b>dragged</b>z</p>");
  PVNode* para = editor.GetDocument()->GetRoot()->ChildAt(0);
  EXPECT_FALSE(host.IsDropInternal());
  // The paragraph's children are the text "a" at 0, the element b at 1 and the text "z" at 2. The
  // span from 1 to 2 therefore covers just b, whose markup is the drop text expected below.
  editor.SetSelection(PVCaretPos(PVSpan(para, 1, 2), &editor, false));
  ASSERT_TRUE(engine.BeginDragFrom(editor));
  EXPECT_TRUE(host.IsDropInternal());
  EXPECT_EQ(host.GetDropText(), u"<b>dragged</b>");
  engine.EndDragFrom();
  EXPECT_FALSE(host.IsDropInternal());
  // Checked first, so that the false that follows is known to be the work of RefuseDrop.
  EXPECT_TRUE(drop.dragOverAccepted);
  host.RefuseDrop();
  EXPECT_FALSE(drop.dragOverAccepted);
  drop = PVDropTracking{};

  host.HideStatusBarPane(3);
  EXPECT_EQ(front.hiddenPanes, std::vector<int>{3});
  EXPECT_EQ(host.GetAllUsersMacroFile(), u"");
  EXPECT_EQ(host.GetCurrentUserMacroFile(), u"");
  // No result is checked; the call only has to return in an application without macro files.
  host.RefreshMacros();
}

// While On_Context_Menu runs, AppendMacro's entries join the menu being
// built as buttons that run their macros, each with an id of its own.
TEST_F(AppAutomationHost, AppendedMacroEntriesJoinTheContextMenuBeingBuilt) {
  struct Ids final : PVCmdBarIdSource {
    // Gives 5000, then 5001, so ids drawn from it differ.
    int AllocateControlId(int) override { return next++; }
    std::uint32_t AllocateUserUid(int) override { return 0; }
    int next = 5000;
  } ids;
  ASSERT_TRUE(Start());
  PVApplicationHost& host = pvApplicationHost();
  EXPECT_FALSE(host.IsBuildingContextMenu());
  PVCBPopupContextMenu menu(nullptr, &ids);
  // The first callback runs while the menu is being built, so the entries are appended inside it.
  // The host denies that a menu is being built both before Show and after it.
  menu.Show(
      true,
      [&] {
        EXPECT_TRUE(host.IsBuildingContextMenu());
        host.AppendContextMenuMacro(u"Tidy up", u"Tidy", true);
        host.AppendContextMenuMacro(u"Check", u"Check", false);
      },
      [] {});
  const PVContextMenu shown = pvContextMenuFromControls(menu, PVContextMenu{});
  // Fatal on failure, because the lines below index both items.
  ASSERT_EQ(shown.items.size(), 2u);
  EXPECT_EQ(shown.items[0].caption, u"Tidy up");
  EXPECT_EQ(shown.items[0].macro, u"Tidy");
  EXPECT_TRUE(shown.items[0].startsGroup);
  EXPECT_EQ(shown.items[1].macro, u"Check");
  // Commands are looked up by id; if the two were equal, Find could not tell Check from Tidy.
  EXPECT_NE(shown.items[0].command, shown.items[1].command);
  EXPECT_EQ(shown.Find(shown.items[1].command)->macro, u"Check");
  EXPECT_FALSE(host.IsBuildingContextMenu());
}

}  // namespace
