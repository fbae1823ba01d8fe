// The run view's automation: every object of the form is a property of the
// view, by its name.
#include "forms/framework/larktext.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/framework/viewobs/larkviewob.h"
#include "forms/runtime/view/larkrunview.h"

// Keeps a list of name and IDispatch pairs in which the position of an entry is its property
// index. BuildDispatchMap refills the list, and the two getters answer by index from it, so an
// index holds only until the next rebuild.
void CLarkRunView::AddDispatchEntry(const CLarkBaseOb* named, IDispatch* object) {
  std::string name;
  named->GetName(name);
  m_dispatch.push_back({std::move(name), object});
}

void CLarkRunView::BuildDispatchMap(bool fill) {
  m_dispatch.clear();
  if (fill) {
    if (m_pViewOb) AddDispatchEntry(m_pViewOb, static_cast<IDispatch*>(m_pViewOb));
    if (m_pFrameOb) AddDispatchEntry(m_pFrameOb, static_cast<IDispatch*>(m_pFrameOb));
    for (std::size_t i = 0; i < m_objects.GetCount(); ++i) AddDispatchEntry(m_objects[i], m_objects[i]->GetIDispatch(false));
    // Groups come after all objects. Each object with a group ID and group info adds an entry, so
    // members that carry info of the same name repeat that name.
    for (std::size_t i = 0; i < m_objects.GetCount(); ++i) {
      const CLarkOb* object = m_objects[i];
      if (object->m_nGroupID >= 0 && object->m_pGroupInfo)
        m_dispatch.push_back({object->m_pGroupInfo->m_strName, static_cast<IDispatch*>(object->m_pGroupInfo.get())});
    }
  }
  // Runs even when the list is left empty, since type information made from the old entries no
  // longer fits.
  ResetTypeInfo();
}

std::u16string CLarkRunView::GetDynamicPropertyName(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= m_dispatch.size()) return {};
  return LarkToUtf16(m_dispatch[static_cast<std::size_t>(index)].name);
}

HRESULT CLarkRunView::GetDynamicPropertyValue(int index, VARIANT& value) {
  if (index < 0 || static_cast<std::size_t>(index) >= m_dispatch.size()) return DISP_E_MEMBERNOTFOUND;
  IDispatch* object = m_dispatch[static_cast<std::size_t>(index)].object;
  if (!object) return E_FAIL;
  // The VARIANT carries its own reference, which the caller gives up with VariantClear.
  object->AddRef();
  value.vt = VT_DISPATCH;
  value.pdispVal = object;
  return S_OK;
}
