// Pictures of form objects: the bitmap's file image, the picture's record,
// its names and files, its transparent colour and its tiles.
#include "forms/framework/bitmaps/larkdibdraw.h"
#include "forms/framework/bitmaps/larkextdib.h"
#include "forms/framework/bitmaps/larkextdibdlg.h"
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/tests/larktestsupport.h"
#include "platform/ui/pvheadlessui.h"
#include "script/slarchive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Colours are pushed row by row, so pixel (x, y) sits at index y * width + x. (0, 0) is the red,
// (1, 0) is white. With only two colours the picture also fits a 4-bit palette, and white can
// serve as its transparent colour. The alpha list stays empty.
LarkPixels checker(PVInt32 width, PVInt32 height) {
  LarkPixels pixels{width, height, {}, {}};
  for (PVInt32 y = 0; y < height; ++y)
    for (PVInt32 x = 0; x < width; ++x) pixels.colors.push_back((x + y) % 2 ? 0xFFFFFF : LarkRGB(200, 10, 30));
  return pixels;
}

// Serialize both writes and reads, the direction coming from the archive it is given; the tests
// read these bytes back through a CSLArchiveReader.
std::vector<PVUInt8> recordOf(const CExtDib& picture) {
  CSLArchiveWriter writer;
  picture.Serialize(writer);
  return writer.Bytes();
}

// The headless interface records what the author is shown while it lives.
struct RecordedUi {
  // The member ui is built before this body runs, so its address is already good here.
  RecordedUi() { pvSetUserInterface(&ui); }
  // Taken out of use before ui itself is destroyed, so no pointer to a dead object stays
  // installed. It sets null and not the interface that was there before, so two of these should
  // not live at once.
  ~RecordedUi() { pvSetUserInterface(nullptr); }
  PVHeadlessUserInterface ui{false};
};

