/*
 * Sets up an editor core over a text in a fixed geometry, with a window that records what it is
 * asked to do. Open has to come first in a test, because the caret helpers go through the buffer
 * and the core it creates.
 */
#pragma once

#include "layout/display/pvwindowhost.h"
#include "layout/fonts/pvfixedfontcache.h"
#include "sourceview/core/srceditcore.h"
#include "sourceview/layout/srceditmeasure.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

constexpr PVInt32 kCharWidth = 6;
constexpr PVInt32 kLineHeight = 14;

// An editor over a text, without wrapping, 300 pixels wide and `pageRows`
// rows high; characters are 6 pixels wide.
class EditorCore : public ::testing::Test {
protected:
  // Each call replaces the buffer and the core, so a loop over cases starts afresh every time. The
  // height is a whole number of rows: 4 rows give 56 pixels.
  void Open(std::u16string_view text, PVInt32 pageRows = 20) {
    buffer_ = std::make_unique<SrcEditBuffer>();
    buffer_->SetWrapMode(0);
    buffer_->SetLineNumbering(false);  // the text starts at x 20
    buffer_->SetText(text.data(), text.size());
    core_ = std::make_unique<SrcEditCore>(*buffer_, measurer_);
    core_->SetLineHeight(kLineHeight);
    core_->SetClientSize(300, pageRows * kLineHeight);
  }
  // The caret as (line number, offset).
  std::pair<PVInt32, PVInt32> Caret() const {
    const SrcEditPos pos = core_->CaretPos();
    return {buffer_->LineNumberOf(pos.line), pos.offset};
  }
  // Both ends at one place make an empty selection, which leaves just the caret.
  void PutCaret(PVInt32 line, PVInt32 offset) { core_->SetSelection({line, offset, line, offset}); }

  PVFixedFontCache font_{12};
  SrcEditColumnTable columns_;
  // Stands after the font and the columns it is built from; likewise the core stands after its
  // buffer, so it is destroyed first.
  SrcEditTextMeasurer measurer_{font_, columns_};
  std::unique_ptr<SrcEditBuffer> buffer_;
  std::unique_ptr<SrcEditCore> core_;
};

// Counts what the view asks of its window.
struct RecordingWindow : PVWindowHost {
  PVInt32 GetClientWidth() const override { return 300; }
  PVInt32 GetClientHeight() const override { return 4 * kLineHeight; }
  void InvalidateAll() override { ++invalidations; }
  void InvalidateRect(const PVRect16&) override { ++invalidations; }
  void ScrollPixels(PVInt32, PVInt32 dy) override { pixelScrolls.push_back(dy); }
  void UpdateNow() override { ++paints; }
  // Kept as (maximum, page, position): rows counted from 0 for the vertical bar, pixels for the
  // horizontal one.
  void SetScrollBar(bool vertical, PVInt32 maximum, PVInt32 page, PVInt32 position) override {
    (vertical ? verticalBar : horizontalBar) = {maximum, page, position};
  }
  void StartTimer(PVInt32, PVInt32) override {}
  void StopTimer(PVInt32) override {}
  void Post(std::shared_ptr<PVPostedCommand>) override {}
  void ShowCursor(PVInt32) override {}
  void OverlayChanged(const std::vector<PVRect16>&) override {}
  void CaptureMouse() override {}
  void ReleaseMouse() override {}
  int invalidations = 0, paints = 0;
  std::vector<PVInt32> pixelScrolls;
  std::tuple<PVInt32, PVInt32, PVInt32> verticalBar{}, horizontalBar{};
};

