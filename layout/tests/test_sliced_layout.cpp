// The rest of a large document laid out in slices after its first screen:
// between slices the first screen answers and paints as before (other
// layouts' slices and paints selecting their own fonts meanwhile), the
// layout the slices end with equals one made at once, and an edit, a
// question past the first screen or the display's end stop the slices
// (those an edit stopped waiting for the edits to pause).
#include "layout/tests/editorviewsupport.h"
#include "base/commands/pvcommand.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditcommands.h"
#include "model/document/pvdocument.h"
#include "model/document/pvspan.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnode.h"
#include "style/tests/styletestsupport.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace {

constexpr std::chrono::nanoseconds kTinySlice{1};

// An article of many sections, each with a title, emphasis and a list: runs
// of several fonts.
std::string longArticle(int sections) {
  std::string markup =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE article PUBLIC \"-//OASIS//DTD DocBook XML V4.5//EN\" "
      "\"http://www.oasis-open.org/docbook/xml/4.5/docbookx.dtd\">\n<article><title>Long</title>";
  for (int i = 0; i < sections; ++i)
    markup += "<section><title>Section " + std::to_string(i) +
              "</title><para>Items <emphasis>stress</emphasis> and <emphasis role=\"bold\">bold</emphasis> "
              "words of a paragraph long enough to wrap over a line or two.</para><itemizedlist><listitem><para>"
              "First</para></listitem></itemizedlist><note><title>Remember</title><para>See <filename>/etc/hosts"
              "</filename>.</para></note></section>";
  return markup + "</article>";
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
  }
  ~SlicedLayoutFixture() override {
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

  void ExpectLikeFreshLayout(const std::string& step) {
    fresh.display->SetEditor(&editor);
    EXPECT_EQ(main.Picture(), fresh.Picture()) << step;
  }

  // Runs the main view's slices to their end, the other view's slices and a
  // paint of the first screen between them, at least so many of them.
  void SliceToTheEnd(const std::function<bool(PVDocDisplay&)>& slice, int leastSlices) {
    ShowFirstScreens();
    const std::string top = TopPicture();
    const PVLineTable* firstScreenLines = main.display->GetLayoutRoot()->GetLineTable();
    int slices = 0;
    while (slice(*main.display)) {
      ++slices;
      ASSERT_TRUE(main.display->IsFirstScreenOnly());
      ASSERT_EQ(main.display->GetLayoutRoot()->GetLineTable(), firstScreenLines);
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
  // Enter, which the displays do not follow in place while a first screen
  // stands, lays out a first screen again, not the whole document.
  PVCommand split(pvcmd::kTypingSplit, nullptr);
  ASSERT_TRUE(pvDispatchCommand(editor, split));
  EXPECT_TRUE(main.display->IsFirstScreenOnly());
  EXPECT_TRUE(structure.display->IsFirstScreenOnly());
  while (main.display->ContinueLayout(kTinySlice)) {}
  ExpectLikeFreshLayout("after typing and Enter during the slices");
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
