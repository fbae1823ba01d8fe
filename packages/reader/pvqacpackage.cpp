/*
 * Opens a package by extracting its manifest, checking the version and reading the sets below the
 * root element. Each asset set becomes an asset whose file is extracted through a callback into
 * the package's folder, and package sets fill the package's own properties. The folder and the
 * version must be in place before the sets are read, as the callback and the new objects use them.
 * Open turns every failure after the path check into E_FAIL and drops the folder.
 */
#include "packages/reader/pvqacpackage.h"

#include "packages/reader/pvpackagepath.h"
#include "packages/reader/pvqacasset.h"
#include "packages/reader/pvqacnames.h"
#include "packages/reader/pvqacproperty.h"
#include "platform/msxml/pvxmldom.h"
#include "platform/os/pvconfigvalues.h"

#include <sys/stat.h>

#include <charconv>
#include <new>

namespace {

// 4194304 bytes; a manifest of exactly this size is still accepted.
constexpr off_t kMaxManifestBytes = off_t(4) << 20;
constexpr long kSupportedMajorVersion = 1;

// " 12b" gives 12, "-3" gives -3, and text without digits gives 0.
long leadingNumber(std::u16string_view piece) {
  std::size_t i = 0;
  while (i < piece.size() && (piece[i] == u' ' || piece[i] == u'\t' || piece[i] == u'\n' || piece[i] == u'\r')) ++i;
  bool negative = false;
  if (i < piece.size() && (piece[i] == u'-' || piece[i] == u'+')) negative = piece[i++] == u'-';
  long value = 0;
  // The bound stops after nine digits at most, leading zeros aside, so value cannot overflow:
  // "1234567890" gives 123456789.
  for (; i < piece.size() && piece[i] >= u'0' && piece[i] <= u'9' && value < 100000000; ++i)
    value = value * 10 + (piece[i] - u'0');
  return negative ? -value : value;
}

// The whole text must be one positive decimal number. "0", "12k", an empty text or a number too
// large for 64 bits gives the fallback.
std::uint64_t configNumber(std::u16string_view name, std::uint64_t fallback) {
  const std::optional<std::u16string> text = pvLookUpConfig(name);
  if (!text) return fallback;
  const std::string digits = pvToUtf8(*text);
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return error == std::errc() && end == digits.data() + digits.size() && value > 0 ? value : fallback;
}

}  // namespace

std::optional<PVQacVersionNumber> pvParseQacVersion(std::u16string_view text) {
  std::vector<std::u16string_view> pieces;
  // "1..5" gives the pieces "1" and "5", so major 1 and minor 5. In "1.2.3" the third piece is
  // split off but not used. At the last piece dot is the text's size, and the step past it ends
  // the loop.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t dot = std::min(text.find(u'.', start), text.size());
    if (dot > start) pieces.push_back(text.substr(start, dot - start));
    start = dot + 1;
  }
  if (pieces.empty()) return std::nullopt;
  return PVQacVersionNumber{leadingNumber(pieces[0]), pieces.size() > 1 ? leadingNumber(pieces[1]) : 0};
}

PVZipLimits pvQacPackageLimits() {
  PVZipLimits limits;
  limits.maxEntries = configNumber(u"package_max_entries", limits.maxEntries);
  limits.maxEntryBytes = configNumber(u"package_max_entry_bytes", limits.maxEntryBytes);
  limits.maxBytes = configNumber(u"package_max_bytes", limits.maxBytes);
  return limits;
}

HRESULT PVQacPackage::Open(std::u16string_view path, const PVZipLimits& limits) {
  if (path.empty()) return E_INVALIDARG;
  // Opening again removes the folder of an earlier open before a new one is made.
  folder_.reset();
  HRESULT hr = E_FAIL;
  // No exception, such as one for exhausted memory, may leave through the HRESULT interface.
  try {
    hr = OpenInto(path, limits);
  } catch (...) {
    hr = E_FAIL;
  }
  if (FAILED(hr)) {
    folder_.reset();
    return E_FAIL;
  }
  return S_OK;
}

