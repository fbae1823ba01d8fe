// The binding dialog's script control: "This" as the owner, the view's
// member lists, going to a line, and the go-to-line dialog's data.
#include "forms/designer/binding/larkgotoline.h"
#include "forms/designer/binding/larkscriptedit.h"
#include "forms/designer/script/larkscriptcontext.h"
#include "forms/designer/tests/larkdesigntestform.h"
#include "forms/designer/view/larkdesignscripts.h"
#include "resources/pvresources.h"
#include "script/editctrl/srcompletionlist.h"
#include "script/textblock/tests/textblock_fixture.h"

namespace {

// Only the whole first name of a dotted expression is replaced: THIS.Font becomes Button1.Font,
// while Thistle merely starts with the same letters and Other.This has it as a member.
TEST(ScriptContext, ThisInAnyCaseStandsForTheObjectWhoseCodeIsEdited) {
  const struct {
    std::u16string_view expression;
    std::u16string_view resolved;
  } cases[] = {
      {u"This", u"Button1"}, {u"tHIS", u"Button1"}, {u"THIS.Font", u"Button1.Font"},
      {u"Thistle", u"Thistle"}, {u"Other.This", u"Other.This"}, {u"", u""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LarkResolveThis(c.expression, u"Button1"), c.resolved) << std::string(c.expression.begin(), c.expression.end());
}

TEST(GoToLineData, OnlyAWholeNumberWithinTheLimitsIsTaken) {
  // The messages, titles and prompts compared below come from the resource strings, so the catalog
  // has to be loaded first.
  ASSERT_TRUE(pvLoadDefaultResourceCatalog());
  const struct {
    std::u16string_view typed;
    bool taken;
  } cases[] = {{u"3", true}, {u"10", true}, {u"1", true}, {u"0", false}, {u"11", false},
               {u"", false}, {u"-2", false}, {u"2x", false}, {u" 2", false}};
  // A fresh object keeps its default limits, 1 to 10 by the cases above. The text has to be a
  // number from end to end: neither the blank in " 2" nor the letter in "2x" is skipped.
  for (const auto& c : cases) {
    CLarkGoToLineDlg data;
    std::u16string message;
    EXPECT_EQ(data.Accept(c.typed, message), c.taken) << std::string(c.typed.begin(), c.typed.end());
    EXPECT_EQ(message.empty(), c.taken);
    if (c.taken) EXPECT_EQ(data.m_nValue, std::stoi(std::string(c.typed.begin(), c.typed.end())));
    else EXPECT_NE(message.find(u"10"), std::u16string::npos) << "the message names the limits";
  }
  CLarkGoToLineDlg titled;
  EXPECT_FALSE(titled.Title().empty());
  titled.m_nTitleId = 63374;
  EXPECT_EQ(titled.Prompt(), CLarkGoToLineDlg{}.Prompt()) << "the prompt is the title's next string";
}

class BindingScriptEditTest : public DesignViewTest {
protected:
  void SetUp() override {
    DesignViewTest::SetUp();
    view_.SetScripts(std::make_unique<CLarkDesignScripts>(view_));
    owner_ = Add("Button1");
    // Built only now because it needs the owner, which exists once the view has it; the optional
    // member allows the delay.
    edit_.emplace(editWindow_, owner_);
    edit_->Initialize(false);
    edit_->SetText(u"Sub Button1_OnClick()\r\nMsgBox 1\r\nMsgBox 2\r\nEnd Sub");
  }
  void TearDown() override {
    // The control goes first, while the owner and the view's scripts it works with still exist.
    edit_.reset();
    view_.SetScripts(nullptr);
    DesignViewTest::TearDown();
  }
  std::pair<int, int> Selection() {
    int start = 0, end = 0;
    edit_->GetSel(start, end, true);
    return {start, end};
  }

  LarkTestBox* owner_ = nullptr;
  FakeView editWindow_;
  std::optional<CLarkScriptEdit> edit_;
};

TEST_F(BindingScriptEditTest, ThisListsTheOwnersMembersFromItsView) {
  std::vector<SLMEMBERITEM> ofThis, ofOwner;
  SLMemberExpression context;
  context.object = u"tHiS";
  edit_->GetMembers(context, ofThis, 0);
  view_.FillMemberList("Button1", ofOwner, 0);
  ASSERT_FALSE(ofOwner.empty());
  ASSERT_EQ(ofThis.size(), ofOwner.size());
  for (std::size_t i = 0; i < ofThis.size(); ++i) EXPECT_EQ(ofThis[i].name, ofOwner[i].name);
  // A real member's name, so the quick info also has to resolve "tHiS" to the owner before it can
  // find anything.
  context.member = ofOwner.front().name;
  EXPECT_FALSE(edit_->GetQuickInfo(context).empty());
}

TEST_F(BindingScriptEditTest, AStartLineSelectsThatLineAndCtrlGGoesToTheLineAsked) {
  const int second = edit_->LineIndex(1);
  edit_->GoToLine(2, true);
  EXPECT_EQ(Selection(), std::make_pair(second, second + edit_->LineLength(second)));
  EXPECT_TRUE(editWindow_.focus);
  edit_->GoToLine(0, true);
  EXPECT_EQ(Selection(), std::make_pair(0, 0)) << "line 0 is the first line, without a selection";

  std::vector<std::pair<int, int>> asked;
  // Takes the place of the go-to-line dialog: it gets the caret's line, counted from 1, and the
  // number of lines, and returns the chosen line or nothing for cancel.
  edit_->m_askLine = [&](int current, int maximum) -> std::optional<int> {
    asked.emplace_back(current, maximum);
    return 3;
  };
  edit_->SetSel(second + 2, second + 2);
  // The key code is G, and the last argument says that Ctrl is held.
  edit_->OnKeyDown(0x47, false, true);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], std::make_pair(2, edit_->GetLineCount())) << "the caret's line is offered";
  // A line the user asks for only moves the caret to its start; the start line above was selected
  // whole.
  EXPECT_EQ(Selection(), std::make_pair(edit_->LineIndex(2), edit_->LineIndex(2)));
  edit_->m_askLine = [](int, int) { return std::optional<int>(); };
  // The command counts as handled even when the user cancels.
  EXPECT_TRUE(edit_->OnCommand(CLarkScriptEdit::kGoToLineCommand));
  EXPECT_EQ(Selection(), std::make_pair(edit_->LineIndex(2), edit_->LineIndex(2))) << "cancelled: the caret stays";
}

}  // namespace
