/*
 * Fills PARAFORMAT records from a shared paragraph format and counts its references; dropping the
 * last one hands the object to the format cache for removal.
 */
#include "script/textblock/srparaformat.h"

#include "script/textblock/srformatcache.h"

#include <cstring>

namespace {

std::uint16_t AlignmentOf(int align) {
  switch (align) {
    case 1: return PFA_CENTER;
    case 2: return PFA_RIGHT;
    default: return PFA_LEFT;
  }
}

}  // namespace

void CSRParaFormat::Clear() { *this = CSRParaFormat{}; }

void CSRParaFormat::GetParaFormat(PARAFORMAT& pf) const {
  std::memset(&pf, 0, sizeof pf);
  pf.cbSize = sizeof pf;
  pf.dwMask = PFM_STARTINDENT | PFM_RIGHTINDENT | PFM_OFFSET | PFM_ALIGNMENT |
              PFM_TABSTOPS | PFM_NUMBERING;
  pf.wAlignment = AlignmentOf(m_nAlign);
  pf.dxStartIndent = m_nFirst;
  // Relative to the first line: m_nLeft 300 with m_nFirst 100 gives 200, and a deeper first line
  // gives a negative offset.
  pf.dxOffset = m_nLeft - m_nFirst;
  pf.dxRightIndent = m_nRight;
}

int CSRParaFormat::AddRef(int n) { return m_nRefs += n; }

int CSRParaFormat::Release(int n) {
  m_nRefs -= n;
  if (m_nRefs > 0) return m_nRefs;
  CSRFormatCache::Instance().Remove(this);
  return 0;
}
