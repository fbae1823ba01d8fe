// The pictures of image elements: where they come from and the image
// records that show them.
#include "engine/formats/pvimagesource.h"

#include "base/memory/pvheap.h"
#include "base/images/pvimageerror.h"
#include "base/urls/pvpath.h"
#include "base/urls/pvremoteeditmgr.h"
#include "base/urls/pvurlkinds.h"
#include "base/urls/pvurlpaths.h"
#include "base/urls/pvurlresolve.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/formats/pvformatrecords.h"
#include "engine/formats/pvimageloader.h"
#include "engine/settings/pvstartupsettings.h"
#include "model/nodes/pvattrelement.h"
#include "model/customization/pvcustomizationentries.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"
#include "platform/text/pvutf.h"

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <optional>

namespace {

constexpr PVInt16 kNoAttr = -1;

// A heap string of the URL helpers, as an owned text.
std::optional<std::u16string> taken(PVWChar* text) {
  // Takes ownership: the text is copied and the heap string freed, so the caller must not use the
  // pointer again. Null becomes no value, which is how a failed helper call is passed on.
  if (!text) return std::nullopt;
  std::u16string out(text);
  pvFree(text);
  return out;
}

bool isRegularFile(const std::u16string& path) {
  std::error_code ignored;
  // The error code overload reports a failed lookup as false instead of throwing, so a missing
  // file and a folder are treated alike.
  return !path.empty() && std::filesystem::is_regular_file(pvToUtf8(path), ignored);
}

std::u16string lowered(std::u16string text) {
  // Folds ASCII letters only; the test keeps other characters away from towlower, whose result for
  // them depends on the locale.
  std::transform(text.begin(), text.end(), text.begin(), [](char16_t c) { return c < 128 ? char16_t(std::towlower(c)) : c; });
  return text;
}

// An attribute's value (or its default) by id, else by name in either case.
std::optional<std::u16string> attributeValue(const PVNode* node, PVDocType* doctype, PVInt16 id, const char16_t* name) {
  if (!node->IsAttrElement()) return std::nullopt;
  const auto* element = static_cast<const PVAttrElement*>(node);
  const PVWChar* value = nullptr;
  // A known id settles the answer: the name is not tried even when that attribute has no value.
  // Only kNoAttr leads on to the name, first as given ("SRC"), then in lower case ("src").
  if (id != kNoAttr) {
    if (element->GetValueOrDefault(id, doctype, &value) && value) return std::u16string(value);
    return std::nullopt;
  }
  if (!name) return std::nullopt;
  if (element->GetAttrValueByString(name, doctype, &value) && value) return std::u16string(value);
  const std::u16string lower = lowered(name);
  if (element->GetAttrValueByString(lower.c_str(), doctype, &value) && value) return std::u16string(value);
  return std::nullopt;
}

// A length attribute: none for a missing or empty value and for one with
// "%" (no number of pixels); else its leading digits (0 when out of range).
std::optional<PVUInt32> pixelLength(const std::optional<std::u16string>& value) {
  // "120px" gives 120, "px" gives 0 and "50%" gives none. Callers setting a size ignore both 0 and
  // none.
  if (!value || value->empty() || value->find(u'%') != std::u16string::npos) return std::nullopt;
  PVUInt64 number = 0;
  for (char16_t c : *value) {
    if (c < u'0' || c > u'9') break;
    number = number * 10 + PVUInt64(c - u'0');
    // Tested after each digit, so the 64-bit number cannot overflow however long the text is.
    // "2147483647" passes, "2147483648" gives 0.
    if (number > 0x7FFFFFFF) return 0;
  }
  return PVUInt32(number);
}

std::shared_ptr<const PVImage> loadPicture(const std::u16string& path) {
  if (path.empty()) return nullptr;
  return std::shared_ptr<const PVImage>(pvImageLoader().Load(path));
}

}  // namespace

PVImageSettings& pvImageSettings() {
  static PVImageSettings settings;
  return settings;
}

