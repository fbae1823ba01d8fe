// DOM element and attribute objects, attribute maps and node lists over a
// small DocBook-like document with declared defaults.
#include "automation/dom/pvdomnodeclasses.h"
#include "automation/tests/dom_test_support.h"
#include "model/nodes/pvattrelement.h"

using domtest::Answer;
using domtest::arg;
using domtest::call;
using domtest::same;
using domtest::text;

namespace {

// Drives elements, attributes, attribute maps and node lists by member name through IDispatch and
// checks their answers against the tree in kBookMarkup. The fixture loads that markup before each
// test, and its helpers hand back an Answer with the result, the HRESULT and the error text.
// Attribute changes run as an editor command, so tests look for it in editor.commands or put it in
// editor.refused to see what a refusal leaves as it was. Identity is checked with same(), which
// needs the earlier Answer still in scope, since that keeps its object alive. Two tests load or
// flag the tree differently, for namespaces and for a read-only element.
const char* const kBookMarkup =
    "<?xml version=\"1.0\"?><!DOCTYPE book ["
    "<!ELEMENT book (title?, chapter*)>"
    "<!ATTLIST book lang CDATA \"en\" status CDATA #IMPLIED>"
    "<!ELEMENT title (#PCDATA)>"
    "<!ELEMENT chapter (title, (para|note)*)>"
    "<!ATTLIST chapter id ID #IMPLIED role CDATA #IMPLIED>"
    "<!ELEMENT para (#PCDATA|emphasis)*>"
    "<!ATTLIST para role CDATA #IMPLIED>"
    "<!ELEMENT emphasis (#PCDATA)>"
    "<!ELEMENT note (para+)>"
    "]><book><title>T</title><chapter id=\"c1\"><title>One</title>"
    "<para role=\"x\">a<emphasis>b</emphasis>c</para><para>second</para>"
    "<note><para>n</para></note></chapter></book>";

// Looked up in the editor's command log and listed in editor.refused. Removal depends on it too:
// while it is refused, removeAttributeNode and removeNamedItem fail just as setAttributeNode does.
constexpr PVInt32 kSetAttribute = 463;

// The helpers fetch their object anew on each call and cache nothing, so a test that needs an
// object to last must keep the Answer itself.
class DomElementTest : public domtest::DomFixture {
protected:
  void SetUp() override {
    DomFixture::SetUp();
    Load(kBookMarkup);
  }
  Answer Book() { return call(Document(), u"documentElement"); }
  Answer Elements(IDispatch* from, const char16_t* name) { return call(from, u"getElementsByTagName", {args(name)}); }
  // The index is zero-based in document order and counts nested elements: 0 is the para with role
  // x, 1 is "second", 2 is the one inside note.
  Answer Para(int i) { return call(Elements(Document(), u"para").get(), u"item", {pvVariantLong(i)}); }
  // Reads lVal without looking at the HRESULT, so it suits calls that are expected to succeed.
  // Where length should fail, the test calls the member directly and checks the error.
  LONG Length(IDispatch* list) { return call(list, u"length").value.lVal; }
  std::u16string Attr(IDispatch* element, const char16_t* name) {
    return text(call(element, u"getAttribute", {args(name)}));
  }
  // Searches the whole log, so a true result says the command ran at some point, not when or how
  // many times.
  bool Ran(PVInt32 command) const {
    return std::find(editor.commands.begin(), editor.commands.end(), command) != editor.commands.end();
  }

