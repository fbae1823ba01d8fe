// The rest of a large document laid out in slices after its first screen:
// between slices the first screen answers and paints as before (other
// layouts' slices and paints selecting their own fonts meanwhile), the
// layout the slices end with equals one made at once, and an edit, a
// question past the first screen or the display's end stop the slices
// (those an edit stopped waiting for the edits to pause). Edits inside a
// first screen are followed in it, as a fresh first screen of the edited
// document shows it; edits past it drop it.
#include "layout/tests/editorviewsupport.h"
#include "base/commands/pvcommand.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditcommands.h"
#include "engine/operations/pvophistory.h"
#include "model/document/pvdocument.h"
#include "model/document/pvspan.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnode.h"
#include "style/tests/styletestsupport.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr std::chrono::nanoseconds kTinySlice{1};

// An article of many sections, each with a title, emphasis, a list, a note
// and a small table, as books have: runs of several fonts, and cells.
std::string longArticle(int sections) {
  std::string markup =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE article PUBLIC \"-//OASIS//DTD DocBook XML V4.5//EN\" "
      "\"http://www.oasis-open.org/docbook/xml/4.5/docbookx.dtd\">\n<article><title>Long</title>";
  for (int i = 0; i < sections; ++i)
    markup += "<section><title>Section " + std::to_string(i) +
              "</title><para>Items <emphasis>stress</emphasis> and <emphasis role=\"bold\">bold</emphasis> "
              "words of a paragraph long enough to wrap over a line or two.</para><itemizedlist><listitem><para>"
              "First</para></listitem></itemizedlist><note><title>Remember</title><para>See <filename>/etc/hosts"
              "</filename>.</para></note><informaltable><tgroup cols=\"2\"><tbody><row><entry>key</entry><entry>a "
              "<emphasis>value</emphasis></entry></row></tbody></tgroup></informaltable></section>";
  return markup + "</article>";
}

std::u16string nameOf(PVDocEditor& editor, const PVNode* node) {
  const PVWChar* name = node->IsElement() ? editor.GetElementTypeName(node) : nullptr;
  return name ? name : u"";
}

// The first element that holds text.
PVNode* firstTextHolder(PVDocEditor& editor) {
  for (PVNode* node = editor.GetDocument()->GetRoot(); node; node = node->NextInDocOrder())
    if (node->IsElement() && node->CanTakeText() && node->GetLength() > 0) return node;
  return nullptr;
}

struct SlicedLayoutFixture : ::testing::Test {
  RecordedUi ui;
  SheetFolder folder;
  PVDocEditor editor;
  EditorView main, structure, fresh;
  std::unique_ptr<PVDocDisplay> freshOwned;
  // First screens laid out afresh before each comparison.
  EditorView freshMain, freshStructure;
  std::unique_ptr<PVDocDisplay> freshMainOwned, freshStructureOwned;

  SlicedLayoutFixture() {
    editor.SetDocument(openDocument(pvToUtf8(folder.Write("long.xml", longArticle(400)))).release());
    auto mainOwned = std::make_unique<PVDocDisplay>(main.surface, displaySheet("docbookx.css"));
    main.display = mainOwned.get();
    main.display->Attach(&main.host);
    main.display->SetFirstScreenFirst(true);
    editor.SetMainDisplay(std::move(mainOwned));
    auto structureOwned =
        std::make_unique<PVDocDisplay>(structure.surface, displaySheet("docbookx_structure.css"), kStructureDisplay);
    structure.display = structureOwned.get();
    structure.display->Attach(&structure.host);
    structure.display->SetFirstScreenFirst(true);
    editor.SetSecondDisplay(std::move(structureOwned));
    freshOwned = std::make_unique<PVDocDisplay>(fresh.surface, displaySheet("docbookx.css"));
    fresh.display = freshOwned.get();
    fresh.display->Attach(&fresh.host);
    freshMainOwned = std::make_unique<PVDocDisplay>(freshMain.surface, displaySheet("docbookx.css"));
    freshStructureOwned = std::make_unique<PVDocDisplay>(freshStructure.surface,
                                                         displaySheet("docbookx_structure.css"), kStructureDisplay);
    for (auto [view, owned] :
         {std::pair{&freshMain, &freshMainOwned}, std::pair{&freshStructure, &freshStructureOwned}}) {
      view->display = owned->get();
      view->display->Attach(&view->host);
      view->display->SetFirstScreenFirst(true);
    }
  }
  ~SlicedLayoutFixture() override {
    freshMain.display->Detach();
    freshStructure.display->Detach();
    fresh.display->Detach();
    main.display->Detach();
    structure.display->Detach();
    editor.ReleaseDisplays();
  }

