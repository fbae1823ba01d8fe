#pragma once

#include "base/core/pvtypes.h"

class PVDocCmdTarget;

// The object of the application shell that a document's command target
// belongs to. The target announces itself at construction and again when its
// editor closes; an editor torn down with unsaved changes tells it the path.
class PVDocTargetOwner {
public:
  virtual ~PVDocTargetOwner() = default;
  virtual void AnnounceTarget(PVDocCmdTarget* target) = 0;
  // The path of a document closed with unsaved changes (empty without one).
  virtual void OnUnsavedDocumentClosed(const PVWChar* path) = 0;
};
