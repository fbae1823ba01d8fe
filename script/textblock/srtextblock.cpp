/*
 * Edits the text and its parallel array of character cells, then repairs the line and paragraph
 * tables and lays out what changed. An edit within one line, made while the extent is current,
 * adjusts the extent from that line alone; other insertions queue paragraphs in m_dirty, which
 * LayoutDirty works through once no batch is open. Cells point to shared attributes in the format
 * cache, and insertions and deletions take and release the references along with the cells. Both
 * tables end in a sentinel that is shifted like the entries before it.
 */
#include "script/textblock/srtextblock.h"

#include "script/textblock/srformatcache.h"
#include "script/textblock/srlinebreaks.h"
#include "script/textblock/srparaformat.h"
#include "script/textblock/srtextattr.h"

#include <algorithm>
#include <cassert>
#include <map>

namespace {

constexpr std::u16string_view kDefaultFace = u"Courier New";

CHARFORMATW DefaultCharFormat() {
  CHARFORMATW cf = SRMakeCharFormat();
  cf.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_SIZE | CFM_COLOR |
              CFM_FACE | CFM_OFFSET | CFM_CHARSET;
  cf.dwEffects = CFE_AUTOCOLOR;
  cf.yHeight = 180;
  cf.bPitchAndFamily = 0x11;
  kDefaultFace.copy(cf.szFaceName, kDefaultFace.size());
  return cf;
}

// Whether text in either attribute takes the same room: colours and other
// effects that leave the font alone need no new layout.
bool SameMeasures(const CSRTextAttr& a, const CSRTextAttr& b) {
  if (&a == &b) return true;
  constexpr std::uint32_t kFontEffects = CFE_BOLD | CFE_ITALIC;
  return a.m_nHeight == b.m_nHeight && a.m_nAscent == b.m_nAscent && a.m_cf.yHeight == b.m_cf.yHeight &&
         a.m_cf.yOffset == b.m_cf.yOffset && a.m_cf.bCharSet == b.m_cf.bCharSet &&
         (a.m_cf.dwEffects & kFontEffects) == (b.m_cf.dwEffects & kFontEffects) &&
         std::equal(std::begin(a.m_cf.szFaceName), std::end(a.m_cf.szFaceName), std::begin(b.m_cf.szFaceName));
}

// A new shared all-zero paragraph format, not yet referenced.
CSRParaFormat* NewZeroParaFormat() { return CSRFormatCache::Instance().AddParaFormat(CSRParaFormat{}); }

}  // namespace

CSRTextBlock::CSRTextBlock() {
  CSRParaFormat* format = NewZeroParaFormat();
  format->AddRef(2);
  m_paras = {{0, format}, {0, format}};
  m_lines = {{0, 0, 0, 0}, {0, 1, 0, 0}};
  m_dirty = {0};
  Reset();
  m_bChanged = false;
}

CSRTextBlock::~CSRTextBlock() {
  // Deleting the text releases the cells' attributes and the formats of merged paragraphs;
  // paragraph 0 and the sentinel are left for the loop.
  Delete(0, -1);
  for (SRPARAINFO& para : m_paras) para.format->Release();
}

void CSRTextBlock::Reset() {
  Delete(0, -1);
  ReplaceParaFormat(NewZeroParaFormat());
  m_dirty.push_back(0);
  m_typing.m_cf = SRMakeCharFormat();
  SetDefaultCharFormat(DefaultCharFormat());
  // SetDefaultCharFormat lays out only when the character width or line height changed, so the
  // emptied paragraph is laid out here in either case.
  LayoutParagraph(0);
  UpdateExtent();
}

void CSRTextBlock::ReplaceParaFormat(CSRParaFormat* format) {
  for (SRPARAINFO& para : m_paras) {
    // Taken before the old one is released: if both are the same format, its count cannot fall to
    // zero in between.
    format->AddRef();
    para.format->Release();
    para.format = format;
  }
}

