/*
 * Holds one process-wide source pointer, null until set; each set replaces it.
 */
#include "parser/builders/pvdoctypekey.h"

namespace {
PVDocTypeResourceSource* gSource = nullptr;
}

void pvSetDocTypeResourceSource(PVDocTypeResourceSource* source) { gSource = source; }
PVDocTypeResourceSource* pvDocTypeResourceSource() { return gSource; }
