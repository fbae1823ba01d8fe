// Pictures drawn on the toolkit (transparency, tiles, picture files) and
// windowed objects' controls in a form window: the designer's clicks.
#include "forms/framework/bitmaps/larkextdib.h"
#include "forms/framework/boundkinds/qftext.h"
#include "forms/framework/testkinds/larktestkinds.h"
#include "forms/framework/tests/larktestview.h"
#include "forms/framework/wx/larkwxdc.h"
#include "forms/framework/wx/larkwxformwindow.h"
#include "forms/framework/wx/larkwxpictures.h"
#include "platform/guitest/pvguitest.h"
#include "shell/wx/tests/gui/pointerscript.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <wx/frame.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace form_pictures {

constexpr LarkColor kWhite = LarkRGB(255, 255, 255);
constexpr LarkColor kBlue = LarkRGB(0, 0, 200);

LarkColor pixelOf(const wxImage& image, int x, int y) {
  return LarkRGB(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// A 16 x 16 picture: white, with a blue first column and a blue first row.
CExtDib cornerPicture() {
  // 16 x 16 gives the 256 colours; the empty last part means no alpha.
  LarkPixels pixels{16, 16, std::vector<LarkColor>(256, kWhite), {}};
  // Entry i is column i of the first row and entry i * 16 is the first pixel of row i; both are
  // the corner when i is 0.
  for (int i = 0; i < 16; ++i) pixels.colors[std::size_t(i)] = pixels.colors[std::size_t(i * 16)] = kBlue;
  CExtDib picture;
  picture.CreateFromPixels(pixels);
  return picture;
}

// The picture drawn into a white memory surface of the size by the call.
template <class Draw>
wxImage drawn(LarkSize size, Draw&& draw) {
  LarkWxMemoryDC surface(size);
  // A new surface has no colour to rely on, so it is painted white before the test draws.
  surface.FillRect({0, 0, size.cx, size.cy}, kWhite);
  draw(surface);
  return surface.Finish().ConvertToImage();
}

TEST(FormPictures, PureWhiteOnWhiteDrawsNothingAndNoColourDrawsOpaque) {
  CExtDib picture = cornerPicture();
  auto draw = [&](LarkColor transparent) {
    return drawn({40, 40}, [&](LarkWxMemoryDC& dc) {
      LarkSize size;
      std::unique_ptr<ILarkDC> source = picture.SelectInto(dc, size);
      // A failure leaves only this inner lambda; the picture is then checked as it stands and
      // fails further down.
      ASSERT_TRUE(source);
      // Red goes below the picture, so a white pixel that was drawn can be told from one that was
      // left out.
      dc.FillRect({0, 0, 40, 40}, LarkRGB(255, 0, 0));
      LarkDrawPicture(dc, *source, {10, 10}, size, size, transparent, nullptr);
    });
  };
  const wxImage masked = draw(kWhite);
  // The picture lies at (10, 10), so (15, 15) is its own pixel (5, 5), a white one, while (10, 15)
  // is in its blue first column.
  EXPECT_EQ(pixelOf(masked, 15, 15), LarkRGB(255, 0, 0)) << "the white pixels show the background";
  EXPECT_EQ(pixelOf(masked, 10, 15), kBlue);
  const wxImage opaque = draw(kLarkNoColor);
  EXPECT_EQ(pixelOf(opaque, 15, 15), kWhite) << "-1 draws every pixel";
  // The picture's corner pixel, where the blue row and column meet.
  EXPECT_EQ(pixelOf(opaque, 10, 10), kBlue);
}

TEST(FormPictures, TilesOverARectangleFromFiveStartAtZero) {
  CExtDib picture = cornerPicture();
  const wxImage image = drawn({48, 20}, [&](LarkWxMemoryDC& dc) {
    LarkSize size;
    std::unique_ptr<ILarkDC> source = picture.SelectInto(dc, size);
    // The rectangle starts at 5, but the tiles are counted from 0: blue columns are due at 0, 16
    // and 32, and the first is cut off. Counted from 5 they would lie at 5, 21 and 37.
    picture.DrawTiled(dc, *source, {5, 0}, size, {5, 0, 48, 16});
  });
  EXPECT_EQ(pixelOf(image, 4, 8), kWhite) << "nothing left of the rectangle";
  EXPECT_EQ(pixelOf(image, 16, 8), kBlue) << "the second tile's first column lies at 16";
  EXPECT_EQ(pixelOf(image, 32, 8), kBlue);
  EXPECT_EQ(pixelOf(image, 6, 0), kBlue) << "the first row";
  // Column 6 of the first tile, below its blue row. It is white in a tile that starts at 0.
  EXPECT_EQ(pixelOf(image, 6, 8), kWhite);
}

TEST(FormPictures, PictureFilesAndTheFormsLibraryLoadThroughTheToolkit) {
  // Must come before the first Load, which reaches the toolkit's picture formats through this
  // reader.
  LarkWxInstallPictureFileReader();
  const std::string png = "/usr/share/icons/Tango/22x22/places/gnome-fs-desktop.png";
  // The test depends on this icon being installed; asserting it first keeps a missing icon from
  // looking like a reader's failure.
  ASSERT_TRUE(std::filesystem::exists(png));
  CExtDib fromPng;
  ASSERT_TRUE(fromPng.Load(png, CExtDib::kLinked, false));
  EXPECT_EQ(fromPng.GetDimensions().cx, 22);
  // The PNG has transparent pixels, and loading must have picked a colour to stand for them.
  EXPECT_NE(fromPng.m_clrTransparent, kLarkNoColor) << "its transparent pixels choose a colour";

  const std::filesystem::path bmp = std::filesystem::temp_directory_path() / "qn-forms-tango.bmp";
  // Flattening onto white leaves no transparency, so the result is a plain bitmap of 24 bits a
  // pixel. An exit status other than 0 means convert is missing or failed.
  ASSERT_EQ(std::system(("convert '" + png + "' -background white -flatten BMP3:'" + bmp.string() + "'").c_str()), 0);
  CExtDib fromBmp;
  ASSERT_TRUE(fromBmp.Load(bmp.string(), CExtDib::kCopied, false));
  EXPECT_EQ(fromBmp.GetDimensions().cx, 22);
  EXPECT_EQ(fromBmp.GetBitCount(), 24);
  // The picture was loaded as a copy, so the bitmap is no longer needed.
  std::filesystem::remove(bmp);

  CExtDib resource;
  // A star and a number ask for a picture of the forms library instead of a path.
  ASSERT_TRUE(resource.Load("*140", CExtDib::kLinked, false));
  EXPECT_EQ(resource.GetDimensions().cx, 16);
  EXPECT_EQ(resource.GetPixels().At(0, 0), kWhite);
}


// A view that records what the windowed objects hand to it.
class ClickView : public LarkTestView {
public:
  // Records the message number and sends nothing on, so the test can see what the control handed
  // over.
  void PostToViewWindow(PVUInt32 message, PVUInt32, PVInt32) override { toView.push_back(message); }
  std::vector<PVUInt32> toView;
};

TEST(FormControls, InTheDesignerAClickNeverReachesTheEditAndADoubleClickReachesTheView) {
  ClickView view;
  // Set before the edit box exists, so its control is made for the designer from the start.
  view.designMode = true;
  auto* frame = new wxFrame(nullptr, wxID_ANY, "Form controls", wxDefaultPosition, wxSize(400, 300));
  auto* window = new LarkWxFormWindow(frame, view);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(window, 1, wxEXPAND);
  frame->SetSizer(sizer);
  frame->Show();
  auto* edit = static_cast<LarkTestEdit*>(
      view.Adopt(static_cast<CLarkOb*>(LarkTestEdit::CreateObject()), "Edit", {40, 40, 240, 70}));
  edit->m_strText = "typed before";
  // Makes the object create its control; the checks below rely on the child window being there.
  edit->Update(true, 0);
  ASSERT_NE(edit->GetChildWindow(), nullptr);
  // The newest child is the last in the list, which is the edit box just made.
  auto* control = dynamic_cast<wxTextCtrl*>(window->GetChildren().GetLast()->GetData());
  ASSERT_NE(control, nullptr);
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame));
  // The object is 200 x 30, so (100, 15) from its corner is its middle, in screen coordinates for
  // xdotool.
  const wxPoint centre = control->GetScreenPosition() + wxPoint(100, 15);
  const std::string at = std::to_string(centre.x) + " " + std::to_string(centre.y);
  // A real pointer click through the server, so it takes the same way through the windows as a
  // user's click.
  ASSERT_TRUE(pvpointer::Run("mousemove " + at + " click 1"));
  pvguitest::PumpEvents();
  EXPECT_FALSE(control->HasFocus()) << "the designer keeps the click: the edit box never takes the focus";
  // Two clicks 80 ms apart, short enough for the toolkit to take them as a double click.
  ASSERT_TRUE(pvpointer::Run("mousemove " + at + " click --repeat 2 --delay 80 1"));
  // The view must be sent message 0x0203, the left button's double click; the single click before
  // it is not checked for.
  EXPECT_TRUE(pvguitest::WaitUntil([&] {
    return std::find(view.toView.begin(), view.toView.end(), 0x0203u) != view.toView.end();
  })) << "the double click goes to the view";
  EXPECT_FALSE(control->HasFocus());
  EXPECT_EQ(control->GetValue(), "typed before");
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame, "forms_designer_edit").empty());

  edit->m_nTabStop = 0;
  // A changed tab stop is a change of style, which must not leave the control hidden.
  edit->OnUpdateStyle();
  EXPECT_TRUE(control->IsShown()) << "a changed style keeps the control shown";
  // Drops the control while its form window still exists; the object must then hold no child
  // window.
  edit->ReleaseBindings(true);
  EXPECT_EQ(edit->GetChildWindow(), nullptr);
  frame->Destroy();
  pvguitest::PumpEvents();
}

}  // namespace form_pictures

