// Borders and texts in a form window: every frame style, a turned text, a
// run-time text of a decimal variable and a list box, on the screen in
// design and run mode and on paper; and one text layout on the screen and
// the printer.
#include "forms/framework/draw/larktextlayout.h"
#include "forms/framework/tests/larktestview.h"
#include "forms/framework/tests/textbreakcases.h"
#include "forms/framework/variables/larkserver.h"
#include "forms/framework/variables/larkvariables.h"
#include "forms/framework/wx/larkwxdc.h"
#include "forms/framework/wx/larkwxformwindow.h"
#include "forms/kinds/larkborder.h"
#include "forms/kinds/larkkindclasses.h"
#include "forms/kinds/larklistbox.h"
#include "forms/kinds/larktextob.h"
#include "forms/kinds/larktextrt.h"
#include "platform/guitest/pvguitest.h"
#include "platform/ui/pvheadlessui.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdlib.h>
#include <filesystem>

#include <wx/dcclient.h>
#include <wx/dcps.h>
#include <wx/frame.h>
#include <wx/sizer.h>

namespace border_text {

LarkLogFont dejaVuSans(PVInt32 height) {
  LarkLogFont font;
  font.lfHeight = height;
  font.lfFaceName = "DejaVu Sans";
  return font;
}

class BordersAndTexts : public ::testing::Test {
protected:
  void SetUp() override {
    LarkRegisterKindClasses();
    pvSetUserInterface(&ui_);
    view_.SetServer(&server_);
    number_ = new CVarDouble;
    server_.AddVariable(number_, 30, 1, -1, [](CLarkServer&) { return 1; });
    number_->SetValue(2.718281828);
    frame_ = new wxFrame(nullptr, wxID_ANY, "Borders and texts", wxDefaultPosition, wxSize(560, 340));
    window_ = new LarkWxFormWindow(frame_, view_);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(window_, 1, wxEXPAND);
    frame_->SetSizer(sizer);
    frame_->Show();
  }
  void TearDown() override {
    if (frame_) frame_->Destroy();
    pvguitest::PumpEvents();
    server_.RemoveVariable(30);
    pvSetUserInterface(nullptr);
  }
  template <class T>
  T* place(const LarkRect& rect) {
    return static_cast<T*>(view_.Adopt(static_cast<CLarkOb*>(T::CreateObject()), "Ob", rect));
  }
  // A border of each frame style, one with a shadow, a turned text, the
  // decimal variable's text and a list box with its current line.
  void placeForm() {
    const PVInt32 styles[] = {CBorderOb::kPlain, CBorderOb::kEtched, CBorderOb::kSunken, CBorderOb::kRaised};
    for (int i = 0; i < 4; ++i) {
      auto* border = place<CBorderOb>({20 + 90 * i, 20, 90 + 90 * i, 90});
      border->m_nBorderStyle = styles[i];
      border->m_clrBack = LarkRGB(250, 250, 235);
      border->m_nPenWidth = 2;
    }
    auto* shadowed = place<CBorderOb>({380, 20, 450, 90});
    shadowed->m_nShadowStyle = 2;
    shadowed->m_clrBack = LarkRGB(200, 230, 255);
    turned_ = place<CTextOb>({30, 130, 190, 160});
    turned_->m_strText = "Turned text";
    turned_->m_font.m_logFont = dejaVuSans(-16);
    turned_->m_nBorderStyle = CTextOb::kNoFrame;
    turned_->EnsureGeometry().m_dAngle = 30.0;
    value_ = place<CTextRt>({220, 130, 360, 156});
    value_->m_bindValue.SetConstant(30, "$");
    value_->m_strFormat = "8.3";
    value_->m_font.m_logFont = dejaVuSans(-14);
    wrapped_ = place<CTextOb>({220, 180, 360, 260});
    wrapped_->m_strText = "A text of several words that breaks into lines";
    wrapped_->m_font.m_logFont = dejaVuSans(-13);
    wrapped_->m_nAlignment = CTextOb::kLeft;
    list_ = place<CListBoxRt>({400, 120, 520, 220});
    list_->m_strItems = "North\r\nEast\r\nSouth\r\nWest";
    list_->m_strValue = "South";
  }
  void run() {
    for (std::size_t i = 0; i < view_.GetObjectCount(); ++i) view_.GetObjectAt(i)->ReleaseBindings(false);
    if (!view_.designMode) {
      for (std::size_t i = 0; i < view_.GetObjectCount(); ++i) view_.GetObjectAt(i)->ResolveBindings();
      value_->PumpData(true);
    }
    window_->Refresh();
    ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame_));
  }

  PVHeadlessUserInterface ui_{false};
  CLarkServer server_;
  LarkTestView view_;
  CVarDouble* number_ = nullptr;
  wxFrame* frame_ = nullptr;
  LarkWxFormWindow* window_ = nullptr;
  CTextOb* turned_ = nullptr;
  CTextRt* value_ = nullptr;
  CTextOb* wrapped_ = nullptr;
  CListBoxRt* list_ = nullptr;
};

