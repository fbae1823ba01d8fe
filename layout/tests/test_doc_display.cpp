// The display of a document editor over a recording surface: layout and
// painting in both views, the caret from the editor's selection, the
// first-draw event and drag selection.
#include "displaytestsupport.h"
#include "base/commands/pvcommand.h"
#include "base/commands/pvoperation.h"
#include "base/core/pvmessages.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/formats/pvimagesource.h"
#include "engine/formats/pvimageloader.h"
#include "engine/formats/pvformatrecords.h"
#include "engine/host/pvenginebase.h"
#include "engine/macros/pvmacrorecording.h"
#include "model/nodes/pvnodeproperty.h"
#include "engine/settings/pvstartupsettings.h"
#include "layout/display/pvdocdisplay.h"
#include "layout/flow/pviconitems.h"
#include "layout/root/pvlayoutroot.h"
#include "layout/tests/layouttestsupport.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvelement.h"
#include "model/nodes/pvnode.h"
#include "model/document/pvspan.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvdocroot.h"
#include "layout/boxes/pvtaglabelshape.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "style/pvcolortable.h"
#include "style/pvstyleengine.h"
#include "style/tests/styletestsupport.h"
#include "model/document/pvdocument.h"
#include "model/doctype/pvdoctype.h"
#include "model/customization/pvelementproperties.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <optional>

namespace {

// A click at a client point, pressed and released in place.
void clickAt(PVDocDisplay& display, PVInt32 x, PVInt32 y) {
  PVInputEvent press;
  press.kind = kInputLeftButton;
  press.SetModifier(PVInputEvent::kPress, true);
  press.clickCount = 1;
  press.x = x, press.y = y;
  display.HandleInputEvent(press);
  if (display.IsTracking()) display.OnDragRelease(x, y);
}

struct DocDisplayFixture : ::testing::Test {
  RecordedUi ui;
  RecordingDisplay surface;
  RecordingHost host;
  PVDocEditor editor;
  std::unique_ptr<PVDocDisplay> display;

  DocDisplayFixture() {
    editor.SetDocument(openDocument(styleData("docbook.xml")).release());
    display = std::make_unique<PVDocDisplay>(surface, pvFromUtf8(std::string(QN_DATA_DIR) + "/Display/docbookx.css"));
    display->Attach(&host);
    display->SetEditor(&editor);
  }
  ~DocDisplayFixture() override { display->Detach(); }

  // The client point where a painted text starts.
  std::pair<PVInt32, PVInt32> TextAt(const std::string& text) {
    PaintedTexts();
    for (const std::string& c : surface.calls) {
      const size_t quote = c.find(" \"" + text + "\"");
      if (c.rfind("text ", 0) != 0 || quote == std::string::npos) continue;
      const size_t comma = c.find(',');
      return {std::stoi(c.substr(5, comma - 5)), std::stoi(c.substr(comma + 1, quote - comma - 1))};
    }
    ADD_FAILURE() << text << " is not painted in " << ::testing::PrintToString(surface.calls);
    return {0, 0};
  }

  // The element (or text node) whose own text holds a word.
  PVNode* NodeWithText(std::u16string_view word) {
    PVNode* root = editor.GetDocument()->GetRoot();
    for (PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root)) {
      auto* c = pvNodeCast<PVContentNode>(n);
      if (c && std::u16string_view(c->GetText(), c->GetLength()).find(word) != std::u16string_view::npos) return n;
    }
    ADD_FAILURE() << pvToUtf8(std::u16string(word)) << " is in no node";
    return nullptr;
  }

  // The first client x on a row whose hit has a kind.
  std::optional<PVInt32> XOfHit(PVInt32 kind, PVInt32 y) {
    for (PVInt32 x = 0; x < host.width; ++x)
      if (display->GetLayoutRoot()->HitTest(x, y, false).info.kind == kind) return x;
    return std::nullopt;
  }

  int PaintedTexts() {
    surface.calls.clear();
    display->PaintRect(surface, PVRect16::FromXYWH(0, 0, host.width, host.height));
    return int(std::count_if(surface.calls.begin(), surface.calls.end(),
                             [](const std::string& c) { return c.rfind("text ", 0) == 0; }));
  }
};

TEST_F(DocDisplayFixture, LaysOutAndPaintsBothViews) {
  ASSERT_NE(display->GetLayoutRoot(), nullptr);
  const PVInt32 normal = display->GetContentHeight();
  EXPECT_GT(normal, 100);
  EXPECT_GT(PaintedTexts(), 5);
  TextAt("Styling");

  display->SetTagsOn(true);
  surface.calls.clear();
  display->PaintRect(surface, PVRect16::FromXYWH(0, 0, host.width, host.height));
  EXPECT_TRUE(std::any_of(surface.calls.begin(), surface.calls.end(),
                          [](const std::string& c) { return c.rfind("start-tag", 0) == 0; }));
  EXPECT_GE(display->GetContentHeight(), normal);
}

TEST_F(DocDisplayFixture, FirstPaintPostsTheFirstDrawMacroOnce) {
  PaintedTexts();
  PaintedTexts();
  ASSERT_EQ(host.posted.size(), 1u);
  EXPECT_EQ(host.posted[0]->command, kCmdRunEventMacro);
  EXPECT_EQ(host.posted[0]->text, u"On_Document_First_Draw");
  std::u16string ran;
  display->SetEventMacroRunner([&](const std::u16string& name) { ran = name; });
  PVInputEvent posted;
  posted.kind = kInputPostedCommand;
  posted.extra = host.posted[0];
  display->HandleInputEvent(posted);
  EXPECT_EQ(ran, u"On_Document_First_Draw");
}

// A window that has no height yet (the frame still being laid out) or is
// lower than the caret's line never scrolls the document's first line away;
// a paint of a window without height is not its first draw.
TEST_F(DocDisplayFixture, AWindowWithoutRoomForTheCaretLineKeepsTheOrigin) {
  for (const PVInt32 height : {0, 5}) {
    SCOPED_TRACE(height);
    host.height = height;
    display->ScrollCaretIntoView();
    display->PaintRect(surface, PVRect16::FromXYWH(0, 0, host.width, height));
    EXPECT_EQ(display->GetVisibleDocRect().top, 0);
    EXPECT_EQ(host.posted.size(), height == 0 ? 0u : 1u);
  }
  host.height = 400;
  PaintedTexts();
  display->ScrollCaretIntoView();
  EXPECT_EQ(display->GetVisibleDocRect().top, 0);
}

