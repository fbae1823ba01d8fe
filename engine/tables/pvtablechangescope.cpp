/*
 * Reports a table edit to the editor as a begin and end pair tied to an object's lifetime; the
 * node is picked once, so both calls name the same one.
 */
#include "engine/tables/pvtablechangescope.h"

#include "commands/pvtablegrid.h"
#include "engine/editor/pvdoceditor.h"
#include "model/nodes/pvnode.h"

PVTableChangeScope::PVTableChangeScope(PVDocEditor& editor, PVNode* table)
    : editor_(editor), outer_(OutermostPart(editor.GetDocument(), table)) {
  editor_.BeginNodeChange(outer_);
}

PVTableChangeScope::~PVTableChangeScope() { editor_.EndNodeChange(outer_); }

PVNode* PVTableChangeScope::OutermostPart(PVDocument* document, PVNode* table) {
  PVNode* outer = table;
  while (outer && outer->GetParent() && pvTableRoleOf(document, outer->GetParent()) == 0) outer = outer->GetParent();
  return outer;
}
