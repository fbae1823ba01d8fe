// Element names, tag and node labels, and the view options' folding, on
// the DocBook fixture and on small nodes of each kind.
#include <gtest/gtest.h>

#include "editor_test_support.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "model/nodes/pvcommentnode.h"
#include "model/nodes/pvdocroot.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvmarkedsection.h"
#include "model/nodes/pvnodekinds.h"
#include "model/nodes/pvpinode.h"
#include "parser/catalogs/pvxmlcatalogs.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Opens ops.xml with a headless user interface installed before the load, and keeps the article
// element because the tests reach their nodes by position below it.
class ElementNamesTest : public testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui);
    edtest::open(editor, edtest::testData("editing/ops.xml"));
    article = editor.GetDocument()->GetRoot()->ChildAt(0);
  }
  void TearDown() override { pvSetUserInterface(nullptr); }
  // Counts the article's children of every kind from 0. The first is not a para, so the index
  // happens to match the para's number: Para(3) is the third para.
  PVNode* Para(PVUInt32 i) { return article->ChildAt(i); }

  PVHeadlessUserInterface ui{false};
  PVDocEditor editor;
  PVNode* article = nullptr;
};

TEST_F(ElementNamesTest, DisplayNamesAndIds) {
  PVDocType* doctype = editor.GetDocument()->GetDocType();
  const PVInt16 para = doctype->ElementIdByName(u"para");
  EXPECT_EQ(editor.FindElementIdByDisplayName(u"para"), para);
  EXPECT_EQ(editor.FindElementIdByName(u"para"), para);
  // No element of that name: -1, never 0 (id 0 is an element of its own).
  const PVInt16 first = doctype->FirstElementId();
  // Goes from id to label and back to the same id, using the lowest id, where a mix-up with "not
  // found" would show.
  EXPECT_EQ(editor.FindElementIdByDisplayName(editor.GetElementLabel(first, nullptr).c_str()), first);
  EXPECT_EQ(editor.FindElementIdByDisplayName(u"no-such-element"), -1);
  EXPECT_EQ(editor.FindElementIdByDisplayName(nullptr), -1);
  EXPECT_EQ(std::u16string(editor.GetElementTypeName(Para(1))), u"para");
  // The search climbs from the given node. An empty name matches no ancestor and gives null.
  EXPECT_EQ(editor.FindAncestorByQName(u"article", Para(1)->ChildAt(0)), article);
  EXPECT_EQ(editor.FindAncestorByQName(u"", Para(1)), nullptr);
}

TEST_F(ElementNamesTest, StartTagTextOfAnAncestor) {
  // The names asked for below are looked up among the elements around this caret, so the selection
  // has to be set first.
  editor.SetSelection(PVCaretPos(PVSpan(Para(1), 2, 2), &editor, false));
  EXPECT_EQ(editor.GetStartTagText(u"article"), std::optional<std::u16string>(u"<article id=\"ops\">"));
  EXPECT_EQ(editor.GetStartTagText(u"para"), std::optional<std::u16string>(u"<para>"));
  // An element that is not around the caret gives no value at all, which differs from an empty tag
  // text.
  EXPECT_EQ(editor.GetStartTagText(u"section"), std::nullopt);
  EXPECT_EQ(editor.GetStartTagText(u""), std::nullopt);
}

TEST_F(ElementNamesTest, TagAndNodeLabelsOfEachKind) {
  PVCommentNode comment;
  // True asks for the label of the start tag, false for that of the end tag.
  EXPECT_EQ(editor.GetTagLabel(&comment, true), u"!--");
  EXPECT_EQ(editor.GetTagLabel(&comment, false), u"--");
  PVPINode pi;
  EXPECT_EQ(editor.GetTagLabel(&pi, true), u"?");
  EXPECT_EQ(editor.GetNodeLabel(&pi), u"<?PI?>");
  PVMarkedSectionNode section;
  // With both bits set, IGNORE decides the label and CDATA is not shown.
  section.SetStatus(PVMarkedSectionNode::kIgnore | PVMarkedSectionNode::kCData);
  EXPECT_EQ(editor.GetNodeLabel(&section), u"[IGNORE[");
  EXPECT_EQ(editor.GetTagLabel(&section, false), u"]]");
  section.SetStatus(PVMarkedSectionNode::kRCData);
  EXPECT_EQ(editor.GetNodeLabel(&section), u"[RCDATA[");
  EXPECT_EQ(editor.GetTagLabel(Para(1), true), u"para");
  EXPECT_EQ(editor.GetTagLabel(Para(1), false), u"para");
  EXPECT_EQ(editor.GetTagLabel(nullptr, true), u"");
  // "By &product;, ...": the reference is the third para's first child.
  PVNode* reference = Para(3)->ChildAt(0);
  ASSERT_EQ(reference->GetKind(), kKindEntityRef);
  EXPECT_EQ(editor.GetNodeLabel(reference), u"&product;");
  // Two labels asked one after the other are both kept: no shared buffer.
  const std::u16string a = editor.GetTagLabel(&comment, true);
  const std::u16string b = editor.GetTagLabel(Para(1), true);
  EXPECT_EQ(a, u"!--");
  EXPECT_EQ(b, u"para");
  // Left to the end, because the option empties the tag labels that the checks above compare.
  editor.GetViewOptions().minimizeTagIcons = true;
  EXPECT_EQ(editor.GetTagLabel(Para(1), true), u"");
}

