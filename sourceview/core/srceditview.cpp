/*
 * Joins a buffer, its font measurement and the editing core, and keeps them in step when the font
 * changes.
 */
#include "sourceview/core/srceditview.h"

#include <algorithm>

SrcEditView::SrcEditView(SrcEditBuffer& buffer, SrcEditNotifications* host) : buffer_(buffer) {
  columns_.Build(10);
  core_ = std::make_unique<SrcEditCore>(buffer_, measurer_, host);
  core_->SetLineHeight(lineHeight_);
}

SrcEditView::~SrcEditView() {
  if (released_) released_();
}

void SrcEditView::SetFontMetrics(PVInt32 charWidth, PVInt32 ascent, PVInt32 descent) {
  charWidth = std::max(1, charWidth);
  font_.SetMetrics(charWidth, ascent, descent);
  columns_.Build(charWidth);
  lineHeight_ = std::max(1, ascent + descent);
  // Read before the core starts over and put back last; lines and offsets hold in whatever metrics
  // follow.
  const SrcEditRange selection = core_->GetSelection();
  core_->SetLineHeight(lineHeight_);
  core_->Initialise();
  core_->SetSelection(selection);
}
