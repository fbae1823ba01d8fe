// The in-place text editor: which objects take it, where its control goes
// at the zoom, what starts it, how Enter, Escape and the edit commands act,
// and that a taken change is one undo step.
#include "forms/designer/tests/larkdesigntestform.h"
#include "forms/kinds/larkkindclasses.h"
#include "forms/kinds/larktextob.h"
#include "forms/kinds/shapes/larkcircle.h"

namespace {

// The edit control of the tests: what it was shown with and what was done to it.
class LarkTestInPlaceControl : public ILarkInPlaceControl {
public:
  // The log lives outside the control because the editor destroys the control when an edit ends,
  // and the tests look at the result afterwards. Its text is also the control's content: a test
  // that assigns to it acts as a user typing.
  struct Log {
    int shown = 0, destroyed = 0;
    LarkRect rect;
    LarkLogFont font;
    bool multiLine = false;
    std::string text;
    std::vector<std::string> calls;
    bool selection = false, canPaste = true, canUndo = false;
  };
  // Just a reference is kept, so the log must outlive the control.
  explicit LarkTestInPlaceControl(Log& log) : log_(log) {}
  ~LarkTestInPlaceControl() override { ++log_.destroyed; }
  void Show(const LarkRect& device, const LarkLogFont& font, bool multiLine, PVUInt32, const std::string& text) override {
    ++log_.shown;
    log_.rect = device, log_.font = font, log_.multiLine = multiLine, log_.text = text;
  }
  std::string GetText() const override { return log_.text; }
  // The edit commands are noted down and leave the text alone, so a test can tell that a command
  // arrived but not what it would do to the text.
  void Clear() override { log_.calls.push_back("clear"); }
  void Copy() override { log_.calls.push_back("copy"); }
  void Cut() override { log_.calls.push_back("cut"); }
  void Paste() override { log_.calls.push_back("paste"); }
  void Undo() override { log_.calls.push_back("undo"); }
  // There is no caret, so a line break goes to the end of the text.
  void NewLine() override { log_.text += "\n"; }
  bool HasSelection() const override { return log_.selection; }
  bool CanPaste() const override { return log_.canPaste; }
  bool CanUndo() const override { return log_.canUndo; }

private:
  Log& log_;
};

// Each edit gets a new control, yet they share one log: the shown and destroyed counts add up over
// a test, while the text, font and rectangle are those of the last control shown.
class InPlaceWindow : public LarkTestDesignWindow {
public:
  std::unique_ptr<ILarkInPlaceControl> CreateInPlaceControl() override {
    return std::make_unique<LarkTestInPlaceControl>(log);
  }
  LarkTestInPlaceControl::Log log;
};

constexpr PVUInt32 kEditCopy = 57634, kEditClear = 57632, kEditPaste = 57637, kEditUndo = 57643, kEditRepeat = 57644;

// A text object with the text "Old" is selected, and edits are started through the view's messages
// or directly through Edit(). The editor asks the window for a control, fills it, and on a commit
// passes its text to the object as one undo step. The window here is the one that hands out
// logging controls.
class InPlaceEditTest : public DesignViewTest {
protected:
  void SetUp() override {
    DesignViewTest::SetUp();
    LarkRegisterKindClasses();
    // The view has to be given this window, as the one the base class set up would not make the
    // logging control.
    view_.SetDesignWindow(&window_);
    text_ = Add<CTextOb>("Label", {20, 20, 120, 40});
    text_->m_strText = "Old";
    // At 100 % a height of 12 is above the least height the editor accepts, so the edits start
    // unless a test changes zoom or font.
    text_->m_font.m_logFont.lfHeight = -12;
    Select({text_});
  }
  void TearDown() override {
    // The settings outlive the test, so a changed Enter key would carry over into the next one.
    LarkGetSettings()->m_nEnterKey = 0;
    DesignViewTest::TearDown();
  }
  std::string TextOf(CLarkOb* object) const {
    std::string text;
    object->GetText(text);
    return text;
  }
  CLarkInPlaceEdit& Edit() { return view_.InPlaceEdit(); }
  // The view object gives the form a size of its own, so that zooming maps units.
  void Scale(PVInt32 zoom) {
    view_.GetViewObject()->m_nScrollBars = 1;
    // The qualified name calls this class's SetZoom directly, passing over an override in the
    // view's own class.
    view_.CLarkRunView::SetZoom(zoom);
  }

