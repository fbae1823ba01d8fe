#include "base/memory/pvcharset.h"

void PVCharSet::Clear() {
  bits_.fill(0);
  count_ = 0;
}

void PVCharSet::Add(PVWChar c) {
  if (Contains(c)) return;
  bits_[c >> 3] |= kMasks[c & 7];
  ++count_;
}

void PVCharSet::Add(std::u16string_view members) {
  for (PVWChar c : members) Add(c);
}