// The document's start shows its first line whole, even where the caret
// already stood there below the first element's top margin.
TEST(DocDisplayScrolling, DocumentStartScrollsToTheOriginAndEndToTheLastLine) {
  RecordedUi ui;
  RecordingDisplay surface;
  RecordingHost host;
  host.height = 120;
  PVDocEditor editor;
  editor.SetDocument(openDocument(styleData("docbook.xml")).release());
  auto owned = std::make_unique<PVDocDisplay>(surface, pvFromUtf8(std::string(QN_DATA_DIR) + "/Display/docbookx.css"));
  PVDocDisplay* display = owned.get();
  display->Attach(&host);
  editor.SetMainDisplay(std::move(owned));
  const auto dispatch = [&](PVInt32 id) {
    PVCommand command(id, nullptr);
    return pvDispatchCommand(editor, command);
  };
  for (const PVInt32 from : {5, 400}) {
    SCOPED_TRACE(from);
    display->ScrollToY(from);
    ASSERT_GT(display->GetVisibleDocRect().top, 0);
    ASSERT_TRUE(dispatch(170));
    EXPECT_EQ(display->GetVisibleDocRect().top, 0);
  }
  ASSERT_TRUE(dispatch(154));
  EXPECT_GE(display->GetVisibleDocRect().Bottom(), display->GetContentHeight() - 40);
  display->Detach();
  editor.SetMainDisplay(nullptr);
}

TEST_F(DocDisplayFixture, CaretRectangleFollowsTheSelectionAndBlinks) {
  display->RecomputeSelectionRects();
  ASSERT_EQ(display->GetSelectionRects().size(), 1u);
  EXPECT_GT(display->GetSelectionRects()[0].height, 0);
  display->ShowCaretNow();
  EXPECT_EQ(display->GetOverlayStyle(), 1);
  display->OnCaretTimer();
  EXPECT_EQ(display->GetOverlayStyle(), 0);
  display->OnCaretTimer();
  EXPECT_EQ(display->GetOverlayStyle(), 1);
}

// Ten seconds after the last input the caret stops blinking, shown, and
// the timer stops with it; the next input starts the blink again, and an
// input while it blinks counts the ten seconds afresh.
TEST_F(DocDisplayFixture, TheCaretStaysShownOnceQuietAndInputBlinksItAgain) {
  display->RecomputeSelectionRects();
  display->ShowCaretNow();
  display->SetActive(true);
  ASSERT_TRUE(host.timerRunning);
  PVInputEvent tick;
  tick.kind = kInputCaretTimer;
  PVInputEvent release;  // a button let go with no drag: input that does nothing else
  release.kind = kInputLeftButton;
  const int blinks = host.GetCaretBlinkTimeout() / host.GetCaretBlinkTime();
  for (int i = 0; i + 1 < blinks; ++i) display->HandleInputEvent(tick);
  EXPECT_TRUE(host.timerRunning);
  display->HandleInputEvent(tick);
  EXPECT_FALSE(host.timerRunning);
  EXPECT_FALSE(display->IsCaretBlinking());
  EXPECT_EQ(display->GetOverlayStyle(), 1);

  display->HandleInputEvent(release);
  EXPECT_TRUE(host.timerRunning);
  for (int i = 0; i + 2 < blinks; ++i) display->HandleInputEvent(tick);
  display->HandleInputEvent(release);
  for (int i = 0; i + 2 < blinks; ++i) display->HandleInputEvent(tick);
  EXPECT_TRUE(host.timerRunning);

  // Leaving the display hides the caret, blinking or not.
  for (int i = 0; i < blinks; ++i) display->HandleInputEvent(tick);
  ASSERT_FALSE(host.timerRunning);
  display->SetActive(false);
  EXPECT_EQ(display->GetOverlayStyle(), 0);
  display->HandleInputEvent(release);
  EXPECT_FALSE(host.timerRunning);
}

TEST_F(DocDisplayFixture, DragSelectsTextAndDoubleClickDragSelectsWords) {
  PVInputEvent press;
  press.kind = kInputLeftButton;
  press.SetModifier(PVInputEvent::kPress, true);
  press.clickCount = 1;
  const auto [x, y] = TextAt("Styling");
  press.x = x + 1, press.y = y + 2;
  display->HandleInputEvent(press);
  ASSERT_TRUE(display->IsTracking());
  display->OnDragMotion(x + 40, y + 4, true);
  display->OnDragRelease(x + 40, y + 4);
  const PVCaretPos* selection = editor.GetSelection();
  ASSERT_NE(selection, nullptr);
  EXPECT_FALSE(selection->IsCollapsed());
  EXPECT_FALSE(display->GetSelectionRects().empty());

  press.clickCount = 2;
  press.x = x + 20;  // inside "Styling"
  display->HandleInputEvent(press);
  display->OnDragRelease(x + 20, y + 2);
  EXPECT_EQ(editor.GetSelection()->GetStart(), 0u);
  EXPECT_EQ(editor.GetSelection()->GetEnd(), 7u);
}

// A recorded macro cannot replay the mouse: while recording, a press in the
// view moves nothing and warns, a beep and the message by turns.
TEST_F(DocDisplayFixture, WhileAMacroIsRecordedClicksOnlyWarn) {
  PVEngineBase engine{nullptr};
  engine.GetMacroRecording().StartRecording();
  const auto [x, y] = TextAt("Styling");
  const auto pressIn = [&, x = x, y = y] {
    PVInputEvent press;
    press.kind = kInputLeftButton;
    press.SetModifier(PVInputEvent::kPress, true);
    press.clickCount = 1;
    press.x = x + 1, press.y = y + 2;
    display->HandleInputEvent(press);
  };
  pressIn();
  EXPECT_FALSE(display->IsTracking());
  EXPECT_TRUE(ui.Shown().empty());  // the beep
  pressIn();
  ASSERT_EQ(ui.Shown().size(), 1u);
  EXPECT_EQ(ui.Shown()[0].text, pvLoadMessage(kMessageRecordingClick));

  display->OnMacroRecordingStarted();  // a new recording beeps first again
  pressIn();
  EXPECT_EQ(ui.Shown().size(), 1u);
  display->WarnClickWhileRecording(kMessageRecordingContextMenu);  // the right button takes its turn
  EXPECT_EQ(ui.Shown().size(), 2u);

  engine.GetMacroRecording().StopRecording();
  pressIn();
  EXPECT_TRUE(display->IsTracking());
  display->OnDragRelease(x + 1, y + 2);
}

