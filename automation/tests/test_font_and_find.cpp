// The Font and Find objects over a small page: the markup members send their
// toolbar commands only when the state must change, read FONT attributes of
// HTML pages only, and act on a Range when they came from one; Execute sets
// the find and replace pane for its run and puts the user's fields back.
#include "automation/find/pvfindobj.h"
#include "automation/font/pvfontobj.h"

#include "automation/range/pvrangeobj.h"
#include "automation/selection/pvselectionobj.h"
#include "automation/tests/dom_test_support.h"
#include "automation/tests/link_site.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/host/pvdocsite.h"
#include "engine/host/pvenginehost.h"
#include "engine/host/pvengineservices.h"
#include "engine/tests/idle_doc_commands.h"
#include "base/encoding/pvqname.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvdocroot.h"
#include "platform/com/pvvariant.h"
#include "panes/find/pvfindreplacepane.h"

#include <string>
#include <vector>

namespace {

using namespace domtest;

class Host final : public LinkSiteHost {
public:
  explicit Host(PVDocLink& link) : LinkSiteHost(link, u"page.xml") {}
};

// Serves the tests' own pane to the Find object, so a test can fill its fields beforehand and read
// them afterwards. Clearing withPane plays an application that has no pane, which Execute answers
// with S_FALSE.
class PaneProvider final : public IdleDocCommands {
public:
  PVFindPaneAccess* GetFindPane() override { return withPane ? &pane : nullptr; }
  PVFindReplacePane pane{6, nullptr};
  bool withPane = true;
};

// The title holds "one" ahead of the first paragraph, so a search from the top meets it first
// unless a constraint rules it out. The outer font has the face and color, the inner one the size
// and an empty face. No whitespace stands between the elements, which the helpers that step from
// sibling to sibling rely on.
constexpr char kPage[] =
    "<?xml version=\"1.0\"?><!DOCTYPE html [<!ELEMENT html (head, body)><!ELEMENT head (title)>"
    "<!ELEMENT title (#PCDATA)><!ELEMENT body (p*)><!ELEMENT p (#PCDATA|b|font)*><!ELEMENT b (#PCDATA|font)*>"
    "<!ELEMENT font (#PCDATA|b|font)*><!ATTLIST font face CDATA #IMPLIED size CDATA #IMPLIED color CDATA #IMPLIED>]>"
    "<html><head><title>one title</title></head><body>"
    "<p>one <b>bold</b></p>"
    "<p><font face=\"Serif\" color=\"red\"><font size=\"4\" face=\"\">two</font></font></p>"
    "</body></html>";

// A document whose root is not html, for the case where FONT attributes are not read.
constexpr char kArticle[] =
    "<?xml version=\"1.0\"?><!DOCTYPE article [<!ELEMENT article (para*)><!ELEMENT para (#PCDATA)>]>"
    "<article><para>plain</para></article>";

class FontAndFind : public DomFixture {
protected:
  void SetUp() override {
    DomFixture::SetUp();
    Load(kPage);
    // A global that points into this fixture, so TearDown clears it before the base fixture is
    // taken down.
    gActiveEditor = &editor;
    engine.SetDocCommandProvider(&provider);
    ASSERT_EQ(pvCreateAutomationObject<PVSelectionObj>(IID_Selection, selection.PutVoid(), &editor), S_OK);
  }
  void TearDown() override {
    gActiveEditor = nullptr;
    DomFixture::TearDown();
  }
  PVNode* Body() const {
    // Goes from the root to html, then head, then head's next sibling.
    return editor.GetDocument()->GetRoot()->FirstElementChild()->FirstElementChild()->GetNext();
  }
  // Counts siblings from zero without a check for the end, so n must be 0 or 1 on kPage.
  PVNode* P(int n) const {
    PVNode* node = Body()->FirstElementChild();
    for (int i = 0; i < n; ++i) node = node->GetNext();
    return node;
  }
  PVNode* Bold() const { return P(0)->FirstElementChild(); }
  PVNode* InnerFont() const { return P(1)->FirstElementChild()->FirstElementChild(); }
  PVComPtr<IDispatch> Object(IDispatch* of, const char16_t* member) {
    Answer made = call(of, member);
    EXPECT_EQ(made.hr, S_OK);
    return std::move(made.node);
  }
  // Earlier commands are dropped first, so the answer holds just what this put sent. An empty list
  // means the put succeeded without sending a command.
  std::vector<PVInt32> Sent(IDispatch* font, const char16_t* member, LONG state) {
    editor.commands.clear();
    EXPECT_EQ(call(font, member, {pvVariantLong(state)}, DISPATCH_PROPERTYPUT).hr, S_OK);
    return editor.commands;
  }
  // Execute with find text, replacement, constraint, then the options in
  // the member's order (case, whole words, patterns, forward, wrap), the
  // action and whether the pane keeps the macro's search.
  Answer Execute(IDispatch* find, const char16_t* text, const char16_t* constraint, LONG action = 0,
                 bool keep = false, bool forward = true) {
    // The replacement is always empty, the three matching options are off and wrapping is on. A
    // test that lets the pane keep the macro's search finds these values in it.
    return call(find, u"Execute",
                {str(text), str(u""), str(constraint), pvVariantBool(false), pvVariantBool(false), pvVariantBool(false),
                 pvVariantBool(forward), pvVariantBool(true), pvVariantLong(action), pvVariantBool(keep)});
  }
  // The offsets count into the container's own text, so a selection of P(0) from 0 to 3 reads
  // "one". The cast is unchecked, so the container has to be a PVContentNode.
  std::u16string SelectedText() const {
    const PVCaretPos* s = editor.GetSelection();
    auto* content = static_cast<const PVContentNode*>(s->GetContainer());
    return std::u16string(content->GetText() + s->GetStart(), s->GetEnd() - s->GetStart());
  }

