#pragma once

#include "base/core/pvtypes.h"
#include "forms/framework/larkgeometry.h"

#include <optional>
#include <string>

class CLarkFrameOb;
class CLarkOb;
class CLarkScriptView;
class CLarkView;
class ILarkTrackDisplay;

// What the design view asks of the frame that holds it: the frame's
// current tool, its commands, its rulers and selection display, its frame
// object and modified state. The design frame implements it; without one
// the view keeps to itself.
// Where a frame window stands: its restored rectangle and whether it is maximised or minimised.
struct LarkFramePlacement {
  LarkRect normal;
  bool maximised = false;
  bool minimised = false;
  bool operator==(const LarkFramePlacement&) const = default;
};

class ILarkDesignFrame {
public:
  static constexpr PVUInt32 kCmdSelectTool = 60447;
  static constexpr PVUInt32 kConnectorTool = 60481;
  // The object bar's ActiveX tools, one per entry the user added.
  static constexpr PVUInt32 kFirstActiveXTool = 60496, kLastActiveXTool = 60527;
  static constexpr bool IsActiveXTool(PVUInt32 id) { return id >= kFirstActiveXTool && id <= kLastActiveXTool; }
  static constexpr PVUInt32 kCmdEndRun = 60415;       // back to design mode
  static constexpr PVUInt32 kCmdShowScripts = 60599;  // show the script editor

  virtual ~ILarkDesignFrame() = default;

  // The palette command id of the current tool (kCmdSelectTool: Select).
  virtual PVUInt32 GetCurrentTool() const = 0;
  // A command sent to the frame and handled at once.
  virtual void SendCommand(PVUInt32 id) = 0;
  // A command posted to the frame, handled after the current message.
  virtual void PostCommand(PVUInt32 id) = 0;
  // WM_CLOSE posted to the frame window.
  virtual void PostClose() = 0;
  // The view's initial update ran to its end.
  virtual void OnViewReady(CLarkView& view) = 0;
  // The selection changed: the frame shows it again (status and bars).
  virtual void RefreshSelectionDisplay() = 0;
  virtual void InvalidateRulers() = 0;
  // The frame object of the frame window; null when it has none.
  virtual CLarkFrameOb* GetFrameOb() const = 0;
  virtual bool IsActiveView(const CLarkView& view) const = 0;
  virtual bool IsModified() const = 0;
  virtual bool HasScriptEditor() const = 0;
  // The frame's script editor; null without one.
  virtual CLarkScriptView* GetScriptEditor() const { return nullptr; }
  // The file the user names in the save dialog (the name, filter and
  // extension offered); none when cancelled.
  virtual std::optional<std::string> ChooseSaveFile(const std::string& name, const std::string& filter,
                                                    const std::string& extension) = 0;
  // The status bar shows its idle text (string 57345) again.
  virtual void ShowIdleStatus() {}
  // Where the status bar and the rulers show a tracked rectangle; null: nowhere.
  virtual ILarkTrackDisplay* GetTrackDisplay() { return nullptr; }
  // The frame's placement, and the frame maximised (around a print preview).
  virtual LarkFramePlacement GetPlacement() const { return {}; }
  virtual void SetPlacement(const LarkFramePlacement& /*placement*/) {}
  virtual void Maximise() {}
  // A new object for an ActiveX tool id (kFirstActiveXTool to
  // kLastActiveXTool), made by the frame's object bar and not yet attached;
  // null without a bar or an entry for the id.
  virtual CLarkOb* CreateActiveXObject(PVUInt32 /*id*/) { return nullptr; }
  // The frame holds views of the form besides its primary one.
  virtual bool HoldsFurtherViews() const { return false; }
};
