#pragma once

#include "script/textblock/srrichformats.h"

#include <map>

// One distinct character format, shared by every character slot that points
// to it (each slot holds one reference). Shared attributes live in the format
// cache and are never changed in place; a text block's typing attribute is
// the one kind that is embedded and changed directly.
class CSRTextAttr {
public:
  CSRTextAttr();
  CSRTextAttr(const CSRTextAttr&) = delete;
  CSRTextAttr& operator=(const CSRTextAttr&) = delete;

  // Copies format, measurements and width cache; the copy has no references.
  void CopyFrom(const CSRTextAttr& other);
  void ApplyCharFormat(const CHARFORMATW& cf);
  // The height stays in (negative) twips; callers scale it.
  void GetLogFont(LOGFONTW& lf) const;
  // Measures height and ascent again and forgets the widths.
  void UpdateMetrics();
  int CharWidth(char16_t ch);

  int AddRef(int n = 1);
  // At 0 or below a listed attribute is taken off the cache and deleted.
  int Release(int n = 1);

  CHARFORMATW m_cf;
  int m_nHeight = 0;
  int m_nAscent = 0;
  std::map<char16_t, int> m_widths;
  int m_nRefs = 0;

private:
  LOGFONTW MeasuringFont() const;
};