  InPlaceWindow window_;
  CTextOb* text_ = nullptr;
};

TEST_F(InPlaceEditTest, TypingACharacterReplacesTheTextAndDeleteOrInsertKeepIt) {
  ASSERT_TRUE(view_.OnChar('A', 'A'));
  EXPECT_TRUE(view_.IsInPlaceEditOpen());
  EXPECT_EQ(window_.log.text, "A") << "the typed character replaces the whole text";
  // With false the text is dropped: the "A" does not reach the object, and the loop below still
  // finds "Old".
  EXPECT_TRUE(Edit().EndEdit(false, 0));
  for (PVUInt32 key : {CLarkInPlaceEdit::kVkDelete, CLarkInPlaceEdit::kVkInsert}) {
    ASSERT_TRUE(Edit().StartEdit({}, text_, key)) << key;
    EXPECT_EQ(window_.log.text, "Old") << key;
    Edit().EndEdit(false, 0);
  }
  EXPECT_FALSE(Edit().StartEdit({}, text_, CLarkInPlaceEdit::kVkTab)) << "Tab starts nothing";
  EXPECT_FALSE(view_.IsInPlaceEditOpen());
}

TEST_F(InPlaceEditTest, OnlyObjectsWithATextTakeTheEditorAndADoubleClickMustHitThem) {
  CLarkOb* ellipse = Add<CCircleOb>("Ellipse", {200, 20, 240, 60});
  EXPECT_FALSE(Edit().StartEdit({210, 30}, ellipse, 0)) << "an ellipse has no text";
  // A key of 0 stands for a double click, where the point counts: (300, 300) is outside the text's
  // rectangle. The starts by key pass an empty point and are not tested against the object.
  EXPECT_FALSE(Edit().StartEdit({300, 300}, text_, 0)) << "a double click beside the object";
  EXPECT_FALSE(Edit().StartEdit({}, nullptr, 0));
  ASSERT_TRUE(view_.OnLButtonDblClk(0, {30, 30}));
  EXPECT_TRUE(view_.IsInPlaceEditOpen()) << "a double click on the selected text edits it";
  EXPECT_EQ(window_.log.text, "Old");
}

TEST_F(InPlaceEditTest, TheFontMustBeNineUnitsHighOnTheScreen) {
  struct Case {
    PVInt32 zoom, height;
    // The height on the screen is the size of the font height times the zoom, whatever its sign:
    // 12 at 75 % and 18 at 50 % give 9 and start, while 17 at 50 % gives 8.5 and does not.
    bool starts;
  } cases[] = {{25, -12, false}, {75, -12, true}, {50, 18, true}, {50, 17, false}, {100, 9, true}};
  for (const Case& c : cases) {
    Scale(c.zoom);
    text_->m_font.m_logFont.lfHeight = c.height;
    EXPECT_EQ(Edit().StartEdit({}, text_, 'x', 'x'), c.starts) << c.zoom << "% " << c.height;
    Edit().EndEdit(false, 0);
  }
  // A font of no height of its own counts as the form's default font.
  LarkGetSettings()->m_defaultFont.m_logFont.lfHeight = -12;
  text_->m_font.m_logFont.lfHeight = 0;
  Scale(50);
  EXPECT_FALSE(Edit().StartEdit({}, text_, 'x', 'x')) << "12 units at 50 % are 6 on the screen";
  Scale(100);
  EXPECT_TRUE(Edit().StartEdit({}, text_, 'x', 'x'));
  EXPECT_EQ(window_.log.font.lfHeight, -12);
}

TEST_F(InPlaceEditTest, TheControlCoversTheTextAreaAtTheZoomWithAZoomedFont) {
  Scale(200);
  ASSERT_TRUE(Edit().StartEdit({}, text_, 'x', 'x'));
  // Every coordinate doubles at 200 %: 20 to 120 becomes 40 to 240 and 20 to 40 becomes 40 to 80.
  // The font height goes from -12 to -24 in the same way.
  EXPECT_EQ(window_.log.rect, (LarkRect{40, 40, 240, 80})) << "before any drawing: the object's rectangle";
  EXPECT_EQ(window_.log.font.lfHeight, -24);
  EXPECT_TRUE(window_.log.multiLine) << "a text may hold line breaks";
  Edit().EndEdit(false, 0);
  // A short area grows to the height of a line.
  text_->SetRect({20, 20, 120, 22});
  ASSERT_TRUE(Edit().StartEdit({}, text_, 'x', 'x'));
  // The area is 2 units high, so 4 on the screen, too little for a line of the zoomed font. The
  // test asks for more than that and leaves the exact height open.
  EXPECT_GT(window_.log.rect.Height(), 2 * 2);
}

TEST_F(InPlaceEditTest, EnterCommitsOneUndoStepAndUndoRestoresTheText) {
  ASSERT_TRUE(view_.OnChar('N', 'N'));
  // Replaces the typed "N", as if the user had gone on typing.
  window_.log.text = "New";
  EXPECT_TRUE(Edit().OnKeyDown(CLarkInPlaceEdit::kVkReturn, false, false));
  EXPECT_FALSE(view_.IsInPlaceEditOpen());
  EXPECT_EQ(window_.log.destroyed, 1);
  EXPECT_EQ(TextOf(text_), "New");
  ASSERT_NE(view_.GetUndoTop(), nullptr);
  EXPECT_EQ(view_.GetUndoTop()->GetCommandId(), kLarkUndoInPlaceText);
  EXPECT_TRUE(view_.IsModified());
  view_.Undo();
  // Read through the view's list and not through text_, so the test does not depend on the object
  // staying the same one across an undo.
  EXPECT_EQ(TextOf(view_.Objects()[0]), "Old");
}

TEST_F(InPlaceEditTest, EscapeAndUnchangedTextsMakeNoStep) {
  ASSERT_TRUE(view_.OnChar('Z', 'Z'));
  EXPECT_TRUE(Edit().OnKeyDown(CLarkInPlaceEdit::kVkEscape, false, false));
  EXPECT_EQ(TextOf(text_), "Old");
  ASSERT_TRUE(Edit().StartEdit({}, text_, CLarkInPlaceEdit::kVkInsert));
  // Insert loads "Old" and Enter commits it unchanged. An equal text counts as no change, so no
  // undo step is made.
  EXPECT_TRUE(Edit().OnKeyDown(CLarkInPlaceEdit::kVkReturn, false, false));
  ASSERT_TRUE(Edit().StartEdit({}, text_, CLarkInPlaceEdit::kVkInsert));
  window_.log.text = "Cancelled";
  // True asks for the text to be taken, but the cancel command overrules it and "Cancelled" is
  // dropped.
  EXPECT_TRUE(Edit().EndEdit(true, CLarkInPlaceEdit::kCmdCancelEditing));
  EXPECT_EQ(TextOf(text_), "Old");
  EXPECT_EQ(view_.GetUndoTop(), nullptr) << "no change was taken";
}

TEST_F(InPlaceEditTest, CtrlOrShiftEnterBreaksTheLineOfAMultiLineObject) {
  ASSERT_TRUE(Edit().StartEdit({}, text_, CLarkInPlaceEdit::kVkInsert));
  EXPECT_TRUE(Edit().OnKeyDown(CLarkInPlaceEdit::kVkReturn, true, false));
  EXPECT_TRUE(Edit().OnKeyDown(CLarkInPlaceEdit::kVkReturn, false, true));
  EXPECT_EQ(window_.log.text, "Old\n\n");
  EXPECT_TRUE(view_.IsInPlaceEditOpen());
  // With this setting a plain Enter breaks the line as well, so it has to be put back to 0 below
  // before Enter can commit.
  LarkGetSettings()->m_nEnterKey = PVInt32(CLarkInPlaceEdit::kEnterAlwaysBreaks);
  EXPECT_TRUE(Edit().OnKeyDown(CLarkInPlaceEdit::kVkReturn, false, false));
  EXPECT_TRUE(view_.IsInPlaceEditOpen()) << "the setting holds Ctrl for ever";
  LarkGetSettings()->m_nEnterKey = 0;
  EXPECT_FALSE(Edit().OnKeyDown('A', false, false)) << "other keys are the control's";
  EXPECT_TRUE(Edit().OnKeyDown(CLarkInPlaceEdit::kVkReturn, false, false));
  // One break each from the two modified Enters and from the Enter under the setting; the last
  // Enter commits and adds none.
  EXPECT_EQ(TextOf(text_), "Old\n\n\n");
}

TEST_F(InPlaceEditTest, EditCommandsGoToTheControlAndOtherCommandsEndTheEdit) {
  ASSERT_TRUE(Edit().StartEdit({}, text_, CLarkInPlaceEdit::kVkInsert));
  // While an edit is open, the state of the edit commands comes from the control: copying needs a
  // selection there, and undo asks the control and not the view.
  EXPECT_EQ(view_.QueryDesignCommand(kEditCopy), (LarkCommandState{false, 0})) << "nothing selected in the control";
  window_.log.selection = true;
  EXPECT_EQ(view_.QueryDesignCommand(kEditClear), (LarkCommandState{true, 0}));
  EXPECT_EQ(view_.QueryDesignCommand(kEditUndo), (LarkCommandState{false, 0}));
  EXPECT_EQ(view_.QueryDesignCommand(kEditRepeat), (LarkCommandState{false, 0}));
  // Repeat is swallowed: it counts as handled, but nothing reaches the control, so the log shows
  // copy and paste alone.
  for (PVUInt32 id : {kEditCopy, kEditPaste, kEditRepeat}) EXPECT_TRUE(view_.OnDesignCommand(id));
  EXPECT_EQ(window_.log.calls, (std::vector<std::string>{"copy", "paste"}));
  EXPECT_TRUE(view_.IsInPlaceEditOpen()) << "the edit goes on";
  EXPECT_EQ(TextOf(text_), "Old") << "Clear went to the control, not to the object";

  window_.log.text = "Taken";
  // The edit is committed when another command arrives, so that command finds the new text in the
  // object.
  view_.OnDesignCommand(60438);  // any other command
  EXPECT_FALSE(view_.IsInPlaceEditOpen());
  EXPECT_EQ(TextOf(text_), "Taken");
  EXPECT_EQ(view_.QueryDesignCommand(kEditUndo), (LarkCommandState{true, 0})) << "the view's undo again";
}

TEST_F(InPlaceEditTest, AClickOutsideTheTextCommitsAndARefusedTextIsDropped) {
  class RefusingView : public LarkDesignTestView {
  public:
    // The view is asked before a text is stored. Answering false makes the edit end without a
    // change and without an undo step.
    bool AcceptsObjectText(CLarkOb&, const std::string&) override { return false; }
  } refusing;
  Attach(refusing);
  refusing.SetDesignWindow(&window_);
  auto* label = static_cast<CTextOb*>(CTextOb::CreateObject());
  refusing.AddObject(label);
  label->SetRect({0, 0, 50, 20});
  label->m_font.m_logFont.lfHeight = -12;
  ASSERT_TRUE(refusing.InPlaceEdit().StartEdit({}, label, 'Q', 'Q'));
  refusing.OnLButtonDown(0, {300, 200});
  EXPECT_FALSE(refusing.IsInPlaceEditOpen());
  // The "Q" is not stored and the label keeps the text it has had since it was made.
  EXPECT_EQ(TextOf(label), "?") << "the view refused the text";
  EXPECT_EQ(refusing.GetUndoTop(), nullptr);
  refusing.Shutdown();

  ASSERT_TRUE(Edit().StartEdit({}, text_, 'Q', 'Q'));
  EXPECT_TRUE(Edit().HitTestEdit({30, 30}));
  view_.OnLButtonDown(0, {30, 30});
  EXPECT_TRUE(view_.IsInPlaceEditOpen()) << "a press on the edited text is the editor's";
  // The same click that dropped the text in the refusing view stores it here, where the view
  // accepts it.
  view_.OnLButtonDown(0, {300, 200});
  EXPECT_EQ(TextOf(text_), "Q");
}

}  // namespace
