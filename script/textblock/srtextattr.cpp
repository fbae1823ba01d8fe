/*
 * Merges character formats into an attribute, turns them into a logical font and measures that
 * font through the format cache's measuring device. ApplyCharFormat changes only the format, so
 * UpdateMetrics has to follow before heights or widths are used. CharWidth measures a character on
 * first use and then answers from the map until UpdateMetrics or CopyFrom replaces its contents.
 * References are counted here, while removal at zero is left to the cache.
 */
#include "script/textblock/srtextattr.h"

#include "script/textblock/srformatcache.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <iterator>

namespace {

// A 96th of an inch in twips (1440 / 96): a height of 180 twips is measured as 12 units.
constexpr int kTwipsPerUnit = 15;

struct EffectFlag {
  std::uint32_t mask;
  std::uint32_t effect;
};

constexpr EffectFlag kToggledEffects[] = {
    {CFM_BOLD, CFE_BOLD},
    {CFM_ITALIC, CFE_ITALIC},
    {CFM_STRIKEOUT, CFE_STRIKEOUT},
    {CFM_UNDERLINE, CFE_UNDERLINE},
};

void CopyEffect(std::uint32_t& effects, std::uint32_t bit, std::uint32_t from) {
  effects = (effects & ~bit) | (from & bit);
}

// Copies up to and with the terminator; the bytes after it stay as they were.
void CopyFace(char16_t* to, const char16_t* from) {
  for (int i = 0; i < SR_LF_FACESIZE; ++i) {
    to[i] = from[i];
    if (from[i] == u'\0') return;
  }
  // Reached only when none of the 32 units is a terminator; the last one is given up for it.
  to[SR_LF_FACESIZE - 1] = u'\0';
}

// Holds the cache's measuring device for one measurement.
class DCLock {
public:
  DCLock() : m_cache(CSRFormatCache::Instance()), m_device(m_cache.LockDC()) {
    assert(m_device && "measuring while the measuring device is taken");
  }
  ~DCLock() {
    if (m_device) m_cache.UnlockDC();
  }
  DCLock(const DCLock&) = delete;
  DCLock& operator=(const DCLock&) = delete;
  ISRFontMeasurer* operator->() const { return m_device; }
  explicit operator bool() const { return m_device != nullptr; }

private:
  // Must stay declared before m_device, whose initialiser calls LockDC through it.
  CSRFormatCache& m_cache;
  ISRFontMeasurer* m_device;
};

}  // namespace

CSRTextAttr::CSRTextAttr() : m_cf(SRMakeCharFormat()) {}

void CSRTextAttr::CopyFrom(const CSRTextAttr& other) {
  m_nRefs = 0;
  if (&other == this) return;
  std::memcpy(&m_cf, &other.m_cf, sizeof m_cf);
  m_nHeight = other.m_nHeight;
  m_nAscent = other.m_nAscent;
  m_widths = other.m_widths;
}

// Overwrites only what cf.dwMask names; the masks add up, so fields set earlier stay valid.
// m_nHeight, m_nAscent and m_widths still describe the old font afterwards.
void CSRTextAttr::ApplyCharFormat(const CHARFORMATW& cf) {
  m_cf.dwMask |= cf.dwMask;
  for (const EffectFlag& flag : kToggledEffects) {
    if (cf.dwMask & flag.mask) CopyEffect(m_cf.dwEffects, flag.effect, cf.dwEffects);
  }
  if (cf.dwMask & CFM_SIZE) m_cf.yHeight = cf.yHeight;
  if (cf.dwMask & CFM_FACE) {
    CopyFace(m_cf.szFaceName, cf.szFaceName);
    m_cf.bPitchAndFamily = cf.bPitchAndFamily;
  }
  if (cf.dwMask & CFM_CHARSET) m_cf.bCharSet = cf.bCharSet;
  if (cf.dwMask & CFM_COLOR) {
    m_cf.crTextColor = cf.crTextColor;
    CopyEffect(m_cf.dwEffects, CFE_AUTOCOLOR, cf.dwEffects);
  }
  if (cf.dwMask & CFM_OFFSET) m_cf.yOffset = cf.yOffset;
}

void CSRTextAttr::GetLogFont(LOGFONTW& lf) const {
  std::memset(&lf, 0, sizeof lf);
  const std::uint32_t mask = m_cf.dwMask;
  const std::uint32_t effects = m_cf.dwEffects;
  if (mask & CFM_BOLD) lf.lfWeight = (effects & CFE_BOLD) ? 700 : 400;
  if (mask & CFM_ITALIC) lf.lfItalic = (effects & CFE_ITALIC) ? 1 : 0;
  if (mask & CFM_UNDERLINE) lf.lfUnderline = (effects & CFE_UNDERLINE) ? 1 : 0;
  if (mask & CFM_STRIKEOUT) lf.lfStrikeOut = (effects & CFE_STRIKEOUT) ? 1 : 0;
  // A negative lfHeight asks for a character height rather than a cell height.
  if (mask & CFM_SIZE) lf.lfHeight = -m_cf.yHeight;
  if (mask & CFM_FACE) {
    std::copy(std::begin(m_cf.szFaceName), std::end(m_cf.szFaceName), lf.lfFaceName);
    lf.lfPitchAndFamily = m_cf.bPitchAndFamily;
  }
  if (mask & CFM_CHARSET) lf.lfCharSet = m_cf.bCharSet;
}

LOGFONTW CSRTextAttr::MeasuringFont() const {
  LOGFONTW lf;
  GetLogFont(lf);
  lf.lfHeight /= kTwipsPerUnit;
  return lf;
}

// Without the device the widths are gone, but height and ascent keep their last values.
void CSRTextAttr::UpdateMetrics() {
  const DCLock device;
  m_widths.clear();
  if (!device) return;
  const SRFontMetrics metrics = device->Measure(MeasuringFont());
  m_nHeight = metrics.nHeight;
  m_nAscent = metrics.nAscent;
}

int CSRTextAttr::CharWidth(char16_t ch) {
  if (const auto hit = m_widths.find(ch); hit != m_widths.end()) return hit->second;
  const DCLock device;
  // The 0 is not stored, so a later call measures again.
  if (!device) return 0;
  const int width = device->CharWidth(MeasuringFont(), ch);
  m_widths.emplace(ch, width);
  return width;
}

int CSRTextAttr::AddRef(int n) { return m_nRefs += n; }

int CSRTextAttr::Release(int n) {
  m_nRefs -= n;
  if (m_nRefs > 0) return m_nRefs;
  // Remove may delete this object, so no member is read after it.
  CSRFormatCache::Instance().Remove(this);
  return 0;
}