  // The order matters: host is built from the base fixture's link, and engine from the address of
  // host.
  Host host{link};
  PVEngineServices engine{&host};
  PaneProvider provider;
  PVComPtr<IDispatch> selection;
  TextArgs str;
};

TEST_F(FontAndFind, MarkupIsSentOnlyWhenTheStateMustChange) {
  PVComPtr<IDispatch> font = Object(selection.Get(), u"Font");
  editor.SelectSpan(PVSpan(Bold(), 1, 2));
  EXPECT_EQ(call(font.Get(), u"Bold").value.lVal, -1) << "inside reads -1, not 1";
  EXPECT_EQ(call(font.Get(), u"Italic").value.lVal, 0);
  const struct {
    // Inside bold text, -1 and 1 ask for what is already so and send nothing, 0 has to switch it
    // off, and 3 toggles whatever the state. The cases share one selection, and 1 still sends
    // nothing after the toggle, so the command did not change the bold state here.
    LONG state;
    std::vector<PVInt32> sent;
  } inside[] = {{-1, {}}, {3, {20403}}, {1, {}}, {0, {20403}}};
  for (const auto& c : inside) EXPECT_EQ(Sent(font.Get(), u"Bold", c.state), c.sent) << "inside, state " << c.state;

  editor.SelectSpan(PVSpan(P(0), 0, 1));
  EXPECT_EQ(call(font.Get(), u"Bold").value.lVal, 0);
  // Switching on sends the same command that switching off sends inside bold text. As it only
  // toggles, sending it when the state is already right would reverse that state, which is why the
  // member checks first.
  EXPECT_EQ(Sent(font.Get(), u"Bold", -1), (std::vector<PVInt32>{20403}));
  EXPECT_TRUE(Sent(font.Get(), u"Bold", 0).empty());
  EXPECT_EQ(Sent(font.Get(), u"Citation", -1), (std::vector<PVInt32>{20406}));
  editor.commands.clear();
  EXPECT_EQ(call(font.Get(), u"Grow").hr, S_OK);
  EXPECT_EQ(call(font.Get(), u"Shrink").hr, S_OK);
  EXPECT_EQ(editor.commands, (std::vector<PVInt32>{20410, 20407}));
}

TEST_F(FontAndFind, FontAttributesComeFromTheEnclosingFontElements) {
  PVComPtr<IDispatch> font = Object(selection.Get(), u"Font");
  // Each attribute is looked for on its own, from the inner FONT outwards: the size is found on
  // the inner one, the color only on the outer one.
  editor.SelectSpan(PVSpan(InnerFont(), 0, 1));
  auto text = [&](const char16_t* member) {
    Answer answer = call(font.Get(), member);
    EXPECT_EQ(answer.hr, S_OK);
    // Tells an answer without text from a string, so the cases below can expect "null".
    return answer.value.vt == VT_BSTR ? pvToUtf8(pvBstrView(answer.value.bstrVal)) : std::string("null");
  };
  EXPECT_EQ(text(u"name"), "Serif") << "an empty FACE on the inner FONT goes on to the outer one";
  EXPECT_EQ(text(u"Size"), "4");
  EXPECT_EQ(text(u"Color"), "red");
  editor.SelectSpan(PVSpan(P(0), 0, 1));
  EXPECT_EQ(text(u"name"), "null") << "no FONT element around the selection";

  // The same Font object is asked again after the page is replaced, so it has to answer for the
  // document that is open now.
  Load(kArticle);
  editor.SelectSpan(PVSpan(editor.GetDocument()->GetRoot()->FirstElementChild()->FirstElementChild(), 0, 1));
  EXPECT_EQ(text(u"name"), "null") << "not an HTML page";
  EXPECT_EQ(text(u"Color"), "null");
}

TEST_F(FontAndFind, AFontOfARangeDecidesByTheSelectionAndActsOnTheRange) {
  // The toggle needs to know which element stands for bold before it can surround text with it.
  editor.GetDocument()->GetDocType()->SetBoldElement(PVQName(u"*", u"b"));
  editor.SelectSpan(PVSpan(P(0), 0, 3));
  // The Range takes its place from the selection at this moment, the word "one". The selection
  // then moves into the bold text, so the two disagree for the rest of the test.
  PVComPtr<IDispatch> range = Object(Document(), u"Range");
  PVComPtr<IDispatch> font = Object(range.Get(), u"Font");
  editor.SelectSpan(PVSpan(Bold(), 0, 1));
  EXPECT_TRUE(Sent(font.Get(), u"Bold", -1).empty()) << "the user's selection is already bold";
  // State 3 toggles without regard to the current state, so the command goes out and the Range's
  // "one" gets its own b element.
  const std::vector<PVInt32> toggled = Sent(font.Get(), u"Bold", 3);
  ASSERT_FALSE(toggled.empty());
  EXPECT_EQ(toggled.front(), 20403) << "the toggle, then the surround it runs";
  EXPECT_NE(written(*editor.GetDocument()).find("<p><b>one</b> <b>bold</b></p>"), std::string::npos)
      << written(*editor.GetDocument());
  EXPECT_EQ(SelectedText(), u"b") << "the user's selection stays in the first bold text";
}

TEST_F(FontAndFind, ConstraintsBecomeTagPatterns) {
  const struct {
    // Text with both brackets is kept and empty text stays empty; anything else is wrapped whole.
    // A single bracket therefore ends up doubled, as "<P" becomes "<<P>", and letter case is left
    // alone.
    const char16_t* given;
    const char16_t* used;
  } cases[] = {{u"", u""}, {u"P", u"<P>"}, {u"<P>", u"<P>"}, {u"<P", u"<<P>"}, {u"p>", u"<p>>"}};
  for (const auto& c : cases) EXPECT_EQ(pvNormalizeConstraint(c.given), c.used) << pvToUtf8(c.given);

  PVComPtr<IDispatch> find = Object(selection.Get(), u"Find");
  // An empty selection at the start of the document, so the title's "one" would be the first match
  // without the constraint.
  editor.SelectSpan(PVSpan(editor.GetDocument()->GetRoot(), 0, 0));
  Answer found = Execute(find.Get(), u"one", u"p");
  ASSERT_EQ(found.hr, S_OK);
  EXPECT_EQ(found.value.boolVal, VARIANT_TRUE);
  EXPECT_EQ(editor.GetSelection()->GetContainer(), P(0)) << "the title's match lies outside <p>";
  EXPECT_EQ(SelectedText(), u"one");
  EXPECT_EQ(Execute(find.Get(), u"nowhere", u"").value.boolVal, VARIANT_FALSE);
}

TEST_F(FontAndFind, ThePaneKeepsTheUsersSearchUnlessTheMacroAsks) {
  PVFindReplacePane& pane = provider.pane;
  // The user's settings differ from what Execute will set in all five fields: other texts, another
  // constraint, backward on and wrap off. A field that is not put back would show.
  pane.SetFindText(u"user's");
  pane.SetReplaceText(u"theirs");
  pane.SetConstraintText(u"<title>");
  pane.SetCheck(PVFindReplacePane::kBackward, true);
  pane.SetCheck(PVFindReplacePane::kWrap, false);
  PVComPtr<IDispatch> find = Object(selection.Get(), u"Find");
  editor.SelectSpan(PVSpan(editor.GetDocument()->GetRoot(), 0, 0));

  ASSERT_EQ(Execute(find.Get(), u"bold", u"").value.boolVal, VARIANT_TRUE);
  EXPECT_EQ(pane.GetFindText(), u"user's");
  EXPECT_EQ(pane.GetReplaceText(), u"theirs");
  EXPECT_EQ(pane.GetConstraintEntry(), u"<title>");
  EXPECT_TRUE(pane.IsChecked(PVFindReplacePane::kBackward));
  EXPECT_FALSE(pane.IsChecked(PVFindReplacePane::kWrap));

  // The first search moved the selection, so it goes back to the start for the second one.
  editor.SelectSpan(PVSpan(editor.GetDocument()->GetRoot(), 0, 0));
  ASSERT_EQ(Execute(find.Get(), u"bold", u"b", 0, true).value.boolVal, VARIANT_TRUE);
  EXPECT_EQ(pane.GetFindText(), u"bold");
  EXPECT_EQ(pane.GetReplaceText(), u"");
  // The pane keeps the constraint in its normalized form, not as the macro gave it.
  EXPECT_EQ(pane.GetConstraintEntry(), u"<b>");
  // The pane stores the direction the other way round: a forward search leaves kBackward
  // unchecked.
  EXPECT_FALSE(pane.IsChecked(PVFindReplacePane::kBackward));
  EXPECT_TRUE(pane.IsChecked(PVFindReplacePane::kWrap));
}

TEST_F(FontAndFind, ExecuteRefusals) {
  PVComPtr<IDispatch> find = Object(selection.Get(), u"Find");
  editor.commands.clear();
  // An action number that Execute does not know is no error: the call succeeds, sends no command
  // and leaves the result empty.
  Answer unknown = Execute(find.Get(), u"one", u"", 4);
  EXPECT_EQ(unknown.hr, S_OK);
  EXPECT_EQ(unknown.value.vt, VT_EMPTY) << "the result stays unset";
  EXPECT_TRUE(editor.commands.empty());

  provider.withPane = false;
  EXPECT_EQ(Execute(find.Get(), u"one", u"").hr, S_FALSE);
  provider.withPane = true;

  // A Range cut off from its document: nothing runs and the pane is the user's again.
  provider.pane.SetFindText(u"user's");
  editor.SelectSpan(PVSpan(P(0), 0, 1));
  PVComPtr<IDispatch> range = Object(Document(), u"Range");
  // The Find object is made while the document is open, and only then is the document closed under
  // its Range.
  PVComPtr<IDispatch> bound = Object(range.Get(), u"Find");
  Close();
  // The macro asks the pane to keep its search, yet the user's text is put back because the search
  // never ran.
  Answer invalid = Execute(bound.Get(), u"one", u"", 0, true);
  EXPECT_EQ(invalid.hr, DISP_E_EXCEPTION);
  EXPECT_EQ(invalid.error, u"Error: invalid Range object");
  EXPECT_EQ(provider.pane.GetFindText(), u"user's");
  editor.SetDocument(new PVDocument);
}

TEST_F(FontAndFind, AFindOfARangeMovesTheRangeNotTheSelection) {
  editor.SelectSpan(PVSpan(P(0), 0, 0));
  PVComPtr<IDispatch> range = Object(Document(), u"Range");
  PVComPtr<IDispatch> find = Object(range.Get(), u"Find");
  // Selects "one" in the title, away from the Range, so that a search moving the wrong one of the
  // two would show.
  editor.SelectSpan(PVSpan(editor.GetDocument()->GetRoot()->FirstElementChild()->FirstElementChild()->FirstElementChild(), 0, 3));
  ASSERT_EQ(Execute(find.Get(), u"two", u"").value.boolVal, VARIANT_TRUE);
  // The cast reads the Range's position directly; it holds because the document's Range member
  // makes a PVRangeObj.
  const PVCaretPos* position = static_cast<PVRangeObj*>(range.Get())->GetPosition();
  EXPECT_EQ(position->GetContainer(), InnerFont());
  EXPECT_EQ(position->GetStart(), 0u);
  EXPECT_EQ(position->GetEnd(), 3u);
  EXPECT_EQ(SelectedText(), u"one") << "the user's selection stays in the title";
}

}  // namespace
