// The toolkit's picture loader: real pictures load with their size, and
// missing, foreign, truncated, corrupt and oversized files give their load
// error codes without a picture and without decoding the declared size.
#include "base/images/pvimageerror.h"
#include "layout/wx/pvwximageloader.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Each test works in a temporary folder of its own. Pictures are written there as files and read
// back through the loader, whose failure reason comes not from the returned pointer but from a
// separate pvGetImageLoadError call.
class WxImageLoaderTest : public testing::Test {
protected:
  void SetUp() override {
    // mkdtemp replaces the six X characters in place, so the pattern must be a writable string and
    // afterwards holds the real folder name. On failure the folder stays empty and the assertion
    // ends the test before it writes anything.
    std::string pattern = (std::filesystem::temp_directory_path() / "qn-img-XXXXXX").string();
    folder = mkdtemp(pattern.data()) ? pattern : std::string();
    ASSERT_FALSE(folder.empty());
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::u16string Path(const std::string& name) const { return pvFromUtf8(folder + "/" + name); }
  std::string Native(const std::string& name) const { return folder + "/" + name; }
  // Returns the encoded bytes of the file it wrote, so that a test can cut or alter a real
  // picture.
  std::string Saved(const std::string& name, wxBitmapType type) const {
    wxImage image(12, 7);
    image.SetRGB(wxRect(0, 0, 12, 7), 200, 30, 30);
    EXPECT_TRUE(image.SaveFile(Native(name), type));
    std::ifstream in(Native(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  void Write(const std::string& name, const std::string& bytes) const {
    // The stream is a temporary: it closes at the end of the statement, so the bytes are in the
    // file before a Load follows.
    std::ofstream(Native(name), std::ios::binary) << bytes;
  }
  std::unique_ptr<PVImage> Load(const std::string& name) { return loader.Load(Path(name)); }

  PVWxImageLoader loader;
  std::string folder;
};

TEST_F(WxImageLoaderTest, LoadsPicturesWithTheirSize) {
  for (const auto& [name, type] : {std::pair{"a.png", wxBITMAP_TYPE_PNG}, std::pair{"a.bmp", wxBITMAP_TYPE_BMP},
                                   std::pair{"a.jpg", wxBITMAP_TYPE_JPEG}}) {
    Saved(name, type);
    const std::unique_ptr<PVImage> image = Load(name);
    ASSERT_NE(image, nullptr) << name;
    EXPECT_EQ(pvGetImageLoadError(), pvimage::kNoError) << name;
    EXPECT_EQ(image->GetWidth(), 12u) << name;
    EXPECT_EQ(image->GetHeight(), 7u) << name;
    EXPECT_TRUE(static_cast<PVWxImage&>(*image).GetImage().IsOk());
  }
}

// The bytes contain zeros, so the string needs its explicit length; without it the text would end
// after the seventh byte.
TEST_F(WxImageLoaderTest, TransparentGifKeepsItsMask) {
  // One transparent pixel: palette index 0 is marked transparent.
  Write("t.gif", std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00"
                             "!\xf9\x04\x01\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00"
                             "\x02\x02D\x01\x00;",
                             43));
  const std::unique_ptr<PVImage> image = Load("t.gif");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->GetWidth(), 1u);
  EXPECT_TRUE(static_cast<PVWxImage&>(*image).GetImage().HasMask());
  EXPECT_FALSE(image->IsMultiPage());
}

TEST_F(WxImageLoaderTest, BadFilesGiveTheirErrorCodes) {
  const std::string png = Saved("good.png", wxBITMAP_TYPE_PNG);
  std::string corrupt = png;
  // The first 40 bytes, with the PNG signature and header chunk, and the 12 bytes of the end chunk
  // stay intact: the file is still recognised as a PNG, but its picture data is ruined.
  for (std::size_t i = 40; i < corrupt.size() - 12; ++i) corrupt[i] = char(0x5A);
  // A header that declares 100000 x 100000 pixels and nothing after it.
  std::string oversized = png.substr(0, 33);
  // Bytes 16 to 23 of a PNG hold width and height, four bytes each, high byte first: 00 01 86 A0
  // is 100000.
  oversized.replace(16, 8, std::string("\x00\x01\x86\xA0\x00\x01\x86\xA0", 8));
  Write("truncated.png", png.substr(0, png.size() / 2));
  Write("corrupt.png", corrupt);
  Write("oversized.png", oversized);
  Write("text.png", "not a picture");
  const struct {
    // No step writes missing.png; its absence is the case.
    const char* name;
    PVInt32 error;
  } cases[] = {{"missing.png", pvimage::kCannotOpen},
               {"text.png", pvimage::kNotAnImage},
               {"truncated.png", pvimage::kBadImage},
               {"corrupt.png", pvimage::kBadImage},
               {"oversized.png", pvimage::kTooLarge}};
  for (const auto& c : cases) {
    EXPECT_EQ(Load(c.name), nullptr) << c.name;
    // Read straight after its own Load, before the next case can change the code.
    EXPECT_EQ(pvGetImageLoadError(), c.error) << c.name;
  }
}

}  // namespace
