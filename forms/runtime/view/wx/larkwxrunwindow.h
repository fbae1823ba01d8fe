#pragma once

#include "forms/runtime/view/run/larkruntypes.h"

#include <memory>
#include <string>

class CLarkRunView;
class wxWindow;

// The toolkit's face of a running form: the window the view paints in
// hands its mouse, keys (through the char hook, so that the keys of the
// child controls pass it first), cursor, tooltip and dropped text to the
// view, and answers the view's questions about the focus. It lives as long
// as the window, and the view forgets it when the window goes.
class LarkWxRunWindow final : public ILarkRunWindow {
public:
  LarkWxRunWindow(wxWindow& window, CLarkRunView& view);
  ~LarkWxRunWindow() override;
  LarkWxRunWindow(const LarkWxRunWindow&) = delete;
  LarkWxRunWindow& operator=(const LarkWxRunWindow&) = delete;

  void Post(std::function<void()> call) override;
  void Invalidate() override;
  void Enable(bool enable) override;
  LarkSize GetClientSize() const override;
  PVInt32 GetFocusId() const override;
  std::string GetFocusClass() const override;
  void ShowCursor(PVInt32 cursorId) override;
  void ShowTooltip(const std::string& text) override;

private:
  class Handlers;
  // The view's child window that holds the focus; null when the focus is elsewhere.
  wxWindow* FocusedChild() const;

  wxWindow& m_window;
  CLarkRunView& m_view;
  std::unique_ptr<Handlers> m_handlers;
  std::string m_strTooltip;  // what the window shows now
};
