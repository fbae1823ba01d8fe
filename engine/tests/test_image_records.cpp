// Image records of XHTML img elements: sized from the picture file or the
// element's attributes, placeholders for missing pictures, remote pictures
// only when allowed, and never an edit of the document.
#include <gtest/gtest.h>

#include "base/images/pvimageerror.h"
#include "editor_test_support.h"
#include "engine/formats/pvformatrecords.h"
#include "engine/formats/pvimageloader.h"
#include "engine/formats/pvimagesource.h"
#include "engine/settings/pvstartupsettings.h"
#include "base/commands/pvcommand.h"
#include "base/commands/pvoperation.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "model/nodes/pvattrelement.h"
#include "model/nodes/pvnodeproperty.h"
#include "model/nodes/pvdocroot.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// The braces build the string from four separate bytes, highest first, so zero bytes are kept:
// be32(20) gives 0, 0, 0, 20 with length four. PNG stores its numbers in this order.
std::string be32(unsigned v) { return {char(v >> 24), char(v >> 16 & 0xFF), char(v >> 8 & 0xFF), char(v & 0xFF)}; }

// The signature and header chunk of a PNG: enough for its size.
std::string pngHeader(unsigned width, unsigned height) {
  // The explicit lengths 8 and 5 matter: the second literal holds zero bytes, at which a plain C
  // string would end. The 13 announced for the chunk is the two sizes of four bytes each plus
  // these last five.
  return std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + "IHDR" + be32(width) + be32(height) +
         std::string("\x08\x02\x00\x00\x00", 5);
}

// Every test works in a temporary folder of its own, with the page and its pictures side by side,
// so a relative src resolves against the page's folder.
class ImageRecordsTest : public testing::Test {
protected:
  // The three pictures differ in size, 20x10, 9x9 and 7x7, so a record's width alone tells which
  // file it was made from.
  void SetUp() override {
    pvSetUserInterface(&ui);
    std::string pattern = (std::filesystem::temp_directory_path() / "qn-imgrec-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs the writable buffer, and pattern holds the
    // real folder name only after the call.
    folder = mkdtemp(pattern.data()) ? pattern : std::string();
    ASSERT_FALSE(folder.empty());
    Write("a.png", pngHeader(20, 10));
    Write("unavailable.png", pngHeader(9, 9));
    Write("unsupported.png", pngHeader(7, 7));
    Write("broken.png", "not a picture");
    std::ifstream in(edtest::testData("valid/xhtml.xml"));
    Write("page.xml", std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    edtest::open(editor, folder + "/page.xml");
    img = edtest::find(*editor.GetDocument(), u"img");
    ASSERT_NE(img, nullptr);
    // These settings live outside the fixture and would carry over into the next test; TearDown
    // puts the defaults back.
    pvImageSettings() = PVImageSettings{pvFromUtf8(folder + "/unavailable.png"), pvFromUtf8(folder + "/unsupported.png"),
                                        u"", false};
  }
  // The interface is a member of the fixture and is destroyed after this method, so the global
  // pointer to it has to be cleared here.
  void TearDown() override {
    pvImageSettings() = PVImageSettings();
    std::filesystem::remove_all(folder);
    pvSetUserInterface(nullptr);
  }
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before anything reads it. Binary mode keeps the bytes of the PNG signature as they are.
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
  }
  // Writes straight to the element, without a command. The cast relies on img being an element
  // with attributes, which holds for the img that SetUp finds.
  void Set(const char16_t* name, const char16_t* value) {
    static_cast<PVAttrElement*>(img)->SetAttrValueByString(name, editor.GetDocument()->GetDocType(), value);
  }

  PVHeadlessUserInterface ui{false};
  PVDocEditor editor;
  std::string folder;
  // Points into the editor's document, so it is valid only while that document stays open.
  PVNode* img = nullptr;
};

TEST_F(ImageRecordsTest, ThePictureSizesTheRecordWithoutEditingTheDocument) {
  ASSERT_TRUE(editor.IsImageElement(img));
  EXPECT_EQ(editor.GetImageSource(img), std::optional<std::u16string>(u"a.png"));
  EXPECT_EQ(editor.GetImageLocalFile(img), std::optional<std::u16string>(pvFromUtf8(folder + "/a.png")));
  // The markup is kept as text so that a width or height written back into the element while the
  // record is made would show up as a difference.
  const std::string before = edtest::written(*editor.GetDocument());
  const std::unique_ptr<PVImageRecord> record = editor.CreateImageRecord(img);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->GetRecordKind(), 2);
  EXPECT_EQ(record->GetDisplayWidth(), 20u);
  EXPECT_EQ(record->GetDisplayHeight(), 10u);
  EXPECT_EQ(edtest::written(*editor.GetDocument()), before);
  EXPECT_EQ(editor.GetChangeCount(), 0);
}

TEST_F(ImageRecordsTest, AttributesAndPlaceholders) {
  const struct {
    const char* name;
    const char16_t* src;
    const char16_t* width;
    const char16_t* height;
    PVUInt32 shownWidth, shownHeight;
  } cases[] = {
      {"pixels", u"a.png", u"50", u"5px", 50, 5},
      {"percent gives no number", u"a.png", u"50%", u"", 20, 10},
      {"missing file: unavailable", u"gone.png", u"", u"", 9, 9},
      {"not a picture: unsupported", u"broken.png", u"", u"", 7, 7},
      {"remote, not fetched by default", u"http://example.invalid/a.png", u"", u"", 9, 9},
  };
  for (const auto& c : cases) {
    // The rows share one element, so all three attributes are set each time; otherwise the width
    // of 50 from the first row would still size the later records.
    Set(u"src", c.src);
    Set(u"width", c.width);
    Set(u"height", c.height);
    const std::unique_ptr<PVImageRecord> record = editor.CreateImageRecord(img);
    ASSERT_NE(record, nullptr) << c.name;
    EXPECT_EQ(record->GetDisplayWidth(), c.shownWidth) << c.name;
    EXPECT_EQ(record->GetDisplayHeight(), c.shownHeight) << c.name;
  }
  EXPECT_EQ(pvGetImageLoadError(), pvimage::kNoError);  // the unavailable picture loaded last
  Set(u"src", u"http://example.invalid/a.png");
  EXPECT_EQ(editor.GetImageLocalFile(img), std::nullopt);
  // With inline images off there is no record at all, not even an empty frame.
  editor.GetViewOptions().showInlineImages = false;
  EXPECT_EQ(editor.CreateImageRecord(img), nullptr);
}

