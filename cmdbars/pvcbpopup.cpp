/*
 * Implements the menu controls: joining them with a source, changing their entries, turning an
 * item into a submenu, showing a context menu and building controls from a menu description.
 * Changes made through SetEntryCaption and SetEntryBeginGroup are marked and reported to the
 * owning bar. Code that builds entries calls the PVCBControl setters directly instead, which keeps
 * that marking and reporting out of it. A context menu runs its macro, saves the id counters and
 * is tracked; its destructor drops the document types' items and restores the counters.
 */
#include "cmdbars/pvcbpopup.h"

#include "cmdbars/pvcmdbarids.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/ui/pvmsgbox.h"
#include "resources/pvmenuresource.h"

namespace {

constexpr int kFirstRecentFile = 57616;

// Not owned; set just while a context menu's macro runs.
PVCBPopupContextMenu* gCurrentContextMenu = nullptr;

// The message of a refused change of a drop-down menu, once in the process.
void refuseOnce(bool& shown, std::u16string_view text) {
  if (shown) return;
  // Set before the box opens, so another attempt made while it is open shows no second box. Each
  // caller has its own flag, so the two messages don't silence each other.
  shown = true;
  const std::u16string own(text);
  pvMessageBox(own.c_str(), pvmb::kOk, nullptr);
}

char16_t mnemonicOf(std::u16string_view caption) {
  const std::size_t amp = caption.find(u'&');
  if (amp == std::u16string_view::npos || amp + 1 >= caption.size()) return 0;
  const char16_t c = caption[amp + 1];
  // "&File" gives "f"; characters outside A to Z pass unchanged.
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// Ids the document types' sets hand out: they go with a context menu.
bool isDocTypeDynamicId(int id) {
  const PVCmdId command = static_cast<PVCmdId>(id);
  return pvInCmdIdRange(command, 4000, 4999) || pvInCmdIdRange(command, 0x48000001, 0x48000080);
}

}  // namespace

// Counts as the menu shows its entries: for A, B that begins a group, and C, the positions are 0,
// 2 and 3, since the separator before B takes 1. A hidden control takes no place, nor does its
// separator, and its own position is -1.
int PVCBPopup::GetPosition() const {
  const PVCBControls* siblings = GetParent();
  if (!siblings) return -1;
  int position = 0;
  for (int i = 1; i <= siblings->Count(); ++i) {
    const PVCBControl* sibling = siblings->Item(i);
    if (!sibling->IsVisible()) {
      if (sibling == this) return -1;
      continue;
    }
    if (sibling->GetBeginGroup()) ++position;
    if (sibling == this) return position;
    ++position;
  }
  return -1;
}

void PVCBPopup::ApplyDefaults(const PVCBControl& source) {
  PVCBControl::ApplyDefaults(source);
  if (!source.GetCaption().IsUnset() && !source.GetCaption().IsNull()) SetCaption(source.GetCaption());
  // Comes after SetCaption, whose overrides may set this mark; the other way round, a default
  // would pass for a change made here.
  GetChanged().caption = false;
}

void PVCBPopup::AssignFrom(const PVCBControl& source) {
  PVCBControl::AssignFrom(source);
  const PVCBControls* theirs = source.FindChildren();
  // A source without a child list leaves the children here as they are.
  if (!theirs) return;
  const PVCmdBar* bar = OwnerBar();
  const PVCmdBars* set = bar ? bar->GetOwner() : nullptr;
  GetChildren().Merge(*theirs, [set](std::uint32_t uid) { return pvIsKnownUid(set, uid); });
}

void PVCBPopup::SetEntryCaption(PVCBText caption) {
  // An equal caption returns early, so it is neither marked as changed nor reported to the bar.
  if (caption == GetCaption()) return;
  PVCBControl::SetCaption(std::move(caption));
  GetChanged().caption = true;
  if (PVCmdBar* bar = OwnerBar()) bar->OnControlChanged();
}

void PVCBPopup::SetEntryBeginGroup(bool on) {
  if (on == GetBeginGroup()) return;
  PVCBControl::SetBeginGroup(on);
  GetChanged().beginGroup = true;
  if (PVCmdBar* bar = OwnerBar()) bar->OnControlChanged();
}

void PVCBPopupMenu::SetCaption(PVCBText caption) {
  // Read before the caption is moved away. A direct call of PVCBControl::SetCaption bypasses this
  // and leaves the mnemonic as it was.
  mnemonic_ = mnemonicOf(caption.Text());
  SetEntryCaption(std::move(caption));
}

const PVCBText& PVCBPopupMenu::GetDescriptionText() const {
  // Static because it is returned by reference and must outlive the call.
  static const PVCBText none = PVCBText::Null();
  return none;
}

void PVCBPopupMenu::SetDescriptionText(PVCBText) {
  static bool shown = false;
  refuseOnce(shown, u"Setting description text on MENU buttons is not allowed.");
}

const PVCBText& PVCBPopupMenu::GetToolTipText() const { return GetDescriptionText(); }

void PVCBPopupMenu::SetToolTipText(PVCBText) {
  static bool shown = false;
  refuseOnce(shown, u"Setting tooltip text on MENU buttons is not allowed.");
}

PVCBControl* PVCBPopupMenuItem::AddControl(int id) {
  PVCBControls* siblings = GetParent();
  PVCmdBarIdSource* ids = pvIdSourceOf(siblings);
  if (!siblings) return nullptr;
  // The id is settled before the menu is touched, so a failure here leaves the menu unchanged.
  if (id == -1 && (!ids || (id = ids->AllocateControlId(kButton)) == -1)) return nullptr;
  const int at = siblings->IndexOf(this);
  PVCBControl& subMenu = *siblings->AddPopup(kSubMenu, 0, at);
  subMenu.AssignFrom(*this);
  // These settings follow the join so that they win over whatever it copied.
  subMenu.SetBuiltIn(false);
  subMenu.SetCaption(GetCaption());
  subMenu.SetUid(ids ? ids->AllocateUserUidFromCaption(GetCaption().Text()) : 0);
  subMenu.SetVisible(true);
  PVCBControl& entry = *subMenu.GetChildren().AddPopup(kMenuItem, id);
  entry.SetBuiltIn(false);
  entry.PVCBControl::SetCaption(PVCBText::Of(u"CustomItem"));
  if (ids) entry.SetUid(ids->AllocateUserUid(id));
  // A script that held the item holds the submenu from now on.
  if (PVCmdBarScriptObject<PVCBControl>* object = GetAutomationObject()) {
    // The item lets go of the object before it may be destroyed below, and the object then refers
    // to the submenu alone.
    SetAutomationObject(nullptr);
    subMenu.SetAutomationObject(object);
    object->Rebind(subMenu);
  }
  // Fetched now because no member of this item may be used once Delete has destroyed it.
  PVCmdBar* bar = OwnerBar();
  if (IsBuiltIn()) {
    SetVisible(false);
    GetChanged().visible = true;
  } else {
    siblings->Delete(this);  // destroys this item
  }
  if (bar) bar->OnControlChanged();
  return &entry;
}

PVCBPopupContextMenu::PVCBPopupContextMenu(PVCBControls* parent, PVCmdBarIdSource* ids)
    : PVCBPopup(parent, 0), ids_(ids) {
  // The qualified call is needed: this class's own SetCaption ignores its argument.
  PVCBControl::SetCaption(PVCBText::Of(u"ContextMenu"));
  GetChildren();
}

PVCBPopupContextMenu::~PVCBPopupContextMenu() {
  // The items go first, so none of them is left when the counters return to their saved state.
  DropDocumentTypeItems();
  if (countersSaved_ && ids_) ids_->RestoreIdCounters();
}

void PVCBPopupContextMenu::DropDocumentTypeItems() {
  PVCBControls& items = GetChildren();
  // Runs backwards, so that a deletion doesn't shift the items still to be checked.
  for (int i = items.Count(); i >= 1; --i)
    if (isDocTypeDynamicId(items.Item(i)->GetId())) items.Delete(items.Item(i));
}

void PVCBPopupContextMenu::Show(bool runMacro, const std::function<void()>& runMacroNow,
                                const std::function<void()>& track) {
  if (runMacro && runMacroNow) {
    gCurrentContextMenu = this;
    runMacroNow();
    gCurrentContextMenu = nullptr;
  }
  // Saved at most once: a second Show keeps the first saved state, which the destructor restores.
  if (ids_ && !countersSaved_) {
    ids_->SaveIdCounters();
    countersSaved_ = true;
  }
  if (track) track();
}

PVCBPopupContextMenu* PVCBPopupContextMenu::Current() { return gCurrentContextMenu; }

void pvBuildControlsFromMenu(PVCBControl& owner, const std::vector<PVMenuItem>& menu, const PVMenuBuildRules& rules) {
  if (owner.GetPopupKind() == PVCBControl::kMenuItem) return;
  // False when the recursion below enters a submenu, so a recent-file entry 57616 inside a submenu
  // is kept even without a recent-file list.
  const bool topMenu =
      owner.GetPopupKind() == PVCBControl::kPopupMenu || owner.GetPopupKind() == PVCBControl::kContextMenu;
  PVCBControls& children = owner.GetChildren();
  // A separator waits here for the next control. Several in a row count as one, and one at the end
  // of the menu has no effect. Separator, hidden command, Save leaves Save without a group of its
  // own.
  bool group = false;
  for (const PVMenuItem& entry : menu) {
    if (entry.kind == PVMenuItem::kSeparator) {
      group = true;
      continue;
    }
    PVCBControl* control = nullptr;
    if (entry.kind == PVMenuItem::kPopup) {
      control = children.AddPopup(PVCBControl::kSubMenu, 0);
      control->PVCBControl::SetCaption(PVCBText::Of(entry.text));
      control->SetUid(pvCaptionUidBase(entry.text));
      pvBuildControlsFromMenu(*control, entry.children, rules);
    } else {
      const bool hidden = rules.isHidden && rules.isHidden(entry.command);
      const bool noRecentFiles = topMenu && entry.command == kFirstRecentFile && !rules.hasRecentFileList;
      if (hidden || noRecentFiles) {
        group = false;
        continue;
      }
      control = children.AddPopup(PVCBControl::kMenuItem, entry.command);
      control->PVCBControl::SetCaption(PVCBText::Of(entry.text));
      control->SetUid(static_cast<PVUid>(entry.command));
    }
    control->SetBuiltIn(true);
    control->PVCBControl::SetBeginGroup(group);
    group = false;
  }
}
