// The source editor window's keyboard, mouse, commands and context menu over
// a small markup text, with a document side that records what reaches it.
#include "base/core/pvmessages.h"
#include "engine/wx/pvwxclipboard.h"
#include "platform/guitest/pvguiime.h"
#include "platform/guitest/pvguitest.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"
#include "sourceview/colour/srceditmarkupbuffer.h"
#include "sourceview/core/srceditcommandhost.h"
#include "sourceview/wx/srceditwnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <gtk/gtk.h>
#include <wx/caret.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

namespace {

// The document side: commands and typing runs as they arrive.
class RecordingHost : public SrcEditCommandHost {
public:
  // Reports success for whatever arrives. The drop methods below go through it as well, so
  // commands holds everything in the order it came.
  bool DispatchCommand(PVInt32 id) override {
    commands.push_back(id);
    return true;
  }
  bool MoveSelectionTo(PVInt32 line, PVInt32 offset) override {
    movedTo = {line, offset};
    return DispatchCommand(450);
  }
  bool DeleteDraggedText() override { return DispatchCommand(451); }
  bool InsertDroppedText(const std::u16string& text) override {
    dropped = text;
    return DispatchCommand(452);
  }
  // Opening a run that is open changes nothing, so runs counts runs and not calls. The records are
  // cleared when a new run starts, not when one closes, so a test can still read them after the
  // end.
  bool OpenTypingRun() override {
    if (!typing) ++runs, typed.clear(), deleted.clear();
    typing = true;
    return true;
  }
  void AddTyped(PVWChar c) override { typed += c; }
  // A deletion first takes back what this run typed; only when nothing of that is left does the
  // character count as deleted from the older text. Characters are appended as they go, so
  // backspacing over "ab" would record "ba".
  void AddDeleted(PVWChar c) override {
    if (!typed.empty())
      typed.pop_back();
    else
      deleted += c;
  }
  void CloseTypingRun() override { typing = false; }
  bool IsTyping() const override { return typing; }
  bool CanUndo() const override { return canUndo; }
  bool CanRedo() const override { return false; }
  bool IsRecordingMacro() const override { return recording; }
  bool HasSearchText() const override { return searchText; }
  bool TakesDroppedFiles() const override { return takesFiles; }
  bool InsertDroppedFiles(const std::vector<std::u16string>& paths) override {
    droppedFiles = paths;
    return DispatchCommand(452);
  }

