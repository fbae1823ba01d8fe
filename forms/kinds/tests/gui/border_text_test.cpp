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
#include "platform/guitest/pvguiprint.h"
#include "platform/guitest/pvguitest.h"
#include "platform/os/pvspawn.h"
#include "platform/ui/pvheadlessui.h"
#include "shell/wx/tests/gui/pointerscript.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <filesystem>
#include <map>

#include <wx/dcclient.h>
#include <wx/dcps.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/print.h>
#include <wx/sizer.h>

namespace border_text {

// Names one face for all texts, so that the screen, the bitmaps and the paper are compared on the
// same font.
LarkLogFont dejaVuSans(PVInt32 height) {
  LarkLogFont font;
  font.lfHeight = height;
  font.lfFaceName = "DejaVu Sans";
  return font;
}

using WrittenTexts = std::map<std::string, LarkTextLayout>;

// A surface that keeps how it laid out each text it wrote, and so do the
// bitmaps made from it.
template <class Surface>
class LayoutSpy : public Surface {
public:
  // The map is only referenced, so it must outlive this surface and the bitmaps made from it; the
  // other arguments go to the real surface's constructor.
  template <class... Args>
  explicit LayoutSpy(WrittenTexts& written, Args&&... args) : Surface(std::forward<Args>(args)...), m_written(written) {}
  PVInt32 DrawText(LarkRect& rect, std::string_view text, PVUInt32 flags) override {
    // Calls that only measure are left out. The layout is taken before the real call, because that
    // one receives the rectangle by reference and may change it. The text is the key, so writing
    // the same text again replaces its earlier layout.
    if (!(flags & kLarkTextCalcRect)) m_written[std::string(text)] = this->LayoutText(text, rect, flags);
    return Surface::DrawText(rect, text, flags);
  }
  // Text that an object writes into a bitmap first would otherwise escape the record. The bitmap's
  // surface shares the same map and passes it on to bitmaps of its own.
  std::unique_ptr<ILarkDC> CreateMemoryDC(LarkSize size) override {
    return std::make_unique<LayoutSpy<LarkWxMemoryDC>>(m_written, size);
  }

private:
  WrittenTexts& m_written;
};

// The form's objects on one page, a form's pixel a 96th of an inch.
class FormPrintout : public wxPrintout {
public:
  // The view is referenced and not copied, so it has to live until printing has ended.
  explicit FormPrintout(const ILarkView& view) : wxPrintout("Borders and texts"), m_view(view) {}
  bool HasPage(int page) override { return page == 1; }
  void GetPageInfo(int* minPage, int* maxPage, int* from, int* to) override { *minPage = *maxPage = *from = *to = 1; }
  bool OnPrintPage(int) override {
    wxDC& paper = *GetDC();
    // A paper of 600 dots per inch gets a scale of 6.25. The horizontal resolution serves both
    // axes.
    const double scale = paper.GetPPI().x / 96.0;
    paper.SetLogicalScale(scale, scale);
    // The spy lives only for this call, while its map is a member and can still be read when the
    // printing is over.
    LayoutSpy<LarkWxDC> printer(written, paper, true);
    LarkDrawObjects(m_view, printer);
    return true;
  }
  WrittenTexts written;

private:
  const ILarkView& m_view;
};

// A picture of a page, two pixels a form's unit, read pixel by pixel.
class PagePicture {
public:
  // Agrees with the 192 dots per inch asked for in Load: 192 / 96 = 2.
  static constexpr int kScale = 2;
  bool Load(const std::string& pdf, const std::string& stem) {
    // With -singlefile the picture is named after the stem without a page number, which is the
    // name loaded next. A program that fails makes Load answer false.
    if (pvRunProgramAndWait({"/usr/bin/pdftoppm", "-png", "-r", "192", "-singlefile", pdf, stem}) != 0) return false;
    return m_image.LoadFile(stem + ".png", wxBITMAP_TYPE_PNG);
  }
  // What the pixels along a run of form units show, one letter a kind and
  // one for each change of kind: D dark, G green, B blue, . anything else.
  std::string Scan(LarkPoint from, LarkPoint step, int units) const {
    std::string kinds;
    for (int i = 0; i < units * kScale; ++i) {
      // The step is taken once per pixel and not per unit, so 20 units from x = 370 read the
      // pixels 740 to 779.
      const int px = from.x * kScale + i * step.x, py = from.y * kScale + i * step.y;
      const char kind = kindOf(px, py);
      // Repeats are folded, so the result tells the order of the colours but not how thick a line
      // is: a frame two or four pixels wide gives the same letter.
      if (kinds.empty() || kinds.back() != kind) kinds += kind;
    }
    return kinds;
  }
  bool DarkIn(const LarkRect& area) const {
    // The right and bottom edges of the area are not looked at.
    for (int y = area.top * kScale; y < area.bottom * kScale; ++y)
      for (int x = area.left * kScale; x < area.right * kScale; ++x)
        if (kindOf(x, y) == 'D') return true;
    return false;
  }

private:
  char kindOf(int x, int y) const {
    // Beyond the picture counts as background, so a scan may run over the page's edge.
    if (x < 0 || y < 0 || x >= m_image.GetWidth() || y >= m_image.GetHeight()) return '.';
    const int r = m_image.GetRed(x, y), g = m_image.GetGreen(x, y), b = m_image.GetBlue(x, y);
    // The margins leave room for softened edges. A pale fill such as (200, 230, 255) still reads
    // as B, while (250, 250, 235) reads as background.
    if (r < 90 && g < 90 && b < 90) return 'D';
    if (g > r + 80 && g > b + 80) return 'G';
    if (b > r + 40 && b > 200) return 'B';
    return '.';
  }
  wxImage m_image;
};

std::vector<std::string> lineTexts(const LarkTextLayout& layout) {
  std::vector<std::string> texts;
  // The positions are dropped, for comparisons in which only the places of the breaks have to
  // agree.
  for (const LarkTextLine& line : layout.lines) texts.push_back(line.text);
  return texts;
}

class BordersAndTexts : public ::testing::Test {
protected:
  void SetUp() override {
    // The classes are registered and the view has its server before any object is placed or bound.
    LarkRegisterKindClasses();
    pvSetUserInterface(&ui_);
    view_.SetServer(&server_);
    number_ = new CVarDouble;
    server_.AddVariable(number_, 30, 1, -1, [](CLarkServer&) { return 1; });
    number_->SetValue(2.718281828);
    // Fills the two text variables through pointers to the members; the ids 31 and 32 are the ones
    // the list box is bound to in placeForm.
    for (auto [variable, id] : {std::pair{&points_, 31}, {&chosen_, 32}}) {
      *variable = new CVarString;
      server_.AddVariable(*variable, id, 2, -1, [](CLarkServer&) { return 1; });
    }
    // One list item a line, the same four that the list box holds as its own text.
    points_->SetFromText("North\r\nEast\r\nSouth\r\nWest");
    chosen_->SetFromText("South");
    frame_ = new wxFrame(nullptr, wxID_ANY, "Borders and texts", wxDefaultPosition, wxSize(560, 340));
    window_ = new LarkWxFormWindow(frame_, view_);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(window_, 1, wxEXPAND);
    frame_->SetSizer(sizer);
    frame_->Show();
  }
  void TearDown() override {
    // A frame's Destroy only marks it for deletion, and the events pumped next carry that out.
    // This has to happen while the view that the form window refers to still exists.
    if (frame_) frame_->Destroy();
    pvguitest::PumpEvents();
    for (PVInt32 id : {30, 31, 32}) server_.RemoveVariable(id);
    pvSetUserInterface(nullptr);
  }
  template <class T>
  T* place(const LarkRect& rect) {
    // The cast down holds because T's own CreateObject makes the object; view_ takes it in, and
    // the tests keep plain pointers to it.
    return static_cast<T*>(view_.Adopt(static_cast<CLarkOb*>(T::CreateObject()), "Ob", rect));
  }
  // A border of each frame style, one with a shadow, a turned text, the
  // decimal variable's text and a list box with its current line.
  void placeForm() {
    // The order of placing matters, since the paper test fetches the etched border as object 1.
    const PVInt32 styles[] = {CBorderOb::kPlain, CBorderOb::kEtched, CBorderOb::kSunken, CBorderOb::kRaised};
    for (int i = 0; i < 4; ++i) {
      // Squares of 70 units with gaps of 20: the third runs from 200 to 270.
      auto* border = place<CBorderOb>({20 + 90 * i, 20, 90 + 90 * i, 90});
      border->m_nBorderStyle = styles[i];
      border->m_clrBack = LarkRGB(250, 250, 235);
      border->m_nPenWidth = 2;
    }
    auto* shadowed = place<CBorderOb>({380, 20, 450, 90});
    // Its left edge at 380 and its bluish fill are what the paper test uses to check the scale of
    // the page picture.
    shadowed->m_nShadowStyle = 2;
    shadowed->m_clrBack = LarkRGB(200, 230, 255);
    turned_ = place<CTextOb>({30, 130, 190, 160});
    turned_->m_strText = "Turned text";
    turned_->m_font.m_logFont = dejaVuSans(-16);
    turned_->m_nBorderStyle = CTextOb::kNoFrame;
    turned_->EnsureGeometry().m_dAngle = 30.0;
    value_ = place<CTextRt>({220, 130, 360, 156});
    // Shows the variable that SetUp filled with 2.718281828; the paper test looks for 2.718 in it.
    value_->m_bindValue.SetConstant(30, "$");
    value_->m_strFormat = "8.3";
    value_->m_font.m_logFont = dejaVuSans(-14);
    // Too narrow for the sentence in one line, which the tests on line breaks depend on.
    wrapped_ = place<CTextOb>({220, 180, 360, 260});
    wrapped_->m_strText = "A text of several words that breaks into lines";
    wrapped_->m_font.m_logFont = dejaVuSans(-13);
    wrapped_->m_nAlignment = CTextOb::kLeft;
    list_ = place<CListBoxRt>({400, 120, 520, 220});
    // The variables 31 and 32 supply the lines and the current one at run time. The texts set
    // below stand in for them in design mode, where run leaves the bindings unresolved.
    list_->m_nListID = 31;
    list_->m_nValueID = 32;
    list_->m_strItems = "North\r\nEast\r\nSouth\r\nWest";
    list_->m_strValue = "South";
  }
  // How each text is laid out when the form is drawn on the window's surface.
  WrittenTexts writtenOnScreen() {
    WrittenTexts written;
    wxClientDC client(window_);
    // Draws straight through the spy and does not wait for the window to paint itself, so the
    // layouts belong to the view's settings at this moment.
    LayoutSpy<LarkWxDC> screen(written, client);
    LarkDrawObjects(view_, screen);
    return written;
  }
  // Picks a line of the list box's control with the X server's pointer.
  bool pick(int row) {
    wxListBox* control = nullptr;
    for (wxWindow* child : window_->GetChildren())
      if (!control) control = dynamic_cast<wxListBox*>(child);
    if (!control) return false;
    int rowY = -1;
    // Probes downward every second pixel until the control names the wanted row, then goes 4
    // pixels further to be clear of the row's upper edge.
    for (int y = 0; y < control->GetClientSize().y && rowY < 0; y += 2)
      if (control->HitTest(wxPoint(20, y)) == row) rowY = y + 4;
    if (rowY < 0) return false;
    // The pointer is moved in screen coordinates, unlike the control's own hit test.
    const wxPoint at = control->ClientToScreen(wxPoint(20, rowY));
    const std::string wanted = control->GetString(unsigned(row)).utf8_string();
    // The condition looks at the object's value and not at the control's selection, so the click
    // has to have reached the form object.
    return pvpointer::Run("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " click 1",
                          [&] { return list_->m_strValue == wanted; });
  }
  void run() {
    // Old bindings are let go in both modes, so that a test can call this again after changing the
    // mode or the zoom.
    for (std::size_t i = 0; i < view_.GetObjectCount(); ++i) view_.GetObjectAt(i)->ReleaseBindings(false);
    if (!view_.designMode) {
      // Every object is bound before the value text fetches its data.
      for (std::size_t i = 0; i < view_.GetObjectCount(); ++i) view_.GetObjectAt(i)->ResolveBindings();
      value_->PumpData(true);
    }
    window_->Refresh();
    // A failure here ends only this helper; the test that called it goes on.
    ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame_));
  }

  PVHeadlessUserInterface ui_{false};
  CLarkServer server_;
  LarkTestView view_;
  CVarDouble* number_ = nullptr;
  CVarString* points_ = nullptr;
  CVarString* chosen_ = nullptr;
  wxFrame* frame_ = nullptr;
  LarkWxFormWindow* window_ = nullptr;
  CTextOb* turned_ = nullptr;
  CTextRt* value_ = nullptr;
  CTextOb* wrapped_ = nullptr;
  CListBoxRt* list_ = nullptr;
};

