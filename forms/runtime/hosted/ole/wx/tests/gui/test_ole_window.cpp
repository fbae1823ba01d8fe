// The form views that exchange objects, on the toolkit: copies and pastes
// through the system clipboard, drops through the window's drop target as
// the toolkit delivers them, and a dropped picture drawn by the bitmap kind.
#include "forms/designer/wx/larkwxdesignwindow.h"
#include "forms/framework/larkframeworkclasses.h"
#include "forms/framework/wx/larkwxformwindow.h"
#include "forms/kinds/larkkindclasses.h"
#include "forms/kinds/larktextob.h"
#include "forms/kinds/pictures/larkbitmapob.h"
#include "forms/runtime/hosted/ole/wx/larkwxoledroptarget.h"
#include "forms/runtime/hosted/ole/wx/larkwxoleformats.h"
#include "forms/runtime/hosted/ole/wx/larkwxolewindow.h"
#include "forms/runtime/hosted/tests/larkoletestview.h"
#include "platform/guitest/pvguitest.h"
#include "platform/ui/pvheadlessui.h"
#include "shell/wx/tests/gui/pointerscript.h"

#include <gtest/gtest.h>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/sizer.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// A dropped block is centred on the drop point, its corner on the grid the
// view shows; slack allows for where the pointer really let go.
void ExpectCentredOn(const LarkRect& rect, LarkPoint point, const CLarkView& view, PVInt32 slack = 0) {
  // Moving a corner to the nearest grid point shifts the block by at most half a step. With a step
  // of 10 and a slack of 2, a centre up to 7 pixels away passes.
  EXPECT_LE(std::abs(rect.Center().x - point.x), view.GetShownGridStepX() / 2 + slack) << rect.left;
  EXPECT_LE(std::abs(rect.Center().y - point.y), view.GetShownGridStepY() / 2 + slack) << rect.top;
}

// Reads four bytes, lowest first: 36 04 00 00 (hex) gives 0x436, or 1078. Each byte is widened
// before the shift, so that a high top byte does not overflow a signed int. The caller must make
// sure that at + 3 is inside the vector.
PVUInt32 read32(const std::vector<PVUInt8>& bytes, std::size_t at) {
  return PVUInt32(bytes[at]) | PVUInt32(bytes[at + 1]) << 8 | PVUInt32(bytes[at + 2]) << 16 |
         PVUInt32(bytes[at + 3]) << 24;
}

// A 256-colour picture of 4 x 2 pixels from its header on, every pixel
// the table's colour 1 (red).
std::vector<PVUInt8> dib256() {
  // 40 bytes of header, 256 table entries of 4 bytes, and 2 rows of 4 one-byte pixels, which need
  // no padding as 4 is already a multiple of 4. All bytes start as 1; clearing the header and the
  // table leaves 1 in the pixels alone.
  std::vector<PVUInt8> dib(40 + 1024 + 8, 1);
  std::fill(dib.begin(), dib.begin() + 40 + 1024, PVUInt8(0));
  auto put32 = [&](std::size_t at, PVUInt32 v) {
    for (int i = 0; i < 4; ++i) dib[at + std::size_t(i)] = PVUInt8(v >> (8 * i));
  };
  // The header's own size, then the width and the height.
  put32(0, 40), put32(4, 4), put32(8, 2);
  // One plane and 8 bits per pixel; the high bytes of both 16-bit fields are already 0.
  dib[12] = 1, dib[14] = 8;
  // The size of the pixel data, 2 rows of 4 bytes.
  put32(20, 8);
  dib[40 + 4 + 2] = 0xFF;  // entry 1: blue 0, green 0, red 255
  return dib;
}

// SaveFile needs the toolkit's PNG handler to be registered; without it the stream stays empty.
std::vector<unsigned char> pngOf(const wxImage& image) {
  wxMemoryOutputStream out;
  image.SaveFile(out, wxBITMAP_TYPE_PNG);
  std::vector<unsigned char> bytes(out.GetSize());
  out.CopyTo(bytes.data(), bytes.size());
  return bytes;
}

