// The attribute operation: values set, emptied (removed) and quoted through
// command 20201, undone and redone byte for byte; a read-only element refused;
// the element's ordinal in the statements recorded for each change.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/commands/pvoperation.h"
#include "base/encoding/pvqname.h"
#include "base/memory/pvheap.h"
#include "editor_test_support.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/macros/pvmacrorecording.h"
#include "engine/macros/pvrecordedstatement.h"
#include "engine/operations/pvattrop.h"
#include "model/nodes/pvelement.h"
#include "model/nodes/pvnodekinds.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <string>

namespace {

class AttrOpTest : public testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui);
    edtest::open(editor, edtest::testData("style/docbook.xml"));
    original = Written();
  }
  void TearDown() override { pvSetUserInterface(nullptr); }

  PVDocument& Doc() { return *editor.GetDocument(); }
  std::string Written() { return edtest::written(Doc()); }
  PVElement* Element(const char16_t* name, int skip = 0) { return static_cast<PVElement*>(edtest::find(Doc(), name, skip)); }
  void PutCaretIn(PVNode* node) { editor.SetSelection(PVCaretPos(PVSpan(node, 0, 0), &editor, false)); }

  bool Send(PVElement* element, std::vector<std::u16string> names, std::vector<std::u16string> values) {
    PVAttrSetArgs args{element, std::move(names), std::move(values)};
    PVCommand command(PVAttrOp::kCommandId, nullptr);
    command.SetPointer(&args);
    return pvDispatchCommand(editor, command);
  }
  bool Send(PVInt32 id) {
    PVCommand command(id, nullptr);
    return pvDispatchCommand(editor, command);
  }

  PVHeadlessUserInterface ui{false};
  PVDocEditor editor;
  std::string original;
};

struct SetCase {
  const char* what;
  std::vector<std::u16string> names, values;
  const char* expectedTag;  // the second emphasis's start tag after the change
};

TEST_F(AttrOpTest, SetsAndRemovesValuesAndUndoAndRedoGiveTheBytesBack) {
  const SetCase cases[] = {
      {"a new value", {u"role"}, {u"strong"}, "<emphasis role=\"strong\">"},
      {"emptied is removed", {u"role"}, {u""}, "<emphasis>"},
      {"one quote kind stays", {u"role"}, {u"say \"hi\""}, "<emphasis role='say \"hi\"'>"},
      {"both kinds: double quotes referenced", {u"role"}, {u"\"it's\""}, "<emphasis role=\"&quot;it's&quot;\">"},
      {"two at once", {u"role", u"id"}, {u"", u"e2"}, "<emphasis id=\"e2\">"},
      {"undeclared name is not set", {u"nosuch"}, {u"x"}, "<emphasis role=\"bold\">"},
  };
  for (const SetCase& c : cases) {
    SCOPED_TRACE(c.what);
    PVElement* bold = Element(u"emphasis", 1);
    PutCaretIn(bold);
    ASSERT_TRUE(Send(bold, c.names, c.values));
    const std::string changed = Written();
    EXPECT_NE(changed.find(c.expectedTag), std::string::npos) << changed;
    ASSERT_TRUE(Send(PVOperation::kUndoCommand));
    EXPECT_EQ(Written(), original);
    ASSERT_TRUE(Send(PVOperation::kRedoCommand));
    EXPECT_EQ(Written(), changed);
    ASSERT_TRUE(Send(PVOperation::kUndoCommand));
    EXPECT_EQ(Written(), original);
  }
}

TEST_F(AttrOpTest, AReadOnlyElementOrAMissingElementIsRefusedAndNothingChanges) {
  PVElement* bold = Element(u"emphasis", 1);
  PutCaretIn(bold);
  EXPECT_FALSE(Send(nullptr, {u"role"}, {u"x"}));
  EXPECT_FALSE(Send(bold, {u"role", u"id"}, {u"x"}));  // names and values must pair
  bold->GetParent()->SetFlags(kNodeReadOnly);
  EXPECT_FALSE(Send(bold, {u"role"}, {u"x"}));
  EXPECT_EQ(Written(), original);
}