HRESULT PVQacPackage::OpenInto(std::u16string_view path, const PVZipLimits& limits) {
  const std::string file = pvToUtf8(path);
  folder_ = PVExtractionFolder::Make(file);
  if (!folder_) return E_FAIL;
  const std::unique_ptr<PVZipArchive> archive = PVZipArchive::Open(file, limits);
  if (!archive) return E_FAIL;  // Could not open the zip file
  const std::string manifestEntry = pvToUtf8(kQacManifestEntry);
  // A single part puts the manifest directly into the folder. Extraction comes first because the
  // DOM loads from a path.
  if (folder_->Extract(*archive, manifestEntry, {manifestEntry}) != PVZipReadResult::kRead)
    return E_FAIL;  // Could not extract the meta-inf file
  const std::string manifestPath = folder_->Path() + manifestEntry;
  struct stat info {};
  // The size is checked before loading, so that an oversized manifest is never parsed into a DOM.
  if (::lstat(manifestPath.c_str(), &info) != 0 || info.st_size > kMaxManifestBytes) return E_FAIL;
  const std::unique_ptr<PVXmlDomDocument> manifest = pvCreateXmlDomByClassId(kPVXmlDomDocumentClass);
  if (!manifest || !manifest->load(pvFromUtf8(manifestPath)))
    return E_FAIL;  // Could not load the meta-inf file into a DOM

  const PVXmlDomNode versionText = manifest->selectSingleNode(kQacVersionPath);
  const std::optional<PVQacVersionNumber> number = versionText ? pvParseQacVersion(versionText.text()) : std::nullopt;
  if (!number || number->major != kSupportedMajorVersion) return E_FAIL;  // We didn't recognize the version!
  // Set before ReadManifest, since an asset copies it and its Read answers E_NOTIMPL while
  // supported is 0.
  version = {1, LONG(number->minor)};

  // The document element is the root: a declaration or a comment before it
  // is no reason to fail.
  if (FAILED(ReadManifest(manifest->documentElement(), *archive))) return E_FAIL;  // Error initializing the package
  std::u16string root = pvFromUtf8(folder_->Path());
  if (FAILED(AddText(kQacStorageRoot, root))) return E_FAIL;  // Error adding the storage root property
  AddText(kQacPackageName, path);
  return S_OK;
}

HRESULT PVQacPackage::ReadManifest(const PVXmlDomNode& root, PVZipArchive& archive) {
  if (root.nodeType() != kPVXmlDomElement) return E_POINTER;
  if (root.nodeName() != kQacRootElement) return S_FALSE;
  // Captures the archive by reference, so it may be used during this call only; the assets do not
  // keep it.
  const PVQacAsset::Extract extract = [this, &archive](std::u16string_view uri) {
    const std::string name = pvToUtf8(uri);
    const std::optional<std::vector<std::string>> parts = pvSplitPackagePath(name);
    // One unsafe name fails the whole package, unlike a missing entry, which only makes the asset
    // incomplete.
    if (!parts) return PVQacExtraction::kFailed;
    switch (folder_->Extract(archive, name, *parts)) {
      case PVZipReadResult::kRead: return PVQacExtraction::kExtracted;
      case PVZipReadResult::kNotFound: return PVQacExtraction::kMissing;
      default: return PVQacExtraction::kFailed;
    }
  };
  // Turns false when an asset lacks its name or file. The result is then S_FALSE, which is no
  // failure, so the package still opens.
  bool complete = true;
  const PVXmlDomNodeList sets = root.childNodes();
  for (std::size_t i = 0; i < sets.length(); ++i) {
    const PVXmlDomNode set = sets.item(i);
    // White space and comments between the sets are nodes too and are passed over.
    if (set.nodeType() != kPVXmlDomElement) continue;
    const std::optional<std::u16string> kind = set.getAttribute(kQacSetKind);
    if (!kind) return E_FAIL;
    if (*kind == kQacAssetSet) {
      const PVComPtr<PVQacAsset> asset = pvMakeQacAsset(version);
      if (!asset) return E_FAIL;
      const HRESULT read = asset->Read(set, extract);
      if (FAILED(read)) return read;
      complete = complete && read == S_OK;
      // Reached for S_FALSE as well: an incomplete asset stays in the list.
      assets_.Add(asset.Get());
    } else if (*kind == kQacPackageSet) {
      if (FAILED(pvReadQacProperties(set, version, properties_))) return E_FAIL;
    }
  }
  return complete ? S_OK : S_FALSE;
}

HRESULT PVQacPackage::AddText(std::u16string_view name, std::u16string_view text) {
  const PVComPtr<PVQacProperty> property = pvMakeQacTextProperty(version, kQacPackageNamespace, name, text);
  return property ? properties_.Add(property.Get()) : E_FAIL;
}

PVComPtr<PVQacPackage> pvMakeQacPackage() {
  auto* made = new (std::nothrow) PVQacPackage;
  return made ? PVComPtr<PVQacPackage>::Share(made) : PVComPtr<PVQacPackage>();
}
