// The picture dialog on the screen: copy and paste through the clipboard,
// files loaded into its preview, Cancel and OK; and bitmaps read back from
// the toolkit's memory surfaces.
#include "forms/framework/larkstrings.h"
#include "forms/framework/wx/larkwxcolorcombo.h"
#include "forms/framework/wx/larkwxdc.h"
#include "forms/framework/wx/larkwxextdibdlg.h"
#include "forms/framework/wx/larkwxpictures.h"
#include "platform/guitest/pvguitest.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/image.h>
#include <wx/stattext.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// The pattern restarts in every row because it depends on x alone: a width of 5 gives 0x0000FF,
// 0x00FF00, 0xFFFFFF, 0x0000FF, 0x00FF00. Three different colours fit a 4-bit palette, so the same
// picture serves both the palette tests and the 24-bit ones.
LarkPixels stripes(PVInt32 width, PVInt32 height) {
  LarkPixels pixels{width, height, {}, {}};
  for (PVInt32 y = 0; y < height; ++y)
    for (PVInt32 x = 0; x < width; ++x) pixels.colors.push_back(x % 3 == 0 ? 0x0000FF : x % 3 == 1 ? 0x00FF00 : 0xFFFFFF);
  return pixels;
}

// A dialog shown without its own event loop, destroyed at the end.
struct ShownDialog {
  // The dialog is created with new because the toolkit deletes a top-level window itself after
  // Destroy. The paint check is an EXPECT, since a fatal gtest assertion cannot return from a
  // constructor. Each test declares the edited picture before this object, so the picture outlives
  // the dialog that refers to it.
  explicit ShownDialog(CExtDib& picture) : dialog(new CExtDibDlg(nullptr, picture)) {
    dialog->Show();
    EXPECT_TRUE(pvguitest::WaitUntilPainted(*dialog));
  }
  ~ShownDialog() {
    // Destroy only queues a top-level window for deletion. The events pumped afterwards give the
    // toolkit the chance to carry it out before the next dialog or test begins.
    dialog->Destroy();
    pvguitest::PumpEvents();
  }
  // The cast is unchecked: the control with this id has to exist and be a wxStaticText.
  wxString fileNameLine() const { return static_cast<wxStaticText*>(dialog->FindWindow(CExtDibDlgLogic::kFileName))->GetLabel(); }
  bool enabled(int id) const { return dialog->FindWindow(id)->IsEnabled(); }
  CExtDibDlg* dialog;
};

TEST(PictureDialogOnScreen, APictureCopiedInOneDialogIsPastedInAnotherAtItsBitCount) {
  CExtDib source;
  ASSERT_TRUE(source.CreateFromPixels(stripes(9, 4), 4));
  source.m_nKind = CExtDib::kCopied;
  source.m_strFileName = "stripes.bmp";
  {
    // The inner scope destroys the first dialog before the second one is built, so the paste
    // further down has to work from what the clipboard still holds.
    ShownDialog first(source);
    EXPECT_EQ(first.fileNameLine(), "stripes.bmp");
    EXPECT_TRUE(first.enabled(CExtDibDlg::kCopyButton));
    first.dialog->CopyToClipboard();
  }
  CExtDib target;
  // The clipboard is filled before this dialog is created, because the Paste button is expected to
  // be enabled straight away.
  ShownDialog second(target);
  EXPECT_EQ(second.fileNameLine(), "(None)");
  EXPECT_FALSE(second.enabled(CExtDibDlg::kCopyButton));
  EXPECT_TRUE(second.enabled(CExtDibDlg::kPasteButton)) << "the clipboard holds a picture";
  ASSERT_TRUE(second.dialog->PasteFromClipboard());
  const CExtDib& pasted = second.dialog->GetWorkPicture();
  EXPECT_EQ(pasted.m_nKind, CExtDib::kPasted);
  EXPECT_EQ(pasted.GetBitCount(), 4) << "the BMP form keeps the bit count";
  // Nine pixels of 4 bits take 4.5 bytes, which a BMP row pads to 8, so a wrong row length would
  // show up as shifted colours here.
  EXPECT_EQ(pasted.GetPixels().colors, stripes(9, 4).colors);
  EXPECT_EQ(second.fileNameLine(), "(Embedded)");
  EXPECT_TRUE(second.enabled(CExtDibDlg::kCopyButton));
  EXPECT_TRUE(second.enabled(CExtDibDlgLogic::kConvert)) << "a pasted 4-bit picture may be compressed";
  EXPECT_TRUE(target.IsEmpty()) << "nothing reaches the edited picture before OK";
  EXPECT_FALSE(pvguitest::SaveScreenshot(*second.dialog, "forms_picture_dialog_pasted").empty());
}

