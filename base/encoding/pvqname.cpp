/*
 * Edits the four strings of a name and compares names. Split derives prefix and local name from
 * the qualified name, SetPrefix goes the other way, and SetNamespace and ClearNamespace touch only
 * the URI and the flag. Equals and Matches look at the flags of both names to choose between URI
 * with local name and the qualified name.
 */
#include "base/encoding/pvqname.h"

namespace {
constexpr std::u16string_view kAnything = u"*";
}

PVQName::PVQName(std::u16string_view namespaceUri, std::u16string_view qualifiedName)
    : namespaceUri_(namespaceUri), qualifiedName_(qualifiedName), namespaceAware_(true) {
  Split();
}

PVQName PVQName::FromQualified(std::u16string_view qualifiedName) {
  PVQName name;
  name.SetQualified(qualifiedName);
  return name;
}

PVQName PVQName::FromParts(std::u16string_view namespaceUri, std::u16string_view localName) {
  PVQName name;
  name.SetParts(namespaceUri, localName);
  // SetParts has left the qualified name empty; filling it lets this name equal one that is not
  // namespace-aware.
  if (namespaceUri.empty()) name.qualifiedName_ = localName;
  return name;
}

void PVQName::Split() {
  const std::size_t colon = qualifiedName_.find(u':');
  // "svg:rect" has its colon at 3 and gives "svg" and "rect"; "a:b:c" splits at the first colon
  // into "a" and "b:c".
  prefix_ = colon != std::u16string::npos && colon > 0 ? qualifiedName_.substr(0, colon) : std::u16string();
  localName_ = prefix_.empty() ? qualifiedName_ : qualifiedName_.substr(colon + 1);
}

void PVQName::SetNamespace(std::u16string_view namespaceUri) {
  namespaceUri_ = namespaceUri;
  namespaceAware_ = true;
}

void PVQName::SetNamespaceAndName(std::u16string_view namespaceUri, std::u16string_view qualifiedName) {
  namespaceAware_ = true;
  namespaceUri_ = namespaceUri;
  qualifiedName_ = qualifiedName;
  Split();
}

void PVQName::ClearNamespace() {
  namespaceAware_ = false;
  namespaceUri_.clear();
}

void PVQName::SetQualified(std::u16string_view qualifiedName) {
  ClearNamespace();
  qualifiedName_ = qualifiedName;
  Split();
}

void PVQName::SetPrefix(std::u16string_view prefix) {
  prefix_ = prefix;
  qualifiedName_ = prefix_.empty() ? localName_ : prefix_ + u':' + localName_;
}

void PVQName::Clear() { *this = PVQName(); }

void PVQName::SetParts(std::u16string_view namespaceUri, std::u16string_view localName) {
  // Without this, the prefix and qualified name of the earlier value would survive.
  Clear();
  namespaceAware_ = true;
  namespaceUri_ = namespaceUri;
  localName_ = localName;
}

bool PVQName::Equals(const PVQName& other) const {
  // One side that is not namespace-aware is enough to compare by qualified name; the URIs are then
  // ignored, and a different prefix makes the names unequal.
  if (namespaceAware_ && other.namespaceAware_)
    return namespaceUri_ == other.namespaceUri_ && localName_ == other.localName_;
  return qualifiedName_ == other.qualifiedName_;
}

bool PVQName::Matches(const PVQName& other) const {
  // A "*" as URI on either side selects the comparison by URI and local name even when a name is
  // not namespace-aware.
  const bool byNamespace = (namespaceAware_ && other.namespaceAware_) ||
                           namespaceUri_ == kAnything || other.namespaceUri_ == kAnything;
  if (!byNamespace)
    return qualifiedName_ == kAnything || other.qualifiedName_ == kAnything ||
           qualifiedName_ == other.qualifiedName_;
  const bool uris = namespaceUri_ == other.namespaceUri_ || namespaceUri_ == kAnything ||
                    other.namespaceUri_ == kAnything;
  const bool locals = localName_ == other.localName_ || localName_ == kAnything ||
                      other.localName_ == kAnything;
  return uris && locals;
}
