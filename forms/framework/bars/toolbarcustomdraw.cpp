/*
 * Combines two independent flags into item-state bits; 0 means enabled and unchecked.
 */
#include "forms/framework/bars/toolbarcustomdraw.h"

PVUInt32 LarkCustomDrawItemState(bool enabled, bool checkedOrPressed) {
  return (enabled ? 0 : larkcd::kItemDisabled) | (checkedOrPressed ? larkcd::kItemChecked : 0);
}
