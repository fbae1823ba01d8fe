#include "base/commands/pvcommand.h"
#include "base/memory/pvheap.h"
#include "base/commands/pvoperation.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/formats/pvformatrecords.h"
#include "engine/formats/pvimageloader.h"
#include "layout/display/pvdocdisplay.h"
#include "model/nodes/pvattrelement.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "layout/wx/pvwxdisplaywindow.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/guitest/pvguitest.h"
#include "shell/wx/tests/gui/docwindowsfixture.h"
#include "platform/text/pvutf.h"
#include "platform/wx/pvwxtext.h"
#include "platform/ui/pvheadlessui.h"
#include "shell/app/pvapp.h"
#include "shell/app/pvappengine.h"
#include "shell/docroad/pvdocument.h"
#include "shell/docroad/pvdocumenteditor.h"
#include "shell/wx/frame/pvmainframe.h"
#include "shell/wx/docwindow/pvwxdocframe.h"
#include "shell/wx/docwindow/pvwxsubviews.h"
#include "panes/pvpanetable.h"
#include "shell/panes/pvresultspane.h"
#include "shell/wx/panes/pvwxresultsface.h"
#include "sourceview/core/srceditcore.h"
#include "sourceview/wx/srceditwnd.h"
#include "model/doctype/pvvalidationerrors.h"
#include "base/core/pvmessages.h"
#include "engine/viewmodes/pvviewtypes.h"
#include "shell/wx/bars/pvwxtoolbars.h"
#include "cmdbars/pvcmdbarmodel.h"
#include "shell/wx/frame/pvwxdocuments.h"
#include "shell/wx/frame/pvwxfrontend.h"
#include "shell/wx/dialogs/pvwxshelldialogs.h"
#include "shell/bars/pvcommandids.h"
#include "shell/app/pvshelldialogs.h"
#include "model/nodes/pvnodeproperty.h"
#include "style/pvstyle.h"

#include "shell/tests/doc_road_fakes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include <wx/aui/auibar.h>
#include <wx/filedlg.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

namespace {

using docroad::findText;
using docroad::readFile;

// The program started with a document on its command line: the real engine,
// the wx front end and document windows, boxes recorded, settings and files
// in a private folder.
class DocWindowTest : public DocWindowsTest {
protected:
  // The program started on the sample book, copied into the test's folder
  // as book.xml; its frame, or none when the start failed.
  PVMainFrame* StartWithTheSampleBook() {
    const std::string book = dir_ + "/book.xml";
    std::filesystem::copy_file(std::string(QN_TESTDATA) + "/sample/book.xml", book);
    // The book's type finds its style sheet among the program's display styles.
    std::filesystem::create_directory(dir_ + "/Display");
    std::filesystem::copy_file(std::string(QN_DATA_DIR) + "/Display/docbookx.css", dir_ + "/Display/docbookx.css");
    if (!app_->InitApplication({"quenta4", book}) || !app_->InitInstance()) return nullptr;
    return front_.GetFrame();
  }
};

TEST_F(DocWindowTest, ABookOpensInATabAndTypingThenSaveWritesTheExpectedBytes) {
  if (!std::filesystem::exists("/etc/sgml/catalog")) GTEST_SKIP() << "no system catalog";
  PVMainFrame* frame = StartWithTheSampleBook();
  ASSERT_NE(frame, nullptr);
  pvguitest::PumpEvents();

  PVDocManager& manager = documents_->GetManager();
  ASSERT_EQ(manager.GetCount(), 1);
  PVDoc* doc = manager.GetDocument(0);
  ASSERT_EQ(manager.GetActive(), doc);
  auto* child = dynamic_cast<PVWxDocFrame*>(frame->GetActiveChild());
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->GetTitle(), "book.xml");
  // The tab shows the book laid out over its editor, not its markup.
  PVWxDisplayWindow* window = child->GetDisplayWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->IsShown());
  ASSERT_NE(window->GetDisplay(), nullptr);
  EXPECT_EQ(window->GetDisplay()->GetEditor(), doc->GetEditor());
  // The editor's change notices reach the window's display, so typed text is laid out anew.
  EXPECT_EQ(doc->GetEditor()->GetMainDisplay(), window->GetDisplay());
  EXPECT_GT(window->GetDisplay()->GetContentHeight(), 0);
  EXPECT_EQ(child->GetPlainTextView(), nullptr);
  // Attached, reset and shown, each display laid the book out once.
  EXPECT_EQ(window->GetDisplay()->GetLayoutsMade(), 1);
  auto* outline = dynamic_cast<PVDocDisplay*>(doc->GetEditor()->GetSecondDisplay());
  ASSERT_NE(outline, nullptr);
  EXPECT_EQ(outline->GetLayoutsMade(), 1);

  // Type one character through the editor, then File Save as the menu gives it.
  PVShellDocEditor& editor = *doc->GetEditor();
  PVNode* title = findText(editor.GetDocument()->GetRoot(), u"A Field Guide");
  ASSERT_NE(title, nullptr);
  editor.InsertChar(u'X', title, 0);
  editor.AddChanges(1);
  wxCommandEvent save(wxEVT_MENU, frame->ToWindowId(PVDoc::kCmdSave));
  frame->ProcessWindowEvent(save);
  pvguitest::PumpEvents();
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(readFile(dir_ + "/book.xml"), readFile(std::string(QN_TESTDATA) + "/docroad/book-typed.xml"));
  window->Refresh(false);
  window->Update();
  pvguitest::PumpEvents();
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame, "document_tab").empty());

  // Closing the program closes the document window with it.
  frame->Close(true);
  pvguitest::PumpEvents();
  EXPECT_EQ(manager.GetCount(), 0);
}

