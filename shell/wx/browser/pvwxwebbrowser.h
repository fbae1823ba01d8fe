#pragma once

#include <string>

class wxWebView;
class wxWebViewEvent;
class wxWindow;

// The program's host of the system's web browser control: made only where
// the toolkit has a web engine, it shows local files only (a page that
// tries to go elsewhere stays where it is), and shows the wait cursor while
// a page loads.
class PVWxWebBrowser {
public:
  // The system has a web engine the toolkit can host.
  static bool IsAvailable();

  PVWxWebBrowser() = default;
  ~PVWxWebBrowser();
  PVWxWebBrowser(const PVWxWebBrowser&) = delete;
  PVWxWebBrowser& operator=(const PVWxWebBrowser&) = delete;

  // Makes the control as a child of parent; false when it cannot be made.
  bool Create(wxWindow* parent, int id);
  wxWindow* GetWindow() const;
  bool HasWindow() const { return view_ != nullptr; }
  // A file URL only; false for anything else.
  bool Navigate2(const std::u16string& url);
  void Stop();
  std::u16string GetCurrentUrl() const;

private:
  void OnNavigating(wxWebViewEvent& event);
  void OnLoaded(wxWebViewEvent& event);

  wxWebView* view_ = nullptr;  // a child window of its parent
};
