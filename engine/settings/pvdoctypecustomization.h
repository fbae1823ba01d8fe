#pragma once

#include "engine/settings/pvcustomization.h"
#include "engine/settings/pvresourcekinds.h"
#include "model/customization/pvdoctyperesources.h"

#include <memory>

class PVEngineHost;
class PVMatchingRules;
class PVPackage;
class PVResourceServer;
class PVServerResource;
struct PVDocTypeKey;

// The customization of one document type: its style sheets, rules, DTD or
// schema, customization file, form, toolbar and macro files, and the
// folder its files lie in (the storage root).
class PVDocTypeCustomization : public PVCustomization, public PVDocTypeResources {
public:
  ~PVDocTypeCustomization() override;

  std::optional<std::u16string> FindResource(std::u16string_view kind) override { return GetAsset(kind); }

  // True when none of the kinds that allow one resource ("QUENTA_CSS_DEFAULT",
  // "QUENTA_CUSTOMIZATION", the three kinds of rules, "XML_DTD",
  // "XML_SCHEMA") holds more; with report set, message 7030 names the first
  // kind that does and its first value.
  virtual bool CheckSingleResources(bool report);
  bool CheckSingleResource(std::u16string_view kind, bool report);

  const std::optional<std::u16string>& GetRoot() const { return GetStorageRoot(); }
  const std::optional<std::u16string>& SetRoot(std::u16string_view root) {
    SetStorageRoot(std::u16string(root));
    return GetStorageRoot();
  }

#define PV_DOCTYPE_RESOURCE(Name, kind)                                                                     \
  std::optional<std::u16string> Get##Name(PVFallback fallback) { return GetAsset(pvkind::kind, fallback); } \
  void Set##Name(std::u16string_view value) { SetAsset(pvkind::kind, value); }
  PV_DOCTYPE_RESOURCE(CssDefault, kCssDefault)
  PV_DOCTYPE_RESOURCE(CssTagsOn, kCssTagsOn)
  PV_DOCTYPE_RESOURCE(CssNormal, kCssNormal)
  PV_DOCTYPE_RESOURCE(CssStruct, kCssStruct)
  PV_DOCTYPE_RESOURCE(Macros, kMacros)
  PV_DOCTYPE_RESOURCE(CustomizationFile, kCustomization)
  PV_DOCTYPE_RESOURCE(XmlRules, kXmlRules)
  PV_DOCTYPE_RESOURCE(SchemaRules, kSchemaRules)
  PV_DOCTYPE_RESOURCE(SgmlRules, kSgmlRules)
  PV_DOCTYPE_RESOURCE(Dtd, kDtd)
  PV_DOCTYPE_RESOURCE(Schema, kSchema)
  PV_DOCTYPE_RESOURCE(Form, kForm)
  PV_DOCTYPE_RESOURCE(Toolbar, kToolbar)
#undef PV_DOCTYPE_RESOURCE
};

// The document-type customization the engine makes: it may keep the content
// server's resource set it was filled from and the package it was read from.
class PVManagedDocTypeCustomization : public PVDocTypeCustomization {
public:
  // host: where the sources are found (not owned; null: none).
  explicit PVManagedDocTypeCustomization(PVEngineHost* host = nullptr);
  ~PVManagedDocTypeCustomization() override;

  // ---- Sources (pvcustomizationsources.cpp) ----
  // The integration server's package for the type, else the package the
  // host names for every document, else the content server's match; false
  // when none of them filled the customization.
  bool FindSource(const PVDocTypeKey& key);
  // The package beside the type's file (its extension replaced by ".qac",
  // or ".qac" appended).
  bool OpenSiblingPackage(std::u16string_view typeFile);
  // Opens the package through the providers (only those that take the
  // integration server's identifiers with the flag) and copies its assets,
  // under the package's storage root, and its text properties.
  bool OpenPackage(std::u16string_view path, bool integration);
  // Takes the server's customization object and copies it; with the
  // server's option bit 2 every single-valued kind must hold one value
  // (message 7030 otherwise, and false).
  bool LoadFromServerObject(std::unique_ptr<PVServerResource> object);
  // Asks the content server for the customization matching the type, after
  // the event macro and the observers have seen the rules.
  bool MatchOnServer(const PVDocTypeKey& key);

  void SetServerObject(std::unique_ptr<PVServerResource> resource);
  PVServerResource* GetServerObject() const { return serverObject_.get(); }
  void SetPackage(std::unique_ptr<PVPackage> package);
  PVPackage* GetPackage() const { return package_.get(); }

  // A new customization with the entries of both lists of the source, each
  // kind (or name) and value; descriptions, an asset's own properties, the
  // root and the source's links are not copied.
  static std::unique_ptr<PVManagedDocTypeCustomization> CopyOf(const PVCustomization& source);

private:
  // The stored content server, else the host's (then stored); null without one.
  PVResourceServer* Server();

  PVEngineHost* host_;
  // Destroyed in reverse order: the server object goes before the package.
  std::unique_ptr<PVPackage> package_;
  std::unique_ptr<PVServerResource> serverObject_;
};
