#include "style/pvstyle.h"

namespace {
const PVStyle::Value kNoValue;
}

void PVStyle::Set(Value value, bool owned) {
  if (!value) return;
  const int id = value->GetPropertyId();
  if (id < 0 || id >= kStylePropCount) return;
  Entry& entry = entries_[std::size_t(id)];
  if (!entry.value) ++count_;
  entry.value = std::move(value);
  entry.owned = owned;
}

const PVStylePropValue* PVStyle::FindProperty(int id) const { return FindShared(id).get(); }

const PVStyle::Value& PVStyle::FindShared(int id) const {
  return id >= 0 && id < kStylePropCount ? entries_[std::size_t(id)].value : kNoValue;
}

bool PVStyle::IsOwned(int id) const { return Has(id) && entries_[std::size_t(id)].owned; }

void PVStyle::TakeEntries(PVStyle& other) {
  for (Entry& entry : other.entries_)
    if (entry.value) Set(std::move(entry.value), entry.owned);
  other = PVStyle();
}

void PVStyle::MoveBoxProperties(PVStyle& target) {
  for (int id : {kPropBackgroundColor, kPropBorderStyle, kPropBorderWidth, kPropBorderColor}) {
    Entry& entry = entries_[std::size_t(id)];
    if (!entry.value) continue;
    target.Set(std::move(entry.value), entry.owned);
    entry = Entry();
    --count_;
  }
}
