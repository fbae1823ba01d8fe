#pragma once

#include "engine/editor/pvdoceditor.h"

// Holds back the rules check that follows every command while a compound
// edit runs its steps, so that the document is checked once it is whole.
class PVRulesCheckingPause {
public:
  PVRulesCheckingPause() : was_(pvIsRulesCheckingSuspended()) { pvSetRulesCheckingSuspended(true); }
  ~PVRulesCheckingPause() { pvSetRulesCheckingSuspended(was_); }
  PVRulesCheckingPause(const PVRulesCheckingPause&) = delete;
  PVRulesCheckingPause& operator=(const PVRulesCheckingPause&) = delete;

private:
  bool was_;
};
