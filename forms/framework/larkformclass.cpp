#include "forms/framework/larkformclass.h"

#include "base/core/pviofailure.h"
#include "forms/framework/larkob.h"
#include "script/slarchive.h"

#include <vector>

namespace {

// The framework's own classes are there before any kind registers its own.
std::vector<const LarkFormClass*>& registered() {
  static std::vector<const LarkFormClass*> classes = {&CLarkVBPSOb::kClass, &CLarkBaseOb::kClass, &CLarkOb::kClass};
  return classes;
}

}  // namespace

void LarkRegisterFormClass(const LarkFormClass& formClass) {
  for (const LarkFormClass*& known : registered())
    if (std::string_view(known->name) == formClass.name) {
      known = &formClass;
      return;
    }
  registered().push_back(&formClass);
}

const LarkFormClass* LarkFindFormClass(std::string_view name) {
  for (const LarkFormClass* known : registered())
    if (known->name == name) return known;
  return nullptr;
}

void LarkWriteClassOf(CSLArchiveWriter& archive, const CLarkVBPSOb* object) {
  if (!object) return archive.WriteUInt16(0);
  const LarkFormClass& formClass = object->GetFormClass();
  archive.WriteObjectClass(formClass.name, formClass.schema);
}

namespace {

// A new object of the class the archive names, of the family when one is given.
CLarkVBPSOb* createFromArchive(CSLArchiveReader& archive, const LarkFormClass* family) {
  const SLArchiveClass read = archive.ReadObjectClass();
  if (read.name.empty()) return nullptr;
  const LarkFormClass* formClass = LarkFindFormClass(read.name);
  if (!formClass || !formClass->create || formClass->schema != read.schema ||
      (family && !LarkIsClassOf(*formClass, *family)))
    archive.Throw(PVIOFailure::kDamagedData);
  return formClass->create();
}

}  // namespace

CLarkVBPSOb* LarkCreateFromArchive(CSLArchiveReader& archive) { return createFromArchive(archive, nullptr); }

CLarkVBPSOb* LarkCreateFromArchive(CSLArchiveReader& archive, const LarkFormClass& family) {
  return createFromArchive(archive, &family);
}

bool LarkIsClassOf(const LarkFormClass& formClass, const LarkFormClass& family) {
  for (const LarkFormClass* known = &formClass; known; known = known->base)
    if (known == &family) return true;
  return false;
}
