// The CanElementList of a Selection or a Range over a small document: the
// element types the rules allow at the position by the three questions,
// found by exact name or by number, and kept as they were when filled.
#include "automation/canelements/pvcanelementlistobj.h"

#include "automation/selection/pvselectionobj.h"
#include "automation/tests/dom_test_support.h"
#include "automation/tests/link_site.h"
#include "engine/host/pvdocsite.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "model/nodes/pvdocroot.h"
#include "platform/com/pvvariant.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace domtest;

class Host final : public LinkSiteHost {
public:
  explicit Host(PVDocLink& link) : LinkSiteHost(link, u"doc.xml") {}
};

// The rules hold p and P as two elements, so a lookup that ignored letter case would show. A sec
// must begin with a title, but the one here is empty, which leaves a required element to be
// offered.
constexpr char kDoc[] =
    "<?xml version=\"1.0\"?><!DOCTYPE doc [<!ELEMENT doc (title, (p|P|note|sec)*)><!ELEMENT title (#PCDATA)>"
    "<!ELEMENT p (#PCDATA|em)*><!ELEMENT P (#PCDATA)><!ELEMENT note (#PCDATA)><!ELEMENT em (#PCDATA)>"
    "<!ELEMENT sec (title, p*)>]>"
    "<doc><title>t</title><p>one</p><sec></sec></doc>";

using Names = std::vector<std::string>;

