/*
 * Builds a tabbed list of templates from the subfolders of one folder and from groups the caller
 * supplies, and turns the chosen entry into a path. OnInitDialog has to run first: it fixes the
 * tab order, which the group ids, the stored tab index and the later lookups rely on. A tab change
 * refills the list through FillList, and OnOK reads the marks on the items to form the result. The
 * last tab and item are kept in the profile when there is one.
 */
#include "shell/docroad/pvtemplatechooser.h"

#include "base/urls/pvpath.h"
#include "platform/text/pvutf.h"
#include "platform/registry/pvappprofile.h"
#include "shell/app/pvshelldialogs.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace {

constexpr char16_t kSection[] = u"Template Directories";
// This entry and the next hold zero-based indices, a tab and an item of its list, not paths or
// names.
constexpr char16_t kCurrentDirectory[] = u"Current Directory";
constexpr char16_t kCurrentTemplate[] = u"Current Template";
// A folder is a tab when it holds a file of one of these, tried in this order.
constexpr std::array<std::u16string_view, 4> kTabExtensions = {u"xml", u"qn", u"sgm", u"htm"};
// A folder tab lists its files in this order of extensions.
constexpr std::array<std::u16string_view, 4> kListExtensions = {u"htm", u"sgm", u"qn", u"xml"};

namespace fs = std::filesystem;

// Folds ASCII letters only; other characters compare exactly.
std::u16string lowered(std::u16string text) {
  for (char16_t& c : text)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return text;
}

// The regular, visible files of a folder with the extension (compared
// without case), in the order the file system gives them.
std::vector<fs::path> templateFiles(const fs::path& folder, std::u16string_view extension) {
  std::vector<fs::path> files;
  std::error_code ec;
  // With the error code overloads, a missing or unreadable folder ends the loop instead of
  // throwing, and gives an empty list.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& path = it->path();
    const std::u16string name = pvFromUtf8(path.filename().string());
    if (name.empty() || name.front() == u'.' || name.back() == u'~') continue;
    std::error_code kindError;
    if (!it->is_regular_file(kindError)) continue;
    const std::u16string ext = pvFromUtf8(path.extension().string());
    // The extension comes with its dot, so "a.XML" is compared as "xml", and a name ending in a
    // bare dot is refused.
    if (ext.size() > 1 && lowered(ext.substr(1)) == extension) files.push_back(path);
  }
  return files;
}

bool holdsTemplates(const fs::path& folder) {
  return std::any_of(kTabExtensions.begin(), kTabExtensions.end(),
                     [&](std::u16string_view ext) { return !templateFiles(folder, ext).empty(); });
}

std::u16string labelOfGroupTemplate(std::u16string_view path) {
  std::u16string label = pvGetFileNamePart(std::u16string(path).c_str());
  // Only the last extension goes, and a leading dot stays: "cover_letter.v2.xml" becomes "cover
  // letter.v2".
  const std::size_t dot = label.rfind(u'.');
  if (dot != std::u16string::npos && dot > 0) label.resize(dot);
  std::replace(label.begin(), label.end(), u'_', u' ');
  return label;
}

}  // namespace

// Wraps at both ends: with 4 tabs, next from 3 gives 0 and previous from 0 gives -1 + 4 = 3.
// Without tabs the current value comes back, which also avoids a division by zero.
int pvCycleTab(int current, int count, bool previous) {
  if (count <= 0) return current;
  if (!previous) return (current + 1) % count;
  int tab = current - 1;
  if (tab < 0) tab += count;
  return tab % count;
}

PVNewDocChooserDlg::PVNewDocChooserDlg(std::u16string templateFolder, std::vector<PVTemplateGroup> groups,
                                       PVAppProfile* profile)
    : folder_(pvNormalizeSeparators(templateFolder)), groups_(std::move(groups)), profile_(profile) {}

