/*
 * Puts a menu tree, the fields of its selected entry and the editing buttons on a wx panel, while
 * the data itself stays in the PVMenuPage. The handlers pass the author's input to that page, and
 * ShowState then rebuilds the tree and refills the fields from it; typing in the caption or
 * description skips the rebuild. Rebuilding raises selection events of its own, so showing_ is set
 * meanwhile and the tree and field handlers return early. The page is held by reference and must
 * outlive the panel.
 */
#include "cmdbars/wx/pvwxmenupanel.h"

#include "base/core/pvmessages.h"
#include "cmdbars/pvcmdbarmodel.h"
#include "cmdbars/pvmenupage.h"
#include "platform/wx/pvwxtext.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <vector>

namespace {

constexpr int kTree = 1040;
constexpr int kCaption = 1041;
constexpr int kDescription = 1042;
constexpr int kMacro = 1043;
constexpr int kBeginGroup = 1044;
constexpr int kNew = 1045;
constexpr int kNewItem = 1046;
constexpr int kDelete = 1047;
constexpr int kMoveUp = 1048;
constexpr int kMoveDown = 1049;
constexpr int kShortcut = 1050;
constexpr int kNewSubMenuLabel = 7058;
constexpr int kNewMenuLabel = 7059;

// The tree entry's index in the page's tree.
class EntryData : public wxTreeItemData {
public:
  explicit EntryData(int index) : index(index) {}
  // Valid only until the next ShowState, which deletes the items, and this data with them, and
  // numbers the entries anew.
  int index;
};

wxString menuLabel(int number) { return pvToWx(pvLoadMessage(static_cast<PVUInt16>(number))); }

}  // namespace

PVWxMenuPanel::PVWxMenuPanel(wxWindow* parent, PVMenuPage& page) : wxPanel(parent), page_(page) {
  // The panel owns the controls created with it as parent and deletes them, so the raw pointers
  // need no cleanup.
  tree_ = new wxTreeCtrl(this, kTree, wxDefaultPosition, wxSize(220, 240),
                         wxTR_DEFAULT_STYLE | wxTR_HIDE_ROOT | wxTR_SINGLE);
  caption_ = new wxTextCtrl(this, kCaption);
  shortcut_ = new wxTextCtrl(this, kShortcut, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
  description_ = new wxTextCtrl(this, kDescription);
  macro_ = new wxChoice(this, kMacro);
  for (const std::u16string& name : page_.MacroNames()) macro_->Append(pvToWx(name));
  beginGroup_ = new wxCheckBox(this, kBeginGroup, "&Begin a group");
  newEntry_ = new wxButton(this, kNew, menuLabel(kNewMenuLabel));
  newItem_ = new wxButton(this, kNewItem, "New &Item");
  delete_ = new wxButton(this, kDelete, "&Delete");
  moveUp_ = new wxButton(this, kMoveUp, "Move &Up");
  moveDown_ = new wxButton(this, kMoveDown, "Move Do&wn");

  auto* buttons = new wxBoxSizer(wxVERTICAL);
  for (wxButton* button : {newEntry_, newItem_, delete_, moveUp_, moveDown_})
    buttons->Add(button, 0, wxEXPAND | wxBOTTOM, 4);
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(tree_, 1, wxEXPAND | wxRIGHT, 8);
  top->Add(buttons, 0);
  auto* fields = new wxFlexGridSizer(2, 4, 8);
  fields->AddGrowableCol(1);
  fields->Add(new wxStaticText(this, wxID_ANY, "&Caption:"), 0, wxALIGN_CENTER_VERTICAL);
  fields->Add(caption_, 1, wxEXPAND);
  fields->Add(new wxStaticText(this, wxID_ANY, "Shortcut:"), 0, wxALIGN_CENTER_VERTICAL);
  fields->Add(shortcut_, 1, wxEXPAND);
  fields->Add(new wxStaticText(this, wxID_ANY, "&Description:"), 0, wxALIGN_CENTER_VERTICAL);
  fields->Add(description_, 1, wxEXPAND);
  fields->Add(new wxStaticText(this, wxID_ANY, "&Macro:"), 0, wxALIGN_CENTER_VERTICAL);
  fields->Add(macro_, 1, wxEXPAND);
  // Fills the label cell of the last row, so that the check box lands in the second column under
  // the other fields.
  fields->AddSpacer(0);
  fields->Add(beginGroup_, 0);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(top, 1, wxEXPAND | wxALL, 8);
  sizer->Add(fields, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
  SetSizer(sizer);

  tree_->Bind(wxEVT_TREE_SEL_CHANGED, [this](wxTreeEvent& event) {
    // SelectItem in ShowState raises this event too; without the test, ShowState would start again
    // in the middle of its own rebuild.
    if (showing_ || !event.GetItem().IsOk()) return;
    if (auto* data = static_cast<EntryData*>(tree_->GetItemData(event.GetItem()))) page_.Select(data->index);
    ShowState();
  });
  // A label edited in place keeps the entry's text.
  tree_->Bind(wxEVT_TREE_END_LABEL_EDIT, [](wxTreeEvent& event) { event.Veto(); });
  caption_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
    if (showing_) return;
    page_.EditCaption(pvFromWx(caption_->GetValue()));
    // Only the selected item's text follows the typing. A ShowState for each key would rebuild the
    // tree and rewrite the very box the author is typing in.
    const wxTreeItemId item = tree_->GetSelection();
    if (item.IsOk()) tree_->SetItemText(item, caption_->GetValue());
  });
  description_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
    if (!showing_) page_.EditDescription(pvFromWx(description_->GetValue()));
  });
  macro_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
    // Position 0 is where ShowState puts the choice when the page's macro is not in the list, so
    // picking it leaves the page as it is.
    if (showing_ || macro_->GetSelection() <= 0) return;
    page_.ChooseMacro(pvFromWx(macro_->GetStringSelection()));
    ShowState();
  });
  beginGroup_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
    if (showing_) return;
    page_.SetBeginGroup(beginGroup_->GetValue());
    ShowState();
  });
  newEntry_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Run([](PVMenuPage& page) { page.OnNew(); }); });
  newItem_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Run([](PVMenuPage& page) { page.OnNewItem(); }); });
  delete_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Run([](PVMenuPage& page) { page.OnDelete(); }); });
  moveUp_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Run([](PVMenuPage& page) { page.MoveSelected(true); }); });
  moveDown_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Run([](PVMenuPage& page) { page.MoveSelected(false); }); });
  ShowState();
}

