// The preview picture of a form open in a design view: the form as it runs.
#include "forms/designer/tests/larkdesigntestform.h"
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/runtime/file/thumbnail.h"

namespace {

// Notes how the view is when the box is drawn: in design mode or not, on paper or not.
class ModeNotingBox final : public LarkTestBox {
public:
  void DrawObject(ILarkDC& dc) override {
    seen.push_back({GetView() && GetView()->IsDesignMode(), dc.IsPrinting()});
    LarkTestBox::DrawObject(dc);
  }
  struct Seen {
    bool design;
    bool printing;
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> seen;
};

TEST_F(DesignViewTest, APreviewDrawsTheFormAsItRunsAndTheViewStaysInDesignMode) {
  auto* box = new ModeNotingBox;
  view_.AddObject(box);
  box->SetRect({10, 10, 60, 30});
  Select({box});
  view_.ShowGrid(true);
  view_.OnSize({200, 120}, false);
  ASSERT_TRUE(view_.IsDesignMode());

  LarkRecordingDC window;
  CThumbnail preview;
  EXPECT_TRUE(preview.Render(view_, window));
  EXPECT_EQ(box->seen, (std::vector<ModeNotingBox::Seen>{{false, true}})) << "drawn once, as it runs, on paper";
  EXPECT_TRUE(view_.IsDesignMode());
  EXPECT_TRUE(box->IsMarkedSelected()) << "the selection stays";
  EXPECT_TRUE(view_.IsGridShown());
}

}  // namespace
