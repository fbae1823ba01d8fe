#pragma once

#include "script/textblock/srfontmeasurer.h"

#include <memory>

class wxFont;

// Measures with the toolkit's fonts in a memory context of the screen.
class CSRWxFontMeasurer : public ISRFontMeasurer {
public:
  CSRWxFontMeasurer();
  ~CSRWxFontMeasurer() override;

  SRFontMetrics Measure(const LOGFONTW& font) override;
  int CharWidth(const LOGFONTW& font, char16_t ch) override;
  int LogPixelsX() const override { return m_nLogPixelsX; }
  int LogPixelsY() const override { return m_nLogPixelsY; }

  // A font of lf's face, weight and effects, |lfHeight| pixels high (0: the
  // toolkit's default size).
  static wxFont MakeFont(const LOGFONTW& lf);

  // Installs one in the format cache, once.
  static void Install();

private:
  struct Context;
  std::unique_ptr<Context> m_context;
  int m_nLogPixelsX = 96;
  int m_nLogPixelsY = 96;
};
