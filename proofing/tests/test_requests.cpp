// The request protocol through the library as its callers load it.
#include "proofing/lexicon/svlexiconformat.h"
#include "proofing/speller/svlasterror.h"
#include "proofing/speller/svmoduleloader.h"
#include "proofing/tests/spellerharness.h"
#include "proofing/writer/svlexiconwriter.h"
#include "platform/registry/pvregistry.h"
#include "platform/text/pvutf.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <vector>

namespace sv::test {
namespace {

using Handler = void (*)(void*);

// Loads the spelling library and drives it through its handler with request blocks, from the query
// for the context size through open and lookup to close. The fixture loads the library and writes
// one small lexicon for the whole suite, while each test gets its own request block and context.
// Most tests open a lexicon, good or damaged on purpose, and check the code that comes back at
// offset 0. An open that answers 0 is paired with a close; a refused one is not.
std::string writeSmallLexicon() {
  // The process id keeps test programs that run at the same time from writing over each other's
  // lexicon.
  const std::string path = std::string(qnbuild::LEXICON_DIR) + "/small-" + std::to_string(::getpid()) + ".lex";
  std::string reason;
  EXPECT_TRUE(svWriteLexicon({{"cat", "cut", "dog", "Paris", "form"}, {"the", "of"}}, path, reason)) << reason;
  return path;
}

class Requests : public ::testing::Test {
protected:
  // Runs once before the first test, so the library, the handler and the lexicon are static and
  // shared. Tests that need damaged bytes work on copies and leave this lexicon as it is.
  static void SetUpTestSuite() {
    library_ = ::dlopen(qnbuild::SPELLER, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library_, nullptr) << ::dlerror();
    handler_ = reinterpret_cast<Handler>(::dlsym(library_, "SP_RQHandler"));
    ASSERT_NE(handler_, nullptr);
    lexicon_ = writeSmallLexicon();
  }
  static void TearDownTestSuite() { std::remove(lexicon_.c_str()); }

  std::uint16_t call(std::uint16_t code) {
    block::set16(request_, 0, code);
    handler_(request_);
    return block::u16(request_, 0);
  }
  std::uint16_t open(const std::string& lexicon, std::uint16_t dialect, const std::string& folder) {
    // Offset 2 carries the context address in and answers out, so the address is written again
    // before each open and close.
    block::set32(request_, 2, block::low(context_));
    // An empty folder name is sent as address 0, meaning that no folder is given.
    block::set32(request_, 10, folder.empty() ? 0 : block::low(memory_.pathRecord(folder)));
    block::set32(request_, 18, block::low(memory_.pathRecord(lexicon)));
    block::set16(request_, 22, dialect);
    return call(1);
  }
  std::uint16_t close() {
    block::set32(request_, 2, block::low(context_));
    return call(3);
  }
  void SetUp() override {
    request_ = memory_.take(64);
    // Request 0 answers the size of the context at offset 2. The caller owns that memory, so it
    // has to be asked for and taken before any open.
    block::set16(request_, 0, 0);
    handler_(request_);
    context_ = memory_.take(block::u16(request_, 2));
  }