TEST(PictureDialogOnScreen, ABitmapOfAnotherProgramIsPastedInTwentyFourBits) {
  ASSERT_TRUE(wxTheClipboard->Open());
  // The clipboard takes ownership of the data object, so nothing deletes it here. It offers a
  // plain toolkit bitmap instead of the dialog's own copy, hence the 24 bits expected below in
  // place of a palette depth.
  wxTheClipboard->SetData(new wxBitmapDataObject(wxBitmap(LarkWxImageOf(stripes(5, 3)))));
  // Closed before the dialog is built, since the dialog needs the clipboard for itself when it
  // pastes.
  wxTheClipboard->Close();
  CExtDib target;
  ShownDialog shown(target);
  ASSERT_TRUE(shown.dialog->PasteFromClipboard());
  EXPECT_EQ(shown.dialog->GetWorkPicture().GetBitCount(), 24);
  EXPECT_EQ(shown.dialog->GetWorkPicture().GetPixels().colors, stripes(5, 3).colors);
  EXPECT_FALSE(shown.enabled(CExtDibDlgLogic::kConvert));
}

TEST(PictureDialogOnScreen, AFileLoadsIntoThePreviewAndOkGivesThePictureBack) {
  // The icon test further down installs the reader as well, so neither test relies on the other
  // having run first.
  LarkWxInstallPictureFileReader();
  const std::string png = "/usr/share/icons/Tango/32x32/places/gnome-fs-desktop.png";
  // Everything below needs this icon from the system's Tango theme, so a machine without it stops
  // here with a clear failure.
  ASSERT_TRUE(std::filesystem::exists(png));
  CExtDib edited;
  ShownDialog shown(edited);
  ASSERT_TRUE(shown.dialog->LoadFile(png));
  EXPECT_EQ(shown.fileNameLine(), wxString(png));
  EXPECT_EQ(shown.dialog->GetWorkPicture().m_nKind, CExtDib::kCopied);
  EXPECT_NE(shown.dialog->GetColourCombo().GetSelectedColor(), kLarkNoColor) << "the icon's transparent colour is shown";
  pvguitest::WaitUntilShownWindowsPainted();
  EXPECT_FALSE(pvguitest::SaveScreenshot(*shown.dialog, "forms_picture_dialog_loaded").empty());

  // The colour is changed after loading, so the value checked after OK has to come from the combo
  // and not from the file.
  shown.dialog->GetColourCombo().SelectColor(0xFFFFFF);
  wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
  // No modal loop is running, so the button event is handed to the dialog directly. It is
  // processed before the call returns, which lets the next lines check the edited picture at once.
  shown.dialog->ProcessWindowEvent(ok);
  EXPECT_EQ(edited.m_nKind, CExtDib::kCopied);
  EXPECT_EQ(edited.m_strFileName, png);
  EXPECT_EQ(edited.m_clrTransparent, 0xFFFFFF) << "OK stores the chosen colour";
  EXPECT_EQ(edited.GetDimensions().cx, 32);
}

TEST(PictureDialogOnScreen, ClearEmptiesThePictureAndCancelLeavesTheEditedOne) {
  CExtDib edited;
  ASSERT_TRUE(edited.CreateFromPixels(stripes(4, 4)));
  edited.m_nKind = CExtDib::kPasted;
  // A full copy is taken before the dialog sees the picture, so the final comparison covers
  // everything operator== looks at and not just the pixels.
  const CExtDib before = edited;
  ShownDialog shown(edited);
  // Clearing works on the dialog's work picture; the edited one is compared only after Cancel has
  // been processed.
  shown.dialog->ClearPicture();
  EXPECT_TRUE(shown.dialog->GetWorkPicture().IsEmpty());
  EXPECT_EQ(shown.fileNameLine(), "(None)");
  EXPECT_FALSE(shown.enabled(CExtDibDlg::kCopyButton));
  wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
  shown.dialog->ProcessWindowEvent(cancel);
  EXPECT_TRUE(edited == before);
}

