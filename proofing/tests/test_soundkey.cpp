// The sound key and the key-fit test on a lexicon of a few words.
#include "proofing/lexicon/svlexicon.h"
#include "proofing/services/svsoundkey.h"
#include "proofing/writer/svlexiconwriter.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace qnbuild {
extern const char LEXICON_DIR[];
}

namespace sv {
namespace {

class SoundKey : public ::testing::Test {
protected:
  void SetUp() override {
    path_ = std::string(qnbuild::LEXICON_DIR) + "/sounds-" + std::to_string(::getpid()) + ".lex";
    std::string reason;
    ASSERT_TRUE(svWriteLexicon({{"rhythm", "back", "night", "power"}, {}}, path_, reason)) << reason;
    ASSERT_EQ(SVLexicon::open(path_.c_str(), lexicon_), kOk);
  }
  void TearDown() override { std::remove(path_.c_str()); }

  bool fitsItsOwnKey(std::u16string_view word) {
    return svKeyFits(*lexicon_, svFitCodes(*lexicon_, word), svSoundKey(*lexicon_, word), 0);
  }

  std::string path_;
  std::unique_ptr<SVLexicon> lexicon_;
};

TEST_F(SoundKey, KeysFoldSpellingsOfTheSameSounds) {
  // r, a run of vowels (y and h among them), t, an optional run before m, the end.
  EXPECT_EQ(svSoundKey(*lexicon_, u"rhythm"), (SVSoundKey{184, 253, 212, 252, 211, 251}));
  EXPECT_EQ(svSoundKey(*lexicon_, u"rithm"), svSoundKey(*lexicon_, u"rhythm"));
  // "ck" is one k sound, a doubled letter one letter.
  EXPECT_EQ(svSoundKey(*lexicon_, u"back"), svSoundKey(*lexicon_, u"bak"));
  EXPECT_EQ(svSoundKey(*lexicon_, u"ball"), svSoundKey(*lexicon_, u"bal"));
  // A run of vowels at the end: 250 after an a, 252 otherwise.
  EXPECT_EQ(svSoundKey(*lexicon_, u"idea").back(), kVowelRunAtEndA);
  EXPECT_EQ(svSoundKey(*lexicon_, u"cake").back(), kOptionalVowels);
}

TEST_F(SoundKey, WordsFitTheirOwnKeys) {
  for (std::u16string_view word : {u"rhythm", u"night", u"power", u"back", u"aghast", u"cat's", u"hallowe'en", u"saw"})
    EXPECT_TRUE(fitsItsOwnKey(word)) << std::string(word.begin(), word.end());
  EXPECT_FALSE(svKeyFits(*lexicon_, svFitCodes(*lexicon_, u"dog"), svSoundKey(*lexicon_, u"cat"), 0));
}

// Every class byte whose first alternative fits leaves a point to come back
// to; when the 256 bytes of points are full, the word does not fit rather
// than the stack growing past them.
TEST_F(SoundKey, TheBacktrackingStackIsBounded) {
  std::u16string within, beyond;
  for (int i = 0; i < 40; ++i) within += u"ba";
  for (int i = 0; i < 100; ++i) beyond += u"ba";
  EXPECT_TRUE(fitsItsOwnKey(within));
  EXPECT_FALSE(fitsItsOwnKey(beyond));
}

}  // namespace
}  // namespace sv