void CSRTextBlock::MarkAllDirty() {
  for (int p = 0; p < ParaCount(); ++p) m_dirty.push_back(p);
}

void CSRTextBlock::LayoutDirty() {
  if (m_nBatch > 0 || m_dirty.empty()) return;
  for (const int p : m_dirty) LayoutParagraph(p);
  m_dirty.clear();
  UpdateExtent();
}

void CSRTextBlock::BeginBatch() { ++m_nBatch; }

void CSRTextBlock::EndBatch() {
  assert(m_nBatch > 0);
  if (m_nBatch > 0 && --m_nBatch == 0) LayoutDirty();
}

bool CSRTextBlock::CopyText(char16_t* buf, int size, int start, int n) const {
  start = std::clamp(start, 0, Length());
  if (n < 0 || n > Length() - start) n = Length() - start;
  // Text that does not fit with its NUL is refused, not cut: 5 characters need a size of 6.
  if (n <= 0 || n >= size) {
    if (size > 0) buf[0] = u'\0';
    return false;
  }
  for (int i = 0; i < n; ++i) buf[i] = CharAt(start + i);
  buf[n] = u'\0';
  return true;
}

int CSRTextBlock::Insert(int pos, std::u16string_view text) {
  assert(pos >= 0 && pos <= Length());
  pos = SRBreakBoundary(m_text, std::clamp(pos, 0, Length()), SRBreakSide::After);
  return InsertNormalised(pos, SRNormaliseBreaks(text));
}

int CSRTextBlock::InsertNormalised(int pos, std::u16string_view text) {
  const int n = static_cast<int>(text.size());
  if (n == 0) return 0;

  const int line = FindLine(pos);
  const int para = m_lines[line].para;
  const bool oneLine = ExtentCurrent() && text.find(u'\r') == std::u16string_view::npos;
  const int oldRight = oneLine ? LineRight(line) : 0;

  CSRTextAttr* attr = SharedTypingAttr();
  attr->AddRef(n);
  m_chars.insert(static_cast<std::size_t>(pos), static_cast<std::size_t>(n), SRCHARINFO{0, 0, attr});
  m_text.insert(static_cast<std::size_t>(pos), std::span<const char16_t>(text.data(), text.size()));

  // Shifts the sentinels too, which keeps their start equal to the text length. The edited line
  // keeps its own start, since the text goes in at or after it.
  for (auto it = m_lines.begin() + line + 1; it != m_lines.end(); ++it) it->start += n;
  for (auto it = m_paras.begin() + para + 1; it != m_paras.end(); ++it) it->start += n;
  m_bChanged = true;
  if (oneLine) {
    const int oldHeight = m_lines[line].height;
    LayoutParagraph(para);
    UpdateExtentAfter(line, oldRight, oldHeight);
    return n;
  }
  m_dirty.push_back(para);
  InsertBreaks(pos, text, line, para);
  LayoutDirty();
  return n;
}

// Splits paragraph para at each CR LF of the text just inserted. For "ab\r\ncd\r\nef" at pos 10,
// the CRs at 2 and 6 give new starts 14 and 18. InsertNormalised has already moved the later
// starts, so only their paragraph numbers are shifted here.
void CSRTextBlock::InsertBreaks(int pos, std::u16string_view text, int line, int para) {
  std::vector<int> starts;
  for (std::size_t cr = text.find(u'\r'); cr != std::u16string_view::npos; cr = text.find(u'\r', cr + 2)) {
    starts.push_back(pos + static_cast<int>(cr) + 2);
  }
  const int m = static_cast<int>(starts.size());
  if (m == 0) return;

  for (auto it = m_lines.begin() + line + 1; it != m_lines.end(); ++it) it->para += m;
  m_lines.insert(m_lines.begin() + line + 1, m, m_lines[line]);
  m_paras.insert(m_paras.begin() + para + 1, m, m_paras[para]);
  m_paras[para].format->AddRef(m);
  for (int j = 1; j <= m; ++j) {
    m_lines[line + j].start = starts[j - 1];
    m_lines[line + j].para = para + j;
    m_paras[para + j].start = starts[j - 1];
    m_dirty.push_back(para + j);
  }
}

