#pragma once

#include <wx/event.h>

#include <memory>

class CLarkView;
class wxWindow;

// The embedded controls' input in design mode, ahead of every handler of
// the controls' windows (an event filter: the controls never see what the
// view takes). Mouse and key events that the design view takes are
// re-posted to the form's window, mouse events at the cursor's position
// there; a key press that types a character brings its character along,
// as the control's own typing would have.
class LarkWxEmbeddedInput final : public wxEventFilter {
public:
  LarkWxEmbeddedInput(wxWindow& formWindow, CLarkView& view);
  ~LarkWxEmbeddedInput() override;
  LarkWxEmbeddedInput(const LarkWxEmbeddedInput&) = delete;
  LarkWxEmbeddedInput& operator=(const LarkWxEmbeddedInput&) = delete;

  int FilterEvent(wxEvent& event) override;

private:
  void RepostMouse(const wxMouseEvent& event);
  void RepostKey(const wxKeyEvent& event);
  void Repost(std::unique_ptr<wxEvent> event);

  wxWindow& m_window;
  CLarkView& m_view;
};
