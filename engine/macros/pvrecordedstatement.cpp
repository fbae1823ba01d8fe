#include "engine/macros/pvrecordedstatement.h"

#include "base/memory/pvheap.h"

PVRecordedStatement::~PVRecordedStatement() { pvFree(text_); }

void PVRecordedStatement::SetText(PVWChar* text) {
  pvFree(text_);
  text_ = text;
}
