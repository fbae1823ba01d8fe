#pragma once

#include "packages/interfaces/pvpackageinterfaces.h"
#include "packages/reader/pvextractionfolder.h"
#include "packages/reader/pvqacobject.h"
#include "packages/reader/pvqacstore.h"
#include "packages/zip/pvziparchive.h"

#include <optional>
#include <string_view>

class PVXmlDomDocument;
class PVXmlDomNode;

// One customization package (class QACFileQAC): empty when created; Open
// extracts its manifest and every file its assets name into a private
// folder, and reads its properties and assets. The folder lives as long as
// the object.
class PVQacPackage final : public PVQacObject<IQACPackage, IID_IQACPackage> {
public:
  HRESULT GetProperties(BSTR ns, BSTR name, IEnumUnknown** properties) override {
    return properties_.Enumerate(ns, name, properties);
  }
  HRESULT GetAssets(BSTR ns, BSTR name, IEnumUnknown** assets) override { return assets_.Enumerate(ns, name, assets); }

  // S_OK, E_INVALIDARG for an empty path, or E_FAIL: the file is no ZIP
  // archive, its manifest is missing, over 4 MiB, malformed or of another
  // major version, a name in it could reach outside the folder, an entry is
  // damaged or a limit is passed. A failed open leaves no folder.
  HRESULT Open(std::u16string_view path, const PVZipLimits& limits);

  // The extraction folder, empty while the package is not open.
  std::string FolderPath() const { return folder_ ? folder_->Path() : std::string(); }

  PVQacVersion version;

private:
  HRESULT OpenInto(std::u16string_view path, const PVZipLimits& limits);
  HRESULT ReadManifest(const PVXmlDomNode& root, PVZipArchive& archive);
  HRESULT AddText(std::u16string_view name, std::u16string_view text);

  std::optional<PVExtractionFolder> folder_;
  PVQacStore<IQACProperty> properties_;
  PVQacStore<IQACAsset> assets_;
};

// A new, empty package with one reference, or null when memory ran out.
PVComPtr<PVQacPackage> pvMakeQacPackage();

// The major and minor version of a QAC_VERSION text: split at ".", empty
// pieces skipped, each piece read as a decimal number after leading blanks
// (what follows the digits is ignored); none without a first piece.
struct PVQacVersionNumber {
  long major = 0;
  long minor = 0;
};
std::optional<PVQacVersionNumber> pvParseQacVersion(std::u16string_view text);

// The limits of reading packages: the configuration variables
// package_max_entries, package_max_entry_bytes and package_max_bytes where
// set to a number, else the defaults.
PVZipLimits pvQacPackageLimits();