TEST_F(AttrOpTest, StatementsCarryTheOrdinalOfTheElementAndNameEachChangeAndUndoAndRedoAreRecorded) {
  PVMacroRecording recording;
  recording.SetMacroLanguage(u"JScript");
  recording.StartRecording();
  PVElement* outer = Element(u"section", 1);  // s2, holding another section
  PVElement* inner = Element(u"section", 2);
  PutCaretIn(Element(u"para", 6));            // the para inside the inner section
  ASSERT_EQ(Element(u"para", 6)->GetParent(), inner);
  struct OrdinalCase {
    PVElement* element;
    const char16_t* statements;
  };
  // Changed values first, then removed ones (replayed as the empty value);
  // the attribute comes before the element, as the property replays them.
  const OrdinalCase cases[] = {
      {inner, u"Selection.ElementAttribute(\"role\", \"section\", 0) = \"x\";"},
      {outer, u"Selection.ElementAttribute(\"role\", \"section\", 1) = \"x\";\n"
              u"Selection.ElementAttribute(\"id\", \"section\", 1) = \"\";"},
      {Element(u"section", 0), u"Selection.ElementAttribute(\"role\", \"section\", 0) = \"x\";\n"
                               u"Selection.ElementAttribute(\"id\", \"section\", 0) = \"\";"},
  };
  for (const OrdinalCase& c : cases) ASSERT_TRUE(Send(c.element, {u"role", u"id"}, {u"x", u""}));
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  ASSERT_TRUE(Send(PVOperation::kRedoCommand));
  std::vector<std::u16string> texts;
  for (const PVRecordedStatement* s = recording.GetStatements(); s; s = s->GetNext()) texts.emplace_back(s->GetText());
  ASSERT_EQ(texts.size(), std::size(cases) + 2);
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(texts[i], cases[i].statements) << pvToUtf8(texts[i]);
  EXPECT_EQ(texts[3], u"ActiveDocument.Undo");
  EXPECT_EQ(texts[4], u"ActiveDocument.Redo");
}

}  // namespace

namespace {

// The elements of a table take values and give them back like others; the
// table's own attributes (its columns among them) come back byte for byte.
TEST(AttrOpTables, TheElementsOfATableTakeAndGiveBackValues) {
  PVHeadlessUserInterface ui(false);
  pvSetUserInterface(&ui);
  PVDocEditor editor;
  edtest::open(editor, edtest::testData("editing/table.xml"));
  PVDocument& d = *editor.GetDocument();
  const std::string original = edtest::written(d);
  struct TableCase {
    const char16_t* element;
    const char16_t* attribute;
    const char* expected;
  };
  const TableCase cases[] = {
      {u"informaltable", u"frame", "<informaltable frame=\"all\">"},
      {u"tgroup", u"cols", "<tgroup cols=\"3\">"},
      {u"row", u"valign", "<row valign=\"all\">"},
      {u"entry", u"align", "<entry align=\"all\">"},
  };
  for (const TableCase& c : cases) {
    SCOPED_TRACE(pvToUtf8(c.element));
    auto* element = static_cast<PVElement*>(edtest::find(d, c.element));
    editor.SetSelection(PVCaretPos(PVSpan(element, 0, 0), &editor, false));
    PVAttrSetArgs args{element, {c.attribute}, {std::u16string(c.attribute) == u"cols" ? u"3" : u"all"}};
    PVCommand command(PVAttrOp::kCommandId, nullptr);
    command.SetPointer(&args);
    ASSERT_TRUE(pvDispatchCommand(editor, command));
    EXPECT_NE(edtest::written(d).find(c.expected), std::string::npos) << edtest::written(d);
    PVCommand undo(PVOperation::kUndoCommand, nullptr);
    ASSERT_TRUE(pvDispatchCommand(editor, undo));
    EXPECT_EQ(edtest::written(d), original);
  }
  pvSetUserInterface(nullptr);
}

// Command 463: one attribute of an element by its qualified name, set with
// a value and removed without one; nothing is recorded.
TEST_F(AttrOpTest, OneAttributeIsSetOrRemovedByItsName) {
  PVMacroRecording recording;
  recording.StartRecording();
  PVElement* bold = Element(u"emphasis", 1);
  PutCaretIn(bold);
  const auto send = [&](const PVWChar* value) {
    PVCommand command(PVAttrOp::kAttributeCommandId, nullptr);
    auto args = std::make_unique<PVCommandArgs>();
    args->Append(PVCommandArg::MakeObject(bold));
    args->Append(PVCommandArg::MakeQName(PVQName(u"", u"role")));
    if (value) args->Append(PVCommandArg::MakeString(value));
    command.SetArgs(std::move(args));
    return pvDispatchCommand(editor, command);
  };
  ASSERT_TRUE(send(u"strong"));
  EXPECT_NE(Written().find("<emphasis role=\"strong\">"), std::string::npos);
  EXPECT_EQ(recording.GetStatements(), nullptr);
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Written(), original);
  ASSERT_TRUE(send(nullptr));
  EXPECT_NE(Written().find("<emphasis>"), std::string::npos);
  ASSERT_TRUE(Send(PVOperation::kUndoCommand));
  EXPECT_EQ(Written(), original);
}

}  // namespace
