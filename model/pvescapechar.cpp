#include "model/pvescapechar.h"

#include "base/pvcharrefs.h"
#include "model/pventitytable.h"

const PVWChar* charEntityRefFor(PVInt32 code, const PVEntityTable* table) {
  const PVWChar* name = charEntityNameFor(code);
  if (!name) return nullptr;
  if (table && table->IsUndeclared(table->Lookup(name))) return nullptr;
  return pvEntityRefText(name);
}

const PVWChar* pvEscapeChar(PVInt32 codePoint, PVInt32 encodingCode, const PVEntityTable* table) {
  if (const PVWChar* ref = predefinedEntityRef(codePoint)) return ref;
  if (pvEncodingCarries(encodingCode, codePoint)) return nullptr;
  if (const PVWChar* ref = charEntityRefFor(codePoint, table)) return ref;
  return hexCharRef(mapC1ForOutput(codePoint));
}
