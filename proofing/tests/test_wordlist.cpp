// Verification, corrections and word services against a lexicon of
// Debian's word list (wamerican), with hunspell as the oracle for
// misspellings.
#include "proofing/lexicon/svchars.h"
#include "proofing/tests/spellerharness.h"
#include "proofing/writer/svlexiconwriter.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <set>

namespace sv::test {
namespace {

using Handler = void (*)(void*);
// Runs the spelling library against a lexicon of the system's American word list and checks
// lookups, corrections, wildcards, capital forms and sound keys. The suite uses a lexicon already
// built or writes its own, and SetUp opens it in a context that TearDown closes. The fixture's
// helpers fill the request block for one request code each, and stream joins requests 5 and 6 into
// a list of items. Without the word list the tests are skipped.
constexpr char kWordList[] = "/usr/share/dict/american-english";

// Turns each byte into one character, which is right for ASCII only: an é in UTF-8 would become
// two. Words from sample have passed plainWord and meet this.
std::u16string wide(const std::string& word) { return std::u16string(word.begin(), word.end()); }
std::string narrow(std::u16string_view word) { return std::string(word.begin(), word.end()); }

// Refuses the empty word too, so callers may take a remainder by the size of a sampled word.
bool plainWord(const std::string& word) {
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '\'';
  });
}

