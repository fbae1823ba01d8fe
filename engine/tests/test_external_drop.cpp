// Text and files dropped from other programs: the drop-text events around
// the text, which they may replace; a file on a frame; markup of the files,
// and the pictures' own placement when that markup cannot stand there.
#include <gtest/gtest.h>

#include "base/commands/pvoperation.h"
#include "editor_test_support.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/clipboard/pveditorclipboard.h"
#include "engine/clipboard/pvdropmarkup.h"
#include "engine/clipboard/pvexternaldrop.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "model/nodes/pvattrelement.h"
#include "parser/builders/pvfragmentreader.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Both kinds of event go into one list, so the order between them can be compared as well as their
// names.
struct EventHost : PVEngineHost {
  std::u16string GetProductText(int) const override { return u""; }
  bool RunNamedMacro(std::u16string_view name) override {
    events.emplace_back(name);
    // The replacement is written to the shared paste state during the document's own event, before
    // the text goes in. An empty replacement leaves the dropped text alone.
    if (name == u"On_Document_Before_DropText" && !replacement.empty()) pvPasteState().pastedText = replacement;
    return true;
  }
  bool FireEventMacro(std::u16string_view name, bool) override {
    events.emplace_back(name);
    return true;
  }
  std::vector<std::u16string> events;
  std::u16string replacement;
};

// Answers with as little as possible: a path serves as its own URL, and there is no markup for
// controls or applets.
struct PlainSources : PVDropMarkupSources {
  std::u16string UrlOf(std::u16string_view path) override { return std::u16string(path); }
  // False means the size is not known, so the expected img element has a src and no width or
  // height.
  bool ImageSize(std::u16string_view, PVUInt16&, PVUInt16&) override { return false; }
  std::optional<std::u16string> ControlMarkup(std::u16string_view) override { return std::nullopt; }
  std::u16string AppletMarkup(std::u16string_view) override { return {}; }
};

// HTML may hold either a FRAMESET or a BODY, and FRAME is empty with an optional SRC. The frame
// starts with "old.htm" so that a drop on it has a value to replace.
constexpr char kFramePage[] = R"(<!DOCTYPE HTML [
<!ELEMENT HTML (FRAMESET | BODY)>
<!ELEMENT FRAMESET (FRAME)*>
<!ELEMENT FRAME EMPTY>
<!ATTLIST FRAME SRC CDATA #IMPLIED>
<!ELEMENT BODY (P)*>
<!ELEMENT P (#PCDATA | B | A)*>
<!ELEMENT B (#PCDATA)>
<!ELEMENT A (#PCDATA)>
<!ATTLIST A HREF CDATA #IMPLIED>
]>
<HTML><FRAMESET><FRAME SRC="old.htm"/></FRAMESET></HTML>)";

class ExternalDrop : public testing::Test {
protected:
  // The fragment parser is a static setting of the editor class and is what turns dropped text
  // into nodes; TearDown takes it away again so that it does not reach other tests. The written
  // document is saved last, as the state to compare with.
  void SetUp() override {
    pvSetUserInterface(&ui);
    PVDocEditor::SetFragmentParser(pvReadMarkupFragment);
    edtest::open(*editor, edtest::testData("editing/images.html"));
    before = Now();
  }
  void TearDown() override {
    PVDocEditor::SetFragmentParser(nullptr);
    editor.reset();
    pvSetUserInterface(nullptr);
  }
  std::string Now() { return edtest::written(*editor->GetDocument()); }
  PVNode* Find(const char16_t* name, int skip = 0) { return edtest::find(*editor->GetDocument(), name, skip); }
  // Start and end are the same offset, so the selection is a bare caret.
  void Caret(PVNode* node, PVUInt32 offset) {
    editor->SetSelection(PVCaretPos(PVSpan(node, offset, offset), editor.get(), false));
  }
  static PVDroppedFile File(std::u16string path, PVDroppedFileKind kind) {
    PVDroppedFile file;
    file.path = std::move(path);
    file.kind = kind;
    return file;
  }

  PVHeadlessUserInterface ui{false};
  EventHost host;
  PVEngineBase engine{&host};
  std::unique_ptr<PVDocEditor> editor = std::make_unique<PVDocEditor>();
  std::string before;
};

TEST_F(ExternalDrop, TextGoesInAsMarkupBetweenTheDropTextEventsWhichMayReplaceIt) {
  // Offset 5 is just after "Hello". The dropped text brings its own leading space, and the space
  // before "world" is already in the document.
  Caret(Find(u"p"), 5);
  ASSERT_TRUE(pvDropTextOnDocument(*editor, u" <b>bold</b>"));
  EXPECT_NE(Now().find("<p>Hello <b>bold</b> world</p>"), std::string::npos) << Now();
  // In each phase the application's event comes before the document's, and both "before" events
  // come ahead of both "after" events.
  const std::vector<std::u16string> order = {u"On_Application_Document_Before_DropText", u"On_Document_Before_DropText",
                                             u"On_Application_Document_After_DropText", u"On_Document_After_DropText"};
  EXPECT_EQ(host.events, order);

  host.events.clear();
  // From here the host swaps the text during the "before" event, so "[replaced]" must arrive in
  // place of "dropped".
  host.replacement = u"[replaced]";
  Caret(Find(u"p"), 0);
  ASSERT_TRUE(pvDropTextOnDocument(*editor, u"dropped"));
  EXPECT_NE(Now().find("<p>[replaced]Hello"), std::string::npos) << Now();
}

TEST_F(ExternalDrop, TextThatCannotGoInRunsNoAfterEvents) {
  Caret(Find(u"title"), 0);
  EXPECT_FALSE(pvDropTextOnDocument(*editor, u"<p>no paragraphs in a title</p>"));
  EXPECT_EQ(Now(), before);
  // The two "before" events have run by the time the insertion is refused; the two "after" events
  // must not follow.
  EXPECT_EQ(host.events.size(), 2u);
}

TEST_F(ExternalDrop, PicturesWhoseMarkupCannotStandGoInAsTheirOwnElements) {
  // Upper-case markup is no XHTML: the pictures go in as img elements.
  PlainSources sources;
  Caret(Find(u"p"), 5);
  // The drop names the paragraph as its target, but the picture lands at the caret, between
  // "Hello" and " world".
  ASSERT_TRUE(pvDropFilesOnDocument(*editor, {File(u"/p/a.png", PVDroppedFileKind::kImage)}, Find(u"p"), sources));
  EXPECT_NE(Now().find("<p>Hello<img src=\"/p/a.png\"/> world</p>"), std::string::npos) << Now();
}

TEST_F(ExternalDrop, OneFileOnAFrameBecomesItsSource) {
  // This takes the place of the page opened in SetUp, so `before` no longer describes the
  // document.
  edtest::load(*editor, kFramePage);
  PlainSources sources;
  PVNode* frame = Find(u"FRAME");
  // An empty element has no content to put a caret in, so the caret goes into the frameset, while
  // the frame itself is passed as the target.
  Caret(frame->GetParent(), 0);
  ASSERT_TRUE(pvDropFilesOnDocument(*editor, {File(u"/site/new.htm", PVDroppedFileKind::kOther)}, frame, sources));
  const PVWChar* src = nullptr;
  ASSERT_TRUE(static_cast<PVAttrElement*>(frame)->GetAttrValueByString(u"SRC", editor->GetDocType(), &src));
  // The source is a file URL although PlainSources would give the bare path, so the prefix does
  // not come from UrlOf.
  EXPECT_EQ(std::u16string(src), u"file:///site/new.htm");
}

}  // namespace