// Runs the shared cases of line breaking with a real font on a bitmap surface, each width being
// worked out from that same surface.
TEST_F(BordersAndTexts, TheTableOfBreaksHoldsForARealFont) {
  LarkWxMemoryDC dc({200, 100});
  dc.SetFont(dejaVuSans(-13));
  for (const TextBreakCase& c : TextBreakCases())
    EXPECT_EQ(LarkBreakText(dc, c.text, TextBreakWidth(dc, c), false), c.lines) << c.text;
}

// Lays out one sentence on both surfaces without drawing it. The printer must give the screen's
// lines although its resolution differs.
TEST_F(BordersAndTexts, ThePrinterBreaksTextWhereTheScreenDoes) {
  wxClientDC client(window_);
  LarkWxDC screen(client);
  // The six X are replaced in place by mkdtemp, so from then on the string holds the folder's real
  // name.
  std::string folder = (std::filesystem::temp_directory_path() / "qn-print-XXXXXX").string();
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  wxPrintData data;
  // Printing into a file needs no printer to be installed.
  data.SetPrintMode(wxPRINT_MODE_FILE);
  data.SetFilename(folder + "/probe.ps");
  wxPostScriptDC paper(data);
  ASSERT_TRUE(paper.IsOk());
  ASSERT_TRUE(paper.StartDoc("Layout"));
  // The document and its page are open before the printer surface is made and are closed again
  // after the last layout.
  paper.StartPage();
  LarkWxDC printer(paper, true);
  const std::string text = "The quick brown fox jumps over the lazy dog and runs on into the woods";
  for (PVInt32 width : {90, 140, 233}) {
    for (LarkWxDC* surface : {&screen, &printer}) surface->SetFont(dejaVuSans(-13));
    const LarkRect rect{10, 10, 10 + width, 400};
    const PVUInt32 flags = kLarkTextWordBreak | kLarkTextCenter;
    const LarkTextLayout shown = screen.LayoutText(text, rect, flags);
    const LarkTextLayout printed = printer.LayoutText(text, rect, flags);
    // Without this a sentence that fits in one line would let the comparison pass while proving
    // nothing about breaks.
    EXPECT_GT(shown.lines.size(), 1u);
    EXPECT_EQ(printed.lines, shown.lines) << width;
  }
  paper.EndPage();
  paper.EndDoc();
  std::filesystem::remove_all(folder);
}