int CSRTextBlock::Delete(int pos, int n) {
  assert(pos >= 0 && pos <= Length());
  pos = std::clamp(pos, 0, Length());
  if (n < 0 || n > Length() - pos) n = Length() - pos;
  if (n == 0) return 0;
  // A break goes whole or stays whole.
  const int end = SRBreakBoundary(m_text, pos + n, SRBreakSide::After);
  // end was taken from the original pos, so moving pos back only widens the range: in "a\r\nb",
  // Delete(2, 1) removes positions 1 and 2 and answers 2.
  pos = SRBreakBoundary(m_text, pos, SRBreakSide::Before);
  n = end - pos;

  const int first = FindLine(pos);
  const int para = m_lines[first].para;
  const int last = FindLine(pos + n);
  const int merged = m_lines[last].para - para;
  // Has to be asked before para is pushed to m_dirty, which makes ExtentCurrent answer false.
  const bool oneLine = merged == 0 && ExtentCurrent();
  const int oldRight = oneLine ? LineRight(first) : 0;
  m_dirty.push_back(para);

  m_text.erase(static_cast<std::size_t>(pos), static_cast<std::size_t>(n));
  for (int i = pos + n - 1; i >= pos; --i) m_chars[i].attr->Release();
  m_chars.erase(static_cast<std::size_t>(pos), static_cast<std::size_t>(n));

  m_lines.erase(m_lines.begin() + first + 1, m_lines.begin() + last + 1);
  for (auto it = m_lines.begin() + first + 1; it != m_lines.end(); ++it) {
    it->para -= merged;
    it->start -= n;
  }
  for (int p = para + 1; p <= para + merged; ++p) m_paras[p].format->Release();
  m_paras.erase(m_paras.begin() + para + 1, m_paras.begin() + para + merged + 1);
  for (auto it = m_paras.begin() + para + 1; it != m_paras.end(); ++it) it->start -= n;

  m_bChanged = true;
  const int oldHeight = m_lines[first].height;
  LayoutParagraph(para);
  if (!oneLine) {
    UpdateExtent();
    return n;
  }
  // Takes off the entry pushed above; m_dirty was empty before it, so the next edit finds the
  // extent current again.
  m_dirty.pop_back();
  UpdateExtentAfter(first, oldRight, oldHeight);
  return n;
}

// Cells never get m_typing itself, which changes in place, but its match in the cache, added when
// there is none. The caller takes the references for its cells.
CSRTextAttr* CSRTextBlock::SharedTypingAttr() {
  CSRFormatCache& cache = CSRFormatCache::Instance();
  if (CSRTextAttr* shared = cache.FindAttr(m_typing)) return shared;
  return cache.AddAttr(m_typing);
}

void CSRTextBlock::SetOptions(unsigned options) {
  m_dwOptions = options;
  MarkAllDirty();
}

bool CSRTextBlock::SetDefaultCharFormat(const CHARFORMATW& cf) {
  m_typing.ApplyCharFormat(cf);
  m_typing.UpdateMetrics();
  // The width of '.' becomes the block's one character width. UpdateMetrics has just emptied the
  // width map, so it is measured in the new font.
  const int width = m_typing.CharWidth(u'.');
  if (width != m_nCharWidth || m_lines[0].height != m_typing.m_nHeight) {
    m_nCharWidth = width;
    MarkAllDirty();
    LayoutDirty();
  }
  return true;
}

