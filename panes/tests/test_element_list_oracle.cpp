// The element list against libxml2 on the same files: the Insert list is
// what xmlValidGetValidElements allows between the same siblings; the
// Surround and Change lists are the declared types that keep the whole
// document valid when they wrap the selected text or rename the element
// (the element's own type is not offered as a change).
#include "panes_fixture.h"
#include "model/doctype/pvdoctype.h"
#include "panes/elementlist/pvelementlist.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>
#include <libxml/xmlerror.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace elementlistoracle {

using Names = std::set<std::u16string>;

// libxml2's view of one file, changed in place and put back for each question.
class LibxmlOracle {
public:
  // XML_PARSE_DTDLOAD reads the external DTD, which the questions below need. XML_PARSE_NONET
  // keeps that off the network, so the DTD has to resolve locally, for example through an XML
  // catalog.
  explicit LibxmlOracle(const std::string& path)
      : doc_(xmlReadFile(path.c_str(), nullptr, XML_PARSE_DTDLOAD | XML_PARSE_NONET | XML_PARSE_NOWARNING)) {}
  ~LibxmlOracle() { xmlFreeDoc(doc_); }
  // The object owns doc_, and a copy would free the same tree twice.
  LibxmlOracle(const LibxmlOracle&) = delete;
  LibxmlOracle& operator=(const LibxmlOracle&) = delete;

  // The file itself has to be valid at the start. KeepingValid counts errors over the whole
  // document, so one error already there would reject every candidate name.
  bool Loaded() const { return doc_ && doc_->extSubset && Valid(); }

  // The element of the name, skip others of it first, in document order.
  xmlNodePtr Element(const char* name, int skip = 0) const {
    // skip is counted down only on a name match, because it stands last in the condition. With
    // skip 1 the first match compares 1 with 0 and leaves 0, and the second match is returned.
    for (xmlNodePtr n = xmlDocGetRootElement(doc_); n; n = Next(n))
      if (n->type == XML_ELEMENT_NODE && xmlStrEqual(n->name, BAD_CAST name) && skip-- == 0) return n;
    return nullptr;
  }

  // A null prev asks about the place before the first child. At least one sibling must be given,
  // since libxml2 finds the parent through it.
  Names Insertable(xmlNodePtr prev, xmlNodePtr next) const {
    std::vector<const xmlChar*> names(1024);
    // On failure the call returns -1, the loop does not run, and the empty set is reported by
    // differences().
    const int n = xmlValidGetValidElements(prev, next, names.data(), int(names.size()));
    Names out;
    for (int i = 0; i < n; ++i) out.insert(Wide(names[i]));
    return out;
  }

  // The declared types that may wrap characters [start, end) of a text node.
  Names Wrapping(xmlNodePtr text, int start, int end) {
    const std::string whole = Content(text);
    // The text node is split in three: it keeps the part before start, the wrapper holds the
    // middle, and a new node takes the rest. The offsets count bytes of UTF-8. In "some words
    // here", 5 and 10 give "some ", "words" and " here".
    xmlNodeSetContent(text, BAD_CAST whole.substr(0, start).c_str());
    // The name "x" is only a placeholder, since KeepingValid renames the wrapper before it
    // validates. The namespace is the one of the surrounding element.
    xmlNodePtr wrapper = xmlNewDocNode(doc_, text->parent->ns, BAD_CAST "x", nullptr);
    xmlAddChild(wrapper, xmlNewDocText(doc_, BAD_CAST whole.substr(start, end - start).c_str()));
    // The wrapper must go in before the rest of the text. libxml2 merges a text node added right
    // after another one and frees the added node, so after would not survive as a node of its own.
    xmlAddNextSibling(text, wrapper);
    xmlNodePtr after = xmlAddNextSibling(wrapper, xmlNewDocText(doc_, BAD_CAST whole.substr(end).c_str()));
    Names out = KeepingValid(wrapper);
    // xmlFreeNode does not repair the links of the neighbours, so each node is unlinked first.
    // Freeing the wrapper frees its text too.
    for (xmlNodePtr gone : {wrapper, after}) {
      xmlUnlinkNode(gone);
      xmlFreeNode(gone);
    }
    xmlNodeSetContent(text, BAD_CAST whole.c_str());
    return out;
  }

  // The other declared types the element may be renamed to.
  Names Renaming(xmlNodePtr element) {
    // This is a copy because renaming replaces the string that element->name points to. It is
    // needed afterwards to put the name back.
    const std::string own = reinterpret_cast<const char*>(element->name);
    Names out = KeepingValid(element);
    xmlNodeSetName(element, BAD_CAST own.c_str());
    out.erase(Wide(BAD_CAST own.c_str()));
    return out;
  }

private:
  static xmlNodePtr Next(xmlNodePtr n) {
    // Children come first, then the next sibling, then the next sibling of the nearest ancestor
    // that has one. The climb ends with null above the document node.
    if (n->children) return n->children;
    while (n && !n->next) n = n->parent;
    return n ? n->next : nullptr;
  }
  static std::string Content(xmlNodePtr n) {
    // xmlNodeGetContent returns an allocated string that the caller has to free.
    xmlChar* text = xmlNodeGetContent(n);
    std::string out = reinterpret_cast<const char*>(text);
    xmlFree(text);
    return out;
  }
  static std::u16string Wide(const xmlChar* name) {
    // Each byte becomes one UTF-16 unit, which is right for ASCII names only.
    const std::string narrow = reinterpret_cast<const char*>(name);
    return std::u16string(narrow.begin(), narrow.end());
  }