  std::vector<PVInt32> commands;
  std::pair<PVInt32, PVInt32> movedTo;
  std::u16string dropped;
  std::u16string typed, deleted;
  int runs = 0;
  bool typing = false;
  // The answers the window gets from the queries of the same sense; a test sets them before it
  // acts.
  bool canUndo = false;
  bool recording = false;
  bool searchText = false;
  bool takesFiles = false;
  std::vector<std::u16string> droppedFiles;
};

const char16_t kText[] =
    u"<article>\n"
    u"    <title>Notes</title>\n"
    u"    <para>Some words here</para>\n"
    u"</article>";

class SrcEditInputTest : public ::testing::Test {
protected:
  // The settings are fixed because the expected numbers rest on them: stops every 4 characters,
  // spaces for tabs, and indentation carried to a new line. The frame is shown and raised and the
  // window focused before the events are pumped, since simulated keys go to whatever has the
  // focus.
  void SetUp() override {
    buffer_.SetWrapMode(0);
    buffer_.SetTabSize(4);
    buffer_.SetAutoIndent(true);
    buffer_.SetUseTabs(false);
    SetText(kText);
    frame_ = new wxFrame(nullptr, wxID_ANY, "input", wxDefaultPosition, wxSize(500, 300));
    window_ = new SrcEditWnd(frame_, buffer_);
    window_->SetCommandHost(&host_);
    frame_->Show();
    frame_->Raise();
    window_->SetFocus();
    pvguitest::PumpEvents();
  }
  // The toolkit puts off the deletion of a frame, so events are pumped once more here, while the
  // buffer and the host that the window uses still exist.
  void TearDown() override {
    frame_->Destroy();
    pvguitest::PumpEvents();
  }
  // Replaces the text in the buffer only; the tests that call it with the window open follow it
  // with Core().Initialise().
  void SetText(std::u16string_view text) {
    buffer_.SetText(text.data(), text.size());
    buffer_.Recolour();
  }
  SrcEditCore& Core() { return window_->Core(); }
  // A view into the buffer's own storage, to be compared at once and not kept across an edit. The
  // cut at GetTextLength leaves out anything the line holds beyond its text.
  std::u16string_view LineText(PVInt32 number) {
    const SrcEditLine* line = buffer_.LineAt(number);
    return line->text.View().substr(0, std::size_t(line->GetTextLength()));
  }
  SrcEditRange Selection() { return Core().GetSelection(); }
  // Sets the core directly instead of running a command, so placing the caret adds nothing to what
  // the host records.
  void Caret(PVInt32 line, PVInt32 offset) {
    Core().SetSelection({line, offset, line, offset});
    window_->SyncView();
  }
  // A key as the toolkit delivers it, to the focused window.
  void Key(int key, int modifiers = wxMOD_NONE) {
    wxUIActionSimulator simulator;
    simulator.KeyDown(key, modifiers);
    simulator.KeyUp(key, modifiers);
    pvguitest::PumpEvents();
  }
  void Type(const char* text) {
    wxUIActionSimulator simulator;
    simulator.Text(text);
    pvguitest::PumpEvents();
  }
  // A mouse event at a client point, straight to the window.
  void Mouse(wxEventType type, wxPoint point, bool shift = false, bool alt = false) {
    // ProcessEvent runs the handler before it returns, so no events need pumping. The real pointer
    // stays where it is, which matters for the drag timer, as that reads the real position.
    wxMouseEvent event(type);
    event.SetPosition(point);
    event.SetShiftDown(shift);
    event.SetAltDown(alt);
    event.SetEventObject(window_);
    window_->GetEventHandler()->ProcessEvent(event);
  }
  void Click(wxPoint point, bool shift = false) {
    Mouse(wxEVT_LEFT_DOWN, point, shift);
    Mouse(wxEVT_LEFT_UP, point, shift);
  }
  // The client point of a character's left half.
  wxPoint PointOf(PVInt32 line, PVInt32 column) {
    const int width = window_->EditorCharWidth();
    return {Core().TextOrigin() + column * width + 1,
            (line - Core().TopRowNumber()) * Core().LineHeight() + Core().LineHeight() / 2};
  }

