#pragma once

#include "base/core/pvtypes.h"
#include "forms/designer/rulers/larktrackdisplay.h"
#include "forms/designer/palette/larkdesignbars.h"
#include "forms/designer/view/larkdesignframe.h"
#include "forms/runtime/hosted/document/larkoledocframe.h"
#include "forms/runtime/hosted/frames/larkautosave.h"
#include "forms/runtime/hosted/frames/larkframepanes.h"

#include <memory>
#include <optional>
#include <string>

class CLarkOleDoc;
class CLarkOleView;
class CLarkUndoStep;
struct LarkCommandState;

// What the design frame asks of its window on the toolkit.
class ILarkFrameWindow {
public:
  virtual ~ILarkFrameWindow() = default;
  // The command runs after the current event, through the frame again.
  virtual void PostCommand(PVUInt32 id) = 0;
  virtual void PostClose() = 0;
  virtual void SetTitle(const std::string& title) = 0;
  // The file the user names in the save dialog: the name, the filter
  // ("Text|pattern|…", ending in "||") and the default extension offered; none when cancelled.
  virtual std::optional<std::string> ChooseSaveFile(const std::string& name, const std::string& filter,
                                                    const std::string& extension) = 0;
  // The window shows the form again (objects, selection, status).
  virtual void Refresh() = 0;
  virtual ILarkDC* GetPreviewSurface() = 0;
  // The auto-save timer fires every interval (CLarkFrame::OnAutoSaveTimer).
  virtual void StartAutoSaveTimer(int /*milliseconds*/) {}
  // The rulers are shown or hidden, take new units, mark a tracked
  // rectangle of the view's window, or are drawn again whole.
  virtual void ShowRulers(bool /*show*/) {}
  virtual void SetRulerUnits(PVInt32 /*units*/) {}
  virtual void MarkRulers(const LarkRect& /*device*/) {}
  virtual void InvalidateRulers() {}
  virtual void ShowStatusText(const std::string& /*text*/) {}
  // Opens the test-run copy at the path in a new frame, running; false
  // when it could not be opened (the copy is then the caller's to delete).
  virtual bool OpenRunCopy(const std::string& /*path*/) { return false; }
  // The window's placement, and the window maximised (around a print preview).
  virtual LarkFramePlacement GetPlacement() const { return {}; }
  virtual void SetPlacement(const LarkFramePlacement& /*placement*/) {}
  virtual void Maximise() {}
};

// The design frame of a form: it holds the frame object with the form's
// caption, the current tool, the run snapshot taken when the form starts
// running and the form's auto-save copy, and routes the commands of its
// menus and keys to the document (Save, Save As, Close), to itself (design
// and run mode, the tools, the rulers and their units, a test run of a
// copy) and to the design view (editing). It shows the tracked rectangle
// in the status bar and on the rulers. The toolkit's frame window is a
// thin adapter over it.
class CLarkFrame : public ILarkDesignFrame, public ILarkOleDocFrame, private ILarkTrackDisplay, private ILarkDesignBarsOwner {
public:
  static constexpr PVUInt32 kCmdRunCopy = 60435, kCmdRulers = 60576;
  static constexpr PVUInt32 kCmdRulerInches = 60603, kCmdRulerCentimetres = 60604;
  static constexpr PVUInt32 kFirstKindTool = 60446, kLastKindTool = 60481;
  static constexpr PVUInt32 kFirstActiveXTool = 60496, kLastActiveXTool = 60527;
  static constexpr const char* kFormFileFilter = "Forms (*.qft)|*.qft|All files (*)|*||";

  CLarkFrame(CLarkOleView& view, CLarkOleDoc& doc, ILarkFrameWindow& window);
  ~CLarkFrame() override;
  CLarkFrame(const CLarkFrame&) = delete;
  CLarkFrame& operator=(const CLarkFrame&) = delete;

  // A command of the frame's menus, keys and bars; false when nobody takes it.
  bool OnCommand(PVUInt32 id);
  std::optional<LarkCommandState> QueryCommand(PVUInt32 id);
  // Asked before the frame closes: false keeps it open.
  bool CanClose();
  // The primary view's mode: run starts the form, design ends the run.
  bool SetRunMode(bool run);
  bool IsDesignMode() const override;
  // Select and the palette's kind and ActiveX ids are tools, listed or not.
  static bool IsToolCommand(PVUInt32 id);
  // The object bar, the current tool and the main frame's designer bars.
  CLarkDesignBars& Bars() { return m_bars; }
  // The form and script panes (command 60599).
  CLarkFramePanes& Panes() { return m_panes; }