// With no stand-in pictures set, a picture that cannot be loaded still
// keeps its place: a record without a picture, of its attributes' size or a
// small default.
TEST_F(ImageRecordsTest, WithoutStandInsAMissingPictureKeepsAnEmptyFrame) {
  pvImageSettings() = PVImageSettings{};
  Set(u"src", u"gone.png");
  Set(u"width", u"");
  Set(u"height", u"");
  std::unique_ptr<PVImageRecord> record = editor.CreateImageRecord(img);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->GetPicture(), nullptr);
  EXPECT_EQ(record->GetDisplayWidth(), PVImageRecord::kMissingPictureSize);
  // Width and height fall back separately: the width becomes 40 while the height, still without a
  // number, keeps the default.
  Set(u"width", u"40");
  record = editor.CreateImageRecord(img);
  EXPECT_EQ(record->GetDisplayWidth(), 40u);
  EXPECT_EQ(record->GetDisplayHeight(), PVImageRecord::kMissingPictureSize);
}

// The stand-in pictures come from the settings, written with either separator.
TEST_F(ImageRecordsTest, StandInPicturesComeFromTheSettings) {
  PVStartupSettings settings;
  settings.unavailable_image = pvFromUtf8(folder) + u"\\unavailable.png";
  settings.unsupported_image = std::nullopt;
  settings.empty_element_image = u"";
  pvApplyImageSettings(settings);
  EXPECT_EQ(pvImageSettings().unavailableImage, pvFromUtf8(folder + "/unavailable.png"));
  EXPECT_EQ(pvImageSettings().unsupportedImage, u"");
  Set(u"src", u"gone.png");
  // The width of 9 shows that the converted path really opens the file.
  EXPECT_EQ(editor.CreateImageRecord(img)->GetDisplayWidth(), 9u);
  // Without an unsupported picture, a file that is no picture keeps an empty frame.
  Set(u"src", u"broken.png");
  EXPECT_EQ(editor.CreateImageRecord(img)->GetPicture(), nullptr);
}

// Switching inline images off leaves image elements without pictures; on
// again, each gets its picture back; the display lays the document out once.
TEST_F(ImageRecordsTest, InlineImagesSwitchedOffAndOnAgain) {
  std::vector<std::string> log;
  editor.SetMainDisplay(std::make_unique<edtest::RecordingDisplay>(log));
  // The guard also works when an ASSERT leaves the test early. The editor belongs to the fixture
  // and outlives the local log, so its display must not stay behind.
  struct Release {  // the display goes before its log
    PVDocEditor& editor;
    ~Release() { editor.SetMainDisplay(nullptr); }
  } release{editor};
  // Looks the record up on the node at each call, because the toggles drop and remake it; 0 stands
  // for no record.
  const auto kind = [&] {
    const auto* record = static_cast<const PVFormatInfo*>(img->GetPropertyData(kFormatInfoName));
    return record ? record->GetRecordKind() : 0;
  };
  ASSERT_EQ(kind(), PVFormatRecord::kImage);
  // Forgets what was logged while the display was being set, so the count below covers the toggle
  // alone.
  log.clear();
  PVCommand toggle(20203, nullptr);
  ASSERT_TRUE(pvDispatchCommand(editor, toggle));
  EXPECT_FALSE(editor.GetViewOptions().showInlineImages);
  EXPECT_EQ(kind(), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "rebuild"), 1) << ::testing::PrintToString(log);
  EXPECT_EQ(editor.RetiredRecordCount(), 0u);
  // Asked again while off, nothing is left to drop.
  log.clear();
  editor.DropAllImages();
  EXPECT_EQ(std::count(log.begin(), log.end(), "rebuild"), 0);
  // The toggle is an undoable step although it does not count as a change to the document: the
  // change count is still 0 at the end.
  PVCommand undo(PVOperation::kUndoCommand, nullptr);
  ASSERT_TRUE(pvDispatchCommand(editor, undo));
  EXPECT_TRUE(editor.GetViewOptions().showInlineImages);
  EXPECT_EQ(kind(), PVFormatRecord::kImage);
  EXPECT_EQ(static_cast<const PVImageRecord*>(img->GetPropertyData(kFormatInfoName))->GetDisplayWidth(), 20u);
  EXPECT_EQ(editor.GetChangeCount(), 0);
}

// The size comes back through the two pointers and success through the return value; a missing
// file returns false and leaves its reason in the load error.
TEST_F(ImageRecordsTest, FileSizeOfAPicture) {
  PVUInt16 width = 0;
  PVUInt16 height = 0;
  EXPECT_TRUE(pvGetImageFileSize(pvFromUtf8(folder + "/a.png"), &width, &height));
  EXPECT_EQ(width, 20);
  EXPECT_EQ(height, 10);
  EXPECT_FALSE(pvGetImageFileSize(pvFromUtf8(folder + "/none.png"), &width, &height));
  EXPECT_EQ(pvGetImageLoadError(), pvimage::kCannotOpen);
}

}  // namespace
