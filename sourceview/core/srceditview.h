#pragma once

#include "base/core/pvtypes.h"
#include "sourceview/core/srceditcore.h"
#include "sourceview/layout/srceditmeasure.h"
#include "sourceview/layout/srceditpitchfont.h"

#include <functional>
#include <memory>
#include <utility>

class SrcEditBuffer;
class SrcEditNotifications;

// The editor of a buffer with its fixed-pitch font, with or without a
// window: the window sets the font's metrics and paints what the core says.
class SrcEditView {
public:
  explicit SrcEditView(SrcEditBuffer& buffer, SrcEditNotifications* host = nullptr);
  SrcEditView(const SrcEditView&) = delete;
  SrcEditView& operator=(const SrcEditView&) = delete;
  // Tells the window showing it that the editor goes.
  ~SrcEditView();

  // What the window showing the editor runs when the editor goes first.
  void SetReleaseHandler(std::function<void()> handler) { released_ = std::move(handler); }

  SrcEditCore& Core() { return *core_; }
  const SrcEditCore& Core() const { return *core_; }
  SrcEditBuffer& Buffer() { return buffer_; }
  // The rows are laid out again in the new metrics, the selection kept.
  void SetFontMetrics(PVInt32 charWidth, PVInt32 ascent, PVInt32 descent);
  PVInt32 CharWidth() const { return columns_.CharWidth(); }
  PVInt32 LineHeight() const { return lineHeight_; }

private:
  SrcEditBuffer& buffer_;
  SrcEditPitchFont font_;
  SrcEditColumnTable columns_;
  SrcEditTextMeasurer measurer_{font_, columns_};
  PVInt32 lineHeight_ = 15;
  std::unique_ptr<SrcEditCore> core_;
  std::function<void()> released_;
};
