// Where the selection stands: context names, list questions and the list
// toggle, on DocBook and XHTML documents whose types name their lists.
#include "base/commands/pvcommand.h"
#include "base/encoding/pvqname.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "editor_test_support.h"
#include "engine/host/pvenginebase.h"
#include "engine/tests/engine_startup_fixture.h"
#include "model/doctype/pvdoctype.h"
#include "model/customization/pvselector.h"

#include <gtest/gtest.h>

namespace {

// The "*" namespace lets one helper name elements of both the DocBook and the XHTML fixtures.
PVQName anyNs(const char16_t* name) { return PVQName(u"*", name); }

// Records the list commands the toggle sends on; every other command goes
// to the editor's own factory.
class ListEditor : public PVDocEditor {
public:
  // The recorded commands are answered with a ready-made handled operation and do not reach the
  // editor's factory, so they leave the tree as it was. That is why a test can run several toggles
  // on one document. An entry is the id, followed by a space and the value if there is one: "13
  // orderedlist", but plain "20122".
  PVOperation* CreateOperation(PVCommand& command) override {
    const PVInt32 id = command.GetCommandId();
    if (id != 13 && id != 20122 && id != 20123) return PVDocEditor::CreateOperation(command);
    sent.push_back(std::to_string(id) + (command.HasValue() ? " " + pvToUtf8(command.GetString()) : ""));
    return pvHandledOperation();
  }
  std::vector<std::string> sent;
};

// List elements are registered with the document type and not with the editor. Tests therefore
// open the fixture, register the lists, and place selections by element name and order of
// appearance.
class ElementContextTest : public testing::Test {
protected:
  void TearDown() override {
    // Takes the registered lists out again so that they do not last beyond the test. The pointer
    // is null when no document was opened.
    if (PVDocType* doctype = editor.GetDocType()) doctype->ResetCustomization();
  }
  void OpenDocBook(bool withLists = true) {
    edtest::open(editor, edtest::testData("editing/lists.xml"));
    if (!withLists) return;
    PVDocType& doctype = *editor.GetDocType();
    // The first argument is the kind of list: 0 bulleted, 1 numbered, 2 definition list. The last
    // two name the element that may head the list, or the term for kind 2, and the element of its
    // items.
    doctype.AddListElement(0, PVSelector(anyNs(u"itemizedlist")), anyNs(u"title"), anyNs(u"listitem"));
    doctype.AddListElement(1, PVSelector(anyNs(u"orderedlist")), anyNs(u"title"), anyNs(u"listitem"));
    doctype.AddListElement(2, PVSelector(anyNs(u"variablelist")), anyNs(u"term"), anyNs(u"listitem"));
  }
  // `skip` is the number of matching elements passed over, so At(u"para", 1) stands in the second
  // para. Equal offsets, as in the defaults, give a collapsed caret.
  PVCaretPos At(const char16_t* element, int skip = 0, PVUInt32 start = 1, PVUInt32 end = 1) {
    PVNode* node = edtest::find(*editor.GetDocument(), element, skip);
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value. The
    // element's name is printed when it is not found.
    EXPECT_NE(node, nullptr) << pvToUtf8(element);
    return PVCaretPos(PVSpan(node, start, end), &editor, false);
  }
  PVInt16 Id(const char16_t* name) { return editor.GetDocType()->ElementIdByName(name); }
  void doctypeWithoutLists() { editor.GetDocType()->ResetCustomization(); }