TEST_F(BordersAndTexts, TheTableOfBreaksHoldsForARealFont) {
  LarkWxMemoryDC dc({200, 100});
  dc.SetFont(dejaVuSans(-13));
  for (const TextBreakCase& c : TextBreakCases())
    EXPECT_EQ(LarkBreakText(dc, c.text, TextBreakWidth(dc, c), false), c.lines) << c.text;
}

TEST_F(BordersAndTexts, ThePrinterBreaksTextWhereTheScreenDoes) {
  wxClientDC client(window_);
  LarkWxDC screen(client);
  std::string folder = (std::filesystem::temp_directory_path() / "qn-print-XXXXXX").string();
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  wxPrintData data;
  data.SetPrintMode(wxPRINT_MODE_FILE);
  data.SetFilename(folder + "/probe.ps");
  wxPostScriptDC paper(data);
  ASSERT_TRUE(paper.IsOk());
  ASSERT_TRUE(paper.StartDoc("Layout"));
  paper.StartPage();
  LarkWxDC printer(paper, true);
  const std::string text = "The quick brown fox jumps over the lazy dog and runs on into the woods";
  for (PVInt32 width : {90, 140, 233}) {
    for (LarkWxDC* surface : {&screen, &printer}) surface->SetFont(dejaVuSans(-13));
    const LarkRect rect{10, 10, 10 + width, 400};
    const PVUInt32 flags = kLarkTextWordBreak | kLarkTextCenter;
    const LarkTextLayout shown = screen.LayoutText(text, rect, flags);
    const LarkTextLayout printed = printer.LayoutText(text, rect, flags);
    EXPECT_GT(shown.lines.size(), 1u);
    EXPECT_EQ(printed.lines, shown.lines) << width;
  }
  paper.EndPage();
  paper.EndDoc();
  std::filesystem::remove_all(folder);
}

TEST_F(BordersAndTexts, TheFormInDesignAndRunModeAndOnPaper) {
  placeForm();
  view_.designMode = true;
  run();
  const std::string design = pvguitest::SaveScreenshot(*frame_, "form_borders_texts_design");
  EXPECT_FALSE(design.empty());
  EXPECT_EQ(turned_->GetOrientation(), 0) << "drawing the turned text leaves its font as it was";

  view_.designMode = false;
  run();
  EXPECT_NE(value_->m_strText.find("2.718"), std::string::npos) << value_->m_strText;
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame_, "form_borders_texts_run").empty());

  // The printout: the objects drawn on a PostScript page, made a picture.
  ASSERT_FALSE(design.empty());
  const std::filesystem::path folder = std::filesystem::path(design).parent_path();
  const std::filesystem::path postscript = folder / "form_borders_texts_print.ps";
  {
    wxPrintData data;
    data.SetPrintMode(wxPRINT_MODE_FILE);
    data.SetFilename(postscript.string());
    wxPostScriptDC paper(data);
    ASSERT_TRUE(paper.IsOk());
    ASSERT_TRUE(paper.StartDoc("Borders and texts"));
    paper.StartPage();
    // A form's pixel is a 96th of an inch on paper too.
    const double scale = paper.GetPPI().x / 96.0;
    paper.SetLogicalScale(scale, scale);
    LarkWxDC printer(paper, true);
    LarkDrawObjects(view_, printer);
    paper.EndPage();
    paper.EndDoc();
  }
  ASSERT_TRUE(std::filesystem::file_size(postscript) > 0);
  const std::filesystem::path pdf = folder / "form_borders_texts_print.pdf";
  const std::filesystem::path png = folder / "form_borders_texts_print";
  ASSERT_EQ(std::system(("ps2pdf '" + postscript.string() + "' '" + pdf.string() + "'").c_str()), 0);
  ASSERT_EQ(std::system(("pdftoppm -png -r 100 -singlefile '" + pdf.string() + "' '" + png.string() + "'").c_str()), 0);
  EXPECT_TRUE(std::filesystem::exists(png.string() + ".png"));
}

}  // namespace border_text
