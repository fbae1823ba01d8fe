/*
 * Keeps one query pointer per thread; handing back the previous one lets nested callers restore it
 * afterwards.
 */
#include "platform/com/pvcallcancel.h"

namespace {
thread_local PVCallCancelQuery* tQuery = nullptr;
}  // namespace

PVCallCancelQuery* pvSetCallCancelQuery(PVCallCancelQuery* query) {
  PVCallCancelQuery* previous = tQuery;
  tQuery = query;
  return previous;
}

bool pvCallCancelRequested() { return tQuery && tQuery->CancelRequested(); }