// A form view in design mode in a frame of its own, with its toolkit faces.
struct OleWindowPane {
  // The view exists before the window that shows it, and the design and transfer faces come last
  // because both are built on the window and the view. The frame owns the window, so the pane
  // keeps only a plain pointer to it.
  OleWindowPane(const char* title, wxPoint at) {
    view.CreateViewOb();
    view.SetDesignFrame(&frame);
    view.SetPropertyWindow(&properties);
    view.RegisterObjectKinds();
    top = new wxFrame(nullptr, wxID_ANY, title, at, wxSize(320, 240));
    window = new LarkWxFormWindow(top, view);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(window, 1, wxEXPAND);
    top->SetSizer(sizer);
    top->Show();
    design = std::make_unique<LarkWxDesignWindow>(*window, view);
    exchange = std::make_unique<LarkWxOleWindow>(*window, view);
  }
  // The faces go first, in reverse order of their making, while the window and the view they refer
  // to still exist. The frame goes last and takes the window with it.
  ~OleWindowPane() {
    exchange.reset();
    design.reset();
    view.Shutdown();
    top->Destroy();
  }
  CLarkOb* AddText(const char* text, LarkRect rect) {
    CLarkOb* object = view.CreateObjectForCommand(CLarkOleView::kTextKind);
    object->Create(&view, nullptr, false);
    object->SetText(text);
    object->SetRect(rect);
    view.AddObject(object, false, true);
    return object;
  }
  // Sorted, so that a test compares which texts are there and not the order the view keeps them
  // in. Objects of other kinds are skipped.
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < view.GetObjectCount(); ++i)
      if (auto* text = dynamic_cast<CTextOb*>(view.GetObjectAt(i))) texts.push_back(text->m_strText);
    std::sort(texts.begin(), texts.end());
    return texts;
  }
  // The first bitmap object, or null when the view has none; tests assert on it before they use
  // it.
  CBitmapOb* Bitmap() {
    for (std::size_t i = 0; i < view.GetObjectCount(); ++i)
      if (auto* bitmap = dynamic_cast<CBitmapOb*>(view.GetObjectAt(i))) return bitmap;
    return nullptr;
  }
  // The drop target as the toolkit leaves it once a drop's data has come in.
  wxDragResult Drop(const wxDataFormat& format, const void* bytes, std::size_t size, LarkPoint at) {
    // The bytes go straight into the target's data object and Deliver then handles them, so no
    // pointer or real drag is needed. The result is the view's answer: wxDragCopy when the drop
    // made something, wxDragNone when it did not.
    LarkWxOleDropTarget& target = exchange->DropTarget();
    EXPECT_TRUE(target.Data().SetData(format, size, bytes));
    return target.Deliver(at.x, at.y, wxDragCopy);
  }

  LarkTestDesignFrame frame;
  LarkTestPropertyWindow properties;
  LarkOleTestView view;
  wxFrame* top = nullptr;
  LarkWxFormWindow* window = nullptr;
  std::unique_ptr<LarkWxDesignWindow> design;
  std::unique_ptr<LarkWxOleWindow> exchange;
};