// A word drag that leaves the anchor's node keeps whole words at both ends,
// forwards and backwards.
TEST_F(DocDisplayFixture, AWordDragIntoAnotherNodeKeepsWholeWordsAtBothEnds) {
  PVNode* root = editor.GetDocument()->GetRoot();
  // The text node holding a word, and the word's offset in it.
  const auto text = [&](std::u16string_view word, PVUInt32* at) -> PVNode* {
    for (PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root)) {
      auto* c = pvNodeCast<PVContentNode>(n);
      const size_t found = c ? std::u16string_view(c->GetText(), c->GetLength()).find(word) : std::u16string_view::npos;
      if (found == std::u16string_view::npos) continue;
      *at = PVUInt32(found);
      return n;
    }
    return nullptr;
  };
  // "stress" lies in an emphasis inside the paragraph that holds "words".
  PVUInt32 itemsAt = 0, wordsAt = 0;
  PVNode* items = text(u"stress", &itemsAt);
  PVNode* words = text(u"words.", &wordsAt);
  ASSERT_TRUE(items && words);
  ASSERT_NE(items, words);
  const auto point = [&](PVNode* node, PVUInt32 offset) {
    PVCaretPoint at;
    EXPECT_TRUE(display->GetCaretPoint(node, offset, true, nullptr, &at));
    return std::pair{at.x - display->GetScrollX(), at.y - display->GetScrollY() + 3};
  };
  struct Case {
    PVNode *from, *to;
    PVUInt32 fromOffset, toOffset;
  };
  // From inside "words" back to inside "stress", and the other way.
  for (const Case c : {Case{words, items, wordsAt + 2, itemsAt + 2}, Case{items, words, itemsAt + 2, wordsAt + 2}}) {
    const auto [x0, y0] = point(c.from, c.fromOffset);
    const auto [x1, y1] = point(c.to, c.toOffset);
    PVInputEvent press;
    press.kind = kInputLeftButton;
    press.SetModifier(PVInputEvent::kPress, true);
    press.clickCount = 2;
    press.x = x0, press.y = y0;
    display->HandleInputEvent(press);
    display->OnDragMotion(x1, y1, true);
    display->OnDragRelease(x1, y1);
    const PVCaretPos* selection = editor.GetSelection();
    ASSERT_NE(selection, nullptr);
    // The selection runs from the start of "stress" to the end of "words".
    PVSpan expected(items, itemsAt, itemsAt);
    expected.ExtendTo(words, wordsAt + 5, false);
    EXPECT_EQ(selection->GetContainer(), expected.GetContainer());
    EXPECT_EQ(selection->GetStart(), expected.GetStart());
    EXPECT_EQ(selection->GetEnd(), expected.GetEnd());
  }
}

// A drag from a title into the paragraph below it, or back up, takes both:
// the end's element is in the selection as well as the anchor's.
TEST_F(DocDisplayFixture, ADragFromOneBlockIntoTheNextTakesBoth) {
  PVNode* title = NodeWithText(u"Lists");
  PVNode* para = NodeWithText(u"Items ");
  ASSERT_TRUE(title && para);
  ASSERT_EQ(title->GetParent(), para->GetParent());
  const auto [tx, ty] = TextAt("Lists");
  const auto [px, py] = TextAt("Items");
  struct Case {
    PVInt32 x0, y0, x1, y1;
  };
  for (const Case c : {Case{tx + 8, ty + 3, px + 12, py + 3}, Case{px + 12, py + 3, tx + 8, ty + 3}}) {
    PVInputEvent press;
    press.kind = kInputLeftButton;
    press.SetModifier(PVInputEvent::kPress, true);
    press.clickCount = 1;
    press.x = c.x0, press.y = c.y0;
    display->HandleInputEvent(press);
    display->OnDragMotion(c.x1, c.y1, true);
    display->OnDragRelease(c.x1, c.y1);
    const PVCaretPos* selection = editor.GetSelection();
    EXPECT_EQ(selection->GetContainer(), title->GetParent()) << c.y0;
    EXPECT_EQ(selection->GetStart(), title->GetAnchor()) << c.y0;
    EXPECT_EQ(selection->GetEnd(), para->GetAnchor() + 1) << c.y0;
  }
}

// A press on a tag label of the tags-on view selects the element whole; the
// release keeps that selection. An end label leaves the active end at the
// element's start.
TEST_F(DocDisplayFixture, APressOnATagLabelSelectsItsElement) {
  display->SetTagsOn(true);
  const auto [x, y] = TextAt("stress");
  // The client x of a point on the emphasis' label of a kind, clear of its
  // icon and edges.
  PVNode* text = nullptr;
  PVUInt32 offset = 0;
  ASSERT_TRUE(display->PointToPosition(x + 2, y + 3, &text, &offset));
  PVNode* emphasis = text->GetParent();  // the text node's element
  PVNode* para = emphasis->GetParent();
  const auto labelAt = [&, y = y](PVInt32 kind) -> std::optional<PVInt32> {
    for (PVInt32 at = 0; at < host.width; ++at) {
      const PVHitInfo& info = display->GetLayoutRoot()->HitTest(at, y + 3, false).info;
      if (info.kind == kind && info.node == emphasis && info.x >= 16) return at;
    }
    return std::nullopt;
  };
  struct Case {
    PVInt32 kind, activeEnd;
  };
  for (const Case c : {Case{kHitStartTag, 1}, Case{kHitEndTag, 0}}) {
    const std::optional<PVInt32> at = labelAt(c.kind);
    ASSERT_TRUE(at.has_value()) << c.kind;
    PVInputEvent press;
    press.kind = kInputLeftButton;
    press.SetModifier(PVInputEvent::kPress, true);
    press.clickCount = 1;
    press.x = *at, press.y = y + 3;
    display->HandleInputEvent(press);
    display->OnDragRelease(*at, y + 3);
    const PVCaretPos* selection = editor.GetSelection();
    EXPECT_EQ(selection->GetContainer(), para) << c.kind;
    EXPECT_EQ(selection->GetStart(), emphasis->GetAnchor()) << c.kind;
    EXPECT_EQ(selection->GetEnd(), emphasis->GetAnchor() + 1) << c.kind;
    EXPECT_EQ(selection->GetActiveEnd(), c.activeEnd) << c.kind;
  }
}

