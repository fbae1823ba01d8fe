#pragma once

#include "parser/builders/pvdoctypekey.h"

#include <map>
#include <memory>
#include <string>

class PVEngineHost;
class PVManagedDocTypeCustomization;

// The engine's answer to the document builder: the customization of each
// document type, found once and shared by the type's documents. A type
// without one is asked again at its next document, so that a provider or
// package added meanwhile is used.
class PVDocTypeSources final : public PVDocTypeResourceSource {
public:
  explicit PVDocTypeSources(PVEngineHost* host) : host_(host) {}

  std::shared_ptr<PVDocTypeResources> FindCustomization(const PVDocTypeKey& key) override;
  std::shared_ptr<PVDocTypeResources> OpenSiblingPackage(std::u16string_view typeFile) override;

private:
  // What is kept of a customization just found; null stays unkept.
  std::shared_ptr<PVDocTypeResources> Keep(const std::u16string& name,
                                           std::unique_ptr<PVManagedDocTypeCustomization> found);

  PVEngineHost* host_;  // not owned
  std::map<std::u16string, std::shared_ptr<PVManagedDocTypeCustomization>, std::less<>> types_;
};

// Lends the engine's sources to the document builder for its lifetime.
class PVDocTypeSourcesLoan {
public:
  explicit PVDocTypeSourcesLoan(PVEngineHost* host);
  PVDocTypeSourcesLoan(const PVDocTypeSourcesLoan&) = delete;
  PVDocTypeSourcesLoan& operator=(const PVDocTypeSourcesLoan&) = delete;
  ~PVDocTypeSourcesLoan();

private:
  PVDocTypeSources sources_;
};