void pvApplyImageSettings(const PVStartupSettings& settings) {
  // A setting without a value becomes an empty path, which clears one applied earlier.
  // fetchRemoteImages is not touched here.
  const auto path = [](const PVSettingText& value) { return value ? pvNormalizeSeparators(*value) : std::u16string(); };
  PVImageSettings& images = pvImageSettings();
  images.unavailableImage = path(settings.unavailable_image);
  images.unsupportedImage = path(settings.unsupported_image);
  images.emptyElementImage = path(settings.empty_element_image);
}

std::shared_ptr<const PVImage> pvLoadImageWithFallback(const std::u16string* path) {
  const PVImageSettings& settings = pvImageSettings();
  // A null path means the caller found no file to try, so the unavailable picture is used
  // directly. The result can still be null when that picture does not load.
  if (!path) return loadPicture(settings.unavailableImage);
  if (std::shared_ptr<const PVImage> picture = loadPicture(*path)) return picture;
  // The placeholder is chosen by why the picture failed; that reason stays
  // the load error code for the caller.
  const PVInt32 error = pvGetImageLoadError();
  std::shared_ptr<const PVImage> stand =
      loadPicture(error == pvimage::kCannotOpen ? settings.unavailableImage : settings.unsupportedImage);
  pvSetImageLoadError(error);
  return stand;
}

bool PVDocEditor::IsHtmlImg(const PVNode* node) const {
  if (!node || !node->IsElement()) return false;
  // During a format pass the id stored in the pass saves a lookup for each node; outside one it is
  // looked up every time. The value -1 means there is no such element and matches nothing.
  const PVInt16 img = formatPass_ ? formatPass_->htmlImg : FindHtmlElementId(u"img");
  return img != -1 && node->GetElementId() == img;
}

bool PVDocEditor::IsImageElement(const PVNode* node) const {
  // Null asks about the element that holds the selection.
  if (!node && selection_) node = selection_->GetContainer();
  if (!node) return false;
  PVDocType* doctype = GetDocType();
  return (doctype && doctype->IsImageElement(node)) || IsHtmlImg(node);
}

std::optional<std::u16string> PVDocEditor::GetImageSource(const PVNode* node) const {
  PVDocType* doctype = GetDocType();
  if (!node || !doctype) return std::nullopt;
  // An entry in the document type has the last word: its source attribute comes first, then its
  // entity attribute, and with neither there is no source, even for an HTML image. SRC is read
  // only when no entry exists.
  if (const PVImageEntry* entry = doctype->FindImage(node)) {
    if (entry->sourceAttr != kNoAttr) return attributeValue(node, doctype, entry->sourceAttr, nullptr);
    if (entry->entitySourceAttr == kNoAttr) return std::nullopt;
    // Here the attribute holds an entity's name, and the file is that entity's system id. An
    // unknown name or an entity without a system id gives no source.
    const std::optional<std::u16string> name = attributeValue(node, doctype, entry->entitySourceAttr, nullptr);
    const PVEntityTable& entities = GetDocument()->GetEntityTable();
    const PVUInt16 id = name ? entities.Lookup(name->c_str()) : PVNameTable::kNoId;
    if (id == PVNameTable::kNoId) return std::nullopt;
    const PVWChar* file = entities.GetSystemId(id);
    return file ? std::optional<std::u16string>(file) : std::nullopt;
  }
  if (IsHtmlImg(node)) return attributeValue(node, doctype, kNoAttr, u"SRC");
  return std::nullopt;
}

