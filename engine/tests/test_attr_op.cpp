// The attribute operation: values set, emptied (removed) and quoted through
// command 20201, undone and redone byte for byte; a read-only element refused;
// the element's ordinal in the statements recorded for each change; typed
// values that stay well-formed.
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
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocumentfile.h"
#include "model/nodes/pvattrelement.h"
#include "model/nodes/pvelement.h"
#include "model/nodes/pvnodekinds.h"
#include "parser/instance/pvattrvaluemarkup.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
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

// Values as the author types them, in an XML and an SGML document: the
// written markup reads back as the typed value (libxml2 for XML, our own
// validating parse for both), and undo and redo give the bytes back.
namespace {

struct TypedCase {
  const char16_t* typed;
  const char* xmlTag;     // the para's start tag in the XML document
  const char* sgmlTag;    // and in the SGML one
  const char16_t* value;  // what the value reads back as in XML
  // false: SGML's rules (our parser's under this declaration) refuse it,
  // which the validator reports
  bool sgmlReadsBack;
};

const TypedCase kCases[] = {
    {u"&", "<para role=\"&amp;\">", "<PARA ROLE=\"&\">", u"&", false},
    {u"&&", "<para role=\"&amp;&amp;\">", "<PARA ROLE=\"&&\">", u"&&", false},
    {u"&amp;", "<para role=\"&amp;\">", "<PARA ROLE=\"&amp;\">", u"&", true},
    {u"&#65;", "<para role=\"&#65;\">", "<PARA ROLE=\"&#65;\">", u"A", true},
    {u"&#xZZ;", "<para role=\"&amp;#xZZ;\">", "<PARA ROLE=\"&#xZZ;\">", u"&#xZZ;", false},
    {u"&name", "<para role=\"&amp;name\">", "<PARA ROLE=\"&name\">", u"&name", false},
    {u"a<b", "<para role=\"a&lt;b\">", "<PARA ROLE=\"a<b\">", u"a<b", false},
    {u"AT&T <x> &amp; &#65;", "<para role=\"AT&amp;T &lt;x> &amp; &#65;\">", nullptr, u"AT&T <x> & A", false},
    {u"say \"hi\"", "<para role='say \"hi\"'>", "<PARA ROLE='say \"hi\"'>", u"say \"hi\"", true},
    {u"\"it's\"", "<para role=\"&quot;it's&quot;\">", "<PARA ROLE=\"&quot;it's&quot;\">", u"\"it's\"", true},
};

// The role of the document's first para as libxml2 reads the markup.
std::optional<std::string> roleByLibxml(const std::string& markup) {
  xmlDocPtr doc = xmlReadMemory(markup.data(), int(markup.size()), "typed.xml", nullptr, XML_PARSE_NONET);
  if (!doc) return std::nullopt;
  xmlXPathContextPtr context = xmlXPathNewContext(doc);
  xmlXPathObjectPtr result = xmlXPathEvalExpression(BAD_CAST "string((//para)[1]/@role)", context);
  std::optional<std::string> role;
  if (result && result->stringval) role = reinterpret_cast<const char*>(result->stringval);
  xmlXPathFreeObject(result);
  xmlXPathFreeContext(context);
  xmlFreeDoc(doc);
  return role;
}

class TypedAttrOp : public testing::TestWithParam<const char*> {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui);
    edtest::open(editor, edtest::testData(GetParam()));
    // As saving will: the written form compared below is the saved one.
    pvSettleOutputEncoding(*editor.GetDocument());
    original = Written();
  }
  void TearDown() override { pvSetUserInterface(nullptr); }
  bool Xml() { return editor.GetDocument()->IsXml(); }
  std::string Written() { return edtest::written(*editor.GetDocument()); }
  // SGML's names are upper case.
  PVElement* Para(PVDocEditor& in) {
    return static_cast<PVElement*>(edtest::find(*in.GetDocument(), in.GetDocument()->IsXml() ? u"para" : u"PARA"));
  }
  bool Send(PVInt32 id, void* pointer = nullptr) {
    PVCommand command(id, pointer, nullptr);
    return pvDispatchCommand(editor, command);
  }
  // The document saved as the editor saves it, and the para's role as our
  // validating parse reads that file back.
  std::string Saved() {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / (std::string("qn_typed_attr") + (Xml() ? ".xml" : ".sgml"));
    int error = 0;
    EXPECT_TRUE(pvWriteDocumentFile(*editor.GetDocument(), path.string(), &error)) << error;
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The para's role as the element stores it (markup).
  std::u16string StoredRole(PVDocEditor& in) {
    const PVWChar* value = nullptr;
    auto* para = static_cast<PVAttrElement*>(static_cast<PVNode*>(Para(in)));
    if (!para || !para->GetAttrValueByString(u"role", in.GetDocType(), &value) || !value) return u"(none)";
    return value;
  }
  std::u16string StoredRoleReadBack() {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / (std::string("qn_typed_attr") + (Xml() ? ".xml" : ".sgml"));
    PVDocEditor reread;
    edtest::open(reread, path.string());
    std::filesystem::remove(path);
    return StoredRole(reread);
  }

  PVHeadlessUserInterface ui{false};
  PVDocEditor editor;
  std::string original;
};

TEST_P(TypedAttrOp, TheWrittenMarkupReadsBackAsTheTypedValueAndUndoAndRedoAreExact) {
  for (const TypedCase& c : kCases) {
    const char* expectedTag = Xml() ? c.xmlTag : c.sgmlTag;
    if (!expectedTag) continue;
    SCOPED_TRACE(pvToUtf8(c.typed));
    PVElement* para = Para(editor);
    editor.SetSelection(PVCaretPos(PVSpan(para, 0, 0), &editor, false));
    PVAttrSetArgs args{para, {u"role"}, {c.typed}};
    ASSERT_TRUE(Send(PVAttrOp::kCommandId, &args));
    const std::string changed = Written();
    const std::string saved = Saved();
    EXPECT_NE(saved.find(expectedTag), std::string::npos) << saved;
    if (Xml()) {
      EXPECT_EQ(roleByLibxml(saved), pvToUtf8(c.value)) << saved;
    }
    // SGML: the references the value holds are read again as references.
    if (Xml()) {
      EXPECT_EQ(pvAttrValueAsText(StoredRoleReadBack(), true), c.value);
    } else if (c.sgmlReadsBack) {
      EXPECT_EQ(pvAttrValueAsText(StoredRoleReadBack(), false), pvAttrValueAsText(StoredRole(editor), false));
    }
    ASSERT_TRUE(Send(PVOperation::kUndoCommand));
    EXPECT_EQ(Written(), original);
    ASSERT_TRUE(Send(PVOperation::kRedoCommand));
    EXPECT_EQ(Written(), changed);
    ASSERT_TRUE(Send(PVOperation::kUndoCommand));
    EXPECT_EQ(Written(), original);
  }
}

INSTANTIATE_TEST_SUITE_P(XmlAndSgml, TypedAttrOp,
                         testing::Values("style/docbook.xml", "custom/docbook-sgml-4.5.sgml"));

}  // namespace
