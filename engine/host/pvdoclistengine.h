#pragma once

#include "engine/host/pvenginebase.h"

class PVDocument;

// The document-list level of the engine: the engine's current document.
class PVDocListEngine : public PVEngineBase {
public:
  using PVEngineBase::PVEngineBase;

  PVDocument* GetCurrentDocument() const { return currentDocument_; }
  void SetCurrentDocument(PVDocument* document) { currentDocument_ = document; }

private:
  PVDocument* currentDocument_ = nullptr;  // not owned
};