// The button handlers pass lambdas without captures, which convert to this plain function pointer.
// The action may change the tree, the selection and what is allowed next, so everything is shown
// again.
void PVWxMenuPanel::Run(void (*action)(PVMenuPage&)) {
  action(page_);
  ShowState();
}

void PVWxMenuPanel::ShowState() {
  showing_ = true;
  tree_->Freeze();
  tree_->DeleteAllItems();
  const wxTreeItemId hidden = tree_->AddRoot(wxEmptyString);
  const auto& entries = page_.Tree();
  std::vector<wxTreeItemId> items;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // A parent must stand before its children in the page's tree, since its item is looked up
    // among those already made. With parents -1, 0, 0, 1 the first entry goes under the hidden
    // root, the next two under the first, and the last under the second.
    const wxTreeItemId parent = entries[i].parent < 0 ? hidden : items[static_cast<std::size_t>(entries[i].parent)];
    items.push_back(tree_->AppendItem(parent, pvToWx(entries[i].text), -1, -1, new EntryData(static_cast<int>(i))));
  }
  // Rebuilt items start collapsed. This is a second pass because an item has children only once
  // the later entries are appended. Entries of kind kMenuItem stay closed even when they have
  // children.
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (!entries[i].control || entries[i].control->GetPopupKind() != PVCBControl::kMenuItem)
      if (tree_->HasChildren(items[i])) tree_->Expand(items[i]);
  const int selected = page_.GetSelection();
  if (selected >= 0) tree_->SelectItem(items[static_cast<std::size_t>(selected)]);
  tree_->Thaw();

  const PVMenuTreeItem* entry = selected >= 0 ? &entries[static_cast<std::size_t>(selected)] : nullptr;
  // An entry without a control is a root. With nothing selected, both flags are false and the
  // tests on entry below switch the two New buttons off.
  const bool isRoot = entry && !entry->control;
  const bool isItem = entry && entry->control && entry->control->GetPopupKind() == PVCBControl::kMenuItem;
  // ChangeValue, unlike SetValue, sends no wxEVT_TEXT, so filling a field is not taken for an
  // edit.
  caption_->ChangeValue(pvToWx(page_.GetCaption()));
  caption_->Enable(page_.IsEditable());
  shortcut_->ChangeValue(pvToWx(page_.GetShortcut()));
  shortcut_->Enable(false);
  description_->ChangeValue(pvToWx(page_.GetDescription()));
  description_->Enable(page_.IsEditable());
  // The match is case-sensitive.
  const int macro = macro_->FindString(pvToWx(page_.GetMacro()), true);
  macro_->SetSelection(macro == wxNOT_FOUND ? 0 : macro);
  macro_->Enable(page_.IsEditable());
  beginGroup_->SetValue(page_.GetBeginGroup());
  beginGroup_->Enable(page_.IsEditable());
  // On a root the button bears label 7059 and New Item is off; on an entry that is neither root
  // nor menu item it bears 7058 and both buttons are on; on a menu item both are off.
  newEntry_->SetLabel(menuLabel(isRoot ? kNewMenuLabel : kNewSubMenuLabel));
  newEntry_->Enable(entry && !isItem);
  newItem_->Enable(entry && !isRoot && !isItem);
  delete_->Enable(page_.CanDelete());
  moveUp_->Enable(page_.CanMoveUp());
  moveDown_->Enable(page_.CanMoveDown());
  showing_ = false;
}
