#pragma once

// What the program and the web browser module share. The module alone
// links the system's web engine: the engine and what it pulls in (some
// 50 MB resident) are loaded when a browse view first shows, not at every
// start. Both sides are built from this tree with the same toolkit.

class wxString;
class wxWindow;

// The web browser control the module makes: it shows local files only (a
// page that tries to go elsewhere stays where it is), and shows the wait
// cursor while a page loads.
class PVWebBrowserControl {
public:
  virtual ~PVWebBrowserControl() = default;
  // A child window of the parent it was made in, destroyed with it.
  virtual wxWindow* GetWindow() const = 0;
  virtual void LoadURL(const wxString& url) = 0;
  // Shows a page given as text, with no base: it can reach no file.
  virtual void SetPage(const wxString& html) = 0;
  virtual void Stop() = 0;
  virtual wxString GetCurrentURL() const = 0;
};

// The module's entry point, by this name: a control made as a child of the
// parent, or null where the toolkit has no web engine (the caller owns it).
using PVMakeWebBrowserControl = PVWebBrowserControl* (*)(wxWindow* parent, int id);
inline constexpr const char* kMakeWebBrowserControlName = "pvMakeWebBrowserControl";
// The module's file, beside the program in the build folder and under
// lib/quenta beside the installed program's bin.
inline constexpr const char* kWebBrowserModuleFile = "quenta4-webbrowser.so";
