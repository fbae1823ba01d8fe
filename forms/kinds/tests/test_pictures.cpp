// The highlight's tint and the bitmap object's layouts, own-size following,
// picture source and editing, on surfaces without a window system.
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/framework/larkgeometry.h"
#include "forms/kinds/pictures/larkbitmapob.h"
#include "forms/kinds/pictures/larkhilite.h"
#include "forms/kinds/tests/kindtestsupport.h"

#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace {

// One solid colour is enough here, since the tests look at sizes, kinds and single colour values;
// the product is taken in size_t so it is not computed in 32 bits.
LarkPixels solid(PVInt32 width, PVInt32 height, LarkColor colour) {
  LarkPixels pixels{width, height, {}, {}};
  pixels.colors.assign(std::size_t(width) * std::size_t(height), colour);
  return pixels;
}

class PictureKinds : public KindTest {
protected:
  // Every call places a new object, so a test can hold several bitmaps on one view without one's
  // picture or layout reaching another.
  CBitmapOb* Bitmap(const LarkRect& rect = {10, 10, 60, 40}) { return Place<CBitmapOb>(rect); }
};

TEST_F(PictureKinds, TheTintRemovesOneChannelOrNone) {
  struct Case {
    PVInt32 code;
    LarkColor white;
    LarkColor grey;
  };
  // Codes 13, 9 and 5 each clear one byte and keep the other two, so 0x808080 under 13 becomes
  // 0x008080; code 7 changes neither pixel.
  for (const Case& c : {Case{13, 0x00FFFF, 0x008080}, Case{9, 0xFF00FF, 0x800080}, Case{5, 0xFFFF00, 0x808000},
                        Case{7, 0xFFFFFF, 0x808080}}) {
    // The grey pixel shows that the bytes kept are passed through unchanged: a tint that wrote a
    // fixed colour would still give the right result for white.
    LarkPixels pixels{2, 1, {0xFFFFFF, 0x808080}, {}};
    LarkTintPixels(pixels, c.code);
    EXPECT_EQ(pixels.colors, (std::vector<LarkColor>{c.white, c.grey})) << c.code;
  }
}

TEST_F(PictureKinds, AHighlightLeavesNoMarkOnPaperNorWhereThePixelsCannotBeRead) {
  CHiliteOb* hilite = Place<CHiliteOb>();
  // Both kinds of surface must stay without a single recorded call, a printing one and one that is
  // not.
  for (bool printing : {true, false}) {
    LarkRecordingDC dc(printing);
    hilite->DrawObject(dc);
    EXPECT_TRUE(dc.calls.empty()) << printing;
  }
  PVInt32 colour = 0;
  EXPECT_FALSE(hilite->GetBackColor(colour));
  EXPECT_TRUE(hilite->IsTransparent());
  CHiliteOb* read = Place<CHiliteOb>();
  // The colour is set after the drawing checks and read back into a second object, so the match
  // can only come from the record.
  hilite->m_nHiliteColor = CHiliteOb::kCyan;
  ASSERT_TRUE(LoadRecord(*read, StoredRecord(*hilite)));
  EXPECT_EQ(read->m_nHiliteColor, CHiliteOb::kCyan);
}

TEST_F(PictureKinds, LayoutsPlaceThePictureInItsRectangle) {
  const LarkRect r{10, 10, 110, 60};
  // The rectangle is 100 by 50 and the picture 20 by 10: bottom right gives 110 - 20 = 90 and 60 -
  // 10 = 50, centred gives 10 + 80 / 2 = 50 and 10 + 40 / 2 = 30.
  EXPECT_EQ(LarkBitmapPosition(r, {20, 10}, CBitmapOb::kTopLeft), (LarkPoint{10, 10}));
  EXPECT_EQ(LarkBitmapPosition(r, {20, 10}, CBitmapOb::kBottomRight), (LarkPoint{90, 50}));
  EXPECT_EQ(LarkBitmapPosition(r, {20, 10}, CBitmapOb::kCentred), (LarkPoint{50, 30}));
  // The own-size layout answers like the centred one when the rectangle is larger than the
  // picture.
  EXPECT_EQ(LarkBitmapPosition(r, {20, 10}, CBitmapOb::kOwnSize), (LarkPoint{50, 30}));
}

