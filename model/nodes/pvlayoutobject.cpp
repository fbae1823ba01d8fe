/*
 * Answers with one shared empty string, so the returned reference stays valid.
 */
#include "model/nodes/pvlayoutobject.h"

const std::u16string& PVLayoutObject::GetText() const {
  static const std::u16string none;
  return none;
}