class WordList : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    // Without the list nothing is loaded and handler_ stays null. The empty words_ is what SetUp
    // and TearDown go by.
    if (!svReadWordList(kWordList, words_)) return;
    std::vector<std::string> common;
    ASSERT_TRUE(svReadWordList(std::string(qnbuild::TESTDATA) + "/proofing/common-words.txt", common));
    // The test run builds the lexicon once (qntool lexicon build); a test
    // program run by itself builds its own.
    lexicon_ = std::string(qnbuild::LEXICON_DIR) + "/american.lex";
    if (::access(lexicon_.c_str(), R_OK) != 0) {
      // ownLexicon_ is set only when this program writes the file itself, so TearDownTestSuite
      // removes that file and leaves the shared american.lex for other programs.
      ownLexicon_ = std::string(qnbuild::LEXICON_DIR) + "/american-" + std::to_string(::getpid()) + ".lex";
      lexicon_ = ownLexicon_;
      std::string reason;
      ASSERT_TRUE(svWriteLexicon({words_, common}, lexicon_, reason)) << reason;
    }
    library_ = ::dlopen(qnbuild::SPELLER, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library_, nullptr) << ::dlerror();
    handler_ = reinterpret_cast<Handler>(::dlsym(library_, "SP_RQHandler"));
  }
  static void TearDownTestSuite() {
    if (!ownLexicon_.empty()) std::remove(ownLexicon_.c_str());
  }

  void SetUp() override {
    // The skip has to come before the first call, because handler_ is null when the list is
    // missing.
    if (words_.empty()) GTEST_SKIP() << kWordList << " is missing (wamerican)";
    request_ = memory_.take(64);
    // No code is written first: the block counts as request 0, the query for the context size,
    // because it is still zero.
    handler_(request_);
    context_ = memory_.take(block::u16(request_, 2));
    block::set32(request_, 2, block::low(context_));
    block::set32(request_, 10, block::low(memory_.pathRecord(qnbuild::MODULES_FOLDER)));
    block::set32(request_, 18, block::low(memory_.pathRecord(lexicon_)));
    block::set16(request_, 22, block::twoLetters('U', 'S'));
    ASSERT_EQ(call(1), 0);
    // Taken from memory_, which is not reset during a test, so it outlasts the resets of texts_.
    // The size given to next must stay within these 1024 bytes.
    nextBuffer_ = static_cast<char16_t*>(memory_.take(1024));
  }
  void TearDown() override {
    // GoogleTest runs TearDown after a skip in SetUp as well, and then there is no context to
    // close and no handler to call.
    if (words_.empty()) return;
    block::set32(request_, 2, block::low(context_));
    EXPECT_EQ(call(3), 0);
  }

  std::uint16_t call(std::uint16_t code) {
    block::set16(request_, 0, code);
    handler_(request_);
    return block::u16(request_, 0);
  }
  // Request 4 on a text from its start; the position out in position.
  std::uint16_t verify(std::u16string_view text, std::uint16_t kind, std::uint16_t position = 0,
                       std::uint16_t* out = nullptr) {
    // Gives up the text and buffer of the call before. An item that first left in buffer_ must be
    // copied before verify, soundKey or fits is called.
    texts_.reset();
    const char16_t* at = texts_.text(text);
    block::set32(request_, 2, block::low(context_));
    block::set32(request_, 10, block::low(at));
    block::set16(request_, 14, 0);
    block::set16(request_, 16, std::uint16_t(2 * text.size()));
    block::set16(request_, 18, kind);
    // This field goes in as the end of the word, in bytes, when kind has kEndGiven, and comes back
    // as the position the request reached.
    block::set16(request_, 20, position);
    const std::uint16_t result = call(4);
    if (out) *out = block::u16(request_, 20);
    return result;
  }
  // Request 5 with a buffer of size bytes.
  std::uint16_t first(std::u16string_view text, std::uint16_t kind, std::uint16_t size = 200) {
    texts_.reset();
    const char16_t* at = texts_.text(text);
    buffer_ = static_cast<char16_t*>(texts_.take(size + 2));
    block::set32(request_, 2, block::low(context_));
    block::set32(request_, 10, block::low(at));
    block::set16(request_, 14, 0);
    block::set16(request_, 16, std::uint16_t(2 * text.size()));
    block::set16(request_, 18, kind);
    block::set32(request_, 20, block::low(buffer_));
    block::set16(request_, 24, size);
    block::set16(request_, 26, 0);
    return call(5);
  }
  std::uint16_t next(std::uint16_t size = 200) {
    // buffer_ follows the latest call: first leaves its item in texts_ and next in nextBuffer_,
    // and readers of buffer_ need not know which.
    buffer_ = nextBuffer_;
    block::set32(request_, 2, block::low(context_));
    block::set32(request_, 10, block::low(buffer_));
    block::set16(request_, 14, size);
    return call(6);
  }
  std::vector<std::string> stream(std::u16string_view word, std::uint16_t kind, std::size_t most = 100000) {
    std::vector<std::string> items;
    // Any answer but 0 ends the list, a failure as well as the plain end, and the code is dropped.
    // Tests that care about the code call first and next themselves.
    for (std::uint16_t result = first(word, kind); result == 0 && items.size() < most; result = next())
      items.push_back(narrow(buffer_));
    return items;
  }
  std::vector<std::uint8_t> soundKey(std::u16string_view word) {
    texts_.reset();
    const char16_t* at = texts_.text(word);
    auto* out = static_cast<std::uint8_t*>(texts_.take(128));
    block::set32(request_, 2, block::low(context_));
    block::set32(request_, 10, block::low(at));
    block::set16(request_, 14, 0);
    block::set16(request_, 16, std::uint16_t(2 * word.size()));
    block::set16(request_, 18, 0);
    block::set32(request_, 20, block::low(out));
    block::set16(request_, 24, 128);
    // A failed request gives an empty key, which the caller has to check for before using it.
    if (call(36) != 0) return {};
    // The key ends at its first zero byte, so its length is measured and not read from the block.
    return std::vector<std::uint8_t>(out, out + std::strlen(reinterpret_cast<const char*>(out)));
  }
  std::uint16_t fits(std::u16string_view word, const std::vector<std::uint8_t>& key) {
    texts_.reset();
    const char16_t* at = texts_.text(word);
    // The extra byte is the zero that ends the key. The copy below does not write it, so it has to
    // be zero already.
    auto* keyText = static_cast<std::uint8_t*>(texts_.take(key.size() + 1));
    std::copy(key.begin(), key.end(), keyText);
    block::set32(request_, 2, block::low(context_));
    block::set32(request_, 10, block::low(at));
    block::set32(request_, 14, block::low(keyText));
    block::set16(request_, 18, 0);
    block::set16(request_, 20, std::uint16_t(2 * word.size()));
    block::set16(request_, 22, 0);
    return call(37);
  }
  static std::vector<std::string> sample(std::size_t count) {
    std::vector<std::string> plain;
    std::copy_if(words_.begin(), words_.end(), std::back_inserter(plain), plainWord);
    // The fixed seed makes runs on the same list and library draw the same words, so a failure can
    // be repeated.
    std::mt19937 random(198);
    std::shuffle(plain.begin(), plain.end(), random);
    plain.resize(std::min(count, plain.size()));
    return plain;
  }

  static inline std::vector<std::string> words_;
  static inline std::string lexicon_;
  static inline std::string ownLexicon_;
  static inline void* library_ = nullptr;
  static inline Handler handler_ = nullptr;
  LowMemory memory_{1 << 20};
  // Kept apart from memory_ so that texts can be thrown away at each call while the request block
  // and the context stay where they are.
  LowMemory texts_{1 << 16};
  void* request_ = nullptr;
  void* context_ = nullptr;
  char16_t* nextBuffer_ = nullptr;
  char16_t* buffer_ = nullptr;
};

