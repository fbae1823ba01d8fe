#pragma once

#include "model/customization/pvdoctyperesources.h"

#include <memory>
#include <string>
#include <string_view>

// What identifies a document's type when the builder asks for its
// customization.
struct PVDocTypeKey {
  enum Kind : int {
    kDtd = 3,     // a DOCTYPE: public and system identifiers
    kSchema = 15  // an XML Schema: namespace and schema location
  };
  std::u16string rootName;
  int kind = kDtd;
  std::u16string publicId;  // or the schema namespace; may be empty
  std::u16string systemId;  // or the schema location
  std::u16string documentUrl;
};

// Where the document builder finds a document type's customization: the
// engine lends one; without it every type opens from its own files.
class PVDocTypeResourceSource {
public:
  virtual ~PVDocTypeResourceSource() = default;
  // The customization of the type, shared by the documents of the type;
  // null when no source has one.
  virtual std::shared_ptr<PVDocTypeResources> FindCustomization(const PVDocTypeKey& key) = 0;
  // The customization of the package beside the type's file; null when
  // there is none.
  virtual std::shared_ptr<PVDocTypeResources> OpenSiblingPackage(std::u16string_view typeFile) = 0;
};

// The source the builder asks (not owned; null: none).
void pvSetDocTypeResourceSource(PVDocTypeResourceSource* source);
PVDocTypeResourceSource* pvDocTypeResourceSource();