// Tables take their column widths from the markup: a CALS table's colspecs
// and an XHTML table's widths and percentages (a screenshot of each).
class TableWindowTest : public DocWindowTest {
protected:
  void ShowsLaidOut(const std::string& name, const std::string& screenshot) {
    std::filesystem::create_directory(dir_ + "/Display");
    for (const auto& sheet : std::filesystem::directory_iterator(std::string(QN_DATA_DIR) + "/Display"))
      std::filesystem::copy_file(sheet.path(), dir_ + "/Display/" + sheet.path().filename().string());
    const std::string path = dir_ + "/" + name;
    std::filesystem::copy_file(std::string(QN_TESTDATA) + "/tables/" + name, path);
    ASSERT_TRUE(app_->InitApplication({"quenta4", path}));
    ASSERT_TRUE(app_->InitInstance());
    PVMainFrame* frame = front_.GetFrame();
    ASSERT_NE(frame, nullptr);
    frame->SetSize(900, 650);
    pvguitest::PumpEvents();
    ASSERT_EQ(documents_->GetManager().GetCount(), 1);
    auto* child = dynamic_cast<PVWxDocFrame*>(frame->GetActiveChild());
    ASSERT_NE(child, nullptr);
    // Laid out, not shown as markup: the layout accepted the tables.
    EXPECT_EQ(child->GetPlainTextView(), nullptr);
    PVWxDisplayWindow* window = child->GetDisplayWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_GT(window->GetDisplay()->GetContentHeight(), 0);
    window->Refresh(false);
    window->Update();
    pvguitest::PumpEvents();
    EXPECT_FALSE(pvguitest::SaveScreenshot(*frame, screenshot).empty());
  }
};

TEST_F(TableWindowTest, ACalsTableTakesItsColspecWidths) {
  if (!std::filesystem::exists("/etc/sgml/catalog")) GTEST_SKIP() << "no system catalog";
  ShowsLaidOut("cals-widths.xml", "table_cals");
}

TEST_F(TableWindowTest, AnXhtmlTableTakesItsWidthsAndPercentages) {
  if (!std::filesystem::exists("/etc/xml/catalog")) GTEST_SKIP() << "no XML catalog";
  ShowsLaidOut("xhtml-widths.xml", "table_xhtml");
}

// The editor's records in a document window: pictures of XHTML img
// elements drawn at their sizes, entity references shown by name.
class ObjectWindowTest : public DocWindowTest {
protected:
  // Opens a file of testdata/objects and shows it; the editor of the document.
  PVShellDocEditor* ShowObjects(const std::string& name, const std::string& screenshot) {
    std::filesystem::create_directory(dir_ + "/Display");
    for (const auto& sheet : std::filesystem::directory_iterator(std::string(QN_DATA_DIR) + "/Display"))
      std::filesystem::copy_file(sheet.path(), dir_ + "/Display/" + sheet.path().filename().string());
    // The structure view's icons come from the program's data folder.
    std::filesystem::create_directories(dir_ + "/Icons");
    std::filesystem::copy(std::string(QN_DATA_DIR) + "/Icons/Structure", dir_ + "/Icons/Structure");
    for (const auto& file : std::filesystem::directory_iterator(std::string(QN_TESTDATA) + "/objects"))
      std::filesystem::copy_file(file.path(), dir_ + "/" + file.path().filename().string());
    if (!app_->InitApplication({"quenta4", dir_ + "/" + name}) || !app_->InitInstance()) return nullptr;
    PVMainFrame* frame = front_.GetFrame();
    if (!frame) return nullptr;
    frame->SetSize(900, 500);
    pvguitest::PumpEvents();
    auto* child = dynamic_cast<PVWxDocFrame*>(frame->GetActiveChild());
    if (!child || child->GetPlainTextView() || !child->GetDisplayWindow()) return nullptr;
    PVWxDisplayWindow* window = child->GetDisplayWindow();
    window->Refresh(false);
    window->Update();
    pvguitest::PumpEvents();
    EXPECT_FALSE(pvguitest::SaveScreenshot(*frame, screenshot).empty());
    return documents_->GetManager().GetDocument(0)->GetEditor();
  }
  static const PVLayoutObject* RecordOf(const PVNode* node) {
    return dynamic_cast<const PVLayoutObject*>(static_cast<PVFormatInfo*>(node->GetPropertyData(kFormatInfoName)));
  }
};

TEST_F(ObjectWindowTest, XhtmlPicturesAreDrawnAtTheirSizes) {
  if (!std::filesystem::exists("/etc/xml/catalog")) GTEST_SKIP() << "no XML catalog";
  PVShellDocEditor* editor = ShowObjects("picture.xhtml", "objects_xhtml");
  ASSERT_NE(editor, nullptr);
  std::vector<const PVImageRecord*> pictures;
  for (PVNode* n = editor->GetDocument()->GetRoot(); n; n = n->NextInDocOrder())
    if (const auto* record = dynamic_cast<const PVImageRecord*>(RecordOf(n))) pictures.push_back(record);
  ASSERT_EQ(pictures.size(), 3u);
  // The first at the picture's size, decoded for drawing; the second as its attributes say.
  ASSERT_NE(pictures[0]->GetPicture(), nullptr);
  EXPECT_EQ(pictures[0]->GetWidth(), 64);
  EXPECT_EQ(pictures[0]->GetHeight(), 40);
  EXPECT_EQ(pictures[1]->GetWidth(), 128);
  // The missing file keeps a frame of its place.
  EXPECT_EQ(pictures[2]->GetPicture(), nullptr);
  EXPECT_EQ(pictures[2]->GetWidth(), PVInt32(PVImageRecord::kMissingPictureSize));
}

TEST_F(ObjectWindowTest, AnExternalEntityReferenceShowsItsName) {
  if (!std::filesystem::exists("/etc/sgml/catalog")) GTEST_SKIP() << "no system catalog";
  PVShellDocEditor* editor = ShowObjects("entities.xml", "objects_entity_label");
  ASSERT_NE(editor, nullptr);
  std::vector<std::u16string> labels;
  for (PVNode* n = editor->GetDocument()->GetRoot(); n; n = n->NextInDocOrder())
    if (const PVLayoutObject* record = RecordOf(n); record && record->GetRecordKind() == PVFormatRecord::kEntityLabel)
      labels.push_back(record->GetText());
  // The internal entity reads as its content in the normal view.
  const std::vector<std::u16string> expected = {u"legal"};
  EXPECT_EQ(labels, expected);
}

// The mouse in the document window, as the toolkit delivers it.
void sendMouse(wxWindow& window, wxEventType type, int x, int y, bool leftHeld, bool shift = false) {
  wxMouseEvent mouse(type);
  mouse.m_x = x, mouse.m_y = y;
  mouse.m_leftDown = leftHeld;
  mouse.m_shiftDown = shift;
  mouse.SetEventObject(&window);
  window.ProcessWindowEvent(mouse);
  pvguitest::PumpEvents();
}