class OleWindow : public ::testing::Test {
protected:
  void SetUp() override {
    LarkRegisterFrameworkClasses();
    LarkRegisterKindClasses();
    LarkRegisterTestKinds();
    pvSetUserInterface(&ui_);
    // The source form is 320 wide from x 20 and ends at 340, the target starts at 360. The windows
    // must not overlap, as the drag tests press in one and let go in the other.
    source_ = std::make_unique<OleWindowPane>("Source form", wxPoint(20, 20));
    target_ = std::make_unique<OleWindowPane>("Target form", wxPoint(360, 20));
    ASSERT_TRUE(pvguitest::WaitUntilPainted(*source_->top));
    ASSERT_TRUE(pvguitest::WaitUntilPainted(*target_->top));
  }
  void TearDown() override {
    {
      // The clipboard is shared by the whole session, so it is emptied to keep one test's data
      // from the next. The block closes it again before the panes go.
      wxClipboardLocker locker;
      // The locker offers only operator!, so a doubled one asks whether the clipboard was opened.
      if (!!locker) wxTheClipboard->Clear();
    }
    source_.reset();
    target_.reset();
    pvguitest::PumpEvents();
    pvSetUserInterface(nullptr);
    LarkSetKeyStateReader(nullptr);
  }
  // SetData takes the object over, so callers pass one made with new and do not delete it. A
  // failed ASSERT here leaves only this function; the test itself goes on.
  static void PutOnClipboard(wxDataObject* data) {
    wxClipboardLocker locker;
    ASSERT_FALSE(!locker);
    ASSERT_TRUE(wxTheClipboard->SetData(data));
  }
  // False also when the clipboard could not be opened, so only a true result says something about
  // the format.
  static bool ClipboardOffers(const wxDataFormat& format) {
    wxClipboardLocker locker;
    return !!locker && wxTheClipboard->IsSupported(format);
  }

  PVHeadlessUserInterface ui_;
  std::unique_ptr<OleWindowPane> source_, target_;
};

TEST_F(OleWindow, TwoObjectsCopiedInOneViewPasteIntoAnotherThroughTheSystemClipboard) {
  CLarkOb* first = source_->AddText("one", {10, 10, 90, 30});
  CLarkOb* second = source_->AddText("two", {10, 50, 130, 70});
  source_->view.ClearSelection(false);
  source_->view.AddToSelection(*first, true);
  source_->view.AddToSelection(*second, false);
  ASSERT_TRUE(source_->view.QueryDesignCommand(CLarkRunView::kCmdEditCopy)->enabled);
  source_->view.OnDesignCommand(CLarkRunView::kCmdEditCopy);

  EXPECT_TRUE(ClipboardOffers(LarkWxPrivateFormat()));
  EXPECT_TRUE(ClipboardOffers(wxDataFormat(wxDF_BITMAP))) << "a picture of the copied objects for other programs";
  {
    // The lock ends with this block, because the paste below has to open the clipboard itself.
    wxClipboardLocker locker;
    wxBitmapDataObject picture;
    ASSERT_TRUE(wxTheClipboard->GetData(picture));
    // {10, 10, 90, 30} and {10, 50, 130, 70} together span {10, 10, 130, 70}, which is 120 x 60.
    EXPECT_EQ(picture.GetBitmap().GetSize(), wxSize(120, 60)) << "the two objects' common rectangle";
  }

  ASSERT_TRUE(target_->view.QueryDesignCommand(CLarkRunView::kCmdEditPaste)->enabled);
  target_->view.OnDesignCommand(CLarkRunView::kCmdEditPaste);
  EXPECT_EQ(target_->Texts(), (std::vector<std::string>{"one", "two"}));
  // The pasted objects become the target's selection, and the source keeps its two: a copy moves
  // nothing.
  EXPECT_EQ(target_->view.GetSelection().size(), 2u);
  EXPECT_EQ(source_->view.GetObjectCount(), 2u);
}

