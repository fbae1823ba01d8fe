#pragma once

#include "forms/runtime/hosted/frames/larkformrunframe.h"

#include <memory>
#include <string>

#include <wx/frame.h>

class CLarkOleDoc;
class CLarkOleView;
class LarkWxFormWindow;

// The toolkit's run frame: a top-level window over a running form's
// window, titled with the form's caption, with Save (the form's data) and
// Close; closing asks the document first.
class LarkWxRunFrame final : public wxFrame, private ILarkRunFrameWindow {
public:
  explicit LarkWxRunFrame(wxWindow* parent);
  ~LarkWxRunFrame() override;

  // Opens the form and starts it; false, reported, when it cannot.
  bool Open(const std::string& path);

private:
  // ILarkRunFrameWindow
  void SetTitle(const std::string& title) override;
  void PostClose() override;

  void OnClose(wxCloseEvent& event);
  void OnSize(wxSizeEvent& event);

  std::unique_ptr<CLarkOleView> m_view;
  std::unique_ptr<CLarkOleDoc> m_doc;
  std::unique_ptr<CLarkFormRunFrame> m_frame;
  LarkWxFormWindow* m_window = nullptr;  // a child window
};
