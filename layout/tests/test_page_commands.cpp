// Paging (301, 303) through the editor's display: a page scrolled, the
// caret at the display's point (0, 5).
#include "displaytestsupport.h"
#include "base/commands/pvcommand.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "layout/display/pvdocdisplay.h"
#include "layout/tests/layouttestsupport.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvdocroot.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "style/tests/styletestsupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(PageCommands, PagingMovesTheCaretToTheTopOfTheDisplay) {
  RecordedUi ui;
  RecordingDisplay surface;
  RecordingHost host;
  PVDocEditor editor;
  editor.SetDocument(openDocument(styleData("docbook.xml")).release());
  auto owned = std::make_unique<PVDocDisplay>(surface, pvFromUtf8(std::string(QN_DATA_DIR) + "/Display/docbookx.css"));
  owned->Attach(&host);
  owned->SetEditor(&editor);
  PVDocDisplay* display = owned.get();
  editor.SetMainDisplay(std::move(owned));
  PVNode* expected = nullptr;
  PVUInt32 offset = 0;
  for (const PVInt32 command : {301, 303}) {
    PVCommand page(command, nullptr);
    ASSERT_TRUE(pvDispatchCommand(editor, page)) << command;
    ASSERT_TRUE(display->HitPosition(0, 5, &expected, &offset));
    const PVCaretPos* caret = editor.GetSelection();
    ASSERT_NE(caret, nullptr);
    EXPECT_TRUE(caret->IsCollapsed());
    // A short document does not scroll: the point is the document's very
    // start, and without tags the caret goes where text may be typed.
    ASSERT_EQ(expected, editor.GetDocument()->GetRoot());
    EXPECT_EQ(offset, 0u);
    EXPECT_NE(caret->GetContainer(), expected) << command;
  }
  display->Detach();
  editor.SetMainDisplay(nullptr);
}

// A window lower than the document: each page lands the caret at the top
// of the page now shown, never back at the document's start.
TEST(PageCommands, PagingALongDocumentKeepsThePageItScrolledTo) {
  RecordedUi ui;
  RecordingDisplay surface;
  RecordingHost host;
  host.height = 60;
  PVDocEditor editor;
  editor.SetDocument(openDocument(styleData("docbook.xml")).release());
  auto owned = std::make_unique<PVDocDisplay>(surface, pvFromUtf8(std::string(QN_DATA_DIR) + "/Display/docbookx.css"));
  owned->Attach(&host);
  owned->SetEditor(&editor);
  PVDocDisplay* display = owned.get();
  editor.SetMainDisplay(std::move(owned));
  ASSERT_GT(display->GetContentHeight(), 3 * host.height);
  PVInt32 previous = display->GetScrollY();
  for (const PVInt32 command : {301, 301, 303}) {
    PVCommand page(command, nullptr);
    ASSERT_TRUE(pvDispatchCommand(editor, page)) << command;
    const PVInt32 scrolled = display->GetScrollY();
    EXPECT_EQ(scrolled > previous, command == 301) << command;
    const PVCaretPos* caret = editor.GetSelection();
    ASSERT_NE(caret, nullptr);
    PVCaretPoint point;
    ASSERT_TRUE(display->GetCaretPoint(caret->GetContainer(), caret->ActiveOffset(), caret->IsAtLineStart(), nullptr,
                                       &point));
    EXPECT_GE(point.y + point.height, scrolled) << command;
    EXPECT_LT(point.y, scrolled + host.height) << command;
    previous = scrolled;
  }
  EXPECT_GT(previous, 0);
  display->Detach();
  editor.SetMainDisplay(nullptr);
}

}  // namespace