  // The window is made: the auto-save timer starts when the profile asks for one.
  void OnCreate();
  void OnAutoSaveTimer() { m_autoSave.Tick(m_doc); }
  const CLarkAutoSave& AutoSave() const { return m_autoSave; }
  // The profile's ruler units (100 inches, 254 centimetres).
  static PVInt32 ReadRulerUnits();
  // The rulers' menu asks for inches or centimetres: both rulers switch and the profile keeps it.
  void SetRulerUnits(PVInt32 units);
  // The rulers show while switched on, in design mode, over the form pane.
  void UpdateRulers();

  // ILarkDesignFrame
  PVUInt32 GetCurrentTool() const override { return m_bars.GetCurrentTool(); }
  void SendCommand(PVUInt32 id) override { OnCommand(id); }
  void PostCommand(PVUInt32 id) override { m_window.PostCommand(id); }
  void PostClose() override { m_window.PostClose(); }
  void OnViewReady(CLarkView&) override {}
  void RefreshSelectionDisplay() override { m_window.Refresh(); }
  void InvalidateRulers() override { m_window.InvalidateRulers(); }
  void ShowIdleStatus() override;
  ILarkTrackDisplay* GetTrackDisplay() override { return this; }
  LarkFramePlacement GetPlacement() const override { return m_window.GetPlacement(); }
  void SetPlacement(const LarkFramePlacement& placement) override { m_window.SetPlacement(placement); }
  void Maximise() override { m_window.Maximise(); }
  CLarkFrameOb* GetFrameOb() const override { return m_pFrameOb; }
  bool IsActiveView(const CLarkView& view) const override;
  bool HoldsFurtherViews() const override;
  bool IsModified() const override;
  CLarkOb* CreateActiveXObject(PVUInt32 id) override { return m_bars.CreateActiveXObject(id); }
  bool HasScriptEditor() const override { return m_panes.HasScriptPane(); }
  CLarkScriptView* GetScriptEditor() const override { return m_panes.GetScriptView(); }
  std::optional<std::string> ChooseSaveFile(const std::string& name, const std::string& filter,
                                            const std::string& extension) override {
    return m_window.ChooseSaveFile(name, filter, extension);
  }

  // ILarkOleDocFrame
  CLarkFrameOb* GetFrameObject() const override { return m_pFrameOb; }
  void TakeFrameObject(CLarkFrameOb* frame) override;
  int GetFrameFlag() const override { return m_nFrameFlag; }
  void SetFrameFlag(int flag) override { m_nFrameFlag = flag; }
  bool AnyViewHeld() const override;
  bool AllViewsAgree() override;
  void BroadcastToViews(bool value) override;
  void OnFormSaved(const std::string& path) override;
  void SetWindowTitle(const std::string& title) override { m_window.SetTitle(title); }
  std::optional<std::string> ChooseSavePath(const std::string& suggested) override;
  void AddToRecentFiles(const std::string&) override {}
  ILarkDC* GetPreviewSurface() override { return m_window.GetPreviewSurface(); }

private:
  // ILarkTrackDisplay
  void ShowStatusRect(const LarkRect& rect) override;
  void MarkRulers(const LarkRect& device) override { m_window.MarkRulers(device); }

  // ILarkDesignBarsOwner
  bool HasPrimaryView() const override { return true; }
  void OnFrameBarsShown(bool shown) override;
  bool IsScriptPaneShown() const override { return m_panes.IsScriptPaneShown(); }
  const LarkFormClass* GetActiveXKindClass() const override;
  bool CanUseTool(PVUInt32 id) const override;

  void ToggleMode();
  void RestoreAfterRun();
  // Saves a copy of the form in the private temporary folder and runs it in a new frame.
  void RunCopy();

  CLarkOleView& m_view;
  CLarkOleDoc& m_doc;
  ILarkFrameWindow& m_window;
  CLarkFrameOb* m_pFrameOb;                     // owned
  std::unique_ptr<CLarkUndoStep> m_runSnapshot;  // the design state when the run started
  CLarkDesignBars m_bars;
  int m_nFrameFlag = 0;                          // the form's file is read-only
  bool m_bRulersShown = true;
  CLarkAutoSave m_autoSave;
  CLarkFramePanes m_panes;
};
