// A form as a resource script's data block, and its resource name.
#include "forms/framework/util/larkrcdata.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ResourceScript, BytesBecomeLittleEndianWordsFiveToALine) {
  struct Case {
    std::vector<PVUInt8> bytes;
    std::string block;
  };
  const Case cases[] = {
      {{1, 2, 3, 4, 5, 6}, "F RCDATA\r\nBEGIN\r\n\t0x0201, 0x0403, 0x0605, \r\nEND\r\n"},
      {{1, 2, 3, 4, 5}, "F RCDATA\r\nBEGIN\r\n\t0x0201, 0x0403, 0x0005, \r\nEND\r\n"},
      {{0xff}, "F RCDATA\r\nBEGIN\r\n\t0x00ff, \r\nEND\r\n"},
      {{}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CLarkRcData::WriteBytes(c.bytes, "F"), c.block);

  const std::vector<PVUInt8> eleven(22, 0xAB);
  const std::string block = CLarkRcData::WriteBytes(eleven, "F");
  const std::string line = "0xabab, 0xabab, 0xabab, 0xabab, 0xabab, ";
  EXPECT_EQ(block, "F RCDATA\r\nBEGIN\r\n\t" + line + "\r\n\t" + line + "\r\n\t0xabab, \r\nEND\r\n");
}

TEST(ResourceScript, TheNameComesFromTheFileWithoutFolderAndExtension) {
  const std::pair<const char*, const char*> cases[] = {
      {"form1.rc", "IDU_FORM1"}, {"/home/a/My.Form.rc", "IDU_MY.FORM"}, {"plain", "IDU_PLAIN"}, {"/x/.rc", "IDU_.RC"}};
  for (const auto& [path, identifier] : cases) EXPECT_EQ(LarkResourceIdentifier(path), identifier) << path;
}

}  // namespace
