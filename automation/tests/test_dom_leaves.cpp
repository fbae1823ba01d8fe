// DOM leaf objects: character data, splitText, processing instructions,
// references and what each answers as nodeName and nodeValue.
#include "automation/dom/pvdomnodeclasses.h"
#include "automation/tests/dom_test_support.h"
#include "engine/operations/pvophistory.h"

using domtest::Answer;
using domtest::call;
using domtest::same;
using domtest::text;

namespace {

// Checks the nodes without element children: text, processing instruction, comment, character and
// entity reference, and CDATA section. The markup holds one of each directly under doc, so a test
// picks its node by position with Child or by node type with Of. Edits go through the DOM members
// and are read back through data. The split tests also watch the command log, the written document
// and the undo history, since dividing a text run and dividing a CDATA section differ there.
const char* const kLeafMarkup =
    "<?xml version=\"1.0\"?><!DOCTYPE doc ["
    "<!ELEMENT doc (#PCDATA|b)*><!ELEMENT b (#PCDATA)>"
    "<!ENTITY corp \"Quenta Ltd\">"
    "]><doc>hello<b>x</b><?target  some data?><!--note-->&#160;&corp;<![CDATA[raw <text>]]></doc>";

class DomLeafTest : public domtest::DomFixture {
protected:
  void SetUp() override {
    DomFixture::SetUp();
    Load(kLeafMarkup);
  }
  // Index 0 is the text "hello". The walk follows nextSibling, so every kind of node counts, not
  // just elements.
  Answer Child(int index) {
    Answer node = call(call(Document(), u"documentElement").get(), u"firstChild");
    for (int i = 0; i < index; ++i) node = call(node.get(), u"nextSibling");
    return node;
  }
  // Returns the first child of doc with this type, or an empty Answer if none has it, which
  // callers can test through get().
  Answer Of(LONG type) {
    for (Answer node = Child(0); node.get(); node = call(node.get(), u"nextSibling"))
      if (call(node.get(), u"nodeType").value.lVal == type) return node;
    return Answer();
  }
  static VARIANT num(LONG n) { return pvVariantLong(n); }
  domtest::TextArgs str;
};

TEST_F(DomLeafTest, EachLeafNamesItselfAndGivesItsValue) {
  // A null value in a row means that nodeValue must be a typed null, not a string.
  struct Row {
    LONG type;
    const char16_t* name;
    const char16_t* value;
  };
  // The instruction keeps both blanks after its target as part of the data. &#160; answers with
  // its digits and not with the character, and &corp; gives its name but not its replacement text.
  for (const Row& row : {Row{3, u"#text", u"hello"}, Row{7, u"target", u"  some data"}, Row{8, u"#comment", u"note"},
                         Row{505, u"#character-reference", u"160"}, Row{5, u"corp", nullptr}}) {
    SCOPED_TRACE(row.type);
    Answer node = Of(row.type);
    ASSERT_TRUE(node.get());
    EXPECT_EQ(text(call(node.get(), u"nodeName")), row.name);
    Answer value = call(node.get(), u"nodeValue");
    if (row.value)
      EXPECT_EQ(text(value), row.value);
    else
      EXPECT_EQ(value.value.vt, VT_NULL);
  }
  Answer pi = Of(7);
  EXPECT_EQ(text(call(pi.get(), u"target")), u"target");
  EXPECT_EQ(text(call(pi.get(), u"data")), u"  some data");
  // data put keeps the target
  EXPECT_EQ(call(pi.get(), u"data", {str(u" other")}, DISPATCH_PROPERTYPUT).hr, S_OK);
  EXPECT_EQ(text(call(pi.get(), u"target")), u"target");
  EXPECT_EQ(text(call(pi.get(), u"data")), u" other");
  // A character reference can be read but not changed through nodeValue, and it says so with an
  // error instead of ignoring the put.
  EXPECT_EQ(call(Of(505).get(), u"nodeValue", {str(u"1")}, DISPATCH_PROPERTYPUT).error,
            u"Error: functionality not implemented.");
}

TEST_F(DomLeafTest, CharacterDataEditsAndTheirLimits) {
  Answer hello = Child(0);
  EXPECT_EQ(call(hello.get(), u"length").value.lVal, 5);
  // A count beyond the end is cut to what is there: from offset 1, a count of 100 gives the
  // remaining four characters.
  EXPECT_EQ(text(call(hello.get(), u"substringData", {num(1), num(100)})), u"ello");
  // The data column is what the node must hold after the row's call; for a refused edit that is
  // the unchanged text.
  struct Row {
    const char16_t* member;
    std::vector<VARIANT> args;
    const char16_t* data;
    const char16_t* error;
  };
  // The rows build on each other, so their order matters. "> hello!" cut from offset 6 leaves ">
  // hell", and replacing four characters from offset 2 makes "> help". That is six characters
  // long, so offset 7 is out of range, as is -1.
  const std::vector<Row> rows = {
      {u"appendData", {str(u"!")}, u"hello!", nullptr},
      {u"insertData", {num(0), str(u"> ")}, u"> hello!", nullptr},
      {u"deleteData", {num(6), num(100)}, u"> hell", nullptr},
      {u"replaceData", {num(2), num(4), str(u"help")}, u"> help", nullptr},
      {u"deleteData", {num(-1), num(1)}, u"> help", u"Error: offset or count out of range"},
      {u"insertData", {num(7), str(u"x")}, u"> help", u"Error: offset or count out of range"},
  };
  for (const Row& row : rows) {
    Answer answer = call(hello.get(), row.member, row.args);
    EXPECT_EQ(answer.error, row.error ? row.error : u"");
    EXPECT_EQ(text(call(hello.get(), u"data")), row.data);
  }
  call(hello.get(), u"data", {str(u"new")}, DISPATCH_PROPERTYPUT);
  EXPECT_EQ(text(call(hello.get(), u"data")), u"new");
  EXPECT_EQ(text(call(Of(8).get(), u"data")), u"note");
}

TEST_F(DomLeafTest, SplitTextDividesTheRunWithoutChangingTheText) {
  Answer hello = Child(0);
  // Remembered so that the end of the test can show that no split ran an editor command.
  const std::size_t steps = editor.commands.size();
  // "hello" has five characters, so 6 is too far, while 5, the end itself, is accepted below and
  // gives a second node without text.
  Answer none = call(hello.get(), u"splitText", {num(6)});
  EXPECT_EQ(none.error, u"Error: offset out of range.");
  EXPECT_EQ(call(hello.get(), u"splitText", {num(-1)}).error, u"Error: offset less than zero.");
  Answer empty = call(hello.get(), u"splitText", {num(5)});
  ASSERT_EQ(empty.hr, S_OK);
  EXPECT_EQ(text(call(empty.get(), u"data")), u"");
  // A split at 0 moves the whole text into the new node. The object called on stays first and is
  // left with nothing.
  Answer whole = call(hello.get(), u"splitText", {num(0)});
  EXPECT_EQ(text(call(whole.get(), u"data")), u"hello");
  EXPECT_EQ(text(call(hello.get(), u"data")), u"");
  EXPECT_TRUE(same(call(hello.get(), u"nextSibling").get(), whole.get()));
  // Dividing a run changes no text, so it must leave no step in the log.
  EXPECT_EQ(editor.commands.size(), steps);
}

// A CDATA section divides into two sections: in the document by the
// editor's split (one step), in a free-standing tree directly.
TEST_F(DomLeafTest, SplitTextOfACDataSectionMakesTwoSections) {
  Answer section = Of(4);
  ASSERT_TRUE(section.get());
  // The section "raw <text>" is ten characters long, which makes 11 the first offset that is
  // refused.
  EXPECT_EQ(call(section.get(), u"splitText", {num(11)}).error, u"Error: offset out of range.");
  EXPECT_EQ(call(section.get(), u"splitText", {num(-1)}).error, u"Error: offset less than zero.");
  const std::string before = domtest::written(*editor.GetDocument());
  Answer second = call(section.get(), u"splitText", {num(3)});
  ASSERT_EQ(second.hr, S_OK) << pvToUtf8(second.error);
  EXPECT_EQ(call(second.get(), u"nodeType").value.lVal, 4);
  EXPECT_EQ(text(call(section.get(), u"data")), u"raw");
  EXPECT_EQ(text(call(second.get(), u"data")), u" <text>");
  // The object called on keeps the front part, and the new section follows directly after it.
  EXPECT_TRUE(same(call(section.get(), u"nextSibling").get(), second.get()));
  const std::string after = domtest::written(*editor.GetDocument());
  EXPECT_NE(after.find("<![CDATA[raw]]><![CDATA[ <text>]]>"), std::string::npos) << after;
  // One undo must bring back the single section, which shows that the split was recorded as one
  // step.
  pvHistoryOf(editor).Undo(1);
  EXPECT_EQ(domtest::written(*editor.GetDocument()), before);

  Answer free = call(Document(), u"createCDATASection", {str(u"abcd")});
  // Offset 4 equals the length of "abcd", so the tail has no text but is still a valid node.
  Answer tail = call(free.get(), u"splitText", {num(4)});
  ASSERT_EQ(tail.hr, S_OK) << pvToUtf8(tail.error);
  EXPECT_EQ(text(call(free.get(), u"data")), u"abcd");
  EXPECT_EQ(text(call(tail.get(), u"data")), u"");
  // Splitting the section that was never inserted must leave the document as it was after the
  // undo.
  EXPECT_EQ(domtest::written(*editor.GetDocument()), before);
}

}  // namespace