  static inline void* library_ = nullptr;
  static inline Handler handler_ = nullptr;
  static inline std::string lexicon_;
  LowMemory memory_;
  void* request_ = nullptr;
  void* context_ = nullptr;
};

TEST_F(Requests, QueryAnswersTheContextSizeBeforeAnyContext) {
  // A block of its own shows that the query needs no context address.
  void* fresh = memory_.take(64);
  block::set16(fresh, 0, 0);
  handler_(fresh);
  EXPECT_EQ(block::u16(fresh, 0), 0);
  EXPECT_GT(block::u16(fresh, 2), 0);
  EXPECT_EQ(block::u16(fresh, 6), block::twoLetters('K', 'V'));
  EXPECT_EQ(block::u16(fresh, 8), block::twoLetters('S', 'P'));
  EXPECT_EQ(block::u32(fresh, 10), 0xBFF7u);
  EXPECT_EQ(block::u16(fresh, 14), 0x0600);
}

TEST_F(Requests, UnknownCodesAnswerEight) {
  // No context has been opened here, so the 8 has to come from the code alone.
  for (std::uint16_t code : {2, 7, 12, 35, 38, 999}) EXPECT_EQ(call(code), 8) << code;
}

TEST_F(Requests, UkOpensWithTheEnglishModuleAndAnswersTheDescriptor) {
  ASSERT_EQ(open(lexicon_, block::twoLetters('U', 'K'), qnbuild::MODULES_FOLDER), 0);
  // After an open that succeeds, offset 2 holds the descriptor's address and no longer the
  // context's.
  const auto* descriptor = block::address<const std::uint8_t>(request_, 2);
  ASSERT_NE(descriptor, nullptr);
  const std::uint8_t expected[12] = {0xFF, 0xFF, 0, 0, 2, 0, 1, 0, 'K', 'V', 'D', 0};
  EXPECT_EQ(std::memcmp(descriptor, expected, 12), 0);
  EXPECT_EQ(close(), 0);
  // After close the block serves another open.
  EXPECT_EQ(open(lexicon_, block::twoLetters('U', 'S'), qnbuild::MODULES_FOLDER), 0);
  EXPECT_EQ(close(), 0);
}

TEST_F(Requests, OpenWithoutADialectOrAModuleFails) {
  EXPECT_EQ(open(lexicon_, 0, qnbuild::MODULES_FOLDER), 24);
  EXPECT_EQ(open(lexicon_, block::twoLetters('Q', 'Q'), "/nonexistent/folder"), 25);
  // A relative folder is never loaded from.
  EXPECT_EQ(open(lexicon_, block::twoLetters('U', 'K'), "build/lib"), 25);
}

TEST_F(Requests, AModuleWithoutContextMemoryIsOpenedWithANullAddress) {
  EXPECT_EQ(open(lexicon_, block::twoLetters('Z', 'Z'), qnbuild::TEST_MODULES_FOLDER), 0);
  EXPECT_EQ(close(), 0);
}

TEST_F(Requests, RequestsWithoutAnOpenLexiconAnswerEleven) {
  // The context is real memory that no open has filled. Its address is written once for all six
  // calls, since call itself changes only the code at offset 0.
  block::set32(request_, 2, block::low(context_));
  for (std::uint16_t code : {3, 4, 5, 6, 36, 37}) EXPECT_EQ(call(code), 11) << code;
}

struct HeaderCase {
  const char* name;
  std::vector<std::uint8_t> bytes;
  std::uint16_t result;
};

TEST_F(Requests, HeadersAreChecked) {
  // Each header passes the check that stopped the one before. Byte 10 holds 2 and answers 23; with
  // 3 there, the 10 in byte 9 answers 16; with 11 back in byte 9, the XY in bytes 16 and 17
  // answers 20. This pins the order of the checks as well as their codes.
  const std::vector<std::uint8_t> version2 = {0xFF, 'K', 'V', 'D', 0, 0, 0, 0, 1, 11, 2, 0, 0, 0, 0, 0, 'K', 'V'};
  std::vector<std::uint8_t> type10 = version2;
  type10[9] = 10;
  type10[10] = 3;
  std::vector<std::uint8_t> wrongFormat = type10;
  wrongFormat[9] = 11;
  wrongFormat.resize(42, 0);
  wrongFormat[16] = 'X';
  wrongFormat[17] = 'Y';
  const HeaderCase cases[] = {
      {"version 2.0", version2, 23},
      {"file type 10", type10, 16},
      {"short", {0xFF, 'K', 'V'}, 2},
      {"format code", wrongFormat, 20},
  };
  for (const HeaderCase& c : cases) {
    const std::string path = std::string(qnbuild::LEXICON_DIR) + "/header-" + std::to_string(::getpid());
    // The stream is a temporary that closes at the end of this statement, so the bytes are in the
    // file before open reads it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(c.bytes.data()), std::streamsize(c.bytes.size()));
    EXPECT_EQ(open(path, block::twoLetters('U', 'S'), qnbuild::MODULES_FOLDER), c.result) << c.name;
    std::remove(path.c_str());
  }
}

TEST_F(Requests, AMissingLexiconAnswersNine) {
  EXPECT_EQ(open("/nonexistent/lexicon.lex", block::twoLetters('U', 'S'), qnbuild::MODULES_FOLDER), 9);
}

// A file that cannot be opened gives an empty vector and no error, so callers check the size
// before they index into it.
std::vector<std::uint8_t> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Writes the lowest byte first: 600, which is 0x258, becomes 58 02 00 00. The four bytes must
// already be inside the vector, as nothing is appended.
void put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + std::size_t(i)] = std::uint8_t(value >> (8 * i));
}
// Each byte is widened before its shift, because a byte of 0x80 or more moved up by 24 bits does
// not fit a signed int.
std::uint32_t get32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 | std::uint32_t(bytes[at + 2]) << 16 |
         std::uint32_t(bytes[at + 3]) << 24;
}

