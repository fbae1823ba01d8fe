// The in-place text editor in a design window, driven by the X server's
// mouse and keyboard: a double click on a text opens the editor over it,
// typing goes into it, Enter takes the text as one undo step, undo brings
// the old text back; with screenshots.
#include "forms/designer/format/larkfmtview.h"
#include "forms/designer/wx/tests/gui/designwindowhost.h"
#include "forms/designer/wx/tests/gui/larkxdotool.h"
#include "forms/framework/larkframeworkclasses.h"
#include "forms/framework/wx/larkwxformwindow.h"
#include "forms/kinds/larkkindclasses.h"
#include "forms/kinds/larktextob.h"
#include "platform/guitest/pvguitest.h"
#include "platform/ui/pvheadlessui.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/textctrl.h>

namespace {

class InPlaceEditX : public ::testing::Test {
protected:
  void SetUp() override {
    LarkRegisterFrameworkClasses();
    LarkRegisterKindClasses();
    pvSetUserInterface(&ui_);
    view_.CreateViewOb();
    view_.RegisterObjectKinds();
    ASSERT_TRUE(host_.Open(view_, "In-place text", {wxPoint(40, 40), wxSize(360, 240)}));
    text_ = static_cast<CTextOb*>(CTextOb::CreateObject());
    text_->m_strName = "Label";
    view_.AddObject(text_);
    text_->SetRect({30, 30, 230, 60});
    text_->m_strText = "Old text";
    text_->m_font.m_logFont.lfHeight = -16;
    // The typing test depends on this selection: its first key has to find a selected text to open
    // the editor on.
    view_.AddToSelection(*text_, true);
    // The X server sends xdotool's keys to the window with the focus, so the frame comes to the
    // front and the form window takes the focus before a test types.
    host_.frame->Raise();
    host_.window->SetFocus();
  }
  void TearDown() override {
    host_.Close(view_);
    pvSetUserInterface(nullptr);
  }
  // Asks the view for its first object, the only one SetUp adds, so the answer is what the form
  // holds now, after a commit or an undo too.
  std::string TextOf() const {
    std::string text;
    view_.Objects()[0]->GetText(text);
    return text;
  }
  // Looks the control up afresh at each call, so no test holds a pointer to an editor that has
  // gone. Null means that the form window has no text control with that id, and the tests wait on
  // it for both the coming and the going.
  wxTextCtrl* Editor() const { return dynamic_cast<wxTextCtrl*>(host_.window->FindWindow(CLarkInPlaceEdit::kControlId)); }
  // Takes the whole frame, where the host's Shot takes the form window alone, and handles the
  // events still queued after the paint before the picture is saved.
  std::string Shot(const std::string& name) {
    host_.window->Refresh();
    EXPECT_TRUE(pvguitest::WaitUntilPainted(*host_.frame));
    pvguitest::PumpEvents();
    return pvguitest::SaveScreenshot(*host_.frame, name);
  }
  void DoubleClickAt(LarkPoint at) {
    const wxPoint screen = host_.OnScreen(at);
    ASSERT_TRUE(xdotool("mousemove --sync " + std::to_string(screen.x) + " " + std::to_string(screen.y)));
    // Two clicks 60 ms apart count as one double click.
    ASSERT_TRUE(xdotool("click --repeat 2 --delay 60 1"));
  }

  PVHeadlessUserInterface ui_;
  CLarkFmtView view_;
  LarkDesignWindowHost host_;
  CTextOb* text_ = nullptr;
};

}  // namespace

TEST_F(InPlaceEditX, DoubleClickTypeEnterCommitsAndUndoRestores) {
  Shot("inplace_before");
  // The text covers x 30 to 230 and y 30 to 60, so (120, 45) is inside it, halfway down.
  DoubleClickAt({120, 45});
  // The focus is part of the condition because the keys that follow go wherever the focus is.
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return Editor() && Editor()->IsShown() && Editor()->HasFocus(); }));
  EXPECT_EQ(Editor()->GetValue(), "Old text");
  const wxRect placed = Editor()->GetRect();
  EXPECT_TRUE(placed.Contains(wxPoint(120, 45))) << "the editor lies over the text";
  // Selecting everything first makes the typed words replace the old text instead of being
  // inserted into it.
  ASSERT_TRUE(xdotool("key --clearmodifiers ctrl+a"));
  ASSERT_TRUE(xdotool("type --delay 30 'New words'"));
  // xdotool returns once the keys are sent, while the toolkit handles them later, so the result is
  // waited for and not read at once.
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return Editor()->GetValue() == "New words"; }));
  Shot("inplace_typing");
  EXPECT_EQ(TextOf(), "Old text") << "nothing is taken before Enter";
  ASSERT_TRUE(xdotool("key Return"));
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return !view_.IsInPlaceEditOpen(); }));
  EXPECT_EQ(TextOf(), "New words");
  ASSERT_NE(view_.GetUndoTop(), nullptr);
  EXPECT_EQ(view_.GetUndoTop()->GetCommandId(), kLarkUndoInPlaceText);
  // The view may report the editor closed before its control is destroyed, hence a wait of its
  // own.
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return Editor() == nullptr; })) << "the control goes";
  Shot("inplace_committed");
  view_.OnDesignCommand(57643);  // Undo
  EXPECT_EQ(TextOf(), "Old text");
}

TEST_F(InPlaceEditX, TypingOnTheSelectedTextStartsWithTheKeyAndEscapeCancels) {
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return host_.window->HasFocus(); }));
  ASSERT_TRUE(xdotool("type --delay 30 'Zq'"));
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return Editor() && Editor()->GetValue() == "Zq"; }))
      << "the first key replaces the text, the next goes into the editor";
  ASSERT_TRUE(xdotool("key Escape"));
  ASSERT_TRUE(pvguitest::WaitUntil([&] { return !view_.IsInPlaceEditOpen(); }));
  EXPECT_EQ(TextOf(), "Old text");
  // Null shows two things: the cancelled edit recorded nothing, and neither did adding the text in
  // SetUp.
  EXPECT_EQ(view_.GetUndoTop(), nullptr);
}