TEST_F(PictureKinds, TheOwnSizeLayoutFollowsThePictureUnlessTurned) {
  // The layout is not set here, so this also relies on a new bitmap object starting with the
  // own-size layout.
  CBitmapOb* bitmap = Bitmap();
  ASSERT_TRUE(bitmap->m_picture.CreateFromPixels(solid(32, 16, 0x0000FF)));
  bitmap->m_picture.m_nKind = CExtDib::kPasted;
  bitmap->Update(true, 0);
  // The top left corner stays and the far one moves: 10 + 32 = 42 and 10 + 16 = 26.
  EXPECT_EQ(bitmap->GetDrawRect(nullptr), (LarkRect{10, 10, 42, 26}));
  CBitmapOb* turned = Bitmap();
  turned->SetRotation(30);
  // The rectangle is taken after the rotation is set, so whatever turning does to it is not
  // mistaken for an effect of the picture.
  const LarkRect before = turned->GetDrawRect(nullptr);
  turned->m_picture.CreateFromPixels(solid(32, 16, 0x0000FF));
  turned->PrepareImage(true);
  EXPECT_EQ(turned->GetDrawRect(nullptr), before) << "a turned object keeps its rectangle";
  CBitmapOb* stretched = Bitmap();
  stretched->m_nLayout = CBitmapOb::kStretched;
  stretched->m_picture.CreateFromPixels(solid(32, 16, 0x0000FF));
  stretched->Update(true, 0);
  EXPECT_EQ(stretched->GetDrawRect(nullptr), (LarkRect{10, 10, 60, 40}));
  // The first object did change its size, so the empty list shows that the running mode, not a
  // missing change, keeps the tracker out of it.
  EXPECT_TRUE(view_.trackerFollowed.empty()) << "a running form has no tracker to follow";
}

TEST_F(PictureKinds, InDesignModeTheTrackerIsAskedToFollowTheOwnSize) {
  // The mode is set before the object is placed and stays on for the whole test; the picture and
  // the resulting size are those of the running form's test.
  view_.designMode = true;
  CBitmapOb* bitmap = Bitmap();
  ASSERT_TRUE(bitmap->m_picture.CreateFromPixels(solid(32, 16, 0x0000FF)));
  bitmap->m_picture.m_nKind = CExtDib::kPasted;
  bitmap->Update(true, 0);
  EXPECT_EQ(bitmap->GetDrawRect(nullptr), (LarkRect{10, 10, 42, 26}));
  EXPECT_EQ(view_.trackerFollowed, (std::vector<CLarkOb*>{bitmap}));
  // The rectangle already measures 32 by 16, so preparing the image again must not add a second
  // entry for the same object.
  bitmap->PrepareImage(true);
  EXPECT_EQ(view_.trackerFollowed.size(), 1u) << "the size did not change: nothing to follow";
}

TEST_F(PictureKinds, TheBitmapNameLoadsALinkedFileAndEmptyDropsThePicture) {
  // The process id in the name keeps test programs that run at the same time from writing or
  // removing each other's file.
  const std::string path = (std::filesystem::temp_directory_path() / ("qn-bitmap-" + std::to_string(getpid()) + ".bmp")).string();
  CDib file;
  ASSERT_TRUE(file.CreateFromPixels(solid(32, 16, 0x00FF00)));
  ASSERT_TRUE(file.WriteFile(path));
  CBitmapOb* bitmap = Bitmap();
  bitmap->SetBitmapName(path);
  EXPECT_EQ(bitmap->GetBitmapName(), path);
  EXPECT_EQ(bitmap->m_picture.m_nKind, CExtDib::kLinked);
  EXPECT_EQ(bitmap->GetDrawRect(nullptr), (LarkRect{10, 10, 42, 26})) << "the object takes the file's 32 by 16";
  // An empty name must undo the whole load: name, kind and pixels are checked one by one, because
  // clearing just the name would leave a picture to be drawn.
  bitmap->SetBitmapName("");
  EXPECT_EQ(bitmap->GetBitmapName(), "");
  EXPECT_EQ(bitmap->m_picture.m_nKind, CExtDib::kNoPicture);
  EXPECT_TRUE(bitmap->m_picture.IsEmpty());
  LarkRecordingDC dc;
  bitmap->DrawObject(dc);
  EXPECT_TRUE(dc.calls.empty()) << "nothing without a picture";
  std::filesystem::remove(path);
}

