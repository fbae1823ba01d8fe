#pragma once

#include "script/textblock/srrichformats.h"

// What layout needs to know of a font: line height and ascent in document
// units (the font's height field is already in those units when asked).
struct SRFontMetrics {
  int nHeight = 0;
  int nAscent = 0;
};

// The measuring device of the format cache. The window library installs one
// over the real font system; the headless one below serves everything else.
class ISRFontMeasurer {
public:
  virtual ~ISRFontMeasurer() = default;
  virtual SRFontMetrics Measure(const LOGFONTW& font) = 0;
  virtual int CharWidth(const LOGFONTW& font, char16_t ch) = 0;
  virtual int LogPixelsX() const = 0;
  virtual int LogPixelsY() const = 0;
};

// Fixed metrics: every character is one cell of half the line height; a font
// of height 0 (the mapper's default size) is 16 units high. It counts its
// calls, so callers can tell whether something was measured again.
class CSRFixedFontMeasurer : public ISRFontMeasurer {
public:
  static constexpr int kDefaultHeight = 16;

  SRFontMetrics Measure(const LOGFONTW& font) override;
  int CharWidth(const LOGFONTW& font, char16_t ch) override;
  int LogPixelsX() const override { return 96; }
  int LogPixelsY() const override { return 96; }

  int MeasureCalls() const { return m_nMeasureCalls; }
  int WidthCalls() const { return m_nWidthCalls; }
  const LOGFONTW& LastFont() const { return m_lastFont; }

private:
  static int HeightOf(const LOGFONTW& font);

  int m_nMeasureCalls = 0;
  int m_nWidthCalls = 0;
  LOGFONTW m_lastFont{};
};