void PVNewDocChooserDlg::OnInitDialog() {
  tabs_.clear();
  std::error_code ec;
  for (fs::directory_iterator it(pvNativePath(folder_), ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kindError;
    if (!it->is_directory(kindError)) continue;
    const std::u16string name = pvFromUtf8(it->path().filename().string());
    if (name.empty() || name.front() == u'.' || !holdsTemplates(it->path())) continue;
    // The "general" folder goes to the front in any letter case; the others keep the order the
    // file system gives.
    if (lowered(name) == u"general")
      tabs_.insert(tabs_.begin(), name);
    else
      tabs_.push_back(name);
  }
  for (PVTemplateGroup& group : groups_) {
    // A group's id is its tab index, by which GroupOf looks it up. It can be assigned only after
    // the folder loop, since an insertion at the front would shift the tabs.
    group.id = static_cast<int>(tabs_.size());
    tabs_.push_back(group.name);
  }
  const auto stored = profile_ ? profile_->GetInt(kSection, kCurrentDirectory, 0) : 0;
  const int last = static_cast<int>(tabs_.size()) - 1;
  // Folders may have gone since the index was stored: a stored 9 with 4 tabs becomes 3. Without
  // tabs it is -1, which FillList answers with an empty list.
  currentTab_ = last < 0 ? -1 : static_cast<int>(std::clamp<std::int64_t>(stored, 0, last));
  // Set before FillList, which checks it against the new list.
  itemToSelect_ = static_cast<int>(profile_ ? profile_->GetInt(kSection, kCurrentTemplate, 0) : 0);
  FillList();
}

const PVTemplateGroup* PVNewDocChooserDlg::GroupOf(int tab) const {
  return pvFindTemplateGroup(groups_, tab);
}

void PVNewDocChooserDlg::FillList() {
  items_.clear();
  extensions_.clear();
  if (currentTab_ < 0 || currentTab_ >= static_cast<int>(tabs_.size())) return;
  if (const PVTemplateGroup* group = GroupOf(currentTab_)) {
    for (const std::u16string& path : group->templates) items_.push_back({labelOfGroupTemplate(path), -1});
  } else {
    const fs::path folder = fs::path(pvNativePath(folder_)) / pvNativePath(tabs_[static_cast<std::size_t>(currentTab_)]);
    for (std::u16string_view extension : kListExtensions) {
      for (const fs::path& file : templateFiles(folder, extension)) {
        // The label drops the extension, so its original spelling is kept here and the item holds
        // its index; OnOK joins the two again into the file's real name. Group items carry -1
        // because their full path is in the group.
        extensions_.push_back(pvFromUtf8(file.extension().string()));
        items_.push_back({pvFromUtf8(file.stem().string()), static_cast<int>(extensions_.size()) - 1});
      }
    }
  }
  // An index that no longer fits falls back to the first item; in an empty list nothing gets
  // marked.
  if (itemToSelect_ < 0 || itemToSelect_ >= static_cast<int>(items_.size())) itemToSelect_ = 0;
  SetCurrentItem(itemToSelect_);
}

void PVNewDocChooserDlg::SelectTab(int tab) {
  if (tab < 0 || tab >= static_cast<int>(tabs_.size())) return;
  currentTab_ = tab;
  // The old item index belongs to the list being left.
  itemToSelect_ = 0;
  FillList();
  if (profile_) profile_->WriteInt(kSection, kCurrentDirectory, tab);
}

void PVNewDocChooserDlg::SetCurrentItem(int item) {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const bool current = static_cast<int>(i) == item;
    items_[i].selected = current;
    items_[i].focused = current;
  }
}

bool PVNewDocChooserDlg::OnTabKey(bool ctrl, bool shift, bool tab, bool pageUp, bool pageDown) {
  // Ctrl with Tab or a page key is consumed even when there are no tabs. Shift reverses the page
  // keys too, so Ctrl+Shift+PageDown goes back.
  if (!ctrl || !(tab || pageUp || pageDown)) return false;
  if (tabs_.empty()) return true;
  SelectTab(pvCycleTab(currentTab_, static_cast<int>(tabs_.size()), shift || pageUp));
  return true;
}

bool PVNewDocChooserDlg::OnDoubleClick() const {
  return std::any_of(items_.begin(), items_.end(), [](const Item& item) { return item.selected; });
}

bool PVNewDocChooserDlg::OnOK() {
  result_.clear();
  // The first item that is selected or focused gives the result, so focus alone is enough.
  const auto found = std::find_if(items_.begin(), items_.end(),
                                  [](const Item& item) { return item.selected || item.focused; });
  if (found != items_.end()) {
    const std::size_t index = static_cast<std::size_t>(found - items_.begin());
    if (const PVTemplateGroup* group = GroupOf(currentTab_)) {
      // Group items were added in the order of the group's templates, so the item index is also
      // the template index.
      if (index < group->templates.size()) result_ = group->templates[index];
    } else if (found->extension >= 0) {
      result_ = folder_ + u"/" + tabs_[static_cast<std::size_t>(currentTab_)] + u"/" + found->label +
                extensions_[static_cast<std::size_t>(found->extension)];
    }
  }
  const auto focused = std::find_if(items_.begin(), items_.end(), [](const Item& item) { return item.focused; });
  // The index is stored even when no result was formed.
  if (profile_ && focused != items_.end())
    profile_->WriteInt(kSection, kCurrentTemplate, static_cast<int>(focused - items_.begin()));
  return !result_.empty();
}

std::optional<std::u16string> pvChooseNewDocTemplate(std::u16string_view templateFolder,
                                                     std::vector<PVTemplateGroup> groups, PVAppProfile* profile) {
  PVNewDocChooserDlg dialog{std::u16string(templateFolder), std::move(groups), profile};
  if (!pvShellDialogs().RunTemplateChooser(dialog)) return std::nullopt;
  const std::u16string& result = dialog.GetResult();
  // An OK without a usable item gives the caller the same answer as a cancelled dialog.
  return result.empty() ? std::nullopt : std::optional<std::u16string>(result);
}
