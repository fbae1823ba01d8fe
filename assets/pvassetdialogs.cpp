/*
 * Fills the asset dialogs' titles and prompt rows, and keeps the presenter that shows them. A
 * caller sets a dialog's public fields, calls Open, hands the dialog to pvAssetDialogs and, when
 * that answers true, reads the keys and values back. The type dialog keeps no tree of the master
 * file: it parses the file again whenever it needs classes or rows.
 */
#include "assets/pvassetdialogs.h"

#include "assets/pvassetmessages.h"
#include "assets/pvfxfolders.h"
#include "base/core/pvformat.h"
#include "base/xml/pvxmldocument.h"
#include "base/xml/pvxmlhandler.h"
#include "platform/text/pvcase.h"

#include <algorithm>
#include <functional>

namespace {

std::u16string titleFor(std::uint16_t message, std::u16string_view fileName, std::u16string_view text) {
  std::u16string title;
  return pvFormatMessageString(title, message, std::u16string(fileName.empty() ? text : fileName));
}

// Hands every ITEM of the master file, in document order, to the function
// until it answers true. A file that cannot be read has none.
class ItemVisitor : public PVXmlHandler {
public:
  explicit ItemVisitor(const std::function<bool(PVXmlElement&)>& take) : take_(take) {}

private:
  int EnterElement(PVXmlElement* element) override {
    if (!pvEqualNoCase(element->GetName(), u"ITEM")) return kVisit;
    return take_(*element) ? kStop : kVisit;
  }

  const std::function<bool(PVXmlElement&)>& take_;
};

// The tree lives only for this call, so the function must copy what it needs and keep no element.
void walkMasterItems(const std::u16string& path, const std::function<bool(PVXmlElement&)>& take) {
  PVXmlDocument master;
  if (!master.ParseFile(path.c_str())) return;
  ItemVisitor visitor(take);
  master.Walk(visitor, nullptr, 0);
}

PVHeadlessAssetDialogs gHeadlessDialogs;
PVAssetDialogs* gDialogs = nullptr;

}  // namespace

void PVAssetDetailsDlg::Open() {
  title_ = titleFor(fxmsg::kAssetDetailsTitle, fileName, text);
  rows_.Collect(newItem, fileName, text);
}

int PVAssetDetailsDlg::RowsInHeight() const {
  // With kRows at 8, no used row gives min(max(0, 2), 7) + 1 = 3, five give 6 and eight give 8.
  return std::min(std::max(rows_.Used(), 2), PVAssetPromptRows::kRows - 1) + 1;
}

void PVAssetTypeDlg::Open() {
  title_ = titleFor(fxmsg::kAssetTypeTitle, fileName, text);
  classes_.clear();
  const std::u16string_view wanted = !fileName.empty() ? u"FILE" : !text.empty() ? u"TEXT" : u"";
  if (!wanted.empty()) {
    walkMasterItems(masterPath, [&](PVXmlElement& item) {
      const PVWChar* type = item.GetAttribute(u"TYPE");
      const PVWChar* itemClass = item.GetAttribute(u"CLASS");
      if (type && pvEqualNoCase(type, wanted)) classes_.emplace_back(itemClass ? itemClass : u"");
      // False keeps the walk going, so every matching item is listed, and a class that two items
      // share appears twice.
      return false;
    });
  }
  Select(classes_.empty() ? -1 : 0);
}

void PVAssetTypeDlg::Select(int index) {
  // An index out of range counts as no selection, which leaves the rows and the class empty.
  selection_ = index >= 0 && index < static_cast<int>(classes_.size()) ? index : -1;
  rows_.Clear();
  chosenClass.clear();
  if (selection_ < 0) return;
  chosenClass = classes_[selection_];
  walkMasterItems(masterPath, [&](PVXmlElement& item) {
    const PVWChar* itemClass = item.GetAttribute(u"CLASS");
    if (!itemClass || !pvEqualNoCase(itemClass, chosenClass)) return false;
    rows_.Collect(&item, fileName, text);
    // Stops at the first item of the class, as FindMasterItem does, so the prompts belong to the
    // item that gets cloned.
    return true;
  });
}

void PVAssetPropertiesDlg::BrowseIcon() {
  if (std::u16string chosen = FXBrowseImageFile(); !chosen.empty()) icon = std::move(chosen);
}

// With no class to take there is nothing to confirm, so the answer is the same as a cancel.
bool PVHeadlessAssetDialogs::ShowType(PVAssetTypeDlg& dialog) { return dialog.GetSelection() >= 0; }

PVAssetDialogs& pvAssetDialogs() { return gDialogs ? *gDialogs : gHeadlessDialogs; }

PVAssetDialogs* pvSetAssetDialogs(PVAssetDialogs* dialogs) {
  PVAssetDialogs* previous = gDialogs;
  gDialogs = dialogs;
  return previous;
}
