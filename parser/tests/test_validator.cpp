// The content-model matchers and the validator's questions, over document
// types read from small DTDs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/streams/pvbytestream.h"
#include "model/doctype/pvcompileddoctype.h"
#include "model/doctype/pvcontentmodelmatcher.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"
#include "model/document/pvspan.h"
#include "model/doctype/pvvalidator.h"
#include "parser/builders/pvdocbuilder.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

namespace {

// Parses small documents and asks whether their content fits, first of the content-model matcher
// alone and then of the validator at a position in the tree. Load fills the fixture's document and
// hands its document type to the validator, so it comes before the helpers that look up names or
// nodes. At then moves the shared span and passes it on, and the Can questions answer for that
// place. The matcher tests need only the compiled type and element ids. The last test works on
// documents and validators of its own.
const char kDtd[] =
    "<!ELEMENT doc (title, (p | list)*, end?)>\n"
    "<!ELEMENT title (#PCDATA)>\n"
    "<!ELEMENT p (#PCDATA | em)*>\n"
    "<!ELEMENT em (#PCDATA)>\n"
    "<!ELEMENT list (item+)>\n"
    "<!ELEMENT item (#PCDATA)>\n"
    "<!ELEMENT end EMPTY>\n";

class ValidatorTest : public testing::Test {
protected:
  void SetUp() override { pvSetUserInterface(&ui); }
  void TearDown() override { pvSetUserInterface(nullptr); }

  // Parses a document with the DTD above as its internal subset.
  void Load(const std::string& body, const std::string& dtd = kDtd, const std::string& root = "doc") {
    std::string text = "<?xml version=\"1.0\"?>\n<!DOCTYPE " + root + " [\n" + dtd + "]>\n" + body;
    PVByteStream stream;
    stream.WriteArray(text.data(), text.size());
    PVDocBuilder builder;
    ASSERT_TRUE(builder.ParseStream(&document, stream, u"test.xml")) << body;
    ASSERT_NE(document.GetDocType(), nullptr);
    // The document type exists only once the document is parsed, so the validator, built empty
    // with the fixture, receives it here.
    validator.SetDocType(document.GetDocType());
  }
  PVInt16 Id(const char* name) { return document.GetDocType()->ElementIdByName(pvFromUtf8(name).c_str()); }
  // The cast is unchecked and relies on the builder having given the document a compiled type.
  const PVCompiledDocType* Compiled() { return static_cast<const PVCompiledDocType*>(document.GetDocType()); }
  // The n-th element child of a node.
  static PVNode* Child(PVNode* node, int n) {
    // Only elements lower the count, so text between them does not shift the index. The result is
    // null when there are too few.
    for (PVNode* c = node->GetFirstChild(); c; c = c->GetNext())
      if (c->IsElement() && n-- == 0) return c;
    return nullptr;
  }
  PVNode* Top() { return Child(document.GetRoot(), 0); }
  // The name "#" stands for character data, which has no element id of its own; other names are
  // looked up in the loaded type.
  std::vector<PVInt16> Ids(std::initializer_list<const char*> names) {
    std::vector<PVInt16> ids;
    for (const char* n : names) ids.push_back(std::string(n) == "#" ? kPVMatchCharData : Id(n));
    return ids;
  }
  // Equal start and end make an insertion point, different ones a selection. Changing the span
  // alone is not enough here: each move also gives it to the validator.
  void At(PVNode* container, PVUInt32 start, PVUInt32 end) {
    span.Set(start, end, container);
    validator.SetPosition(span);
  }

