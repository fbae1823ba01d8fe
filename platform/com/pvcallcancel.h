#pragma once

// Whether the call that runs on this thread was asked to end: a script
// engine marks the script it runs, and a long call into a component (a
// pause, a wait) asks between its steps. The query belongs to the thread
// that set it and answers for it alone.
class PVCallCancelQuery {
public:
  virtual bool CancelRequested() = 0;

protected:
  ~PVCallCancelQuery() = default;
};

// Sets the thread's query (null: none); answers the one it replaces.
PVCallCancelQuery* pvSetCallCancelQuery(PVCallCancelQuery* query);
// False when the thread has no query.
bool pvCallCancelRequested();