// A press in the selection margin selects the text of its line: a title's
// line the title's text, a paragraph's first line that line only. In the
// tags-on view, where the labels stand on the line, a title's line selects
// the title element whole.
TEST_F(DocDisplayFixture, MarginPressesSelectTheTextOfTheirLines) {
  PVNode* title = NodeWithText(u"Styling notes");
  PVNode* para = NodeWithText(u"Items ");
  ASSERT_TRUE(title && para);
  const auto marginClick = [&](const std::string& word) {
    const PVInt32 y = TextAt(word).second + 3;
    const std::optional<PVInt32> x = XOfHit(kHitLeftOfLine, y);
    ASSERT_TRUE(x.has_value()) << word;
    clickAt(*display, *x, y);
  };
  marginClick("Styling");
  const PVCaretPos* selection = editor.GetSelection();
  EXPECT_EQ(selection->GetContainer(), title);
  EXPECT_EQ(selection->GetStart(), 0u);
  EXPECT_EQ(selection->GetEnd(), title->GetLength());

  // A window so narrow that the paragraph takes several lines.
  host.width = 150;
  display->GetLayoutRoot()->CheckWidth();
  marginClick("Items");
  selection = editor.GetSelection();
  EXPECT_EQ(selection->GetContainer(), para);
  EXPECT_EQ(selection->GetStart(), 0u);
  EXPECT_GT(selection->GetEnd(), 0u);
  EXPECT_LT(selection->GetEnd(), para->GetLength()) << "the first line, not the paragraph";

  host.width = 600;
  display->SetTagsOn(true);
  marginClick("Styling");
  selection = editor.GetSelection();
  EXPECT_EQ(selection->GetContainer(), title->GetParent());
  EXPECT_EQ(selection->GetStart(), title->GetAnchor());
  EXPECT_EQ(selection->GetEnd(), title->GetAnchor() + 1);
}

// An element type with a label colour of its own in the document type fills
// its tag labels with it; the others keep the settings' tag fill.
TEST_F(DocDisplayFixture, AnElementTypesLabelColourFillsItsLabels) {
  PVDocType* docType = editor.GetDocument()->GetDocType();
  const PVInt16 emphasis = docType->ElementIdByName(u"emphasis");
  ASSERT_GE(emphasis, 0);
  docType->MakeElementProperties(emphasis)->tagColor = u"FF0000";
  PVUInt16 pen = 0, red = 0;
  bool penGiven = false, redGiven = false;
  pvColorTable().DefinePair(u"", u"FF0000", &pen, &red, &penGiven, &redGiven);
  display->SetTagsOn(true);
  surface.tagFills.clear();
  PaintedTexts();
  const auto count = [&](PVUInt16 fill) { return std::count(surface.tagFills.begin(), surface.tagFills.end(), fill); };
  // Two emphasis elements, a start and an end label each.
  EXPECT_EQ(count(red), 4);
  EXPECT_GT(count(surface.labelColours.tagFill), 10);
  EXPECT_NE(surface.labelColours.tagFill, red);
}

// Applied options reach the editor's displays: a new tag background becomes
// the labels' fill.
TEST(LabelColourSettings, TheEditorsDisplaysTakeChangedSettings) {
  RecordedUi ui;
  RecordingDisplay surface;
  RecordingHost host;
  PVDocEditor editor;
  editor.SetDocument(openDocument(styleData("docbook.xml")).release());
  auto own = std::make_unique<PVDocDisplay>(surface, u"");
  own->Attach(&host);
  own->SetEditor(&editor);
  PVDocDisplay* display = own.get();
  editor.SetMainDisplay(std::move(own));
  PVStartupSettings& settings = pvSettings();
  const PVSettingText kept = settings.tag_icon_background_color;
  const PVUInt16 before = surface.labelColours.tagFill;
  settings.tag_icon_background_color = u"00FF00";
  editor.UpdateLabelColours();
  PVUInt16 pen = 0, green = 0;
  bool penGiven = false, greenGiven = false;
  pvColorTable().DefinePair(u"000000", u"00FF00", &pen, &green, &penGiven, &greenGiven);
  EXPECT_EQ(surface.labelColours.tagFill, green);
  EXPECT_NE(surface.labelColours.tagFill, before);
  settings.tag_icon_background_color = kept;
  editor.UpdateLabelColours();
  EXPECT_EQ(surface.labelColours.tagFill, before);
  display->Detach();
}

}  // namespace

namespace {

// A display that writes down the label commands it runs.
struct LabelDisplay : PVDocDisplay {
  using PVDocDisplay::PVDocDisplay;
  std::vector<PVInt32> commands;
  bool RunLabelCommand(PVInt32 command, PVNode*) override {
    commands.push_back(command);
    return true;
  }
};

TEST_F(DocDisplayFixture, StartTagIconsCollapseAndCollapsedLabelsExpand) {
  PVHitInfo hit;
  hit.kind = kHitStartTag;
  PVElement element(1);
  LabelDisplay labels(surface, u"");
  for (const auto& [x, expected] : std::vector<std::pair<PVInt32, PVInt32>>{{5, 1}, {14, 1}, {4, 0}, {15, 0}}) {
    hit.x = x;
    labels.commands.clear();
    EXPECT_EQ(labels.ClickLabelIcon(hit, &element), expected == 1) << x;
  }
  hit.x = 8;
  labels.commands.clear();
  labels.ClickLabelIcon(hit, &element);
  EXPECT_EQ(labels.commands, std::vector<PVInt32>{kCmdCollapseElement});
  element.SetFlags(0x10);  // shown collapsed
  labels.commands.clear();
  labels.ClickLabelIcon(hit, &element);
  EXPECT_EQ(labels.commands, std::vector<PVInt32>{kCmdExpandElement});
  hit.kind = kHitEndTag;  // end tags have no icon
  element.ClearFlags(0x10);
  EXPECT_FALSE(labels.ClickLabelIcon(hit, &element));
}

// The display shows the editor's records. Records the editor replaces are
// never painted after they went: inside an edit the old layout paints the
// old records, kept alive, and the inline-images switch lays out anew (a
// sanitizer build reads freed memory otherwise).
struct PictureDisplayFixture : ::testing::Test {
  RecordedUi ui;
  RecordingDisplay surface;
  RecordingHost host;
  SheetFolder folder;
  PVDocEditor editor;
  PVDocDisplay* display = nullptr;
  PVNode* img = nullptr;

