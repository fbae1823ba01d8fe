/*
 * Makes the key of a document type's bar set, and joins a key and a bar name into one window title
 * that can be split again. Titles are split at the first "##", so a bar name may hold "##" itself
 * but a key must not.
 */
#include "cmdbars/pvbarsetnames.h"

#include "model/document/pvdocument.h"
#include "model/rules/pvrules.h"

#include <algorithm>

namespace {

constexpr std::u16string_view kQualifier = u"##";

}  // namespace

std::u16string pvDocTypeSetKey(std::u16string_view dtdLocation) {
  const std::size_t separator = dtdLocation.find_last_of(u"/\\");
  const std::size_t segmentStart = separator == std::u16string_view::npos ? 0 : separator + 1;
  const std::size_t dot = dtdLocation.rfind(u'.');
  // The dot must lie beyond the segment's first character: "dir/doc.xml" gives "dir/doc.dtd",
  // while "a.b/doc" gives "a.b/doc.dtd" and "dir/.x" gives "dir/.x.dtd".
  const bool hasExtension = dot != std::u16string_view::npos && dot > segmentStart;
  std::u16string key(hasExtension ? dtdLocation.substr(0, dot) : dtdLocation);
  key += u".dtd";
  return key;
}

std::optional<std::u16string> pvDocTypeSetKeyOf(const PVDocument* document) {
  const PVRules* rules = document ? document->GetRules() : nullptr;
  const PVWChar* dtd = rules ? rules->GetRulesPath() : nullptr;
  if (!dtd) return std::nullopt;
  return pvDocTypeSetKey(dtd);
}

std::u16string pvQualifiedBarTitle(std::u16string_view setKey, std::u16string_view barName) {
  std::u16string title(setKey);
  title += kQualifier;
  title += barName;
  return title;
}

std::u16string_view pvPlainBarTitle(std::u16string_view title) {
  // The result is a view into the caller's text and must not outlive it.
  const std::size_t qualifier = title.find(kQualifier);
  return qualifier == std::u16string_view::npos ? title : title.substr(qualifier + kQualifier.size());
}

std::u16string_view pvBarTitleKey(std::u16string_view title) {
  // Without a qualifier the whole title comes back.
  return title.substr(0, std::min(title.find(kQualifier), title.size()));
}

bool pvIsQualifiedBarTitle(std::u16string_view title) { return title.find(kQualifier) != std::u16string_view::npos; }
