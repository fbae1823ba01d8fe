#pragma once

#include "automation/dom/pvdoclink.h"
#include "shell/docroad/pvdoceventsink.h"

class PVDoc;

// The automation side of one shell document: its Document object, made
// with the document and holding one reference for the document's life,
// and the forwarding of the document's New, Open and Close to the sinks
// advised on that object. At the end the object is detached and released;
// scripts that still hold it (or its nodes) get its errors from then on.
class PVDocAutomation final : public PVDocLink, public PVDocEventSink {
public:
  explicit PVDocAutomation(PVDoc& document);
  PVDocAutomation(const PVDocAutomation&) = delete;
  PVDocAutomation& operator=(const PVDocAutomation&) = delete;
  ~PVDocAutomation() override;

  PVDocEditor* GetDocEditor() const override;
  PVDocumentObj* GetDocumentObject() const override { return object_; }
  std::u16string GetPath() const override;
  std::u16string GetTitle() const override;
  void SetTitle(std::u16string_view title) override;
  bool Save() override;
  bool SaveAs(const std::u16string* path, bool addToRecent) override;
  bool SaveModified() override;
  void Close() override;
  void Activate() override;
  int GetPreviousViewType() const override;
  bool IsStructureViewVisible() const override;
  void SetStructureViewVisible(bool shown) override;
  // The customization the document's type was found with.
  PVCustomization* GetPackage() const override;
  void OnDocumentEvent(PVDocEventId id) override;

private:
  PVDoc& document_;
  PVDocumentObj* object_ = nullptr;  // one reference
};
