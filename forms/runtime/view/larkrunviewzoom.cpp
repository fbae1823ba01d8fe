// The run view's zoom steps and the mapping of a printed form.
#include "forms/framework/viewobs/larkviewob.h"
#include "forms/runtime/view/larkrunview.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr PVInt32 kUnzoomed = 100;
// 32,768 device units at 100 per cent.
constexpr PVInt32 kLargestSideTimesZoom = 32768 * 100;

}  // namespace

PVInt32 CLarkRunView::GetNextZoom(PVInt32 zoom) const {
  if (m_zoomSteps.size() < 2) return kUnzoomed;
  const auto found = std::find_if(m_zoomSteps.begin(), m_zoomSteps.end(), [zoom](PVInt32 step) { return step >= zoom; });
  if (found == m_zoomSteps.end() || found + 1 == m_zoomSteps.end()) return m_zoomSteps.back();
  return *(found + 1);
}

PVInt32 CLarkRunView::GetPreviousZoom(PVInt32 zoom) const {
  if (m_zoomSteps.size() < 2) return kUnzoomed;
  const auto found = std::find_if(m_zoomSteps.rbegin(), m_zoomSteps.rend(), [zoom](PVInt32 step) { return step <= zoom; });
  if (found == m_zoomSteps.rend() || found + 1 == m_zoomSteps.rend()) return m_zoomSteps.front();
  return *(found + 1);
}

PVInt32 CLarkRunView::GetMinZoom() const { return m_zoomSteps.size() < 2 ? kUnzoomed : m_zoomSteps.front(); }

PVInt32 CLarkRunView::GetMaxZoom() const {
  if (m_zoomSteps.size() < 2) return kUnzoomed;
  const PVInt32 last = m_zoomSteps.back();
  const PVInt32 side = m_pViewOb ? std::max(m_pViewOb->m_nScrollWidth, m_pViewOb->m_nScrollHeight) : 0;
  if (side <= 0) return last;
  const PVInt32 largest = kLargestSideTimesZoom / side;
  if (largest >= last) return last;
  const PVInt32 unit = largest < 200 ? 25 : largest >= 500 ? 100 : 50;
  return largest / unit * unit;
}

LarkPrintMapping LarkMapForPrinting(LarkSize printerDpi, LarkSize screenDpi, double scale) {
  const auto scaled = [scale](PVInt32 dpi) { return PVInt32(std::floor(dpi * scale + 0.5)); };
  return {screenDpi, {scaled(printerDpi.cx), scaled(printerDpi.cy)}};
}
