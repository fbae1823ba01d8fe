#pragma once

// What the program and the web browser module share. The module alone
// links the system's web engine: the engine and what it pulls in (some
// 50 MB resident) are loaded when a browse view first shows, not at every
// start. Both sides are built from this tree with the same toolkit.

#include <functional>
#include <string>
#include <vector>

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

  // Pages whose address begins with the prefix (an http or https folder
  // address) are shown too; empty: local files only.
  virtual void SetRemotePrefix(const wxString& prefix) = 0;
  // Runs a script in the page and gives its result as text; false when it failed.
  virtual bool RunScript(const wxString& script, wxString* result) = 0;
  // A script run at the start of every page from now on.
  virtual void AddUserScript(const wxString& script) = 0;
  // From now on the pages' messages, posted to
  // window.webkit.messageHandlers.quenta, reach onScriptMessage. Only a
  // control that asks for them takes the script engine into this process.
  virtual void EnableScriptMessages() = 0;
  // With drops taken over, the page's own drop handling is switched off
  // after each load: drops reach the drop target of the control's parent.
  virtual void SetTakeOverDrops(bool takeOver) = 0;

  // A drag out of the page, started from the last press on it while the
  // button is still down: each format's bytes (an empty format: text).
  // What the drop did: 0 nothing (or no drag could start), 1 copied, 2 moved.
  struct DragFlavour {
    std::string format;
    std::string bytes;
  };
  virtual int StartDrag(const std::vector<DragFlavour>& flavours, bool allowMove) = 0;

  // What the host is told: a page finished loading (or failed to); a page's script posted a message.
  std::function<void()> onLoaded;
  std::function<void(const wxString&)> onScriptMessage;
};

// The module's entry point, by this name: a control made as a child of the
// parent, or null where the toolkit has no web engine (the caller owns it).
using PVMakeWebBrowserControl = PVWebBrowserControl* (*)(wxWindow* parent, int id);
inline constexpr const char* kMakeWebBrowserControlName = "pvMakeWebBrowserControl";
// The module's file, beside the program in the build folder and under
// lib/quenta beside the installed program's bin.
inline constexpr const char* kWebBrowserModuleFile = "quenta4-webbrowser.so";
// The name of the message handler of the pages' scripts.
inline constexpr const char* kWebBrowserMessageHandler = "quenta";
