// The form on paper: the printout draws every object of the design view
// without handles or grid, and the print preview keeps the form's frame
// maximised while it is open and puts it back when it closes.
#include "forms/designer/format/larkfmtview.h"
#include "forms/designer/tests/larkdesigntestform.h"
#include "forms/designer/wx/larkwxformprinting.h"
#include "forms/framework/viewobs/larkviewob.h"
#include "platform/guitest/pvguitest.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

namespace {

// The design frame as the view reaches it, over a real top-level window.
class PlacedFrame : public LarkTestDesignFrame {
public:
  // The window is held by reference, so it must outlive this object's use. TearDown therefore
  // takes the object away from the view before it destroys the window.
  explicit PlacedFrame(wxFrame& window) : m_window(window) {}
  LarkFramePlacement GetPlacement() const override {
    // A wxRect holds an origin and a size, while the placement wants edges: a window at 60, 50 of
    // 400 x 300 becomes 60, 50, 460, 350.
    const wxRect rect = m_window.GetRect();
    return {{rect.x, rect.y, rect.x + rect.width, rect.y + rect.height}, maximised, false};
  }
  void SetPlacement(const LarkFramePlacement& placement) override {
    // Putting back a placement read before Maximise also clears the flag, which is how the test
    // sees that the frame was restored.
    maximised = placement.maximised;
    m_window.SetSize(placement.normal.left, placement.normal.top, placement.normal.Width(), placement.normal.Height());
  }
  void Maximise() override {
    maximised = true;
    m_window.SetSize(0, 0, 1000, 800);  // a screen without a window manager maximises nothing
  }
  bool maximised = false;

private:
  wxFrame& m_window;
};

// Swaps the base fixture's design frame for one over a real window and leaves one box selected, so
// a printout that drew selection handles would have some to draw.
class PrintPreviewX : public DesignViewTest {
protected:
  void SetUp() override {
    DesignViewTest::SetUp();
    pvSetUserInterface(&ui_);
    top_ = new wxFrame(nullptr, wxID_ANY, "Form", wxPoint(60, 50), wxSize(400, 300));
    top_->Show();
    placed_ = std::make_unique<PlacedFrame>(*top_);
    view_.SetDesignFrame(placed_.get());
    Select({Add("Box1", {20, 20, 120, 60})});
  }
  void TearDown() override {
    // The view returns to the base fixture's frame first; placed_ lives on until the fixture goes,
    // but its window does not.
    view_.SetDesignFrame(&frame_);
    if (top_) top_->Destroy();
    // Destroy on a top-level window defers the deletion to the event loop, so the events run here
    // while the user interface is still installed.
    pvguitest::PumpEvents();
    pvSetUserInterface(nullptr);
    DesignViewTest::TearDown();
  }
  PVHeadlessUserInterface ui_;
  wxFrame* top_ = nullptr;
  std::unique_ptr<PlacedFrame> placed_;
};

}  // namespace

TEST_F(PrintPreviewX, ThePrintoutDrawsTheObjectsWithoutHandlesAtTheirOwnSize) {
  // Prints one page into a 300 x 200 bitmap. Screen and printer both have 96 pixels per inch, so
  // the checks can use the box's own coordinates as page pixels.
  const auto print = [this](int pageNumber, bool& printed) {
    LarkWxFormPrintout printout(view_, "Form");
    wxBitmap page(300, 200);
    wxMemoryDC dc(page);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    printout.SetDC(&dc);
    printout.SetPageSizePixels(300, 200);
    printout.SetPPIScreen(96, 96);
    printout.SetPPIPrinter(96, 96);
    printout.SetPaperRectPixels(wxRect(0, 0, 300, 200));
    printed = printout.OnPrintPage(pageNumber);
    // A bitmap must be out of its memory DC before its pixels are read, hence the null bitmap
    // ahead of ConvertToImage.
    dc.SelectObject(wxNullBitmap);
    return page.ConvertToImage();
  };
  bool printed = false;
  print(2, printed);
  EXPECT_FALSE(printed) << "the form is one page";
  const wxImage plain = print(1, printed);
  ASSERT_TRUE(printed);
  EXPECT_EQ(plain.GetRed(20, 40), 0) << "the box's left edge";
  EXPECT_EQ(plain.GetRed(70, 20), 0) << "the box's top edge";
  EXPECT_EQ(plain.GetRed(40, 40), 255) << "no grid dot on paper";
  // 70 lies midway between the box's sides at 20 and 120, and 18 is two pixels above its top edge
  // at 20.
  EXPECT_EQ(plain.GetRed(70, 18), 255) << "no handle above the selected box";

  // Zoomed to 200 %, the form prints at its own size all the same.
  CLarkViewOb* form = view_.GetViewObject();
  form->m_nScrollBars = 1;
  form->m_nScrollWidth = 250;
  form->m_nScrollHeight = 150;
  // The qualified name calls the run view's own SetZoom, whatever a derived view declares under
  // that name.
  view_.CLarkRunView::SetZoom(200);
  const wxImage zoomed = print(1, printed);
  EXPECT_EQ(zoomed.GetRed(20, 40), 0);
  EXPECT_EQ(zoomed.GetRed(40, 40), 255);
  // One black pixel and one white pixel add up to 255, so the edge may be rounded to 119 or 120.
  // At twice the size both pixels would be white and give 510.
  EXPECT_EQ(zoomed.GetRed(120, 40) + zoomed.GetRed(119, 40), 255) << "the right edge at 120, not 240";
}

TEST_F(PrintPreviewX, ThePreviewMaximisesTheFrameAndRestoresItAfter) {
  const wxRect before = top_->GetRect();
  wxFrame* preview = LarkWxShowFormPreview(*top_, view_, "Form");
  if (!preview) GTEST_SKIP() << "no print preview without a printer set up";
  EXPECT_TRUE(placed_->maximised);
  EXPECT_EQ(top_->GetSize(), wxSize(1000, 800));
  pvguitest::WaitUntilShownWindowsPainted();
  pvguitest::SaveScreenshot(*preview, "form_print_preview");
  preview->Close();
  pvguitest::PumpEvents();
  EXPECT_FALSE(placed_->maximised);
  // Compares position as well as size, since maximising also moved the window from its place to 0,
  // 0.
  EXPECT_EQ(top_->GetRect(), before) << "back where it stood";
}