const PVWChar* attrOf(PVDocument& document, PVNode* node, const PVWChar* name) {
  const PVWChar* value = nullptr;
  static_cast<PVAttrElement*>(node)->GetAttrValueByString(name, document.GetDocType(), &value);
  return value;
}

PVNode* findElement(PVDocument& document, const std::u16string& name, int skip = 0) {
  PVNode* root = document.GetRoot();
  for (PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root)) {
    if (!n->IsElement()) continue;
    PVWChar* own = document.GetElementName(n);
    const bool same = own && name == own;
    pvFree(own);
    if (same && skip-- == 0) return n;
  }
  return nullptr;
}

// In quenta4: a column border of a CALS table dragged with the mouse gives
// the column its new width (Undo puts it back), and Shift+click extends the
// selection in a cell.
TEST_F(TableWindowTest, DraggingAColumnBorderAndShiftClickingInTheWindow) {
  if (!std::filesystem::exists("/etc/sgml/catalog")) GTEST_SKIP() << "no system catalog";
  ShowsLaidOut("cals-widths.xml", "table_drag_before");
  auto* child = dynamic_cast<PVWxDocFrame*>(front_.GetFrame()->GetActiveChild());
  ASSERT_NE(child, nullptr);
  PVWxDisplayWindow* window = child->GetDisplayWindow();
  PVDocDisplay* display = window->GetDisplay();
  PVDoc* doc = documents_->GetManager().GetDocument(0);
  PVDocument& document = *doc->GetEditor()->GetDocument();
  PVNode* table = findElement(document, u"table");
  ASSERT_NE(table, nullptr);
  PVColumnGeometry before;
  ASSERT_TRUE(display->GetColumnGeometry(table, &before));
  PVNode* b1 = findText(document.GetRoot(), u"b1");
  ASSERT_NE(b1, nullptr);
  PVCaretPoint cell;
  ASSERT_TRUE(display->GetCaretPoint(b1, 0, true, nullptr, &cell));
  const int edge = before.edges[1] - 1, y = cell.y - display->GetScrollY() + 3;

  sendMouse(*window, wxEVT_LEFT_DOWN, edge, y, true);
  ASSERT_NE(display->GetCaptureTracker(), nullptr);
  sendMouse(*window, wxEVT_MOTION, edge + 30, y, true);
  window->Update();
  EXPECT_FALSE(pvguitest::SaveScreenshot(*front_.GetFrame(), "table_drag_focus").empty());
  sendMouse(*window, wxEVT_MOTION, edge + 60, y, true);
  sendMouse(*window, wxEVT_LEFT_UP, edge + 60, y, false);
  EXPECT_EQ(display->GetCaptureTracker(), nullptr);
  EXPECT_NE(std::u16string(attrOf(document, findElement(document, u"colspec", 0), u"colwidth")), u"1*");
  PVColumnGeometry after;
  ASSERT_TRUE(display->GetColumnGeometry(table, &after));
  EXPECT_NEAR(after.edges[1] - after.edges[0], before.edges[1] - before.edges[0] + 60, 2);
  EXPECT_TRUE(doc->IsModified());

  // Shift+click in c1 with the caret in b1: the selection runs from b1 to c1's start.
  PVNode* c1 = findText(document.GetRoot(), u"c1");
  ASSERT_NE(c1, nullptr);
  PVShellDocEditor& editor = *doc->GetEditor();
  editor.SetSelection(PVCaretPos(PVSpan(b1, 1, 1), &editor, false));
  PVCaretPoint to;
  ASSERT_TRUE(display->GetCaretPoint(c1, 1, true, nullptr, &to));
  sendMouse(*window, wxEVT_LEFT_DOWN, to.x - display->GetScrollX(), to.y - display->GetScrollY() + 3, true, true);
  sendMouse(*window, wxEVT_LEFT_UP, to.x - display->GetScrollX(), to.y - display->GetScrollY() + 3, false, true);
  // From one cell into the next the Shift press selects both cells.
  EXPECT_EQ(editor.GetMultiCellRanges().size(), 2u);
  EXPECT_EQ(display->GetSelectionRects().size(), 2u);
  window->Refresh(false);
  window->Update();
  pvguitest::PumpEvents();
  EXPECT_FALSE(pvguitest::SaveScreenshot(*front_.GetFrame(), "table_drag_after").empty());

  // Undo chosen in the main frame's menu gives the column its width back.
  PVMainFrame* frame = front_.GetFrame();
  wxCommandEvent undo(wxEVT_MENU, frame->ToWindowId(PVOperation::kUndoCommand));
  undo.SetEventObject(frame);
  EXPECT_TRUE(frame->ProcessWindowEvent(undo));
  pvguitest::PumpEvents();
  EXPECT_EQ(std::u16string(attrOf(document, findElement(document, u"colspec", 0), u"colwidth")), u"1*");
  ASSERT_TRUE(display->GetColumnGeometry(table, &after));
  EXPECT_EQ(after.edges, before.edges);
}

// Cell colours from bgcolor, in the normal view and with tags shown.
TEST_F(TableWindowTest, CellsShowTheirColoursAndTags) {
  if (!std::filesystem::exists("/etc/xml/catalog")) GTEST_SKIP() << "no XML catalog";
  ShowsLaidOut("xhtml-colours.xml", "table_colours");
  auto* child = dynamic_cast<PVWxDocFrame*>(front_.GetFrame()->GetActiveChild());
  ASSERT_NE(child, nullptr);
  PVWxDisplayWindow* window = child->GetDisplayWindow();
  window->GetDisplay()->SetTagsOn(true);
  window->Refresh(false);
  window->Update();
  pvguitest::PumpEvents();
  EXPECT_TRUE(window->GetDisplay()->IsTagsOn());
  EXPECT_FALSE(pvguitest::SaveScreenshot(*front_.GetFrame(), "table_colours_tags").empty());
}