  PictureDisplayFixture() {
    // A picture file's header is all the headless loader reads.
    const std::string png = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x08\x08\x02\0\0\0", 29);
    pvImageSettings().unavailableImage = folder.Write("unavailable.png", png);
    editor.SetDocument(openDocument(std::string(QN_TESTDATA) + "/valid/xhtml.xml").release());
    auto owned = std::make_unique<PVDocDisplay>(surface, pvFromUtf8(std::string(QN_DATA_DIR) + "/Display/xhtml1-strict.css"));
    display = owned.get();
    display->Attach(&host);
    editor.SetMainDisplay(std::move(owned));
    for (PVNode* n = editor.GetDocument()->GetRoot(); n && !img; n = n->NextInDocOrder())
      if (editor.IsHtmlImg(n)) img = n;
  }
  ~PictureDisplayFixture() override {
    display->Detach();
    editor.SetMainDisplay(nullptr);
    pvImageSettings() = PVImageSettings();
  }
  int PaintedPictures() {
    surface.calls.clear();
    display->PaintRect(surface, PVRect16::FromXYWH(0, 0, host.width, host.height));
    return int(std::count_if(surface.calls.begin(), surface.calls.end(),
                             [](const std::string& c) { return c.rfind("picture", 0) == 0; }));
  }
};

TEST_F(PictureDisplayFixture, ReplacedRecordsAreNeverPaintedAfterTheyWent) {
  ASSERT_NE(img, nullptr);
  EXPECT_EQ(PaintedPictures(), 1) << "the missing picture shows the unavailable one";
  PVNode* paragraph = img->GetParent();
  editor.BeginNodeChange(paragraph);
  editor.GetViewOptions().showInlineImages = false;
  editor.RebuildNodeFormat(img, PVDocEditor::RecordMode::kRebuild);
  EXPECT_EQ(editor.RetiredRecordCount(), 1u);
  EXPECT_EQ(PaintedPictures(), 1) << "an expose inside the edit paints the old layout";
  editor.EndNodeChange(paragraph);
  EXPECT_EQ(editor.RetiredRecordCount(), 0u);
  EXPECT_EQ(PaintedPictures(), 0);

  editor.GetViewOptions().showInlineImages = false;
  for (int expected : {1, 0, 1}) {
    PVCommand toggle(20203, nullptr);
    ASSERT_TRUE(pvDispatchCommand(editor, toggle));
    EXPECT_EQ(PaintedPictures(), expected);
    EXPECT_EQ(editor.RetiredRecordCount(), 0u);
  }
}

// A click on a picture selects its element, drawn as a frame 2 pixels
// outside the picture; a click on an element shown by a control selects
// nothing whole, and a control selected otherwise is not drawn.
TEST_F(PictureDisplayFixture, AClickOnAPictureSelectsItAsAFramedBox) {
  ASSERT_NE(img, nullptr);
  ASSERT_EQ(PaintedPictures(), 1);
  const auto pictureCall = std::find_if(surface.calls.begin(), surface.calls.end(),
                                        [](const std::string& c) { return c.rfind("picture", 0) == 0; });
  int l = 0, t = 0, w = 0, h = 0;
  ASSERT_EQ(std::sscanf(pictureCall->c_str(), "picture %d %d %d %d", &l, &t, &w, &h), 4);
  clickAt(*display, l + w / 2, t + h / 2);
  const PVCaretPos* selection = editor.GetSelection();
  EXPECT_EQ(selection->GetContainer(), img->GetParent());
  EXPECT_EQ(selection->GetStart(), img->GetAnchor());
  EXPECT_EQ(selection->GetEnd(), img->GetAnchor() + 1);
  EXPECT_EQ(display->GetSelectionRects(), (std::vector<PVDocRect>{{l - 2, t - 2, w + 4, h + 4}}));
  EXPECT_EQ(display->GetSelectionDrawKind(1), 1);
  EXPECT_EQ(display->GetOverlayStyle(), 1) << "shown at once";

  // The link shown by a control of 60 by 20 pixels.
  PVNode* link = img->GetParent()->GetFirstChild();
  while (link && !link->IsElement()) link = link->GetNext();
  ASSERT_NE(link, nullptr);
  ASSERT_EQ(link->SetPropertyData(kFormatInfoName, new PVControlRecord(u"Clock.Control", 60, 20)), nullptr);
  display->RebuildLayout();
  surface.calls.clear();
  display->PaintRect(surface, PVRect16::FromXYWH(0, 0, host.width, host.height));
  const auto frame = std::find_if(surface.calls.begin(), surface.calls.end(),
                                  [](const std::string& c) { return c.rfind("rectangle", 0) == 0; });
  ASSERT_NE(frame, surface.calls.end()) << ::testing::PrintToString(surface.calls);
  ASSERT_EQ(std::sscanf(frame->c_str(), "rectangle %d %d %d %d", &l, &t, &w, &h), 4);
  clickAt(*display, l + w / 2, t + h / 2);
  EXPECT_TRUE(editor.GetSelection()->IsCollapsed());
  editor.SelectSpan(PVSpan(link->GetParent(), link->GetAnchor(), link->GetAnchor() + 1));
  display->RecomputeSelectionRects();
  EXPECT_TRUE(display->GetSelectionRects().empty());
}

// The structure view's expand and collapse icons: a click on one collapses
// or expands its element there and starts no drag; a click beside it does not.
// A structure display with expand and collapse pictures of 9 by 9 pixels.
struct IconDisplay : PVDocDisplay {
  using PVDocDisplay::PVDocDisplay;
  PVFormatInfo* GetStructureIcon(PVStructureIcon icon) override {
    switch (icon) {
      case kIconPlus: return &plus;
      case kIconMinus: return &minus;
      case kIconLeaf: return &leaf;
      default: return nullptr;
    }
  }
  PVImage picture{9, 9};
  PVKind15PictureItem plus{&picture, true};
  PVKind15PictureItem minus{&picture, true};
  PVPlaceholderItem leaf{&plus};
};

// An editor over the DocBook sample, its main view with the DocBook sheet
// and a structure view of a display class and sheet, on recording surfaces.
template <class StructureDisplay>
struct StructureViewSample {
  explicit StructureViewSample(const char* sheet) {
    editor.SetDocument(openDocument(styleData("docbook.xml")).release());
    const std::string folder = std::string(QN_DATA_DIR) + "/Display/";
    auto mainOwned = std::make_unique<PVDocDisplay>(mainSurface, pvFromUtf8(folder + "docbookx.css"));
    mainDisplay = mainOwned.get();
    mainDisplay->Attach(&mainHost);
    editor.SetMainDisplay(std::move(mainOwned));
    auto owned = std::make_unique<StructureDisplay>(surface, pvFromUtf8(folder + sheet), kStructureDisplay);
    display = owned.get();
    display->Attach(&host);
    editor.SetSecondDisplay(std::move(owned));
  }
  ~StructureViewSample() {
    display->Detach();
    mainDisplay->Detach();
    editor.ReleaseDisplays();
  }
  // The rectangles of the pictures a paint of the whole view draws.
  std::vector<std::array<int, 4>> Pictures() {
    surface.calls.clear();
    display->PaintRect(surface, PVRect16::FromXYWH(0, 0, host.width, host.height));
    std::vector<std::array<int, 4>> at;
    for (const std::string& c : surface.calls) {
      std::array<int, 4> r{};
      if (std::sscanf(c.c_str(), "picture %d %d %d %d", &r[0], &r[1], &r[2], &r[3]) == 4) at.push_back(r);
    }
    return at;
  }
  // A left button press at a client point; the tracker it starts, if any.
  std::unique_ptr<PVMouseTracker> Press(int x, int y) {
    PVInputEvent event;
    event.kind = kInputLeftButton;
    event.SetModifier(PVInputEvent::kPress, true);
    event.clickCount = 1;
    event.x = x, event.y = y;
    return display->CreateMouseTracker(event, 1);
  }