  // Each declared type in turn as the node's name.
  Names KeepingValid(xmlNodePtr node) {
    Names out;
    // The node is left with the last name tried, so the caller must restore it or throw the node
    // away. Every name costs a validation of the whole document, which also catches children and
    // attributes that the new type does not allow.
    for (const std::string& name : DeclaredNames()) {
      xmlNodeSetName(node, BAD_CAST name.c_str());
      if (Valid()) out.insert(Wide(BAD_CAST name.c_str()));
    }
    return out;
  }

  std::vector<std::string> DeclaredNames() const {
    std::vector<std::string> names;
    // Only the external subset is scanned, so types declared in a document's internal subset are
    // not tried. The scan order does not matter, as the results end up in a set.
    xmlHashScan(
        static_cast<xmlHashTablePtr>(doc_->extSubset->elements),
        [](void* payload, void* data, const xmlChar*) {
          static_cast<std::vector<std::string>*>(data)->emplace_back(
              reinterpret_cast<const char*>(static_cast<xmlElementPtr>(payload)->name));
        },
        &names);
    return names;
  }

  // Valid but for missing required attributes: the list offers a type and the
  // insertion asks for its attributes afterwards.
  bool Valid() const {
    int errors = 0;
    // The callback is a plain C function pointer, so the lambda captures nothing and gets the
    // counter through the user data.
    xmlSetStructuredErrorFunc(&errors, [](void* count, xmlErrorPtr error) {
      if (error->code != XML_DTD_MISSING_ATTRIBUTE) ++*static_cast<int*>(count);
    });
    std::unique_ptr<xmlValidCtxt, void (*)(xmlValidCtxtPtr)> context(xmlNewValidCtxt(), xmlFreeValidCtxt);
    context->error = nullptr;
    context->warning = nullptr;
    xmlValidateElement(context.get(), doc_, xmlDocGetRootElement(doc_));
    // The handler is installed outside this call and points at the local errors, so it must be
    // removed before returning.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    return errors == 0;
  }

  xmlDocPtr doc_;
};

// Supplies the editor under test and drops whatever the list dispatches, so clicking Change or
// Insert in a test sends no command on to the document.
class Host : public PVElementListHost {
public:
  PVDocEditor* ActiveEditor() override { return editor; }
  int ActiveViewType() override { return kStyledView; }
  void RunEventMacro(std::u16string_view) override {}
  bool RunNamedMacro(std::u16string_view) override { return false; }
  void Dispatch(PVDocEditor&, PVCommand&) override {}
  void FocusDocument() override {}
  bool IncludeRequiredElements() override { return true; }
  bool AskNewElement(NewElement&, bool (*)(const NewElement&)) override { return false; }
  PVDocEditor* editor = nullptr;
};

class Face : public PVElementListFace {
public:
  // Kept as a set, so the comparison ignores order and duplicates.
  void ShowItems(const std::vector<std::u16string>& l, int, int) override { labels = Names(l.begin(), l.end()); }
  void ShowDescription(const std::u16string&) override {}
  void ShowModes(bool, bool) override {}
  void EnableApply(bool) override {}
  void ShowTabs(const std::vector<std::u16string>&, int) override {}
  bool IsShown() const override { return true; }
  Names labels;
};

// The names only we offer (+) and only libxml2 allows (-); an empty answer
// from both would prove nothing.
std::string differences(const Names& ours, const Names& theirs) {
  if (theirs.empty()) return "libxml2 allows nothing here";
  // With ours {a, b} and theirs {b, c} the result is " +a -c"; equal sets give the empty string
  // the tests expect.
  std::string out;
  for (const auto& n : ours)
    if (!theirs.count(n)) out += " +" + pvToUtf8(n);
  for (const auto& n : theirs)
    if (!ours.count(n)) out += " -" + pvToUtf8(n);
  return out;
}

// One document open in the editor and in libxml2 side by side.
class ElementListOracleTest : public ::testing::Test {
protected:
  void Open(const std::string& path) {
    edtest::open(editor_, path);
    host_.editor = &editor_;
    list_.SetFace(&face_);
    oracle_ = std::make_unique<LibxmlOracle>(path);
    ASSERT_TRUE(oracle_->Loaded()) << path;
  }
  // The items are global and would otherwise stay filled for the next test.
  void TearDown() override { gElementListItems.clear(); }