// A key pressed in the document window, as the toolkit delivers it.
void pressKey(wxWindow& window, int code, bool ctrl = false, bool shift = false) {
  wxKeyEvent key(wxEVT_KEY_DOWN);
  key.m_keyCode = code;
  key.SetControlDown(ctrl);
  key.m_shiftDown = shift;
  key.SetEventObject(&window);
  window.ProcessWindowEvent(key);
  pvguitest::PumpEvents();
}

TEST_F(DocWindowTest, ArrowWordHomeAndEndKeysMoveTheCaretInTheWindow) {
  if (!std::filesystem::exists("/etc/sgml/catalog")) GTEST_SKIP() << "no system catalog";
  PVMainFrame* frame = StartWithTheSampleBook();
  ASSERT_NE(frame, nullptr);
  pvguitest::PumpEvents();
  PVDoc* doc = documents_->GetManager().GetDocument(0);
  auto* child = dynamic_cast<PVWxDocFrame*>(frame->GetActiveChild());
  ASSERT_NE(child, nullptr);
  PVWxDisplayWindow* window = child->GetDisplayWindow();
  ASSERT_NE(window, nullptr);
  PVShellDocEditor& editor = *doc->GetEditor();
  PVNode* title = findText(editor.GetDocument()->GetRoot(), u"A Field Guide");
  ASSERT_NE(title, nullptr);
  window->SetFocus();
  pvguitest::PumpEvents();
  editor.SetSelection(PVCaretPos(PVSpan(title, 0, 0), &editor, true));
  const auto caret = [&] { return editor.GetSelection()->GetStart(); };

  pressKey(*window, WXK_RIGHT);
  EXPECT_EQ(caret(), 1u);
  pressKey(*window, WXK_RIGHT);
  pressKey(*window, WXK_LEFT);
  EXPECT_EQ(caret(), 1u);
  pressKey(*window, WXK_RIGHT, true);  // Ctrl+Right: "Field"
  EXPECT_EQ(caret(), 2u);
  pressKey(*window, WXK_RIGHT, true);  // "Guide"
  EXPECT_EQ(caret(), 8u);
  pressKey(*window, WXK_LEFT, true);
  EXPECT_EQ(caret(), 2u);
  pressKey(*window, WXK_END);
  EXPECT_EQ(editor.GetSelection()->GetContainer(), title);
  EXPECT_EQ(caret(), title->GetLength());
  pressKey(*window, WXK_HOME);
  EXPECT_EQ(caret(), 0u);
  pressKey(*window, WXK_RIGHT, false, true);  // Shift+Right selects a character
  EXPECT_EQ(editor.GetSelection()->GetEnd(), 1u);
  pressKey(*window, WXK_RIGHT);
  EXPECT_TRUE(editor.GetSelection()->IsCollapsed());
  // The caret bar is drawn where the caret now is.
  for (int i = 0; i < 6; ++i) pressKey(*window, WXK_RIGHT);
  EXPECT_EQ(caret(), 7u);
  const std::vector<PVDocRect>& rects = window->GetDisplay()->GetSelectionRects();
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_GT(rects[0].left, 20);
  // The caret bar is drawn now, in whatever phase its blinking is.
  window->GetDisplay()->ShowCaretNow();
  window->Refresh(false);
  window->Update();
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame, "caret_moved_by_keys").empty());
  frame->Close(true);
  pvguitest::PumpEvents();
}

TEST_F(DocWindowTest, ShiftArrowsTakeABlockContainerWholeInTheWindow) {
  if (!std::filesystem::exists("/etc/sgml/catalog")) GTEST_SKIP() << "no system catalog";
  PVMainFrame* frame = StartWithTheSampleBook();
  ASSERT_NE(frame, nullptr);
  pvguitest::PumpEvents();
  PVDoc* doc = documents_->GetManager().GetDocument(0);
  auto* child = dynamic_cast<PVWxDocFrame*>(frame->GetActiveChild());
  ASSERT_NE(child, nullptr);
  PVWxDisplayWindow* window = child->GetDisplayWindow();
  ASSERT_NE(window, nullptr);
  PVShellDocEditor& editor = *doc->GetEditor();
  PVNode* para = findText(editor.GetDocument()->GetRoot(), u"Structured documents");
  ASSERT_NE(para, nullptr);
  ASSERT_TRUE(editor.IsBlockContainer(para));
  window->SetFocus();
  pvguitest::PumpEvents();
  const PVUInt32 end = para->GetLength();
  editor.SetSelection(PVCaretPos(PVSpan(para, end, end), &editor, true));

  // At the paragraph's end Shift+Right takes the paragraph whole.
  pressKey(*window, WXK_RIGHT, false, true);
  const PVCaretPos& selection = *editor.GetSelection();
  EXPECT_EQ(selection.GetContainer(), para->GetParent());
  EXPECT_EQ(selection.GetStart(), para->GetAnchor());
  EXPECT_EQ(selection.GetEnd(), para->GetAnchor() + 1);
  const std::vector<PVDocRect>& rects = window->GetDisplay()->GetSelectionRects();
  ASSERT_FALSE(rects.empty());
  // Drawn over the paragraph's lines (how many the fonts make), not as a
  // sliver between blocks.
  EXPECT_GT(rects.front().width, 300);
  for (std::size_t i = 1; i < rects.size(); ++i) EXPECT_GT(rects[i].top, rects[i - 1].top);
  window->Refresh(false);
  window->Update();
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame, "shift_right_block").empty());
  // Shift+Left gives it back: the caret at the paragraph's end again.
  pressKey(*window, WXK_LEFT, false, true);
  EXPECT_EQ(editor.GetSelection()->GetContainer(), para);
  EXPECT_TRUE(editor.GetSelection()->IsCollapsed());
  EXPECT_EQ(editor.GetSelection()->GetStart(), end);
  // From inside the text back past its start: the paragraph whole again.
  editor.SetSelection(PVCaretPos(PVSpan(para, 2, 2), &editor, true));
  for (int i = 0; i < 3; ++i) pressKey(*window, WXK_LEFT, false, true);
  EXPECT_EQ(editor.GetSelection()->GetContainer(), para->GetParent());
  EXPECT_EQ(editor.GetSelection()->GetStart(), para->GetAnchor());
  frame->Close(true);
  pvguitest::PumpEvents();
}