// Text and pictures of other programs become objects; their private data
// with a broken count pastes nothing.
TEST_F(OleWindow, ForeignClipboardDataPastesAsTextAndBitmapObjectsAndBrokenPrivateDataAsNothing) {
  wxImage green(24, 12);
  green.SetRGB(wxRect(0, 0, 24, 12), 0, 200, 0);
  // One composite offers both formats, and a single paste must make an object of each. The
  // composite owns what is added to it.
  auto* both = new wxDataObjectComposite;
  both->Add(new wxTextDataObject(wxString::FromUTF8("caf\xC3\xA9")));
  both->Add(new wxBitmapDataObject(wxBitmap(green)));
  PutOnClipboard(both);
  ASSERT_TRUE(target_->view.Paste());
  // The two UTF-8 bytes C3 A9 arrive as the single byte E9.
  EXPECT_EQ(target_->Texts(), (std::vector<std::string>{"caf\xE9"})) << "the form's own 8-bit text";
  ASSERT_TRUE(target_->Bitmap());
  EXPECT_EQ(target_->Bitmap()->m_picture.GetDimensions(), (LarkSize{24, 12}));

  // Taken after the first paste, so the check at the end shows that the broken block added
  // nothing, not even the one object it really holds.
  const std::size_t before = target_->view.GetObjectCount();
  CLarkOb* one = source_->AddText("one", {10, 10, 90, 30});
  source_->view.AddToSelection(*one, true);
  // value() throws when the selection gave no object data, which fails the test here rather than
  // at the paste.
  std::vector<PVUInt8> block = source_->view.CopySelection().objects.value();
  block[0] = 2;  // two objects said, one there
  auto* broken = new wxCustomDataObject(LarkWxPrivateFormat());
  broken->SetData(block.size(), block.data());
  PutOnClipboard(broken);
  EXPECT_FALSE(target_->view.Paste());
  EXPECT_EQ(target_->view.GetObjectCount(), before);
}

TEST_F(OleWindow, ANewObjectToolsTextDroppedMakesAnObjectOfItsKindAtTheDropPoint) {
  const char text[] = "!60448";
  // The size leaves out the terminating zero, so the target gets just the six characters. The
  // exclamation mark and number are taken as a tool, 60448, and not as text to show: the tool is
  // created at the drop point and its command goes to the design frame.
  EXPECT_EQ(target_->Drop(wxDataFormat(wxDF_UNICODETEXT), text, sizeof text - 1, {40, 50}), wxDragCopy);
  ASSERT_EQ(target_->view.createdAt.size(), 1u);
  EXPECT_EQ(target_->view.createdAt[0].tool, 60448u);
  EXPECT_EQ(target_->view.createdAt[0].at, (LarkPoint{40, 50}));
  EXPECT_EQ(target_->frame.sent, (std::vector<PVUInt32>{60448}));
  EXPECT_EQ(target_->view.GetObjectCount(), 0u) << "no text object";
}

TEST_F(OleWindow, ADroppedPictureIsABitmapObjectAtTheDropPointThatShowsIt) {
  wxImage red(24, 16);
  red.SetRGB(wxRect(0, 0, 24, 16), 255, 0, 0);
  const std::vector<unsigned char> png = pngOf(red);
  // For the bitmap format the bytes handed over are a PNG file, not raw pixels.
  ASSERT_EQ(target_->Drop(wxDataFormat(wxDF_BITMAP), png.data(), png.size(), {30, 40}), wxDragCopy);
  CBitmapOb* bitmap = target_->Bitmap();
  ASSERT_TRUE(bitmap);
  const LarkRect placed = bitmap->GetDrawRect(nullptr);
  // The object takes the picture's own size, 24 x 16, with no scaling.
  EXPECT_EQ((LarkSize{placed.Width(), placed.Height()}), (LarkSize{24, 16}));
  ExpectCentredOn(placed, {30, 40}, target_->view);

  // The drop has changed the view, so the screenshot waits for a fresh paint; an earlier one would
  // show the empty page.
  target_->window->Refresh();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*target_->top));
  const std::string shot = pvguitest::SaveScreenshot(*target_->window, "ole_window_dropped_picture");
  ASSERT_FALSE(shot.empty());
  const wxImage screen(shot);
  ASSERT_TRUE(screen.IsOk());
  // The screenshot is of the form window alone, so view coordinates serve as image coordinates.
  // The centre keeps clear of the edges, where a frame or selection marks could be drawn.
  const LarkPoint inside = placed.Center();
  EXPECT_EQ(wxColour(screen.GetRed(inside.x, inside.y), screen.GetGreen(inside.x, inside.y),
                     screen.GetBlue(inside.x, inside.y)),
            wxColour(255, 0, 0));
  // Beside the picture and off the grid dots the design window draws: the page.
  EXPECT_EQ(wxColour(screen.GetRed(95, 95), screen.GetGreen(95, 95), screen.GetBlue(95, 95)), wxColour(255, 255, 255));
}

