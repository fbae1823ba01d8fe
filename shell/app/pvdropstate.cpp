#include "shell/app/pvdropstate.h"

#include <algorithm>

void PVDropState::AcceptFormat(std::u16string_view name) {
  if (name.empty() || std::find(formats.begin(), formats.end(), name) != formats.end()) return;
  formats.emplace_back(name);
}

void PVDropState::EndDrop() {
  inProgress = false;
  dataObject = nullptr;
  files.clear();
}
