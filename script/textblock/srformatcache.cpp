/*
 * Keeps the lists of shared attributes and paragraph formats, deletes what they hold, and lends
 * out one measuring device. DeriveAttr joins the steps: it changes a copy of a format, searches
 * for it with FindAttr and calls AddAttr only on a miss. The two Add methods do not look for
 * duplicates themselves.
 */
#include "script/textblock/srformatcache.h"

#include "script/textblock/srparaformat.h"
#include "script/textblock/srtextattr.h"

#include <algorithm>
#include <cstring>

namespace {

template <class T>
void Unlist(std::vector<T*>& list, T* item) {
  const auto found = std::find(list.begin(), list.end(), item);
  if (found == list.end()) return;
  list.erase(found);
  delete item;
}

}  // namespace

CSRFormatCache& CSRFormatCache::Instance() {
  static CSRFormatCache cache;
  return cache;
}

CSRFormatCache::CSRFormatCache() : m_measurer(std::make_unique<CSRFixedFontMeasurer>()) {}

CSRFormatCache::~CSRFormatCache() {
  // With the device gone first, LockDC returns null to anything the deletions below may run.
  m_measurer.reset();
  for (CSRTextAttr* attr : m_attrs) delete attr;
  for (CSRParaFormat* format : m_paraFormats) delete format;
}

CSRTextAttr* CSRFormatCache::FindAttr(const CSRTextAttr& attr) const {
  const auto found = std::find_if(m_attrs.rbegin(), m_attrs.rend(), [&](const CSRTextAttr* listed) {
    return std::memcmp(&listed->m_cf, &attr.m_cf, sizeof attr.m_cf) == 0;
  });
  return found == m_attrs.rend() ? nullptr : *found;
}

CSRTextAttr* CSRFormatCache::AddAttr(const CSRTextAttr& attr) {
  auto added = std::make_unique<CSRTextAttr>();
  added->CopyFrom(attr);
  // The unique_ptr still owns the object here, so it is freed if the list cannot grow.
  m_attrs.push_back(added.get());
  return added.release();
}

CSRParaFormat* CSRFormatCache::AddParaFormat(const CSRParaFormat& format) {
  auto added = std::make_unique<CSRParaFormat>(format);
  // The copy brought along the source's count, but nobody refers to the new entry yet.
  added->m_nRefs = 0;
  m_paraFormats.push_back(added.get());
  return added.release();
}

CSRTextAttr* CSRFormatCache::DeriveAttr(const CSRTextAttr& base, const CHARFORMATW& cf) {
  // The format alone decides a hit; measurements and widths are copied only
  // for a new attribute.
  CSRTextAttr derived;
  std::memcpy(&derived.m_cf, &base.m_cf, sizeof derived.m_cf);
  derived.ApplyCharFormat(cf);
  if (CSRTextAttr* hit = FindAttr(derived)) return hit;
  // The changed format is set aside and put back, so that it stands whatever CopyFrom brings over
  // from base.
  const CHARFORMATW format = derived.m_cf;
  derived.CopyFrom(base);
  derived.m_cf = format;
  CSRTextAttr* added = AddAttr(derived);
  if (cf.dwMask & CFM_FONT_METRICS) added->UpdateMetrics();
  return added;
}

// Call UnlockDC only after a non-null result; otherwise it would release the device while another
// caller holds it.
ISRFontMeasurer* CSRFormatCache::LockDC() {
  if (m_bDCInUse || !m_measurer) return nullptr;
  m_bDCInUse = true;
  return m_measurer.get();
}

void CSRFormatCache::UnlockDC() { m_bDCInUse = false; }

void CSRFormatCache::SetMeasurer(std::unique_ptr<ISRFontMeasurer> measurer) {
  // This destroys the previous device, so no pointer obtained from LockDC may still be in use.
  m_measurer = std::move(measurer);
}

void CSRFormatCache::Remove(CSRTextAttr* attr) { Unlist(m_attrs, attr); }

void CSRFormatCache::Remove(CSRParaFormat* format) { Unlist(m_paraFormats, format); }