// A character typed in the document window, as the toolkit delivers it.
void typeCharacter(wxWindow& window, wxChar c) {
  wxKeyEvent key(wxEVT_CHAR);
  key.m_keyCode = c < 0x80 ? int(c) : WXK_NONE;
  key.m_uniChar = c;
  key.SetEventObject(&window);
  window.ProcessWindowEvent(key);
  pvguitest::PumpEvents();
}

// An emoji typed into a paragraph stays whole: the arrow keys step over it
// as one character, Enter between it and the next word splits beside it,
// and the saved file reads as XML with the emoji's four bytes in it.
TEST_F(DocWindowTest, AnEmojiTypedStaysWholeThroughArrowsEnterAndSave) {
  if (!std::filesystem::exists("/etc/sgml/catalog")) GTEST_SKIP() << "no system catalog";
  PVMainFrame* frame = StartWithTheSampleBook();
  ASSERT_NE(frame, nullptr);
  pvguitest::PumpEvents();
  PVDoc* doc = documents_->GetManager().GetDocument(0);
  auto* child = dynamic_cast<PVWxDocFrame*>(frame->GetActiveChild());
  ASSERT_NE(child, nullptr);
  PVWxDisplayWindow* window = child->GetDisplayWindow();
  ASSERT_NE(window, nullptr);
  PVShellDocEditor& editor = *doc->GetEditor();
  PVNode* para = findText(editor.GetDocument()->GetRoot(), u"Structured documents");
  ASSERT_NE(para, nullptr);
  window->SetFocus();
  pvguitest::PumpEvents();
  // "Structured |documents": the emoji goes before the word.
  editor.SetSelection(PVCaretPos(PVSpan(para, 11, 11), &editor, true));
  const auto caret = [&] { return editor.GetSelection()->GetStart(); };

  typeCharacter(*window, wxChar(0x1F600));
  ASSERT_EQ(editor.GetSelection()->GetContainer(), para);
  EXPECT_EQ(caret(), 13u);
  const std::u16string typed(static_cast<const PVContentNode*>(para)->GetText(), 15);
  EXPECT_EQ(typed, u"Structured \U0001F600do");
  // Across the emoji and back, never between its halves.
  const std::pair<int, PVUInt32> steps[] = {{WXK_RIGHT, 14}, {WXK_LEFT, 13}, {WXK_LEFT, 11}, {WXK_RIGHT, 13}};
  for (const auto& [code, at] : steps) {
    pressKey(*window, code);
    EXPECT_EQ(caret(), at);
  }
  window->GetDisplay()->ShowCaretNow();
  window->Refresh(false);
  window->Update();
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame, "emoji_typed").empty());

  // Enter, as the toolkit gives it: a key no command takes, then its character.
  wxKeyEvent enter(wxEVT_KEY_DOWN);
  enter.m_keyCode = WXK_RETURN;
  enter.SetEventObject(window);
  if (!window->ProcessWindowEvent(enter)) typeCharacter(*window, wxChar(WXK_RETURN));
  pvguitest::PumpEvents();
  EXPECT_EQ(std::u16string(static_cast<const PVContentNode*>(para)->GetText(), para->GetLength()),
            u"Structured \U0001F600");
  window->Refresh(false);
  window->Update();
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame, "emoji_split").empty());

  wxCommandEvent save(wxEVT_MENU, frame->ToWindowId(PVDoc::kCmdSave));
  frame->ProcessWindowEvent(save);
  pvguitest::PumpEvents();
  EXPECT_FALSE(doc->IsModified());
  const std::string saved = readFile(dir_ + "/book.xml");
  EXPECT_NE(saved.find("<para>Structured \xF0\x9F\x98\x80</para>"), std::string::npos) << saved;
  EXPECT_NE(saved.find("<para>documents keep their"), std::string::npos) << saved;
  EXPECT_EQ(std::system(("xmllint --noout --nonet " + dir_ + "/book.xml").c_str()), 0);
  frame->Close(true);
  pvguitest::PumpEvents();
}

// Whether the document window enables the view command, as its menu asks.
bool viewCommandEnabled(PVWxDocFrame& child, int id) {
  wxUpdateUIEvent update(id);
  update.SetEventObject(&child);
  child.ProcessWindowEvent(update);
  return update.GetEnabled();
}

// A document shown as plain text alone is edited there: typing goes into
// the history (Undo takes it back) and Save writes the text as typed.
TEST_F(DocWindowTest, ABookWithoutAStyleSheetIsEditedInThePlainTextView) {
  if (!std::filesystem::exists("/etc/sgml/catalog")) GTEST_SKIP() << "no system catalog";
  const std::string book = dir_ + "/book.xml";
  std::filesystem::copy_file(std::string(QN_TESTDATA) + "/sample/book.xml", book);
  // A program folder without display styles.
  std::filesystem::create_directory(dir_ + "/bare");
  setenv("PVDIR", (dir_ + "/bare").c_str(), 1);
  ASSERT_TRUE(app_->InitApplication({"quenta4", book}));
  ASSERT_TRUE(app_->InitInstance());
  PVMainFrame* frame = front_.GetFrame();
  ASSERT_NE(frame, nullptr);
  pvguitest::PumpEvents();

  auto* child = dynamic_cast<PVWxDocFrame*>(frame->GetActiveChild());
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->GetDisplayWindow(), nullptr);
  ASSERT_NE(child->GetPlainTextView(), nullptr);
  SrcEditWnd* text = child->GetPlainTextView()->GetEditorWindow();
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->IsShownOnScreen());
  const std::u16string shown = child->GetPlainTextView()->GetShownText();
  EXPECT_NE(shown.find(u"<book id=\"guide\""), std::u16string::npos);
  // Only the plain-text view: the structured views have no sheet to show it.
  PVDoc* doc = documents_->GetManager().GetDocument(0);
  EXPECT_TRUE(viewCommandEnabled(*child, kCmdViewPlainText));
  EXPECT_FALSE(viewCommandEnabled(*child, kCmdViewNormal));
  EXPECT_FALSE(child->GetPlainTextView()->GetModeButton(kViewNormal)->IsShown());

  text->Core().SetSelection({4, 0, 4, 0});
  for (const wxChar c : wxString("<!--x-->")) typeCharacter(*text, c);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_NE(child->GetPlainTextView()->GetShownText().find(u"<!--x--><book"), std::u16string::npos);
  wxCommandEvent undo(wxEVT_MENU, frame->ToWindowId(PVOperation::kUndoCommand));
  frame->ProcessWindowEvent(undo);
  pvguitest::PumpEvents();
  EXPECT_EQ(child->GetPlainTextView()->GetShownText(), shown);

  for (const wxChar c : wxString("<!--y-->")) typeCharacter(*text, c);
  wxCommandEvent save(wxEVT_MENU, frame->ToWindowId(PVDoc::kCmdSave));
  frame->ProcessWindowEvent(save);
  pvguitest::PumpEvents();
  EXPECT_FALSE(doc->IsModified());
  std::string expected = readFile(std::string(QN_TESTDATA) + "/sample/book.xml");
  expected.insert(expected.find("<book"), "<!--y-->");
  EXPECT_EQ(readFile(book), expected);
}

