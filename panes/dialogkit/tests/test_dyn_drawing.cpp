#include "dyn_fakes.h"
#include "panes/dialogkit/pvdynbutton.h"
#include "panes/dialogkit/pvdyndrawing.h"
#include "panes/dialogkit/pvdynedit.h"
#include "panes/dialogkit/pvdyntemplatelibrary.h"
#include "panes/dialogkit/pvdyntext.h"

#include <gtest/gtest.h>

namespace {

using dyntest::FakeSystem;
using dyntest::FakeWindow;
using dyntest::HookDialog;

// A painter that writes down what it was asked to draw.
class RecordingPainter : public PVDynPainter {
public:
  void FillWhite(const PVDynRect&) override { calls.push_back("white"); }
  void DrawPicture(const PVDynPicture& picture, PVInt16 x, PVInt16 y) override {
    calls.push_back("picture");
    drawn = picture.handle;
    at = {x, y};
  }
  void DrawFramedPicture(const PVDynRect&, const PVDynPicture& picture, PVInt16 width, PVInt16 height,
                         PVInt16 sourceX, const PVDynFrameArgs& f) override {
    calls.push_back("framed");
    drawn = picture.handle;
    faceSize = {width, height};
    source = sourceX;
    frame = f;
  }
  void DrawFocusRect(const PVDynRect& rect) override {
    calls.push_back("focus");
    focus = rect;
  }
  void DrawStyledText(const PVDynRect&, const PVDynTextStyle& s) override {
    calls.push_back("text");
    style = s;
  }