// Damaged and crafted lexicons are refused without reading outside the file.
TEST_F(Requests, DamagedLexiconsAreRefused) {
  const std::vector<std::uint8_t> good = readFile(lexicon_);
  // Guards the get32 calls below, which would read outside an empty or very short vector.
  ASSERT_GT(good.size(), 300u);
  // The directory is found through the header and not at a fixed place, so the damage lands on the
  // right entries wherever the writer puts the tables. Entries take four bytes: entry 3 lies 12
  // bytes into the directory.
  const std::size_t directory = get32(good, format::kSecondHeaderOffset + format::kDirectoryOffsetAt);
  const auto entryAt = [&](std::size_t index) { return directory + 4 * index; };
  struct Damage {
    const char* name;
    std::function<void(std::vector<std::uint8_t>&)> apply;
    std::uint16_t result;
  };
  // Sizes that a table may not have answer 16; places outside the file answer 2. The alphabet's
  // size is in bytes, so 600 stands for 300 entries. Offsets near the top of 32 bits also test the
  // sums: 0xFFFFFFF0 plus 0x20 wraps round to 0x10, which would look like a place inside the file.
  const Damage damages[] = {
      {"truncated inside the tables", [&](auto& b) { b.resize(directory + 60); }, 2},
      {"truncated after the headers", [](auto& b) { b.resize(50); }, 2},
      {"an alphabet of 300 entries", [&](auto& b) { put32(b, entryAt(format::kAlphabetSize), 600); }, 16},
      {"a nibble table of 256 entries", [&](auto& b) { put32(b, entryAt(format::kNibbleTableSize), 256); }, 16},
      {"an index beyond the file", [&](auto& b) { put32(b, entryAt(format::kMainIndexOffset), 0x7FFFFFF0); }, 2},
      {"a size running past the end",
       [&](auto& b) { put32(b, entryAt(format::kCommonListSize), std::uint32_t(b.size())); }, 2},
      {"the main list beyond the file", [&](auto& b) { put32(b, entryAt(format::kMainListBase), 0xFFFFFF00); }, 2},
      {"the directory beyond the file",
       [](auto& b) { put32(b, format::kSecondHeaderOffset + format::kDirectoryOffsetAt, 0xFFFFFFF0); }, 2},
  };
  for (const Damage& damage : damages) {
    // A fresh copy for each case keeps one damage from hiding behind another.
    std::vector<std::uint8_t> bytes = good;
    damage.apply(bytes);
    const std::string path = std::string(qnbuild::LEXICON_DIR) + "/damaged-" + std::to_string(::getpid());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    EXPECT_EQ(open(path, block::twoLetters('U', 'S'), qnbuild::MODULES_FOLDER), damage.result) << damage.name;
    std::remove(path.c_str());
  }
}