constexpr std::uint16_t kOneWord = 1;
// Options sit in the high byte of the field at 18 and the kind in the low one: kOneWord with
// kCheckCapitals is 0x0401.
constexpr std::uint16_t kCheckCapitals = 4 << 8;
constexpr std::uint16_t kEndGiven = 8 << 8;

TEST_F(WordList, SampledWordsAreFound) {
  for (const std::string& word : sample(1000)) {
    const std::uint16_t result = verify(wide(word), kOneWord | kCheckCapitals);
    // A word that is found may answer either code; "Paris" answers 21 further down and "the"
    // answers 0.
    EXPECT_TRUE(result == 0 || result == 21) << word << " answered " << result;
  }
}

TEST_F(WordList, WordsWithALetterChangedThatHunspellRejectsAreMisspelled) {
  const std::set<std::string> known(words_.begin(), words_.end());
  std::set<std::string> knownLowered;
  for (std::string word : words_) {
    for (char& c : word) c = char(sv::toLower(char16_t(c)));
    knownLowered.insert(word);
  }
  std::mt19937 random(28);
  std::vector<std::string> changed;
  for (std::string word : sample(1000)) {
    const std::size_t at = random() % word.size();
    if (word[at] == '\'') continue;
    // A small letter moves 1 to 25 places round the alphabet and so never stays the same: z with a
    // draw of 0 gives 25 + 1 = 26, which wraps to a.
    word[at] = char('a' + (word[at] - 'a' + 1 + int(random() % 25)) % 26);
    if (word[at] < 'a' || !known.count(word)) changed.push_back(word);
  }
  const std::string input = std::string(qnbuild::LEXICON_DIR) + "/changed-" + std::to_string(::getpid());
  {
    // The enclosing block closes the stream, so the words are in the file before hunspell reads
    // it.
    std::ofstream out(input);
    for (const std::string& word : changed) out << word << '\n';
  }
  // With -l hunspell prints only the words it rejects, one to a line.
  FILE* pipe = ::popen(("hunspell -d en_US -l < " + input).c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::set<std::string> rejected;
  char line[256];
  while (std::fgets(line, sizeof line, pipe)) {
    std::string word(line);
    while (!word.empty() && (word.back() == '\n' || word.back() == '\r')) word.pop_back();
    rejected.insert(word);
  }
  const int status = ::pclose(pipe);
  std::remove(input.c_str());
  // popen starts a shell, so a missing hunspell still gives a pipe and shows only as a failing
  // status with no output.
  if (status != 0 && rejected.empty()) GTEST_SKIP() << "hunspell with en_US is not installed";
  std::size_t checked = 0;
  for (const std::string& word : changed) {
    std::string lowered = word;
    for (char& c : lowered) c = char(sv::toLower(char16_t(c)));
    // A word the list holds with other capitals is a capitalization matter, not a misspelling.
    if (!rejected.count(word) || knownLowered.count(lowered)) continue;
    ++checked;
    EXPECT_EQ(verify(wide(word), kOneWord), 1) << word;
  }
  // Keeps the test from passing on nothing, should the filters above drop nearly every word.
  EXPECT_GT(checked, 500u);
}

TEST_F(WordList, CapitalsAreChecked) {
  // The same text answers 13 with the option and 0 without it, so capitals matter only when the
  // caller asks.
  EXPECT_EQ(verify(u"paris", kOneWord | kCheckCapitals), 13);
  EXPECT_EQ(verify(u"paris", kOneWord), 0);
  EXPECT_EQ(verify(u"Paris", kOneWord | kCheckCapitals), 21);
  EXPECT_EQ(verify(u"PARIS", kOneWord | kCheckCapitals), 0);
  EXPECT_EQ(verify(u"MOUNTAIN", kOneWord | kCheckCapitals), 0);
  // An initial capital on a word the lexicon holds in small letters.
  EXPECT_EQ(verify(u"Mountain", kOneWord | kCheckCapitals), 0);
  EXPECT_EQ(verify(u"moUNtain", kOneWord | kCheckCapitals), 13);
}

TEST_F(WordList, TokensAndGivenEnds) {
  std::uint16_t position = 0;
  EXPECT_EQ(verify(u"cat", kOneWord | kEndGiven, 0), 10);
  // The end of 8 bytes cuts the text after "cats", and "dogs" is not looked at.
  EXPECT_EQ(verify(u"cats dogs", kOneWord | kEndGiven, 8), 21);
  EXPECT_EQ(verify(u"1234 dog", kOneWord, 0, &position), 15);
  // Byte 10 is the sixth character, the d of "dog": the position has moved past the number and its
  // space, ready for the next request.
  EXPECT_EQ(position, 10);
  EXPECT_EQ(verify(u"1234   ", kOneWord, 0, &position), 10);
  EXPECT_EQ(verify(u"the", kOneWord, 0, &position), 0);
  // Three letters of two bytes each put the position at 6, right after the word.
  EXPECT_EQ(position, 6);
  EXPECT_EQ(verify(std::u16string(70, u'a'), kOneWord), 1);
  // With the end given the module does not pass over a word with digits:
  // option 2 skips it, without it the word is misspelled.
  EXPECT_EQ(verify(u"abc123", kOneWord | kEndGiven, 12), 1);
  EXPECT_EQ(verify(u"abc123", kOneWord | kEndGiven | (2 << 8), 12), 21);
  // Option 2 passes over words with digits only; letters that make no word are still misspelled.
  EXPECT_EQ(verify(u"abcxyz", kOneWord | kEndGiven | (2 << 8), 12), 1);
}

TEST_F(WordList, NearMatchesFindTheSwappedFirstLetters) {
  // No common word beginning with o is a near match of "ofrm": the first
  // item is the common list's "form", found by swapping the first two letters.
  const std::vector<std::string> items = stream(u"ofrm", 0);
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items[0], "form");
  const std::vector<std::string> near = stream(u"mountian", 0);
  EXPECT_NE(std::find(near.begin(), near.end(), "mountain"), near.end());
}

