/*
 * Loads server resource sets on demand and caches them in two tables, one from index to
 * customization and one from set name to index. Load is the one place that fills the tables, and
 * it fills both, so an index found in the first has had its name offered to the second. GetSource
 * and FindIndex try the tables first and load only on a miss.
 */
#include "automation/resources/pvappresourceregistry.h"

#include "engine/host/pvenginebase.h"
#include "engine/settings/pvcustomization.h"
#include "engine/settings/pvresourceserver.h"

namespace {

constexpr std::size_t kBuckets = 17;

}  // namespace

PVCustomization* pvAppCustomization() { return gEngine ? gEngine->GetCustomization() : nullptr; }

PVAppResourceRegistry& PVAppResourceRegistry::Instance() {
  static PVAppResourceRegistry registry;
  return registry;
}

PVAppResourceRegistry::PVAppResourceRegistry() {
  // Only a starting size; the tables still grow past it.
  sources_.rehash(kBuckets);
  indexes_.rehash(kBuckets);
}

PVCustomization* PVAppResourceRegistry::GetSource(std::int32_t index) {
  const auto found = sources_.find(index);
  if (found != sources_.end()) return found->second.get();
  const PVCustomization* application = pvAppCustomization();
  if (!application || index < 0 || index >= application->GetAppResourceCount()) return nullptr;
  return Load(index);
}

PVCustomization* PVAppResourceRegistry::Load(std::int32_t index) {
  PVCustomization* application = pvAppCustomization();
  const std::unique_ptr<PVServerResource> resource = application ? application->GetAppResource(index) : nullptr;
  if (!resource) return nullptr;
  std::unique_ptr<PVCustomization>& slot = sources_[index];
  slot = PVCustomization::CreateServerCustomization(*resource);
  // emplace keeps an existing entry: if sets 1 and 4 share a name and 1 was loaded first, the name
  // goes on meaning 1.
  indexes_.emplace(resource->GetName(), index);
  return slot.get();
}

std::int32_t PVAppResourceRegistry::FindIndex(const std::u16string& name) {
  if (const auto found = indexes_.find(name); found != indexes_.end()) return found->second;
  const PVCustomization* application = pvAppCustomization();
  const std::int32_t count = application ? application->GetAppResourceCount() : 0;
  for (std::int32_t index = 0; index < count; ++index) {
    // The name of a loaded set was already covered by the lookup above, so only sets not loaded
    // yet are worth trying.
    if (sources_.count(index) || !Load(index)) continue;
    if (const auto found = indexes_.find(name); found != indexes_.end() && found->second == index) return index;
  }
  return -1;
}

// Destroys the customizations, so pointers obtained from GetSource must not be used afterwards.
void PVAppResourceRegistry::Clear() {
  sources_.clear();
  indexes_.clear();
}