  // What the window shows at the top, painted in the window's size.
  std::string TopPicture() {
    main.surface.calls.clear();
    main.display->PaintRect(main.surface, PVRect16::FromXYWH(0, 0, main.host.width, main.host.height));
    std::string picture;
    for (const std::string& call : main.surface.calls) picture += call + "\n";
    return picture;
  }

  void ShowFirstScreens() {
    main.display->Refresh();
    structure.display->Refresh();
    ASSERT_TRUE(main.display->IsFirstScreenOnly());
    ASSERT_TRUE(structure.display->IsFirstScreenOnly());
  }

  void SliceAWhile() {
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(main.display->ContinueLayout(kTinySlice));
  }

  // A fresh display scrolled as the followed one is: a window's first paint
  // scrolls a caret out of its sight into the middle of it.
  void ScrollLike(EditorView& laidOut, const EditorView& followed) {
    laidOut.display->SetEditor(&editor);
    laidOut.display->ScrollToY(followed.display->GetScrollY());
    ASSERT_EQ(laidOut.display->GetScrollY(), followed.display->GetScrollY());
  }

  void ExpectLikeFreshLayout(const std::string& step) {
    ScrollLike(fresh, main);
    EXPECT_EQ(main.Picture(), fresh.Picture()) << step;
  }

  // What a view shows from some way above the caret down to the caret's
  // line: the paint, the hits at points of a grid and the caret's point.
  std::string AboveTheCaret(EditorView& view) {
    PVLayoutRoot& root = *view.display->GetLayoutRoot();
    const PVCaretPos& caret = *editor.GetSelection();
    const PVLayoutPoint point = root.PositionToPoint(caret.GetContainer(), caret.GetStart(), false, nullptr);
    const PVInt32 top = std::max(0, point.y - 300), bottom = point.y + point.height;
    std::string seen = "caret " + std::to_string(point.x) + "," + std::to_string(point.y) + "," +
                       std::to_string(point.height) + "\n";
    view.surface.calls.clear();
    const PVInt32 clientTop = top - view.display->GetScrollY();
    EXPECT_LE(std::abs(clientTop) + (bottom - top), 32767) << "a window scrolled beyond a paint's reach of the caret";
    view.display->PaintRect(view.surface,
                            PVRect16::FromXYWH(0, PVInt16(clientTop), view.host.width, PVInt16(bottom - top)));
    for (const std::string& call : view.surface.calls) seen += call + "\n";
    for (PVInt32 y = top; y < bottom; y += 7)
      for (PVInt32 x = 0; x < view.host.width; x += 23) {
        const PVLayoutHit& hit = root.HitTest(x, y, false);
        seen += std::to_string(x) + "," + std::to_string(y) + ": " +
                pvToUtf8(hit.node ? nameOf(editor, hit.node) : u"-") + " " + std::to_string(hit.offset) + " " +
                std::to_string(hit.info.kind) + "\n";
      }
    return seen;
  }

  // Both views show the document around the caret as displays that lay
  // out a first screen afresh do (the main view as the whole layout does,
  // where asked).
  void ExpectFirstScreensLikeFresh(const std::string& step, bool mainLikeWhole = false) {
    EditorView& freshOfMain = mainLikeWhole ? fresh : freshMain;
    for (auto [followed, laidOut] : {std::pair{&main, &freshOfMain}, std::pair{&structure, &freshStructure}}) {
      ScrollLike(*laidOut, *followed);
      ASSERT_EQ(AboveTheCaret(*followed), AboveTheCaret(*laidOut)) << step;
    }
  }

  // The line tables of both views: the same while the views follow edits in place.
  std::pair<PVUInt64, PVUInt64> LineTables() const { return {main.Lines(), structure.Lines()}; }

  bool Type(PVWChar c) { return pvTypeInto(editor, c); }
  bool Send(PVInt32 id) { return pvSendTo(editor, id); }
  void PlaceCaret(PVNode* node, PVUInt32 offset) {
    editor.SetSelection(PVCaretPos(PVSpan(node, offset, offset), &editor, false));
  }

