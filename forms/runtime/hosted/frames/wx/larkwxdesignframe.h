#pragma once

#include "forms/runtime/hosted/frames/larkframe.h"

#include <memory>
#include <string>
#include <vector>

#include <wx/frame.h>

class CLarkOleDoc;
class CLarkOleView;
class LarkWxDesignBars;
class LarkWxDesignWindow;
class LarkWxFormWindow;
class LarkWxMemoryDC;

// The toolkit's design frame: a top-level window with the design frame's
// menu (63744) over a form's window, holding the form view, its document
// and the design frame's logic. Menu commands and their update go through
// CLarkFrame; closing asks the document to save.
class LarkWxDesignFrame final : public wxFrame, private ILarkFrameWindow {
public:
  static constexpr int kMenu = 63744;

  explicit LarkWxDesignFrame(wxWindow* parent);
  ~LarkWxDesignFrame() override;

  // Opens the form for design; false, reported, when it is refused or unreadable.
  bool OpenForDesign(const std::string& path);
  CLarkFrame& Frame() { return *m_frame; }
  CLarkOleDoc& Document() { return *m_doc; }
  CLarkOleView& View() { return *m_view; }
  // The frame's designer bars: the object palette and the bars it shows in design mode.
  LarkWxDesignBars& Bars() { return *m_bars; }

private:
  // ILarkFrameWindow
  void PostCommand(PVUInt32 id) override;
  void PostClose() override;
  void SetTitle(const std::string& title) override;
  std::optional<std::string> ChooseSaveFile(const std::string& name, const std::string& filter,
                                            const std::string& extension) override;
  void Refresh() override;
  ILarkDC* GetPreviewSurface() override;

  // The command of a menu id; 0 for none.
  PVUInt32 CommandOfMenuId(int id) const;
  void OnMenu(wxCommandEvent& event);
  void OnUpdateMenu(wxUpdateUIEvent& event);
  void OnClose(wxCloseEvent& event);
  void OnSize(wxSizeEvent& event);

  std::unique_ptr<CLarkOleView> m_view;
  std::unique_ptr<CLarkOleDoc> m_doc;
  std::unique_ptr<CLarkFrame> m_frame;
  LarkWxFormWindow* m_window = nullptr;  // a child window
  std::unique_ptr<LarkWxDesignWindow> m_design;
  std::unique_ptr<LarkWxMemoryDC> m_previewSurface;
  std::vector<PVUInt32> m_menuCommands;  // by menu id, from wxID_HIGHEST + 1
  std::unique_ptr<LarkWxDesignBars> m_bars;
};
