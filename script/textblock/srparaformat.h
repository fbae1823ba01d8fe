#pragma once

#include "script/textblock/srrichformats.h"

// One distinct paragraph format, shared by the paragraph records that point to
// it. The text blocks create theirs all zero: lines start at 0, left aligned.
class CSRParaFormat {
public:
  void Clear();
  void GetParaFormat(PARAFORMAT& pf) const;

  int AddRef(int n = 1);
  // At 0 or below a listed format is taken off the cache and deleted.
  int Release(int n = 1);

  int m_nLeft = 0;
  int m_nRight = 0;
  int m_nFirst = 0;
  int m_nAlign = 0;  // 0 left, 1 centre, 2 right
  int m_nRefs = 0;
};
