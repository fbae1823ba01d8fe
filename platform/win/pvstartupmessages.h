#pragma once

#include <cstdint>
#include <string_view>

// The window-message names that the program's modules register at start-up.
// Each number is kept in a process-wide word: the modules' message maps and
// the controls made at run time read it there. Messages are sent to a window;
// control ids name a control created at run time whose notifications its
// owner routes by that id.
enum class PVStartupMessage : std::uint8_t {
  InspectorTabs,             // control id: the attribute inspector's tab control
  InspectorAncestors,        // control id: the inspector's ancestor combo box
  InspectorPropertyButton,   // message: the inspector's property button handler
  InspectorSetHelp,          // message: set the inspector's help text
  InspectorAttributeChanged, // message: an attribute changed in the inspector grid
  ElementListList,           // control ids of the element list pane: its list,
  ElementListInsert,         //   its Insert, Change and Apply buttons
  ElementListChange,
  ElementListApply,
  ElementListTab,            //   and its tab control
  CopyCommandLine,           // message: the start-up code hands its command line to the main frame
  StatusMessage,             // message to the main frame window
  GetMenu,                   // message to the main frame window, used by the command bars
  OpenViewCombo,             // control ids: the view combo box and its label in
  OpenInLabel,               //   the extended file-open dialog
  ToolbarStyleChanging,      // message to the toolbar manager
  ReportEdit1,               // control ids of the problem-report dialog: two text
  ReportEdit2,               //   fields and the Yes, Yes-to-all and Edit buttons
  ReportYes,
  ReportYesToAll,
  ReportEdit,
  AdjustMiniContext,         // message to the switchable document view
  TablePropertiesOk,         // control ids: OK and Help of the table property sheets
  TablePropertiesHelp,
  ScriptEditorFind,          // message to the script editor's text-block control
  FindReplace,               // the find/replace dialog's message
  Count
};

// Registers every name with the process's registry and keeps the numbers.
// Registering again gives the same numbers.
void pvRegisterStartupMessages();
// The kept number; 0 before pvRegisterStartupMessages.
std::uint32_t pvStartupMessage(PVStartupMessage message);
// The registered name.
std::u16string_view pvStartupMessageName(PVStartupMessage message);