TEST_F(BordersAndTexts, ATextGrowsToTheLinesItTakesInTheScreensFont) {
  auto* text = place<CTextOb>({20, 20, 140, 36});
  // No frame, so the height checked below consists of the lines and the two extra units alone.
  text->m_nPenWidth = 0;
  text->m_font.m_logFont = dejaVuSans(-13);
  text->m_strText = "A text of several words that breaks into lines";
  // The rectangle has to grow before the drawing, as the layout recorded by the spy is compared
  // with it.
  text->Update(true, 0);
  wxClientDC client(window_);
  WrittenTexts written;
  LayoutSpy<LarkWxDC> screen(written, client);
  text->Draw(screen);
  // Stops the test here if the text was never written, since at would throw for a missing key.
  ASSERT_TRUE(written.contains(text->m_strText));
  const LarkTextLayout& laid = written.at(text->m_strText);
  EXPECT_GT(laid.lines.size(), 2u);
  LarkRect rect;
  ASSERT_TRUE(text->GetRect(rect));
  // Three lines of 15 units, for example, would ask for 47.
  EXPECT_EQ(rect.Height(), PVInt32(laid.lines.size()) * laid.lineHeight + 2) << "every line, and a unit above and below";
  text->m_strText = "Short";
  text->Update(true, 0);
  LarkRect after;
  ASSERT_TRUE(text->GetRect(after));
  EXPECT_EQ(after, rect) << "it never shrinks";
}

