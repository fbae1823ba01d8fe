#pragma once

class PVDocEditor;
class PVDocumentObj;

// The link through which the automation objects of one open document reach
// its editor (and through it the model document) and its Document object.
// The shell document is one; tests give their own.
class PVDocLink {
public:
  virtual ~PVDocLink() = default;
  virtual PVDocEditor* GetDocEditor() const = 0;
  // The document's Document object (no new reference); null once it is gone.
  virtual PVDocumentObj* GetDocumentObject() const = 0;
};
