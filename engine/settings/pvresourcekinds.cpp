/*
 * Collects a customization's resource paths by kind and checks the kinds that may hold only one.
 * Adding enforces no limit, so the check belongs after the last addition. Message text and check
 * both read through the same lookup, which treats an unknown kind as an empty list.
 */
#include "engine/settings/pvcustomization.h"

#include "base/core/pvformat.h"
#include "platform/ui/pvmessageboxes.h"
#include "resources/pvresources.h"

namespace {

// The kinds that may hold one resource each, in the order they are checked.
constexpr std::u16string_view kSingleResourceKinds[] = {
    u"QUENTA_CSS_DEFAULT", u"QUENTA_CUSTOMIZATION", u"QUENTA_XML_RULES", u"QUENTA_SCHEMA_RULES",
    u"QUENTA_SGML", u"XML_DTD", u"XML_SCH",
};

constexpr std::uint16_t kMsgTooManyResources = 7030;

// Gives GetResources something lasting to refer to when a kind has no entry.
const std::vector<std::u16string> kNoResources;

}  // namespace

void PVCustomization::AddResource(std::u16string_view kind, std::u16string path) {
  auto found = resources_.find(kind);
  if (found == resources_.end()) found = resources_.emplace(std::u16string(kind), std::vector<std::u16string>{}).first;
  // Duplicates are kept, so the same path added twice counts as two resources in the check.
  found->second.push_back(std::move(path));
}

// A later AddResource of the same kind can move the strings, so references to single paths should
// not be kept across it.
const std::vector<std::u16string>& PVCustomization::GetResources(std::u16string_view kind) const {
  const auto found = resources_.find(kind);
  return found == resources_.end() ? kNoResources : found->second;
}

std::u16string PVCustomization::GetKindText(std::u16string_view kind) const {
  std::u16string text;
  for (const std::u16string& path : GetResources(kind)) {
    // Separates from the second path on: "a.dtd" and "b.dtd" give "a.dtd; b.dtd".
    if (!text.empty()) text += u"; ";
    text += path;
  }
  return text;
}

bool PVCustomization::CheckSingleResourceKinds(bool report) const {
  for (std::u16string_view kind : kSingleResourceKinds) {
    if (GetResources(kind).size() <= 1) continue;
    if (report) {
      const auto format = pvResourceString(kMsgTooManyResources);
      const std::u16string kindName(kind);
      const std::u16string kindText = GetKindText(kind);
      const PVFormatArg args[] = {PVFormatArg(kindName), PVFormatArg(kindText)};
      const std::u16string formatText = format ? std::u16string(*format) : std::u16string();
      const std::u16string message = pvFormatMessageToString(formatText.c_str(), args);
      pvInfoBox(message.c_str());
    }
    // Stops at the first kind with too many, so at most one box appears per call; without report
    // the answer is the same.
    return false;
  }
  return true;
}