  std::vector<std::string> calls;
  void* drawn = nullptr;
  PVDynPoint at;
  PVDynSize faceSize;
  PVInt16 source = -1;
  PVDynFrameArgs frame{};
  PVDynRect focus;
  PVDynTextStyle style;
};

int normal, pressed, focused, disabled;
const PVDynPicture kNormal{&normal, 40, 30}, kPressed{&pressed, 40, 30}, kFocused{&focused, 40, 30},
    kDisabled{&disabled, 40, 30};

PVDynDrawRecord record(PVUInt32 state) { return {{0, 0, 45, 36}, state}; }

TEST(DynDrawing, APictureButtonDrawsTheFaceOfItsState) {
  using R = PVDynDrawRecord;
  struct Case {
    PVInt32 dialogKind;
    bool framed, latched;
    PVUInt32 state;
    void* face;
    int frameFirst, frameThird;
    bool focusRect, greyed;
  } cases[] = {
      {kDynDialog, true, false, 0, &normal, 3, 0, false, false},
      {kDynDialog, true, false, R::kSelected, &pressed, 3, 1, true, false},
      {kDynDialog, true, false, R::kFocus, &focused, 3, 0, true, false},
      {kDynDialog, true, false, R::kDisabled, &disabled, 3, 0, false, false},
      {200, true, true, 0, &normal, 2, 0, false, false},     // latched: state 1
      {201, false, false, 0, &normal, 2, 1, false, true},    // unframed: state 3
      {200, false, false, R::kDisabled, &disabled, 2, 1, false, true},
  };
  for (const Case& c : cases) {
    PVDynDialog panel(u"", nullptr, nullptr, nullptr, c.dialogKind, PVDynWindow::kNoId, 0, false, false, nullptr,
                      PVDynWindow::kNoId);
    auto* button = new PVDynButton(u"", nullptr, nullptr, 7, &panel, false, 0);
    button->SetPicture(kNormal);
    button->SetPressedPicture(kPressed);
    button->SetFocusPicture(kFocused);
    button->SetDisabledPicture(kDisabled);
    button->SetFramed(c.framed);
    button->SetLatched(c.latched);
    button->SetImageIndex(2);
    RecordingPainter painter;
    panel.OnDrawItem(7, painter, record(c.state));
    EXPECT_EQ(painter.drawn, c.face) << c.state;
    EXPECT_EQ(painter.frame.values[0], c.frameFirst) << c.state;
    EXPECT_EQ(painter.frame.values[2], c.frameThird) << c.state;
    EXPECT_EQ(painter.frame.greyed, c.greyed) << c.state;
    EXPECT_EQ(painter.source, 40);  // face 2, 20 pixels apart
    EXPECT_EQ(painter.faceSize.cx, 40);
    EXPECT_EQ(painter.faceSize.cy, 30);
    const bool withFocus = painter.calls.size() == 2 && painter.calls[1] == "focus";
    EXPECT_EQ(withFocus, c.focusRect) << c.state;
    if (withFocus) {
      EXPECT_EQ(painter.focus, (PVDynRect{4, 4, 41, 32}));
    }
  }
}

TEST(DynDrawing, APressedButtonWithoutAPressedPictureShowsItsFace) {
  HookDialog dialog;
  auto* button = new PVDynButton(u"", nullptr, nullptr, 7, &dialog, false, 0);
  button->SetPicture(kNormal);
  RecordingPainter painter;
  dialog.OnDrawItem(7, painter, record(PVDynDrawRecord::kSelected));
  EXPECT_EQ(painter.drawn, &normal);
}

TEST(DynDrawing, StyledTextsCarryColourWeightAlignmentSizeAndFace) {
  struct Case {
    std::u16string spec;
    std::u16string text;
    PVUInt32 colour;
    int weight, alignment, size;
    std::u16string face;
  } cases[] = {
      {u"Title;255 700 6 12 DejaVu Sans", u"Title", 255, 700, 6, 12, u"DejaVu Sans"},
      {u";;Note;65280 400 2 9 Serif", u"Note", 65280, 400, 2, 9, u"Serif"},
      {u"Plain", u"Plain", 0, 400, 0, 8, u""},
      {u"Cut;0 400 0 8 " + std::u16string(40, u'f'), u"Cut", 0, 400, 0, 8, std::u16string(31, u'f')},
  };
  for (const Case& c : cases) {
    const PVDynTextStyle style = pvParseDynTextStyle(c.spec);
    EXPECT_EQ(style.text, c.text);
    EXPECT_EQ(style.colour, c.colour);
    EXPECT_EQ(style.weight, c.weight);
    EXPECT_EQ(style.alignment, c.alignment);
    EXPECT_EQ(style.pointSize, c.size);
    EXPECT_EQ(style.face, c.face);
  }
}

TEST(DynDrawing, OwnerDrawnTextsAndPictureLabelsAreDrawnByTheirItems) {
  HookDialog dialog;
  auto* styled = new PVDynText(u"Heading;0 700 0 10 Sans", nullptr, nullptr, 5, &dialog);
  styled->SetOwnerDrawn(true);
  auto* picture = new PVDynText(u"", nullptr, nullptr, 6, &dialog);
  picture->SetPicture({&normal, 10, 10});
  auto* button = new PVDynButton(u"", nullptr, nullptr, 8, &dialog, false, 0);
  button->SetPictures(kNormal, kPressed, PVDynPicture{});

  RecordingPainter text;
  dialog.OnDrawItem(5, text, record(0));
  EXPECT_EQ(text.calls, std::vector<std::string>{"text"});
  EXPECT_EQ(text.style.weight, 700);

  RecordingPainter centred;
  dialog.OnDrawItem(6, centred, {{0, 0, 30, 20}, 0});
  EXPECT_EQ(centred.calls, (std::vector<std::string>{"white", "picture"}));
  EXPECT_EQ(centred.at.x, 10);
  EXPECT_EQ(centred.at.y, 5);

  RecordingPainter label;
  dialog.OnDrawItem(DynLabelId(8), label, {{0, 0, 60, 50}, 0});
  EXPECT_EQ(label.drawn, &normal);
  EXPECT_EQ(label.calls.front(), "white");

  // A picture larger than its rectangle starts at the rectangle's corner.
  RecordingPainter large;
  dialog.OnDrawItem(6, large, {{0, 0, 4, 4}, 0});
  EXPECT_EQ(large.at.x, 0);
  EXPECT_EQ(large.at.y, 0);
}

TEST(DynDrawing, ItemsHitTestTheirRectangleAndDialogsNone) {
  HookDialog dialog;
  const PVDynPoint at{10, 20};
  const PVDynSize size{30, 10};
  auto* edit = new PVDynText(u"", &at, &size, 4, &dialog);
  EXPECT_EQ(edit->HitTest({10, 20}), 1);
  EXPECT_EQ(edit->HitTest({39, 29}), 1);
  EXPECT_EQ(edit->HitTest({40, 25}), -1);
  EXPECT_EQ(edit->HitTest({9, 25}), -1);
  EXPECT_EQ(dialog.HitTest({10, 20}), -1);
}

class NamedDialog : public PVDynDialog {
public:
  explicit NamedDialog(const PVWChar* name)
      : PVDynDialog(u"Named", nullptr, nullptr, nullptr, kDynDialog, kNoId, 0, true, false, name, kNoId) {}
};

TEST(DynTemplates, ADialogWithATemplateNameTakesTheNamedLayoutAndItsItemsBindById) {
  PVDynTemplate layout;
  layout.style = PVDynTemplate::kModalStyle;
  layout.cx = 100;
  layout.cy = 60;
  layout.AppendControl(pvdyn::kEdit, 0, u"", 50, 50, 80, 20, 1000);
  layout.AppendControl(pvdyn::kStatic, 0, u"fixed", 5, 5, 200, 12, 1001);
  pvRegisterDynTemplate(u"Named Layout", layout);

  FakeSystem system;
  NamedDialog dialog(u"Named Layout");
  auto* edit = NewDynEdit(&dialog, 1000, u"", 10);
  edit->SetString(u"start");
  new PVDynText(u"shown", nullptr, nullptr, 1001, &dialog);
  std::u16string typed;
  system.whileModal = [&](PVDynDialog& d, FakeWindow& window) {
    EXPECT_EQ(window.control(1000).text, u"start");
    // The named layout keeps its own sizes; the text still follows the item.
    EXPECT_EQ(window.control(1001).text, u"shown");
    EXPECT_EQ(window.control(1001).rect, PVDynRect{});
    window.control(1000).text = u"typed";
    typed = d.GetString(1000);
  };
  dialog.Show(true);
  EXPECT_EQ(typed, u"typed");
  ASSERT_NE(dialog.GetTemplate(), nullptr);
  EXPECT_EQ(dialog.GetTemplate()->controls.size(), 2u);

  NamedDialog missing(u"No Such Layout");
  NewDynEdit(&missing, 1000, u"", 10);
  bool ran = false;
  system.whileModal = [&](PVDynDialog&, FakeWindow&) { ran = true; };
  missing.Show(true);
  EXPECT_FALSE(ran);
  EXPECT_EQ(missing.GetTemplate(), nullptr);
  pvForgetDynTemplates();
}

}  // namespace
