/*
 * Checks the heap functions and the wide-string helpers built to accept null. HeapBlock releases
 * blocks through PVFreeDeleter, so they are freed even when an assertion ends a test early. The
 * search helpers answer with pointers into the given text, while Dup and Concat hand out new
 * blocks that the caller must free.
 */
#include "base/memory/pvheap.h"
#include "base/memory/pvwcs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {
using HeapBlock = std::unique_ptr<void, PVFreeDeleter>;
// Building a string from null is undefined, so null gets a text of its own, which also sets it
// apart from an empty string.
std::u16string text(const PVWChar* t) { return t ? std::u16string(t) : std::u16string(u"<null>"); }
}  // namespace

TEST(Heap, ZeroSizesGiveUsableTwoByteBlocks) {
  HeapBlock zero(pvMalloc(0));
  ASSERT_NE(zero, nullptr);
  // Writing two bytes shows that a block asked for with size zero can really be used.
  std::memset(zero.get(), 0xAB, 2);

  void* block = pvMalloc(100);
  // The C function may free the block and return null for size zero; this one must return a block,
  // which still has to be freed.
  block = pvRealloc(block, 0);
  ASSERT_NE(block, nullptr);
  std::memset(block, 0, 2);
  HeapBlock kept(block);

  HeapBlock fromNull(pvRealloc(nullptr, 16));
  ASSERT_NE(fromNull, nullptr);
  pvFree(nullptr);
}

TEST(Heap, MemDupCopies) {
  const char source[] = "abc";
  // The size of the array counts the terminator, so four bytes are copied and the result reads as
  // a C string.
  HeapBlock copy(pvMemDup(source, sizeof source));
  EXPECT_STREQ(static_cast<char*>(copy.get()), "abc");
}

TEST(WideStrings, DupAndConcatTreatNullAsEmpty) {
  // Dup keeps null as null, whereas Concat of two nulls allocates an empty text.
  EXPECT_EQ(pvWcsDup(nullptr), nullptr);
  HeapBlock both(pvWcsConcat(nullptr, nullptr));
  EXPECT_EQ(text(static_cast<PVWChar*>(both.get())), u"");
  HeapBlock joined(pvWcsConcat(u"ab", u"cd"));
  EXPECT_EQ(text(static_cast<PVWChar*>(joined.get())), u"abcd");
  HeapBlock dup(pvWcsDup(u"x\u00e9"));
  EXPECT_EQ(text(static_cast<PVWChar*>(dup.get())), u"x\u00e9");
}

// Every length up to three words, a NUL at every place or none, among units
// whose bytes are near zero or near the sign bit; each run lies in a block of
// exactly its units, so that a read past its end is caught.
TEST(WideStrings, LengthWithinACountedRunStopsAtTheFirstNul) {
  const PVWChar fillers[] = {u'a', 0x0001, 0x0100, 0x8000, 0x8080, 0xFFFF};
  for (std::size_t count = 0; count <= 13; ++count)
    for (std::size_t nul = 0; nul <= count; ++nul)
      for (PVWChar filler : fillers) {
        // When nul equals count, no NUL is placed and the whole count is the expected length.
        std::vector<PVWChar> run(count, filler);
        if (nul < count) run[nul] = 0;
        if (nul + 1 < count) run[count - 1] = 0;  // a later NUL changes nothing
        EXPECT_EQ(pvWcsLenWithin(run.data(), count), nul) << count << " " << nul << " " << unsigned(filler);
      }
}

TEST(WideStrings, CaseInsensitiveSearch) {
  const PVWChar* hay = u"Hello wORLD";
  // The first match wins whatever its case: index 4, not the "O" at index 7.
  EXPECT_EQ(pvWcsChrNoCase(hay, u'o'), hay + 4);
  EXPECT_EQ(pvWcsChrNoCase(hay, u'W'), hay + 6);
  EXPECT_EQ(pvWcsChrNoCase(hay, u'z'), nullptr);
  EXPECT_EQ(pvWcsChrNoCase(nullptr, u'a'), nullptr);
  EXPECT_EQ(pvWcsStrNoCase(hay, u"world"), hay + 6);
  EXPECT_EQ(pvWcsStrNoCase(hay, u"LLO W"), hay + 2);
  EXPECT_EQ(pvWcsStrNoCase(hay, u"worlds"), nullptr);
  EXPECT_EQ(pvWcsStrNoCase(nullptr, u"a"), nullptr);
  // Case folding reaches beyond ASCII: the small letter finds the capital at index 3.
  const PVWChar* accented = u"caf\u00c9";
  EXPECT_EQ(pvWcsStrNoCase(accented, u"\u00e9"), accented + 3);
}

TEST(WideStrings, CountEqualUpper) {
  EXPECT_EQ(pvWcsCountChar(u"a,b,,c", u','), 3u);
  EXPECT_EQ(pvWcsCountChar(nullptr, u','), 0u);
  EXPECT_TRUE(pvWcsEqual(u"abc", u"abc"));
  EXPECT_FALSE(pvWcsEqual(u"abc", u"abC"));
  EXPECT_FALSE(pvWcsEqual(u"ab", u"abc"));
  EXPECT_FALSE(pvWcsEqual(u"abc", u"ab"));
  // Null and the empty text count as equal.
  EXPECT_TRUE(pvWcsEqual(nullptr, u""));
  EXPECT_FALSE(pvWcsEqual(u"a", nullptr));
  // The text is changed in place, and the letters include Latin, Greek and Cyrillic ones outside
  // ASCII.
  std::u16string s = u"r\u00e9sum\u00e9 \u0103\u03b1\u0436!";
  pvWcsUpper(s.data());
  EXPECT_EQ(s, u"R\u00c9SUM\u00c9 \u0102\u0391\u0416!");
}

TEST(WideStrings, DefaultCharLength) {
  EXPECT_EQ(pvCharLen(nullptr, 5), 0);
  EXPECT_EQ(pvCharLen(u"", 5), 0);
  EXPECT_EQ(pvCharLen(u"a", 0), -1);
  // The character takes two UTF-16 units, yet the answer is 1: its first unit is counted alone.
  EXPECT_EQ(pvCharLen(u"\U0001F600", 5), 1);
}
