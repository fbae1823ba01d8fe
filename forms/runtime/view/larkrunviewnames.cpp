// The run view's name map: registering, finding and checking the names of
// a form's objects.
#include "forms/framework/larktext.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/framework/viewobs/larkviewob.h"
#include "forms/runtime/view/larkrunview.h"

#include <algorithm>

namespace {

// A null formClass accepts an object of any class.
bool isOfClass(const CLarkBaseOb& object, const LarkFormClass* formClass) {
  return !formClass || LarkIsClassOf(object.GetFormClass(), *formClass);
}

}  // namespace

CLarkOb* CLarkRunView::RegisterName(std::string_view name, CLarkOb* object) {
  if (name.empty()) return nullptr;
  // The last object registered under a name takes it over from an earlier one.
  m_names.insert_or_assign(std::string(name), object);
  return object;
}

void CLarkRunView::UnregisterName(CLarkOb& object) {
  const auto found = m_names.find(object.m_strName);
  // Since a later object may have taken the name over, the entry goes only if it still points to
  // this object.
  if (found != m_names.end() && found->second == &object) m_names.erase(found);
}

// Outside design mode the name map is tried first. If it gives no object of the wanted class, the
// objects are walked in order, comparing names without regard to case, then the view object and
// the frame object, which are matched by name alone. A mapped object of another class is the last
// resort, so callers that need formClass must check the result.
CLarkBaseOb* CLarkRunView::FindObjectByName(std::string_view name, const LarkFormClass* formClass) const {
  CLarkOb* mapped = nullptr;
  if (!IsDesignMode() && !name.empty()) {
    const auto found = m_names.find(name);
    if (found != m_names.end()) {
      mapped = found->second;
      if (mapped && isOfClass(*mapped, formClass)) return mapped;
    }
  }
  for (std::size_t i = 0; i < m_objects.GetCount(); ++i) {
    CLarkOb* object = m_objects[i];
    std::string objectName;
    object->GetName(objectName);
    if (LarkEqualNoCase(objectName, name) && isOfClass(*object, formClass)) return object;
  }
  if (m_pViewOb && LarkEqualNoCase(m_pViewOb->m_strName, name)) return m_pViewOb;
  if (m_pFrameOb && LarkEqualNoCase(m_pFrameOb->m_strName, name)) return m_pFrameOb;
  return mapped;
}

CLarkOb* CLarkRunView::FindObject(std::string_view name) const {
  // The view or frame object can be found too; the cast turns a result that is no CLarkOb into
  // null.
  return dynamic_cast<CLarkOb*>(FindObjectByName(name, nullptr));
}

bool CLarkRunView::CheckUniqueNames() {
  std::map<std::string, CLarkOb*, std::less<>> seen;
  std::vector<CLarkOb*> duplicates;
  std::string text;
  for (std::size_t i = 0; i < m_objects.GetCount(); ++i) {
    CLarkOb* object = m_objects[i];
    std::string name;
    object->GetName(name);
    // try_emplace leaves an existing entry alone, so entry->second is still the first holder, or
    // null once that one is listed. With names A, B, A, A the list becomes objects 0, 2, 3 and the
    // text names A once.
    const auto [entry, first] = seen.try_emplace(name, object);
    if (first) continue;
    if (entry->second) {
      // The first holder of the name joins the list once, and names it in the text.
      duplicates.push_back(entry->second);
      text += " \"" + name + "\"";
      entry->second = nullptr;
    }
    duplicates.push_back(object);
  }
  return duplicates.empty() || ReportDuplicateNames(text, duplicates);
}

// This version shows nothing and returns false, which makes CheckUniqueNames fail on any
// duplicate.
bool CLarkRunView::ReportDuplicateNames(const std::string& /*text*/, const std::vector<CLarkOb*>& /*duplicates*/) {
  return false;
}
