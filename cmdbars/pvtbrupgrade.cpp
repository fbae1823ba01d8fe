/*
 * Edits an older set of command bars in place until its menus and toolbars match the present ones,
 * with the edits chosen by file version and product. The entry point masks the version and hands
 * over to one of two paths; on one of them, versions 0 to 4 enter a table of steps at their own
 * number and run through to its end. Steps find menus by caption and items by id, then insert,
 * delete or recaption controls through small shared helpers. A step may meet what an earlier one
 * made, so their order matters, and a false result ends the run with the edits so far kept.
 */
#include "cmdbars/pvtbrupgrade.h"

#include "base/core/pvmessages.h"
#include "cmdbars/pvcbpopup.h"
#include "cmdbars/pvcmdbarids.h"
#include "cmdbars/pvcmdbarmodel.h"
#include "engine/host/pvenginehost.h"

#include <string>

namespace {

// The top four bits play no part in choosing the edits: 0x30020002 is handled as 0x20002.
constexpr std::uint32_t kFamilyBits = 0xF0000000;

std::u16string message(int number) { return pvLoadMessage(static_cast<PVUInt16>(number)); }

// Null when the set has no menu bar, which the steps that use it turn into a false result.
PVCBControls* menuBarControls(PVCmdBars& set) {
  PVCmdBar* bar = set.FindBar(PVCmdBar::kMenuBarName);
  return bar ? &bar->Controls() : nullptr;
}

// Every pop-up of the menu bar with exactly the caption.
std::vector<PVCBControl*> popupsCaptioned(PVCBControls& menuBar, std::u16string_view caption) {
  std::vector<PVCBControl*> found;
  // An empty caption matches nothing, so a message that comes back empty cannot pick out pop-ups
  // that have no caption.
  if (caption.empty()) return found;
  for (int i = 1; i <= menuBar.Count(); ++i) {
    PVCBControl* control = menuBar.Item(i);
    if (control->GetType() == PVCBControl::kPopup && control->GetCaption().Text() == caption) found.push_back(control);
  }
  return found;
}

// A new built-in, shown control of the kind inserted at a 1-based position (0 appends).
PVCBControl& insertNew(PVCBControls& into, PVCBControl::Type type, PVCBControl::PopupKind kind, int id, int before,
                       std::u16string_view caption = {}) {
  PVCBControl& control = *into.AddControl(type, id, before, kind);
  // Being built-in makes the writer leave out properties such as visibility and texts unless their
  // changed flag is set.
  control.SetBuiltIn(true);
  control.SetVisible(true);
  // The qualified name calls the base class setter directly, passing by any override in the
  // control's own class.
  if (!caption.empty()) control.PVCBControl::SetCaption(PVCBText::Of(caption));
  return control;
}
PVCBControl& insertItem(PVCBControls& into, int id, int before, std::u16string_view caption) {
  // Menu items are themselves pop-up controls, of the menu item kind, which is why findPopup can
  // find them by id.
  return insertNew(into, PVCBControl::kPopup, PVCBControl::kMenuItem, id, before, caption);
}
PVCBControl& insertButton(PVCBControls& into, int id, int before) {
  PVCBControl& button = insertNew(into, PVCBControl::kButton, PVCBControl::kPopupMenu, id, before);
  button.SetUid(static_cast<PVUid>(id));
  return button;
}

// The stored caption only: the menus are made from the model afterwards.
void setStoredCaption(PVCBControl& control, std::u16string_view caption) {
  control.PVCBControl::SetCaption(PVCBText::Of(caption));
  // Without this flag PVTbrWriter::ControlText would leave the new caption of a built-in control
  // out of a written file.
  control.GetChanged().caption = true;
}

// The Editor Display Styles submenu in place of the child at the position.
void replaceWithDisplayStyles(PVCBControls& children, int position) {
  // The submenu goes in right behind the old item, which is deleted last, so the submenu slides
  // into its place: for position 5 it is inserted at 6 and ends at 5. The caller's index therefore
  // stays usable.
  PVCBControl& subMenu =
      insertNew(children, PVCBControl::kPopup, PVCBControl::kSubMenu, 0, position + 1, u"Ed&itor Display Styles");
  insertItem(subMenu.GetChildren(), 20823, 0, u"C&urrent Element...\tCtrl+Shift+B");
  insertItem(subMenu.GetChildren(), 20422, 0, u"C&hoose Selector....\tCtrl+Shift+S");
  children.Delete(children.Item(position));
}

bool stepVersion0(PVCmdBars& set) {
  PVCBControls* menuBar = menuBarControls(set);
  // An empty menu bar fails too, but a filled one without a Tools pop-up passes with nothing
  // changed.
  if (!menuBar || menuBar->Count() == 0) return false;
  for (PVCBControl* tools : popupsCaptioned(*menuBar, u"&Tools")) {
    PVCBControls& children = tools->GetChildren();
    bool validate = false, refresh = false;
    for (int i = 1; i <= children.Count(); ++i) {
      PVCBControl& child = *children.Item(i);
      switch (child.GetId()) {
        case 20600: setStoredCaption(child, u"Text &Entities..."); break;
        case 20601: setStoredCaption(child, u"E&xternal Entities..."); break;
        case 20602: setStoredCaption(child, u"&Graphic Entities..."); break;
        case 20603: setStoredCaption(child, u"&Parameter Entities..."); break;
        case 20830: setStoredCaption(child, u"&Customizations..."); break;
        case 20801:
          // The increment puts the new item right behind the present one and leaves i on it, so
          // the loop goes on with the child after it. With 20801 at 4, the new item lands at 5 and
          // the next child looked at is 6.
          insertItem(children, 20832, ++i, u"Vali&date Selection");
          validate = true;
          break;
        case 20829:
          insertItem(children, 20421, ++i, u"Re&fresh Styles");
          refresh = true;
          break;
        case 20823:
          // A 20823 that is not a plain menu item is left alone. After a replacement i stands on
          // the new submenu, whose own entries this loop does not visit.
          if (child.GetPopupKind() == PVCBControl::kMenuItem) replaceWithDisplayStyles(children, i);
          break;
        default: break;
      }
    }
    // Where 20801 or 20829 was not there to mark the place, the new item is appended instead, so
    // either way the menu gets both.
    if (!validate) insertItem(children, 20832, 0, u"Vali&date Selection");
    if (!refresh) insertItem(children, 20421, 0, u"Re&fresh Styles");
  }
  return true;
}

bool stepVersion1(PVCmdBars& set) {
  PVCBControls* menuBar = menuBarControls(set);
  if (!menuBar) return false;
  for (PVCBControl* view : popupsCaptioned(*menuBar, message(303)))
    if (PVCBControl* fullScreen = view->GetChildren().FindById(30017)) view->GetChildren().Delete(fullScreen);
  PVCmdBar* fullScreenBar = set.FindBar(u"Full Screen");
  // The menu entries are already deleted here, so a set without this bar fails with that edit
  // kept.
  if (!fullScreenBar) return false;
  set.RemoveBar(*fullScreenBar);
  return true;
}

bool stepVersion2(PVCmdBars& set) {
  PVCBControls* menuBar = menuBarControls(set);
  if (!menuBar) return false;
  for (PVCBControl* file : popupsCaptioned(*menuBar, u"&File")) {
    PVCBControls& children = file->GetChildren();
    std::vector<PVCBControl*> subMenus;
    for (int i = 1; i <= children.Count(); ++i)
      if (children.Item(i)->GetPopupKind() == PVCBControl::kSubMenu) subMenus.push_back(children.Item(i));
    PVCBControl* workspace = nullptr;
    // Position decides which submenu is meant: the second one, or a lone one if it is the last
    // child of the File menu. A lone submenu at 7 of 9 children is not taken, and the step fails.
    if (subMenus.size() >= 2) workspace = subMenus[1];
    else if (subMenus.size() == 1 && children.Item(children.Count()) == subMenus[0]) workspace = subMenus[0];
    if (!workspace) return false;
    PVCBControls& entries = workspace->GetChildren();
    // Entries that are absent are passed over without failing the step.
    if (PVCBControl* manage = entries.FindById(43008)) setStoredCaption(*manage, u"&Manage...");
    for (int id : {43009, 43012})
      if (PVCBControl* gone = entries.FindById(id)) entries.Delete(gone);
  }
  return true;
}

bool stepVersion3(PVCmdBars& set) {
  PVCmdBar* macros = set.FindBar(message(7105));
  if (!macros) return false;
  // Both go in at position 1, so the later call ends up first: the bar starts with 20833, 20834,
  // and its former first control is now third and begins a group.
  insertButton(macros->Controls(), 20834, 1);
  insertButton(macros->Controls(), 20833, 1);
  if (PVCBControl* former = macros->Controls().Item(3)) former->PVCBControl::SetBeginGroup(true);
  return true;
}

// The pop-up of the id anywhere in the menu bar; null when none.
PVCBControl* findPopup(PVCBControls& controls, int id) {
  // Searches depth first and returns the first match in menu order. A submenu is not returned even
  // if it has the id, but its children are searched; controls that are not pop-ups are skipped.
  for (int i = 1; i <= controls.Count(); ++i) {
    PVCBControl* control = controls.Item(i);
    if (control->GetType() != PVCBControl::kPopup) continue;
    if (control->GetId() == id && control->GetPopupKind() != PVCBControl::kSubMenu) return control;
    if (control->FindChildren())
      if (PVCBControl* found = findPopup(control->GetChildren(), id)) return found;
  }
  return nullptr;
}

bool stepVersion4(PVCmdBars& set) {
  PVCBControls* menuBar = menuBarControls(set);
  if (!menuBar) return false;
  const std::vector<PVCBControl*> files = popupsCaptioned(*menuBar, u"&File");
  if (files.empty()) return false;
  PVCBControls& fileEntries = files.front()->GetChildren();
  PVCBControl* newMenu = nullptr;
  for (int i = 1; i <= fileEntries.Count() && !newMenu; ++i)
    if (fileEntries.Item(i)->GetPopupKind() == PVCBControl::kSubMenu && fileEntries.Item(i)->GetCaption().Text() == u"&New...")
      newMenu = fileEntries.Item(i);
  if (!newMenu) return false;
  fileEntries.Delete(newMenu);
  // Wherever the submenu stood, the item replacing it goes to the top of the File menu.
  insertItem(fileEntries, 20002, 1, u"&New...");
  PVCBControl* closeAll = findPopup(*menuBar, 33014);
  PVCBControl* saveAll = findPopup(*menuBar, 33012);
  if (!closeAll || !saveAll) return false;
  closeAll->SetCaption(PVCBText::Of(u"Close A&ll"));
  setStoredCaption(*saveAll, u"Sa&ve All");
  const std::vector<PVCBControl*> edits = popupsCaptioned(*menuBar, u"&Edit");
  const std::vector<PVCBControl*> tools = popupsCaptioned(*menuBar, u"&Tools");
  // Nothing in the Edit menu is changed, yet a set without one fails here.
  if (edits.empty() || tools.empty()) return false;
  PVCBControls& toolEntries = tools.front()->GetChildren();
  PVCBControl* styles = findPopup(toolEntries, 20823);
  // The exact caption shows that the split into a submenu is still due. In a set that began at
  // version 0, step 0 may already have moved 20823 into a submenu under another caption, so no
  // second submenu is made.
  if (!styles || styles->GetCaption().Text() != u"Ed&itor Display Styles...\tCtrl+Shift+B") return true;
  // The item may sit deeper than the Tools menu itself, so its own collection is kept for the
  // deletion. That goes by pointer, so the insertion at 13 does not disturb it.
  PVCBControls& holder = *styles->GetParent();
  PVCBControl& subMenu = insertNew(toolEntries, PVCBControl::kPopup, PVCBControl::kSubMenu, 0, 13, u"Ed&itor Display Styles");
  insertItem(subMenu.GetChildren(), 20823, 0, u"C&urrent Element...\tCtrl+Shift+B");
  insertItem(subMenu.GetChildren(), 20422, 0, u"C&hoose Selector....\tCtrl+Shift+S");
  holder.Delete(styles);
  return true;
}

bool upgradeOldVersions(PVCmdBars& set, std::uint32_t version) {
  using Step = bool (*)(PVCmdBars&);
  // Indexed by version: a file at 2 runs steps 2, 3 and 4.
  static constexpr Step kSteps[] = {stepVersion0, stepVersion1, stepVersion2, stepVersion3, stepVersion4};
  if (version <= 4) {
    for (std::uint32_t step = version; step <= 4; ++step)
      if (!kSteps[step](set)) return false;
  } else if (version != 0x10001 && version != 0x10002 && version != 0x20001) {
    // Versions in neither group, 5 or 0x10003 for instance, keep their changed flags as they are.
    return true;
  }
  set.ClearUnchangedFlags();
  return true;
}

bool upgradeOwnProduct(PVCmdBars& set, std::uint32_t version) {
  if (version < 0x20002 && !upgradeOldVersions(set, version)) return false;
  // The changed flags were cleared just above for this version, so the edits below come after that
  // clearing.
  if (version == 0x10001) {
    PVCBControls* menuBar = menuBarControls(set);
    if (!menuBar) return false;
    for (PVCBControl* view : popupsCaptioned(*menuBar, message(303))) {
      PVCBControls& children = view->GetChildren();
      PVCBControl* before = children.FindById(33003);
      // Full Screen goes in front of 33003 and takes over the start of the group from it. Without
      // 33003 it goes to the top, and the entry that was first, now second, begins a group.
      const int at = before ? children.IndexOf(before) : 1;
      PVCBControl& fullScreen = insertItem(children, 30017, at, message(306));
      fullScreen.SetUid(30017);
      if (before) {
        before->PVCBControl::SetBeginGroup(false);
        fullScreen.PVCBControl::SetBeginGroup(true);
      } else if (PVCBControl* second = children.Item(2)) {
        second->PVCBControl::SetBeginGroup(true);
      }
    }
    for (PVCBControl* window : popupsCaptioned(*menuBar, message(305)))
      if (PVCBControl* gone = window->GetChildren().FindById(30043)) window->GetChildren().Delete(gone);
  }
  if (version == 0x20002) {
    PVCmdBar* formatting = set.FindBar(message(7101));
    if (!formatting) return false;
    // Rising positions keep the order given here: 20403, 20411, 20416, then the controls the bar
    // had before.
    insertButton(formatting->Controls(), 20403, 1).PVCBControl::SetBeginGroup(true);
    insertButton(formatting->Controls(), 20411, 2);
    insertButton(formatting->Controls(), 20416, 3);
  }
  return true;
}

bool upgradeOtherProduct(PVCmdBars& set, std::uint32_t version) {
  if (version == 0x10001) {
    PVCmdBar* view = set.FindBar(message(7112));
    if (!view) return false;
    PVCBControls& controls = view->Controls();
    PVCBControl* after = controls.FindById(30001);
    // Goes right behind 30001, so to 5 if that is at 4; without 30001 the 0 appends it.
    insertButton(controls, 30005, after ? controls.IndexOf(after) + 1 : 0);
    if (PVCBControl* fullScreen = controls.FindById(30017)) fullScreen->PVCBControl::SetBeginGroup(true);
  }
  if (version != 0x10001 && version != 0x10002) return true;
  PVCmdBar* menuBar = set.FindBar(PVCmdBar::kMenuBarName);
  if (!menuBar) return false;
  const std::pair<int, std::u16string_view> captions[] = {{20007, u"He&ader, Footer and Contents"},
                                                          {20210, u"WYSIWYG:&Frames\tCtrl+Shift+F"},
                                                          {57651, u"&Tile Horizontally"}};
  // An id found nowhere in the menu bar is passed over without failing; where several controls
  // share one, the first gets the caption.
  for (const auto& [id, caption] : captions)
    if (PVCBControl* popup = findPopup(menuBar->Controls(), id)) popup->SetCaption(PVCBText::Of(caption));
  return true;
}

}  // namespace

bool pvUpgradeCommandBars(PVCmdBars& set, std::uint32_t fileVersion, int productCode) {
  const std::uint32_t version = fileVersion & ~kFamilyBits;
  return productCode == PVEngineHost::kQuentaProduct ? upgradeOwnProduct(set, version)
                                                     : upgradeOtherProduct(set, version);
}