TEST_F(OleWindow, ADropped256ColourBmpKeepsItsColourTableBeforeTheBits) {
  // The file image puts a 14-byte file header before the DIB, as in a BMP file on disk.
  const std::vector<PVUInt8> file = LarkDibFileImage(dib256());
  ASSERT_FALSE(file.empty());
  ASSERT_EQ(target_->Drop(LarkWxBmpFormat(), file.data(), file.size(), {10, 10}), wxDragCopy);
  CBitmapOb* bitmap = target_->Bitmap();
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(target_->view.GetObjectCount(), 1u);
  // Offset 10 of a BMP file holds the start of the pixels: 14 + 40 + 1024 = 1078. With 54, which
  // leaves out the colour table, the table's bytes would be read as pixels.
  EXPECT_EQ(read32(bitmap->m_picture.GetFileImage(), 10), 14u + 40u + 1024u);
  // The pixel byte is 1, and entry 1 of the table is red, so this fails if the table is lost or
  // shifted.
  EXPECT_EQ(bitmap->m_picture.GetPixels().At(0, 0), LarkRGB(255, 0, 0));

  // Not a picture at all: nothing.
  const char junk[] = "BMnot a picture";
  // The data starts with the right two letters, so the signature alone must not be enough. The
  // count stays at the one bitmap dropped before.
  EXPECT_EQ(target_->Drop(LarkWxBmpFormat(), junk, sizeof junk, {10, 10}), wxDragNone);
  EXPECT_EQ(target_->view.GetObjectCount(), 1u);
}

TEST_F(OleWindow, ObjectsDroppedFromAnotherViewLandAtTheDropPointAndTheViewTakesTheFocus) {
  CLarkOb* one = source_->AddText("one", {10, 10, 90, 30});
  source_->view.AddToSelection(*one, true);
  const std::vector<PVUInt8> block = source_->view.CopySelection().objects.value();
  EXPECT_EQ(target_->Drop(LarkWxPrivateFormat(), block.data(), block.size(), {100, 80}), wxDragCopy);
  ASSERT_EQ(target_->Texts(), (std::vector<std::string>{"one"}));
  ExpectCentredOn(target_->view.GetObjectAt(0)->GetDrawRect(nullptr), {100, 80}, target_->view);
  // The focus change arrives through the event loop, so it is waited for and not read at once.
  EXPECT_TRUE(pvguitest::WaitUntil([&] { return wxWindow::FindFocus() == target_->window; }));
}

// The toolkit reports a leave just before every drop: the mark stays for
// the drop, and a drag that left for good loses it after the event.
TEST_F(OleWindow, TheAnchorMarkOutlastsTheLeaveBeforeADropButNotADragThatLeft) {
  auto* connector = static_cast<CLarkOb*>(LarkTestConnector::CreateObject());
  source_->view.AddObject(connector);
  connector->SetRect({10, 10, 70, 30});
  source_->view.AddToSelection(*connector, true);
  // Copied once and used for both rounds, since OnDragEnter only needs the data to see that a
  // connector is coming.
  const LarkTransferData dragged = source_->view.CopySelection();
  LarkWxOleDropTarget& target = target_->exchange->DropTarget();
  // Each round enters anew to set the mark and then leaves; only the first goes on to a drop. The
  // mark's removal after a leave is put off to the event loop, so it shows only once the events
  // are pumped. Deliver is not called, so after the drop the mark is still there for the data to
  // come.
  for (const bool drops : {true, false}) {
    target_->view.OnDragEnter(dragged, 0, {5, 5});
    ASSERT_TRUE(target_->view.HasAnchorFeedback());
    target.OnLeave();
    if (drops) target.OnDrop(5, 5);
    pvguitest::PumpEvents();
    EXPECT_EQ(target_->view.HasAnchorFeedback(), drops) << drops;
  }
}

