/*
 * Measures fonts by selecting them into a memory DC that lives as long as the measurer, and
 * supplies the resolution the format cache reports. The painter builds its fonts with the same
 * MakeFont, so both turn a LOGFONTW into a font alike.
 */
#include "script/wx/srwxfontmeasurer.h"

#include "platform/wx/pvwxtext.h"
#include "script/textblock/srformatcache.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/font.h>

#include <cstdlib>
#include <string_view>

struct CSRWxFontMeasurer::Context {
  // Declared before the DC, which selects it: members are destroyed in reverse, so the DC goes
  // first.
  wxBitmap bitmap{1, 1};
  wxMemoryDC dc{bitmap};
};

CSRWxFontMeasurer::CSRWxFontMeasurer() : m_context(std::make_unique<Context>()) {
  const wxSize ppi = m_context->dc.GetPPI();
  // A resolution reported as zero leaves the default of 96.
  if (ppi.x > 0) m_nLogPixelsX = ppi.x;
  if (ppi.y > 0) m_nLogPixelsY = ppi.y;
}

CSRWxFontMeasurer::~CSRWxFontMeasurer() = default;

wxFont CSRWxFontMeasurer::MakeFont(const LOGFONTW& lf) {
  // The sign of lfHeight is ignored: -16 and 16 both give 16 pixels.
  wxFontInfo info = lf.lfHeight == 0 ? wxFontInfo() : wxFontInfo(wxSize(0, std::abs(lf.lfHeight)));
  const std::u16string_view face(lf.lfFaceName);
  if (!face.empty()) info.FaceName(pvToWx(face));
  info.Bold(lf.lfWeight >= 600).Italic(lf.lfItalic != 0).Underlined(lf.lfUnderline != 0)
      .Strikethrough(lf.lfStrikeOut != 0);
  return wxFont(info);
}

SRFontMetrics CSRWxFontMeasurer::Measure(const LOGFONTW& font) {
  wxMemoryDC& dc = m_context->dc;
  dc.SetFont(MakeFont(font));
  wxCoord width = 0, height = 0, descent = 0;
  dc.GetTextExtent("x", &width, &height, &descent);
  dc.SetFont(wxNullFont);
  // The second value is the ascent: 20 high with a descent of 4 gives 16.
  return {height, height - descent};
}

int CSRWxFontMeasurer::CharWidth(const LOGFONTW& font, char16_t ch) {
  wxMemoryDC& dc = m_context->dc;
  dc.SetFont(MakeFont(font));
  const wxSize extent = dc.GetTextExtent(pvToWx(std::u16string_view(&ch, 1)));
  dc.SetFont(wxNullFont);
  return extent.x;
}

void CSRWxFontMeasurer::Install() {
  // The static's initialiser runs once, so later calls keep the measurer already installed.
  static const bool installed = [] {
    CSRFormatCache::Instance().SetMeasurer(std::make_unique<CSRWxFontMeasurer>());
    return true;
  }();
  (void)installed;
}
