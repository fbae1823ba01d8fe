#pragma once

#include "script/textblock/srchunkedarray.h"
#include "script/textblock/srrichformats.h"
#include "script/textblock/srtextattr.h"

#include <string>
#include <string_view>
#include <vector>

class CSRParaFormat;
struct SRFORMATRUNS;

// One character's cell. The CR and LF of a break carry the x where the
// paragraph's text ends; their width is not used.
struct SRCHARINFO {
  int x = 0;
  int width = 0;
  CSRTextAttr* attr = nullptr;  // holds one reference
};

// One line per paragraph, followed by a sentinel {length, paragraph count}.
struct SRLINEINFO {
  int start = 0;
  int para = 0;
  int height = 0;
  int ascent = 0;
};

// One entry per paragraph, followed by a sentinel {length}. Every entry, the
// sentinel included, holds a reference on the block's one format.
struct SRPARAINFO {
  int start = 0;
  CSRParaFormat* format = nullptr;
};

struct SRPoint {
  int x = 0;
  int y = 0;
  bool operator==(const SRPoint&) const = default;
};

struct SRRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const SRRect&) const = default;
};

// The text of a script editor control with one cell per character, its
// paragraphs (each ending in CR LF but the last) and their laid-out lines.
// Layout is fixed-pitch and incremental per paragraph, deferred in batches.
class CSRTextBlock {
public:
  static constexpr unsigned kFixedPitch = 1;
  static constexpr unsigned kScrollBars = 4;

  CSRTextBlock();
  virtual ~CSRTextBlock();
  CSRTextBlock(const CSRTextBlock&) = delete;
  CSRTextBlock& operator=(const CSRTextBlock&) = delete;

  virtual void Reset();
  virtual void MarkAllDirty();
  virtual void LayoutDirty();
  // Copies n characters from start (n < 0: to the end) with a NUL; FALSE and
  // an empty buffer when nothing fits or nothing is asked for.
  virtual bool CopyText(char16_t* buf, int size, int start, int n) const;

  // Line breaks of any kind (CR, LF, CR LF) enter as CR LF; positions and
  // counts are clamped to the text. Both answer the characters changed.
  int Insert(int pos, std::u16string_view text);
  int Delete(int pos, int n);
  void BeginBatch();
  void EndBatch();

  void SetOptions(unsigned options);
  bool SetDefaultCharFormat(const CHARFORMATW& cf);
  bool SetCharFormat(int pos, int n, const CHARFORMATW& cf);
  bool SetParaFormat(int pos, int n, const PARAFORMAT& pf);

  // The formats of n characters from start (n < 0: to the end) as runs;
  // FALSE when start lies at or beyond the end.
  virtual bool GetFormats(SRFORMATRUNS& runs, int start, int n);
  // Inserts text run by run, each with its format; answers the characters
  // inserted. The runs must fit the text (SRFORMATRUNS::FitsText).
  int InsertWithFormats(int pos, std::u16string_view text, const SRFORMATRUNS& runs);

  int FindLine(int pos) const;
  CSRTextAttr* AttributeAt(int pos);
  int GetLineCount() const { return static_cast<int>(m_lines.size()) - 1; }

  // Layout and hit-testing, in document units.
  void LayoutParagraph(int p);
  void UpdateExtent();
  int LineLeft(int line) const;
  int LineRight(int line) const;
  int LineTop(int line) const;
  SRPoint PosFromChar(int pos);
  int CharAtX(int x, int line);
  int HitTest(int x, int y);

  // The whole text in one piece: the first call after an edit copies the
  // text, so per-character readers use CharAt.
  std::u16string_view Text() const;
  char16_t CharAt(int pos) const { return m_text[static_cast<std::size_t>(pos)]; }
  int Length() const { return static_cast<int>(m_text.size()); }
  const SRChunkedArray<SRCHARINFO>& Chars() const { return m_chars; }
  const std::vector<SRLINEINFO>& Lines() const { return m_lines; }
  const std::vector<SRPARAINFO>& Paras() const { return m_paras; }
  const CSRTextAttr& Typing() const { return m_typing; }
  int TabSize() const { return m_nTabSize; }
  int CharWidth() const { return m_nCharWidth; }

  int m_cx = 1;
  int m_cy = 1;
  unsigned m_dwOptions = kFixedPitch;
  bool m_bChanged = false;

protected:
  CSRTextAttr m_typing;

private:
  int ParaCount() const { return static_cast<int>(m_paras.size()) - 1; }
  // The end of a paragraph's visible text: its next start less a final CR LF.
  int TextEnd(int nextStart) const;
  int InsertNormalised(int pos, std::u16string_view text);
  void InsertBreaks(int pos, std::u16string_view text, int line, int para);
  // Whether m_cx and m_cy are current, so that one line's change can adjust them.
  bool ExtentCurrent() const { return m_nBatch == 0 && m_dirty.empty(); }
  void UpdateExtentAfter(int line, int oldRight, int oldHeight);
  CSRTextAttr* SharedTypingAttr();
  void ReplaceParaFormat(CSRParaFormat* format);

  int m_nTabSize = 4;
  int m_nCharWidth = 0;
  SRChunkedArray<char16_t> m_text;
  SRChunkedArray<SRCHARINFO> m_chars;
  std::vector<SRLINEINFO> m_lines;
  std::vector<SRPARAINFO> m_paras;
  std::vector<int> m_dirty;  // paragraphs waiting for layout; repeats allowed
  int m_nBatch = 0;
};