// A real drag with the X server's pointer: Alt held, the press on the
// source form starts the toolkit's drag of the selection, and letting go
// over the other form drops a copy there.
TEST_F(OleWindow, AnAltPressDragsTheSelectionIntoAnotherFormAsACopy) {
  if (!pvpointer::HasXdotool()) GTEST_SKIP() << "xdotool is not installed";
  CLarkOb* one = source_->AddText("one", {10, 10, 90, 30});
  source_->view.AddToSelection(*one, true);
  // Alt is reported as held through the key reader, with no real key pressed. TearDown takes the
  // reader out again.
  LarkSetKeyStateReader([](PVUInt32 key) { return key == kLarkVkMenu; });
  // (40, 20) lies inside the object's {10, 10, 90, 30}, so the press meets the selection. The
  // pointer works in screen coordinates, hence the conversion.
  const wxPoint press = source_->window->ClientToScreen(wxPoint(40, 20));
  const wxPoint drop = target_->window->ClientToScreen(wxPoint(120, 90));
  // The condition tells the script when the drop has arrived, as a real drag finishes some time
  // after the button is let go.
  EXPECT_TRUE(pvpointer::Drag(press, drop, [&] { return target_->view.GetObjectCount() == 1; }));
  ASSERT_EQ(target_->Texts(), (std::vector<std::string>{"one"}));
  EXPECT_EQ(source_->Texts(), (std::vector<std::string>{"one"})) << "a copy";
  // The slack of 2 allows for the real pointer, which the direct drops above do without.
  ExpectCentredOn(target_->view.GetObjectAt(0)->GetDrawRect(nullptr), {120, 90}, target_->view, 2);
  // The scope must end with the drag; one left behind would offer old data to the next drag over a
  // form.
  EXPECT_EQ(LarkWxOleDragScope::Current(), nullptr);
}

// Before the drop the toolkit gives no data; a drag of this program's own
// still lets the target see that one connector comes, mark the anchor under
// the pointer and put the connector on it.
TEST_F(OleWindow, AConnectorDraggedOverAnAnchorOfAnotherFormLandsOnIt) {
  if (!pvpointer::HasXdotool()) GTEST_SKIP() << "xdotool is not installed";
  auto* connector = static_cast<CLarkOb*>(LarkTestConnector::CreateObject());
  source_->view.AddObject(connector);
  connector->SetRect({10, 10, 70, 30});
  source_->view.AddToSelection(*connector, true);
  auto* box = static_cast<LarkTestBox*>(LarkTestBox::CreateObject());
  target_->view.AddObject(box);
  box->SetRect({100, 100, 160, 140});
  box->m_anchors.SetStandardAnchors(1);
  LarkPoint anchor;
  PVInt32 index = 0, colour = 0;
  // Gives the place of anchor 0, which the drop below aims at and the connector must end on.
  box->m_anchors.CalcPoint(anchor, index, colour, true);
  target_->view.SetAnchorDisplay(true);

  LarkSetKeyStateReader([](PVUInt32 key) { return key == kLarkVkMenu; });
  const wxPoint press = source_->window->ClientToScreen(wxPoint(40, 20));
  // Let go 2 pixels right of the anchor and 3 below it, so only snapping can give the exact start
  // point expected below.
  const wxPoint drop = target_->window->ClientToScreen(wxPoint(anchor.x + 2, anchor.y + 3));
  // The box is already in the target, so the connector makes it two.
  EXPECT_TRUE(pvpointer::Drag(press, drop, [&] { return target_->view.GetObjectCount() == 2; }));
  ASSERT_EQ(target_->view.GetObjectCount(), 2u);
  EXPECT_EQ(target_->view.GetCurrentObject()->GetConnection()->GetStartPoint(), anchor);
  // Both marks belong to the drag and must be gone once the connector has landed.
  EXPECT_FALSE(target_->view.IsAnchorHighlighted());
  EXPECT_FALSE(target_->view.HasAnchorFeedback());
}

}  // namespace
