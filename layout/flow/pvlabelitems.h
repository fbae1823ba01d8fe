#pragma once

#include <memory>
#include <string>
#include <unordered_map>

class PVTextLabelItem;

// The structure view's label items, one for each distinct text: a view
// labels its elements by the hundred thousand with the few names of a
// document type, so its records borrow one item per text from here. The
// items live as long as the layout that lends them; a text no longer shown
// keeps its item until then.
class PVLabelItems {
public:
  PVLabelItems();
  PVLabelItems(const PVLabelItems&) = delete;
  PVLabelItems& operator=(const PVLabelItems&) = delete;
  ~PVLabelItems();

  // The item of a text; null for an empty text, which shows nothing.
  PVTextLabelItem* ItemFor(const std::u16string& text);

private:
  std::unordered_map<std::u16string, std::unique_ptr<PVTextLabelItem>> items_;
};
