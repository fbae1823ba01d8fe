#pragma once

#include "forms/designer/palette/larkpalettebar.h"
#include "forms/designer/palette/larkpaletteentry.h"
#include "forms/designer/view/larkdesignframe.h"
#include "forms/framework/larkgeometry.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CLarkOb;
class PVAppProfile;
struct LarkFormClass;

// The control the user chose in the control chooser (template 27931).
struct LarkChosenControl {
  CLSID clsid = GUID_NULL;
  std::string displayName;
  std::string shortName;
};

// Where the object bar's window stood when it went.
struct LarkBarPlacement {
  bool floating = true;
  LarkPoint position{40, 40};  // its floating frame's top-left
  PVInt32 alignment = 0;       // the alignment bits of a docked bar
};

// What the object bar asks of its owner (the design frame) and its window.
class ILarkObjectBarHost {
public:
  virtual ~ILarkObjectBarHost() = default;
  // The owner receives the command after the current event.
  virtual void PostOwnerCommand(PVUInt32 id) = 0;
  // The frame lays its bars out again, after the current event.
  virtual void DelayRecalcLayout() = 0;
  // The class the owner's active design view registers for the ActiveX kind (60469); null: none.
  virtual const LarkFormClass* GetActiveXKindClass() const = 0;
  // The control chooser; none unless it is closed with OK.
  virtual std::optional<LarkChosenControl> ChooseControl() = 0;
  // The short-name dialog (template 27955) over the name; none on Cancel.
  virtual std::optional<std::string> AskShortName(const std::string& shortName) = 0;
  // The class's toolbox picture (16 x 16); none when it has none.
  virtual std::optional<LarkPixels> LoadToolboxPicture(const std::u16string& classIdText) = 0;
  virtual LarkColor GetButtonFace() const = 0;
  // The buttons, the list of kinds or the current tool changed.
  virtual void OnBarChanged() {}
};

// The object palette without its window: the kind buttons, then one button
// per ActiveX control the user added (command 60496 + its index, at most
// 32), kept in the profile's section "ActiveX"; the current tool; the list
// of kinds when the first button is its placeholder; the context menu's
// commands; tool tips; and the objects made for the ActiveX tools.
class CObjectBar : public CPaletteBar {
public:
  static constexpr PVUInt32 kFirstActiveX = ILarkDesignFrame::kFirstActiveXTool;
  static constexpr std::size_t kMaxEntries = ILarkDesignFrame::kLastActiveXTool - ILarkDesignFrame::kFirstActiveXTool + 1;
  static constexpr PVUInt32 kSelectTool = ILarkDesignFrame::kCmdSelectTool;
  static constexpr PVUInt32 kActiveXKind = 60469;
  static constexpr PVUInt32 kCmdAdd = 60541, kCmdRemove = 60542, kCmdRename = 60543;
  static constexpr PVUInt32 kKindListId = 28544;
  static constexpr int kKindListPlaceholderWidth = 60;
  static constexpr int kDockLeft = 0x1000, kDockRight = 0x4000, kDockMask = 0x5000;
  static constexpr std::size_t kToolTipMax = 79;  // the characters of an 80-character buffer

  struct KindListItem {
    std::string text;
    PVUInt32 id = 0;
  };
  struct MenuState {
    bool canAdd = false, canRemove = false, canRename = false;
  };

  // Reads "DockBar" into the settings record and "Columns" (3 unless it
  // is 1 or more), writing "Columns" back. A null profile keeps nothing.
  CObjectBar(ILarkObjectBarHost& host, PVAppProfile* profile);

  // The list of kinds is made when the first button is a separator (its placeholder).
  bool HasKindListPlaceholder() const;
  void SetKindListPlaceholder();
  void CreateKindList();
  bool HasKindList() const { return m_kindList.has_value(); }
  const std::vector<KindListItem>& GetKindList() const;
  // The item is added in sorted order; nothing without the list. The text
  // is cut before a line break that is not its first character.
  void AddToKindList(std::string text, PVUInt32 id);
  bool KindListHas(PVUInt32 id) const;

  // The entries of the profile, after the kind buttons: an entry whose
  // class does not parse is left out (none without a profile). Then the
  // rows are wrapped again and the frame lays its bars out.
  void LoadActiveXEntries();
  void SaveActiveXEntries();
  // The bar goes: its place goes into the settings record, "DockBar" and
  // "Columns" into the profile.
  void SavePlacement(const LarkBarPlacement& placement);

  const std::vector<std::unique_ptr<ActiveXPaletteEntry>>& Entries() const { return m_entries; }
  // The short name of an ActiveX tool id; none for other ids.
  std::optional<std::string> GetItemText(PVUInt32 id) const;
  // The tool tip of a button: its item text, cut to 79 characters; none for id 0 or an id without one.
  std::optional<std::string> GetToolTipText(PVUInt32 id) const;
  // The entry of an ActiveX tool id; null for other ids.
  const ActiveXPaletteEntry* EntryOf(PVUInt32 id) const;

  PVUInt32 GetCurrentTool() const { return m_nCurrentTool; }
  // The designer's current tool changed.
  void SetCurrentTool(PVUInt32 id);

  MenuState GetMenuState() const;
  // The context menu's commands; false for other ids.
  bool OnCommand(PVUInt32 id);

  // A new object for an ActiveX tool id: of the class the owner's view
  // registers for the ActiveX kind, else the generic ActiveX class, with
  // the entry's class and names. Null, for an id without an entry or a
  // class that cannot make one, with nothing kept.
  CLarkOb* CreateActiveXObject(PVUInt32 id) const;

private:
  void AddActiveXButton(std::size_t index);
  void AddEntry();
  void RemoveEntry(std::size_t index);
  void RenameEntry(std::size_t index);
  void ButtonsChanged();
  std::optional<LarkPixels> LoadButtonImage(const std::u16string& classIdText) const;

  ILarkObjectBarHost& m_host;
  PVAppProfile* m_pProfile;
  std::optional<std::vector<KindListItem>> m_kindList;
  PVUInt32 m_nCurrentTool = kSelectTool;
  std::vector<std::unique_ptr<ActiveXPaletteEntry>> m_entries;
};
