#pragma once

#include "forms/designer/wx/larkwxdesignwindow.h"
#include "forms/framework/larkgeometry.h"

#include <wx/event.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <functional>
#include <memory>
#include <string>

class CLarkView;
class LarkWxFormWindow;
class wxFrame;

// A design view on the screen as the designer's window tests show it: a
// frame of its own that the view's form window fills, served by a design
// window. The test keeps the view, its kinds and its objects.
struct LarkDesignWindowHost {
  struct Place {
    wxPoint position = wxDefaultPosition;
    wxSize size;
    long windowStyle = 0;  // the form window's: wxHSCROLL | wxVSCROLL gives it scroll bars
  };

  // The windows made and shown (`beforeShow` runs just before the frame is
  // shown), and the view told its window's size; false when the frame was
  // not painted.
  bool Open(CLarkView& view, const wxString& title, const Place& place, const std::function<void()>& beforeShow = {});
  // The design window goes, the view shuts down, the frame is destroyed and
  // the events its going leaves are handled; the keyboard-state reader the
  // design window installed goes too.
  void Close(CLarkView& view);
  // A mouse event of the type at the window's point, handed to the window
  // as the toolkit hands it, the left button down but for a release.
  void Mouse(wxEventType type, LarkPoint at) const;
  // The window's point on the screen.
  wxPoint OnScreen(LarkPoint client) const;
  // The window painted afresh and saved as the named screenshot; its path,
  // empty when none was saved.
  std::string Shot(const std::string& name) const;

  wxFrame* frame = nullptr;
  LarkWxFormWindow* window = nullptr;
  std::unique_ptr<LarkWxDesignWindow> design;
};