TEST_F(WordList, CorrectionsTakeTheCapitalsOfTheWord) {
  for (const std::string& item : stream(u"MOUNTIAN", 0)) EXPECT_EQ(item, narrow(std::u16string(item.begin(), item.end())));
  const std::vector<std::string> upper = stream(u"MOUNTIAN", 0);
  ASSERT_FALSE(upper.empty());
  for (const std::string& item : upper)
    EXPECT_TRUE(std::none_of(item.begin(), item.end(), [](char c) { return c >= 'a' && c <= 'z'; })) << item;
  const std::vector<std::string> initial = stream(u"Mountian", 0);
  // The checks below read the first character of each item, and an empty list would pass them
  // without testing anything.
  ASSERT_FALSE(initial.empty());
  for (const std::string& item : initial) {
    EXPECT_TRUE(item[0] >= 'A' && item[0] <= 'Z') << item;
    EXPECT_TRUE(std::any_of(item.begin() + 1, item.end(), [](char c) { return c >= 'a' && c <= 'z'; })) << item;
  }
}

TEST_F(WordList, AnItemTooLargeWaitsInTheCache) {
  ASSERT_EQ(first(u"mountian", 0, 200), 0);
  const std::string expected = narrow(buffer_);
  // Four bytes cannot hold the item. The answer is 7, and the item is kept for request 6 instead
  // of being lost.
  ASSERT_EQ(first(u"mountian", 0, 4), 7);
  // The size needed comes back at offset 2, over the context address, which next writes again
  // before its call.
  const std::uint16_t needed = block::u16(request_, 2);
  EXPECT_GT(needed, 4);
  EXPECT_EQ(next(2), 7);
  EXPECT_EQ(block::u16(request_, 2), needed);
  // Exactly the size reported is enough, and the item is the one that did not fit before, not the
  // one after it.
  ASSERT_EQ(next(needed), 0);
  EXPECT_EQ(narrow(buffer_), expected);
}