bool CSRTextBlock::SetCharFormat(int pos, int n, const CHARFORMATW& cf) {
  if (cf.dwMask == 0) return false;
  pos = std::clamp(pos, 0, Length());
  n = std::clamp(n, 0, Length() - pos);
  if (n == 0) return true;

  // Both sides of each pair keep an extra reference during the call, so that
  // no attribute is freed (and its address reused) while the map names it.
  CSRFormatCache& cache = CSRFormatCache::Instance();
  std::map<CSRTextAttr*, CSRTextAttr*> derived;
  // Neighbours mostly share their attribute: the last pair is tried first,
  // and the references of a stretch of one pair move in one step.
  CSRTextAttr* lastOld = nullptr;
  CSRTextAttr* lastNew = nullptr;
  int moved = 0;
  // Moves the pending references in one step; the first call finds moved at 0 and does not touch
  // the null pointers.
  const auto moveReferences = [&] {
    if (moved == 0) return;
    lastNew->AddRef(moved);
    lastOld->Release(moved);
    moved = 0;
  };
  bool measuresChanged = false;
  for (int i = pos; i < pos + n; ++i) {
    SRCHARINFO& slot = m_chars[i];
    CSRTextAttr* old = slot.attr;
    if (old != lastOld) {
      moveReferences();
      auto [it, added] = derived.try_emplace(old, nullptr);
      if (added) {
        it->second = cache.DeriveAttr(*old, cf);
        old->AddRef();
        it->second->AddRef();
        measuresChanged = measuresChanged || !SameMeasures(*old, *it->second);
      }
      lastOld = old;
      lastNew = it->second;
    }
    if (lastNew == old) continue;
    ++moved;
    slot.attr = lastNew;
  }
  moveReferences();
  for (auto [old, replacement] : derived) {
    replacement->Release();
    old->Release();
  }

  if (measuresChanged) {
    const int lastPara = m_lines[FindLine(pos + n - 1)].para;
    for (int p = m_lines[FindLine(pos)].para; p <= lastPara; ++p) m_dirty.push_back(p);
    LayoutDirty();
  }
  return true;
}

// Works on the whole block: only the first tab stop is used, as a tab size in characters. At 96
// pixels per inch a stop of 480 twips is 32 pixels, which at a character width of 8 gives 4. A
// stop narrower than one character is ignored, and the answer is still true.
bool CSRTextBlock::SetParaFormat(int, int, const PARAFORMAT& pf) {
  if (pf.dwMask == 0) return false;
  if (!(pf.dwMask & PFM_TABSTOPS) || pf.cTabCount <= 0 || m_nCharWidth <= 0) return true;
  const int stop = static_cast<int>(static_cast<long long>(pf.rgxTabs[0]) *
                                    CSRFormatCache::Instance().LogPixelsX() / 1440);
  const int tabSize = stop / m_nCharWidth;
  if (tabSize > 0 && tabSize != m_nTabSize) {
    m_nTabSize = tabSize;
    MarkAllDirty();
    LayoutDirty();
  }
  return true;
}

int CSRTextBlock::FindLine(int pos) const {
  const auto first = m_lines.begin();
  const auto last = m_lines.end() - 1;  // the sentinel is no line of its own
  const auto after = std::upper_bound(first + 1, last, pos,
                                      [](int p, const SRLINEINFO& line) { return p < line.start; });
  return static_cast<int>(after - first) - 1;
}

// Answers the attribute of the character before pos, but at the start of a paragraph that of the
// character at pos, so no format carries over from the previous line. From the end of the text on
// it is the typing attribute. No reference is added for the caller.
CSRTextAttr* CSRTextBlock::AttributeAt(int pos) {
  if (m_text.empty() || pos >= Length()) return &m_typing;
  if (pos <= 0 || CharAt(pos - 1) == u'\n') return m_chars[std::max(pos, 0)].attr;
  return m_chars[pos - 1].attr;
}

std::u16string_view CSRTextBlock::Text() const {
  const std::span<const char16_t> text = m_text.contiguous();
  return {text.data(), text.size()};
}