TEST(DibFromToolkit, OneBitPicturesAreSelectedInBlackAndWhite) {
  CDib mono;
  ASSERT_TRUE(mono.CreateFromPixels({2, 1, {0x000000, 0xFFFFFF}, {}}, 1));
  // Only the two table colours change and the pixel bits stay: the first pixel, black until now,
  // reads as red and the second as yellow.
  mono.SetMonoColors(0xFF0000, 0xFFFF00);  // red and yellow
  LarkWxMemoryDC screen({1, 1});
  LarkSize size;
  std::unique_ptr<ILarkDC> selected = mono.SelectInto(screen, size);
  ASSERT_TRUE(selected);
  // The selected surface shows the bits in black and white whatever the table says, while
  // GetPixels on the bitmap itself still goes through the table.
  EXPECT_EQ(selected->ReadPixels().colors, (std::vector<LarkColor>{0x000000, 0xFFFFFF}));
  EXPECT_EQ(mono.GetPixels().At(0, 0), LarkRGB(255, 0, 0)) << "its own colours stay";
}

TEST(DibFromToolkit, IconsWhoseOnlyEntryIsPngAreReadByTheToolkit) {
  LarkWxInstallPictureFileReader();
  const std::filesystem::path png = std::filesystem::temp_directory_path() / "qn-forms-large.png";
  const std::filesystem::path icon = std::filesystem::temp_directory_path() / "qn-forms-large.ico";
  // ImageMagick's convert makes the picture. One flat colour means that any pixel can be checked,
  // and #336699 comes back as 0x33, 0x66, 0x99.
  ASSERT_EQ(std::system(("convert -size 256x256 xc:'#336699' PNG32:'" + png.string() + "'").c_str()), 0);
  std::ifstream in(png, std::ios::binary);
  const std::vector<char> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // One directory entry of 256 x 256 pixels (written as 0) whose data is the PNG file.
  const auto size = std::uint32_t(data.size());
  // The length is split into four bytes, lowest first: 700 bytes, or 0x2BC, become 0xBC, 0x02, 0,
  // 0. The closing 22 is the offset of the PNG data and equals the size of this array, so the two
  // have to change together.
  const unsigned char directory[22] = {0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 32, 0,
                                       static_cast<unsigned char>(size), static_cast<unsigned char>(size >> 8),
                                       static_cast<unsigned char>(size >> 16), static_cast<unsigned char>(size >> 24),
                                       22, 0, 0, 0};
  std::ofstream out(icon, std::ios::binary);
  out.write(reinterpret_cast<const char*>(directory), sizeof directory);
  out.write(data.data(), std::streamsize(data.size()));
  // Closing flushes the stream; ReadFile opens the icon by name and could otherwise find it
  // incomplete.
  out.close();
  CDib dib;
  LarkColor colour = 0;
  ASSERT_TRUE(dib.ReadFile(icon.string(), colour));
  EXPECT_EQ(dib.GetDimensions().cx, 256);
  EXPECT_EQ(dib.GetPixels().At(5, 5), LarkRGB(0x33, 0x66, 0x99));
  std::filesystem::remove(icon);
  std::filesystem::remove(png);
}

TEST(DibFromToolkit, AMemorySurfaceGivesItsPixelsToANewBitmap) {
  LarkWxMemoryDC surface({10, 3});
  surface.FillRect({0, 0, 10, 3}, LarkRGB(255, 255, 255));
  // Columns 0 to 4 turn blue and 5 to 9 stay white, so the pixels read at (0, 0) and (9, 2) cover
  // both halves and opposite corners.
  surface.FillRect({0, 0, 5, 3}, LarkRGB(0, 0, 200));
  CDib dib;
  ASSERT_TRUE(dib.CreateFromDC(surface, 24, false));
  // The 54 bytes are the BMP file header of 14 and the info header of 40. A row needs 10 * 3 = 30
  // bytes and is padded to a multiple of four, 32.
  EXPECT_EQ(dib.GetImageSize(), 54u + 32u * 3u) << "10 pixels of 24 bits: rows of 32 bytes";
  const LarkPixels pixels = dib.GetPixels();
  EXPECT_EQ(pixels.At(0, 0), LarkRGB(0, 0, 200));
  EXPECT_EQ(pixels.At(9, 2), LarkRGB(255, 255, 255));
  // The same bitmap object is filled again, now in 8 bits and compressed. The pixels taken before
  // serve as the reference, and two colours fit the palette without loss.
  ASSERT_TRUE(dib.CreateFromDC(surface, 8, true));
  EXPECT_EQ(dib.GetCompression(), CDib::kRle8);
  EXPECT_EQ(dib.GetPixels().colors, pixels.colors);
  // Painting the surface black afterwards shows two things: it can still be drawn on, and the
  // bitmap holds its own pixels.
  surface.FillRect({0, 0, 10, 3}, 0);
  EXPECT_EQ(dib.GetPixels().At(0, 0), LarkRGB(0, 0, 200)) << "the surface stays usable after the read";
}

}  // namespace