TEST_F(PictureKinds, EditingThroughAViewWithoutEditorKeepsThePictureAndAdoptingTakesOnlyPictures) {
  CBitmapOb* bitmap = Bitmap();
  bitmap->m_picture.CreateFromPixels(solid(4, 4, 0x0000FF));
  // EditContent returns true although the editor accepts nothing, so the result does not tell
  // whether the picture changed; the dimensions do.
  EXPECT_TRUE(bitmap->EditContent());
  EXPECT_EQ(bitmap->m_picture.GetDimensions(), (LarkSize{4, 4})) << "the stand-in editor does not accept";
  CExtDib pasted;
  pasted.CreateFromPixels(solid(8, 2, 0x00FF00));
  pasted.m_nKind = CExtDib::kPasted;
  EXPECT_TRUE(bitmap->AdoptImage(pasted));
  EXPECT_EQ(bitmap->m_picture.GetDimensions(), (LarkSize{8, 2}));
  // The refused image is a default CDib without pixels, and the one taken before it is a filled
  // CExtDib marked as pasted.
  CDib plain;
  EXPECT_FALSE(bitmap->AdoptImage(plain));
}

// A pasted picture is the object's own: it takes the picture's size, keeps
// it through the record a paste goes through, and draws it.
TEST_F(PictureKinds, APastedPictureBecomesThePictureTheObjectKeepsAndDraws) {
  CBitmapOb* bitmap = Bitmap();
  CExtDib pasted;
  pasted.CreateFromPixels(solid(12, 6, 0x00FF00));
  pasted.m_nKind = CExtDib::kPasted;
  // The call goes through a CLarkOb reference, so a caller that knows no more than the base class
  // can hand over a picture.
  CLarkOb& object = *bitmap;
  ASSERT_TRUE(object.SetPicture(pasted));
  EXPECT_EQ(bitmap->GetDrawRect(nullptr), (LarkRect{10, 10, 22, 16})) << "the own-size layout follows the picture";
  // The second object starts without a picture, so its 12 by 6 and its drawing calls come from the
  // record alone.
  CBitmapOb* read = Bitmap();
  ASSERT_TRUE(LoadRecord(*read, StoredRecord(*bitmap)));
  EXPECT_EQ(read->m_picture.GetDimensions(), (LarkSize{12, 6}));
  LarkRecordingDC dc;
  read->DrawObject(dc);
  EXPECT_FALSE(dc.calls.empty());

  // A picture without pixels the form could keep is refused.
  CExtDib unkept;
  // The kind is left as the constructor sets it: pixels alone are not enough, while the picture
  // above with kPasted is taken.
  unkept.CreateFromPixels(solid(4, 4, 0x0000FF));
  EXPECT_FALSE(Bitmap()->SetPicture(unkept)) << "of no kind the form stores";
  EXPECT_FALSE(Bitmap()->SetPicture(CExtDib{}));
}

TEST_F(PictureKinds, TheBitmapRecordRoundTrips) {
  CBitmapOb* bitmap = Bitmap();
  bitmap->m_nLayout = CBitmapOb::kBottomRight;
  bitmap->m_picture.CreateFromPixels(solid(3, 3, 0x112233));
  bitmap->m_picture.m_nKind = CExtDib::kPasted;
  // The transparent colour equals the fill colour and is compared after loading, next to layout
  // and size, so each of the three has to be in the record.
  bitmap->m_picture.m_clrTransparent = 0x112233;
  CBitmapOb* read = Bitmap();
  ASSERT_TRUE(LoadRecord(*read, StoredRecord(*bitmap)));
  EXPECT_EQ(read->m_nLayout, CBitmapOb::kBottomRight);
  EXPECT_EQ(read->m_picture.m_clrTransparent, 0x112233);
  EXPECT_EQ(read->m_picture.GetDimensions(), (LarkSize{3, 3}));
}

}  // namespace
