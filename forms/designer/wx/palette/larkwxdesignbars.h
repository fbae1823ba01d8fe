#pragma once

#include "forms/designer/palette/larkdesignbars.h"

#include <functional>
#include <map>

#include <wx/aui/aui.h>

class LarkWxPaletteBar;
class wxAuiToolBar;
class wxFrame;

// The designer bars of a main frame on the toolkit: the frame's content
// becomes the centre pane of a docking manager, the object bar (the
// palette's window) a pane docked left or right or floating, and the
// layout bar, the script bar and the five tool bars panes of their own,
// hidden until a design frame shows them; a frame that a docking manager
// lays out already gets the bars among its panes. Commands of the bars go
// to the frame's handler.
class LarkWxDesignBars final : public ILarkDesignBarsWindow {
public:
  LarkWxDesignBars(wxFrame& frame, std::function<void(PVUInt32)> onCommand);
  ~LarkWxDesignBars() override;
  LarkWxDesignBars(const LarkWxDesignBars&) = delete;
  LarkWxDesignBars& operator=(const LarkWxDesignBars&) = delete;

  wxAuiManager& Manager() { return *m_pManager; }
  LarkWxPaletteBar* GetPalette() const { return m_pPalette; }
  // The window of a bar by id; null when there is none.
  wxWindow* GetBar(PVUInt32 id) const;
  bool AreStatusBarsShown() const { return m_bStatusBarsShown; }

  // ILarkDesignBarsWindow
  bool CreateObjectBarWindow(CDragObjectBar& bar, Dock dock, LarkPoint floatAt, bool shown) override;
  LarkBarPlacement GetObjectBarPlacement() const override;
  void DestroyObjectBarWindow() override;
  void RefreshObjectBar() override;
  void DelayRecalcLayout() override;
  bool HasBar(PVUInt32 id) const override { return GetBar(id) != nullptr; }
  bool IsBarShown(PVUInt32 id) const override;
  void ShowBar(PVUInt32 id, bool show) override;
  void TellStatusBarsShown(bool shown) override { m_bStatusBarsShown = shown; }
  std::optional<LarkChosenControl> ChooseControl() override;
  std::optional<std::string> AskShortName(const std::string& shortName) override;
  std::optional<LarkPixels> LoadToolboxPicture(const std::u16string& classIdText) override;
  LarkColor GetButtonFace() const override;

private:
  void AddHostBar(PVUInt32 id, const wxString& caption);
  static wxSize FloatingSizeOf(const wxWindow& bar);

  wxFrame& m_frame;
  std::function<void(PVUInt32)> m_onCommand;
  wxAuiManager m_ownManager;  // unless the frame had one
  wxAuiManager* m_pManager;
  LarkWxPaletteBar* m_pPalette = nullptr;          // a child of the frame while the object bar lives
  std::map<PVUInt32, wxAuiToolBar*> m_hostBars;  // the layout, script and tool bars
  bool m_bStatusBarsShown = false;
  bool m_bLayoutPending = false;
  wxEvtHandler m_laterCalls;  // its pending calls go with it
};
