/*
 * Stands in for the window around a display, so that scrolling, painting and input can be tested
 * without a real one. A test sets the client size, wheel lines and content size through plain
 * fields, drives the display window, and then reads the counters and lists its requests left
 * behind. Nothing here clears those records, so they add up over a test.
 */
#pragma once

#include "layout/display/pvdisplaywindow.h"
#include "layout/input/pvinputevent.h"
#include "layout/display/pvwindowhost.h"

#include <memory>
#include <vector>

// A window that records what its display asks of it.
struct RecordingHost : PVWindowHost {
  PVInt32 width = 600, height = 400;
  struct Bar {
    // The -1 values show that SetScrollBar has not been called for this bar.
    PVInt32 maximum = -1, page = -1, position = -1;
  } vertical, horizontal;
  std::vector<std::pair<PVInt32, PVInt32>> scrolled;
  int invalidatedAll = 0, overlayChanges = 0, updates = 0, draggedSelections = 0;
  std::vector<std::shared_ptr<PVPostedCommand>> posted;
  std::vector<PVInt32> cursors;
  std::vector<PVRect16> overlayAreas;
  bool captured = false, timerRunning = false;
  PVInt32 wheelLines = 3;

  PVInt32 GetClientWidth() const override { return width; }
  PVInt32 GetClientHeight() const override { return height; }
  void InvalidateAll() override { ++invalidatedAll; }
  void InvalidateRect(const PVRect16&) override {}
  void ScrollPixels(PVInt32 dx, PVInt32 dy) override { scrolled.emplace_back(dx, dy); }
  void UpdateNow() override { ++updates; }
  void SetScrollBar(bool v, PVInt32 maximum, PVInt32 page, PVInt32 position) override {
    (v ? vertical : horizontal) = {maximum, page, position};
  }
  void StartTimer(PVInt32, PVInt32) override { timerRunning = true; }
  void StopTimer(PVInt32) override { timerRunning = false; }
  // Commands are only stored; they take effect when the test runs them.
  void Post(std::shared_ptr<PVPostedCommand> command) override { posted.push_back(std::move(command)); }
  void ShowCursor(PVInt32 id) override { cursors.push_back(id); }
  void OverlayChanged(const std::vector<PVRect16>& areas) override {
    ++overlayChanges;
    // Areas of successive calls are appended, so the list holds more than the latest overlay.
    overlayAreas.insert(overlayAreas.end(), areas.begin(), areas.end());
  }
  void CaptureMouse() override { captured = true; }
  void ReleaseMouse() override { captured = false; }
  PVInt32 GetWheelScrollLines() const override { return wheelLines; }
  void DragSelection() override { ++draggedSelections; }
};

// A display window over content of a given size.
struct SizedWindow : PVDisplayWindow {
  explicit SizedWindow(PVInt32 type = 10) : PVDisplayWindow(type) {}
  PVInt32 contentHeight = 0, contentWidth = 0;
  PVInt32 GetContentHeight() const override { return contentHeight; }
  PVInt32 GetContentWidth() const override { return contentWidth; }
};
