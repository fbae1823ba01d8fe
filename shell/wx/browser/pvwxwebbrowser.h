#pragma once

#include <memory>
#include <string>

class PVWebBrowserControl;
class wxWindow;

// The program's host of the system's web browser control, which the web
// browser module makes (see pvwebbrowsermodule.h): made only where the
// module is installed and the toolkit has a web engine.
class PVWxWebBrowser {
public:
  // The web browser module is installed (it is loaded only by Create).
  static bool IsAvailable();

  PVWxWebBrowser();
  ~PVWxWebBrowser();
  PVWxWebBrowser(const PVWxWebBrowser&) = delete;
  PVWxWebBrowser& operator=(const PVWxWebBrowser&) = delete;

  // Makes the control as a child of parent; false when it cannot be made.
  bool Create(wxWindow* parent, int id);
  wxWindow* GetWindow() const;
  bool HasWindow() const { return control_ != nullptr; }
  // A file URL only; false for anything else.
  bool Navigate2(const std::u16string& url);
  // Shows the page text in place of a file.
  void SetPage(const std::u16string& html);
  void Stop();
  std::u16string GetCurrentUrl() const;

private:
  std::unique_ptr<PVWebBrowserControl> control_;
};