namespace form_text {

// The rows of the image between first and last that hold dark pixels.
std::pair<int, int> inkRows(const wxImage& image) {
  // Stays -1 for an image without dark pixels, which the tests rule out before they compute a
  // centre.
  int first = -1, last = -1;
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x)
      if (image.GetRed(x, y) < 128 && image.GetGreen(x, y) < 128) {
        if (first < 0) first = y;
        last = y;
        // One dark pixel settles the row, so the rest of it is skipped.
        break;
      }
  return {first, last};
}

std::pair<int, int> inkColumns(const wxImage& image) {
  // Starts beyond the right edge, so the first dark pixel is always smaller. A blank image gives
  // its width and -1.
  int first = image.GetWidth(), last = -1;
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x)
      if (image.GetRed(x, y) < 128 && image.GetGreen(x, y) < 128) first = std::min(first, x), last = std::max(last, x);
  return {first, last};
}

// A black text of 13-pixel DejaVu Sans in the view.
QFText* blackText(LarkTestView& view, const LarkRect& rect, const char* shown) {
  auto* text = static_cast<QFText*>(view.Adopt(static_cast<CLarkOb*>(QFText::CreateObject()), "Text", rect));
  text->m_strText = shown;
  text->m_clrFore = 0;
  // The font is fixed by name and size, because the tolerances in the tests are set for this text
  // height.
  text->m_font.FromText("-13,0,0,0,400,0,0,0,0,1,2,1,34,DejaVu Sans");
  return text;
}

