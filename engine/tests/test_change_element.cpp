// Command 14: the style element changes its type; between list types the
// items follow in the same undo step.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "editor_test_support.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/operations/pvophistory.h"
#include "model/customization/pvselector.h"
#include "model/doctype/pvdoctype.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <string>

namespace {

const char* const kLists =
    "<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (p|h|ul|ol|dl)*><!ELEMENT p (#PCDATA)>"
    "<!ELEMENT h (#PCDATA)><!ELEMENT ul (li)*><!ELEMENT li (#PCDATA)><!ELEMENT ol (oi)*>"
    "<!ELEMENT oi (#PCDATA)><!ELEMENT dl (dt|dd)*><!ELEMENT dt (#PCDATA)><!ELEMENT dd (#PCDATA)>]>"
    "<d><p>para</p><ul><li>one</li><li>two</li></ul><dl><dt>term</dt><dd>def</dd></dl></d>";

PVQName anyNs(const char16_t* name) { return PVQName(u"*", name); }

class ChangeElement : public testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui);
    edtest::load(editor, kLists);
    PVDocType& doctype = *editor.GetDocType();
    doctype.AddListElement(0, PVSelector(anyNs(u"ul")), PVQName(), anyNs(u"li"));
    doctype.AddListElement(1, PVSelector(anyNs(u"ol")), PVQName(), anyNs(u"oi"));
    doctype.AddListElement(2, PVSelector(anyNs(u"dl")), anyNs(u"dt"), anyNs(u"dd"));
  }
  void TearDown() override { pvSetUserInterface(nullptr); }

  bool Change(const char16_t* element, PVUInt32 offset, const char16_t* to) {
    PVNode* node = edtest::find(*editor.GetDocument(), element);
    editor.SetSelection(PVCaretPos(PVSpan(node, offset, offset), &editor, false));
    PVCommand command(14, nullptr);
    command.SetQName(PVQName(u"", to));
    return pvDispatchCommand(editor, command);
  }
  std::string Now() { return edtest::written(*editor.GetDocument()); }
  PVOpHistory& History() { return pvHistoryOf(editor); }

  PVHeadlessUserInterface ui{false};
  PVDocEditor editor;
};

struct ChangeCase {
  const char* name;
  const char16_t* element;  // the caret's container
  PVUInt32 offset;
  const char16_t* to;
  const char* after;  // the document element's content
};

const ChangeCase kChanges[] = {
    {"bulletedToNumberedConvertsEveryItem", u"ul", 1, u"ol",
     "<p>para</p><ol><oi>one</oi><oi>two</oi></ol><dl><dt>term</dt><dd>def</dd></dl>"},
    {"definitionToBulletedConvertsTermsAndDefinitions", u"dl", 0, u"ul",
     "<p>para</p><ul><li>one</li><li>two</li></ul><ul><li>term</li><li>def</li></ul>"},
    {"aParagraphBecomesAHeading", u"p", 2, u"h",
     "<h>para</h><ul><li>one</li><li>two</li></ul><dl><dt>term</dt><dd>def</dd></dl>"},
};

class ChangeCases : public ChangeElement, public testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangeCases, IsOneUndoStepThatGivesTheElementsAndTheCaretBack) {
  const ChangeCase& c = GetParam();
  const std::string before = Now();
  ASSERT_TRUE(Change(c.element, c.offset, c.to));
  const std::string after = std::string("<d>") + c.after + "</d>";
  EXPECT_EQ(Now(), after);
  EXPECT_EQ(History().DoneCount(), 1);
  History().Undo(1);
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(editor.GetSelection()->GetContainer(), edtest::find(*editor.GetDocument(), c.element));
  EXPECT_EQ(editor.GetSelection()->GetStart(), c.offset);
  History().Redo(1);
  EXPECT_EQ(Now(), after);
  History().Undo(1);
  EXPECT_EQ(Now(), before);
  EXPECT_TRUE(ui.shown().empty());
  EXPECT_EQ(editor.GetViewUpdateLock(), 0);
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangeCases, testing::ValuesIn(kChanges),
                         [](const testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

// Command 13 changes the list around the caret, named by text or by name;
// the numbered-list toggle inside a bulleted list sends it.
TEST_F(ChangeElement, TheListTypeChangeTakesTheEnclosingList) {
  const std::string before = Now();
  const std::string numbered = "<d><p>para</p><ol><oi>one</oi><oi>two</oi></ol><dl><dt>term</dt><dd>def</dd></dl></d>";
  PVNode* item = edtest::find(*editor.GetDocument(), u"li", 1);
  editor.SetSelection(PVCaretPos(PVSpan(item, 1, 1), &editor, false));
  PVCommand command(13, nullptr);
  command.SetString(u"ol");
  ASSERT_TRUE(pvDispatchCommand(editor, command));
  EXPECT_EQ(Now(), numbered);
  History().Undo(1);
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(editor.GetSelection()->GetContainer(), item);
  EXPECT_TRUE(editor.ToggleList(20412));
  EXPECT_EQ(Now(), numbered);
  EXPECT_EQ(History().DoneCount(), 1);
}

TEST_F(ChangeElement, TheListTypeChangeWantsAListOnBothSides) {
  const std::string before = Now();
  for (const char16_t* at : {u"li", u"p"}) {
    PVNode* node = edtest::find(*editor.GetDocument(), at);
    editor.SetSelection(PVCaretPos(PVSpan(node, 1, 1), &editor, false));
    for (const char16_t* to : {u"p", u"ul", u"ol"}) {
      if (std::u16string_view(at) == u"p" && std::u16string_view(to) == u"ol") continue;
      PVCommand command(13, nullptr);
      command.SetString(to);
      EXPECT_EQ(pvDispatchCommand(editor, command), std::u16string_view(at) == u"li" && std::u16string_view(to) == u"ol");
      if (History().DoneCount() > 0) History().Undo(1);
    }
  }
  EXPECT_EQ(Now(), before);
}

TEST_F(ChangeElement, AParagraphToItsOwnTypeIsRefusedSilently) {
  const std::string before = Now();
  EXPECT_FALSE(Change(u"p", 1, u"p"));
  EXPECT_FALSE(Change(u"p", 1, u"nosuch"));
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(History().DoneCount(), 0);
  EXPECT_TRUE(ui.shown().empty());
}

TEST_F(ChangeElement, AListToAParagraphAsksTheValidator) {
  const std::string before = Now();
  EXPECT_FALSE(Change(u"ul", 1, u"p"));
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(History().DoneCount(), 0);
}

}  // namespace
