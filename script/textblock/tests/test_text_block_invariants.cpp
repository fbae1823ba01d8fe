/*
 * Applies long runs of random edits to a text block and checks after every one that its tables
 * still agree with its text. ExpectConsistent rebuilds the expected state in the slow, plain way,
 * by scanning text, counting references and measuring the extent anew, and compares it with what
 * the edits kept up to date. One test stays with short texts full of breaks, the other starts from
 * 3000 lines.
 */
#include "script/textblock/srparaformat.h"
#include "script/textblock/srtextblockedit.h"
#include "textblock_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

namespace {

// Every table agrees with the text, after any sequence of edits.
void ExpectConsistent(CSRTextBlock& block, bool checkEveryPosition) {
  const int length = block.Length();
  ASSERT_EQ(static_cast<int>(block.Chars().size()), length);
  const auto& lines = block.Lines();
  const auto& paras = block.Paras();
  // Lines aren't wrapped, so there is one per paragraph, and both tables end with a sentinel.
  ASSERT_EQ(lines.size(), paras.size());
  const int count = block.GetLineCount();
  ASSERT_EQ(lines[count].start, length);
  ASSERT_EQ(lines[count].para, count);
  ASSERT_EQ(paras[count].start, length);
  ASSERT_EQ(paras[0].start, 0);
  const std::u16string_view text = block.Text();
  for (int i = 0; i < count; ++i) {
    ASSERT_EQ(lines[i].start, paras[i].start);
    ASSERT_EQ(lines[i].para, i);
    // Starts must rise strictly, except that the last paragraph may be empty. For "ab\r\n" it
    // starts at 4, which is also the length, and the added 1 lets that pass.
    ASSERT_LT(paras[i].start, paras[i + 1].start + (i + 1 == count ? 1 : 0));
    const std::u16string_view body = text.substr(paras[i].start, paras[i + 1].start - paras[i].start);
    const bool last = i + 1 == count;
    const std::u16string_view inner = last ? body : body.substr(0, body.size() - 2);
    if (!last) { ASSERT_EQ(body.substr(body.size() - 2), u"\r\n"); }
    // With the closing CR LF taken off, a CR or LF left over would be a break that the tables
    // missed.
    ASSERT_EQ(inner.find_first_of(u"\r\n"), std::u16string_view::npos);
  }
  std::map<const CSRTextAttr*, int> slots;
  for (const SRCHARINFO& slot : block.Chars()) ++slots[slot.attr];
  // An attribute's count must equal the number of characters that point to it. A higher one would
  // keep it alive for good, a lower one would free it too early.
  for (const auto& [attr, n] : slots) ASSERT_EQ(attr->m_nRefs, n);
  // The edits made here don't touch paragraph formats, so all entries, the sentinel included,
  // still share the first one.
  ASSERT_EQ(paras[0].format->m_nRefs, static_cast<int>(paras.size()));
  // Edits keep the extent up to date without going over every line.
  const int cx = block.m_cx;
  const int cy = block.m_cy;
  block.UpdateExtent();
  ASSERT_EQ(block.m_cx, cx);
  ASSERT_EQ(block.m_cy, cy);
  // The scan below costs positions times lines, so callers ask for it only now and then.
  if (!checkEveryPosition) return;
  for (int pos = 0; pos <= length; ++pos) {
    int linear = 0;
    while (linear + 1 < count && lines[linear + 1].start <= pos) ++linear;
    // Compares the lookup with the last line whose start isn't past pos. At pos == length that is
    // the last line.
    ASSERT_EQ(block.FindLine(pos), linear) << pos;
  }
}

TEST(TextBlockInvariants, HoldAfterRandomEdits) {
  // The fixed seed repeats the same run with the same standard library, so a reported step can be
  // reached again.
  std::mt19937 random(20261227);
  // CR and LF are drawn separately and appear twice to come up more often, which yields lone ones
  // as well as pairs.
  const std::u16string alphabet = u"ab_ .\t\r\n\r\n";
  CSRTextBlockEdit block;
  UseEightUnitCells(block);
  const auto pick = [&](int upTo) { return std::uniform_int_distribution<int>(0, upTo)(random); };
  for (int step = 0; step < 10000; ++step) {
    const int length = block.Length();
    const int op = pick(9);
    // Texts under 20 units always grow and those over 400 are never formatted but cut instead,
    // which keeps the length in a range where edits often meet breaks.
    if (op < 5 || length < 20) {
      std::u16string text;
      for (int i = pick(6); i > 0; --i) text.push_back(alphabet[pick(static_cast<int>(alphabet.size()) - 1)]);
      block.Insert(pick(length), text);
    } else if (op < 8 || length > 400) {
      const int pos = pick(length);
      block.Delete(pos, pick(std::min(12, length - pos)));
    } else {
      CHARFORMATW cf = SRMakeCharFormat();
      cf.dwMask = pick(1) ? CFM_COLOR : CFM_BOLD;
      cf.crTextColor = static_cast<SRColorRef>(pick(3));
      cf.dwEffects = pick(1) ? CFE_BOLD : 0;
      const int pos = pick(length);
      block.SetCharFormat(pos, pick(length - pos), cf);
    }
    // A failed ASSERT leaves only the function it is in, so this wrapper is what ends the loop at
    // the first bad step.
    ASSERT_NO_FATAL_FAILURE(ExpectConsistent(block, step % 50 == 0)) << "step " << step;
  }
}

// A text longer than the tables' chunks, edited with typing, long deletes
// and pastes of many lines.
TEST(TextBlockInvariants, HoldInLongText) {
  std::mt19937 random(122);
  const auto pick = [&](int upTo) { return std::uniform_int_distribution<int>(0, upTo)(random); };
  std::u16string lines;
  for (int i = 0; i < 3000; ++i) lines += i % 7 == 0 ? u"\tIf a Then b\r\n" : u"x = x + 1 ' line\r\n";
  CSRTextBlockEdit block;
  UseEightUnitCells(block);
  block.Insert(0, lines);
  ASSERT_NO_FATAL_FAILURE(ExpectConsistent(block, false));
  for (int step = 0; step < 300; ++step) {
    const int length = block.Length();
    const int op = pick(9);
    if (op < 6) {
      block.Insert(pick(length), op == 0 ? u"z\r\n" : u"z");
    } else if (op < 8) {
      const int pos = pick(length);
      // Op 6 may remove up to 20000 units, hundreds of lines at once, while op 7 removes 5 at
      // most.
      block.Delete(pos, pick(std::min(op == 6 ? 20000 : 5, length - pos)));
    } else {
      // The cut can fall between a CR and its LF, so a paste may also end in a lone CR.
      block.Insert(pick(length), std::u16string_view(lines).substr(0, static_cast<std::size_t>(pick(12000))));
    }
    ASSERT_NO_FATAL_FAILURE(ExpectConsistent(block, step % 100 == 0)) << "step " << step;
  }
}

}  // namespace
