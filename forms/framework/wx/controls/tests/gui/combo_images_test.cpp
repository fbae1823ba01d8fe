// The combo's images from the forms toolkit's pictures by number and from
// the tool bars' strips.
#include "forms/framework/wx/controls/coolwxcombo.h"
#include "forms/framework/wx/controls/coolwximagestrip.h"
#include "platform/guitest/pvguitest.h"
#include "resources/pvformspictures.h"
#include "resources/pvtoolbarbitmaps.h"

#include <gtest/gtest.h>

#include <wx/frame.h>

#include <algorithm>

namespace {

constexpr unsigned kSamplePicture = 140;  // 16 x 16
// A number for which loading is expected to fail.
constexpr unsigned kNoPicture = 9999;
constexpr PVUInt32 kWhite = 0xFFFFFF;

// The frame is never shown: the tests read the combo's state and its bitmaps, not the screen.
struct ComboImages : ::testing::Test {
  ComboImages() { frame = new wxFrame(nullptr, wxID_ANY, "Combo", wxDefaultPosition, wxSize(200, 100)); }
  ~ComboImages() override {
    frame->Destroy();
    pvguitest::PumpEvents();
  }
  // The combo is a child of the frame and is deleted with it, so no test deletes one.
  CoolWxCombo* Make(wxWindowID id) { return new CoolWxCombo(frame, id, wxPoint(10, 10), wxSize(100, 21)); }
  wxFrame* frame;
};

TEST_F(ComboImages, AStripByNumberBecomesTheCellsImages) {
  // Makes sure the picture is there, so that a false from SetItemImages below is not just a
  // missing resource.
  ASSERT_FALSE(pvFormsPicturePath(kSamplePicture).empty());
  CoolWxCombo* combo = Make(wxID_ANY);
  EXPECT_TRUE(combo->SetItemImages(kSamplePicture, 8, kWhite));
  EXPECT_EQ(combo->Logic().m_nCount, 2) << "a 16-pixel strip of 8-pixel images";
  EXPECT_TRUE(combo->Logic().HasItemImage(1));
  EXPECT_EQ(combo->Logic().ItemImageSize(), (LarkSize{8, 16}));
  // A failed load here drops the two images set before, unlike SetButtonImage, which keeps the old
  // face.
  EXPECT_FALSE(combo->SetItemImages(kNoPicture, 8, kWhite));
  EXPECT_EQ(combo->Logic().m_nCount, 0) << "a picture that does not load leaves no images";
  EXPECT_FALSE(combo->Logic().HasItemImage(0));
}

TEST_F(ComboImages, TheFaceIsOneImageOfTheStripOrStaysAsItWas) {
  CoolWxCombo* combo = Make(wxID_ANY);
  EXPECT_TRUE(combo->SetButtonImage(kSamplePicture, 16, kWhite));
  ASSERT_TRUE(combo->FaceImage().IsOk());
  EXPECT_EQ(combo->FaceImage().GetWidth(), 16);
  EXPECT_TRUE(combo->Logic().HasFaceImage());
  // The third argument picks one image of the strip. 16 / 8 gives images 0 and 1, so 2 and -1 are
  // both out of range.
  EXPECT_FALSE(combo->SetButtonImage(kSamplePicture, 8, 2, kWhite)) << "two images: no image 2";
  EXPECT_FALSE(combo->SetButtonImage(kSamplePicture, 8, -1, kWhite));
  EXPECT_FALSE(combo->SetButtonImage(kNoPicture, 16, kWhite));
  EXPECT_EQ(combo->FaceImage().GetWidth(), 16) << "the face is kept";
  // Image 1 is the last valid one; the face's width going from 16 to 8 shows that it was replaced.
  EXPECT_TRUE(combo->SetButtonImage(kSamplePicture, 8, 1, kWhite));
  EXPECT_EQ(combo->FaceImage().GetWidth(), 8);
}

TEST_F(ComboImages, TheToolBarGivesTheImageOfTheControlsCommand) {
  const PVToolbarBitmap* standard = pvFindToolbarBitmap(144);
  ASSERT_NE(standard, nullptr);
  // The first image whose command can be a window's id.
  const auto usable = std::find_if(standard->commands.begin(), standard->commands.end(), [](int id) { return id < 32767; });
  ASSERT_NE(usable, standard->commands.end());
  // A bar's commands and the images of its strip are in the same order, so the command's index is
  // also the image's.
  const std::size_t index = std::size_t(usable - standard->commands.begin());
  const int command = *usable;
  CoolWxCombo* combo = Make(command);
  EXPECT_TRUE(combo->SetButtonImageFromToolBar(144, 0xFF00FF));
  // Loaded here directly with the same colour argument, to compare the combo's face with the strip
  // itself.
  const std::vector<wxBitmap> strip = CoolWxLoadImageStrip(standard->path, kCoolSquareImages, 0xFF00FF);
  ASSERT_GT(strip.size(), index);
  const wxImage face = combo->FaceImage().ConvertToImage();
  const wxImage expected = strip[index].ConvertToImage();
  ASSERT_EQ(face.GetSize(), expected.GetSize());
  // wxImage holds three bytes a pixel, 768 for 16 x 16. The sizes are asserted equal first because
  // std::equal reads as many bytes from the expected image as from the face.
  EXPECT_TRUE(std::equal(face.GetData(), face.GetData() + face.GetWidth() * face.GetHeight() * 3, expected.GetData()))
      << "image " << index << " of the strip";

  EXPECT_FALSE(Make(4711)->SetButtonImageFromToolBar(144, 0xFF00FF)) << "no button of the bar has the id";
  EXPECT_FALSE(Make(command)->SetButtonImageFromToolBar(160, 0xFF00FF)) << "no such bar";
  // With wxID_ANY the toolkit makes up a negative id, which is no command of the bar.
  CoolWxCombo* withoutId = Make(wxID_ANY);
  EXPECT_FALSE(withoutId->SetButtonImageFromToolBar(144, 0xFF00FF));
  EXPECT_FALSE(withoutId->Logic().HasFaceImage());
}

}  // namespace