  FakeEngineHost host;
  // The engine keeps a pointer to the host, so the host is declared before it and destroyed after
  // it.
  PVEngineBase engine{&host};
  std::vector<std::string> log;  // outlives the editor, whose displays write to it
  ListEditor editor;
};

TEST_F(ElementContextTest, ContextNamesOnDocBook) {
  OpenDocBook();
  struct Case {
    const char16_t* element;
    int skip;
    const PVWChar* context;
    bool expected;
  };
  // Names match in any case ("tablecell"), and an unknown name answers no. The contexts look
  // outward through the ancestors: the entry is a cell, but also lies in a table, a list and a
  // list item, while the row lies in the table without being in a cell. The first para stands
  // outside every list, the second inside one.
  const Case cases[] = {
      {u"entry", 0, u"TableCell", true},  {u"entry", 0, u"tablecell", true}, {u"entry", 0, u"Table", true},
      {u"entry", 0, u"List", true},       {u"entry", 0, u"ListItem", true},  {u"row", 0, u"TableCell", false},
      {u"row", 0, u"Table", true},        {u"para", 0, u"List", false},      {u"para", 0, u"ListItem", false},
      {u"para", 1, u"List", true},        {u"para", 1, u"ListItem", true},   {u"para", 1, u"ListTabSpot", true},
      {u"para", 0, u"ListTabSpot", false}, {u"para", 1, u"Table", false},    {u"para", 1, u"NoSuchContext", false},
      {u"para", 1, u"Image", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(pvToUtf8(c.element) + " " + std::to_string(c.skip) + " " + pvToUtf8(c.context));
    const PVCaretPos position = At(c.element, c.skip);
    EXPECT_EQ(editor.IsInElementRole(c.context, &position), c.expected);
  }
  const PVCaretPos position = At(u"para");
  // A null name or a null position is answered with no.
  EXPECT_FALSE(editor.IsInElementRole(nullptr, &position));
  EXPECT_FALSE(editor.IsInElementRole(u"List", nullptr));
}

TEST_F(ElementContextTest, ListQueriesOnDocBook) {
  OpenDocBook();
  const PVInt16 itemized = Id(u"itemizedlist"), ordered = Id(u"orderedlist"), item = Id(u"listitem");
  const PVInt16 para = Id(u"para"), term = Id(u"term");
  EXPECT_TRUE(editor.IsList(itemized));
  EXPECT_TRUE(editor.IsBulletedList(itemized));
  EXPECT_FALSE(editor.IsNumberedList(itemized));
  EXPECT_TRUE(editor.IsNumberedList(ordered));
  EXPECT_FALSE(editor.IsList(para));
  // Lists and their items both count as list parts; the paragraph inside an item does not.
  EXPECT_TRUE(editor.IsListPart(item));
  EXPECT_TRUE(editor.IsListPart(ordered));
  EXPECT_FALSE(editor.IsListPart(para));
  EXPECT_TRUE(editor.IsDefinitionTerm(term));
  EXPECT_EQ(editor.DefinitionTermId(), term);
  // A list answers with the element of its items, and an item answers with itself. An element that
  // is neither gives -1.
  EXPECT_EQ(editor.ListItemElementFor(ordered), item);
  EXPECT_EQ(editor.ListItemElementFor(item), item);
  EXPECT_EQ(editor.ListItemElementFor(para), -1);
  EXPECT_EQ(editor.FirstBulletedListId(), itemized);
  EXPECT_TRUE(editor.IsListItem(edtest::find(*editor.GetDocument(), u"listitem")));

  // The fourth para stands in the numbered list that is nested in the bulleted one. The nearest
  // list is found, not the outermost.
  const PVCaretPos nested = At(u"para", 3);
  EXPECT_EQ(editor.FindEnclosingList(&nested), edtest::find(*editor.GetDocument(), u"orderedlist"));
  // Being in the last item is not enough, since the list must also be a top-level one: the nested
  // para fails, the fifth para passes, and the second, in an earlier item, fails too.
  EXPECT_FALSE(editor.IsLastTopLevelListPart(nested));
  EXPECT_TRUE(editor.IsLastTopLevelListPart(At(u"para", 4)));
  EXPECT_FALSE(editor.IsLastTopLevelListPart(At(u"para", 1)));
  EXPECT_FALSE(editor.IsEmptyListPart(At(u"para", 1)));
}

TEST_F(ElementContextTest, ADocumentTypeWithoutListsAnswersNoAndTogglesNothing) {
  // The same document, with no list elements registered. The element names still have ids, but
  // nothing marks them as lists.
  OpenDocBook(false);
  EXPECT_FALSE(editor.IsList(Id(u"itemizedlist")));
  EXPECT_FALSE(editor.IsListPart(Id(u"listitem")));
  EXPECT_EQ(editor.FirstBulletedListId(), -1);
  // The caret is inside an itemizedlist, so the refusal comes from the document type and not from
  // the place.
  editor.SetSelection(At(u"para", 1));
  EXPECT_FALSE(editor.ToggleList(20404));
  EXPECT_TRUE(editor.sent.empty());
}

TEST_F(ElementContextTest, ToggleListMakesLeavesOrChangesTheList) {
  OpenDocBook();
  struct Case {
    int skip;  // the para of the selection
    // 20404 toggles a bulleted list, 20412 a numbered one.
    PVInt32 command;
    // What the toggle must send on: 20123 makes a list of the named type, 20122 leaves the list,
    // and 13 changes the list to the named type. The choice depends on the nearest list: the same
    // kind is left, the other kind is changed, and with no list one is made.
    std::string sent;
  };
  const Case cases[] = {
      {0, 20404, "20123 itemizedlist"},
      {3, 20412, "20122"},               // a numbered list inside a bulleted one is left
      {1, 20412, "13 orderedlist"},      // inside a bulleted list it changes
      {1, 20404, "20122"},
      {3, 20404, "13 itemizedlist"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sent);
    editor.sent.clear();
    editor.SetSelection(At(u"para", c.skip));
    EXPECT_TRUE(editor.ToggleList(c.command));
    // Compares the whole list, so a second command sent by the same toggle would fail too.
    EXPECT_EQ(editor.sent, std::vector<std::string>{c.sent});
  }
  editor.sent.clear();
  // An id that stands for neither kind of list is refused and sends nothing, although the
  // selection is in a list.
  EXPECT_FALSE(editor.ToggleList(20400));
  EXPECT_TRUE(editor.sent.empty());
}

// The display values a style sheet would give: paragraphs, list items and
// lists are blocks, emphasis is inline.
class StyledDisplay : public edtest::RecordingDisplay {
public:
  StyledDisplay(std::vector<std::string>& log, const PVDocEditor& editor) : RecordingDisplay(log), editor_(editor) {}
  // Gives 0 for blocks, 2 for list items, 5 for table rows and 1 for everything else. Entry and
  // title therefore count as inline here, which the tests below rely on.
  PVInt32 GetDisplayValue(const PVNode* node) override {
    const PVWChar* text = editor_.GetElementTypeName(node);
    // A node without a type name yields a null pointer, which a string must not be built from; it
    // ends up with the value 1.
    const std::u16string name = text ? text : u"";
    if (name == u"listitem") return 2;
    if (name == u"para" || name == u"itemizedlist" || name == u"orderedlist" || name == u"article") return 0;
    if (name == u"row") return 5;
    return 1;
  }

private:
  const PVDocEditor& editor_;
};

TEST_F(ElementContextTest, BlockContainersAndTheDemoteTabSpot) {
  OpenDocBook();
  editor.SetMainDisplay(std::make_unique<StyledDisplay>(log, editor));
  // A range from offset 2 to 5, inside the text of the second para and touching neither end of it.
  const PVCaretPos inPara = At(u"para", 1, 2, 5);
  EXPECT_TRUE(editor.IsInElementRole(u"ContainerIsBlock", &inPara));
  const PVCaretPos row = At(u"row"), entry = At(u"entry"), title = At(u"title");
  EXPECT_TRUE(editor.IsInElementRole(u"containerisblock", &row));
  EXPECT_FALSE(editor.IsInElementRole(u"ContainerIsBlock", &entry));
  // The entry has the value 1 and is passed over; the row around it, with 5, is the first ancestor
  // that counts as a block.
  EXPECT_EQ(editor.FindBlockContainer(&entry), edtest::find(*editor.GetDocument(), u"row"));
  // The title is inline for this display too, so the search climbs to the article.
  EXPECT_EQ(editor.FindBlockOrContainer(&title), edtest::find(*editor.GetDocument(), u"article"));

  // A collapsed caret is never a demote spot; a range inside a list
  // paragraph's text (away from both edges) is, where a bulleted list may go.
  const PVCaretPos caret = At(u"para", 1);
  EXPECT_FALSE(editor.IsInElementRole(u"ListDemoteTabSpot", &caret));
  EXPECT_TRUE(editor.IsInElementRole(u"ListDemoteTabSpot", &inPara));
  const PVNode* para = edtest::find(*editor.GetDocument(), u"para", 1);
  // The range covers the text from 0 to its full length. It touches both edges, and so is refused
  // where 2 to 5 was accepted.
  EXPECT_FALSE(editor.IsListDemoteTabSpot(At(u"para", 1, 0, para->GetLength())));
  // A range over a whole paragraph of the article: a bulleted list may go
  // there; not over a list item, where a list may not stand.
  auto around = [&](const char16_t* element) {
    // Begins as an empty span inside the element; SelectNode then widens it to the element itself,
    // as seen from its parent. That differs from the range above, which selects the content from
    // within.
    PVSpan span(edtest::find(*editor.GetDocument(), element), 0, 0);
    span.SelectNode();
    return PVCaretPos(span, &editor, false);
  };
  EXPECT_TRUE(editor.IsListDemoteTabSpot(around(u"para")));
  EXPECT_FALSE(editor.IsListDemoteTabSpot(around(u"listitem")));
  EXPECT_FALSE(editor.IsInElementRole(u"QFT", &inPara));
  // The display refers to the editor, so it is released while the editor is still whole.
  editor.ReleaseDisplays();
}

TEST_F(ElementContextTest, TheListCommandsToggleThroughTheFactory) {
  OpenDocBook();
  editor.SetSelection(At(u"para", 1));
  PVCommand command(20412, nullptr);
  // The dispatcher asks CreateOperation for 20412. ListEditor passes that id to the editor's own
  // factory, which leads to the toggle. The toggle sends command 13, and this comes back through
  // CreateOperation and is recorded there.
  EXPECT_TRUE(pvDispatchCommand(editor, command));
  EXPECT_EQ(editor.sent, std::vector<std::string>{"13 orderedlist"});
  // The document and the selection stay the same; with the registrations gone, the toggle command
  // is refused.
  doctypeWithoutLists();
  PVCommand refused(20404, nullptr);
  EXPECT_FALSE(pvDispatchCommand(editor, refused));
}

TEST(ElementContextXhtml, ListsImagesAndHeaderCells) {
  FakeEngineHost host;
  PVEngineBase engine{&host};
  PVDocEditor editor;
  edtest::open(editor, edtest::testData("editing/lists.html"));
  PVDocType& doctype = *editor.GetDocType();
  // The empty name says that these lists have no heading element.
  doctype.AddListElement(0, PVSelector(anyNs(u"ul")), PVQName(), anyNs(u"li"));
  doctype.AddListElement(1, PVSelector(anyNs(u"ol")), PVQName(), anyNs(u"li"));
  ASSERT_TRUE(editor.IsBulletedList(doctype.ElementIdByName(u"ul")));
  PVDocument& document = *editor.GetDocument();
  // Offset 0 and not 1 as in the DocBook helper, because an img has no content to step into.
  auto at = [&](const char16_t* name) { return PVCaretPos(PVSpan(edtest::find(document, name), 0, 0), &editor, false); };

  const PVCaretPos nested = at(u"ol");
  EXPECT_TRUE(editor.IsInElementRole(u"LIST", &nested));
  // A caret directly in a list element finds that list itself, not the one around it.
  EXPECT_EQ(editor.FindEnclosingList(&nested), edtest::find(document, u"ol"));
  const PVCaretPos image = at(u"img");
  EXPECT_TRUE(editor.IsInElementRole(u"Image", &image));
  const PVCaretPos header = at(u"th");
  EXPECT_TRUE(editor.IsInElementRole(u"TableCell", &header));
  // The search by type includes the node it starts from, and it takes header cells as well as data
  // cells. A p outside any cell gives null.
  EXPECT_EQ(editor.FindEnclosingCellByType(edtest::find(document, u"th")), edtest::find(document, u"th"));
  EXPECT_EQ(editor.FindEnclosingCellByType(edtest::find(document, u"td")), edtest::find(document, u"td"));
  EXPECT_EQ(editor.FindEnclosingCellByType(edtest::find(document, u"p")), nullptr);
  // There is no fixture here to undo the registrations, so the test does it.
  doctype.ResetCustomization();
}

}  // namespace

namespace {

// Attributes hidden from the attribute inspector.
TEST(HiddenAttributes, HidingForEveryTypeOrOneAndShowingAgain) {
  FakeEngineHost host;
  PVEngineBase engine{&host};
  PVDocEditor editor;
  edtest::open(editor, edtest::testData("editing/lists.html"));
  PVDocType& doctype = *editor.GetDocType();
  const PVInt16 a = doctype.ElementIdByName(u"a"), img = doctype.ElementIdByName(u"img");
  const PVInt16 href = doctype.AttributeIdByName(u"href", a, true);
  const PVInt16 alt = doctype.AttributeIdByName(u"alt", img, true);
  // The ids must be real before they are used: with a name that was not found, the checks below
  // would say nothing about hiding.
  ASSERT_GE(href, 0);
  ASSERT_GE(alt, 0);

  EXPECT_FALSE(editor.IsHiddenInAttributeInspector(a, href));
  // A null type name hides the attribute for every element type, which the entry records as
  // element id -1.
  const PVHiddenAttribute* entry = editor.HideInAttributeInspector(u"href", nullptr);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->elementId, -1);
  EXPECT_TRUE(editor.IsHiddenInAttributeInspector(a, href));
  // XHTML names keep their case.
  editor.HideInAttributeInspector(u"ALT", u"img");
  // The entry for "ALT" does not match the attribute "alt", so alt is still visible until it is
  // hidden under its exact name.
  EXPECT_FALSE(editor.IsHiddenInAttributeInspector(img, alt));
  editor.HideInAttributeInspector(u"alt", u"img");
  EXPECT_TRUE(editor.IsHiddenInAttributeInspector(img, alt));
  // An element type the document type does not know hides nothing.
  EXPECT_EQ(editor.HideInAttributeInspector(u"alt", u"nosuchelement"), nullptr);

  // Showing for one type removes the entry for every type too.
  editor.ShowInAttributeInspector(u"href", u"a");
  EXPECT_FALSE(editor.IsHiddenInAttributeInspector(a, href));
  // An unknown type name changes nothing. It is not taken as "every type", which would have shown
  // alt again.
  editor.ShowInAttributeInspector(u"alt", u"nosuchelement");
  EXPECT_TRUE(editor.IsHiddenInAttributeInspector(img, alt));
  // A null name reaches further than a type name: it also removes the entry made for img alone.
  editor.ShowInAttributeInspector(u"alt", nullptr);
  EXPECT_FALSE(editor.IsHiddenInAttributeInspector(img, alt));
}

}  // namespace
