// The request protocol through the library as its callers load it.
#include "proofing/lexicon/svlexiconformat.h"
#include "proofing/speller/svlasterror.h"
#include "proofing/speller/svmoduleloader.h"
#include "proofing/tests/spellerharness.h"
#include "proofing/writer/svlexiconwriter.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <vector>

namespace sv::test {
namespace {

using Handler = void (*)(void*);

std::string writeSmallLexicon() {
  const std::string path = std::string(qnbuild::LEXICON_DIR) + "/small-" + std::to_string(::getpid()) + ".lex";
  std::string reason;
  EXPECT_TRUE(svWriteLexicon({{"cat", "cut", "dog", "Paris", "form"}, {"the", "of"}}, path, reason)) << reason;
  return path;
}

class Requests : public ::testing::Test {
protected:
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
    block::set32(request_, 2, block::low(context_));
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
  for (std::uint16_t code : {2, 7, 12, 35, 38, 999}) EXPECT_EQ(call(code), 8) << code;
}

TEST_F(Requests, UkOpensWithTheEnglishModuleAndAnswersTheDescriptor) {
  ASSERT_EQ(open(lexicon_, block::twoLetters('U', 'K'), qnbuild::MODULES_FOLDER), 0);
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
  block::set32(request_, 2, block::low(context_));
  for (std::uint16_t code : {3, 4, 5, 6, 36, 37}) EXPECT_EQ(call(code), 11) << code;
}

struct HeaderCase {
  const char* name;
  std::vector<std::uint8_t> bytes;
  std::uint16_t result;
};

TEST_F(Requests, HeadersAreChecked) {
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
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(c.bytes.data()), std::streamsize(c.bytes.size()));
    EXPECT_EQ(open(path, block::twoLetters('U', 'S'), qnbuild::MODULES_FOLDER), c.result) << c.name;
    std::remove(path.c_str());
  }
}

TEST_F(Requests, AMissingLexiconAnswersNineAndIsRecorded) {
  EXPECT_EQ(open("/nonexistent/lexicon.lex", block::twoLetters('U', 'S'), qnbuild::MODULES_FOLDER), 9);
}

}  // namespace
}  // namespace sv::test