std::optional<std::u16string> PVDocEditor::ResolveToLocalFile(const std::u16string& reference) const {
  if (reference.empty()) return std::nullopt;
  const std::u16string base = GetDocumentPath();
  std::u16string whole = reference;
  // A relative reference is joined to the document's own location, which is first turned into a
  // URL if it is a plain path. In a document without a path the reference stays relative and is
  // converted near the end instead.
  if (pvIsRelativeUrl(reference.c_str()) && !base.empty()) {
    const std::optional<std::u16string> baseUrl =
        pvIsUrlLike(base.c_str()) ? std::optional<std::u16string>(base) : taken(pvPathToFileUrl(base.c_str()));
    const std::optional<std::u16string> combined =
        baseUrl ? taken(pvCombineUrl(baseUrl->c_str(), reference.c_str())) : std::nullopt;
    if (!combined || combined->empty()) return std::nullopt;
    whole = *combined;
  }
  if (pvIsRemoteUrl(whole.c_str())) {
    PVRemoteEditMgr& remote = PVRemoteEditMgr::GetInstance();
    // A copy already at hand is used even when fetching is switched off.
    if (const PVWChar* copy = remote.GetLocalCopy(whole.c_str())) return std::u16string(copy);
    // A picture from the network is fetched only when the user allows it.
    if (!pvImageSettings().fetchRemoteImages) return std::nullopt;
    PVWChar* path = nullptr;
    // Any result but 0 is a failure. The path is owned here in both cases: freed below on failure,
    // handed to taken() on success.
    if (remote.TryFetchLocalCopy(&path, whole.c_str(), base.c_str(), 0, 0, 0) != 0) {
      pvFree(path);
      return std::nullopt;
    }
    return taken(path);
  }
  if (pvIsFileUrl(whole.c_str()) || pvIsRelativeUrl(whole.c_str())) return taken(pvUrlToFilePath(whole.c_str()));
  // What is neither remote, a file URL nor relative is returned as it stands; whether the file
  // exists is checked by CreateImageRecord.
  return whole;
}

std::optional<std::u16string> PVDocEditor::GetImageLocalFile(const PVNode* node) const {
  const std::optional<std::u16string> reference = GetImageSource(node);
  if (!reference) return std::nullopt;
  const std::u16string& r = *reference;
  // This comes before the local path test because a reference with a leading "/" could pass for a
  // path on this machine.
  if (pvStartsWith(GetDocumentPath().c_str(), u"http:", true) && !r.empty() && r[0] == u'/') {
    // A rooted reference in a document read over HTTP names a file of its host.
    const std::u16string base = GetDocumentPath();
    const std::size_t hostEnd = base.find(u'/', 7);
    return ResolveToLocalFile(base.substr(0, hostEnd) + r);
  }
  if (pvIsAbsoluteLocalPath(r.c_str())) return r;
  if (pvIsFileUrl(r.c_str())) return taken(pvUrlToFilePath(r.c_str()));
  return ResolveToLocalFile(r);
}

std::unique_ptr<PVImageRecord> PVDocEditor::CreateImageRecord(const PVNode* node) const {
  if (!viewOptions_.showInlineImages || !IsImageElement(node)) return nullptr;
  std::optional<std::u16string> file = GetImageLocalFile(node);
  // A path that names no regular file is dropped, so the loader is not asked for it and the
  // unavailable picture stands in.
  if (file && !isRegularFile(*file)) file.reset();
  // Without any picture (not even a stand-in) the record still keeps the
  // element's place, as an empty frame.
  std::shared_ptr<const PVImage> picture = pvLoadImageWithFallback(file ? &*file : nullptr);
  auto record = std::make_unique<PVImageRecord>(PVFormatRecord::kImage, picture);
  PVDocType* doctype = GetDocType();
  const PVImageEntry* entry = doctype ? doctype->FindImage(node) : nullptr;
  // The entry's attribute id is used when it has one; without an entry, or with kNoAttr in it, the
  // lookup goes by name.
  const std::optional<PVUInt32> width =
      pixelLength(attributeValue(node, doctype, entry ? entry->widthAttr : kNoAttr, u"WIDTH"));
  const std::optional<PVUInt32> height =
      pixelLength(attributeValue(node, doctype, entry ? entry->heightAttr : kNoAttr, u"HEIGHT"));
  // The element's attributes are never written here: building a record is
  // not an edit. Without attributes the picture shows at its natural size.
  if (width && *width > 0) record->SetDisplayWidth(*width);
  // A height of 0, as from "abc" or a number out of range, counts as not given.
  if (height && *height > 0) record->SetDisplayHeight(*height);
  if (IsHtmlImg(node)) {
    // Only HTML images have these margins; a missing value or a percentage counts as 0.
    const PVUInt32 hspace = pixelLength(attributeValue(node, doctype, kNoAttr, u"HSPACE")).value_or(0);
    const PVUInt32 vspace = pixelLength(attributeValue(node, doctype, kNoAttr, u"VSPACE")).value_or(0);
    record->SetSpaces(hspace, vspace);
  }
  return record;
}
