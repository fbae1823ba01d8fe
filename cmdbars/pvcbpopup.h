#pragma once

#include "cmdbars/pvcmdbarmodel.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct PVMenuItem;

// A menu as a control: a drop-down menu on a bar, a submenu, a menu item or
// a context menu. The model is the menu: the program's menus are built from
// it, so a change made here shows in them at once. Positions count the
// entries of the parent menu: the shown controls and a separator before
// each that begins a group.
class PVCBPopup : public PVCBControl {
public:
  PVCBPopup(PVCBControls* parent, int id) : PVCBControl(parent, kPopup, id) {}

  // The entry's index in its parent's menu.
  virtual int GetPosition() const;
  // A drop-down menu, submenu or item with its entries; a context menu and
  // the items of hidden commands write nothing.
  bool Write(PVTbrWriter& writer) const override;
  // The base's defaults, then the source's caption; the caption counts as unchanged.
  void ApplyDefaults(const PVCBControl& source) override;
  // The base's join (the caption when not changed here), then the children
  // are joined with the source's.
  void AssignFrom(const PVCBControl& source) override;

protected:
  // A caption of an entry: changed only when it differs.
  void SetEntryCaption(PVCBText caption);
  // A separator before the entry, or none: the entry and the later ones
  // move one position.
  void SetEntryBeginGroup(bool on);
};

// A drop-down menu owned by a bar button (kind 10). Its texts are the
// button's: descriptions and tool tips are refused, the first attempt in
// the process says so.
class PVCBPopupMenu : public PVCBPopup {
public:
  PVCBPopupMenu(PVCBControls* parent, int id) : PVCBPopup(parent, id) {}
  PopupKind GetPopupKind() const override { return kPopupMenu; }
  int GetPosition() const override { return 0; }
  void SetCaption(PVCBText caption) override;
  // The character after the first "&", lower case; 0 without one or when
  // the "&" ends the caption.
  char16_t GetMnemonic() const { return mnemonic_; }
  const PVCBText& GetDescriptionText() const override;
  void SetDescriptionText(PVCBText text) override;
  const PVCBText& GetToolTipText() const override;
  void SetToolTipText(PVCBText text) override;
  void SetFaceId(int) override {}
  void SetBuiltInFace() override {}
  void SetOnAction(PVCBText) override {}

private:
  char16_t mnemonic_ = 0;
};

// An entry of a menu that opens a submenu (kind 20).
class PVCBPopupSubMenu : public PVCBPopup {
public:
  PVCBPopupSubMenu(PVCBControls* parent, int id) : PVCBPopup(parent, id) {}
  PopupKind GetPopupKind() const override { return kSubMenu; }
  void SetCaption(PVCBText caption) override { SetEntryCaption(std::move(caption)); }
  void SetBeginGroup(bool on) override { SetEntryBeginGroup(on); }
  void SetFaceId(int) override {}
  void SetBuiltInFace() override {}
  void SetOnAction(PVCBText) override {}
};

// A command entry of a menu (kind 30).
class PVCBPopupMenuItem : public PVCBPopup {
public:
  PVCBPopupMenuItem(PVCBControls* parent, int id) : PVCBPopup(parent, id) {}
  PopupKind GetPopupKind() const override { return kMenuItem; }
  void SetCaption(PVCBText caption) override { SetEntryCaption(std::move(caption)); }
  void SetBeginGroup(bool on) override { SetEntryBeginGroup(on); }
  void AssignFrom(const PVCBControl& source) override { PVCBControl::AssignFrom(source); }
  // A control added to an item turns it into a submenu captioned like it,
  // whose one entry "CustomItem" runs the id (-1: a fresh one). A built-in
  // item stays hidden after the submenu, so that its file records its
  // absence; another one is replaced and destroyed. The new entry; null
  // when no id could be had.
  PVCBControl* AddControl(int id);
};

// A context menu (kind 40): made for one showing from the menu a view
// offers, it gives the event macro On_Context_Menu the chance to change it
// first. The document types' items that macro adds go with the menu.
class PVCBPopupContextMenu : public PVCBPopup {
public:
  PVCBPopupContextMenu(PVCBControls* parent, PVCmdBarIdSource* ids);
  ~PVCBPopupContextMenu() override;
  PopupKind GetPopupKind() const override { return kContextMenu; }
  int GetPosition() const override { return -1; }
  void SetCaption(PVCBText) override {}
  void SetBeginGroup(bool) override {}
  void SetFaceId(int) override {}
  void SetBuiltInFace() override {}
  void SetOnAction(PVCBText) override {}
  PVCmdBarIdSource* GetIdSource() const { return ids_; }

  // Runs the macro (when asked, with this menu as the current one), then
  // tracks the menu with the id counters saved.
  void Show(bool runMacro, const std::function<void()>& runMacroNow, const std::function<void()>& track);
  // Deletes the items of the document types' ids (4000 to 4999 and their
  // pop-up range), which macros added for this showing; as the menu goes.
  void DropDocumentTypeItems();
  // The menu whose On_Context_Menu runs; null otherwise.
  static PVCBPopupContextMenu* Current();

private:
  PVCmdBarIdSource* ids_;  // not owned
  bool countersSaved_ = false;
};

// What a menu built into controls leaves out: the commands the bars hide,
// and the first recent-file entry 57616 of a drop-down or context menu when
// the program keeps no recent-file list.
struct PVMenuBuildRules {
  std::function<bool(int)> isHidden;
  bool hasRecentFileList = true;
};
// The children of the pop-up made from the menu's entries: a separator
// makes the next control begin a group, an entry with a submenu a submenu,
// others menu items, all built in; a left-out entry drops a pending group.
void pvBuildControlsFromMenu(PVCBControl& owner, const std::vector<PVMenuItem>& menu, const PVMenuBuildRules& rules);