// Compares the layouts at full size and at 60 percent. At the smaller size the text is written
// into a bitmap, which the spy sees only through its CreateMemoryDC.
TEST_F(BordersAndTexts, BelowFullSizeATextBreaksAsAtFullSize) {
  placeForm();
  view_.designMode = true;
  run();
  // Kept as a copy before the zoom changes, since the second drawing starts a map of its own.
  const WrittenTexts full = writtenOnScreen();
  view_.settings.zoom = 60;
  run();
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame_, "form_borders_texts_design_60").empty());
  const WrittenTexts shrunk = writtenOnScreen();
  const std::string& words = wrapped_->m_strText;
  ASSERT_TRUE(full.contains(words) && shrunk.contains(words));
  EXPECT_GT(full.at(words).lines.size(), 1u);
  EXPECT_EQ(lineTexts(shrunk.at(words)), lineTexts(full.at(words))) << "laid out at full size in a bitmap, then shrunk";
  // Drawing has left the shrunk area in m_rcFeedback1, while GetDrawRect still answers in the
  // form's own units.
  EXPECT_LT(wrapped_->m_rcFeedback1.Width(), wrapped_->GetDrawRect(nullptr).Width()) << "the area as shown";
}

TEST_F(BordersAndTexts, TheFormInDesignAndRunModeAndOnPaper) {
  // Comes before anything is placed, as the page can only be read back with these tools.
  if (!pvguitest::HavePdfTools()) GTEST_SKIP() << "no PDF tools";
  ASSERT_TRUE(pvpointer::HasXdotool());
  placeForm();
  auto* etched = static_cast<CBorderOb*>(view_.GetObjectAt(1));
  // Strong enough a green for kindOf to report G, which no other colour set in placeForm does.
  etched->m_clrHilite = LarkRGB(0, 160, 0);  // shows where paper imitates the etched edge
  view_.designMode = true;
  run();
  const std::string design = pvguitest::SaveScreenshot(*frame_, "form_borders_texts_design");
  ASSERT_FALSE(design.empty());
  EXPECT_EQ(turned_->GetOrientation(), 0) << "drawing the turned text leaves its font as it was";
  // Taken while the view is still in design mode; the layouts at run time and on paper are held
  // against it later.
  const WrittenTexts designed = writtenOnScreen();

  view_.designMode = false;
  // Leaving design mode takes effect here, where the bindings are resolved and the value text gets
  // its number.
  run();
  EXPECT_NE(value_->m_strText.find("2.718"), std::string::npos) << value_->m_strText;
  EXPECT_EQ(list_->m_strValue, "South") << "the value variable's text selected";
  // Row 1 is East, a change from South, so the frame looked for on paper must come from this click
  // and not from the starting value.
  ASSERT_TRUE(pick(1));
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame_, "form_borders_texts_run").empty());
  const WrittenTexts shown = writtenOnScreen();

  // The printed files are put beside the screenshot and share its folder.
  const std::filesystem::path folder = std::filesystem::path(design).parent_path();
  const std::string stem = (folder / "form_borders_texts_print").string();
  FormPrintout printout(view_);
  ASSERT_EQ(pvguitest::PrintToPostScript(printout, stem + ".ps", wxPAPER_A4), 1);
  const std::vector<std::string> pages = pvguitest::PdfPageTexts(stem + ".ps", stem);
  ASSERT_EQ(pages.size(), 1u);

  // The wrapped text breaks at the same places in design, at run time and on paper.
  const std::string& words = wrapped_->m_strText;
  ASSERT_TRUE(designed.contains(words) && shown.contains(words) && printout.written.contains(words));
  EXPECT_GT(designed.at(words).lines.size(), 1u);
  // Whole lines are compared here and not just their words, as all three surfaces draw at full
  // size.
  EXPECT_EQ(shown.at(words).lines, designed.at(words).lines);
  EXPECT_EQ(printout.written.at(words).lines, designed.at(words).lines);
  // Each line is looked for separately, because the text of the page need not run on across a
  // break.
  for (const std::string& line : lineTexts(designed.at(words)))
    EXPECT_NE(pages[0].find(line), std::string::npos) << "a line of the page: " << line << "\n" << pages[0];
  EXPECT_NE(pages[0].find("2.718"), std::string::npos) << pages[0];

  PagePicture page;
  ASSERT_TRUE(page.Load(stem + ".pdf", stem + "-192"));
  // Ten units of paper, the dark frame at 380, then the blue fill. A page at another scale fails
  // here, before the finer scans are read.
  ASSERT_EQ(page.Scan({370, 55}, {1, 0}, 20), ".DB") << "a form's unit is two pixels from the page's corner";
  // Paper imitates the etched edge: a frame of the text colour with one of
  // the highlight colour a unit inside-right of it; the fill covers the rest.
  const LarkRect edge = etched->GetDrawRect(nullptr);
  const LarkPoint middle = edge.Center();
  // Starts 4 units outside the edge: paper, the dark frame, the green line, then the pale fill,
  // which also reads as a point.
  EXPECT_EQ(page.Scan({edge.left - 4, middle.y}, {1, 0}, 8), ".DG.") << "the left edge";
  EXPECT_EQ(page.Scan({middle.x, edge.top - 4}, {0, 1}, 8), ".DG.") << "the top edge";
  const std::string right = page.Scan({edge.right - 4, middle.y}, {1, 0}, 8);
  // Only the end is fixed, green as the last colour before the paper; what is met further inside
  // is left open.
  EXPECT_TRUE(right.ends_with("G.")) << "the right edge: " << right;
  // The list box's picture frames the line picked last, in the row that line was printed in.
  const auto items = printout.written.find(list_->m_strItems);
  ASSERT_NE(items, printout.written.end());
  ASSERT_EQ(items->second.lines.size(), 4u);
  const PVInt32 listRight = list_->GetDrawRect(nullptr).right;
  for (std::size_t row = 0; row < 4; ++row) {
    const LarkTextLine& line = items->second.lines[row];
    // A narrow strip near the list's right end, 3 units short of the row's top and bottom, so that
    // the frame of a neighbouring row does not reach into it.
    const LarkRect frameEnd{listRight - 10, line.at.y + 3, listRight - 2, line.at.y + items->second.lineHeight - 3};
    // Checks both ways: the picked row must show dark pixels there, and the other three must show
    // none.
    EXPECT_EQ(page.DarkIn(frameEnd), row == 1) << line.text;
  }
}

}  // namespace border_text
