// A form as a resource script's data block, and its resource name.
#include "forms/framework/util/larkrcdata.h"

#include "base/pvrc/pvrc.h"
#include "base/tests/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

TEST(ResourceScript, BytesBecomeLittleEndianWordsFiveToALine) {
  struct Case {
    std::vector<PVUInt8> bytes;
    std::string block;
  };
  // Each pair is stored low byte first, so 1, 2 becomes 0x0201. An odd last byte gets a zero high
  // byte: 5 alone gives 0x0005 and 0xff gives 0x00ff, so the block no longer tells that the length
  // was odd. Empty input gives empty text, without the BEGIN and END frame.
  const Case cases[] = {
      {{1, 2, 3, 4, 5, 6}, "F RCDATA\r\nBEGIN\r\n\t0x0201, 0x0403, 0x0605, \r\nEND\r\n"},
      {{1, 2, 3, 4, 5}, "F RCDATA\r\nBEGIN\r\n\t0x0201, 0x0403, 0x0005, \r\nEND\r\n"},
      {{0xff}, "F RCDATA\r\nBEGIN\r\n\t0x00ff, \r\nEND\r\n"},
      {{}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CLarkRcData::WriteBytes(c.bytes, "F"), c.block);

  // 22 bytes make eleven words, hence the name, and they fill lines of 5, 5 and 1.
  const std::vector<PVUInt8> eleven(22, 0xAB);
  const std::string block = CLarkRcData::WriteBytes(eleven, "F");
  const std::string line = "0xabab, 0xabab, 0xabab, 0xabab, 0xabab, ";
  EXPECT_EQ(block, "F RCDATA\r\nBEGIN\r\n\t" + line + "\r\n\t" + line + "\r\n\t0xabab, \r\nEND\r\n");
}

TEST(ResourceScript, TheNameComesFromTheFileWithoutFolderAndExtension) {
  // Just the last extension is cut, so My.Form.rc keeps its inner dot. A leading dot starts no
  // extension, which is why /x/.rc gives IDU_.RC.
  const std::pair<const char*, const char*> cases[] = {
      {"form1.rc", "IDU_FORM1"}, {"/home/a/My.Form.rc", "IDU_MY.FORM"}, {"plain", "IDU_PLAIN"}, {"/x/.rc", "IDU_.RC"}};
  for (const auto& [path, identifier] : cases) EXPECT_EQ(LarkResourceIdentifier(path), identifier) << path;
}

// The toolkit's resources are files of the data folder's QFT folder.
class ToolkitResources : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.Path().empty());
    std::filesystem::create_directories(folder_.Native("QFT"));
    std::string program = "test", option = "-pvdir", dir = folder_.Path();
    // initrc takes writable argument strings, so they live in std::string objects, and the array
    // ends in a null as main's does.
    char* argv[] = {program.data(), option.data(), dir.data(), nullptr};
    int argc = 3;
    ASSERT_EQ(initrc(argc, argv, nullptr), 0);
  }
  // Closes what SetUp opened while folder_ still exists, since members are destroyed after
  // TearDown.
  void TearDown() override { closerc(); }
  void Write(const std::string& name, const std::string& bytes) { folder_.Write("QFT/" + name, bytes); }
  TempFolder folder_;
};

TEST_F(ToolkitResources, CopyResourceGivesTwoBytesAtATimeAndCountsLineFeeds) {
  Write("LKM_SMALL", "Dim a\r\nb\nc");
  std::vector<std::string> chunks;
  const CLarkRcData::Sink sink = [&chunks](std::string_view chunk) { chunks.emplace_back(chunk); };
  // The counter is added to and not reset: 3 plus the two line feeds gives 5.
  int lines = 3;
  ASSERT_TRUE(CLarkRcData::CopyResource("LKM_SMALL", &sink, &lines));
  // A chunk boundary may fall between the carriage return and the line feed, so a sink can't
  // expect whole line ends.
  EXPECT_EQ(chunks, (std::vector<std::string>{"Di", "m ", "a\r", "\nb", "\nc"}));
  EXPECT_EQ(lines, 5);
  // Without a sink or a counter it only answers.
  EXPECT_TRUE(CLarkRcData::CopyResource("LKM_SMALL", nullptr, nullptr));

  Write("LKM_ODD", "xyz");
  chunks.clear();
  ASSERT_TRUE(CLarkRcData::CopyResource("LKM_ODD", &sink, nullptr));
  EXPECT_EQ(chunks, (std::vector<std::string>{"xy", "z"}));
}

TEST_F(ToolkitResources, MissingOrPathLikeNamesCopyNothing) {
  Write("LKM_SMALL", "a\n");
  // The files behind sub/LKM_X and ../QFT/LKM_SMALL do exist, so their refusal is due to the form
  // of the name. LKM_FOLDER is a plain name, but of a folder.
  std::filesystem::create_directories(folder_.Native("QFT/sub"));
  std::filesystem::create_directories(folder_.Native("QFT/LKM_FOLDER"));
  Write("sub/LKM_X", "x\n");
  std::string copied;
  const CLarkRcData::Sink sink = [&copied](std::string_view chunk) { copied += chunk; };
  int lines = 0;
  for (const char* name : {"LKM_NONE", "", "sub/LKM_X", "../QFT/LKM_SMALL", "LKM_FOLDER"}) {
    EXPECT_FALSE(CLarkRcData::CopyResource(name, &sink, &lines)) << name;
  }
  EXPECT_TRUE(copied.empty());
  EXPECT_EQ(lines, 0);
}

}  // namespace