  PVNode* Ours(const char16_t* name, int skip = 0) { return edtest::find(*editor_.GetDocument(), name, skip); }
  void Select(PVNode* node, PVUInt32 start, PVUInt32 end) {
    ASSERT_NE(node, nullptr);
    editor_.SetSelection(PVCaretPos(PVSpan(node, start, end), &editor_, false));
  }
  Names InsertList() {
    // ClickInsert is called only when the mode has to change; the refresh then makes the list
    // follow the current selection. A caret gives the Insert list, selected characters the
    // Surround list.
    if (!list_.IsInsertMode()) list_.ClickInsert();
    list_.RefreshList(nullptr);
    return face_.labels;
  }
  Names ChangeList() {
    list_.ClickChange();
    return face_.labels;
  }
  // Characters [start, end) of where the text first holds word.
  void SelectWord(PVNode* element, std::u16string_view word) {
    const std::u16string_view text(static_cast<const PVContentNode*>(element)->GetText(), element->GetLength());
    // A failed find gives npos, which is narrowed here, so the check below compares with npos
    // narrowed in the same way.
    const PVUInt32 at = PVUInt32(text.find(word));
    ASSERT_NE(at, PVUInt32(std::u16string_view::npos));
    Select(element, at, at + PVUInt32(word.size()));
  }

  PVDocEditor editor_;
  Host host_;
  Face face_;
  // Declared after host_ and face_, which it uses, so it is built after them and destroyed before
  // them.
  PVElementList list_{host_};
  std::unique_ptr<LibxmlOracle> oracle_;
};

TEST_F(ElementListOracleTest, DebianDocBookExampleAtTheStartOfAParaAndAroundSelectedWords) {
  Open("/usr/share/doc/docbook-xml/examples/test-4.5.xml");
  xmlNodePtr para = oracle_->Element("para");
  Select(Ours(u"para"), 0, 0);
  EXPECT_EQ(differences(InsertList(), oracle_->Insertable(nullptr, para->children)), "");
  EXPECT_EQ(differences(ChangeList(), oracle_->Renaming(para)), "");

  xmlNodePtr definition = oracle_->Element("para", 1);
  // Both sides count from the start of this first text node, so the offsets agree only while no
  // child element comes before the word and the text up to it is ASCII. The 11 below is the length
  // of "appropriate".
  const std::string text = reinterpret_cast<const char*>(definition->children->content);
  const int at = int(text.find("appropriate"));
  SelectWord(Ours(u"para", 1), u"appropriate");
  EXPECT_EQ(differences(InsertList(), oracle_->Wrapping(definition->children, at, at + 11)), "");
}

TEST_F(ElementListOracleTest, DocBookSectionBeforeItsTitleAndBetweenListItems) {
  Open(panestest::fixturePath("oracle-article.xml"));
  xmlNodePtr section = oracle_->Element("section");
  Select(Ours(u"section"), 0, 0);
  EXPECT_EQ(differences(InsertList(), oracle_->Insertable(nullptr, section->children)), "");

  xmlNodePtr list = oracle_->Element("itemizedlist");
  PVNode* ours = Ours(u"itemizedlist");
  // The anchor of the second child serves as the caret offset in the parent, which puts the caret
  // between the first two children. On the libxml2 side white space is kept as text nodes, so
  // children and next are the first two items only where no space is written between the tags.
  const PVUInt32 between = ours->GetFirstChild()->GetNext()->GetAnchor();
  Select(ours, between, between);
  EXPECT_EQ(differences(InsertList(), oracle_->Insertable(list->children, list->children->next)), "");
  Select(Ours(u"para"), 0, 0);
  EXPECT_EQ(differences(ChangeList(), oracle_->Renaming(oracle_->Element("para"))), "");
}

TEST_F(ElementListOracleTest, StrictXhtmlParagraphListAndSelectedWords) {
  Open(panestest::fixturePath("oracle-strict.xhtml"));
  xmlNodePtr p = oracle_->Element("p");
  Select(Ours(u"p"), 0, 0);
  EXPECT_EQ(differences(InsertList(), oracle_->Insertable(nullptr, p->children)), "");
  EXPECT_EQ(differences(ChangeList(), oracle_->Renaming(p)), "");

  xmlNodePtr ul = oracle_->Element("ul");
  PVNode* ours = Ours(u"ul");
  const PVUInt32 between = ours->GetFirstChild()->GetNext()->GetAnchor();
  Select(ours, between, between);
  EXPECT_EQ(differences(InsertList(), oracle_->Insertable(ul->children, ul->children->next)), "");

  SelectWord(Ours(u"p"), u"words");
  // Here the oracle gets fixed offsets, while SelectWord searches for the word. If the fixture's
  // paragraph changes, 5 and 10 must still enclose "words".
  EXPECT_EQ(differences(InsertList(), oracle_->Wrapping(p->children, 5, 10)), "");
}

}  // namespace elementlistoracle