  PVHeadlessUserInterface ui{false};
  // Members are destroyed in reverse order, so the document outlives the validator and the span
  // that work on it.
  PVDocument document;
  PVValidator validator;
  PVSpan span;
};

TEST_F(ValidatorTest, MatcherFollowsSequencesChoicesAndOccurrences) {
  Load("<doc><title>t</title></doc>");
  // A result of 1 means the children form complete content, 0 that they fit so far but something
  // required is still to come, and -1 that one of them was refused. For doc, no children give 0
  // because title is missing, and title alone gives 1 because the rest is optional.
  struct Case {
    std::initializer_list<const char*> children;
    PVInt32 result;
  } cases[] = {
      {{}, 0},                                   // title is required
      {{"title"}, 1},
      {{"title", "p", "list", "p", "end"}, 1},
      {{"title", "end", "p"}, -1},               // nothing after end
      {{"p"}, -1},                               // title first
      {{"title", "title"}, -1},
  };
  for (const Case& c : cases) {
    PVContentModelMatcher matcher(Compiled(), nullptr, Id("doc"));
    EXPECT_EQ(matcher.AdvanceList(Ids(c.children)), c.result) << c.children.size();
    // A refusal is final for this matcher. Even title, which it would have taken at the start, is
    // now answered with the separate code for a matcher that had failed before.
    if (c.result == -1) {
      EXPECT_EQ(matcher.AdvanceList(Ids({"title"})), kPVMatchWasFailed);
    }
  }
  PVContentModelMatcher mixed(Compiled(), nullptr, Id("p"));
  EXPECT_EQ(mixed.AdvanceList(Ids({"#", "em", "#"})), 1);
  EXPECT_EQ(mixed.TryAdvance(Id("item")), -1);
  EXPECT_FALSE(mixed.IsFailed());  // a failed try puts everything back
  // An EMPTY element can take no child at all, so its matcher is in the failed state from the
  // start.
  PVContentModelMatcher empty(Compiled(), nullptr, Id("end"));
  EXPECT_TRUE(empty.IsFailed());
}

TEST_F(ValidatorTest, MatcherTakesTheMembersOfAnAndGroupInAnyOrder) {
  // And groups exist in SGML but not in XML, so this test parses its own text instead of using
  // Load, which writes an XML declaration.
  const std::string text =
      "<!DOCTYPE memo [<!ELEMENT memo - - ((to & from & date?), body)>"
      "<!ELEMENT (to, from, date, body) - - (#PCDATA)>]><memo><to>t</to><from>f</from><body>b</body></memo>";
  PVByteStream stream;
  stream.WriteArray(text.data(), text.size());
  PVDocBuilder builder;
  ASSERT_TRUE(builder.ParseStream(&document, stream, u"memo.sgm"));
  ASSERT_NE(document.GetDocType(), nullptr);
  // Only date is optional in the group. "from" and then "body" fails because to is still owed, and
  // a second "to" fails because each member is taken once.
  struct Case {
    std::initializer_list<const char*> children;
    PVInt32 result;
  } cases[] = {
      {{"to", "from", "body"}, 1},
      // Each member taken after the ones before it were tried and put back.
      {{"date", "from", "to", "body"}, 1},
      {{"from", "to", "date", "body"}, 1},
      {{"to", "to"}, -1},
      {{"from", "body"}, -1},
  };
  for (const Case& c : cases) {
    PVContentModelMatcher matcher(Compiled(), nullptr, Id("memo"));
    EXPECT_EQ(matcher.AdvanceList(Ids(c.children)), c.result) << c.children.size();
  }
}

TEST_F(ValidatorTest, EnumerationMarksTheRequiredElement) {
  Load("<doc><title>t</title></doc>");
  // The matcher has taken nothing yet, so the model stands before title. That is the one element
  // that can come next, and it is required, which makes both lists the same.
  PVContentModelMatcher matcher(Compiled(), nullptr, Id("doc"));
  std::vector<PVInt16> offered, required;
  matcher.Enumerate([&](PVInt16 id, bool, bool req) {
    offered.push_back(id);
    if (req) required.push_back(id);
    return true;
  }, nullptr, true);
  EXPECT_EQ(offered, Ids({"title"}));
  EXPECT_EQ(required, Ids({"title"}));
}

TEST_F(ValidatorTest, CharactersByContext) {
  Load("<doc><title>t</title><p>x<em>y</em></p><list><item>i</item></list><end/></doc>");
  PVNode* doc = Top();
  // The position is directly in doc, whose model holds elements only: a space is told apart from
  // both a plain yes and a no, and a letter is refused.
  At(doc, 0, 0);
  EXPECT_EQ(validator.CanInsertChar(u' '), 2);  // white space in element content
  EXPECT_EQ(validator.CanInsertChar(u'a'), 0);
  At(Child(doc, 1), 0, 0);
  EXPECT_EQ(validator.CanInsertChar(u'a'), 1);
  At(Child(doc, 3), 0, 0);
  EXPECT_EQ(validator.CanInsertChar(u'a'), 0);  // EMPTY
  validator.SetChecking(PVValidator::kCheckingOff);
  At(Child(doc, 1), 0, 0);
  EXPECT_EQ(validator.CanInsertChar(u'a'), 1);
}

TEST_F(ValidatorTest, InsertionFollowsTheModelAroundThePosition) {
  Load("<doc><title>t</title><p>x</p><end/></doc>");
  PVNode* doc = Top();
  // The anchor of end, used as both start and end, is the insertion point between p and end. A
  // list fits there because the sequence title, p, list, end still matches; a second title does
  // not, and item belongs only inside list.
  const PVUInt32 beforeEnd = Child(doc, 2)->GetAnchor();
  At(doc, beforeEnd, beforeEnd);
  EXPECT_TRUE(validator.CanInsertElement(Id("list")));
  EXPECT_FALSE(validator.CanInsertElement(Id("title")));
  EXPECT_FALSE(validator.CanInsertElement(Id("item")));
  At(doc, doc->GetLength(), doc->GetLength());
  EXPECT_FALSE(validator.CanInsertElement(Id("p")));  // after end
  At(doc, 0, 0);
  EXPECT_FALSE(validator.CanInsertElement(Id("p")));  // before title
  PVAllowedList allowed;
  At(doc, beforeEnd, beforeEnd);
  validator.ListAllowedElements(allowed, nullptr);
  std::vector<PVInt16> ids;
  for (const PVAllowedElement& a : allowed) ids.push_back(a.id);
  std::vector<PVInt16> expected = Ids({"p", "list"});
  // The validator's list is compared in the order it comes, so it must be ascending by id. Sorting
  // the expected ids keeps the test free of how the elements happen to be numbered.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(ids, expected);
  // Switching checking off lifts the order and membership rules, so an item is accepted even
  // before the title.
  validator.SetChecking(PVValidator::kCheckingOff);
  At(doc, 0, 0);
  EXPECT_TRUE(validator.CanInsertElement(Id("item")));
  At(Child(doc, 2), 0, 0);
  EXPECT_FALSE(validator.CanInsertElement(Id("em")));  // EMPTY stays closed
}

TEST_F(ValidatorTest, RefusalAsksToSwitchCheckingOff) {
  Load("<doc><title>t</title></doc>");
  // The flag is static and so shared by every validator; it is put back at the end of the test to
  // keep later tests from getting the dialog.
  PVValidator::SetShowCheckOffDialog(true);
  int owner = 0;
  validator.SetOwnerWindow(&owner);
  At(Top(), 0, 0);
  // An item is not allowed in doc, so the question brings up the dialog. Its answer changes the
  // validator: the call returns true and leaves checking off, as the next line confirms.
  EXPECT_TRUE(validator.CanInsertElement(Id("item")));  // the headless answer is OK
  EXPECT_EQ(validator.GetChecking(), PVValidator::kCheckingOff);
  PVValidator::SetShowCheckOffDialog(false);
}

TEST_F(ValidatorTest, DeletionKeepsRequiredChildren) {
  Load("<doc><title>t</title><list><item>a</item><item>b</item></list></doc>");
  PVNode* doc = Top();
  PVNode* title = Child(doc, 0);
  // The selection covers the title alone, and doc cannot do without it.
  At(doc, title->GetAnchor(), title->GetAnchor() + 1);
  EXPECT_FALSE(validator.CanDeleteSelection(0));
  PVNode* list = Child(doc, 1);
  // Ending at the second item's anchor selects only the first one. One item remains, which
  // satisfies item+, while the selection of the whole list content below would leave none.
  At(list, 0, Child(list, 1)->GetAnchor());
  EXPECT_TRUE(validator.CanDeleteSelection(0));
  At(list, 0, list->GetLength());
  EXPECT_FALSE(validator.CanDeleteSelection(57635));
  At(title, 0, 1);
  EXPECT_TRUE(validator.CanDeleteSelection(0));  // text only
}

TEST_F(ValidatorTest, ChangeSplitUnwrapAndJoin) {
  Load("<doc><title>t</title><p>ab</p><p>cd</p><list><item>i</item></list></doc>");
  PVNode* doc = Top();
  PVNode* p = Child(doc, 1);
  At(p, 0, 0);
  // As a title, this p would be the second one in doc, where the model allows a single title at
  // the start.
  EXPECT_TRUE(validator.CanChangeElementTo(Id("title")) == false);
  EXPECT_FALSE(validator.CanChangeElementTo(Id("end")));  // EMPTY cannot hold the text
  // The position lies between the two letters, and a second p is welcome after the first. The same
  // split in title is refused because -1 keeps the element's own type.
  At(p, 1, 1);
  EXPECT_TRUE(validator.CanSplitInto(-1));
  At(Child(doc, 0), 0, 0);
  EXPECT_FALSE(validator.CanSplitInto(-1));  // a second title
  // Child 2 is the second p and the element before it is also a p, so their contents can be
  // merged. The list that follows cannot join it, since p takes text and em but no item.
  At(Child(doc, 2), 0, 0);
  EXPECT_TRUE(validator.CanJoinWithPrevious(true));
  At(Child(doc, 3), 0, 0);
  EXPECT_FALSE(validator.CanJoinWithPrevious(false));  // list into p
  // Without its item, the text would stand directly in list, which takes only item elements.
  At(Child(Child(doc, 3), 0), 0, 0);
  EXPECT_FALSE(validator.CanUnwrap());  // item text into list
}

TEST_F(ValidatorTest, WholeDocumentReportsTheFirstError) {
  // The node returned is the child that does not fit, or the parent when its content stops too
  // early. In the second body p stands where title is due, so p is named; an empty list has no
  // child to name, so the list itself is returned.
  struct Case {
    const char* body;
    const char* errorAt;  // the element name of the node returned, "" for valid
  } cases[] = {
      {"<doc><title>t</title><p>x<em>y</em></p></doc>", ""},
      {"<doc><p>x</p></doc>", "p"},                       // title missing
      {"<doc><title>t</title><list></list></doc>", "list"},  // item+ incomplete
      {"<doc><title>t</title><p>x</p><title>u</title></doc>", "title"},
      {"<doc><title>t</title><end/><p/></doc>", "p"},
  };
  for (const Case& c : cases) {
    // Each case parses into a local document with its own validator, so no state passes from one
    // body to the next.
    std::string text = std::string("<?xml version=\"1.0\"?>\n<!DOCTYPE doc [\n") + kDtd + "]>\n" + c.body;
    PVDocument doc;
    PVByteStream stream;
    stream.WriteArray(text.data(), text.size());
    PVDocBuilder builder;
    ASSERT_TRUE(builder.ParseStream(&doc, stream, u"t.xml")) << c.body;
    PVValidator v(doc.GetDocType());
    v.SetMessageLevel(-1);
    PVNode* error = v.ValidateDocument(doc.GetRoot(), 0);
    if (!*c.errorAt) {
      EXPECT_EQ(error, nullptr) << c.body;
      continue;
    }
    // The node is used on the next line, so a null result has to end the test here.
    ASSERT_NE(error, nullptr) << c.body;
    EXPECT_EQ(pvToUtf8(doc.GetDocType()->ElementName(error->GetElementId())), c.errorAt) << c.body;
  }
}

}  // namespace
