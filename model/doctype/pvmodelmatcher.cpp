#include "model/doctype/pvmodelmatcher.h"

bool PVModelMatcher::InFilter(const PVInt16* filter, PVInt16 id) {
  if (!filter) return false;
  for (; *filter != -1; ++filter)
    if (*filter == id) return true;
  return false;
}