TEST(FormText, OneShortLineIsCentredBothWaysOrAtTheTop) {
  LarkTestView view;
  QFText* text = blackText(view, {0, 0, 200, 80}, "Total");
  text->m_nHorzAlign = 6;
  auto draw = [&](PVInt32 vertical) {
    text->m_nVertAlign = vertical;
    // A new surface for each call, or the ink of the earlier drawing would be counted again.
    LarkWxMemoryDC surface({200, 80});
    surface.FillRect({0, 0, 200, 80}, LarkRGB(255, 255, 255));
    text->Draw(surface);
    return surface.Finish().ConvertToImage();
  };
  const wxImage middle = draw(6);
  const auto [top, bottom] = inkRows(middle);
  const auto [left, right] = inkColumns(middle);
  ASSERT_GE(top, 0);
  // The middle of the ink, not of the line box, is compared with 40, half of the height 80; 6
  // pixels allow for letters that do not fill their line evenly.
  EXPECT_NEAR((top + bottom) / 2.0, 40, 6) << "centred vertically";
  EXPECT_NEAR((left + right) / 2.0, 100, 6) << "centred horizontally";
  const wxImage high = draw(0);
  // The same text with vertical alignment 0 must begin within the first 8 rows.
  EXPECT_LT(inkRows(high).first, 8) << "at the top of the area";

  // Both, framed, in a form window.
  text->m_nVertAlign = 6;
  text->m_nBorderWidth = 1;
  auto* topText = static_cast<QFText*>(view.Adopt(static_cast<CLarkOb*>(QFText::CreateObject()), "Text", {220, 0, 420, 80}));
  topText->CopyFrom(*text);
  // Rectangle and alignment are set after CopyFrom, so they hold whatever the copy brought with
  // it. The second text then stands 20 pixels to the right of the first.
  topText->SetRect({220, 0, 420, 80});
  topText->m_nVertAlign = 0;
  auto* frame = new wxFrame(nullptr, wxID_ANY, "Form texts", wxDefaultPosition, wxSize(440, 120));
  // The frame is its parent and destroys it, so no pointer is kept.
  new LarkWxFormWindow(frame, view);
  frame->Show();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame));
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame, "forms_text_middle_and_top").empty());
  frame->Destroy();
  pvguitest::PumpEvents();
}