TEST_F(WordList, WildcardsMatchTheirWords) {
  const std::vector<std::string> cats = stream(u"c?t", 2);
  EXPECT_NE(std::find(cats.begin(), cats.end(), "cat"), cats.end());
  EXPECT_NE(std::find(cats.begin(), cats.end(), "cut"), cats.end());
  // "?" also takes nothing at the end of an entry, so "ct" matches too.
  for (const std::string& item : cats)
    EXPECT_TRUE(item.size() >= 2 && item.size() <= 3 && (item[0] == 'c' || item[0] == 'C') &&
                (item.back() == 't' || item.back() == 'T'))
        << item;
  const std::vector<std::string> ing = stream(u"*ing", 2);
  // The loop below would pass on an empty list, so the count is checked first.
  EXPECT_GT(ing.size(), 1000u);
  for (std::string item : ing) {
    for (char& c : item) c = char(sv::toLower(char16_t(c)));
    EXPECT_TRUE(item.size() >= 3 && item.substr(item.size() - 3) == "ing") << item;
  }
  // A character outside the lexicon's alphabet makes the whole pattern fail with 3, even beside a
  // wildcard.
  EXPECT_EQ(first(u"c\u4E00t", 2), 3);
}

TEST_F(WordList, CapitalFormsOfAWord) {
  // Kind 3 gives the other capital forms of the word and leaves out the one it was given: "paris"
  // brings two forms, "Paris" only "PARIS". After the last one the answer is 3.
  ASSERT_EQ(first(u"paris", 3), 0);
  EXPECT_EQ(narrow(buffer_), "PARIS");
  ASSERT_EQ(next(), 0);
  EXPECT_EQ(narrow(buffer_), "Paris");
  EXPECT_EQ(next(), 3);
  ASSERT_EQ(first(u"Paris", 3), 0);
  EXPECT_EQ(narrow(buffer_), "PARIS");
  EXPECT_EQ(next(), 3);
}