  RecordedUi ui;
  RecordingDisplay surface, mainSurface;
  RecordingHost host, mainHost;
  PVDocEditor editor;
  PVDocDisplay* mainDisplay = nullptr;
  StructureDisplay* display = nullptr;
};

// An XHTML page's head and title are not displayed: in either view they
// paint neither text nor tag labels (a sheet that shows them paints both),
// and caret steps that follow the screen never stop inside them.
TEST(DisplayNone, HiddenElementsMakeNoLinesAndTakeNoCaret) {
  RecordedUi ui;
  SheetFolder folder;
  const std::string strict = readText(std::string(QN_DATA_DIR) + "/Display/xhtml1-strict.css");
  const std::string hides = "head, title, meta";
  ASSERT_NE(strict.find(hides), std::string::npos);
  std::string showing = strict;
  showing.replace(showing.find(hides), hides.size(), "meta");
  const std::u16string sheets[] = {pvFromUtf8(std::string(QN_DATA_DIR) + "/Display/xhtml1-strict.css"),
                                   folder.Write("showing.css", showing)};
  struct Painted {
    long notes = 0, startTags = 0;
  };
  Painted painted[2][2];  // [sheet][tags on]
  for (int sheet = 0; sheet < 2; ++sheet) {
    RecordingDisplay surface;
    RecordingHost host;
    PVDocEditor editor;
    editor.SetDocument(openDocument(std::string(QN_TESTDATA) + "/valid/xhtml.xml").release());
    auto owned = std::make_unique<PVDocDisplay>(surface, sheets[sheet]);
    PVDocDisplay& display = *owned;
    display.Attach(&host);
    editor.SetMainDisplay(std::move(owned));
    PVNode *head = nullptr, *h1 = nullptr;
    for (PVNode* n = editor.GetDocument()->GetRoot(); n; n = n->NextInDocOrder()) {
      const PVWChar* name = n->IsElement() ? editor.GetElementTypeName(n) : nullptr;
      if (name && std::u16string_view(name) == u"head") head = n;
      if (name && std::u16string_view(name) == u"h1") h1 = n;
    }
    ASSERT_TRUE(head && h1);
    for (const bool tagsOn : {false, true}) {
      display.SetTagsOn(tagsOn);
      surface.calls.clear();
      display.PaintRect(surface, PVRect16::FromXYWH(0, 0, host.width, host.height));
      for (const std::string& c : surface.calls) {
        painted[sheet][tagsOn].notes += c.rfind("text ", 0) == 0 && c.find("\"Notes\"") != std::string::npos;
        painted[sheet][tagsOn].startTags += c.rfind("start-tag", 0) == 0;
      }
      if (sheet == 1) continue;
      // From the heading's text back to the document's start.
      PVCaretPos caret(PVSpan(h1, 0, 0), &editor, true);
      for (int step = 0; step < 20; ++step) {
        caret.MoveBackward(true, true);
        EXPECT_FALSE(caret.GetContainer() == head || caret.GetContainer()->HasAncestor(head))
            << "tags on " << tagsOn << ", step " << step;
      }
    }
    display.Detach();
    editor.SetMainDisplay(nullptr);
  }
  for (const bool tagsOn : {false, true}) {
    EXPECT_EQ(painted[0][tagsOn].notes, 1) << "tags on " << tagsOn;  // the heading, not the title
    EXPECT_EQ(painted[1][tagsOn].notes, 2) << "tags on " << tagsOn;
  }
  EXPECT_EQ(painted[0][false].startTags, 0);
  EXPECT_GT(painted[0][true].startTags, 0);
  EXPECT_EQ(painted[0][true].startTags + 2, painted[1][true].startTags);
}

// A hidden element where a line breaks: its positions would show at the
// next line's start, a place of their own, yet a caret step passes over
// them.
TEST(DisplayNone, CaretStepsPassOverAHiddenElementAtALineBreak) {
  RecordedUi ui;
  RecordingDisplay surface;
  RecordingHost host;
  SheetFolder folder;
  PVDocEditor editor;
  editor.SetDocument(openDocument(pvToUtf8(folder.Write("doc.xml", R"(<?xml version="1.0"?>
<!DOCTYPE doc [
<!ELEMENT doc (p)*>
<!ELEMENT p (#PCDATA|h)*>
<!ELEMENT h (#PCDATA)>
]>
<doc><p>aaaa bbbb <h>hidden</h>cccc dddd</p></doc>)"))).release());
  auto owned = std::make_unique<PVDocDisplay>(surface, folder.Write("doc.css", "doc, p { display: block } h { display: none }"));
  PVDocDisplay& display = *owned;
  display.Attach(&host);
  editor.SetMainDisplay(std::move(owned));
  PVNode* p = editor.GetDocument()->GetRoot()->GetFirstChild()->GetFirstChild();
  while (p && !p->IsElement()) p = p->GetNext();
  ASSERT_TRUE(p && p->GetFirstChild());
  PVNode* hidden = p->GetFirstChild();
  const PVUInt32 at = hidden->GetAnchor();
  // The narrowest width that keeps the text before the hidden element on
  // the first line.
  PVCaretPoint before, after;
  bool broken = false;
  for (host.width = 40; host.width < 400 && !broken; host.width += 2) {
    display.GetLayoutRoot()->CheckWidth();
    broken = display.GetCaretPoint(p, at, false, nullptr, &before) &&
             display.GetCaretPoint(p, at + 1, true, nullptr, &after) && after.y != before.y;
  }
  ASSERT_TRUE(broken);
  PVCaretPos caret(PVSpan(p, at - 1, at - 1), &editor, true);
  for (int step = 0; step < 4; ++step) {
    caret.MoveForward(true, true);
    EXPECT_FALSE(caret.GetContainer() == hidden) << "step " << step << " at " << caret.GetStart();
  }
  EXPECT_EQ(caret.GetContainer(), p);
  display.Detach();
  editor.SetMainDisplay(nullptr);
}

TEST(StructureIcons, AClickOnAnExpandOrCollapseIconTogglesItsElementAsAnUndoStep) {
  StructureViewSample<IconDisplay> sample("docbookx.css");
  PVDocEditor& editor = sample.editor;
  IconDisplay& display = *sample.display;
  const auto pictures = [&] { return sample.Pictures(); };
  const auto press = [&](int x, int y) { return sample.Press(x, y); };
  const auto send = [&](PVInt32 id) {
    PVCommand command(id, nullptr);
    return pvDispatchCommand(editor, command);
  };
  const std::vector<std::array<int, 4>> before = pictures();
  ASSERT_FALSE(before.empty()) << ::testing::PrintToString(sample.surface.calls);
  const int height = display.GetContentHeight();
  const PVInt32 changes = editor.GetChangeCount();
  // The first icon is the outermost element's: collapsing it leaves one line.
  const std::array<int, 4> first = before.front();
  PVNode* outer = editor.GetDocument()->GetRoot()->GetFirstChild();
  while (outer && !outer->IsElement()) outer = outer->GetNext();
  ASSERT_NE(outer, nullptr);
  // Beside it the caret goes to the element's start: the sheet names no
  // structure icons and no start-only tags.
  EXPECT_EQ(press(first[0] + first[2] + 3, first[1] + 1), nullptr);
  EXPECT_TRUE(outer->HasFlags(0x200)) << "still expanded";
  EXPECT_EQ(editor.GetSelection()->GetContainer(), outer);
  EXPECT_EQ(editor.GetSelection()->GetStart(), 0u);
  EXPECT_EQ(editor.GetChangeCount(), changes);
  EXPECT_EQ(press(first[0] + 1, first[1] + 1), nullptr);
  EXPECT_FALSE(outer->HasFlags(0x200));
  EXPECT_LT(display.GetContentHeight(), height);
  const std::vector<std::array<int, 4>> collapsed = pictures();
  ASSERT_FALSE(collapsed.empty());
  EXPECT_EQ(press(collapsed.front()[0] + 1, collapsed.front()[1] + 1), nullptr);
  EXPECT_TRUE(outer->HasFlags(0x200));
  EXPECT_EQ(display.GetContentHeight(), height);

  // Each click was an undo step of its own; the document did not change.
  EXPECT_EQ(editor.GetChangeCount(), changes);
  ASSERT_TRUE(send(PVOperation::kUndoCommand));
  EXPECT_FALSE(outer->HasFlags(0x200));
  EXPECT_LT(display.GetContentHeight(), height);
  ASSERT_TRUE(send(PVOperation::kUndoCommand));
  EXPECT_TRUE(outer->HasFlags(0x200));
  EXPECT_EQ(display.GetContentHeight(), height);
}

TEST(StructureIcons, WithTheStructureSheetsAtRulesAPressBesideAnIconPutsTheCaretBeforeTheElement) {
  StructureViewSample<IconDisplay> sample("docbookx_structure.css");
  PVDocEditor& editor = sample.editor;
  ASSERT_TRUE(sample.display->HasStartOnlyTags());
  const std::vector<std::array<int, 4>> pictures = sample.Pictures();
  ASSERT_FALSE(pictures.empty()) << ::testing::PrintToString(sample.surface.calls);
  const std::array<int, 4> first = pictures.front();
  PVNode* outer = editor.GetDocument()->GetRoot()->GetFirstChild();
  while (outer && !outer->IsElement()) outer = outer->GetNext();
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(sample.Press(first[0] + first[2] + 3, first[1] + 1), nullptr);
  EXPECT_TRUE(outer->HasFlags(0x200));
  EXPECT_EQ(editor.GetSelection()->GetContainer(), outer->GetParent());
  EXPECT_EQ(editor.GetSelection()->GetStart(), outer->GetAnchor());
  EXPECT_TRUE(editor.GetSelection()->IsCollapsed());
}

// A structure display with all seven icons, each picture of a size of its
// own so that a painted picture names its icon.
struct AllIconsDisplay : PVDocDisplay {
  using PVDocDisplay::PVDocDisplay;
  PVFormatInfo* GetStructureIcon(PVStructureIcon icon) override {
    PVFormatInfo* icons[] = {&plus, &minus, &leaf, &openLeaf, &closedLeaf, &open, &closed};
    return icons[std::size_t(icon)];
  }
  PVImage plusPicture{9, 9}, minusPicture{9, 8}, openPicture{16, 14}, closedPicture{16, 13}, leafPicture{12, 18};
  PVKind15PictureItem plus{&plusPicture, true};
  PVKind15PictureItem minus{&minusPicture, true};
  PVPlaceholderItem leaf{&plus};
  PVPictureItem openLeaf{&leafPicture, true, 13}, closedLeaf{&leafPicture, true, 13};
  PVPictureItem open{&openPicture, true, 14}, closed{&closedPicture, true, 14};
};

// The plus or minus, the structure picture and the label of an element's
// line are drawn as one head, yet a point on each is on that icon: the
// icon drawn there, its element, the point relative to the icon. A click on
// the minus or on an open container closes the element, which then shows
// the plus and the closed container while another element of its name
// keeps the minus and the open one; a click on a leaf's picture selects the
// leaf, one on the room beside it puts the caret before the leaf.
TEST(StructureIcons, APointOnEachIconOfAnElementsHeadIsOnThatIcon) {
  StructureViewSample<AllIconsDisplay> sample("docbookx_structure.css");
  PVDocEditor& editor = sample.editor;
  AllIconsDisplay& display = *sample.display;
  const auto element = [&](std::u16string_view name, int nth) -> PVNode* {
    for (PVNode* n = editor.GetDocument()->GetRoot(); n; n = n->NextInDocOrder())
      if (n->IsElement() && name == editor.GetElementTypeName(n) && nth-- == 0) return n;
    return nullptr;
  };
  PVNode* first = element(u"section", 0);
  PVNode* second = element(u"section", 1);
  PVNode* title = element(u"title", 0);
  ASSERT_TRUE(first && second && title);
  // Each painted picture, hit in its middle: the icons of each element in order.
  struct Icon {
    const PVIconItem* item;
    std::array<int, 4> at;
  };
  const auto icons = [&] {
    std::map<const PVNode*, std::vector<Icon>> of;
    for (const std::array<int, 4>& r : sample.Pictures()) {
      const PVLayoutHit& hit = display.GetLayoutRoot()->HitTest(r[0] + r[2] / 2, r[1] + r[3] / 2, false);
      const std::string at = ::testing::PrintToString(r);
      if (!hit.iconItem || !hit.iconOwner) {
        ADD_FAILURE() << "no icon under the picture at " << at;
        continue;
      }
      EXPECT_EQ(hit.iconItem->GetWidth(), r[2]) << at;
      EXPECT_EQ(hit.iconItem->GetHeight(), r[3]) << at;
      const PVItemHit on{hit.iconItem->GetSubKind(), hit.iconItem, true, hit.info.x, hit.info.y};
      EXPECT_EQ(hit.iconItem->HitClass(on), PVIconItem::kOnItem) << at;
      of[hit.iconOwner].push_back({hit.iconItem, r});
    }
    return of;
  };
  const auto items = [](const std::vector<Icon>& drawn) {
    std::vector<const PVIconItem*> out;
    for (const Icon& icon : drawn) out.push_back(icon.item);
    return out;
  };
  const auto press = [&](int x, int y) { return sample.Press(x, y); };
  using Items = std::vector<const PVIconItem*>;
  std::map<const PVNode*, std::vector<Icon>> drawn = icons();
  EXPECT_EQ(items(drawn[first]), (Items{&display.minus, &display.open}));
  EXPECT_EQ(items(drawn[second]), (Items{&display.minus, &display.open}));
  EXPECT_EQ(items(drawn[title]), (Items{&display.openLeaf}));

  // The minus closes the first section.
  EXPECT_EQ(press(drawn[first][0].at[0] + 1, drawn[first][0].at[1] + 1), nullptr);
  EXPECT_FALSE(first->HasFlags(0x200));
  drawn = icons();
  EXPECT_EQ(items(drawn[first]), (Items{&display.plus, &display.closed}));
  EXPECT_EQ(items(drawn[second]), (Items{&display.minus, &display.open}));
  // The closed container opens it again, the open one closes the other.
  EXPECT_EQ(press(drawn[first][1].at[0] + 1, drawn[first][1].at[1] + 1), nullptr);
  EXPECT_TRUE(first->HasFlags(0x200));
  drawn = icons();
  EXPECT_EQ(press(drawn[second][1].at[0] + 1, drawn[second][1].at[1] + 1), nullptr);
  EXPECT_FALSE(second->HasFlags(0x200));
  drawn = icons();
  EXPECT_EQ(items(drawn[first]), (Items{&display.minus, &display.open}));
  EXPECT_EQ(items(drawn[second]), (Items{&display.plus, &display.closed}));

  // A leaf's picture selects the leaf; the room of a plus before it puts the
  // caret before the leaf.
  const std::array<int, 4> leafAt = drawn[title][0].at;
  EXPECT_EQ(press(leafAt[0] + 1, leafAt[1] + 1), nullptr);
  EXPECT_EQ(editor.GetSelection()->GetContainer(), title->GetParent());
  EXPECT_EQ(editor.GetSelection()->GetStart(), title->GetAnchor());
  EXPECT_EQ(editor.GetSelection()->GetEnd(), title->GetAnchor() + 1);
  const PVLayoutHit& room = display.GetLayoutRoot()->HitTest(leafAt[0] - 6, leafAt[1] + leafAt[3] - 4, false);
  EXPECT_EQ(room.iconItem, &display.leaf);
  EXPECT_EQ(room.iconOwner, title);
  EXPECT_EQ(press(leafAt[0] - 6, leafAt[1] + leafAt[3] - 4), nullptr);
  EXPECT_EQ(editor.GetSelection()->GetContainer(), title->GetParent());
  EXPECT_EQ(editor.GetSelection()->GetStart(), title->GetAnchor());
  EXPECT_TRUE(editor.GetSelection()->IsCollapsed());
}

}  // namespace

TEST(StructureLabels, AStartOnlySheetNamesEachBlockByItsStartTagAndDrawsNoOtherTag) {
  RecordedUi ui;
  PVDocEditor editor;
  editor.SetDocument(openDocument(styleData("docbook.xml")).release());
  const auto labels = [&](const char* sheet) {
    RecordingDisplay surface;
    RecordingHost host;
    PVDocDisplay display(surface, pvFromUtf8(std::string(QN_DATA_DIR) + "/Display/" + sheet), kStructureDisplay);
    display.Attach(&host);
    display.SetEditor(&editor);
    surface.calls.clear();
    display.PaintRect(surface, PVRect16::FromXYWH(0, 0, host.width, host.height));
    display.Detach();
    std::pair<int, int> named{0, 0};  // start tags, end tags with a label
    for (const std::string& c : surface.calls) {
      named.first += c.rfind("start-tag tag ", 0) == 0;
      named.second += c.rfind("end-tag /tag ", 0) == 0;
    }
    return named;
  };
  const std::pair<int, int> outline = labels("docbookx_structure.css");
  EXPECT_GT(outline.first, 5);
  EXPECT_EQ(outline.second, 0);
  // A sheet without the switch draws no labels in the structure view.
  EXPECT_EQ(labels("docbookx.css"), std::make_pair(0, 0));
}

TEST_F(DocDisplayFixture, TheTagsOnViewTakesItsOwnSheetAndGivesItBack) {
  SheetFolder folder;
  const std::u16string tagsOnSheet = folder.Write("tags.css", "para { display: none }");
  display->SetTagsOnSheet(tagsOnSheet);
  ASSERT_NE(display->GetStyleEngine(), nullptr);
  const std::u16string normal = display->GetStyleEngine()->GetSheetName();
  display->SetTagsOn(true);
  ASSERT_NE(display->GetStyleEngine(), nullptr);
  EXPECT_EQ(display->GetStyleEngine()->GetSheetName(), tagsOnSheet);
  display->SetTagsOn(false);
  EXPECT_EQ(display->GetStyleEngine()->GetSheetName(), normal);
  // The display's own sheet named again serves both views.
  display->SetTagsOnSheet(normal);
  display->SetTagsOn(true);
  EXPECT_EQ(display->GetStyleEngine()->GetSheetName(), normal);
}
