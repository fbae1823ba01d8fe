#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PVCommand;
struct PVCheckData;
struct IDispatch;
struct IUnknown;

// What the Application object asks of the program around it: the main
// window, the shell's switches, the data of the event being handled and the
// folders it knows. The shell lends its implementation at start-up; until
// then, and in tools and tests without one, every member answers as a
// program without a main window, macros or events does.
class PVApplicationHost {
public:
  virtual ~PVApplicationHost() = default;

  // ---- The main window ----
  virtual bool IsMainWindowVisible() { return false; }
  // Shown and updated at once, or hidden.
  virtual void ShowMainWindow(bool) {}
  // The window system's id of the main window; 0 without one.
  virtual long GetMainWindowHandle() { return 0; }
  // Posts a close to the main window; the close path reads the quit option.
  virtual void PostQuit() {}
  virtual bool IsInitComplete() { return false; }
  virtual void SetWorkbookMode(bool) {}
  virtual void SetCursor(int /*cursorType*/) {}
  // The CommandBars object of the command-bar set shown, one reference the
  // caller's; null where there are no bars.
  virtual IDispatch* NewCommandBars() { return nullptr; }

  // ---- Switches of the shell ----
  virtual void HideViewModeButton(int /*view*/) {}
  virtual void HideMiniContext() {}
  virtual void HideStructureView() {}
  // Panes 1 to 5 only reach here.
  virtual void HideStatusBarPane(int /*pane*/) {}
  virtual void DisablePlainTextView() {}
  virtual void DisableToolbarContextMenu() {}
  virtual void DisableDocumentContextMenu() {}
  virtual void HideSplashDialog() {}

  // ---- Macros and commands ----
  // An application command at the head of the command chain; true when a
  // target handled it.
  virtual bool DispatchAppCommand(PVCommand&) { return false; }
  virtual void DisableMacro(std::u16string_view) {}
  virtual void PushInMacro(std::u16string_view) {}
  virtual void RefreshMacros() {}
  virtual std::u16string GetAllUsersMacroFile() { return {}; }
  virtual std::u16string GetCurrentUserMacroFile() { return {}; }
  // While On_Context_Menu builds a menu: appends an entry running the macro.
  virtual bool IsBuildingContextMenu() { return false; }
  virtual void AppendContextMenuMacro(std::u16string_view /*label*/, std::u16string_view /*macro*/,
                                      bool /*newGroup*/) {}
  // The face id of an icon of a group; 0 when the command bars cannot say.
  virtual long MakeFaceId(std::u16string_view /*group*/, long /*row*/, long /*icon*/) { return 0; }

  // ---- Folders and settings ----
  virtual std::u16string GetProjectDirectory() { return {}; }
  virtual std::u16string GetAssetsPath() { return {}; }
  // The folder of the active document; empty without one.
  virtual std::u16string GetActiveDocumentFolder() { return {}; }
  virtual void SaveUserSettings() {}

  // ---- Drag and drop (valid while the drop's macros run) ----
  virtual std::vector<std::u16string> GetDropFiles() { return {}; }
  // The window system's data object of the drop; null outside one (no new reference).
  virtual IUnknown* GetDropDataObject() { return nullptr; }
  virtual void AcceptDropFormat(unsigned /*format*/, std::u16string_view /*name*/) {}
  virtual std::u16string GetDropText() { return {}; }
  virtual void SetDropText(std::u16string_view) {}
  virtual bool IsDropFromClipboard() { return false; }
  virtual bool IsDropInternal() { return false; }
  virtual void RefuseDrop() {}

  // ---- Validation runs ----
  virtual bool GetValidationSuccess() { return true; }
  virtual void MarkValidationFailed() {}
  virtual void StopValidation() {}

  // ---- Event data ----
  // The record of the value checks; null where no check macros run.
  virtual PVCheckData* GetCheckData() { return nullptr; }
  // The style elements offered in the style list, made from the active
  // editor on first use; without an active editor there is no list (no
  // names, and inserting gives 0). Insert gives the index of a name already
  // there, else puts it before the index (at the end for any index outside
  // the list) and gives its new index.
  virtual int GetStyleElementCount() { return 0; }
  virtual std::optional<std::u16string> GetStyleElementAt(int /*index*/) { return std::nullopt; }
  virtual int InsertStyleElement(int /*index*/, std::u16string_view /*name*/) { return 0; }
  virtual std::u16string GetStyleElementName() { return {}; }
  virtual std::u16string GetStyleElementType() { return {}; }
  virtual std::u16string GetStyleElementTypeNS() { return {}; }
  virtual std::u16string GetResolveUrl() { return {}; }
  virtual void SetResolveUrl(std::u16string_view) {}
};

// The host in force; never null (the default answers as described above).
PVApplicationHost& pvApplicationHost();
// Lends the host (not owned); null goes back to the default.
void pvSetApplicationHost(PVApplicationHost* host);
