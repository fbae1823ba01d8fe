// The text-block control as a window: measured with the toolkit's fonts,
// painted double-buffered, with no caret while text is selected.
#include "script/wx/srtextblockctrlbase.h"

#include "platform/guitest/pvguitest.h"

#include <gtest/gtest.h>

#include <wx/caret.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include <cstring>
#include <string_view>

namespace {

// Shows the text-block control in a real frame and checks the layout it computes and the caret it
// owns. Each test sets a fixed-pitch format through the control's logic object, fills the text
// block, then reads back positions and heights. The selection test also pumps events before it
// looks at the window's caret.
CHARFORMATW MonoFace() {
  CHARFORMATW cf = SRMakeCharFormat();
  cf.dwMask = CFM_FACE | CFM_SIZE;
  cf.yHeight = 240;
  const std::u16string_view face = u"DejaVu Sans Mono";
  // copy writes no terminator, so the 16 characters rely on the rest of szFaceName being zero
  // already.
  face.copy(cf.szFaceName, face.size());
  return cf;
}

struct TextBlockWindow : ::testing::Test {
  TextBlockWindow() {
    frame = new wxFrame(nullptr, wxID_ANY, "text block", wxDefaultPosition, wxSize(360, 160));
    ctrl = new CSRTextBlockCtrlBase(frame, wxID_ANY);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(ctrl, 1, wxEXPAND);
    frame->SetSizer(sizer);
    frame->Show();
    frame->Layout();
    ctrl->SetFocus();
    pvguitest::PumpEvents();
  }
  // Destroy on a wx frame only queues the deletion; pumping events lets it happen before the next
  // test. The control goes with its parent.
  ~TextBlockWindow() override { frame->Destroy(); pvguitest::PumpEvents(); }

  wxFrame* frame = nullptr;
  CSRTextBlockCtrlBase* ctrl = nullptr;
};

TEST_F(TextBlockWindow, MeasuresAFixedPitchFaceWithTheToolkit) {
  CSRTextBlockCtrlLogic& logic = ctrl->Logic();
  logic.SetDefaultCharFormat(MonoFace());
  CSRTextBlockEdit& block = logic.TextBlock();
  block.Insert(0, u"iiii\r\nWWWW");
  const int cell = block.CharWidth();
  EXPECT_GT(cell, 4);
  EXPECT_EQ(block.Chars()[3].x, 3 * cell);
  // The break takes indices 4 and 5, so index 9 is the fourth W and must share its x with the
  // fourth i.
  EXPECT_EQ(block.Chars()[9].x, 3 * cell) << "fixed-pitch cells";
  EXPECT_GT(block.Typing().m_nHeight, cell) << "a line is higher than a cell is wide";
  EXPECT_LT(block.Typing().m_nAscent, block.Typing().m_nHeight);
}

TEST_F(TextBlockWindow, ThreeLinesWithATwoLineSelectionAndNoCaret) {
  CSRTextBlockCtrlLogic& logic = ctrl->Logic();
  logic.SetDefaultCharFormat(MonoFace());
  logic.BeginUpdate();
  logic.TextBlock().Insert(0, u"Sub Main()\r\n\tMsgBox \"Hello\"\r\nEnd Sub");
  logic.EndUpdate();
  logic.SetSel(2, 2);
  pvguitest::PumpEvents();
  ASSERT_NE(ctrl->GetCaret(), nullptr);
  EXPECT_EQ(ctrl->GetCaret()->GetSize().y, logic.TextBlock().Typing().m_nHeight);

  // Position 4 is the M of Main and 20 the opening quote on the second line, so the range crosses
  // one break.
  logic.SetSel(4, 20);
  ctrl->Refresh();
  ctrl->Update();
  pvguitest::PumpEvents();
  EXPECT_EQ(ctrl->GetCaret(), nullptr) << "no caret while text is selected";
  EXPECT_EQ(logic.CaretHeight(), -1);
  const std::string shot = pvguitest::SaveScreenshot(*frame, "text_block_selection");
  EXPECT_FALSE(shot.empty());
}

}  // namespace