// The bars a start shows, the document type's among them, stand in their
// places when the start-up ends, before anything is painted: neither the
// layout their change asked for nor the first idle time moves them again.
TEST_F(DocWindowTest, AStartWithABookLaysOutItsBarsOnceBeforeTheFirstPaint) {
  if (!std::filesystem::exists("/etc/sgml/catalog")) GTEST_SKIP() << "no system catalog";
  PVMainFrame* frame = StartWithTheSampleBook();
  ASSERT_NE(frame, nullptr);
  PVWxToolbars& toolbars = *frame->GetToolbars();
  const auto shownBars = [&] {
    std::map<std::u16string, wxRect> placed;
    for (const PVCmdBar* bar : toolbars.FrameOrder())
      if (wxAuiToolBar* window = toolbars.FindToolbar(bar->GetName()); window && bar->IsVisible())
        placed[bar->GetName()] = window->GetRect();
    return placed;
  };
  const std::map<std::u16string, wxRect> atStart = shownBars();
  EXPECT_GE(atStart.size(), 2u);
  const int layouts = toolbars.GetLayoutCount();
  EXPECT_GT(layouts, 0);

  pvguitest::PumpEvents();
  app_->OnIdle(0);
  EXPECT_TRUE(app_->IsFirstIdleDone());
  EXPECT_EQ(toolbars.GetLayoutCount(), layouts);
  EXPECT_EQ(shownBars(), atStart);
  frame->Close(true);
  pvguitest::PumpEvents();
}

TEST_F(DocWindowTest, FileNewShowsTheChooserAndTheChosenTemplateOpensAsAnUntitledDocumentInATab) {
  if (!std::filesystem::exists("/etc/xml/catalog")) GTEST_SKIP() << "no system catalog";
  std::filesystem::create_directories(dir_ + "/Template/general");
  std::filesystem::create_directories(dir_ + "/Template/DocBook");
  std::filesystem::copy_file(std::string(QN_DATA_DIR) + "/Template/general/Article.xml", dir_ + "/Template/general/Article.xml");
  std::filesystem::copy_file(std::string(QN_DATA_DIR) + "/Template/DocBook/Book.xml", dir_ + "/Template/DocBook/Book.xml");
  std::filesystem::create_directory(dir_ + "/Display");
  std::filesystem::copy_file(std::string(QN_DATA_DIR) + "/Display/docbookx.css", dir_ + "/Display/docbookx.css");
  ASSERT_TRUE(app_->InitApplication({"quenta4"}));
  ASSERT_TRUE(app_->InitInstance());
  PVMainFrame* frame = front_.GetFrame();
  ASSERT_NE(frame, nullptr);
  pvguitest::PumpEvents();

  std::vector<std::string> tabs;
  PVWxShellDialogs& faces = PVWxShellDialogs::Instance();
  pvSetShellDialogs(&faces);
  faces.onShown = [&](wxWindow& window) {
    auto& dialog = static_cast<PVWxTemplateChooserDialog&>(window);
    wxNotebook& notebook = *dialog.GetNotebook();
    for (std::size_t i = 0; i < notebook.GetPageCount(); ++i) tabs.push_back(notebook.GetPageText(i).ToStdString());
    EXPECT_FALSE(pvguitest::SaveScreenshot(dialog, "file_new_chooser").empty());
    // The author double-clicks the first template of the first tab.
    const wxRect rect = dialog.GetList(0)->GetScreenRect();
    const std::string move = "xdotool mousemove " + std::to_string(rect.x + 40) + " " + std::to_string(rect.y + 30);
    ASSERT_EQ(std::system((move + " click --repeat 2 1").c_str()), 0);
    pvguitest::WaitUntil([&] { return !dialog.IsModal(); });
    if (dialog.IsModal()) dialog.EndModal(wxID_CANCEL);
  };
  wxCommandEvent fileNew(wxEVT_MENU, frame->ToWindowId(pvcmd::kFileNew));
  frame->ProcessWindowEvent(fileNew);
  faces.onShown = nullptr;
  pvSetShellDialogs(nullptr);
  pvguitest::PumpEvents();
  EXPECT_EQ(tabs, (std::vector<std::string>{"general", "DocBook"}));

  PVDocManager& manager = documents_->GetManager();
  ASSERT_EQ(manager.GetCount(), 1);
  PVDoc* doc = manager.GetDocument(0);
  EXPECT_TRUE(doc->GetPathName().empty());
  auto* child = dynamic_cast<PVWxDocFrame*>(frame->GetActiveChild());
  ASSERT_NE(child, nullptr);
  EXPECT_TRUE(child->GetTitle().StartsWith("Untitled")) << child->GetTitle();
  PVWxDisplayWindow* window = child->GetDisplayWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetDisplay()->GetEditor(), doc->GetEditor());
  window->Refresh(false);
  window->Update();
  pvguitest::PumpEvents();
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame, "file_new_document").empty());
  // The template is not the document's file.
  EXPECT_EQ(readFile(dir_ + "/Template/general/Article.xml"), readFile(std::string(QN_DATA_DIR) + "/Template/general/Article.xml"));
}

