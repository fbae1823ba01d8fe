/*
 * Checks how a server saves the variables of one group to a file and loads them back, down to the
 * bytes. SaveLoadFile(group, false) asks GetFileName for the file, places it under the toolkit
 * path and writes a record for each variable of the group; with true it reads the records and
 * gives their values to the variables with the same ids. A name that starts with & selects the
 * binary archive form, a name without it the text form. The fixture points the shared toolkit path
 * at a fresh folder for each test. Round trips load into a second server, so the values can come
 * only from the file.
 */
#include "forms/framework/larksettings.h"
#include "forms/framework/tests/larkvarfixture.h"
#include "script/slarchive.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// A server that stores each group in a file of its own name.
class LarkFileServer : public CLarkServer {
public:
  // A group without an entry gets an empty name, which SaveLoadFile refuses.
  std::string GetFileName(PVInt32 group) const override {
    const auto found = names.find(group);
    return found == names.end() ? std::string() : found->second;
  }
  std::map<PVInt32, std::string> names;
};

// A server without a clock: its variables never count as set.
class LarkClocklessServer : public LarkFileServer {
public:
  PVInt32 GetTime() const override { return -1; }
};

// Binary mode keeps CR LF as it was written. A file that cannot be opened reads as an empty
// string.
std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The stream is a temporary that closes at the end of the statement, so the bytes are in the file
// before a loader opens it. Zero bytes inside the view are written as well.
void writeFile(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class LarkGroupFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    // mkdtemp writes the unique name over the X's, so this has to be a writable array, not a
    // pointer to a literal.
    char pattern[] = "/tmp/qn-groups-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    savedPath_ = LarkGetSettings()->m_strToolkitPath;
    LarkGetSettings()->m_strToolkitPath = folder_;
  }
  void TearDown() override {
    // The settings outlive the test; without this, later tests in the process would be pointed at
    // a deleted folder.
    LarkGetSettings()->m_strToolkitPath = savedPath_;
    std::filesystem::remove_all(folder_);
  }
  std::string Path(std::string_view name) const { return folder_ + "/" + std::string(name); }

  // Makes a T through its class's factory, names it after its id (7 becomes v7) and binds it to
  // the server. The group decides which file the variable goes to, the id which record is its own.
  template <class T>
  T* Add(LarkFileServer& server, PVInt32 id, PVInt32 group = 1) {
    auto* variable = static_cast<T*>(T::CreateObject());
    server.AddNamedVariable(variable, id, "v" + std::to_string(id), -1, nullptr);
    variable->Bind(&server, id, group, -1, nullptr);
    return variable;
  }

  std::string folder_;
  std::string savedPath_;
};

TEST_F(LarkGroupFileTest, StringLineBreaksAreEscapedAndComeBackAsCrLf) {
  // A raw break would end the variable's line in the file, so a break is stored as the four
  // characters \r\n. A lone LF comes back as CR LF, and two LFs in a row as one break, while two
  // CR LF pairs stay two.
  const std::pair<const char*, const char*> cases[] = {
      {"a\r\nb", "a\r\nb"},
      {"a\nb", "a\r\nb"},
      {"a\n\nb", "a\r\nb"},
      {"a\r\n\r\nb", "a\r\n\r\nb"},
      {"", ""},
  };
  for (const auto& [value, readBack] : cases) {
    LarkFileServer server;
    server.names[1] = "strings.txt";
    Add<CVarString>(server, 7)->SetValue(value);
    ASSERT_TRUE(server.SaveLoadFile(1, false));
    LarkFileServer loader;
    loader.names[1] = "strings.txt";
    auto* target = Add<CVarString>(loader, 7);
    ASSERT_TRUE(loader.SaveLoadFile(1, true));
    std::string loaded;
    EXPECT_EQ(target->GetString(loaded, false), readBack) << value;
  }
  LarkFileServer server;
  server.names[1] = "one.txt";
  Add<CVarString>(server, 7)->SetValue("a\r\nb");
  ASSERT_TRUE(server.SaveLoadFile(1, false));
  EXPECT_EQ(readFile(Path("one.txt")), "7\ta\\r\\nb\r\n");
}

