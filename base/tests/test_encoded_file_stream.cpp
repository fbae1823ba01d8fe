#include "base/streams/pvbytestream.h"
#include "base/streams/pvencodedfilestream.h"
#include "base/encoding/pvtextencoder.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The bytes one call of the encoder gives the whole text.
std::string encodedWhole(PVInt32 code, const std::u16string& text) {
  PVByteStream bytes;
  PVTextEncoder encoder(code, bytes);
  encoder.WriteBOM();
  encoder.WriteChars(text.data(), text.size());
  return std::string(bytes.GetData(), bytes.GetLength());
}

// A text of more than two of the stream's blocks with surrogate pairs,
// Windows-1252 characters, a NUL and Latin-1 letters around the block
// ends, so that pieces cut it anywhere.
std::u16string mixedText() {
  std::u16string text;
  while (text.size() < 70'000) {
    text += u"<p>caf\u00e9 \U0001F600 \u0080x\u0000 &amp; ";
    text.append(std::size_t(text.size() % 13), u'a');
    text += u"\U0001F601</p>\n";
  }
  return text;
}

std::size_t filesIn(const std::string& folder) {
  return std::size_t(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(EncodedFileStream, BytesEqualOneEncodingOfTheWholeTextHoweverItIsCut) {
  const std::u16string text = mixedText();
  const PVInt32 codes[] = {PVTextEncoder::kUtf8, PVTextEncoder::kUtf16LE, PVTextEncoder::kUtf16BE,
                           PVTextEncoder::kIso8859_1, PVTextEncoder::kUsAscii};
  const std::size_t pieces[] = {1, 2, 3, 4095, 32 * 1024 - 1, 32 * 1024 + 1, text.size()};
  TempFolder folder;
  for (const PVInt32 code : codes) {
    for (const std::size_t piece : pieces) {
      SCOPED_TRACE("code " + std::to_string(code) + ", pieces of " + std::to_string(piece));
      const std::string target = folder.Native("out.txt");
      PVEncodedFileStream stream(target, code);
      ASSERT_TRUE(stream.IsOpen());
      stream.WriteBOM();
      for (std::size_t at = 0; at < text.size(); at += piece)
        stream.WriteArray(text.data() + at, std::min(piece, text.size() - at));
      EXPECT_EQ(stream.Tell(), PVInt64(text.size()));
      ASSERT_TRUE(stream.Commit());
      EXPECT_EQ(folder.Read("out.txt"), encodedWhole(code, text));
    }
  }
  // Bytes widen to characters, as on the writer's other wide streams.
  PVEncodedFileStream stream(folder.Native("bytes.txt"), PVTextEncoder::kUtf8);
  const char bytes[] = {'a', char(0xE9)};
  stream.WriteArray(bytes, 2);
  ASSERT_TRUE(stream.Commit());
  EXPECT_EQ(folder.Read("bytes.txt"), "a\xC3\xA9");
}

TEST(EncodedFileStream, TheTargetChangesOnlyAtCommit) {
  TempFolder folder;
  folder.Write("doc.xml", "old");
  const std::u16string text(100'000, u'x');
  {
    PVEncodedFileStream stream(folder.Native("doc.xml"), PVTextEncoder::kUtf8);
    stream.WriteArray(text.data(), text.size());
    EXPECT_EQ(folder.Read("doc.xml"), "old");
  }
  // Given up: the old bytes stay and no temporary file is left.
  EXPECT_EQ(folder.Read("doc.xml"), "old");
  EXPECT_EQ(filesIn(folder.Path()), 1u);

  PVEncodedFileStream stream(folder.Native("doc.xml"), PVTextEncoder::kUtf8);
  stream.WriteArray(text.data(), text.size());
  ASSERT_TRUE(stream.Commit());
  EXPECT_EQ(folder.Read("doc.xml"), std::string(text.size(), 'x'));
  EXPECT_EQ(filesIn(folder.Path()), 1u);

  PVEncodedFileStream nowhere(folder.Native("missing/doc.xml"), PVTextEncoder::kUtf8);
  EXPECT_FALSE(nowhere.IsOpen());
  EXPECT_NE(nowhere.Error(), 0);
  EXPECT_FALSE(nowhere.Commit());
}

// A target that is no regular file is written directly, its bytes held to Commit.
TEST(EncodedFileStream, ADeviceIsWrittenDirectly) {
  EXPECT_TRUE(PVReplacingFile::WritesDirectly("/dev/null"));
  TempFolder folder;
  folder.Write("plain", "");
  EXPECT_FALSE(PVReplacingFile::WritesDirectly(folder.Native("plain")));
  EXPECT_FALSE(PVReplacingFile::WritesDirectly(folder.Native("absent")));

  PVEncodedFileStream stream("/dev/null", PVTextEncoder::kUtf8);
  EXPECT_TRUE(stream.IsOpen());
  const std::u16string text(100'000, u'y');
  stream.WriteArray(text.data(), text.size());
  EXPECT_TRUE(stream.Commit());
}

}  // namespace
