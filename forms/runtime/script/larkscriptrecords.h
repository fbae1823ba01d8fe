#pragma once

#include "base/core/pvtypes.h"
#include "platform/com/pvdispatch.h"
#include "script/slcodestore.h"

#include <string>
#include <vector>

class CSLCmdTarget;

// String ids of the blocks of a form's compile text.
inline constexpr PVUInt32 kLarkStrNotAvailable = 26624;      // "N/A"
inline constexpr PVUInt32 kLarkStrDeclarationsEvent = 27286; // "(Declarations)", the form's declarations
inline constexpr PVUInt32 kLarkStrUserForm = 27362;          // "UserForm", the form itself
inline constexpr PVUInt32 kLarkStrMiniEditor = 27363;        // "VBS Mini-Editor"
inline constexpr PVUInt32 kLarkStrHandlerSection = 27365;    // an event handler; its location text
inline constexpr PVUInt32 kLarkStrGlobalSection = 27366;     // "(GlobalDeclarations)"
inline constexpr PVUInt32 kLarkStrDeclarationsSection = 27367;  // "(Declarations)"
inline constexpr PVUInt32 kLarkStrVariableSection = 27368;   // "(VariableDeclarations)"
inline constexpr PVUInt32 kLarkStrSectionLine = 27369;       // the location text of other blocks

// One block of the compile text and where its lines came from.
struct LarkScriptSection {
  int firstLine = 0;  // from 0
  int lastLine = -1;  // firstLine - 1 for an empty block
  PVUInt32 titleId = 0;
  int headerLines = 0;  // the lines before the code proper
  std::string objectName;
  std::string eventName;
  PVUInt32 eventId = 0;
};

// The event handlers of an outside object, each a whole text with its header.
using LarkCodeStore = CSLCodeStore;

// An object outside the form that its scripts see.
struct LarkExternalObject {
  std::string name;
  CSLCmdTarget* automationObject = nullptr;  // one of this library's objects; not owned
  IDispatch* dispatch = nullptr;             // an outside object; not owned
  LarkCodeStore* codeStore = nullptr;   // its event handlers; not owned
  bool globalMembers = false;
  GUID typeLibrary{};
  int majorVersion = 0;
  int minorVersion = 0;
};

// Where a name of the script name table comes from.
inline constexpr PVUInt16 kLarkNameVariable = 0x4001;  // a data-server or frame variable
inline constexpr PVUInt16 kLarkNameObject = 0x0001;    // a form object or a view-level object
inline constexpr PVUInt16 kLarkNameExternal = 0x8001;  // an external object

// One name the form's scripts may use.
struct LarkNameEntry {
  std::string name;
  IDispatch* dispatch = nullptr;  // not owned
  bool late = false;              // the dispatch is taken when the run starts
  CSLCmdTarget* dispatchMap = nullptr;  // the library object whose member table lists the members; null for outside objects
  void* object = nullptr;  // the form object while compiling, else a dispatch to list members through
  PVUInt16 flags = 0;
  bool globalMembers = false;
  bool source = false;  // the object raises events into the form's script
};