  // The article's sections and the paragraph of each.
  std::vector<PVNode*> Sections() {
    std::vector<PVNode*> sections;
    PVNode* article = editor.GetDocument()->GetRoot()->GetFirstChild();
    while (article && !article->IsElement()) article = article->GetNext();
    for (PVNode* child = article ? article->GetFirstChild() : nullptr; child; child = child->GetNext())
      if (nameOf(editor, child) == u"section") sections.push_back(child);
    return sections;
  }
  PVNode* ParagraphOf(PVNode* section) {
    for (PVNode* child = section->GetFirstChild(); child; child = child->GetNext())
      if (nameOf(editor, child) == u"para") return child;
    return nullptr;
  }

  // Runs the main view's slices to their end, the other view's slices and a
  // paint of the first screen between them, at least so many of them.
  void SliceToTheEnd(const std::function<bool(PVDocDisplay&)>& slice, int leastSlices) {
    ShowFirstScreens();
    const std::string top = TopPicture();
    const PVUInt64 firstScreenLines = main.Lines();
    int slices = 0;
    while (slice(*main.display)) {
      ++slices;
      ASSERT_TRUE(main.display->IsFirstScreenOnly());
      ASSERT_EQ(main.Lines(), firstScreenLines);
      slice(*structure.display);
      main.surface.GetFontMetrics().SelectFont(0, 31, 1, 0x10);
      if (slices % 25 == 0) {
        ASSERT_EQ(TopPicture(), top) << "after slice " << slices;
      }
    }
    EXPECT_GE(slices, leastSlices);
    EXPECT_FALSE(main.display->IsFirstScreenOnly());
    EXPECT_EQ(TopPicture(), top);
    ExpectLikeFreshLayout("after the slices");
    while (slice(*structure.display)) {}
    EXPECT_FALSE(structure.display->IsFirstScreenOnly());
  }
};

TEST_F(SlicedLayoutFixture, SlicesEndInTheLayoutMadeAtOnce) {
  SliceToTheEnd([](PVDocDisplay& display) { return display.ContinueLayout(kTinySlice); }, 10);
}

// Slices that input waiting for the main loop ends early, wherever they are.
TEST_F(SlicedLayoutFixture, SlicesEndedForWaitingInputEndInTheLayoutMadeAtOnce) {
  int asks = 0;
  SliceToTheEnd([&](PVDocDisplay& display) {
    return display.ContinueLayout(std::chrono::seconds(30), [&] { return ++asks % 2 == 0; });
  }, 1);
  EXPECT_GT(asks, 0);
}

TEST_F(SlicedLayoutFixture, AQuestionPastTheFirstScreenLaysOutTheRestAtOnce) {
  ShowFirstScreens();
  SliceAWhile();
  main.display->GetLayoutRoot()->EnsureLaidOut();
  EXPECT_FALSE(main.display->IsFirstScreenOnly());
  EXPECT_FALSE(main.display->ContinueLayout(kTinySlice));
  ExpectLikeFreshLayout("after the question");
}

TEST_F(SlicedLayoutFixture, EditsDropTheSlicesBegunAndTheyBeginAgain) {
  ShowFirstScreens();
  SliceAWhile();
  PVNode* title = firstTextHolder(editor);
  ASSERT_NE(title, nullptr);
  editor.SetSelection(PVCaretPos(PVSpan(title, 1, 1), &editor, false));
  PVCommand typed(PVCommand::kTypedCharacter, nullptr);
  typed.SetChar(u'x');
  ASSERT_TRUE(pvDispatchCommand(editor, typed));
  main.display->Refresh();
  EXPECT_TRUE(main.display->IsFirstScreenOnly());
  SliceAWhile();
  // Enter, which the displays follow in their first screens, leaves them
  // first screens, not the whole document.
  PVCommand split(pvcmd::kTypingSplit, nullptr);
  ASSERT_TRUE(pvDispatchCommand(editor, split));
  EXPECT_TRUE(main.display->IsFirstScreenOnly());
  EXPECT_TRUE(structure.display->IsFirstScreenOnly());
  while (main.display->ContinueLayout(kTinySlice)) {}
  ExpectLikeFreshLayout("after typing and Enter during the slices");
}