TEST(ElementLabels, EmptyElementTagsAndBlankContent) {
  PVHeadlessUserInterface ui{false};
  pvSetUserInterface(&ui);
  PVDocEditor editor;
  // The document brings its own declarations: br is declared EMPTY, which its label depends on,
  // and p may mix text with br.
  edtest::load(editor,
               "<!DOCTYPE d [<!ELEMENT d (p|br)*><!ELEMENT br EMPTY><!ELEMENT p (#PCDATA|br)*>]>"
               "<d><p> \n<br/>\t</p><p>x</p></d>");
  PVNode* d = editor.GetDocument()->GetRoot()->ChildAt(0);
  // Text is not counted among the children, so br is child 0 of the first p although blank text
  // stands before it.
  PVNode* br = d->ChildAt(0)->ChildAt(0);
  // An empty element has one tag: the start label carries the slash and the end label is empty.
  EXPECT_EQ(editor.GetTagLabel(br, true), u"br/");
  EXPECT_EQ(editor.GetTagLabel(br, false), u"");
  // Spaces, line feeds, tabs and a br still count as blank; a single letter does not.
  EXPECT_TRUE(editor.IsBlankContent(d->ChildAt(0)));
  EXPECT_FALSE(editor.IsBlankContent(d->ChildAt(1)));
  EXPECT_TRUE(editor.CanShowAsLabel(d->ChildAt(1)));
  pvSetUserInterface(nullptr);
}

// Records the document macros run.
class MacroHost : public PVEngineHost {
public:
  std::u16string GetProductText(int) const override { return u""; }
  // Notes the name and reports the macro as run, so the editor sees success without a macro being
  // carried out.
  bool RunNamedMacro(std::u16string_view name) override {
    ran.push_back(pvToUtf8(std::u16string(name)));
    return true;
  }
  std::vector<std::string> ran;
};

