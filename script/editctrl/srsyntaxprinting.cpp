/*
 * Prints the text page by page and remembers where the pages found so far start. BeginPrinting
 * must come first: it enters page 1 at position 0, and PrintPage refuses a page whose start is not
 * known. Printing the last known page adds the start of the next one, and PaginateTo repeats this
 * on a device that draws nothing to reach a later page.
 */
#include "script/editctrl/srsyntaxeditctrl.h"

#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"
#include "resources/pvresources.h"

namespace {

// Lays pages out without drawing them.
class CSRLayoutOnlyDevice : public ISRPrintDevice {
public:
  explicit CSRLayoutOnlyDevice(const ISRPrintDevice& device) : m_device(device) {}
  // The real device's resolution is passed on, so that the layout matches the one used for
  // drawing.
  int LogPixelsX() const override { return m_device.LogPixelsX(); }
  int LogPixelsY() const override { return m_device.LogPixelsY(); }
  void PaintTextBlock(const CSRTextBlock&, const SRRect&, SRPoint) override {}

private:
  const ISRPrintDevice& m_device;
};

}  // namespace

void CSRSyntaxEditCtrl::BeginPrinting() {
  m_pageStarts.assign(1, 0);
  m_nLastPage = 0;
}

FORMATRANGE CSRSyntaxEditCtrl::PageRange(ISRPrintDevice& device, int start) const {
  FORMATRANGE fr;
  fr.hdc = fr.hdcTarget = &device;
  fr.rcPage = {0, 0, kPageWidth, kPageHeight};
  fr.rc = {m_printMargins.left, m_printMargins.top, kPageWidth - m_printMargins.right,
           kPageHeight - m_printMargins.bottom};
  fr.chrg = {start, -1};
  return fr;
}

bool CSRSyntaxEditCtrl::PrintPage(ISRPrintDevice& device, int page) {
  if (page < 1 || page > KnownPages()) return false;
  const int start = m_pageStarts[static_cast<std::size_t>(page - 1)];
  FORMATRANGE fr = PageRange(device, start);
  const int next = FormatRange(&fr, true);
  const int length = GetTextLength();
  // This test must come before the one for no progress: an empty text gives next, start and length
  // 0, which is a finished page 1 and not a lack of room.
  if (next >= length) {
    m_nLastPage = page;
    return true;
  }
  // A page that takes no line would be printed again and again.
  if (next <= start) {
    const std::u16string text(pvResourceString(kNoRoomMessage).value_or(u""));
    pvUserInterface().ShowMessageBox(text, u"", pvmb::kOk | pvmb::kIconWarning);
    return false;
  }
  // Printing page 2 again when five are known must not enter its end as the start of page 6.
  if (page == KnownPages()) m_pageStarts.push_back(next);
  return true;
}

bool CSRSyntaxEditCtrl::PaginateTo(ISRPrintDevice& device, int page) {
  CSRLayoutOnlyDevice layout(device);
  while (KnownPages() < page && m_nLastPage == 0) {
    const int known = KnownPages();
    if (!PrintPage(layout, known) || KnownPages() == known) break;
  }
  return KnownPages() >= page;
}
