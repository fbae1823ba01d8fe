#pragma once

// The process-wide switch of the in-document forms' refresh, on at start.
// While a modal form runs or a document is opened or parsed it is off, and
// the in-document refresh operations do nothing.
bool pvIsFormRefreshOn();

// Turns the switch off for its lifetime and restores the state it found.
class PVFormRefreshPause {
public:
  PVFormRefreshPause();
  PVFormRefreshPause(const PVFormRefreshPause&) = delete;
  PVFormRefreshPause& operator=(const PVFormRefreshPause&) = delete;
  ~PVFormRefreshPause();

private:
  bool wasOn_;
};
