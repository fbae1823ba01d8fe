#pragma once

#include "forms/framework/viewobs/larkframewnd.h"

class wxTopLevelWindow;

// A form's frame window on the toolkit: the style numbers of the frame
// object map onto the toolkit's minimize and maximize boxes, sizing border
// and context-help button; sizes are the window's and its client area's.
class LarkWxFrameWnd : public ILarkFrameWnd {
public:
  explicit LarkWxFrameWnd(wxTopLevelWindow& window) : m_window(window) {}

  bool IsMaximized() const override;
  PVUInt32 GetStyle() const override;
  PVUInt32 GetExStyle() const override;
  void ModifyStyle(PVUInt32 remove, PVUInt32 add) override;
  void ModifyStyleEx(PVUInt32 remove, PVUInt32 add) override;
  LarkSize GetWindowSize() const override;
  LarkSize GetClientSize() const override;
  void SetWindowSize(LarkSize size, PVUInt32 flags) override;
  // The frame shows no document of its own: the title goes into the window text.
  bool SetDocumentTitle(std::string_view) override { return false; }
  void SetWindowText(std::string_view text) override;

private:
  wxTopLevelWindow& m_window;
};