  domtest::TextArgs args;
};

TEST_F(DomElementTest, AttributeValuesNamesAndTheirFailures) {
  Answer book = Book();
  EXPECT_EQ(text(call(book.get(), u"tagName")), u"book");
  EXPECT_EQ(text(call(book.get(), u"nodeName")), u"book");
  EXPECT_EQ(text(call(book.get(), u"localName")), u"book");
  // An element has no value of its own, and the answer is a typed null. This differs from
  // getAttribute, which answers with a string even for an absent attribute.
  EXPECT_EQ(call(book.get(), u"nodeValue").value.vt, VT_NULL);

  // Both names are declared on book and neither is written in its start tag. Only the declared
  // default tells them apart: lang has one, status does not.
  struct Row {
    const char16_t* name;
    const char16_t* value;
    VARIANT_BOOL has;
  };
  // a declared default reads as the value; an absent one is empty, not null
  for (const Row& row : {Row{u"lang", u"en", VARIANT_TRUE}, Row{u"status", u"", VARIANT_FALSE}}) {
    // Narrows the name one char16_t at a time, which is enough for the ASCII names used here but
    // is no general conversion.
    SCOPED_TRACE(std::string(row.name, row.name + std::char_traits<char16_t>::length(row.name)));
    Answer value = call(book.get(), u"getAttribute", {args(row.name)});
    EXPECT_EQ(value.value.vt, VT_BSTR);
    EXPECT_EQ(text(value), row.value);
    // The value alone does not say whether an attribute is there. hasAttribute does, and it counts
    // a declared default as present.
    EXPECT_EQ(call(book.get(), u"hasAttribute", {args(row.name)}).value.boolVal, row.has);
  }
  // With neither a value nor a default there is no attribute object to hand out; the call yields
  // no object instead of an error.
  EXPECT_FALSE(call(book.get(), u"getAttributeNode", {args(u"status")}).get());

  EXPECT_EQ(call(book.get(), u"setAttribute", {args(u"status"), args(u"draft")}).hr, S_OK);
  // The change must pass through the editor's command, not go straight into the tree.
  EXPECT_TRUE(Ran(kSetAttribute));
  EXPECT_EQ(Attr(book.get(), u"status"), u"draft");
  EXPECT_EQ(call(book.get(), u"removeAttribute", {args(u"status")}).hr, S_OK);
  EXPECT_EQ(Attr(book.get(), u"status"), u"");

  // The DTD declares no bogus attribute for book, so the set is refused with an exception that
  // names the attribute.
  Answer unknown = call(book.get(), u"setAttribute", {args(u"bogus"), args(u"1")});
  EXPECT_EQ(unknown.hr, DISP_E_EXCEPTION);
  EXPECT_EQ(unknown.error, u"Unable to modify unknown attribute \"bogus\".");

  // In source mode the tree is not open to the DOM. The attribute members raise an error, while
  // getElementsByTagName returns no list.
  editor.SetSourceMode(true);
  for (const char16_t* member : {u"getAttribute", u"hasAttribute", u"getAttributeNode"})
    EXPECT_EQ(call(book.get(), member, {args(u"lang")}).error, u"Error: document invalid.");
  EXPECT_FALSE(call(book.get(), u"getElementsByTagName", {args(u"para")}).get());
  // Source mode has to end before Close, so that the next errors come from the closed document and
  // not from the mode.
  editor.SetSourceMode(false);

  // The Answer still holds the element object after the close. Its members must fail with the
  // element's own message, which differs from the source mode one.
  Close();
  EXPECT_EQ(call(book.get(), u"getAttribute", {args(u"lang")}).error, u"Error: element node is invalid.");
  EXPECT_EQ(call(book.get(), u"tagName").error, u"Error: element node is invalid.");
}

TEST_F(DomElementTest, AnAttributeObjectStandsForOneNameOfOneElement) {
  Answer book = Book();
  Answer lang = call(book.get(), u"getAttributeNode", {args(u"lang")});
  ASSERT_TRUE(lang.get());
  EXPECT_EQ(call(lang.get(), u"nodeType").value.lVal, 2);
  // Asking again while lang is held gives the same object, so scripts can compare attribute
  // objects by identity.
  EXPECT_TRUE(same(call(book.get(), u"getAttributeNode", {args(u"lang")}).get(), lang.get()));
  EXPECT_EQ(text(call(lang.get(), u"name")), u"lang");
  EXPECT_EQ(text(call(lang.get(), u"value")), u"en");
  // The value comes from the declared default, which does not count as specified. It turns true
  // below once the element is given a value of its own.
  EXPECT_EQ(call(lang.get(), u"specified").value.boolVal, VARIANT_FALSE);
  EXPECT_TRUE(same(call(lang.get(), u"ownerElement").get(), book.get()));
  // An attribute is not a child of its element: it is reached through ownerElement and has no
  // parent.
  EXPECT_FALSE(call(lang.get(), u"parentNode").get());

  // The object keeps no copy of the value while it is bound. A set on the element shows through
  // the object already held.
  call(book.get(), u"setAttribute", {args(u"lang"), args(u"fr")});
  EXPECT_EQ(text(call(lang.get(), u"value")), u"fr");
  EXPECT_EQ(call(lang.get(), u"specified").value.boolVal, VARIANT_TRUE);
  // the value put is the element's change
  EXPECT_EQ(call(lang.get(), u"value", {args(u"de")}, DISPATCH_PROPERTYPUT).hr, S_OK);
  EXPECT_EQ(Attr(book.get(), u"lang"), u"de");
  // so is a change of its text child
  Answer child = call(lang.get(), u"firstChild");
  ASSERT_TRUE(child.get());
  EXPECT_EQ(text(call(child.get(), u"data")), u"de");

  // Both copies keep the name, but the shallow one has no value, since the value counts as the
  // attribute's content and is copied by a deep clone. The shallow copy also belongs to no
  // element.
  Answer shallow = call(lang.get(), u"cloneNode", {pvVariantBool(false)});
  EXPECT_EQ(text(call(shallow.get(), u"name")), u"lang");
  EXPECT_EQ(text(call(shallow.get(), u"value")), u"");
  EXPECT_FALSE(call(shallow.get(), u"ownerElement").get());
  Answer deep = call(lang.get(), u"cloneNode", {pvVariantBool(true)});
  EXPECT_EQ(text(call(deep.get(), u"value")), u"de");
}

TEST_F(DomElementTest, SetAndRemoveAttributeNodeRebindOnlyWhatTheElementTook) {
  Answer first = Para(0);
  Answer second = Para(1);
  // Held from here on, because the later checks ask whether this very object is handed back when
  // fresh takes its place.
  Answer previous = call(first.get(), u"getAttributeNode", {args(u"role")});
  Answer fresh = call(Document(), u"createAttribute", {args(u"role")});
  ASSERT_TRUE(fresh.get());
  EXPECT_FALSE(call(fresh.get(), u"ownerElement").get());
  // There is no element to write to yet, so the value stays with the object until it is attached.
  call(fresh.get(), u"value", {args(u"r1")}, DISPATCH_PROPERTYPUT);

  // refused by the editor: the failure is returned and nothing is rebound
  editor.refused = {kSetAttribute};
  // A refusal must leave three things as they were: fresh without an owner, previous bound to the
  // first para, and the role still x. Rebinding before the command had succeeded would break the
  // first two.
  Answer refused = call(first.get(), u"setAttributeNode", {arg(fresh.get())});
  EXPECT_EQ(refused.hr, DISP_E_EXCEPTION);
  EXPECT_EQ(refused.error, u"Error: command failed.");
  EXPECT_FALSE(call(fresh.get(), u"ownerElement").get());
  EXPECT_TRUE(same(call(previous.get(), u"ownerElement").get(), first.get()));
  EXPECT_EQ(Attr(first.get(), u"role"), u"x");
  // Removal obeys the same order: the object may be unbound only after the command has gone
  // through.
  Answer keptBinding = call(first.get(), u"removeAttributeNode", {arg(previous.get())});
  EXPECT_EQ(keptBinding.error, u"Error: command failed.");
  EXPECT_TRUE(same(call(previous.get(), u"ownerElement").get(), first.get()));
  EXPECT_EQ(Attr(first.get(), u"role"), u"x");
  editor.refused.clear();

  // On success the displaced object is returned, now without an owner. It keeps the value x it had
  // on the element, while the element reads r1 from fresh.
  Answer replaced = call(first.get(), u"setAttributeNode", {arg(fresh.get())});
  ASSERT_EQ(replaced.hr, S_OK);
  EXPECT_TRUE(same(replaced.get(), previous.get()));
  EXPECT_FALSE(call(previous.get(), u"ownerElement").get());
  EXPECT_EQ(text(call(previous.get(), u"value")), u"x");
  EXPECT_EQ(Attr(first.get(), u"role"), u"r1");
  EXPECT_TRUE(same(call(first.get(), u"getAttributeNode", {args(u"role")}).get(), fresh.get()));
  // the same element again: the object itself, nothing changes
  EXPECT_TRUE(same(call(first.get(), u"setAttributeNode", {arg(fresh.get())}).get(), fresh.get()));

  // The rows borrow plain pointers from Answers that outlive the loop, so nothing here adds or
  // releases a reference.
  struct Row {
    IDispatch* element;
    const char16_t* member;
    IDispatch* attr;
    const char16_t* error;
  };
  // By now fresh belongs to the first para. The second may neither take it nor remove it, and the
  // last row passes an element where an attribute is wanted.
  for (const Row& row : {Row{second.get(), u"setAttributeNode", fresh.get(), u"Error: attr node belongs to another element."},
                         Row{second.get(), u"removeAttributeNode", fresh.get(),
                             u"Error: attr node is not an attribute of this element."},
                         Row{first.get(), u"setAttributeNode", first.get(), u"Error: invalid attr node."}}) {
    Answer answer = call(row.element, row.member, {arg(row.attr)});
    EXPECT_EQ(answer.hr, DISP_E_EXCEPTION);
    EXPECT_EQ(answer.error, row.error);
  }

  // Removal returns the object that was passed in. It loses its owner but keeps r1, and since role
  // has no declared default, nothing is left on the para.
  Answer removed = call(first.get(), u"removeAttributeNode", {arg(fresh.get())});
  EXPECT_TRUE(same(removed.get(), fresh.get()));
  EXPECT_FALSE(call(fresh.get(), u"ownerElement").get());
  EXPECT_EQ(text(call(fresh.get(), u"value")), u"r1");
  EXPECT_EQ(Attr(first.get(), u"role"), u"");
}

TEST_F(DomElementTest, TheAttributeMapListsValuesAndDefaultsAndRebindsAsTheElementDoes) {
  Answer book = Book();
  Answer map = call(book.get(), u"attributes");
  ASSERT_TRUE(map.get());
  // The list holds attributes that have a value or a default. Here that is lang, whose value is
  // the default; status has neither and is left out.
  EXPECT_EQ(Length(map.get()), 1);
  EXPECT_EQ(text(call(call(map.get(), u"item", {pvVariantLong(0)}).get(), u"name")), u"lang");
  // An index past the end gives no object and no error, so a loop may test the result.
  EXPECT_FALSE(call(map.get(), u"item", {pvVariantLong(1)}).get());
  call(book.get(), u"setAttribute", {args(u"status"), args(u"final")});
  // The map fetched earlier is live: it grows from 1 to 2 when status gets a value, without being
  // fetched again.
  EXPECT_EQ(Length(map.get()), 2);

  // a default-only attribute: an object is returned and the default stays
  Answer lang = call(map.get(), u"removeNamedItem", {args(u"lang")});
  EXPECT_EQ(text(call(lang.get(), u"name")), u"lang");
  EXPECT_EQ(Attr(book.get(), u"lang"), u"en");

  Answer para = Para(0);
  Answer paraMap = call(para.get(), u"attributes");
  Answer firstText = call(para.get(), u"firstChild");
  Answer bookStatus = call(book.get(), u"getAttributeNode", {args(u"status")});
  struct Row {
    IDispatch* node;
    const char16_t* error;
  };
  // The map words its refusals differently from setAttributeNode, so the two sets of messages must
  // not be merged. The first row is a text node, the second an attribute still bound to book.
  for (const Row& row : {Row{firstText.get(), u"Node is not an attribute."},
                         Row{bookStatus.get(), u"Attribute node in use on a different element node."}}) {
    Answer answer = call(paraMap.get(), u"setNamedItem", {arg(row.node)});
    EXPECT_EQ(answer.hr, DISP_E_EXCEPTION);
    EXPECT_EQ(answer.error, row.error);
  }

  Answer free = call(Document(), u"createAttribute", {args(u"role")});
  call(free.get(), u"value", {args(u"y")}, DISPATCH_PROPERTYPUT);
  // The map must keep the same rule as the element's members: after a refused command neither free
  // nor role has changed its owner.
  editor.refused = {kSetAttribute};
  EXPECT_EQ(call(paraMap.get(), u"setNamedItem", {arg(free.get())}).error, u"Error: command failed.");
  EXPECT_FALSE(call(free.get(), u"ownerElement").get());
  Answer role = call(paraMap.get(), u"getNamedItem", {args(u"role")});
  EXPECT_EQ(call(paraMap.get(), u"removeNamedItem", {args(u"role")}).error, u"Error: command failed.");
  EXPECT_TRUE(same(call(role.get(), u"ownerElement").get(), para.get()));
  editor.refused.clear();

  // role is still held, so the displaced object can be compared with it. From now on the map
  // answers the name role with free.
  Answer previous = call(paraMap.get(), u"setNamedItem", {arg(free.get())});
  EXPECT_TRUE(same(previous.get(), role.get()));
  EXPECT_EQ(Attr(para.get(), u"role"), u"y");
  EXPECT_TRUE(same(call(paraMap.get(), u"getNamedItem", {args(u"role")}).get(), free.get()));
  // Attribute names are matched with their case, so ROLE does not find role.
  EXPECT_FALSE(call(paraMap.get(), u"getNamedItem", {args(u"ROLE")}).get());
}

TEST_F(DomElementTest, ElementListsAreLiveAndLeaveTheirRootOut) {
  Answer book = Book();
  Answer paras = Elements(Document(), u"para");
  EXPECT_EQ(Length(paras.get()), 3);
  // The nine elements are book, title, chapter, its title, para, emphasis, para, note and the para
  // in note. From the Document, book counts as well.
  EXPECT_EQ(Length(Elements(Document(), u"*").get()), 9);
  Answer below = Elements(book.get(), u"*");
  // Called on book the same pattern gives 8, as the element asked is not part of its own list.
  EXPECT_EQ(Length(below.get()), 8);
  EXPECT_EQ(text(call(call(below.get(), u"item", {pvVariantLong(0)}).get(), u"tagName")), u"title");
  EXPECT_FALSE(call(paras.get(), u"item", {pvVariantLong(3)}).get());
  // A negative index is treated like one past the end: no object, no exception.
  EXPECT_FALSE(call(paras.get(), u"item", {pvVariantLong(-1)}).get());

  // forward, backward and forward again give the same objects
  std::vector<Answer> seen;
  // Keeping the Answers keeps the objects alive. Without that, the backward pass could be given
  // new objects and the comparison would prove nothing.
  for (int i = 0; i < 3; ++i) seen.push_back(call(paras.get(), u"item", {pvVariantLong(i)}));
  for (int i = 2; i >= 0; --i) EXPECT_TRUE(same(call(paras.get(), u"item", {pvVariantLong(i)}).get(), seen[i].get()));

  // a change through the editor is seen at once
  Answer chapter = call(below.get(), u"item", {pvVariantLong(1)});
  Answer removed = call(chapter.get(), u"removeChild", {arg(seen[1].get())});
  ASSERT_EQ(removed.hr, S_OK);
  EXPECT_EQ(Length(paras.get()), 2);
  // With "second" gone, the para inside note moves from index 2 to index 1. The list must not go
  // on answering from an earlier position.
  EXPECT_TRUE(same(call(paras.get(), u"item", {pvVariantLong(1)}).get(), seen[2].get()));

  // and so is a node that goes without the history knowing
  Answer last = call(paras.get(), u"item", {pvVariantLong(1)});
  // Climbs from the last para to its note in the model itself, so that the next step can bypass
  // the editor.
  PVNode* note = PVAutomationBase::OwnObject(last.get())->GetNode()->GetParent();
  // Deletes one position from the note's anchor, which takes the note and the para in it. No
  // editor command runs, so a list that relied on commands to notice changes would still answer 2.
  note->GetParent()->DeleteRange(note->GetAnchor(), note->GetAnchor() + 1);
  EXPECT_EQ(Length(paras.get()), 1);
  EXPECT_FALSE(call(paras.get(), u"item", {pvVariantLong(1)}).get());

  // Unlike getElementsByTagName, which returns nothing in this mode, a list obtained earlier
  // raises an error when used.
  editor.SetSourceMode(true);
  Answer invalid = call(paras.get(), u"length");
  EXPECT_EQ(invalid.hr, DISP_E_EXCEPTION);
  EXPECT_EQ(invalid.error, u"Error: document invalid.");
}

TEST_F(DomElementTest, ChildListsWalkTheDomChildren) {
  Answer para = Para(0);
  Answer children = call(para.get(), u"childNodes");
  // The three children are the text "a", the emphasis element and the text "c". The text inside
  // emphasis lies a level deeper and is not counted.
  EXPECT_EQ(Length(children.get()), 3);
  Answer emphasis = call(children.get(), u"item", {pvVariantLong(1)});
  EXPECT_EQ(text(call(emphasis.get(), u"tagName")), u"emphasis");
  EXPECT_TRUE(same(call(children.get(), u"item", {pvVariantLong(2)}).get(), call(para.get(), u"lastChild").get()));
  EXPECT_FALSE(call(children.get(), u"item", {pvVariantLong(3)}).get());
  // A text node still answers with a list object, one of length 0, so callers need no special case
  // for leaves.
  Answer leaf = call(call(para.get(), u"firstChild").get(), u"childNodes");
  EXPECT_EQ(Length(leaf.get()), 0);
  EXPECT_FALSE(call(leaf.get(), u"item", {pvVariantLong(0)}).get());
}

TEST_F(DomElementTest, NormalizeJoinsRunsThatNoObjectHolds) {
  Answer para = Para(1);
  Answer whole = call(para.get(), u"firstChild");
  // Splits "second" after three characters into "sec" and "ond". Both objects stay held, which is
  // what the first normalize has to respect.
  Answer tail = call(whole.get(), u"splitText", {pvVariantLong(3)});
  ASSERT_EQ(tail.hr, S_OK);
  EXPECT_EQ(Length(call(para.get(), u"childNodes").get()), 2);
  // a piece whose object lives stays a node of its own
  EXPECT_EQ(call(para.get(), u"normalize").hr, S_OK);
  EXPECT_EQ(Length(call(para.get(), u"childNodes").get()), 2);
  // Both Answers must be dropped before the second normalize; while either object lives, its piece
  // has to remain a node of its own.
  whole = Answer();
  tail = Answer();
  EXPECT_EQ(call(para.get(), u"normalize").hr, S_OK);
  Answer joined = call(para.get(), u"firstChild");
  EXPECT_EQ(text(call(joined.get(), u"data")), u"second");
  EXPECT_FALSE(call(joined.get(), u"nextSibling").get());
}

}  // namespace

