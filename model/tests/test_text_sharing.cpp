// Equal short texts share one read-only block, and the first change of a
// holder gives it a block of its own again.
#include "model/storage/pvtextbuffer.h"
#include "model/storage/pvtextsharing.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

std::u16string textOf(const PVTextBuffer& buffer) {
  return std::u16string(buffer.GetText(), buffer.GetLength());
}

void assignAndShare(PVTextBuffer& buffer, const std::u16string& text, PVTextSharing& sharing) {
  buffer.Assign(text.data(), PVUInt32(text.size()));
  sharing.ShareOrFit(buffer);
}

}  // namespace

TEST(TextSharing, EveryChangeOfOneHolderLeavesTheOthersText) {
  // A child's placeholder (the 0 unit) is content like any other unit.
  const std::u16string shared(u"ab\0cd", 5);
  struct Case {
    const char* name;
    std::function<void(PVTextBuffer&)> edit;
    std::u16string expected;
  };
  const Case cases[] = {
      {"insert", [](PVTextBuffer& b) { b.Insert(1, u"XY", 2); }, std::u16string(u"aXYb\0cd", 7)},
      {"delete", [](PVTextBuffer& b) { b.DeleteRange(0, 2); }, std::u16string(u"\0cd", 3)},
      {"replace of the same width", [](PVTextBuffer& b) { b.ReplaceRange(3, 4, u"Q", 1); },
       std::u16string(u"ab\0Qd", 5)},
      {"replace, wider", [](PVTextBuffer& b) { b.ReplaceRange(0, 1, u"xyz", 3); }, std::u16string(u"xyzb\0cd", 7)},
      {"remove one unit", [](PVTextBuffer& b) { b.RemoveCharAt(4); }, std::u16string(u"ab\0c", 4)},
      {"assign", [](PVTextBuffer& b) { b.Assign(u"new", 3); }, u"new"},
      {"assign nothing", [](PVTextBuffer& b) { b.Assign(u"", 0); }, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PVTextSharing sharing;
    PVTextBuffer first, second;
    assignAndShare(first, shared, sharing);
    assignAndShare(second, shared, sharing);
    ASSERT_TRUE(first.IsShared());
    ASSERT_EQ(first.GetText(), second.GetText());
    EXPECT_EQ(first.GetCapacity(), 6u);
    c.edit(second);
    EXPECT_EQ(textOf(second), c.expected);
    EXPECT_EQ(second.GetText()[second.GetLength()], 0);
    EXPECT_FALSE(second.IsShared());
    EXPECT_EQ(second.GetCapacity(), c.expected.empty() ? 0u : PVTextBuffer::CapacityFor(second.GetLength() + 1));
    EXPECT_EQ(textOf(first), shared);
    EXPECT_TRUE(first.IsShared());
    // A change that changes nothing keeps the share.
    first.ReplaceRange(2, 2, u"", 0);
    first.DeleteRange(3, 3);
    EXPECT_TRUE(first.IsShared());
  }
}

TEST(TextSharing, OnlyTextsThatFitAPoolCellAreShared) {
  PVTextSharing sharing;
  for (PVUInt32 n : {1u, 125u, 126u, 127u, 300u}) {
    SCOPED_TRACE(n);
    const std::u16string text(n, u'x');
    PVTextBuffer a, b;
    assignAndShare(a, text, sharing);
    assignAndShare(b, text, sharing);
    const bool shareable = n <= PVTextBuffer::kMaxShared;
    EXPECT_EQ(a.IsShared(), shareable);
    EXPECT_EQ(a.GetText() == b.GetText(), shareable);
    EXPECT_EQ(b.GetCapacity(), n + 1);  // shared or fitted, exactly the units
    EXPECT_EQ(textOf(b), text);
  }
  PVTextBuffer empty;
  sharing.ShareOrFit(empty);
  EXPECT_FALSE(empty.IsShared());
  EXPECT_EQ(empty.GetCapacity(), 0u);
  // Texts of one hash set but other units do not share.
  PVTextBuffer a, b;
  assignAndShare(a, u"one", sharing);
  assignAndShare(b, u"two", sharing);
  EXPECT_NE(a.GetText(), b.GetText());
  EXPECT_EQ(textOf(a), u"one");
}

TEST(TextSharing, CopiesShareAndAnEditMayReadItsOwnLastShare) {
  PVTextBuffer last;
  {
    PVTextSharing sharing;
    assignAndShare(last, u"abcdef", sharing);
    PVTextBuffer copy(last);
    EXPECT_EQ(copy.GetText(), last.GetText());
  }  // the table and the copy are gone: `last` holds the block's only share
  ASSERT_TRUE(last.IsShared());
  last.ReplaceRange(0, 2, last.GetText() + 3, 3);
  EXPECT_EQ(textOf(last), u"defcdef");
  PVTextSharing sharing;
  sharing.ShareOrFit(last);
  last.Insert(0, last.GetText() + 4, 3);
  EXPECT_EQ(textOf(last), u"def" u"defcdef");
  sharing.ShareOrFit(last);
  PVTextBuffer copy(last);
  copy.Assign(copy.GetText() + 1, 2);
  EXPECT_EQ(textOf(copy), u"ef");
  EXPECT_EQ(textOf(last), u"defdefcdef");
}

TEST(TextSharing, ABlockCountsNoMoreHoldersThanItCan) {
  // More equal texts than a block can count: the later ones start a new
  // block, and every text keeps its units (the longest shared length, whose
  // bits lie next to the count).
  constexpr int kTexts = int(PVTextBuffer::kMostHolders) + 100;
  const std::u16string longest(PVTextBuffer::kMaxShared, u't');
  PVTextSharing sharing;
  std::vector<std::unique_ptr<PVTextBuffer>> texts;
  std::set<const PVWChar*> blocks;
  for (int i = 0; i < kTexts; ++i) {
    texts.push_back(std::make_unique<PVTextBuffer>());
    assignAndShare(*texts.back(), longest, sharing);
    blocks.insert(texts.back()->GetText());
  }
  EXPECT_EQ(blocks.size(), 2u);
  for (const auto& text : texts) ASSERT_EQ(textOf(*text), longest);
  // A copy of a text whose block is full is a copy of its own.
  PVTextBuffer copy(*texts.front());
  EXPECT_FALSE(copy.IsShared());
  EXPECT_EQ(textOf(copy), longest);
  // Holders that go leave the others' length as it was.
  texts.erase(texts.begin() + 1, texts.begin() + 200);
  EXPECT_EQ(texts.front()->GetLength(), PVTextBuffer::kMaxShared);
  PVTextBuffer joined(*texts.front());
  EXPECT_EQ(joined.GetText(), texts.front()->GetText());
  texts.clear();  // every share goes back (the leak checker sees the rest)
}

// A complete text placed at once ends as assigning it and sharing or fitting
// it would leave it: shared with an equal text met lately, else in a block
// of exactly its units.
TEST(TextSharing, PlacedTextsEndAsSharedOrFittedOnes) {
  for (PVUInt32 n : {1u, 126u, 127u, 300u}) {
    SCOPED_TRACE(n);
    const std::u16string text(n, u'y');
    PVTextSharing placing, sharing;
    PVTextBuffer placed, again, assigned;
    placing.Place(placed, text.data(), n);
    placing.Place(again, text.data(), n);
    assignAndShare(assigned, text, sharing);
    EXPECT_EQ(textOf(placed), text);
    EXPECT_EQ(placed.GetText()[n], 0);
    EXPECT_EQ(placed.IsShared(), assigned.IsShared());
    EXPECT_EQ(placed.GetCapacity(), assigned.GetCapacity());
    EXPECT_EQ(placed.GetText() == again.GetText(), n <= PVTextBuffer::kMaxShared);
    // A text shared first and placed after shares too.
    PVTextBuffer later;
    sharing.Place(later, text.data(), n);
    EXPECT_EQ(later.GetText() == assigned.GetText(), n <= PVTextBuffer::kMaxShared);
  }
}

// Far more distinct texts than the table keeps: each holder keeps its units
// while the table gives up its own shares, before and after the table goes,
// and every block goes with its last holder (the leak checker sees the rest).
TEST(TextSharing, TextsTheTableStopsKeepingStayWithTheirHolders) {
  constexpr int kTexts = 6 * int(PVTextSharing::kSets);
  auto textFor = [](int i) {
    std::u16string text = u"text ";
    for (const char digit : std::to_string(i)) text += PVWChar(digit);
    return text;
  };
  std::vector<std::unique_ptr<PVTextBuffer>> texts;
  {
    PVTextSharing sharing;
    for (int i = 0; i < kTexts; ++i) {
      texts.push_back(std::make_unique<PVTextBuffer>());
      if (i % 2)
        assignAndShare(*texts.back(), textFor(i), sharing);
      else
        sharing.Place(*texts.back(), textFor(i).data(), PVUInt32(textFor(i).size()));
      if (i % 3 == 0) texts[std::size_t(i / 2)].reset();  // holders go while the table lives
    }
  }
  for (int i = 0; i < kTexts; ++i) {
    if (!texts[std::size_t(i)]) continue;
    ASSERT_EQ(textOf(*texts[std::size_t(i)]), textFor(i)) << i;
  }
  texts.clear();
}
