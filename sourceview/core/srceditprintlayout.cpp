/*
 * Divides a printed page into rectangles and derives how many lines and columns fit. ComputeLayout
 * reads the stored margins and the header and footer texts, so a change to them takes effect only
 * at the next call.
 */
#include "sourceview/core/srceditprintlayout.h"

#include "sourceview/core/srceditmargin.h"

#include <algorithm>
#include <cmath>
#include <utility>

void SrcEditPrintLayout::SetHeaderFooter(PageLine header, PageLine footer) {
  header_ = std::move(header);
  footer_ = std::move(footer);
}

void SrcEditPrintLayout::ComputeLayout(const SrcEditPrintDevice& device, PVInt32 lineCount, bool lineNumbers) {
  const auto pixels = [](double inches, PVInt32 dpi) { return PVInt32(std::lround(inches * dpi)); };
  textLineHeight_ = std::max(1, device.textLineHeight);
  body_ = {device.page.left + pixels(settings_.left, device.dpiX), device.page.top + pixels(settings_.top, device.dpiY),
           device.page.right - pixels(settings_.right, device.dpiX),
           device.page.bottom - pixels(settings_.bottom, device.dpiY)};
  // One character beyond the digits sets the numbers off from the text: 1200 lines take 4 + 1 = 5
  // character widths.
  const PVInt32 numberWidth = lineNumbers ? (pvDecimalDigits(lineCount) + 1) * device.charWidth : 0;
  numbers_ = {body_.left, body_.top, body_.left + numberWidth, body_.bottom};
  const PVInt32 gap = textLineHeight_ * 3 / 2;
  text_ = {numbers_.right, body_.top, body_.right, body_.bottom};
  headerRect_ = footerRect_ = {};
  if (HasHeader()) {
    headerRect_ = {numbers_.right, body_.top, body_.right, body_.top + device.headerLineHeight};
    text_.top = headerRect_.bottom + gap;
  }
  if (HasFooter()) {
    footerRect_ = {numbers_.right, body_.bottom - device.headerLineHeight, body_.right, body_.bottom};
    text_.bottom = footerRect_.top - gap;
  }
  // This has to follow the header and footer steps, which shorten the text area, so that the
  // number column spans the same height.
  numbers_.top = text_.top, numbers_.bottom = text_.bottom;
  // A partly fitting line is dropped, but the count stays at least 1 even when the margins leave
  // no height.
  linesPerPage_ = std::max(1, (text_.bottom - text_.top) / textLineHeight_);
  columnsPerLine_ = std::max(1, (text_.right - text_.left) / std::max(1, device.charWidth));
}