namespace {

// A DTD's prefixed attribute names answer by namespace through the scope of
// the element: the map's names carry the namespace, and the NS members find
// the attribute by namespace and local name.
TEST_F(DomElementTest, PrefixedAttributeNamesTakeTheirNamespaceFromTheElementsScope) {
  // Replaces the document that SetUp loaded. The prefix k is declared on doc itself, and k:level
  // is not written there, so its value comes from the default 1.
  Load("<?xml version=\"1.0\"?><!DOCTYPE doc ["
       "<!ELEMENT doc (#PCDATA)>"
       "<!ATTLIST doc xmlns:k CDATA #FIXED \"urn:k\" xml:lang CDATA #IMPLIED k:level CDATA \"1\">"
       "]><doc xmlns:k=\"urn:k\" xml:lang=\"fr\">x</doc>");
  Answer doc = call(Document(), u"documentElement");
  Answer map = call(doc.get(), u"attributes");
  // Names and namespaces are gathered as pairs and searched for, so the test does not depend on
  // the order in which the map lists them.
  std::vector<std::pair<std::u16string, std::u16string>> names;
  for (LONG i = 0; i < call(map.get(), u"length").value.lVal; ++i) {
    Answer item = call(map.get(), u"item", {pvVariantLong(i)});
    names.emplace_back(text(call(item.get(), u"nodeName")), text(call(item.get(), u"namespaceURI")));
  }
  // The xml prefix has its fixed namespace without any declaration in the document.
  const std::pair<std::u16string, std::u16string> lang{u"xml:lang", u"http://www.w3.org/XML/1998/namespace"};
  const std::pair<std::u16string, std::u16string> level{u"k:level", u"urn:k"};
  EXPECT_NE(std::find(names.begin(), names.end(), lang), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), level), names.end());

  // Lookup by namespace and local name also reaches a value that is just a declared default.
  EXPECT_EQ(text(call(doc.get(), u"getAttributeNS", {args(u"urn:k"), args(u"level")})), u"1");
  EXPECT_EQ(text(call(doc.get(), u"getAttributeNS", {args(lang.second.c_str()), args(u"lang")})), u"fr");
  // The local name alone is not enough: level exists, but under another namespace.
  EXPECT_EQ(call(doc.get(), u"hasAttributeNS", {args(u"urn:other"), args(u"level")}).value.boolVal, VARIANT_FALSE);
  Answer byParts = call(map.get(), u"getNamedItemNS", {args(u"urn:k"), args(u"level")});
  ASSERT_TRUE(byParts.get());
  // Finding the attribute by its parts or by its full name k:level leads to one and the same
  // object.
  EXPECT_TRUE(same(byParts.get(), call(doc.get(), u"getAttributeNode", {args(u"k:level")}).get()));
  // The name is given as level without a prefix, yet the existing k:level is changed and no second
  // attribute appears beside it.
  ASSERT_EQ(call(doc.get(), u"setAttributeNS", {args(u"urn:k"), args(u"level"), args(u"2")}).hr, S_OK);
  EXPECT_EQ(Attr(doc.get(), u"k:level"), u"2");
}

}  // namespace