// A schema's element names show as the document binds their namespace:
// bare in its default namespace (the schema itself binds the prefix "o"),
// with the document's own prefix where it gives one, in the labels and in
// the names listed for the whole document.
TEST(ElementLabels, SchemaNamesFollowTheDocumentsNamespaceBindings) {
  PVHeadlessUserInterface ui{false};
  pvSetUserInterface(&ui);
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "qn_element_label_prefixes";
  // The folder name is fixed, so the remains of an interrupted run are cleared before the files
  // are copied.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  for (const char* name : {"orders.xml", "orders.xsd", "order-types.xsd", "xml.xsd", "catalog.xml"})
    std::filesystem::copy_file(std::filesystem::path(QN_TESTDATA) / "schema" / name, folder / name);
  // Keeps cached data inside the test's folder, away from the user's own cache. It is set before
  // the catalog is loaded and a document is opened.
  setenv("XDG_CACHE_HOME", (folder / "cache").c_str(), 1);
  pvXmlCatalogs().Load({pvFromUtf8((folder / "catalog.xml").string())});
  // The same orders with every element under the prefix "p".
  std::ifstream in(folder / "orders.xml");
  // The extra parentheses around the first argument keep the line from being read as the
  // declaration of a function.
  const std::string orders((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string prefixed;
  // Copies the text and adds "p:" after each "<" or "</" that a lower-case letter follows:
  // "<orders" becomes "<p:orders" and "</orders" becomes "</p:orders". Declarations, comments and
  // instructions go through unchanged, since "!" or "?" follows their "<".
  for (std::size_t at = 0; at < orders.size(); ++at) {
    prefixed += orders[at];
    if (orders[at] != '<') continue;
    // Copies the slash and steps past it, so the letter test below looks at the name.
    if (orders.compare(at + 1, 1, "/") == 0) prefixed += orders[++at];
    if (at + 1 < orders.size() && orders[at + 1] >= 'a' && orders[at + 1] <= 'z') prefixed += "p:";
  }
  // Six characters, "xmlns=", give way to the eight of "xmlns:p=". The step of 9 also passes the
  // quote that follows, so the search goes on inside the value.
  for (std::size_t at = 0; (at = prefixed.find("xmlns=\"", at)) != std::string::npos; at += 9)
    prefixed.replace(at, 6, "xmlns:p=");
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // loop opens it.
  std::ofstream(folder / "prefixed.xml") << prefixed;

  struct Case {
    const char* file;
    const char* shown;
  };
  for (const Case& c : {Case{"orders.xml", "orders"}, Case{"prefixed.xml", "p:orders"}}) {
    SCOPED_TRACE(c.file);
    // Made inside the loop, so each editor is gone before the next file is opened and before the
    // catalogs are cleared and the folder is removed.
    PVDocEditor editor;
    edtest::open(editor, (folder / c.file).string());
    PVNode* root = editor.GetDocument()->GetRoot()->FirstElementChild();
    ASSERT_NE(root, nullptr);
    const PVInt16 id = root->GetElementId();
    // The same name is expected with the element as context, with no context for the document as a
    // whole, and from a child that inherits the binding.
    EXPECT_EQ(pvToUtf8(editor.GetElementLabel(id, root)), c.shown);
    EXPECT_EQ(pvToUtf8(editor.GetElementLabel(id, nullptr)), c.shown);
    EXPECT_EQ(pvToUtf8(editor.GetPrefixedElementName(id, root->FirstElementChild())), c.shown);
  }
  // The catalogs and the environment variable belong to the whole process and would carry over
  // into later tests.
  pvXmlCatalogs().Clear();
  unsetenv("XDG_CACHE_HOME");
  std::filesystem::remove_all(folder);
  pvSetUserInterface(nullptr);
}

TEST_F(ElementNamesTest, FoldingFollowsTheViewOptions) {
  // <para><!--...--></para>: the fifth child of the article.
  PVNode* comment = Para(4)->ChildAt(0);
  ASSERT_EQ(comment->GetKind(), kKindComment);
  // The caret is placed inside the comment, so that folding has to move it out.
  editor.SetSelection(PVCaretPos(PVSpan(comment, 2, 2), &editor, false));
  PVViewOptions& options = editor.GetViewOptions();
  options.tagsWanted = true;
  options.showComments = true;
  EXPECT_FALSE(editor.ShouldFold(comment));
  // The normal view folds comments; a caret inside one goes after it.
  options.tagsWanted = false;
  // True means that at least one node changed; the repeated call further down finds the tree as
  // wanted and returns false.
  EXPECT_TRUE(editor.ApplyFolding());
  EXPECT_FALSE(comment->IsShown());
  EXPECT_EQ(editor.GetSelection()->GetContainer(), Para(4));
  // The comment takes one position in its parent, so the place behind it is its anchor plus one: a
  // comment at offset 0 leaves the caret at 1.
  EXPECT_EQ(editor.GetSelection()->GetStart(), comment->GetAnchor() + 1);
  EXPECT_FALSE(editor.ApplyFolding());  // nothing left to change
  EXPECT_FALSE(editor.SetShown(comment, false));
  // In source mode nothing is folded.
  options.sourceMode = true;
  EXPECT_FALSE(editor.ShouldFold(comment));
  options.sourceMode = false;
  options.tagsWanted = true;
  // The toggle folds and unfolds by itself; no call of ApplyFolding is needed after it.
  editor.ToggleShowComments();  // on -> off: folded with tags too
  EXPECT_FALSE(comment->IsShown());
  editor.ToggleShowComments();
  EXPECT_TRUE(comment->IsShown());
  EXPECT_EQ(editor.GetViewMode(), 2);
}

TEST_F(ElementNamesTest, ActivationRunsTheDocumentMacros) {
  // The host is declared before the engine that points to it. The editor is not handed either of
  // them and reaches the host through the running engine.
  MacroHost host;
  PVEngineBase engine{&host};
  EXPECT_TRUE(editor.OnDocumentActivate());
  EXPECT_TRUE(editor.OnDocumentDeactivate());
  // One macro for each call, in the order of the calls.
  EXPECT_EQ(host.ran, (std::vector<std::string>{"On_Document_Activate", "On_Document_Deactivate"}));
  EXPECT_EQ(editor.GetWatchWord(), 1);
}

}  // namespace
