#pragma once

#include "forms/designer/palette/larkdragobjectbar.h"

#include <memory>
#include <optional>
#include <string>

class PVAppProfile;
struct LarkCommandState;

// The bars of the main frame a design frame shows, by id.
namespace larkbars {
inline constexpr PVUInt32 kObjectBar = 28550, kLayoutBar = 28545, kScriptBar = 28548, kFirstToolBar = 28560;
inline constexpr int kToolBarCount = 5;
// The commands that show and hide them.
inline constexpr PVUInt32 kCmdObjectBar = 60431, kCmdLayoutBar = 60430, kCmdScriptBar = 60618,
                          kCmdFirstToolBar = 60590;
// The object bar's tool buttons and images.
inline constexpr int kToolButtonSide = 28, kToolImageWidth = 20, kToolImageHeight = 21;
inline constexpr PVUInt32 kConnectorTool = ILarkDesignFrame::kConnectorTool;
}  // namespace larkbars

// What the design frame's bars need of the main frame's window.
class ILarkDesignBarsWindow {
public:
  enum class Dock { kLeft, kRight, kFloating };
  virtual ~ILarkDesignBarsWindow() = default;
  // Makes the object bar's window over the bar, docked at a side or
  // floating at the point, shown or not; false when it cannot be made.
  virtual bool CreateObjectBarWindow(CDragObjectBar& bar, Dock dock, LarkPoint floatAt, bool shown) = 0;
  virtual LarkBarPlacement GetObjectBarPlacement() const = 0;
  virtual void DestroyObjectBarWindow() = 0;
  // The object bar's buttons or state changed.
  virtual void RefreshObjectBar() = 0;
  // The main frame lays its bars out again, after the current event.
  virtual void DelayRecalcLayout() = 0;
  virtual bool HasBar(PVUInt32 id) const = 0;
  virtual bool IsBarShown(PVUInt32 id) const = 0;
  virtual void ShowBar(PVUInt32 id, bool show) = 0;
  // The status bar learns whether a design frame's bars are shown.
  virtual void TellStatusBarsShown(bool shown) = 0;
  // What the object bar asks the user and the system.
  virtual std::optional<LarkChosenControl> ChooseControl() = 0;
  virtual std::optional<std::string> AskShortName(const std::string& shortName) = 0;
  virtual std::optional<LarkPixels> LoadToolboxPicture(const std::u16string& classIdText) = 0;
  virtual LarkColor GetButtonFace() const = 0;
};

// What the bars need of their design frame.
class ILarkDesignBarsOwner {
public:
  virtual ~ILarkDesignBarsOwner() = default;
  virtual bool HasPrimaryView() const = 0;
  virtual bool IsDesignMode() const = 0;
  virtual bool IsScriptPaneShown() const { return false; }
  // The view's in-place window follows the bars; shown, the selection shows again.
  virtual void OnFrameBarsShown(bool shown) = 0;
  virtual void PostCommand(PVUInt32 id) = 0;
  // The class the primary view registers for the ActiveX kind; null: none.
  virtual const LarkFormClass* GetActiveXKindClass() const = 0;
  // The view can make objects of the tool now (an editable layer, a kind it knows, anchors shown for connectors).
  virtual bool CanUseTool(PVUInt32 id) const = 0;
};

// The bars of a design frame without their windows: the object bar that
// lives while the frame shows its bars, the current creation tool, the
// showing and hiding of the main frame's designer bars with the frame and
// the commands that toggle them. Without a window the frame has no bars;
// its tools still work.
class CLarkDesignBars : private ILarkObjectBarHost {
public:
  CLarkDesignBars(ILarkDesignBarsOwner& owner, PVAppProfile* profile);
  ~CLarkDesignBars() override;
  CLarkDesignBars(const CLarkDesignBars&) = delete;
  CLarkDesignBars& operator=(const CLarkDesignBars&) = delete;

  void SetWindow(ILarkDesignBarsWindow* window);
  CDragObjectBar* GetObjectBar() const { return m_pObjectBar.get(); }
  bool AreBarsShown() const { return m_bBarsShown; }

  // The object bar's life: made with its tools, its list of kinds and its
  // entries, docked or floating as the settings say; false, and no bar,
  // when its window cannot be made.
  bool CreateObjectBar();
  void DestroyObjectBar();

  PVUInt32 GetCurrentTool() const { return m_nTool; }
  // Select, the ActiveX ids and the tool list's ids are tools (with the
  // list of kinds: the ids it lists); the tool becomes current and the
  // object bar is told. False for any other id.
  bool SelectTool(PVUInt32 id);
  // The state of a tool command: none for ids that are no tools.
  std::optional<LarkCommandState> QueryTool(PVUInt32 id) const;
  // The object for an ActiveX tool id, from the object bar; null without one.
  CLarkOb* CreateActiveXObject(PVUInt32 id) const;

  // The frame's bars appear or go.
  void ShowFrameBars(bool show);
  // The frame became active (shown in design mode, unless minimised) or inactive.
  void OnActivateForm(bool activate, bool minimised);
  // The frame was minimised, maximised or restored.
  void OnMinimise();
  void OnRestore();

  // The bar toggles; false and none for other ids.
  bool OnToggleCommand(PVUInt32 id);
  std::optional<LarkCommandState> QueryToggle(PVUInt32 id);

private:
  // ILarkObjectBarHost
  void PostOwnerCommand(PVUInt32 id) override { m_owner.PostCommand(id); }
  void DelayRecalcLayout() override;
  const LarkFormClass* GetActiveXKindClass() const override { return m_owner.GetActiveXKindClass(); }
  std::optional<LarkChosenControl> ChooseControl() override;
  std::optional<std::string> AskShortName(const std::string& shortName) override;
  std::optional<LarkPixels> LoadToolboxPicture(const std::u16string& classIdText) override;
  LarkColor GetButtonFace() const override;
  void OnBarChanged() override;

  void PostCurrentTool();
  // The setting and the bar of a toggle command; none for other ids.
  struct Toggle {
    PVInt32* setting;
    PVUInt32 bar;
  };
  std::optional<Toggle> ToggleOf(PVUInt32 id) const;

  ILarkDesignBarsOwner& m_owner;
  PVAppProfile* m_pProfile;
  ILarkDesignBarsWindow* m_pWindow = nullptr;
  std::unique_ptr<CDragObjectBar> m_pObjectBar;
  PVUInt32 m_nTool = CObjectBar::kSelectTool;
  bool m_bBarsShown = false;
};