TEST_F(LarkGroupFileTest, TextFileHoldsOneLineAVariableOfTheGroup) {
  LarkClocklessServer server;
  server.names[1] = "plain.txt";
  Add<CVarLong>(server, 3)->SetValue(-5);
  Add<CVarDouble>(server, 4)->SetValue(2.5);
  Add<CVarString>(server, 300, 2)->SetValue("other group");
  // 4000000000 is above the signed 32-bit maximum of 2147483647, so a signed conversion would show
  // up as a negative number.
  Add<CVarDword>(server, 65535)->SetValue(4000000000u);
  ASSERT_TRUE(server.SaveLoadFile(1, false));

  // Never set by the server's clock, still written with their values.
  std::string dump;
  FILE* od = popen(("od -c " + Path("plain.txt")).c_str(), "r");
  ASSERT_NE(od, nullptr);
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, od)) dump += buffer;
  ASSERT_EQ(pclose(od), 0);
  // The offsets are octal: the second row starts at byte 16, and the end, 037, is 31 bytes, from
  // lines of 6, 7 and 18. Variable 300 belongs to group 2 and is left out.
  EXPECT_EQ(dump,
            "0000000   3  \\t   -   5  \\r  \\n   4  \\t   2   .   5  \\r  \\n   6   5   5\n"
            "0000020   3   5  \\t   4   0   0   0   0   0   0   0   0   0  \\r  \\n\n"
            "0000037\n");
}

TEST_F(LarkGroupFileTest, ReadsEveryLineItCanScan) {
  // A bad line costs only itself: reading goes on at the next line end, and the call still
  // succeeds. Binary records have no such mark to start again from, and their loader stops
  // instead.
  writeFile(Path("in.txt"), "1\t11\r\n"
                            "x\t99\r\n"                       // no id: skipped
                            "2\t" + std::string(500, 'z') + "\r\n"  // long lines are read whole
                            "77\t5\n"                          // unknown id: skipped
                            "3\t33");                          // the last line has no line end
  LarkFileServer server;
  server.names[1] = "in.txt";
  auto* first = Add<CVarLong>(server, 1);
  auto* text = Add<CVarString>(server, 2);
  auto* last = Add<CVarLong>(server, 3);
  ASSERT_TRUE(server.SaveLoadFile(1, true));
  EXPECT_EQ(first->GetLong(false), 11);
  std::string value;
  EXPECT_EQ(text->GetString(value, false), std::string(500, 'z'));
  EXPECT_EQ(last->GetLong(false), 33);
}

TEST_F(LarkGroupFileTest, GroupNamesArePlainFileNamesInTheBaseFolder) {
  // The leading & does not count as part of the file name: alone it leaves an empty name, and
  // &../x is refused just like a name that starts with the dots. Each server has a value to write,
  // so the refusal comes from the name.
  for (const char* name : {"", "&", "../escape.txt", "sub/file.txt", "..", "&../x"}) {
    LarkFileServer server;
    server.names[1] = name;
    Add<CVarLong>(server, 1)->SetValue(1);
    EXPECT_FALSE(server.SaveLoadFile(1, false)) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(folder_ + "/../escape.txt"));
  LarkFileServer missing;
  missing.names[1] = "absent.txt";
  EXPECT_FALSE(missing.SaveLoadFile(1, true));
  // The base server names no files.
  CLarkServer plain;
  EXPECT_FALSE(plain.SaveLoadFile(0, false));
}

// Low byte first: 14 becomes 0E 00. Values above 65535 do not fit.
std::string le16(unsigned value) { return {char(value & 0xFF), char(value >> 8)}; }
// The bytes FF FF, a 16-bit 0, the length of the name in 16 bits, then the name without a
// terminator. For CVarGet the length bytes are 07 00.
std::string classRef(std::string_view name) { return "\xFF\xFF" + le16(0) + le16(unsigned(name.size())) + std::string(name); }