// A main list whose blocks run off the file's end answers 2 to a lookup.
TEST_F(Requests, AListCutShortAnswersTwoOnLookup) {
  std::vector<std::uint8_t> bytes = readFile(lexicon_);
  const std::size_t directory = get32(bytes, format::kSecondHeaderOffset + format::kDirectoryOffsetAt);
  const std::size_t base = get32(bytes, directory + 4 * format::kMainListBase);
  // Three bytes of the main list remain, so its base still lies inside the file and the open
  // succeeds. Only a lookup that walks the list meets the end.
  bytes.resize(base + 3);
  const std::string path = std::string(qnbuild::LEXICON_DIR) + "/cut-" + std::to_string(::getpid());
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  ASSERT_EQ(open(path, block::twoLetters('U', 'S'), qnbuild::MODULES_FOLDER), 0);
  // "dog" is in the main list and not in the common one, so the lookup has to reach the part that
  // was cut.
  const char16_t* text = memory_.text(u"dog");
  block::set32(request_, 2, block::low(context_));
  block::set32(request_, 10, block::low(text));
  block::set16(request_, 14, 0);
  block::set16(request_, 16, 6);
  block::set16(request_, 18, 1);
  EXPECT_EQ(call(4), 2);
  EXPECT_EQ(close(), 0);
  std::remove(path.c_str());
}

// Request 36's limits: the key's room, a text without a word, a word too long.
TEST_F(Requests, SoundKeysAnswerTheirLimits) {
  ASSERT_EQ(open(lexicon_, block::twoLetters('U', 'S'), qnbuild::MODULES_FOLDER), 0);
  struct Case {
    std::u16string text;
    std::uint16_t size;
    std::uint16_t result;
  };
  // The same word answers 0 with 64 bytes of room and 7 with 3. Spaces alone answer 10, and 70
  // letters in a row answer 3 although the room is the same 64.
  const Case cases[] = {
      {u"mountain", 64, 0}, {u"mountain", 3, 7}, {u"   ", 64, 10}, {u"  12 dog", 64, 0}, {std::u16string(70, u'a'), 64, 3}};
  for (const Case& c : cases) {
    const char16_t* text = memory_.text(c.text);
    void* out = memory_.take(64);
    block::set32(request_, 2, block::low(context_));
    block::set32(request_, 10, block::low(text));
    block::set16(request_, 14, 0);
    block::set16(request_, 16, std::uint16_t(2 * c.text.size()));
    block::set16(request_, 18, 0);
    block::set32(request_, 20, block::low(out));
    block::set16(request_, 24, c.size);
    EXPECT_EQ(call(36), c.result) << std::string(c.text.begin(), c.text.end()) << " in " << c.size;
  }
  EXPECT_EQ(close(), 0);
}

// The registry names the modules' folder for the second try.
TEST_F(Requests, TheRegistryFolderIsTriedAfterTheGivenOne) {
  PVRegistry registry(pvDefaultRegistryPath());
  registry.SetString(kModulesKey, kModulesLocation, pvFromUtf8(std::string(qnbuild::MODULES_FOLDER) + "/"));
  ASSERT_TRUE(registry.Save());
  // The given folder does not exist, so an answer of 0 can come only from the folder saved in the
  // registry.
  EXPECT_EQ(open(lexicon_, block::twoLetters('U', 'K'), "/nonexistent"), 0);
  EXPECT_EQ(close(), 0);
  // A registry file that others can write names no folder.
  ::chmod(registry.GetPath().c_str(), 0666);
  EXPECT_EQ(open(lexicon_, block::twoLetters('U', 'K'), "/nonexistent"), 25);
  // The file lies at the default path, where later opens would find it and take its folder as
  // well.
  std::remove(registry.GetPath().c_str());
}

}  // namespace
}  // namespace sv::test
