/*
 * Frees a statement's text and nothing else, so deleting one statement leaves the rest of the list
 * intact.
 */
#include "engine/macros/pvrecordedstatement.h"

#include "base/memory/pvheap.h"

PVRecordedStatement::~PVRecordedStatement() { pvFree(text_); }

