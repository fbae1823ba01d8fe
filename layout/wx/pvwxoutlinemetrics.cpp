/*
 * Asks Pango for a font's metrics and converts them to whole pixels for drawing underlines and
 * strikeouts. The font's native description goes to one shared measuring context, and the em
 * height is worked out from the same description to find the internal leading. An invalid font, a
 * missing description or a line thickness that is not positive gives no metrics.
 */
#include "layout/wx/pvwxoutlinemetrics.h"

#include <wx/font.h>
#include <wx/fontutil.h>

#include <pango/pangocairo.h>

#include <algorithm>
#include <memory>

namespace {

// Rounds to the nearest pixel, at 1024 units each: 1536 units give 2.
PVInt32 pixels(int pangoUnits) { return PVInt32(PANGO_PIXELS(pangoUnits)); }

PangoContext* measuringContext() {
  // One context for the process: the metrics depend on the font alone.
  static PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
  return context;
}

// The font's size in pixels at the resolution the metrics are given in.
PVInt32 emPixels(const PangoFontDescription* description) {
  const int size = pango_font_description_get_size(description);
  if (pango_font_description_get_size_is_absolute(description)) return pixels(size);
  const double dpi = pango_cairo_font_map_get_resolution(PANGO_CAIRO_FONT_MAP(pango_cairo_font_map_get_default()));
  // The size is in points here, times PANGO_SCALE: 11 points at 96 dpi are 14.67 pixels, which
  // gives 15.
  return PVInt32(double(size) / PANGO_SCALE * dpi / 72.0 + 0.5);
}

}  // namespace

std::optional<PVDecorationMetrics> pvWxOutlineMetrics(const wxFont& font) {
  if (!font.IsOk()) return std::nullopt;
  const wxNativeFontInfo* info = font.GetNativeFontInfo();
  if (!info || !info->description) return std::nullopt;
  // The deleter drops the reference on every way out, the early returns included.
  std::unique_ptr<PangoFontMetrics, decltype(&pango_font_metrics_unref)> metrics(
      pango_context_get_metrics(measuringContext(), info->description, nullptr), &pango_font_metrics_unref);
  if (!metrics) return std::nullopt;
  const int underlineSize = pango_font_metrics_get_underline_thickness(metrics.get());
  const int strikeoutSize = pango_font_metrics_get_strikethrough_thickness(metrics.get());
  // The test is on the unrounded units, so a thin line of 300 units passes and is raised from 0 to
  // 1 pixel below.
  if (underlineSize <= 0 || strikeoutSize <= 0) return std::nullopt;
  PVDecorationMetrics result;
  result.ascent = pixels(pango_font_metrics_get_ascent(metrics.get()));
  const PVInt32 descent = pixels(pango_font_metrics_get_descent(metrics.get()));
  // An ascent of 14 and a descent of 4 over an em of 15 leave a leading of 3.
  const PVInt32 emHeight = emPixels(info->description);
  // The cell's height beyond the em, which the overlines sit below.
  result.internalLeading = emHeight > 0 ? std::max<PVInt32>(0, result.ascent + descent - emHeight) : 0;
  // Pango counts both positions upwards from the baseline, so an underline below it is negative.
  result.underscorePosition = pixels(pango_font_metrics_get_underline_position(metrics.get()));
  result.underscoreSize = std::max<PVInt32>(1, pixels(underlineSize));
  result.strikeoutPosition = pixels(pango_font_metrics_get_strikethrough_position(metrics.get()));
  result.strikeoutSize = std::max<PVInt32>(1, pixels(strikeoutSize));
  return result;
}