namespace {

// An attribute object of an element in a read-only region changes nothing:
// its value put, a change of its text child and the element's own members
// answer that the element is read-only.
TEST_F(DomElementTest, TheAttributeObjectOfAReadOnlyElementRefusesEveryChange) {
  // The variable role holds the chapter's id attribute, whose value is c1. The chapter's own role
  // attribute is used only in the setAttribute call below.
  Answer chapter = call(Elements(Document(), u"chapter").get(), u"item", {pvVariantLong(0)});
  Answer role = call(chapter.get(), u"getAttributeNode", {args(u"id")});
  ASSERT_TRUE(role.get());
  // Fetched while the chapter can still be changed, so the refusals below concern the puts and not
  // the fetching.
  Answer child = call(role.get(), u"firstChild");
  ASSERT_TRUE(child.get());
  // Sets the flag straight on the model node; the attribute and text objects must find it through
  // their element.
  PVAutomationBase::OwnObject(chapter.get())->GetNode()->SetFlags(kNodeReadOnly);
  const std::string before = domtest::written(*editor.GetDocument());
  EXPECT_EQ(call(role.get(), u"value", {args(u"c2")}, DISPATCH_PROPERTYPUT).error, u"Error: element node is read-only.");
  EXPECT_EQ(call(child.get(), u"data", {args(u"c3")}, DISPATCH_PROPERTYPUT).error, u"Error: element node is read-only.");
  EXPECT_EQ(call(chapter.get(), u"setAttribute", {args(u"role"), args(u"r")}).error,
            u"Error: element node is read-only.");
  EXPECT_EQ(domtest::written(*editor.GetDocument()), before);
  EXPECT_EQ(text(call(role.get(), u"value")), u"c1");
  // The refusal comes before any command is issued, so nothing is logged either.
  EXPECT_FALSE(Ran(kSetAttribute));
}

}  // namespace
