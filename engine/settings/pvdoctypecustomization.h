#pragma once

#include "engine/settings/pvcustomization.h"
#include "engine/settings/pvresourcekinds.h"

#include <memory>

class PVPackage;
class PVServerResource;

// The customization of one document type: its style sheets, rules, DTD or
// schema, customization file, form, toolbar and macro files, and the
// folder its files lie in (the storage root).
class PVDocTypeCustomization : public PVCustomization {
public:
  ~PVDocTypeCustomization() override;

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
  PVManagedDocTypeCustomization();
  ~PVManagedDocTypeCustomization() override;

  void SetServerObject(std::unique_ptr<PVServerResource> resource);
  PVServerResource* GetServerObject() const { return serverObject_.get(); }
  void SetPackage(std::unique_ptr<PVPackage> package);
  PVPackage* GetPackage() const { return package_.get(); }

  // A new customization with the entries of both lists of the source, each
  // kind (or name) and value; descriptions, an asset's own properties, the
  // root and the source's links are not copied.
  static std::unique_ptr<PVManagedDocTypeCustomization> CopyOf(const PVCustomization& source);

private:
  // Destroyed in reverse order: the server object goes before the package.
  std::unique_ptr<PVPackage> package_;
  std::unique_ptr<PVServerResource> serverObject_;
};
