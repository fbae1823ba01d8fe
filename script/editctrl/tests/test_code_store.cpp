// An outside object's code store edited in place by the script view.
#include "editctrl_fixture.h"
#include "script/editctrl/slscriptviewbase.h"
#include "script/slcodestore.h"
#include "script/slvbscriptformater.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A string object and not a literal, because ShowProcedure takes the address of the name.
const std::u16string kPlayer = u"Player";

// A script view with one object, "Player", that has two events, and a store with a handler for
// each. The tests attach the store, type in the editor and check what detaching writes back.
struct CodeStoreView : ::testing::Test {
  CodeStoreView() {
    edit.Initialize(false);
    view.SetEditCtrl(&edit);
    view.SetFormatter(&vbscript);
    view.ResetContent();
    view.AddObject(kPlayer, kSLObjectNameList, {u"Started", u"Stopped"}, nullptr, 0);
    // A breakpoint on the second code line of the second handler.
    store.handlers = {{"Started", "Sub Player_Started()\r\n", "Sub Player_Started()\r\n\tA\r\nEnd Sub\r\n"},
                      {"Stopped", "Sub Player_Stopped()\r\n", "Sub Player_Stopped()\r\n\tB\r\n\tC\r\nEnd Sub\r\n"}};
    // Breakpoints are offsets into the handlers' texts laid end to end. The first text is 35 units
    // long and "\tC" is at 26 in the second, so the breakpoint is at 61.
    secondStart = PVUInt32(store.handlers[0].text.size());
    store.breakpoints = {secondStart + PVUInt32(store.handlers[1].text.find("\tC"))};
  }
  // Searches the view's own script text, not the store, and returns null when the object has no
  // such procedure.
  const SLEVENTCODEINFO* procedure(const std::u16string& name) const {
    for (const SLOBJECTCODEINFO& each : view.ScriptText().Objects())
      for (const SLEVENTCODEINFO& p : each.procedures)
        if (each.objectName == kPlayer && p.eventName == name) return &p;
    return nullptr;
  }
  // Types at the end of the procedure's first body line.
  void typeInto(const std::u16string& name, std::u16string_view typed) {
    // A failure here leaves only this helper; the calling test goes on. The last argument is true
    // so that a handler which does not exist yet is made.
    ASSERT_TRUE(view.ShowProcedure(&kPlayer, &name, true));
    const std::u16string text(edit.TextBlock().Text());
    // The first line break ends the declaration, the second the first body line. For "Started"
    // they are at 20 and 24, so the caret goes to 24, right after "A".
    const int at = int(text.find(u"\r\n", text.find(u"\r\n") + 2));
    edit.SetSel(at, at);
    for (char16_t ch : typed) edit.OnChar(ch);
  }

  FakeView window;
  BeepCounter beeper;
  CSLVBScriptFormater vbscript;
  CSRScriptEditCtrl edit{window};
  CSLScriptViewBase view;
  CSLCodeStore store;
  PVUInt32 secondStart = 0;
};

TEST_F(CodeStoreView, AttachingSplitsEachHandlerAndPlacesItsBreakpointsOnTheirLines) {
  view.AttachCodeStore(kPlayer, store);
  // Attached as "Player" and found as "PLAYER": the lookup ignores case.
  ASSERT_TRUE(view.HasCodeStore(u"PLAYER"));
  const SLEVENTCODEINFO* stopped = procedure(u"Stopped");
  ASSERT_NE(stopped, nullptr);
  EXPECT_EQ(stopped->declaration, u"Sub Player_Stopped()\r\n");
  EXPECT_EQ(stopped->body, u"\tB\r\n\tC\r\n");
  // The view keeps a blank line after the handler that the store's text lacks. Detaching must drop
  // it again, or untouched handlers would come back changed.
  EXPECT_EQ(stopped->endLine, u"End Sub\r\n\r\n");
  ASSERT_EQ(stopped->lineFlags.size(), 1u);
  EXPECT_EQ(stopped->lineFlags[0].line, 2);
  EXPECT_EQ(stopped->lineFlags[0].offset, int(std::u16string(u"Sub Player_Stopped()\r\n\tB\r\n").size()));
  EXPECT_TRUE(procedure(u"Started")->lineFlags.empty());
}

TEST_F(CodeStoreView, DetachingGivesBackEditedAndAddedHandlersWithTheirBreakpoints) {
  // Detaching writes into `store` itself, so the comparison needs a copy made before.
  const CSLCodeStore original = store;
  view.AttachCodeStore(kPlayer, store);
  view.DetachCodeStore(kPlayer);
  EXPECT_FALSE(view.HasCodeStore(kPlayer));
  ASSERT_EQ(store.handlers.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(store.handlers[i].text, original.handlers[i].text) << "untouched handlers come back as they were";
    EXPECT_EQ(store.handlers[i].header, original.handlers[i].header);
  }
  EXPECT_EQ(store.breakpoints, original.breakpoints);

  view.AttachCodeStore(kPlayer, store);
  typeInto(u"Started", u"1");
  // The editor makes a handler the store did not have.
  const std::u16string paused = u"Paused";
  // Offers the event "Paused" beside the two old names. The edit made in "Started" has to survive
  // this call, as the first handler's text shows below.
  view.AddObject(kPlayer, kSLObjectNameList, {u"Started", u"Stopped", paused}, nullptr, 0);
  typeInto(paused, u"P");
  view.DetachCodeStore(kPlayer);
  ASSERT_EQ(store.handlers.size(), 3u);
  EXPECT_EQ(store.handlers[0].text, "Sub Player_Started()\r\n\tA1\r\nEnd Sub\r\n");
  // Handlers from the store keep their places and the new one goes to the end, so its text does
  // not shift the breakpoint.
  EXPECT_EQ(store.handlers[1].eventName, "Stopped");
  EXPECT_EQ(store.handlers[2].eventName, "Paused");
  EXPECT_NE(store.handlers[2].text.find("P"), std::string::npos);
  // The breakpoint moved with the one character typed before it.
  EXPECT_EQ(store.breakpoints, std::vector<PVUInt32>{original.breakpoints[0] + 1});
}

TEST_F(CodeStoreView, ResettingTheViewDetachesItsStoresFirst) {
  view.AttachCodeStore(kPlayer, store);
  typeInto(u"Started", u"2");
  // No detach call comes before this: resetting writes the edited text through the reference given
  // to AttachCodeStore, so the store must still exist here.
  view.ResetContent();
  EXPECT_FALSE(view.HasCodeStore(kPlayer));
  EXPECT_EQ(store.handlers[0].text, "Sub Player_Started()\r\n\tA2\r\nEnd Sub\r\n");
}

}  // namespace
