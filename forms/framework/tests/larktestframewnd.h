/*
 * Keeps a frame window's state in plain fields that a test can set beforehand and read afterwards.
 * The client size is the stored one, and the window size is worked out from it and the border.
 */
#pragma once

#include "forms/framework/viewobs/larkframewnd.h"

#include <string>
#include <vector>

// A frame window for the tests: styles and sizes as numbers, with a fixed
// border around the client area, and the calls it took.
class LarkTestFrameWnd : public ILarkFrameWnd {
public:
  bool IsMaximized() const override { return (style & kLarkStyleMaximize) != 0; }
  PVUInt32 GetStyle() const override { return style; }
  PVUInt32 GetExStyle() const override { return exStyle; }
  void ModifyStyle(PVUInt32 remove, PVUInt32 add) override {
    // Removal comes first, so a bit named in both masks ends up set. The change is counted even
    // when the style stays the same.
    style = (style & ~remove) | add;
    ++styleChanges;
  }
  void ModifyStyleEx(PVUInt32 remove, PVUInt32 add) override {
    exStyle = (exStyle & ~remove) | add;
    ++styleChanges;
  }
  LarkSize GetWindowSize() const override { return {client.cx + border.cx, client.cy + border.cy}; }
  LarkSize GetClientSize() const override { return client; }
  void SetWindowSize(LarkSize size, PVUInt32 flags) override {
    // Inverse of GetWindowSize: with the 8 by 30 border, a window of 308 by 230 gives a client of
    // 300 by 200.
    client = {size.cx - border.cx, size.cy - border.cy};
    sizeFlags.push_back(flags);
  }
  bool SetDocumentTitle(std::string_view title) override {
    // A refusal leaves the earlier documentTitle as it was.
    if (!hasDocument) return false;
    documentTitle = title;
    return true;
  }
  void SetWindowText(std::string_view text) override { windowText = text; }

  PVUInt32 style = kLarkStyleMinimizeBox | kLarkStyleMaximizeBox | kLarkStyleThickFrame;
  PVUInt32 exStyle = 0;
  LarkSize client{300, 200};
  LarkSize border{8, 30};
  bool hasDocument = false;
  std::string documentTitle;
  std::string windowText;
  int styleChanges = 0;
  std::vector<PVUInt32> sizeFlags;
};