// An empty template names no document type: File New asks for the rules
// file next, and the new document is one of its type.
TEST_F(DocWindowTest, FileNewWithAnEmptyTemplateAsksForARulesFileAndOpensADocumentOfIt) {
  std::filesystem::create_directories(dir_ + "/Template/general");
  std::ofstream(dir_ + "/Template/general/Empty.xml").flush();
  const std::string dtd = dir_ + "/memo.dtd";
  std::ofstream(dtd) << "<!ELEMENT memo (title, para*)>\n<!ELEMENT title (#PCDATA)>\n<!ELEMENT para (#PCDATA)>\n";
  ASSERT_TRUE(app_->InitApplication({"quenta4"}));
  ASSERT_TRUE(app_->InitInstance());
  PVMainFrame* frame = front_.GetFrame();
  ASSERT_NE(frame, nullptr);
  pvguitest::PumpEvents();

  const auto settle = [] { pvguitest::WaitUntilShownWindowsPainted(); };
  std::vector<std::string> shown;
  PVWxShellDialogs& faces = PVWxShellDialogs::Instance();
  pvSetShellDialogs(&faces);
  faces.onShown = [&](wxWindow& window) {
    if (auto* chooser = dynamic_cast<PVWxTemplateChooserDialog*>(&window)) {
      shown.push_back("chooser");
      settle();
      const wxRect rect = chooser->GetList(0)->GetScreenRect();
      const std::string move = "xdotool mousemove " + std::to_string(rect.x + 40) + " " + std::to_string(rect.y + 30);
      ASSERT_EQ(std::system((move + " click --repeat 2 1").c_str()), 0);
      pvguitest::WaitUntil([&] { return !chooser->IsModal(); });
      if (chooser->IsModal()) chooser->EndModal(wxID_CANCEL);
      return;
    }
    auto* files = dynamic_cast<wxFileDialog*>(&window);
    ASSERT_NE(files, nullptr);
    shown.push_back("rules file");
    settle();
    // The desktop's own chooser is no toolkit window: the screen is taken.
    const std::string shot = pvguitest::SaveScreenshot(*frame, "file_new_rules_file");
    if (!shot.empty()) {
      EXPECT_EQ(std::system(("import -window root " + shot).c_str()), 0);
    }
    files->SetPath(dtd);
    settle();
    ASSERT_EQ(std::system("xdotool key Return"), 0);
    pvguitest::WaitUntil([&] { return !files->IsModal(); });
    if (files->IsModal()) files->EndModal(wxID_CANCEL);
  };
  wxCommandEvent fileNew(wxEVT_MENU, frame->ToWindowId(pvcmd::kFileNew));
  frame->ProcessWindowEvent(fileNew);
  faces.onShown = nullptr;
  pvSetShellDialogs(nullptr);
  pvguitest::PumpEvents();
  EXPECT_EQ(shown, (std::vector<std::string>{"chooser", "rules file"}));

  PVDocManager& manager = documents_->GetManager();
  ASSERT_EQ(manager.GetCount(), 1);
  PVDoc* doc = manager.GetDocument(0);
  EXPECT_TRUE(doc->GetPathName().empty());
  PVDocument& document = *doc->GetEditor()->GetDocument();
  EXPECT_EQ(pvToUtf8(document.GetDocTypeName()), "memo");
  ASSERT_NE(document.GetRoot()->GetFirstChild(), nullptr);  // the memo element
  auto* child = dynamic_cast<PVWxDocFrame*>(frame->GetActiveChild());
  ASSERT_NE(child, nullptr);
  EXPECT_TRUE(child->GetTitle().StartsWith("Untitled")) << child->GetTitle();
  child->Refresh(false);
  child->Update();
  pvguitest::PumpEvents();
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame, "file_new_from_rules").empty());
  EXPECT_EQ(std::filesystem::file_size(dir_ + "/Template/general/Empty.xml"), 0u);
}

// A file whose markup cannot be read opens in the plain-text editor with
// the caret on the parser's error and its message in the results; once
// mended, the normal view reads the text again and lays it out.
// Printed from the command line on the printer that writes files (never a
// real one): the PDF beside the book holds its words, and the book stays open.
TEST_F(DocWindowTest, APrintAskedForOnTheCommandLineWritesThePdfBesideTheDocument) {
  if (!std::filesystem::exists("/etc/sgml/catalog")) GTEST_SKIP() << "no system catalog";
  const std::string book = dir_ + "/book.xml";
  std::filesystem::copy_file(std::string(QN_TESTDATA) + "/sample/book.xml", book);
  std::filesystem::create_directory(dir_ + "/Display");
  std::filesystem::copy_file(std::string(QN_DATA_DIR) + "/Display/docbookx.css", dir_ + "/Display/docbookx.css");
  std::ofstream(dir_ + "/book.pdf") << "the author's own";
  ASSERT_TRUE(app_->InitApplication({"quenta4", "-pt", book, "Print to File"}));
  ASSERT_TRUE(app_->InitInstance());
  pvguitest::PumpEvents();
  EXPECT_TRUE(ui_.shown().empty()) << pvToUtf8(ui_.shown().back().text);
  EXPECT_EQ(readFile(dir_ + "/book.pdf"), "the author's own");
  const std::string pdf = dir_ + "/book (2).pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string words = dir_ + "/words.txt";
  ASSERT_EQ(std::system(("pdftotext -q '" + pdf + "' '" + words + "'").c_str()), 0);
  EXPECT_NE(readFile(words).find("Field Guide"), std::string::npos) << readFile(words);
  EXPECT_EQ(documents_->GetManager().GetCount(), 1);
}

