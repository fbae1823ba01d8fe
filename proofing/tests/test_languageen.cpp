// The English language module's word breaking and character classes.
#include "proofing/tests/spellerharness.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace sv::test {
namespace {

using Handler = void (*)(void*);

// Loads the English module with dlopen and talks to it through its one exported handler. A request
// is a block of memory: the code goes in at offset 0, the arguments at fixed offsets from 10 on,
// and the handler writes its status and answers over the start of the same block. next uses
// request 21 to find a word and classOf request 13 to class one character, and the tests compare
// their answers with fixed tables.
class LanguageEn : public ::testing::Test {
protected:
  void SetUp() override {
    module_ = ::dlopen((std::string(qnbuild::MODULES_FOLDER) + "/libSV10LDEN.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module_, nullptr) << ::dlerror();
    handler_ = reinterpret_cast<Handler>(::dlsym(module_, "SV10LD_RQHandler"));
    ASSERT_NE(handler_, nullptr);
    request_ = memory_.take(64);
  }
  void TearDown() override {
    if (module_) ::dlclose(module_);
  }

  struct Word {
    std::uint16_t status, start, length;
    bool check;
  };
  Word next(std::u16string_view text, std::uint16_t start) {
    // The code has to be written again for every call, as the handler returns its status in the
    // same two bytes.
    block::set16(request_, 0, 21);
    block::set32(request_, 10, block::low(memory_.text(text)));
    block::set16(request_, 14, start);
    block::set16(request_, 16, std::uint16_t(2 * text.size()));
    handler_(request_);
    return {block::u16(request_, 0), block::u16(request_, 2), block::u16(request_, 4), block::u16(request_, 6) != 0};
  }
  std::uint16_t classOf(char16_t c) {
    block::set16(request_, 0, 13);
    block::set16(request_, 10, c);
    handler_(request_);
    EXPECT_EQ(block::u16(request_, 0), 0);
    return block::u16(request_, 2);
  }

  void* module_ = nullptr;
  Handler handler_ = nullptr;
  LowMemory memory_;
  void* request_ = nullptr;
};

TEST_F(LanguageEn, WordsRunOverLettersDigitsAndInnerApostrophes) {
  struct Case {
    std::u16string text;
    std::uint16_t start;
    Word expected;
  };
  // Positions and lengths count bytes, two for a character. In "  cats' toys" the word starts
  // after two spaces, at 4, and takes 8 bytes: the apostrophe has no letter after it and stays
  // outside.
  const Case cases[] = {
      {u"don't stop", 0, {0, 0, 10, true}},
      {u"  cats' toys", 0, {0, 4, 8, true}},
      {u"caf\u00E9 au lait", 0, {0, 0, 8, true}},
      {u"abc123 next", 0, {0, 0, 12, false}},
      {u"one, two", 6, {0, 10, 6, true}},
      {u" , ; ", 0, {10, 0, 0, false}},
  };
  for (const Case& c : cases) {
    const Word word = next(c.text, c.start);
    EXPECT_EQ(word.status, c.expected.status) << std::string(c.text.begin(), c.text.end());
    // Status 10 means no word was found, so there is no start or length to compare.
    if (word.status != 0) continue;
    EXPECT_EQ(word.start, c.expected.start) << std::string(c.text.begin(), c.text.end());
    EXPECT_EQ(word.length, c.expected.length) << std::string(c.text.begin(), c.text.end());
    EXPECT_EQ(word.check, c.expected.check) << std::string(c.text.begin(), c.text.end());
  }
}

TEST_F(LanguageEn, CharacterClasses) {
  EXPECT_EQ(classOf(u'a'), 1);
  EXPECT_EQ(classOf(u'Q'), 1);
  EXPECT_EQ(classOf(u'7'), 2);
  EXPECT_EQ(classOf(u'-'), 0);
  EXPECT_EQ(classOf(0x00E9), 0);
}

}  // namespace
}  // namespace sv::test