TEST(FormText, TurnedTextStandsAndShrunkTextKeepsItsLines) {
  LarkTestView view;
  QFText* text = blackText(view, {0, 0, 200, 80}, "Total");
  text->m_nHorzAlign = 6;
  CLarkObGeometry& geometry = *text->GetGeometry();
  // The frame rectangle is recorded before the turn, from the text's upright rectangle.
  geometry.m_rcFrame = geometry.m_rect;
  text->SetRotation(90);
  text->RecalcBounds();
  // The centre to compare with is taken after RecalcBounds, so it belongs to the turned text.
  const LarkRect bounds = geometry.m_rect;
  // Larger than the text's 200 x 80, since the turned line needs its room in height.
  LarkWxMemoryDC surface({220, 220});
  surface.FillRect({0, 0, 220, 220}, LarkRGB(255, 255, 255));
  text->Draw(surface);
  const wxImage turned = surface.Finish().ConvertToImage();
  const auto [top, bottom] = inkRows(turned);
  const auto [left, right] = inkColumns(turned);
  ASSERT_GE(top, 0);
  // The word is much longer than high, so when turned its ink must be more than twice as tall as
  // wide; upright text would fail this clearly.
  EXPECT_GT(bottom - top, 2 * (right - left)) << "the line runs down the screen";
  EXPECT_NEAR((top + bottom) / 2.0, (bounds.top + bounds.bottom) / 2.0, 6) << "about the centre";
  EXPECT_NEAR((left + right) / 2.0, (bounds.left + bounds.right) / 2.0, 6);

  // At 50 per cent, a text that breaks into two lines at full size still does.
  QFText* wrapped = blackText(view, {0, 0, 80, 80}, "Grand total carried");
  // The 80 x 80 area becomes 40 x 40, which is the size of the surface below.
  view.settings.zoom = 50;
  LarkWxMemoryDC half({40, 40});
  half.FillRect({0, 0, 40, 40}, LarkRGB(255, 255, 255));
  wrapped->Draw(half);
  const wxImage shrunk = half.Finish().ConvertToImage();
  const auto [shrunkTop, shrunkBottom] = inkRows(shrunk);
  ASSERT_GE(shrunkTop, 0);
  // At half size the 13-pixel font is about 6.5 pixels high, so ink that spans more than 6 rows
  // needs a second line.
  EXPECT_GT(shrunkBottom - shrunkTop, 6) << "two lines of half-size text";
  // The surface ends at column 39, so a blank or complete drawing passes here; the checks above it
  // make sure that there is ink.
  EXPECT_LT(inkColumns(shrunk).second, 40) << "inside the half-size area";

  // Back to full size before the screenshot, so both texts are shown unshrunk.
  view.settings.zoom = 100;
  // Moved to the right of the turned text, so the two do not overlap in the window.
  wrapped->SetRect({230, 0, 310, 80});
  auto* frame = new wxFrame(nullptr, wxID_ANY, "Turned text", wxDefaultPosition, wxSize(380, 240));
  new LarkWxFormWindow(frame, view);
  frame->Show();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame));
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame, "forms_text_turned").empty());
  frame->Destroy();
  pvguitest::PumpEvents();
}

}  // namespace form_text
