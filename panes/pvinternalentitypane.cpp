#include "panes/pvinternalentitypane.h"

#include "model/document/pvdocument.h"
#include "model/document/pventitytable.h"

void PVInternalEntityPane::ShowEntity(PVUInt16 id) {
  const PVDocument* document = ActiveDocument();
  const PVWChar* text = document && id != PVEntityTable::kNoId ? document->GetEntityTable().GetText(id) : nullptr;
  fields_.text = text ? text : u"";
}

// The declared internal entities, the document type's among them; the
// default entity has no name to declare it by.
bool PVInternalEntityPane::AddRow(std::vector<PVEntityRow>& rows, const PVEntityTable& table, PVUInt16 id) {
  if (table.IsUndeclared(id) || !table.IsInternalEntity(id) || table.IsDefaultEntity(id))
    return false;
  const PVWChar* text = table.GetText(id);
  rows.push_back({id, table.NameOf(id), text ? text : u""});
  return true;
}