// The first key after the first paint, a click between two blocks before
// it, makes a paragraph for its character. That, the next key, Enter,
// Backspace joining and their undo and redo are followed in both views'
// first screens (their line tables stay) as fresh first screens show them;
// the slices then begin again and end in the layout made at once.
TEST_F(SlicedLayoutFixture, EditsOnTheFirstScreenAreFollowedInIt) {
  ShowFirstScreens();
  SliceAWhile();
  const auto lines = LineTables();
  PVNode* section = Sections().at(2);
  const PVUInt32 children = section->ChildCount();
  PlaceCaret(section, section->GetFirstChild()->GetAnchor() + 1);
  ASSERT_TRUE(Type(u'x'));
  EXPECT_EQ(section->ChildCount(), children + 1);
  ExpectFirstScreensLikeFresh("a key between blocks");
  ASSERT_TRUE(Type(u'y'));
  ExpectFirstScreensLikeFresh("the next key");
  PlaceCaret(editor.GetSelection()->GetContainer(), 1);
  ASSERT_TRUE(Send(pvcmd::kTypingSplit));
  ExpectFirstScreensLikeFresh("Enter");
  ASSERT_TRUE(Type(8));
  ExpectFirstScreensLikeFresh("Backspace joining");
  for (const char* step : {"undo of the join", "undo of the split", "undo of the keys"}) {
    pvHistoryOf(editor).Undo(1);
    ExpectFirstScreensLikeFresh(step);
  }
  EXPECT_EQ(section->ChildCount(), children);
  for (const char* step : {"redo of the keys", "redo of the split"}) {
    pvHistoryOf(editor).Redo(1);
    ExpectFirstScreensLikeFresh(step);
  }
  EXPECT_EQ(LineTables(), lines);
  EXPECT_TRUE(main.display->IsFirstScreenOnly());
  EXPECT_TRUE(structure.display->IsFirstScreenOnly());

  while (main.display->ContinueLayout(kTinySlice)) {}
  ExpectLikeFreshLayout("the slices after the edits");
  while (structure.display->ContinueLayout(kTinySlice)) {}
  freshStructure.display->SetFirstScreenFirst(false);
  ScrollLike(freshStructure, structure);
  EXPECT_EQ(structure.Picture(), freshStructure.Picture());
}

// Enter and its undo in each paragraph from well above where the main
// view's first screen stops being right towards its boxes' end: those its
// first screen holds are followed in it, the first one past drops it (the
// layout that follows reaches the caret: here the whole document), and
// every step shows what fresh displays show, the main view what the whole
// layout shows. (The structure view shows no
// caret inside a paragraph's text: its first screen grows to the whole
// layout in search of one far down.)
TEST_F(SlicedLayoutFixture, EditsAtAndPastTheFirstScreensEndAreFollowedOrDropIt) {
  ShowFirstScreens();
  const PVInt32 laidOut = main.display->GetLayoutRoot()->GetLineTable()->GetTotalHeight();
  fresh.display->SetEditor(&editor);
  std::vector<PVNode*> paragraphs;
  for (PVNode* section : Sections()) {
    PVNode* paragraph = ParagraphOf(section);
    PVLayoutPoint point;
    ASSERT_TRUE(fresh.display->GetLayoutRoot()->FindPositionPoint(paragraph, 0, false, &point));
    // A first screen of a window this small is laid out 1,500 pixels past where its lines stop being right.
    if (point.y > laidOut - 1500 - 600 && point.y < laidOut + 300) paragraphs.push_back(paragraph);
  }
  ASSERT_GT(paragraphs.size(), 5u);
  int followed = 0, dropped = 0;
  for (PVNode* paragraph : paragraphs) {
    const std::string where = " in the paragraph of section " + std::to_string(paragraph->GetParent()->GetAnchor());
    const auto lines = LineTables();
    const bool firstScreen = main.display->IsFirstScreenOnly();
    PlaceCaret(paragraph, 5);
    ASSERT_TRUE(Send(pvcmd::kTypingSplit));
    const bool kept = LineTables().first == lines.first;
    if (firstScreen) (kept ? followed : dropped) += 1;
    EXPECT_TRUE(!firstScreen || !kept || main.display->IsFirstScreenOnly()) << where;
    EXPECT_TRUE(kept || paragraph != paragraphs.front()) << where;
    ExpectFirstScreensLikeFresh("Enter" + where, true);
    pvHistoryOf(editor).Undo(1);
    ExpectFirstScreensLikeFresh("undo of Enter" + where, true);
    if (HasFatalFailure() || dropped > 0) break;
  }
  EXPECT_GT(followed, 1);
  EXPECT_EQ(dropped, 1);
}