// A folder of its own, the data folder of the settings while it lives.
struct DataFolder {
  // Needs a running test, since current_test_info() is null outside one. The test's name in the
  // path keeps tests that run one after another out of each other's files.
  DataFolder() {
    path = std::filesystem::temp_directory_path() / ("pictures-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(path);
    // The old folder has to be saved before the next line overwrites it, or the destructor could
    // not put it back.
    saved = LarkGetSettings()->m_strDataDir;
    LarkGetSettings()->m_strDataDir = path.string();
  }
  // The settings are process-wide and would otherwise point later tests at a folder that is gone.
  ~DataFolder() {
    LarkGetSettings()->m_strDataDir = saved;
    std::filesystem::remove_all(path);
  }
  void write(const std::string& name, const std::vector<PVUInt8>& bytes) const {
    // Binary mode keeps bytes equal to a line feed from being expanded on Windows. The stream is a
    // temporary that closes at the end of this statement, so the file is complete when a test
    // loads it.
    std::ofstream(path / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  std::filesystem::path path;
  std::string saved;
};

// The picture reader the window layer installs, for the names the tests give.
struct FakeReader {
  // The installed function holds the address of this object but its own copy of the pixels. The
  // object must therefore stay where it was built, and the destructor must remove the function
  // before asked is gone.
  explicit FakeReader(LarkPixels given) {
    LarkSetPictureFileReader([this, given](const std::string& path, LarkPixels& out) {
      // Only the last part of the path is kept, so expectations do not depend on where the folder
      // lies.
      asked.push_back(std::filesystem::path(path).filename().string());
      out = given;
      return true;
    });
  }
  ~FakeReader() { LarkSetPictureFileReader(nullptr); }
  std::vector<std::string> asked;
};

TEST(Pictures, TheBitmapKeepsItsPixelsThroughItsFileImageAndRecord) {
  CDib dib;
  ASSERT_TRUE(dib.CreateFromPixels(checker(10, 3)));
  EXPECT_EQ(dib.GetBitCount(), 24);
  // 54 is the 14-byte file header plus the 40-byte info header. A row needs 10 * 3 = 30 bytes and
  // is padded to a multiple of four, so the size is 54 + 96 = 150 and includes the headers.
  EXPECT_EQ(dib.GetImageSize(), 54u + 32u * 3u) << "rows of a 10-pixel 24-bit image take 32 bytes";
  CSLArchiveWriter writer;
  dib.Serialize(writer);
  CSLArchiveReader reader(writer.Bytes());
  CDib read;
  read.Serialize(reader);
  // The reader must use exactly the bytes the writer made; a byte too many or too few would shift
  // whatever follows the picture in a larger archive.
  EXPECT_TRUE(reader.AtEnd());
  const LarkPixels pixels = read.GetPixels();
  EXPECT_EQ(pixels.colors, checker(10, 3).colors);
}

// Every bad image is a good one spoilt in one respect, or a bare signature. The same target takes
// them all, so the last check shows that no refused image leaves pixels behind.
TEST(Pictures, BitmapFilesAreCheckedBeforeTheirPixelsAreRead) {
  CDib dib;
  ASSERT_TRUE(dib.CreateFromPixels(checker(4, 4)));
  std::vector<PVUInt8> image = dib.GetFileImage();
  CDib other;
  std::vector<PVUInt8> zip = image;
  zip[0] = 'P', zip[1] = 'K';
  EXPECT_FALSE(other.SetFileImage(zip)) << "not BM";
  EXPECT_FALSE(other.SetFileImage({'B', 'M', 0, 0})) << "no headers";
  std::vector<PVUInt8> cut(image.begin(), image.end() - 1);
  EXPECT_FALSE(other.SetFileImage(cut)) << "one byte short of what the header says";
  std::vector<PVUInt8> damaged = image;
  // Bytes 22 to 25 hold the height, lowest byte first, so this is 0x0FFFFFFF rows. At 12 bytes a
  // row that makes 3,221,225,460 bytes, more than a signed 32-bit number holds, so the size check
  // must not be done in one.
  damaged[22] = 0xFF, damaged[23] = 0xFF, damaged[24] = 0xFF, damaged[25] = 0x0F;  // a huge height
  EXPECT_FALSE(other.SetFileImage(damaged)) << "rows beyond the image";
  EXPECT_TRUE(other.GetPixels().Empty());
}

TEST(Pictures, ALinkedPictureStoresOnlyItsKindAndNameAndIsReadAgain) {
  DataFolder folder;
  CDib dib;
  ASSERT_TRUE(dib.CreateFromPixels(checker(3, 3)));
  folder.write("logo.bmp", dib.GetFileImage());
  CExtDib picture;
  ASSERT_TRUE(picture.Load("logo.bmp", CExtDib::kLinked, false)) << "found in the data folder";
  const std::vector<PVUInt8> record = recordOf(picture);
  // The name takes a length byte and its eight characters, which makes 20 bytes in all.
  EXPECT_EQ(record.size(), 4u + 2u + 1u + 8u + 1u + 4u) << "tag, kind, name, reserved byte, colour: no bits";
  CSLArchiveReader reader(record);
  CExtDib read;
  // Reading the record opens the file by its stored name, so the data folder must still be set and
  // the file present at this point.
  read.Serialize(reader);
  EXPECT_EQ(read.m_nKind, CExtDib::kLinked);
  EXPECT_EQ(read.GetPixels().colors, checker(3, 3).colors) << "read again from the file";
  EXPECT_TRUE(read == picture);

  std::filesystem::remove(folder.path / "logo.bmp");
  RecordedUi recorded;
  const PVHeadlessUserInterface& ui = recorded.ui;
  // The first reader has been used up, so the same record gets a new one. Only the missing file
  // differs from the first reading.
  CSLArchiveReader again(record);
  CExtDib gone;
  gone.Serialize(again);
  EXPECT_TRUE(gone.IsEmpty()) << "a linked file that is gone leaves the picture empty";
  // The name outlasts the failed reading, so the link itself is not lost with the pixels.
  EXPECT_EQ(gone.m_strFileName, "logo.bmp");
  EXPECT_TRUE(ui.shown().empty()) << "and says nothing";
}

TEST(Pictures, APastedPictureStoresItsBitsAndItsColour) {
  CExtDib picture;
  ASSERT_TRUE(picture.CreateFromPixels(checker(2, 2)));
  // The kind decides what the record holds. A pasted picture has no file to return to, and this
  // test sets up none, so the pixels compared below can only come from the record.
  picture.m_nKind = CExtDib::kPasted;
  picture.m_clrTransparent = 0xFFFFFF;
  const std::vector<PVUInt8> record = recordOf(picture);
  CSLArchiveReader reader(record);
  CExtDib read;
  read.Serialize(reader);
  EXPECT_TRUE(read == picture);
  CExtDib copy;
  copy.CopyFrom(picture);
  EXPECT_TRUE(copy == picture);
  // Comparison takes in the transparent colour: with equal pixels and kind, this change alone
  // makes the two differ.
  copy.m_clrTransparent = -1;
  EXPECT_FALSE(copy == picture);
}

TEST(Pictures, AStarNameIsAPictureOfTheFormsLibrary) {
  FakeReader reader(checker(2, 2));
  CExtDib picture;
  ASSERT_TRUE(picture.Load("*140", CExtDib::kLinked, true));
  // The star is dropped and .png added to find the file, while the picture keeps the name with its
  // star.
  EXPECT_EQ(reader.asked, std::vector<std::string>{"140.png"});
  EXPECT_EQ(picture.m_strFileName, "*140");
  RecordedUi recorded;
  const PVHeadlessUserInterface& ui = recorded.ui;
  CExtDib named;
  // The fake reader says yes to every path, so both refusals below come from Load itself. They
  // stay silent although the last argument asks for a report, unlike the failing file in the next
  // test.
  EXPECT_FALSE(named.Load("*NOSUCHPICTURE", CExtDib::kLinked, true)) << "the library has no picture of that name";
  EXPECT_FALSE(named.Load("*../140", CExtDib::kLinked, true)) << "names stay inside the library";
  EXPECT_TRUE(ui.shown().empty());
}

TEST(Pictures, AFileThatCannotBeReadIsReportedWhenAsked) {
  DataFolder folder;
  // The signature is right but the headers are missing, so the file is found and then refused for
  // its content.
  folder.write("bad.bmp", {'B', 'M', 1});
  RecordedUi recorded;
  const PVHeadlessUserInterface& ui = recorded.ui;
  CExtDib picture;
  EXPECT_FALSE(picture.Load("bad.bmp", CExtDib::kLinked, false));
  EXPECT_TRUE(ui.shown().empty());
  // The last argument alone decides whether the failure is shown; the result is false either way.
  EXPECT_FALSE(picture.Load("bad.bmp", CExtDib::kLinked, true));
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_EQ(ui.shown()[0].text, u"bad.bmp\nFile not found or bad bitmap format;\nUnable to load bitmap file.");
}

TEST(Pictures, AnIconsTransparentPixelsChooseAColourTheOthersDoNotUse) {
  struct Case {
    std::vector<LarkColor> opaque;
    bool anyTransparent;
    LarkColor expected;
  };
  // The first fifteen entries count as used, and the first case expects 0xFF00FF, so that colour
  // must stay outside them if the table is reordered.
  std::vector<LarkColor> allButMagenta(kLarkStandardColors.begin(), kLarkStandardColors.begin() + 15);
  const Case cases[] = {
      {allButMagenta, true, 0xFF00FF},
      {{LarkRGB(1, 2, 3), LarkRGB(4, 5, 6)}, true, 0xFFFFFF},
      {{0x000000, 0xFFFFFF}, true, 0x808080},
      {{LarkRGB(1, 2, 3)}, false, kLarkNoColor},
  };
  for (const Case& c : cases) {
    // One row, one pixel wider than the opaque colours. The last pixel, added below, is the only
    // one whose alpha varies: 0 asks for a mask colour, 255 leaves nothing transparent and gives
    // kLarkNoColor.
    LarkPixels pixels{PVInt32(c.opaque.size() + 1), 1, c.opaque, std::vector<PVUInt8>(c.opaque.size(), 255)};
    pixels.colors.push_back(LarkRGB(9, 9, 9));
    pixels.alpha.push_back(c.anyTransparent ? 0 : 255);
    EXPECT_EQ(LarkChooseMaskColor(pixels), c.expected);
  }
  LarkPixels icon{2, 1, {0x00FF00, 0x000000}, {255, 0}};
  FakeReader reader(icon);
  DataFolder folder;
  // The byte is no picture; the pixels come from the fake reader.
  folder.write("icon.png", {1});
  CExtDib picture;
  ASSERT_TRUE(picture.Load("icon.png", CExtDib::kLinked, false));
  EXPECT_EQ(picture.m_clrTransparent, 0xFFFFFF) << "a standard colour becomes the picture's transparent colour";
  // The second pixel came in black with alpha 0. White is free, as only 0x00FF00 is opaque, so the
  // pixel is repainted white and later drawing can skip it by colour alone.
  EXPECT_EQ(picture.GetPixels().colors, (std::vector<LarkColor>{0x00FF00, 0xFFFFFF})) << "its pixels are filled with it";
}

TEST(Pictures, TilesStartWhereTheTilingPutsThem) {
  // The two start functions part ways below zero: for -5 the opaque one steps back to -16, while
  // the masked one gives 0.
  EXPECT_EQ(LarkOpaqueTileStart(5, 16, 16), 0);
  EXPECT_EQ(LarkOpaqueTileStart(-5, 16, 16), -16) << "the remainder keeps the dividend's sign";
  EXPECT_EQ(LarkMaskedTileStart(21, 16), 16);
  EXPECT_EQ(LarkMaskedTileStart(-5, 16), 0);

  CExtDib picture;
  ASSERT_TRUE(picture.CreateFromPixels(checker(16, 16)));
  LarkRecordingDC dc;
  LarkSize size;
  std::unique_ptr<ILarkDC> source = picture.SelectInto(dc, size);
  ASSERT_TRUE(source);
  // Tiles start at 0, not 5, and are drawn whole: three of 16 cover the area from 5 to 40, the
  // last one reaching 48.
  picture.DrawTiled(dc, *source, {5, 0}, size, {5, 0, 40, 16});
  // The match is on the start of the call's text, so TransparentBlit and StretchBlit are not
  // counted here.
  EXPECT_EQ(dc.CallsStartingWith("Blit"),
            (std::vector<std::string>{"Blit 0,0,16,16 from 0,0", "Blit 16,0,32,16 from 0,0", "Blit 32,0,48,16 from 0,0"}));
  picture.m_clrTransparent = 0xFFFFFF;
  dc.calls.clear();
  // The area ends at 20, so the tiles at 0 and 16 are enough. The transparent colour set above
  // moves the drawing to the other kind of call.
  picture.DrawTiled(dc, *source, {5, 0}, size, {5, 0, 20, 16});
  EXPECT_EQ(dc.CallsStartingWith("TransparentBlit").size(), 2u);

  LarkRecordingDC printer(true);
  // 16 by 16 pixels go into 32 by 32, hence the stretching; the white passed as transparent has no
  // effect on a printer.
  LarkDrawPicture(printer, *source, {0, 0}, size, {32, 32}, 0xFFFFFF, nullptr);
  EXPECT_EQ(printer.CallsStartingWith("TransparentBlit").size(), 0u) << "a printer gets the picture opaque";
  EXPECT_EQ(printer.CallsStartingWith("StretchBlit").size(), 1u);
}

}  // namespace

namespace {

TEST(Pictures, TheSelectionLookLiesOverThePictureOnScreensOnly) {
  CExtDib picture;
  ASSERT_TRUE(picture.CreateFromPixels(checker(8, 8)));
  picture.m_nKind = CExtDib::kPasted;
  LarkRecordingDC screen;
  std::unique_ptr<ILarkDC> cache;
  LarkSize size;
  // Fills in both the cache and the size, which the drawing calls below need.
  LarkPrepareDibDC(picture, size, cache, screen, false);
  ASSERT_TRUE(cache);
  EXPECT_EQ(size, (LarkSize{8, 8}));
  LarkDrawDib(picture, cache.get(), {4, 4}, size, 0x0000FF, screen, kLarkDibSelected, nullptr);
  EXPECT_EQ(screen.CallsStartingWith("Blit").size(), 1u);
  EXPECT_EQ(screen.CallsStartingWith("TransparentBlit").size(), 1u) << "the checkerboard of the colour over it";
  LarkRecordingDC printer(true);
  LarkDrawDib(picture, cache.get(), {4, 4}, size, 0x0000FF, printer, kLarkDibSelected, nullptr);
  EXPECT_TRUE(printer.CallsStartingWith("TransparentBlit").empty()) << "a printer gets the plain picture";
  // The pattern alternates from one pixel to the next along a row, which lets the picture show
  // through the colour.
  EXPECT_TRUE(LarkHalftonePixel(0, 0));
  EXPECT_FALSE(LarkHalftonePixel(1, 0));
  LarkRestoreDCObject(cache);
  EXPECT_FALSE(cache);
  // Nothing is checked afterwards; the test would fail here by crashing.
  LarkDrawDib(picture, cache.get(), {4, 4}, size, 0, screen, 0, nullptr);  // no cache: nothing, no failure
  CExtDib empty;
  LarkPrepareDibDC(empty, size, cache, screen, false);
  EXPECT_FALSE(cache) << "an empty picture gets no cache unless forced";
}

}  // namespace

namespace {

TEST(PictureDialog, AChosenFileKeepsItsNameAsChosenAndTheLinkBoxDecidesItsKind) {
  DataFolder folder;
  CDib dib;
  ASSERT_TRUE(dib.CreateFromPixels(checker(4, 4)));
  folder.write("Logo.BMP", dib.GetFileImage());
  CExtDib picture;
  // The dialog logic works on this very picture and not on a copy, so the test reads the results
  // from picture.
  CExtDibDlgLogic dialog(picture);
  EXPECT_EQ(dialog.GetFileNameText(), "(None)");
  EXPECT_FALSE(dialog.CanCopy());
  // The file was written with these capitals; on a file system that tells case apart, a
  // lower-cased name would not find it.
  ASSERT_TRUE(dialog.LoadFile("Logo.BMP"));
  EXPECT_EQ(picture.m_strFileName, "Logo.BMP") << "not lower-cased";
  EXPECT_EQ(picture.m_nKind, CExtDib::kCopied);
  EXPECT_EQ(dialog.GetFileNameText(), "Logo.BMP");
  // Changing the box after loading changes the kind of the picture already there; no second load
  // is needed.
  dialog.SetLink(true);
  EXPECT_EQ(picture.m_nKind, CExtDib::kLinked);
  dialog.Accept(0xFFFFFF);
  EXPECT_EQ(picture.m_clrTransparent, 0xFFFFFF);
  dialog.LoadFile("");
  EXPECT_EQ(picture.m_nKind, CExtDib::kNoPicture) << "no name clears the picture";
  folder.write("bad.bmp", {'B', 'M', 1});
  RecordedUi recorded;
  EXPECT_FALSE(dialog.LoadFile("bad.bmp"));
  EXPECT_EQ(recorded.ui.shown().size(), 1u) << "a file that is no picture is reported";
  EXPECT_TRUE(picture.IsEmpty());
}

TEST(PictureDialog, APastedPictureKeepsItsBitCountAndIsConvertedOnRequest) {
  CExtDib picture;
  picture.m_nKind = CExtDib::kCopied;
  picture.m_strFileName = "old.bmp";
  picture.m_clrTransparent = 0xFFFFFF;
  CExtDibDlgLogic dialog(picture);
  CDib clipboard;
  // The second argument asks for 4 bits a pixel, where the other tests get 24. The checker's two
  // colours fit such a palette without loss.
  ASSERT_TRUE(clipboard.CreateFromPixels(checker(6, 2), 4));
  // Pasting replaces the kind, name and transparent colour set above, so nothing of the old file
  // picture clings to the new bits.
  ASSERT_TRUE(dialog.Paste(clipboard));
  EXPECT_EQ(picture.m_nKind, CExtDib::kPasted);
  EXPECT_TRUE(picture.m_strFileName.empty());
  EXPECT_EQ(picture.m_clrTransparent, kLarkNoColor);
  EXPECT_EQ(picture.GetBitCount(), 4);
  EXPECT_EQ(dialog.GetFileNameText(), "(Embedded)");
  EXPECT_TRUE(dialog.CanConvert());
  dialog.SetConvert(true);
  EXPECT_EQ(picture.GetCompression(), CDib::kRle4) << "made again, run-length encoded";
  EXPECT_EQ(picture.GetPixels().colors, checker(6, 2).colors);
  // Conversion can be undone: compression 0 is the plain, uncompressed form.
  dialog.SetConvert(false);
  EXPECT_EQ(picture.GetCompression(), 0u);
  EXPECT_FALSE(dialog.Paste(CDib())) << "nothing to paste";

  ASSERT_TRUE(clipboard.CreateFromPixels(checker(6, 2)));
  ASSERT_TRUE(dialog.Paste(clipboard));
  EXPECT_FALSE(dialog.CanConvert()) << "24 bits a pixel";

  // The hook refuses to do anything, because only its presence matters: the same 4-bit picture
  // that could be converted above no longer can be.
  picture.SetCompressionHook([](int, std::span<const PVUInt8>, std::vector<PVUInt8>&) { return false; });
  dialog.Clear();
  EXPECT_TRUE(picture.HasCompressionHook()) << "the hooks outlive the picture they came with";
  ASSERT_TRUE(clipboard.CreateFromPixels(checker(6, 2), 4));
  ASSERT_TRUE(dialog.Paste(clipboard));
  EXPECT_FALSE(dialog.CanConvert()) << "a hook compresses it";
}

TEST(PictureDialog, ThePreviewCentresAndFitsThePicture) {
  // A picture that fits is not enlarged: left is (100 - 20) / 2 = 40 and top is (100 - 10) / 2 =
  // 45.
  EXPECT_EQ(LarkPreviewRect({0, 0, 100, 100}, {20, 10}), (LarkRect{40, 45, 60, 55}));
  // 400 by 100 shrinks to 100 by 25; the top is 75 / 2, cut to 37, and the bottom 37 + 25 = 62.
  EXPECT_EQ(LarkPreviewRect({0, 0, 100, 100}, {400, 100}), (LarkRect{0, 37, 100, 62})) << "the wider side fitted";
  // Here the height decides: 200 goes down to 50, so the width becomes 25 and starts at 37.
  EXPECT_EQ(LarkPreviewRect({0, 0, 100, 50}, {100, 200}), (LarkRect{37, 0, 62, 50}));
}

}  // namespace
