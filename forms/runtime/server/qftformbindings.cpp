// The form control's look-ups over the bound objects of its form: nodes by
// binding path, the check that every bound node exists, the focus moved to
// the object of a path, and the controls collection (IQFTItems).
#include "forms/runtime/server/qfboundobjects.h"
#include "forms/runtime/server/qftctrl.h"
#include "forms/runtime/server/qftform.h"
#include "forms/runtime/server/qftformhost.h"
#include "forms/runtime/server/qftrunview.h"
#include "forms/runtime/xpath/qfxpath.h"
#include "platform/com/pvbstr.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"

#include <vector>

namespace {

// Item's answer when it cannot make the wrapper of an object.
constexpr HRESULT kItemFailed = -1;

}  // namespace

CLarkRunView* CQFTForm::FormView() const { return m_host ? m_host->View() : nullptr; }

HRESULT CQFTForm::GetNodeByXPath(BSTR path, IDispatch* parent, IDispatch** node) {
  if (!node) return E_POINTER;
  *node = nullptr;
  try {
    *node = qfNodeByXPath(pvBstrView(path), parent).Detach();
  } catch (...) {
    // A failure inside the look-up finds nothing.
  }
  return S_OK;
}

HRESULT CQFTForm::CheckAllNodesExist(IDispatch* parent, LONG* allExist) {
  if (!allExist) return E_POINTER;
  *allExist = 0;
  try {
    if (CLarkRunView* view = FormView()) *allExist = qfAllBoundNodesExist(view->Objects(), parent) ? 1 : 0;
  } catch (...) {
    *allExist = 0;
  }
  return S_OK;
}

HRESULT CQFTForm::get_Count(LONG* count) {
  if (!count) return E_POINTER;
  *count = 0;
  try {
    if (CLarkRunView* view = FormView()) *count = static_cast<LONG>(qfMappedObjects(view->Objects()).size());
  } catch (...) {
    *count = 0;
  }
  return S_OK;
}

HRESULT CQFTForm::Item(LONG index, IQFTItem** item) {
  if (!item) return E_POINTER;
  *item = nullptr;
  std::vector<CLarkOb*> mapped;
  try {
    if (CLarkRunView* view = FormView()) mapped = qfMappedObjects(view->Objects());
  } catch (...) {
    return S_OK;
  }
  if (index < 0 || static_cast<std::size_t>(index) >= mapped.size()) return S_OK;
  PVComPtr<IQFTCtrl> wrapper;
  HRESULT hr = CQFTCtrl::Create(IID_IQFTCtrl, wrapper.PutVoid());
  if (SUCCEEDED(hr) && wrapper) hr = wrapper->SetControl(mapped[static_cast<std::size_t>(index)]->GetIDispatch(false), 0, item);
  if (FAILED(hr) || !wrapper || !*item) {
    if (*item) (*item)->Release();
    *item = nullptr;
    pvUserInterface().ShowMessageBox(u"Failed to create instance of QftCtrl", u"", pvmb::kOk | pvmb::kIconStop);
    return kItemFailed;
  }
  return S_OK;
}

HRESULT CQFTForm::SetFocusByXPath(BSTR path) {
  if (CLarkRunView* view = FormView()) QftFocusBoundObject(*view, pvBstrView(path));
  return S_OK;
}