class CanElementLists : public DomFixture {
protected:
  void SetUp() override {
    DomFixture::SetUp();
    Load(kDoc);
    // The active editor is global and the fixture's editor is not, so TearDown clears the pointer
    // before the editor goes.
    gActiveEditor = &editor;
    ASSERT_EQ(pvCreateAutomationObject<PVSelectionObj>(IID_Selection, selection.PutVoid(), &editor), S_OK);
  }
  void TearDown() override {
    gActiveEditor = nullptr;
    DomFixture::TearDown();
  }
  // The document's root node stands above the markup's outermost element; this gives the element,
  // doc. The two helpers below count on from its title, so they depend on the order of the
  // elements in kDoc.
  PVNode* Root() const { return editor.GetDocument()->GetRoot()->FirstElementChild(); }
  PVNode* Para() const { return Root()->FirstElementChild()->GetNext(); }
  PVNode* Sec() const { return Para()->GetNext(); }
  PVComPtr<IDispatch> List(IDispatch* of, const char16_t* member) {
    Answer list = call(of, member);
    EXPECT_EQ(list.hr, S_OK);
    // The answer is a local that ends here, so its pointer is moved out and keeps the one
    // reference.
    return std::move(list.node);
  }
  // Reads the entries by number from 0 to count - 1 and sorts the names, so that the tests compare
  // what is listed and not its order. The sort goes by byte and puts capitals first; expected
  // lists must be written that way, as in P, note, p, sec.
  static Names NamesOf(IDispatch* list) {
    Names names;
    const LONG n = call(list, u"count").value.lVal;
    for (LONG i = 0; i < n; ++i) {
      Answer entry = call(list, u"item", {pvVariantLong(i)});
      names.push_back(pvToUtf8(pvBstrView(call(entry.node.Get(), u"name").value.bstrVal)));
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // The engine takes the host's address, so the host is declared before it; members are destroyed
  // in reverse, and the host goes last of the three.
  Host host{link};
  PVEngineBase engine{&host};
  PVComPtr<IDispatch> selection;
  TextArgs str;
};

TEST_F(CanElementLists, EachQuestionListsWhatTheRulesAllowThere) {
  // The first list lacks title, which the rules allow once and only at the front of doc. The
  // paragraph may become P or note, as both take its text: sec would need a title, em has no place
  // in doc, and p is what it is already.
  const struct {
    const char* what;
    bool inPara;
    PVUInt32 start, end;
    const char16_t* member;
    Names names;
  } cases[] = {
      {"between the sections", false, 3, 3, u"CanInsertList", {"P", "note", "p", "sec"}},
      {"in the paragraph", true, 1, 1, u"CanInsertList", {"em"}},
      {"around its text", true, 0, 2, u"CanInsertList", {"em"}},
      {"what the paragraph may become", true, 0, 0, u"CanChangeList", {"P", "note"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    editor.SelectSpan(PVSpan(c.inPara ? Para() : Root(), c.start, c.end));
    PVComPtr<IDispatch> list = List(selection.Get(), c.member);
    ASSERT_TRUE(list);
    EXPECT_EQ(NamesOf(list.Get()), c.names);
  }
}

TEST_F(CanElementLists, TheRequiredElementIsMarked) {
  // The caret is in the empty sec, whose rules demand a title before anything else.
  editor.SelectSpan(PVSpan(Sec(), 0, 0));
  PVComPtr<IDispatch> list = List(selection.Get(), u"CanInsertList");
  Answer title = call(list.Get(), u"item", {str(u"title")});
  ASSERT_EQ(title.hr, S_OK);
  EXPECT_EQ(call(title.node.Get(), u"Required").value.boolVal, VARIANT_TRUE);
  EXPECT_EQ(std::u16string(pvBstrView(call(title.node.Get(), u"description").value.bstrVal)), u"title")
      << "without a customization the label is the name";
  // The count is taken over the whole document, not at the caret, as this sec has no title.
  EXPECT_EQ(call(title.node.Get(), u"UsageCount").value.lVal, 1) << "the document's one title";
}

TEST_F(CanElementLists, ItemsByExactNameOrNumber) {
  editor.SelectSpan(PVSpan(Root(), 3, 3));
  PVComPtr<IDispatch> list = List(selection.Get(), u"CanInsertList");
  const LONG count = call(list.Get(), u"count").value.lVal;
  // Both p and P are in the list at this position, so the answer shows which of them the name
  // finds.
  Answer lower = call(list.Get(), u"item", {str(u"p")});
  ASSERT_EQ(lower.hr, S_OK);
  EXPECT_EQ(std::u16string(pvBstrView(call(lower.node.Get(), u"name").value.bstrVal)), u"p") << "not P";
  struct Case {
    const char* what;
    VARIANT index;
    HRESULT hr;
  };
  // Numbers run from 0 to count - 1. An entry that is not there gives S_FALSE and no object; since
  // S_FALSE passes SUCCEEDED, callers must compare with S_OK or look at the object.
  const Case cases[] = {
      {"a name not listed", str(u"para"), S_FALSE},
      {"letter case counts", str(u"NOTE"), S_FALSE},
      {"past the end", pvVariantLong(count), S_FALSE},
      {"below 0", pvVariantLong(-1), S_FALSE},
      {"the first", pvVariantLong(0), S_OK},
  };
  for (const Case& c : cases) {
    Answer answer = call(list.Get(), u"item", {c.index});
    EXPECT_EQ(answer.hr, c.hr) << c.what;
    EXPECT_EQ(bool(answer.node), c.hr == S_OK) << c.what;
  }
  VARIANT object;
  VariantInit(&object);
  // The variant only borrows the list's pointer: no reference is added for it, and it is not
  // cleared here.
  object.vt = VT_DISPATCH;
  object.pdispVal = list.Get();
  EXPECT_EQ(call(list.Get(), u"item", {object}).hr, E_INVALIDARG) << "neither a name nor a number";
}

TEST_F(CanElementLists, AListIsASnapshotAndOutlivesNoEntry) {
  editor.SelectSpan(PVSpan(Root(), 3, 3));
  PVComPtr<IDispatch> list = List(selection.Get(), u"CanInsertList");
  Answer first = call(list.Get(), u"item", {pvVariantLong(0)});
  const std::u16string name(pvBstrView(call(first.node.Get(), u"name").value.bstrVal));
  // A list made at this new position would hold em alone, so the count of 4 below can only come
  // from the old one.
  editor.SelectSpan(PVSpan(Para(), 1, 1));
  EXPECT_EQ(call(list.Get(), u"count").value.lVal, 4) << "the list does not follow the selection";
  // This drops the test's reference to the list while the entry is still held.
  list = PVComPtr<IDispatch>();
  EXPECT_EQ(std::u16string(pvBstrView(call(first.node.Get(), u"name").value.bstrVal)), name)
      << "an entry keeps its list";
}

TEST_F(CanElementLists, ARangeListsAtItsOwnPosition) {
  // The range takes the selection of the moment it is made, so the caret is in the paragraph first
  // and moves to the root only afterwards. Reading em, and not the four names allowed in the root,
  // shows that the range's own position counts.
  editor.SelectSpan(PVSpan(Para(), 1, 1));
  Answer range = call(Document(), u"Range");
  ASSERT_EQ(range.hr, S_OK);
  editor.SelectSpan(PVSpan(Root(), 3, 3));
  PVComPtr<IDispatch> list = List(range.node.Get(), u"CanInsertList");
  EXPECT_EQ(NamesOf(list.Get()), (Names{"em"}));
  EXPECT_EQ(editor.GetSelection()->GetContainer(), Root()) << "the user's selection stays";
}

}  // namespace
