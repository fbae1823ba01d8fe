/*
 * Reads the binding paths and order numbers of form objects through short-lived property items,
 * and uses them to check, search and sort a list of objects. The three list functions share
 * qfObjectXPath, so they agree that an object whose path property is missing or unreadable has an
 * empty path. Nothing is kept between calls; each call reads the properties afresh.
 */
#include "forms/runtime/server/qfboundobjects.h"

#include "forms/framework/larkob.h"
#include "forms/framework/larkpropitems.h"
#include "forms/framework/larktext.h"
#include "forms/runtime/xpath/qfxpath.h"

#include <algorithm>
#include <memory>

namespace {

constexpr PVUInt32 kPropXPath = 60800;
constexpr PVUInt32 kPropXmlNodeRules = 60809;
constexpr PVInt32 kOrderKeyMask = 0xFFF;

bool hasXPathHandler(const CLarkOb& object) { return !object.m_bindQftGetXPath.m_strHandler.empty(); }

PVInt32 orderKey(CLarkOb& object) {
  PVInt32 rules = 0;
  const std::unique_ptr<CPropOb> item = object.CreatePropItem(kPropXmlNodeRules, false);
  if (!item || !item->GetLong(rules)) rules = 0;
  // Only the low 12 bits order the objects: rules of 0x5003 give key 3, and a negative number
  // still gives a key from 0 to 4095.
  return rules & kOrderKeyMask;
}

}  // namespace

std::u16string qfObjectXPath(CLarkOb& object) {
  std::string path;
  const std::unique_ptr<CPropOb> item = object.CreatePropItem(kPropXPath, false);
  if (!item || !item->GetString(path)) return {};
  return LarkToUtf16(path);
}

bool qfAllBoundNodesExist(const CLarkObArray& objects, IDispatch* parent) {
  for (std::size_t i = 0; i < objects.GetCount(); ++i) {
    CLarkOb& object = *objects[i];
    // Its handler makes the path current.
    if (hasXPathHandler(object)) object.GetXPath();
    const std::u16string path = qfObjectXPath(object);
    // The first path that reaches no element ends the loop, so the handlers of later objects do
    // not run; an empty list gives true.
    if (!path.empty() && !qfXPathElementExists(path, parent)) return false;
  }
  return true;
}

CLarkOb* qfObjectWithXPath(const CLarkObArray& objects, std::u16string_view path) {
  for (std::size_t i = 0; i < objects.GetCount(); ++i) {
    const std::u16string own = qfObjectXPath(*objects[i]);
    // Without the first test, an empty search path would match the first object that has no path.
    if (!own.empty() && own == path) return objects[i];
  }
  return nullptr;
}

std::vector<CLarkOb*> qfMappedObjects(const CLarkObArray& objects) {
  struct Entry {
    CLarkOb* object;
    PVInt32 key;
  };
  std::vector<Entry> mapped;
  for (std::size_t i = 0; i < objects.GetCount(); ++i) {
    CLarkOb& object = *objects[i];
    // The key is read once per object, so the sort compares stored numbers instead of creating
    // property items for each comparison.
    if (hasXPathHandler(object) || !qfObjectXPath(object).empty()) mapped.push_back({&object, orderKey(object)});
  }
  // Stable: two objects bound at the same level come in the form's order.
  std::stable_sort(mapped.begin(), mapped.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
  std::vector<CLarkOb*> ordered;
  ordered.reserve(mapped.size());
  for (const Entry& entry : mapped) ordered.push_back(entry.object);
  return ordered;
}