TEST_F(LarkGroupFileTest, BinaryGroupStoresEveryClassAsAnArchiveObject) {
  LarkFileServer server;
  server.names[0] = "&group.bin";
  std::vector<CVarGet*> readOnly = {static_cast<CVarGet*>(CVarGet::CreateObject()), new CGetBool, new CGetDword, new CGetLong, new CGetDouble,
                                    new CGetString};
  const PVInt32 readOnlyIds[] = {1, 3, 4, 5, 6, 7};
  // AttachVariable is given an id but no group, and these variables are saved with group 0. The
  // test discards them itself at its end.
  for (std::size_t i = 0; i < readOnly.size(); ++i) server.AttachVariable(readOnly[i], readOnlyIds[i]);
  // Added after id 7 but expected second in the file: the records follow the ids, not the order of
  // adding.
  Add<CVarSet>(server, 2, 0);
  Add<CVarBool>(server, 8, 0)->SetValue(1);
  Add<CVarDword>(server, 9, 0)->SetValue(0xA1B2C3D4);
  Add<CVarLong>(server, 10, 0)->SetValue(-2);
  Add<CVarDouble>(server, 11, 0)->SetValue(2.5);
  Add<CVarDoubleArray>(server, 12, 0)->SetValue(0.5);
  Add<CVarString>(server, 13, 0)->SetValue("hi");
  auto* bytes = Add<CVarBinary>(server, 14, 0);
  bytes->Allocate(3);
  const PVUInt8 data[] = {0x01, 0xAB, 0xFF};
  bytes->SetData(data);
  ASSERT_TRUE(server.SaveLoadFile(0, false));

  // A record is the id, the class and then the value; CVarSet and the read-only classes end after
  // the class. Numbers go low byte first, so the eight bytes of 2.5 end in 04 40. A string has one
  // length byte here, a binary a four-byte size. Pieces with zero bytes are built with an explicit
  // length, as a plain literal would be cut at its first zero.
  const std::string expected = le16(1) + classRef("CVarGet") + le16(2) + classRef("CVarSet") + le16(3) +
                               classRef("CGetBool") + le16(4) + classRef("CGetDword") + le16(5) + classRef("CGetLong") +
                               le16(6) + classRef("CGetDouble") + le16(7) + classRef("CGetString") + le16(8) +
                               classRef("CVarBool") + "\x01" + le16(9) + classRef("CVarDword") + "\xD4\xC3\xB2\xA1" +
                               le16(10) + classRef("CVarLong") + "\xFE\xFF\xFF\xFF" + le16(11) + classRef("CVarDouble") +
                               std::string("\0\0\0\0\0\0\x04\x40", 8) + le16(12) + classRef("CVarDoubleArray") +
                               std::string("\0\0\0\0\0\0\xE0\x3F", 8) + le16(13) + classRef("CVarString") + "\x02hi" +
                               le16(14) + classRef("CVarBinary") + std::string("\x03\0\0\0\x01\xAB\xFF", 7);
  EXPECT_EQ(readFile(Path("group.bin")), expected);

  LarkFileServer loader;
  loader.names[0] = "&group.bin";
  auto* flag = Add<CVarBool>(loader, 8, 0);
  auto* word = Add<CVarDword>(loader, 9, 0);
  auto* number = Add<CVarDouble>(loader, 11, 0);
  auto* array = Add<CVarDoubleArray>(loader, 12, 0);
  auto* name = Add<CVarString>(loader, 13, 0);
  auto* buffer = Add<CVarBinary>(loader, 14, 0);
  // Loading has to take the long's four bytes although this variable cannot use them. Left unread,
  // they would pass for the next id, and records 11 to 14 would be misread.
  auto* mismatched = Add<CVarString>(loader, 10, 0);  // the file holds a long there: types differ
  buffer->Allocate(3);
  ASSERT_TRUE(loader.SaveLoadFile(0, true));
  std::string value;
  EXPECT_TRUE(flag->GetBool(false));
  EXPECT_EQ(word->GetDword(false), 0xA1B2C3D4);
  EXPECT_EQ(mismatched->GetString(value, false), "");
  EXPECT_EQ(number->GetDouble(false), 2.5);
  EXPECT_EQ(array->GetDouble(false), 0.5);
  EXPECT_EQ(name->GetString(value, false), "hi");
  std::string hex;
  EXPECT_EQ(buffer->GetValueText(hex, {}), "01ABFF");
  for (CVarGet* variable : readOnly) variable->Discard();
}

TEST_F(LarkGroupFileTest, BinaryLoadingStopsAtTheFirstRecordItCannotRead) {
  LarkFileServer server;
  server.names[0] = "&cut.bin";
  auto* first = Add<CVarLong>(server, 1, 0);
  auto* second = Add<CVarLong>(server, 2, 0);
  // A whole record, one that names a class that is no variable, then one cut short.
  writeFile(Path("cut.bin"), le16(1) + classRef("CVarLong") + std::string("\x05\0\0\0", 4) + le16(2) + classRef("CLarkServer") +
                                 le16(2) + "\x01\x80" + "\x07");
  // Stopping early is no failure: what was read before stays, so the first variable has its 5, and
  // the second keeps its 0.
  ASSERT_TRUE(server.SaveLoadFile(0, true));
  EXPECT_EQ(first->GetLong(false), 5);
  EXPECT_EQ(second->GetLong(false), 0);
  // A binary record whose size promises more than the file holds.
  writeFile(Path("cut.bin"), le16(1) + classRef("CVarBinary") + std::string("\xFF\xFF\xFF\x7F\x01", 5));
  // FF FF FF 7F is a size of 2147483647 with a single byte behind it. Reading that many bytes
  // would run past the end of the file.
  EXPECT_TRUE(server.SaveLoadFile(0, true));
}

}  // namespace