  SrcEditMarkupBuffer buffer_;
  RecordingHost host_;
  wxFrame* frame_ = nullptr;
  SrcEditWnd* window_ = nullptr;
};

TEST_F(SrcEditInputTest, TypingEnterBackspaceAndEscapeMakeOneTypingRun) {
  Caret(3, 10);
  Type("ab");
  Key(WXK_BACK);
  // The caret began before the S at offset 10; a and b went in and the b came out again, in the
  // text as in the run.
  EXPECT_EQ(LineText(3), u"    <para>aSome words here</para>");
  EXPECT_EQ(host_.runs, 1);
  EXPECT_EQ(host_.typed, u"a") << "Backspace took back the typed b";
  EXPECT_TRUE(host_.deleted.empty());

  // Enter keeps the run and indents the new line as the one above.
  Key(WXK_RETURN);
  EXPECT_EQ(host_.runs, 1);
  EXPECT_EQ(Selection(), (SrcEditRange{4, 4, 4, 4}));
  EXPECT_EQ(LineText(4), u"    Some words here</para>");
  EXPECT_EQ(host_.typed, u"a\r    ");

  // Escape drops a selection and ends the run; Backspace then starts a new
  // one that records what it takes.
  Core().SetSelection({4, 4, 4, 8});
  Key(WXK_ESCAPE);
  EXPECT_FALSE(Core().Selection().IsActive());
  EXPECT_FALSE(host_.typing);
  Caret(2, 4);
  Key(WXK_BACK);
  EXPECT_EQ(host_.runs, 2);
  EXPECT_EQ(host_.deleted, u" ");
  EXPECT_TRUE(host_.commands.empty()) << "typing dispatches nothing but the run";
}

TEST_F(SrcEditInputTest, TabIndentsSelectedLinesAndShiftTabGoesBackByTabStops) {
  // With lines selected both keys become document commands. The host only records them, so the
  // selection is still there for the second key.
  Core().SetSelection({2, 0, 3, 5});
  Key(WXK_TAB);
  Key(WXK_TAB, wxMOD_SHIFT);
  EXPECT_EQ(host_.commands, (std::vector<PVInt32>{442, 443}));

  SetText(u"0123456789abc");
  Core().Initialise();
  Caret(1, 9);
  // From 9 the stops are 8 / 4 * 4 = 8, then 7 / 4 * 4 = 4, then 3 / 4 * 4 = 0, and at 0 the caret
  // stays.
  for (const PVInt32 expected : {8, 4, 0, 0}) {
    Key(WXK_TAB, wxMOD_SHIFT);
    EXPECT_EQ(Selection(), (SrcEditRange{1, expected, 1, expected}));
  }
  // Tab without a selection types spaces up to the next stop.
  Caret(1, 2);
  Key(WXK_TAB);
  // Column 2 is two short of the stop at 4, hence two spaces, each recorded on its own.
  EXPECT_EQ(LineText(1), u"01  23456789abc");
  EXPECT_EQ(host_.typed, u"  ");
}

TEST_F(SrcEditInputTest, MovesAndEditCommandsGoToTheDocument) {
  Caret(2, 0);
  Key(WXK_DOWN);
  Key(WXK_RIGHT, wxMOD_SHIFT);
  Key(WXK_END, wxMOD_CONTROL);
  Key('Z', wxMOD_CONTROL);
  Key(WXK_DELETE);
  // Three moves, Undo and Clear, in the order of the keys. The moves arrive under the document's
  // ids, Undo under its own, and Clear, 57632 in the window, as 40.
  EXPECT_EQ(host_.commands, (std::vector<PVInt32>{283, 118, 154, 57643, 40}));
  // The word moves are the window's own.
  host_.commands.clear();
  Caret(3, 10);
  Key(WXK_RIGHT, wxMOD_CONTROL);
  EXPECT_TRUE(host_.commands.empty());
  // Only that the caret went forward is checked here; where exactly a word ends is the core's
  // affair.
  EXPECT_GT(Selection().endOffset, 10);
}

TEST_F(SrcEditInputTest, CommandsAreEnabledByTheSelectionTheLockTheClipboardAndTheMarks) {
  PVWxClipboard clipboard;
  // Paste is enabled by text on the real clipboard, so the test puts some there first.
  ASSERT_TRUE(clipboard.SetPlainText(u"pasted"));
  EXPECT_FALSE(window_->IsCommandEnabled(57634));
  EXPECT_FALSE(window_->IsCommandEnabled(57635));
  EXPECT_TRUE(window_->IsCommandEnabled(57637));
  // Undo and Redo are enabled although the host says it can do neither; the window leaves that
  // decision to the document.
  EXPECT_TRUE(window_->IsCommandEnabled(57643));
  EXPECT_TRUE(window_->IsCommandEnabled(57644));
  Core().SetSelection({2, 4, 2, 11});
  EXPECT_TRUE(window_->IsCommandEnabled(57634));
  EXPECT_TRUE(window_->IsCommandEnabled(57635));
  // An attached object locks Cut and Paste, not Copy.
  buffer_.SetAttachedObject(1);
  EXPECT_TRUE(window_->IsCommandEnabled(57634));
  EXPECT_FALSE(window_->IsCommandEnabled(57635));
  EXPECT_FALSE(window_->IsCommandEnabled(57637));
  // RunCommand makes the same check itself, so the locked commands don't reach the host even when
  // called directly.
  window_->RunCommand(57635);
  window_->RunCommand(57637);
  EXPECT_TRUE(host_.commands.empty());
  buffer_.SetAttachedObject(0);

  // Marks: toggled twice nothing is marked; the next-mark commands wrap round.
  for (PVInt32 id : {25062, 25063, 25064}) EXPECT_FALSE(window_->IsCommandEnabled(id)) << id;
  Caret(2, 0);
  window_->RunCommand(25061);
  window_->RunCommand(25061);
  EXPECT_EQ(Core().MarkedLineCount(), 0);
  window_->RunCommand(25061);
  Caret(4, 0);
  window_->RunCommand(25061);
  for (PVInt32 id : {25062, 25063, 25064}) EXPECT_TRUE(window_->IsCommandEnabled(id)) << id;
  window_->RunCommand(25062);
  EXPECT_EQ(Selection().startLine, 2) << "past the last mark, round to the first";
  window_->RunCommand(25063);
  EXPECT_EQ(Selection().startLine, 4);
  window_->RunCommand(25064);
  EXPECT_EQ(Core().MarkedLineCount(), 0);
  EXPECT_FALSE(window_->IsCommandEnabled(25062));

  // Find next wants a search text to look for.
  EXPECT_FALSE(window_->IsCommandEnabled(25060));
  // Without a search text the command is stopped in the window; with one it goes out under the id
  // it came in with.
  window_->RunCommand(25060);
  EXPECT_TRUE(host_.commands.empty());
  host_.searchText = true;
  EXPECT_TRUE(window_->IsCommandEnabled(25060));
  window_->RunCommand(25060);
  EXPECT_EQ(host_.commands, std::vector<PVInt32>{25060});
}

TEST_F(SrcEditInputTest, WhatTheInputMethodCommitsIsTypedAsOneRun) {
  // The input method context of the toolkit's GTK window; without it there is nothing to send the
  // signal to, so the test stops here.
  ASSERT_NE(window_->m_imContext, nullptr);
  Caret(3, 10);
  Type("a");
  // Sends the signal an input method gives when it commits text. The string is UTF-8 and holds
  // three characters in one signal; each has to be typed and recorded, in the run the a opened and
  // the b goes on with.
  g_signal_emit_by_name(window_->m_imContext, "commit", "日本語");
  pvguitest::PumpEvents();
  Type("b");
  EXPECT_EQ(LineText(3), u"    <para>a日本語bSome words here</para>");
  EXPECT_EQ(host_.runs, 1);
  EXPECT_EQ(host_.typed, u"a日本語b");
}

TEST_F(SrcEditInputTest, TheSimpleInputMethodsHexEntryTypesItsCharacterInTheRun) {
  Caret(3, 10);
  Type("a");
  ASSERT_TRUE(pvguitest::ImeStartHexEntry(*window_));
  // The digits e and 9 spell U+00E9. They belong to the composition and mustn't reach the text;
  // the space ends the entry and commits the one character.
  for (guint key : {GDK_KEY_e, GDK_KEY_9}) pvguitest::ImeKey(*window_, key);
  pvguitest::PumpEvents();
  EXPECT_EQ(LineText(3), u"    <para>aSome words here</para>") << "nothing typed while composing";
  pvguitest::ImeKey(*window_, GDK_KEY_space);
  pvguitest::PumpEvents();
  EXPECT_EQ(LineText(3), u"    <para>a\u00e9Some words here</para>");
  EXPECT_EQ(host_.runs, 1);
  EXPECT_EQ(host_.typed, u"a\u00e9");
}

TEST_F(SrcEditInputTest, ClicksMarginClicksAndDoubleClicksSelect) {
  Click(PointOf(3, 6));
  EXPECT_EQ(Selection(), (SrcEditRange{3, 6, 3, 6}));
  Click(PointOf(3, 14), true);
  EXPECT_EQ(Selection(), (SrcEditRange{3, 6, 3, 14})) << "Shift+click extends";
  // A margin click selects the row, Shift with it grows the selection.
  Click(wxPoint(2, PointOf(2, 0).y));
  EXPECT_EQ(Selection(), (SrcEditRange{2, 0, 3, 0}));
  Click(wxPoint(2, PointOf(3, 0).y), true);
  EXPECT_EQ(Selection(), (SrcEditRange{2, 0, 4, 0}));
  Click(wxPoint(2, PointOf(4, 0).y));
  EXPECT_EQ(Selection(), (SrcEditRange{4, 0, 4, 10})) << "the last row to its end";

  // Offset 16 is the second letter of the word, so the selection has to grow to both sides.
  Mouse(wxEVT_LEFT_DCLICK, PointOf(3, 16));
  EXPECT_EQ(Selection(), (SrcEditRange{3, 15, 3, 20})) << "the word \"words\"";
  Caret(1, 0);
  Mouse(wxEVT_LEFT_DCLICK, PointOf(2, 1));
  EXPECT_FALSE(Core().Selection().IsActive()) << "no word among the spaces (25087)";
}

TEST_F(SrcEditInputTest, DraggingSelectsAltMakesABlockAndBelowTheWindowItGrowsWithTheTimer) {
  Mouse(wxEVT_LEFT_DOWN, PointOf(2, 4));
  Mouse(wxEVT_MOTION, PointOf(3, 8));
  Mouse(wxEVT_LEFT_UP, PointOf(3, 8));
  EXPECT_EQ(Selection(), (SrcEditRange{2, 4, 3, 8}));
  EXPECT_EQ(Core().Selection().Current().mode, SrcEditSelection::kStream);

  Caret(1, 0);
  // Alt is held at the press only. The motion comes without it, and the block mode has to last all
  // the same.
  Mouse(wxEVT_LEFT_DOWN, PointOf(2, 4), false, true);
  Mouse(wxEVT_MOTION, PointOf(3, 8));
  EXPECT_EQ(Core().Selection().Current().mode, SrcEditSelection::kBlock);
  Mouse(wxEVT_LEFT_UP, PointOf(3, 8));

  // Many lines, the mouse held below the window: a row more each tick.
  std::u16string lines;
  for (int i = 0; i < 60; ++i) lines += u"line\n";
  SetText(lines);
  Core().Initialise();
  window_->SyncView();
  Mouse(wxEVT_LEFT_DOWN, PointOf(1, 1));
  wxUIActionSimulator simulator;
  // The timer asks for the real pointer's position, so the pointer itself has to be moved, here 30
  // pixels below the window; an event made by hand wouldn't be enough.
  simulator.MouseMove(window_->ClientToScreen(wxPoint(20, window_->GetClientSize().y + 30)));
  pvguitest::PumpEvents();
  // Read after the pumping, since the pointer's move may have extended the selection already; only
  // what is added from here on is measured.
  const PVInt32 first = Selection().endLine;
  for (int i = 0; i < 6; ++i) {
    wxMilliSleep(100);
    pvguitest::PumpEvents();
  }
  const PVInt32 grown = Selection().endLine - first;
  // Six waits of 100 ms with a tick every 100 ms make about six rows. The bounds allow for ticks
  // that come late or fall together, and for one more at the edge.
  EXPECT_GE(grown, 3);
  EXPECT_LE(grown, 7);
  // Ends the capture and stops the timer before the window goes.
  Mouse(wxEVT_LEFT_UP, PointOf(1, 1));
}

TEST_F(SrcEditInputTest, WhileAMacroIsRecordedClicksDoNotMoveTheCaret) {
  host_.recording = true;
  Caret(1, 0);
  // The press returns before it moves the caret or captures the mouse, so the release after it has
  // no selection to finish.
  Click(PointOf(3, 6));
  EXPECT_EQ(Selection(), (SrcEditRange{1, 0, 1, 0}));
}

TEST_F(SrcEditInputTest, TheContextMenuHasItsSixEntriesAndOpensAtTheCaret) {
  PVWxClipboard clipboard;
  ASSERT_TRUE(clipboard.SetPlainText(u"pasted"));
  host_.canUndo = true;
  // Builds a new menu each time and reads it back as pairs of command and state. The menu's own
  // ids are translated on the way, which tests ContextMenuCommand too.
  const auto states = [&] {
    const std::unique_ptr<wxMenu> menu = window_->MakeContextMenu();
    std::vector<std::pair<int, bool>> items;
    for (const wxMenuItem* item : menu->GetMenuItems())
      if (!item->IsSeparator()) items.emplace_back(SrcEditWnd::ContextMenuCommand(item->GetId()), item->IsEnabled());
    return items;
  };
  using Items = std::vector<std::pair<int, bool>>;
  // Undo follows canUndo, Redo is off because the host refuses it, and Cut and Copy wait for a
  // selection; the second reading differs in those two alone.
  EXPECT_EQ(states(), (Items{{57643, true}, {57644, false}, {57635, false}, {57634, false}, {57637, true}, {57642, true}}));
  Core().SetSelection({2, 0, 2, 3});
  EXPECT_EQ(states(), (Items{{57643, true}, {57644, false}, {57635, true}, {57634, true}, {57637, true}, {57642, true}}));

  // From the keyboard in a view scrolled down by 50 rows: beside the caret.
  std::u16string lines;
  for (int i = 0; i < 80; ++i) lines += u"row of text\n";
  SetText(lines);
  Core().Initialise();
  Caret(55, 3);
  Core().ScrollToRow(51);
  const wxPoint point = window_->ContextMenuPoint();
  // Row 55 with row 51 on top is the fifth row shown, so its middle is four line heights and a
  // half down.
  EXPECT_EQ(point.y, 4 * Core().LineHeight() + Core().LineHeight() / 2);
  EXPECT_EQ(point.x, Core().CaretClientX() + window_->EditorCharWidth() / 2);
}

}  // namespace

