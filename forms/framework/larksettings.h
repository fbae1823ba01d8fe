#pragma once

#include "forms/framework/larkfont.h"
#include "forms/framework/larkgeometry.h"

#include <memory>
#include <string>
#include <vector>

class CLarkRunFrame;
class ILarkSharedPropertyBar;
class ILarkView;

// An entry of the settings' owning list; the designer decides its kind.
class LarkSettingsEntry {
public:
  virtual ~LarkSettingsEntry() = default;
};

// The forms toolkit's process-wide settings: paths, option flags, the
// default fonts and the open run views and frames, in the record's order.
// Fields whose use belongs to the designer and the property editors carry
// their place in the record until those name them.
struct LarkSettings {
  std::string m_strToolkitPath = ".";
  CLarkFont m_defaultFont;                   // the run views set it from string 26645
  CLarkFont m_fixedFont;                     // from string 26646
  std::vector<ILarkView*> m_runViews;        // open run views in opening order; not owned
  std::string m_strFormDir = ".";            // the form folder: forms opened by name are found there
  std::string m_strDataDir = ".";
  std::string m_strPath7 = ".";
  std::string m_strPath8 = ".";
  PVInt32 m_bNoFocusRects = 0;               // the control pictures draw no focus rectangles
  PVInt32 m_nOption10 = 1;
  PVInt32 m_bWriteCompileFiles = 0;         // compile texts are also written out, for reading
  PVInt32 m_bNoVariableItems = 0;           // data-server variables stay out of the script name tables
  PVInt32 m_bLiveControls = 1;              // embedded controls may be active in the design view
  std::string m_strScriptDir = ".";          // the script folder
  PVInt32 m_bMultiLevelUndo = 1;            // the design views keep more than one undo step
  PVInt32 m_nUndoLimit = 20;                 // the undo steps kept below the top
  PVInt32 m_nOption16 = 1;
  PVInt32 m_bTogglingBand = 0;              // a rubber band toggles the objects it meets
  PVInt32 m_nOption18 = 1;
  PVInt32 m_nOption19 = 1;
  PVInt32 m_nOption20 = 0;
  std::vector<std::unique_ptr<LarkSettingsEntry>> m_list21;
  LarkPoint m_ptPasteOffset{0, 0};          // the design views' default paste offset
  std::string m_strDefaultsDir = ".";        // the per-class defaults files of form objects
  LarkPoint m_ptPropertyWindow{-1, 1};      // where the property window opens; x -1: not set
  PVInt32 m_bModalProperties = 0;           // the property window is a modal dialog
  PVInt32 m_bWriteThumbnail = 0;             // a picture of the form is saved with it
  PVInt32 m_nOption27 = 1;
  LarkPoint m_ptObjectBarFloat{40, 40};      // where the object bar floats
  PVInt32 m_nObjectBarDock = 0;              // the object bar's side: 0 floating, else 4096 left or 16384 right
  LarkPoint m_ptFramePosition{-1, -1};       // the form window's remembered place; (-1, -1) none
  std::vector<CLarkRunFrame*> m_runFrames;   // open run frames; not owned
  PVInt32 m_nFrameOption32 = 0;
  PVInt32 m_bShowObjectBar = 1;             // the design frame's object bar is shown
  PVInt32 m_bShowLayoutBar = 1;             // the layout bar is shown with the form pane
  PVInt32 m_bShowScriptBar = 1;             // the script bar is shown with the script pane
  PVInt32 m_bShowToolBars[5] = {1, 1, 0, 0, 0};  // the five tool bars are shown
  PVInt32 m_bShowInactiveBars = 1;          // hiding a frame's bars hides the layout and tool bars too
  PVInt32 m_bKeepBars = 0;                  // a minimised design frame keeps its bars
  PVInt32 m_bFrameBars = 0;                 // design frames make their bars (palette, layout, script and tool bars)
  PVInt32 m_nEnterKey = 0;                   // 0xABCD1234: Enter breaks the line of a multi-line in-place edit
  PVInt32 m_nInterval40 = 30;
  PVInt32 m_bRegisterActiveXLast = 0;        // ActiveX objects register after the other objects
  PVInt32 m_bDockingBar = 0;                 // the designer docks its property window in a docking bar
  ILarkSharedPropertyBar* m_pSharedPropertyBar = nullptr;  // that bar, shared by every design view; not owned
};

// The one record; never null.
LarkSettings* LarkGetSettings();
// The default form font and fixed font from the toolkit's strings, as every run view sets them.
void LarkSetDefaultFonts(LarkSettings& settings);
inline constexpr PVUInt32 kLarkStrDefaultFont = 26645;
inline constexpr PVUInt32 kLarkStrFixedFont = 26646;