TEST_F(DocWindowTest, AFileWhoseMarkupCannotBeReadIsMendedInThePlainTextView) {
  if (!std::filesystem::exists("/etc/sgml/catalog")) GTEST_SKIP() << "no system catalog";
  std::string text = readFile(std::string(QN_TESTDATA) + "/sample/book.xml");
  const std::size_t amp = text.find("&amp; their");
  ASSERT_NE(amp, std::string::npos);
  text.replace(amp, 5, "&");
  const std::string broken = dir_ + "/broken.xml";
  std::ofstream(broken, std::ios::binary) << text;
  std::filesystem::create_directory(dir_ + "/Display");
  std::filesystem::copy_file(std::string(QN_DATA_DIR) + "/Display/docbookx.css", dir_ + "/Display/docbookx.css");
  ASSERT_TRUE(app_->InitApplication({"quenta4", broken}));
  ASSERT_TRUE(app_->InitInstance());
  PVMainFrame* frame = front_.GetFrame();
  ASSERT_NE(frame, nullptr);
  pvguitest::PumpEvents();

  auto* child = dynamic_cast<PVWxDocFrame*>(frame->GetActiveChild());
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->GetTitle(), "broken.xml");
  EXPECT_EQ(child->GetDisplayWindow(), nullptr);
  ASSERT_NE(child->GetPlainTextView(), nullptr);
  SrcEditWnd* editor = child->GetPlainTextView()->GetEditorWindow();
  ASSERT_NE(editor, nullptr);
  EXPECT_NE(pvToUtf8(child->GetPlainTextView()->GetShownText()).find(text.substr(0, amp + 10)), std::string::npos);
  // The caret where the parser stopped, before the "&" on the ninth line.
  const std::size_t lineStart = text.rfind('\n', amp) + 1;
  const PVInt32 column = PVInt32(amp - lineStart);
  const SrcEditRange caret = editor->Core().GetSelection();
  EXPECT_EQ(caret.startLine, 9);
  EXPECT_EQ(caret.startOffset, column);
  PVDoc* doc = documents_->GetManager().GetDocument(0);
  const PVValidationErrors* messages = doc->GetEditor()->GetDocument()->GetValidationErrors();
  ASSERT_NE(messages, nullptr);
  ASSERT_GT(messages->Count(), 0);
  const std::u16string place = u"line 9, character " + pvFromUtf8(std::to_string(caret.startOffset));
  EXPECT_NE(messages->Item(0)->message.find(place), std::u16string::npos) << pvToUtf8(messages->Item(0)->message);
  EXPECT_EQ(ui_.statusText(), std::u16string(pvLoadMessage(3519)));
  EXPECT_TRUE(frame->GetStatusBar()->GetStatusText(PVMainFrame::kValidityPane).empty());
  EXPECT_TRUE(viewCommandEnabled(*child, kCmdViewNormal));
  // Its mode buttons offer the structured views, which read the text again.
  EXPECT_TRUE(child->GetPlainTextView()->GetModeButton(kViewNormal)->IsShown());
  EXPECT_FALSE(child->GetPlainTextView()->GetModeButton(kViewBrowse)->IsShown());
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame, "plain_text_fallback").empty());
  EXPECT_EQ(readFile(broken), text);
  // Given back after a dialog (the start-up tips), the keyboard goes to the
  // text. The X server's focus may be another test's: judged only when held.
  wxWindow* button = child->GetPlainTextView()->GetModeButton(kViewNormal);
  for (int attempt = 0; attempt < 10 && wxWindow::FindFocus() != button; ++attempt) {
    button->SetFocus();
    pvguitest::PumpEvents();
  }
  if (wxWindow::FindFocus() == button) {
    front_.FocusEditingView();
    pvguitest::PumpEvents();
    wxWindow* focus = wxWindow::FindFocus();
    EXPECT_TRUE(focus && (focus == editor || editor->IsDescendant(focus)));
  }

  // Still broken: the normal view reads it and keeps the text where it is,
  // the caret goes back to the parser's place and the pane lists its words.
  editor->Core().SetSelection({1, 0, 1, 0});
  wxCommandEvent normal(wxEVT_MENU, frame->ToWindowId(kCmdViewNormal));
  frame->ProcessWindowEvent(normal);
  pvguitest::PumpEvents();
  ASSERT_NE(child->GetPlainTextView(), nullptr);
  EXPECT_EQ(child->GetDisplayWindow(), nullptr);
  const SrcEditRange refused = child->GetPlainTextView()->GetEditorWindow()->Core().GetSelection();
  EXPECT_EQ(refused.startLine, 9);
  EXPECT_EQ(refused.startOffset, column);
  auto* results = dynamic_cast<PVResultsPane*>(gPaneTable.GetPane(PVResultsPane::kPaneType));
  ASSERT_NE(results, nullptr);
  auto* face = dynamic_cast<PVWxResultsFace*>(results->GetFace());
  ASSERT_NE(face, nullptr);
  EXPECT_TRUE(face->IsShownOnScreen());
  ASSERT_GT(face->GetList()->GetItemCount(), 0);
  EXPECT_NE(face->GetList()->GetItemText(0).ToStdString().find("line 9"), std::string::npos)
      << face->GetList()->GetItemText(0).ToStdString();

  // "&" becomes "&amp;", and Save writes the text as typed.
  editor = child->GetPlainTextView()->GetEditorWindow();
  ASSERT_NE(editor, nullptr);
  editor->Core().SetSelection({9, column + 1, 9, column + 1});
  for (const wxChar c : wxString("amp;")) typeCharacter(*editor, c);
  wxCommandEvent save(wxEVT_MENU, frame->ToWindowId(PVDoc::kCmdSave));
  frame->ProcessWindowEvent(save);
  pvguitest::PumpEvents();
  std::string mended = text;
  mended.insert(amp + 1, "amp;");
  EXPECT_EQ(readFile(broken), mended);
  // Now it reads: the normal view lays it out.
  frame->ProcessWindowEvent(normal);
  pvguitest::PumpEvents();
  EXPECT_EQ(child->GetPlainTextView(), nullptr);
  ASSERT_NE(child->GetDisplayWindow(), nullptr);
  EXPECT_GT(child->GetDisplayWindow()->GetDisplay()->GetContentHeight(), 0);
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame, "plain_text_mended").empty());
  // Saved from the tree read again, with the file's own line ends.
  ASSERT_TRUE(documents_->GetManager().GetDocument(0)->GetEditor()->GetDocument()->GetRoot());
  wxCommandEvent saveAgain(wxEVT_MENU, frame->ToWindowId(PVDoc::kCmdSave));
  documents_->GetManager().GetDocument(0)->GetEditor()->SetChangeCount(1);
  frame->ProcessWindowEvent(saveAgain);
  pvguitest::PumpEvents();
  EXPECT_EQ(readFile(broken).find('\r'), std::string::npos);
  EXPECT_EQ(std::system(("xmllint --noout --nonet " + broken).c_str()), 0);
}

}  // namespace
