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
#include <string>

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

// A document longer than the window: each page leaves the caret at the
// window's point (0, 5) wherever the window stands, not at the point (0, 5)
// of the document, which sent every page to the document's start.
TEST(PageCommands, PagingALongDocumentLeavesTheCaretOnThePageShown) {
  RecordedUi ui;
  RecordingDisplay surface;
  RecordingHost host;
  SheetFolder folder;
  std::string markup = "<?xml version=\"1.0\"?><!DOCTYPE doc [<!ELEMENT doc (p)*><!ELEMENT p (#PCDATA)>]><doc>";
  for (int i = 0; i < 300; ++i) markup += "<p>Paragraph " + std::to_string(i) + "</p>";
  markup += "</doc>";
  PVDocEditor editor;
  editor.SetDocument(openDocument(pvToUtf8(folder.Write("long.xml", markup))).release());
  auto owned = std::make_unique<PVDocDisplay>(surface, folder.Write("long.css", "p { display: block }"));
  owned->Attach(&host);
  owned->SetEditor(&editor);
  PVDocDisplay* display = owned.get();
  editor.SetMainDisplay(std::move(owned));
  PVInt32 lastScroll = 0;
  for (const PVInt32 command : {301, 301, 303}) {
    PVCommand page(command, nullptr);
    ASSERT_TRUE(pvDispatchCommand(editor, page)) << command;
    const PVInt32 scroll = display->GetScrollY();
    EXPECT_TRUE(command == 301 ? scroll > lastScroll : scroll < lastScroll) << command;
    lastScroll = scroll;
    PVNode* shown = nullptr;
    PVUInt32 offset = 0;
    ASSERT_TRUE(display->PointToPosition(0, 5, &shown, &offset));
    const PVCaretPos* caret = editor.GetSelection();
    ASSERT_NE(caret, nullptr);
    EXPECT_EQ(caret->GetContainer(), shown) << command;
    EXPECT_EQ(caret->GetStart(), offset) << command;
  }
  EXPECT_GT(lastScroll, 0);
  display->Detach();
  editor.SetMainDisplay(nullptr);
}

}  // namespace
