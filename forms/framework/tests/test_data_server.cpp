/*
 * Tests the server that keeps a form's variables under 16-bit ids, runs its commands and supplies
 * names to property dialogs and scripts. The fixture joins a server, a view and a frame; the frame
 * describes local variables, which take ids from 0x8001 on once they are attached. Ids from 0xFF00
 * are relative and are resolved by adding their offset to a base, so one control can refer to the
 * locals of whichever frame it sits in. Ownership is split: named and block variables die with the
 * server, lent ones stay with the lender. The replay test at the end uses locals, lent arrays and
 * a command together.
 */
#include "forms/framework/larkpropitems.h"
#include "forms/framework/larkstrings.h"
#include "forms/framework/tests/larkvarfixture.h"
#include "forms/framework/variables/larkproprtdb.h"

#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>

namespace {

// A variable that says when it goes.
class LarkWatchedLong : public CVarLong {
public:
  // Only a reference to the flag is kept, so the flag has to outlive the variable, including one
  // that is destroyed along with the server.
  explicit LarkWatchedLong(bool& gone) : m_gone(gone) {}
  ~LarkWatchedLong() override { m_gone = true; }

private:
  bool& m_gone;
};

CVarLong* newLong(PVInt32 value = 0) {
  auto* variable = new CVarLong;
  variable->SetValue(value);
  return variable;
}

using LarkDataServerTest = LarkServerTest;

TEST_F(LarkDataServerTest, LooksUpRelativeGlobalAndLocalIds) {
  CVarLong* local = Lend(newLong(), 0x8013);
  CVarLong* global = Lend(newLong(), 3);
  struct Case {
    PVInt32 id, base;
    CVarGet* expected;
  } cases[] = {
      {0xFF03, 0x8010, local}, {0xFF03, 0, global}, {0x8013, 0, local}, {3, 0x8010, global},
      {0, 0, nullptr},         {0xFF00, 0, nullptr}, {0x8014, 0, nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(server_.FindVariable(c.id, c.base), c.expected) << std::hex << c.id;

  // An id of the relative range is read as relative: a variable there cannot be found.
  CVarLong* hidden = newLong();
  server_.AttachVariable(hidden, 0xFF05);
  // The lookup turns 0xFF05 with base 0 into id 5, so it never looks at the slot where the
  // variable was put.
  EXPECT_EQ(server_.FindVariable(0xFF05, 0), nullptr);
  server_.RemoveVariable(3);
  EXPECT_EQ(server_.FindVariable(3, 0), nullptr);
  hidden->Discard();
}

// Blocks take the lowest gap that is large enough and belong to the address passed as owner. The
// first three cover 0x8001-0x8003, 0x8004-0x8008 and 0x8009-0x800A, so the six ids asked for last
// have to start at 0x800B.
TEST_F(LarkDataServerTest, HandsOutIdBlocksFirstFitBelowTheRelativeRange) {
  int owners[4] = {};
  EXPECT_EQ(server_.AllocateIdBlock(&owners[0], 3), 0x8001);
  EXPECT_EQ(server_.AllocateIdBlock(&owners[1], 5), 0x8004);
  EXPECT_EQ(server_.AllocateIdBlock(&owners[2], 2), 0x8009);
  EXPECT_TRUE(server_.ReleaseIdBlock(&owners[1]));
  // A second release finds no block for that owner and reports false instead of freeing someone
  // else's ids.
  EXPECT_FALSE(server_.ReleaseIdBlock(&owners[1]));
  // The gap fits four of the five ids again; six do not fit there.
  EXPECT_EQ(server_.AllocateIdBlock(&owners[3], 4), 0x8004);
  EXPECT_EQ(server_.AllocateIdBlock(&owners[1], 6), 0x800B);

  // The relative range 0xFF00-0xFFFE is never handed out.
  CLarkServer fresh;
  // 0xFF00 - 0x8001 is 32511 ids, exactly 0x8001 to 0xFEFF. After that even a single id is
  // refused, and 0 is the answer because it is never a usable id.
  EXPECT_EQ(fresh.AllocateIdBlock(&owners[0], 0xFF00 - 0x8001), 0x8001);
  EXPECT_EQ(fresh.AllocateIdBlock(&owners[1], 1), 0);
  CLarkServer other;
  EXPECT_EQ(other.AllocateIdBlock(&owners[0], 0xFF00 - 0x8001 + 1), 0);
}

TEST_F(LarkDataServerTest, ListsItsCommandsAfterNone) {
  PVInt32 value = 0;
  CPropCombo fresh(0, &value, 0, 0);
  server_.FillCommandList(fresh);
  EXPECT_EQ(fresh.m_choices, (CLarkChoiceArray{{"(None)", 0}, {"Print...", 26657}, {"Pre-Pump Array Data", 26669}}));

  // Added commands follow the built-in ones, and the callback's return value is what InvokeCommand
  // returns. The 0 for "(None)" and for a removed command therefore means that nothing ran.
  server_.AddCommand(30000, "Reset all", [](CLarkServer&, CLarkBaseOb*) { return 7; });
  CPropCombo more(0, &value, 0, 0);
  server_.FillCommandList(more);
  ASSERT_EQ(more.m_choices.size(), 4u);
  EXPECT_EQ(more.m_choices[3], (LarkChoiceItem{"Reset all", 30000}));
  EXPECT_EQ(server_.InvokeCommand(30000, nullptr), 7);
  EXPECT_EQ(server_.InvokeCommand(0, nullptr), 0);
  server_.RemoveCommand(30000);
  EXPECT_EQ(server_.InvokeCommand(30000, nullptr), 0);
}

TEST_F(LarkDataServerTest, PrintPostsTheFrameworksPrintCommandToTheViewsParent) {
  CLarkOb* button = view_.Add("Button");
  // The object passed in leads the server to the view whose parent gets the command.
  EXPECT_EQ(server_.InvokeCommand(CLarkServer::kCmdPrint, button), 1);
  EXPECT_EQ(view_.parentCommands, std::vector<PVUInt32>{57607});
}

TEST(LarkScriptIdentifier, MakesIdentifiersOfNames) {
  // Blanks and angle brackets turn into underscores, other signs are dropped, runs shrink to one
  // underscore and the ends are trimmed. "<Flow rate (l/min)>" thus passes through
  // "_Flow_rate_lmin_". A leading digit is kept here and has to be refused by the caller.
  const std::pair<const char*, const char*> cases[] = {
      {"<Flow rate (l/min)>", "Flow_rate_lmin"},
      {"_a b", "a_b"},
      {"a  b", "a_b"},
      {"a_ b", "a_b"},
      {"x<y>z", "x_y_z"},
      {"", ""},
      {"(%)", ""},
      {"9 lives", "9_lives"},
  };
  for (const auto& [name, identifier] : cases) EXPECT_EQ(CLarkServer::MakeScriptIdentifier(name), identifier) << name;
}

TEST_F(LarkDataServerTest, DeclaresOnlyVariablesWithUsableIdentifiers) {
  // Local 1 yields the same identifier as local 0 and is dropped, "2nd" starts with a digit, "(%)"
  // leaves nothing, and the string is not declared. The ids still follow the position, so the
  // sixth local is 0x8006 despite the gaps.
  AttachLocals({LarkLocal(0, kLarkVarLong, "<Flow rate (l/min)>"), LarkLocal(1, kLarkVarDouble, "Flow rate lmin"),
                LarkLocal(2, kLarkVarBool, "2nd"), LarkLocal(3, kLarkVarLong, "(%)"), LarkLocal(4, kLarkVarString, "text"),
                LarkLocal(5, kLarkVarDword, "Count")});
  Lend(newLong(), 7);  // no name: the toolkit has no string 7
  using Declaration = CLarkServer::ScriptDeclaration;
  EXPECT_EQ(server_.GetScriptDeclarations(&view_),
            (std::vector<Declaration>{{0x8001, "Flow_rate_lmin", kLarkVarLong}, {0x8006, "Count", kLarkVarDword}}));
}

TEST_F(LarkDataServerTest, OffersTheVariablesAControlMayBindTo) {
  // The locals are only described here, not attached, yet they are offered: a choice needs just
  // the name, in angle brackets, and the relative id 0xFF00 plus the position.
  frame_->m_locals.m_items = {LarkLocal(0, kLarkVarLong, "count"), LarkLocal(1, kLarkVarString, "label"),
                              LarkLocal(2, kLarkVarBool, "ready")};
  server_.AddNamedVariable(newLong(), 0x0100, "Pressure", -1, [](CLarkServer&) { return 1; });
  // Without a write predicate the variable may be read but not written, so it is missing from the
  // first list below and present in the second.
  server_.AddNamedVariable(newLong(), 0x0101, "Barred", -1, nullptr);
  auto* readOnly = static_cast<CVarGet*>(CGetLong::CreateObject());
  // Attached without a name, so neither the writing nor the reading list can show it.
  server_.AttachVariable(readOnly, 0x0102);
  server_.AddNamedVariable(new CVarString, 0x0103, "Text", -1, [](CLarkServer&) { return 1; });
  PVInt32 member = 0;
  CPropRtDb writing(&member, 27200, &view_, kLarkVarBool | kLarkVarLong | kLarkVarDword);
  EXPECT_EQ(writing.m_choices, (CLarkChoiceArray{{"(None)", 26625}, {"Pressure", 0x0100}, {"<count>", 0xFF00}, {"<ready>", 0xFF02}}));
  EXPECT_EQ(writing.GetValueText(), "(None)") << "no variable: the None choice";
  EXPECT_EQ(writing.m_value, 26625);
  CPropRtDb reading(&member, 27200, &view_, kLarkVarLong, false);
  EXPECT_EQ(reading.m_choices, (CLarkChoiceArray{{"(None)", 26625}, {"Pressure", 0x0100}, {"Barred", 0x0101}, {"<count>", 0xFF00}}));
  // The low half of the filter lists the types wanted and the high half those barred. An empty low
  // half admits everything else, so the string and the bool appear and the longs do not.
  CPropRtDb notLong(&member, 27200, &view_, PVUInt32(kLarkVarLong) << 16, false);
  EXPECT_EQ(notLong.m_choices, (CLarkChoiceArray{{"(None)", 26625}, {"Text", 0x0103}, {"<label>", 0xFF01}, {"<ready>", 0xFF02}}))
      << "the high half of the filter bars types";
  member = 0x0100;
  CPropRtDb bound(&member, 27200, &view_, 0, false);
  EXPECT_EQ(bound.GetValueText(), "Pressure");
  server_.RemoveVariable(0x0102);
}

TEST_F(LarkDataServerTest, NamesGlobalNamedAndLocalVariables) {
  AttachLocals({LarkLocal(0, kLarkVarLong, "count"), LarkLocal(1, kLarkVarDouble, "Flow")});
  server_.AddNamedVariable(newLong(), 0x0100, "Pressure", -1, nullptr);
  std::string name;
  EXPECT_TRUE(server_.GetVariableName(name, 0x0100, &view_));
  EXPECT_EQ(name, "Pressure");
  EXPECT_TRUE(server_.GetVariableName(name, 26657, &view_));
  EXPECT_EQ(name, "Print...");
  // No variable was added under this id, so there is no name to give.
  EXPECT_FALSE(server_.GetVariableName(name, 0x0101, &view_));
  EXPECT_TRUE(server_.GetVariableName(name, 0xFF01, &view_));
  EXPECT_EQ(name, "Flow");
  EXPECT_TRUE(server_.GetVariableName(name, 0x8001, &view_));
  EXPECT_EQ(name, "count");
  // Two locals take 0x8001 and 0x8002, so this is the first id past them. Without a view, as in
  // the next check, even a valid local id has no name.
  EXPECT_FALSE(server_.GetVariableName(name, 0x8003, &view_));
  EXPECT_FALSE(server_.GetVariableName(name, 0x8001, nullptr));

  // The type has to match the one described for the local; -1 accepts any type.
  EXPECT_NE(server_.FindLocalVariable(&view_, 1, kLarkVarDouble), nullptr);
  EXPECT_EQ(server_.FindLocalVariable(&view_, 1, kLarkVarLong), nullptr);
  EXPECT_NE(server_.FindLocalVariable(&view_, 1, -1), nullptr);
  LarkTestView noFrame;
  EXPECT_EQ(server_.FindLocalVariable(&noFrame, 1, -1), nullptr);
}

TEST(LarkDataServerOwnership, DestroysNamedAndBlockVariablesOnly) {
  bool namedGone = false, blockGone = false, lentGone = false;
  auto* lent = new LarkWatchedLong(lentGone);
  {
    // The inner block ends the server's life while the flags and the lent variable are still there
    // to be checked.
    CLarkServer server;
    int owner = 0;
    const PVUInt16 base = server.AllocateIdBlock(&owner, 2);
    server.AddNamedVariable(new LarkWatchedLong(namedGone), 5, "five", -1, nullptr);
    server.AddVariable(new LarkWatchedLong(blockGone), base + 1, kLarkLocalGroup, -1, nullptr);
    // This id lies outside the allocated block and the variable has no name, so the server must
    // leave it alone; the test discards it afterwards.
    server.AddVariable(lent, 6, 1, -1, nullptr);
  }
  EXPECT_TRUE(namedGone);
  EXPECT_TRUE(blockGone);
  EXPECT_FALSE(lentGone);
  lent->Discard();
  EXPECT_TRUE(lentGone);
}

TEST(LarkDataServerLock, HoldsTheOwnersLockAroundPredicates) {
  CLarkServer server;
  EXPECT_EQ(server.CallLocked(nullptr), 0);
  std::mutex lock;
  server.SetLock(&lock);
  EXPECT_EQ(server.CallLocked([&lock](CLarkServer&) { return lock.try_lock() ? 0 : 5; }), 5);
  // What a predicate throws reaches the caller unchanged, so the lock has to be released on that
  // way out as well.
  EXPECT_THROW(server.CallLocked([](CLarkServer&) -> int { throw std::runtime_error("x"); }), std::runtime_error);
  ASSERT_TRUE(lock.try_lock());  // an exception left it unlocked
  lock.unlock();
}

TEST_F(LarkDataServerTest, PrePumpReplaysTheShortestHistoryWithLiveDrawingOff) {
  // Recording asks this predicate about each new value; a constant yes keeps them all, five in the
  // first array and eight in the second.
  const auto recordAlways = [](CLarkServer&) { return 1; };
  auto* first = Lend(new CVarDoubleArray, 10);
  auto* second = Lend(new CVarDoubleArray, 11);
  first->SetRecording(100, 0, recordAlways);
  second->SetRecording(100, 0, recordAlways);
  for (int i = 1; i <= 5; ++i) first->SetValue(i);
  for (int i = 1; i <= 8; ++i) second->SetValue(10 * i);
  // The command reads its work list from the locals: the first says how many arrays there are, and
  // the ones after it hold the arrays' ids, 10 and 11.
  AttachLocals({LarkLocal(0, kLarkVarLong, "arrays", "2"), LarkLocal(1, kLarkVarLong, "a", "10"),
                LarkLocal(2, kLarkVarLong, "b", "11")});

  CLarkOb* graph = view_.Add("Graph");
  EXPECT_EQ(server_.InvokeCommand(CLarkServer::kCmdPrePumpArrayData, graph), 1);
  // One refresh for each step of the shorter history, min(5, 8) = 5, since a later step would have
  // no value for the first array.
  ASSERT_EQ(view_.refreshes.size(), 5u);
  for (const auto& [pump, live] : view_.refreshes) {
    EXPECT_TRUE(pump);
    EXPECT_FALSE(live);
  }
  // Live drawing is switched off once for the whole replay and then on again, followed by a single
  // repaint of the window.
  EXPECT_EQ(view_.liveDrawing, (std::vector<bool>{false, true}));
  EXPECT_EQ(view_.windowInvalidations, std::vector<bool>{true});
  EXPECT_FALSE(view_.waitCursor);
  // The arrays hold their own values again.
  EXPECT_EQ(first->GetDouble(false), 5);
  EXPECT_EQ(second->GetDouble(false), 80);

  // Without the count variable nothing is replayed.
  LarkTestView bare;
  bare.SetServer(&server_);
  CLarkOb* lone = bare.Add("Graph");
  EXPECT_EQ(server_.InvokeCommand(CLarkServer::kCmdPrePumpArrayData, lone), 0);
}

}  // namespace
