/*
 * Lends out one label item per distinct text, made on first request and returned by the same
 * pointer afterwards.
 */
#include "layout/flow/pvlabelitems.h"

#include "layout/flow/pviconitems.h"

PVLabelItems::PVLabelItems() = default;

PVLabelItems::~PVLabelItems() = default;

PVTextLabelItem* PVLabelItems::ItemFor(const std::u16string& text) {
  if (text.empty()) return nullptr;
  std::unique_ptr<PVTextLabelItem>& item = items_[text];
  if (!item) item = std::make_unique<PVTextLabelItem>(text);
  return item.get();
}
