// The preview record at the end of a form file.
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/framework/viewobs/larkviewob.h"
#include "forms/runtime/file/thumbnail.h"
#include "forms/runtime/view/larkrunview.h"
#include "script/slarchive.h"

#include <gtest/gtest.h>

#include <vector>

// Checks the preview record byte by byte, its refusal when damaged, and the surface that Render
// asks for. The first two tests write a record through an archive and hand the bytes to
// ReadFromBytes, as written or with a field changed. The last test renders a view through a
// recording surface, which notes calls and yields no pixels, so it can check the picture's size
// and the printing state but gets no image.
TEST(Thumbnail, APreviewEndsTheFileWithItsLengthAndMagic) {
  CSLArchiveWriter archive;
  archive.WriteUInt32(0x12345678);  // the form before it
  CThumbnail preview;
  preview.SetImage({'B', 'M', 1, 2, 3, 4, 5});
  preview.Write(archive);
  const std::vector<PVUInt8>& file = archive.Bytes();
  ASSERT_EQ(file.size(), 4u + 6 + 7 + 8);
  EXPECT_EQ(std::vector<PVUInt8>(file.end() - 4, file.end()), (std::vector<PVUInt8>{0x33, 0x9B, 0xDF, 0xA2}));
  EXPECT_EQ(std::vector<PVUInt8>(file.end() - 8, file.end() - 4), (std::vector<PVUInt8>{13, 0, 0, 0})) << "6 + 7";
  EXPECT_EQ(file[6], 7) << "the image size after the tag";

  CThumbnail again;
  ASSERT_TRUE(again.ReadFromBytes(file));
  EXPECT_EQ(again.GetImage(), preview.GetImage());
}

// A 3-byte image gives 17 bytes: the tag at 0, the image size at 2, the image at 6, the block
// length (9) at 9 and the magic at 13. The edits below depend on these offsets.
TEST(Thumbnail, AFileWithoutAGoodPreviewRecordHasNone) {
  CSLArchiveWriter archive;
  CThumbnail preview;
  preview.SetImage({'B', 'M', 9});
  preview.Write(archive);
  const std::vector<PVUInt8> good = archive.Bytes();
  struct Case {
    const char* what;
    std::vector<PVUInt8> bytes;
  };
  // Forty zero bytes pass the minimum size check, so it is the magic that refuses them.
  std::vector<Case> cases = {{"empty", {}}, {"no magic", std::vector<PVUInt8>(40, 0)}};
  std::vector<PVUInt8> longer = good;
  // The lowest and highest bytes of the length change, turning 9 into 0x7F0000FF.
  longer[longer.size() - 8] = 0xFF;  // a block longer than the file
  longer[longer.size() - 5] = 0x7F;
  cases.push_back({"a block longer than the file", longer});
  std::vector<PVUInt8> shortBlock = good;
  shortBlock[shortBlock.size() - 8] = 5;  // shorter than its own header
  cases.push_back({"a block shorter than its header", shortBlock});
  std::vector<PVUInt8> sizeDisagrees = good;
  sizeDisagrees[2] = 4;
  cases.push_back({"an image size that disagrees with the block", sizeDisagrees});
  std::vector<PVUInt8> wrongTag = good;
  wrongTag[0] = 'X';
  cases.push_back({"another tag", wrongTag});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CThumbnail read;
    EXPECT_FALSE(read.ReadFromBytes(c.bytes));
    EXPECT_TRUE(read.GetImage().empty());
  }
  CThumbnail none;
  EXPECT_FALSE(none.ReadFromFile("/nonexistent/form.qft"));
}

namespace {

// Notes the surface it is drawn on.
class SurfaceNotingBox final : public CLarkOb {
public:
  void DrawObject(ILarkDC& dc) override { printed.push_back(dc.IsPrinting()); }
  std::vector<bool> printed;
};

}  // namespace

TEST(Thumbnail, APictureIsTheClientAreaOrTheFormsOwnSizeWithObjectsDrawnAsOnPaper) {
  CLarkRunView view;
  view.CreateViewOb();
  auto* box = new SurfaceNotingBox;
  view.AddObject(box);
  const LarkRect rect{10, 10, 40, 40};
  box->Create(&view, &rect, false);
  view.OnSize({200, 120}, false);
  const struct {
    PVInt32 scaled;
    const char* bitmap;
  } cases[] = {{0, "Bitmap 200x120"}, {1, "Bitmap 650x800"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bitmap);
    // With 0 the size comes from OnSize above, with 1 from the view object's scroll width and
    // height.
    view.GetViewObject()->m_nScrollBars = c.scaled;
    LarkRecordingDC window;
    CThumbnail preview;
    EXPECT_TRUE(preview.Render(view, window));
    EXPECT_EQ(window.calls, (std::vector<std::string>{c.bitmap})) << "nothing drawn on the window itself";
    EXPECT_TRUE(preview.GetImage().empty()) << "a surface without pixels gives no picture";
  }
  // One entry for each of the two renders: the box was drawn once each time, on a printing
  // surface.
  EXPECT_EQ(box->printed, (std::vector<bool>{true, true}));
}
