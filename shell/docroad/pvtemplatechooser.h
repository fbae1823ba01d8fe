#pragma once

#include "engine/settings/pvtemplategroups.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PVAppProfile;

// The new-document template chooser: one tab per subfolder of the template
// folder that holds templates ("general" first), then one per template
// group; the list of the selected tab; the chosen template's path. The last
// tab and focused item are kept in the profile ("Template Directories").
class PVNewDocChooserDlg {
public:
  struct Item {
    std::u16string label;
    int extension = -1;  // index into the extensions of a folder tab; -1 for a group's template
    bool selected = false;
    bool focused = false;
  };

  PVNewDocChooserDlg(std::u16string templateFolder, std::vector<PVTemplateGroup> groups, PVAppProfile* profile);

  // Finds the tabs, selects the remembered tab and fills its list.
  void OnInitDialog();
  const std::vector<std::u16string>& GetTabs() const { return tabs_; }
  int GetCurrentTab() const { return currentTab_; }
  // A tab chosen by click or key: the first item is selected, the tab remembered.
  void SelectTab(int tab);
  void FillList();
  const std::vector<Item>& GetItems() const { return items_; }
  // The author clicked an item (or moved to it): it alone is selected and focused.
  void SetCurrentItem(int item);
  // Ctrl with Tab, Page Up or Page Down on the tab strip; true when the key was taken.
  bool OnTabKey(bool ctrl, bool shift, bool tab, bool pageUp, bool pageDown);
  // A double click ends the dialog as OK when an item is selected.
  bool OnDoubleClick() const;
  // OK: the result from the first selected or focused item; false when there is none.
  bool OnOK();
  const std::u16string& GetResult() const { return result_; }
  const std::vector<PVTemplateGroup>& GetGroups() const { return groups_; }

private:
  // The group of a tab; null for a folder tab.
  const PVTemplateGroup* GroupOf(int tab) const;

  std::u16string folder_;
  std::vector<PVTemplateGroup> groups_;
  PVAppProfile* profile_;
  std::vector<std::u16string> tabs_;
  int currentTab_ = -1;
  int itemToSelect_ = 0;
  std::vector<Item> items_;
  std::vector<std::u16string> extensions_;
  std::u16string result_;
};

// The next tab of a strip of count tabs (the previous one when asked),
// wrapping around at both ends.
int pvCycleTab(int current, int count, bool previous);

// Runs the chooser through the faces in force: the chosen template's path,
// none when cancelled or nothing was selected.
std::optional<std::u16string> pvChooseNewDocTemplate(std::u16string_view templateFolder,
                                                     std::vector<PVTemplateGroup> groups, PVAppProfile* profile);