// Both views laid out in slices to their ends (the structure view's far
// leaves let the records of their lines go), the structure view kept at
// its top: keys typed at the book's end, Enter there and the undo of both
// show in both views what fresh displays show, around the caret and
// scrolled to the end; the structure view paints as a fresh one whole.
TEST_F(SlicedLayoutFixture, EditsAtTheEndShowAsFreshWhereTheStructureViewsLeavesLetGo) {
  SliceToTheEnd([](PVDocDisplay& display) { return display.ContinueLayout(kTinySlice); }, 10);
  PVNode* last = ParagraphOf(Sections().back());
  ASSERT_NE(last, nullptr);
  const PVUInt32 length = last->GetLength();
  const PVUInt64 builtBefore = PVElementBox::ContentBuildsAgain();
  PlaceCaret(last, length);
  for (const PVWChar c : std::u16string(u"typed at the end")) {
    ASSERT_TRUE(Type(c));
    structure.display->PaintRect(structure.surface,
                                 PVRect16::FromXYWH(0, 0, structure.host.width, structure.host.height));
  }
  // The main window follows the caret down, as it does after keys the user types.
  main.display->ScrollCaretIntoView();
  // The leaf typed into built its line again; the others far up keep none.
  EXPECT_GT(PVElementBox::ContentBuildsAgain(), builtBefore);
  ExpectFirstScreensLikeFresh("typed at the end", true);
  ASSERT_TRUE(Send(pvcmd::kTypingSplit));
  ExpectFirstScreensLikeFresh("Enter at the end", true);
  ASSERT_TRUE(Type(u'x'));
  ExpectFirstScreensLikeFresh("a key after Enter", true);
  pvHistoryOf(editor).Undo(2);
  ExpectFirstScreensLikeFresh("undo of the key and Enter", true);
  pvHistoryOf(editor).Undo(1);
  ExpectFirstScreensLikeFresh("undo of the keys", true);
  EXPECT_EQ(ParagraphOf(Sections().back())->GetLength(), length);
  freshStructure.display->SetFirstScreenFirst(false);
  freshStructure.display->SetEditor(&editor);
  for (const bool toTheEnd : {true, false}) {
    for (EditorView* view : {&structure, &freshStructure})
      toTheEnd ? view->display->ScrollToEnd(true) : view->display->ScrollToStart(true);
    EXPECT_EQ(structure.Picture(), freshStructure.Picture()) << (toTheEnd ? "at the end" : "at the start");
  }
}

TEST_F(SlicedLayoutFixture, DisplaysThatGoWhileSlicedUnwindTheirSlices) {
  ShowFirstScreens();
  SliceAWhile();
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(structure.display->ContinueLayout(kTinySlice));
}

}  // namespace

// Slices an edit stopped begin again only once the edits pause: the keys of
// a run of typing throw away no layout the slices built since the key before.
TEST_F(SlicedLayoutFixture, SlicesAnEditStoppedWaitForTheEditsToPause) {
  ShowFirstScreens();
  const PVLayoutRoot& root = *main.display->GetLayoutRoot();
  const auto now = std::chrono::steady_clock::now();
  EXPECT_EQ(root.WaitBeforeSlice(now).count(), 0);
  SliceAWhile();
  EXPECT_EQ(root.WaitBeforeSlice(now).count(), 0);  // slices under way go on
  editor.SetSelection(PVCaretPos(PVSpan(firstTextHolder(editor), 1, 1), &editor, false));
  PVCommand typed(PVCommand::kTypedCharacter, nullptr);
  typed.SetChar(u'x');
  ASSERT_TRUE(pvDispatchCommand(editor, typed));
  const auto typedAt = std::chrono::steady_clock::now();
  EXPECT_GT(root.WaitBeforeSlice(typedAt).count(), 0);
  // A key while they wait puts them off again: the pause runs from the last
  // edit, not from the stop (a run of typing stops no slices begun anew).
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  ASSERT_TRUE(pvDispatchCommand(editor, typed));
  const auto typedAgainAt = std::chrono::steady_clock::now();
  // Past the first key's pause, before the second's however slow the edits ran.
  EXPECT_GT(root.WaitBeforeSlice(typedAt + std::chrono::milliseconds(450)).count(), 0);
  EXPECT_EQ(root.WaitBeforeSlice(typedAgainAt + std::chrono::seconds(1)).count(), 0);
  // Asked to go on at once, they do, and end in the layout made at once.
  while (main.display->ContinueLayout(kTinySlice)) {}
  ExpectLikeFreshLayout("after the pause");
}