TEST_F(WordList, TheSecondWordTakesTheCapitalsOfTheFirst) {
  // The length is spelled out because the zero between the words would end the literal early: 5
  // letters, the zero and 6 letters make 12.
  const std::pair<std::u16string, std::string> cases[] = {
      {std::u16string(u"PARIS\0london", 12), "LONDON"},
      {std::u16string(u"Paris\0london", 12), "London"},
      {std::u16string(u"paris\0london", 12), "london"},
  };
  for (const auto& [text, expected] : cases) {
    ASSERT_EQ(first(text, 5), 0) << expected;
    EXPECT_EQ(narrow(buffer_), expected);
    EXPECT_EQ(next(), 3);
  }
  // "London" takes 12 bytes before any terminator, so 4 bytes of room answer 7.
  EXPECT_EQ(first(std::u16string(u"Paris\0london", 12), 5, 4), 7);
}

TEST_F(WordList, TwoWordsCompareTheirCapitals) {
  // Joins the words with a zero character. It counts in text.size(), so verify sends a length that
  // covers both words.
  const auto twoWords = [&](std::u16string_view a, std::u16string_view b) {
    std::u16string text(a);
    text.push_back(0);
    text += b;
    return verify(text, 2);
  };
  EXPECT_EQ(twoWords(u"Paris", u"paris"), 0);
  EXPECT_EQ(twoWords(u"PARIS", u"Paris"), 0);
  // The order of the words matters: a capital may be missing from the second word, as in the first
  // check, but not added to it.
  EXPECT_EQ(twoWords(u"paris", u"Paris"), 13);
  EXPECT_EQ(twoWords(u"", u"Paris"), 10);
}

TEST_F(WordList, NearMatchesThenSoundAlikes) {
  const std::vector<std::string> near = stream(u"rithm", 0);
  const std::vector<std::string> both = stream(u"rithm", 4);
  // Has to hold before the next two checks, which step near.size() items into both.
  ASSERT_GE(both.size(), near.size());
  EXPECT_TRUE(std::equal(near.begin(), near.end(), both.begin()));
  // The search starts after the near matches, so "rhythm" must come from the part found by sound.
  EXPECT_NE(std::find(both.begin() + std::ptrdiff_t(near.size()), both.end(), "rhythm"), both.end());
}

TEST_F(WordList, AWordWithTwoEqualFirstLettersIsNotSwapped) {
  // "ccat": the scan of the main list finds "cat" with a letter less; the
  // swap and drop steps would only find it again, and are not run.
  const std::vector<std::string> items = stream(u"ccat", 0);
  EXPECT_EQ(std::count(items.begin(), items.end(), "cat"), 1);
  // The drop step brings "of" for "dof" (common list first).
  const std::vector<std::string> dropped = stream(u"xof", 0);
  EXPECT_NE(std::find(dropped.begin(), dropped.end(), "of"), dropped.end());
}

TEST_F(WordList, EveryWordFitsItsOwnSoundKey) {
  for (std::string word : sample(2000)) {
    // The keys are made from small letters, so capitals in the list play no part in the fit.
    for (char& c : word) c = char(sv::toLower(char16_t(c)));
    const std::vector<std::uint8_t> key = soundKey(wide(word));
    // soundKey gives an empty vector when its request fails, and fitting that would say nothing
    // about the word.
    ASSERT_FALSE(key.empty()) << word;
    EXPECT_EQ(fits(wide(word), key), 0) << word;
  }
  // A word that does not fit the key answers 29, which shows that the zeros above are not given to
  // every word.
  EXPECT_EQ(fits(u"dog", soundKey(u"cat")), 29);
}

TEST_F(WordList, SoundAlikesFollowTheNearMatches) {
  // Kind 1 asks for sound-alikes without the near matches. The 200 limits how many items are read
  // and is not a buffer size.
  const std::vector<std::string> items = stream(u"rithm", 1, 200);
  EXPECT_NE(std::find(items.begin(), items.end(), "rhythm"), items.end());
}

}  // namespace
}  // namespace sv::test