namespace {

TEST_F(SrcEditInputTest, DropsMoveWithinTheWindowCopyWithCtrlAndRefuseEmptyTextsAndAssetMessages) {
  PVHeadlessUserInterface ui(false);
  // The message boxes go to this object, which keeps their texts and waits for nobody. It is a
  // local, so it has to be taken out again before the test ends.
  pvSetUserInterface(&ui);
  // A text from elsewhere goes in at the drop place, also inside the
  // selection, which it does not replace.
  Core().SetSelection({3, 10, 3, 14});
  // No drag was started in any window, so the text counts as coming from elsewhere. Offset 11 lies
  // in the selection from 10 to 14, where a drag from this same window would change nothing.
  EXPECT_TRUE(window_->DropText(u"inside", PointOf(3, 11).x, PointOf(3, 11).y, true));
  EXPECT_EQ(host_.dropped, u"inside");
  EXPECT_EQ(Selection(), (SrcEditRange{3, 11, 3, 11}));
  host_.commands.clear();
  EXPECT_TRUE(window_->DropText(u"dropped", PointOf(2, 4).x, PointOf(2, 4).y, true));
  EXPECT_EQ(host_.commands, (std::vector<PVInt32>{452}));
  EXPECT_EQ(host_.dropped, u"dropped");
  EXPECT_EQ(Selection(), (SrcEditRange{2, 4, 2, 4})) << "the caret at the drop place";

  host_.commands.clear();
  EXPECT_FALSE(window_->DropText(u"", PointOf(2, 4).x, PointOf(2, 4).y, true));
  // An asset drag's text, a drag message or a script, is never put in.
  EXPECT_FALSE(window_->DropText(u"JavaScript:PVDragMsg('PV.FX.SELECTDROPPOINT')", PointOf(2, 4).x, PointOf(2, 4).y, true));
  EXPECT_FALSE(window_->DropText(u"Quenta Script Language JScript:\r\nx();", PointOf(2, 4).x, PointOf(2, 4).y, true));
  EXPECT_TRUE(host_.commands.empty());
  // One message for each refusal, in the order of the attempts; the two drops that went in showed
  // none.
  ASSERT_EQ(ui.shown().size(), 3u);
  EXPECT_EQ(ui.shown()[0].text, pvLoadMessage(4911));
  EXPECT_EQ(ui.shown()[1].text, pvLoadMessage(4912));
  EXPECT_EQ(ui.shown()[2].text, pvLoadMessage(4912));
  pvSetUserInterface(nullptr);
}

TEST_F(SrcEditInputTest, ADragShowsAGreyCaretAtTheDropPlaceAndScrollsSidewaysAtTheEdges) {
  std::u16string lines = u"short\n";
  // Wider than the window, so there is something to scroll sideways.
  lines += std::u16string(300, u'x') + u"\n";
  SetText(lines);
  Core().Initialise();
  Caret(1, 2);
  window_->ShowDropPlace(PointOf(1, 4).x, PointOf(1, 4).y);
  ASSERT_TRUE(window_->GetDropCaret());
  // The drop caret stands at column 4, while the real caret keeps its place at offset 2.
  EXPECT_EQ(window_->GetDropCaret()->x, Core().TextOrigin() + 4 * window_->EditorCharWidth());
  EXPECT_FALSE(window_->GetCaret()->IsVisible()) << "the grey caret stands in for the caret";
  EXPECT_EQ(Selection(), (SrcEditRange{1, 2, 1, 2})) << "the caret stays where it was";
  const wxPoint place = *window_->GetDropCaret();
  wxBitmap picture(window_->GetClientSize());
  {
    // The memory context is closed before the picture is turned into an image, as the bitmap is
    // held by it until then.
    wxMemoryDC dc(picture);
    window_->PaintTo(dc, wxRect(window_->GetClientSize()));
  }
  wxImage image = picture.ConvertToImage();
  EXPECT_EQ(image.GetRed(place.x, place.y + 2), wxGREY_BRUSH->GetColour().Red());

  // At the right edge the text moves one character to the left each time.
  const int right = window_->GetClientSize().GetWidth() - 1;
  window_->ShowDropPlace(right, PointOf(2, 0).y);
  EXPECT_EQ(Core().ScrollX(), window_->EditorCharWidth());
  window_->ShowDropPlace(right, PointOf(2, 0).y);
  EXPECT_EQ(Core().ScrollX(), 2 * window_->EditorCharWidth());
  // The left end of the text counts as an edge too, so the view goes back one character, from two
  // widths to one.
  window_->ShowDropPlace(Core().TextOrigin(), PointOf(2, 0).y);
  EXPECT_EQ(Core().ScrollX(), window_->EditorCharWidth());

  window_->EndDropPlace();
  EXPECT_FALSE(window_->GetDropCaret());
  EXPECT_TRUE(window_->GetCaret()->IsVisible());
}

TEST_F(SrcEditInputTest, FilesGoInWholeWhereTheDocumentSideTakesThem) {
  // Well over 300 characters, to show that a long path arrives uncut.
  const std::u16string longPath = u"/tmp/" + std::u16string(300, u'd') + u"/picture.png";
  // The host takes no files yet, so the drop is turned down before the caret moves or the host is
  // asked to insert anything.
  EXPECT_FALSE(window_->DropFiles({u"/tmp/a.html"}, PointOf(2, 4).x, PointOf(2, 4).y));
  EXPECT_TRUE(host_.commands.empty());
  host_.takesFiles = true;
  EXPECT_TRUE(window_->DropFiles({u"/tmp/a.html", longPath}, PointOf(2, 4).x, PointOf(2, 4).y));
  // Both paths go over in a single call, and so as one command.
  EXPECT_EQ(host_.commands, (std::vector<PVInt32>{452}));
  EXPECT_EQ(host_.droppedFiles, (std::vector<std::u16string>{u"/tmp/a.html", longPath}));
  EXPECT_EQ(Selection(), (SrcEditRange{2, 4, 2, 4}));
}

}  // namespace
