#pragma once

#include "packages/zip/pvziparchive.h"
#include "platform/msxml/pvxmldom.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Why a document could not be read: a message number with its inserts.
struct PVWordReadFailure {
  int message = 0;
  std::u16string detail;  // the part concerned, or the parser's reason
};

// The parts of a word processor's ZIP package, read under the archive's
// caps and parsed without the network, DTDs or entity substitution.
class PVWordPackage {
public:
  // Null with the failure set when the file is no readable archive.
  static std::unique_ptr<PVWordPackage> Open(const std::string& path, PVWordReadFailure& failure);

  bool Has(std::string_view part) const { return archive_->Find(part).has_value(); }
  // The part's bytes; none with the failure set when it is missing or cannot be read.
  std::optional<std::string> Bytes(std::string_view part, PVWordReadFailure& failure);
  // The part parsed; false with the failure set when it is missing, cannot
  // be read or is not well-formed.
  bool Load(std::string_view part, PVXmlDomDocument& document, PVWordReadFailure& failure);

private:
  explicit PVWordPackage(std::unique_ptr<PVZipArchive> archive) : archive_(std::move(archive)) {}
  std::unique_ptr<PVZipArchive> archive_;
};

// The text of an element's attribute, or empty.
std::u16string pvWordAttribute(const PVXmlDomNode& node, std::u16string_view name);
// Whether a node is the element of that prefix and local name.
bool pvWordIs(const PVXmlDomNode& node, std::u16string_view prefix, std::u16string_view local);
// The first child element of that name, or a null node.
PVXmlDomNode pvWordChild(const PVXmlDomNode& node, std::u16string_view prefix, std::u16string_view local);
