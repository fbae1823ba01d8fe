#include "engine/pvrecordedstatement.h"

#include "base/pvheap.h"

PVRecordedStatement::~PVRecordedStatement() { pvFree(text_); }

