#pragma once

#include "forms/runtime/hosted/frames/larkframe.h"

#include <memory>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/timer.h>
#include <wx/weakref.h>

class CLarkOleDoc;
class CLarkOleView;
class LarkWxDesignBars;
class CLarkWxScriptView;
class LarkWxDesignWindow;
class LarkWxFormWindow;
class LarkWxMemoryDC;
class LarkWxPropertyBar;
class LarkWxRulerBar;

// The toolkit's design frame: a top-level window with the design frame's
// menu (63744) over a form's window with its two rulers and a status bar,
// holding the form view, its document and the design frame's logic. Menu
// commands and their update go through CLarkFrame; closing asks the
// document to save.
class LarkWxDesignFrame final : public wxFrame, private ILarkFrameWindow, private ILarkPaneWindow {
public:
  static constexpr int kMenu = 63744;

  explicit LarkWxDesignFrame(wxWindow* parent);
  ~LarkWxDesignFrame() override;

  // Opens the form for design; false, reported, when it is refused or unreadable.
  bool OpenForDesign(const std::string& path);
  // Opens a test-run copy this process made and runs it.
  bool OpenCopyForRunning(const std::string& path);
  static constexpr PVUInt32 kCmdPrint = 57607, kCmdPrintPreview = 57609;
  static constexpr PVUInt16 kMsgNoPrinter = 63777;

private:
  // ILarkFrameWindow
  void PostCommand(PVUInt32 id) override;
  void PostClose() override;
  void SetTitle(const std::string& title) override;
  std::optional<std::string> ChooseSaveFile(const std::string& name, const std::string& filter,
                                            const std::string& extension) override;
  void Refresh() override;
  ILarkDC* GetPreviewSurface() override;
  void StartAutoSaveTimer(int milliseconds) override;
  void ShowRulers(bool show) override;
  void SetRulerUnits(PVInt32 units) override;
  void MarkRulers(const LarkRect& device) override;
  void InvalidateRulers() override;
  void ShowStatusText(const std::string& text) override;
  bool OpenRunCopy(const std::string& path) override;

  // The rulers follow the view's zoom and scroll position.
  void FollowView();
  // The rulers and the pane shown take the frame's room again.
  void LayoutPanes();
  bool ShowForm(bool run);
  LarkFramePlacement GetPlacement() const override;
  void SetPlacement(const LarkFramePlacement& placement) override;
  void Maximise() override { Maximize(true); }
  // Print and Print Preview of the form; false for another command.
  bool RunPrintCommand(PVUInt32 command);

  // ILarkPaneWindow: the form's window or the script editor fills the frame.
  void ShowPane(bool script) override;
  LarkFramePlacement GetPanePlacement() const override { return GetPlacement(); }
  void SetPanePlacement(const LarkFramePlacement& placement) override { SetPlacement(placement); }

  // The command of a menu id; 0 for none.
  PVUInt32 CommandOfMenuId(int id) const;
  void OnMenu(wxCommandEvent& event);
  void OnUpdateMenu(wxUpdateUIEvent& event);
  void OnClose(wxCloseEvent& event);
  void OnSize(wxSizeEvent& event);
  // The frame's turn: its design view takes the property window and the frame's tools.
  void OnActivate(wxActivateEvent& event);

  std::unique_ptr<CLarkOleView> m_view;
  std::unique_ptr<CLarkOleDoc> m_doc;
  std::unique_ptr<CLarkFrame> m_frame;
  LarkWxFormWindow* m_window = nullptr;  // a child window
  CLarkWxScriptView* m_scriptView = nullptr;  // a child window, hidden with the form pane
  std::unique_ptr<LarkWxDesignWindow> m_design;
  std::unique_ptr<LarkWxMemoryDC> m_previewSurface;
  std::vector<PVUInt32> m_menuCommands;  // by menu id, from wxID_HIGHEST + 1
  LarkWxRulerBar* m_horzRuler = nullptr;  // child windows
  LarkWxRulerBar* m_vertRuler = nullptr;
  wxTimer m_autoSaveTimer;
  std::unique_ptr<LarkWxDesignBars> m_bars;  // the object palette and the bars shown in design mode
  wxWeakRef<wxFrame> m_preview;  // the print preview while it is open
  std::unique_ptr<LarkWxPropertyBar> m_propertyBar;  // the shared property bar, when this frame holds it
};
