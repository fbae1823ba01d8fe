/*
 * Collects the document template groups from the application's resource sets and finds one by its
 * id. Building leaves each id at -1, so the caller must number the groups before a search by tab
 * index can succeed.
 */
#include "engine/settings/pvtemplategroups.h"

#include "engine/settings/pvcustomization.h"
#include "engine/settings/pvresourceserver.h"

namespace {

constexpr char16_t kTemplateGroup[] = u"TEMPLATE_GROUP";
constexpr char16_t kDocumentTemplate[] = u"DOCUMENT_TEMPLATE";

// Every value of the name in the set, its assets' before its properties'.
std::vector<std::u16string> valuesOf(PVCustomization& set, std::u16string_view name) {
  std::vector<std::u16string> values;
  // The two look-ups may give null, which counts as no values.
  for (const std::unique_ptr<PVStringArray>& array : {set.GetAssets(name), set.GetProperties(name)})
    if (array) values.insert(values.end(), array->GetTexts().begin(), array->GetTexts().end());
  return values;
}

}  // namespace

std::vector<PVTemplateGroup> pvBuildTemplateGroups(const PVCustomization& application) {
  std::vector<PVTemplateGroup> groups;
  const std::int32_t count = application.GetAppResourceCount();
  for (std::int32_t i = 0; i < count; ++i) {
    const std::unique_ptr<PVServerResource> resource = application.GetAppResource(i);
    if (!resource) continue;
    const std::unique_ptr<PVCustomization> set = PVCustomization::CreateServerCustomization(*resource);
    const std::vector<std::u16string> names = valuesOf(*set, kTemplateGroup);
    // The emptiness test must come first, as front() on an empty vector is undefined.
    if (names.empty() || names.front().empty()) continue;
    groups.push_back({names.front(), valuesOf(*set, kDocumentTemplate)});
  }
  return groups;
}

// The pointer leads into the caller's vector and goes stale when that vector grows or is
// destroyed.
const PVTemplateGroup* pvFindTemplateGroup(const std::vector<PVTemplateGroup>& groups, int id) {
  for (const PVTemplateGroup& group : groups)
    if (group.id == id) return &group;
  return nullptr;
}
