#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class PVWebBrowserControl;
class wxWindow;

// The program's host of the system's web browser control, which the web
// browser module makes (see pvwebbrowsermodule.h): made only where the
// module is installed and the toolkit has a web engine.
class PVWxWebBrowser {
public:
  // The web browser module is installed (it is loaded only by Create).
  static bool IsAvailable();
  // The folder the module is looked for in first (empty: beside the program).
  static void SetModuleFolder(const std::string& folder);

  PVWxWebBrowser();
  ~PVWxWebBrowser();
  PVWxWebBrowser(const PVWxWebBrowser&) = delete;
  PVWxWebBrowser& operator=(const PVWxWebBrowser&) = delete;

  // Makes the control as a child of parent; false when it cannot be made.
  bool Create(wxWindow* parent, int id);
  wxWindow* GetWindow() const;
  bool HasWindow() const { return control_ != nullptr; }
  // A file URL, or an http or https URL under the remote prefix; false for anything else.
  bool Navigate2(const std::u16string& url);
  // The folder address (http or https) whose pages are shown besides local files; empty: none.
  void SetRemotePrefix(const std::u16string& prefix);
  // A script run in the page; its result as text, none when it failed.
  bool RunScript(const std::u16string& script, std::u16string* result);
  // A script run at the start of every page; its messages go to the handler.
  void AddUserScript(const std::u16string& script);
  void SetScriptMessageHandler(std::function<void(const std::u16string&)> handler);
  void SetLoadedHandler(std::function<void()> handler);
  // A drag out of the page from its last press: each format's bytes (an
  // empty format: text). 0 nothing dropped, 1 copied, 2 moved.
  int StartDrag(const std::vector<std::pair<std::string, std::string>>& flavours, bool allowMove);
  // Drops on the page reach the parent's drop target instead of the page.
  void SetTakeOverDrops(bool takeOver);
  // Shows the page text in place of a file.
  void SetPage(const std::u16string& html);
  void Stop();
  std::u16string GetCurrentUrl() const;

private:
  std::unique_ptr<PVWebBrowserControl> control_;
  std::u16string remotePrefix_;
};
