/*
 * Edits a copy of the module's created objects, so that nothing reaches the module before Apply.
 * Add and Replace pass the pair in the edit fields through Check, which by default makes the
 * object once and releases it.
 */
#include "script/module/slmoduleobjectlist.h"

#include "platform/com/pvclassobjects.h"
#include "script/module/slmodule.h"

#include <algorithm>

namespace {

constexpr DWORD kCheckContext = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER |
                                CLSCTX_REMOTE_SERVER;

HRESULT createOnce(std::u16string_view progId) {
  PVComPtr<IUnknown> object;
  return CSLModule::CreateObjectInstance(progId, nullptr, kCheckContext, object.Put());
}

}  // namespace

CSLModuleObjectList::CSLModuleObjectList(CSLModule& module, Checker checker)
    : m_module(module), m_checker(checker ? std::move(checker) : Checker(createOnce)) {
  for (const SLNAMEDITEMINFO& item : module.GetCreatedObjects()) m_rows.push_back({item.name, item.source});
}

void CSLModuleObjectList::Select(int index) {
  if (index < 0 || index >= static_cast<int>(m_rows.size())) {
    m_selected = -1;
    return;
  }
  m_selected = index;
  m_name = m_rows[index].name;
  m_progId = m_rows[index].progId;
}

int CSLModuleObjectList::Check() const {
  if (!CanAdd()) return kBothFieldsNeeded;
  return FAILED(m_checker(m_progId)) ? kCannotCreate : 0;
}

int CSLModuleObjectList::Add() {
  if (const int refused = Check()) return refused;
  m_rows.push_back({m_name, m_progId});
  return 0;
}

int CSLModuleObjectList::Replace() {
  if (m_selected < 0) return 0;
  if (const int refused = Check()) return refused;
  m_rows[m_selected] = {m_name, m_progId};
  return 0;
}

void CSLModuleObjectList::Delete() {
  if (m_selected < 0) return;
  m_rows.erase(m_rows.begin() + m_selected);
  // The row that moves up is selected: deleting row 2 of 3 gives min(2, 1) = 1. Deleting the only
  // row gives min(0, -1) = -1, which selects none and leaves the fields as they are.
  const int next = std::min(m_selected, static_cast<int>(m_rows.size()) - 1);
  m_selected = -1;
  Select(next);
}

void CSLModuleObjectList::Apply() {
  // Clearing comes first because CreateObjectItem appends.
  m_module.ClearCreatedObjects();
  for (const SLModuleObjectRow& row : m_rows) m_module.CreateObjectItem(row.name.c_str(), row.progId.c_str(), kItemFlags);
}
