// The exchange of a form's values with the document node it was mapped to,
// through the forms mapper, and the form's own say in it (its view
// object's events before a transfer and its MappingEnabled).
#include "forms/framework/viewobs/larkviewob.h"
#include "formsdata/mapper/pviqftmapper.h"
#include "forms/runtime/server/qftform.h"
#include "forms/runtime/server/qftformhost.h"
#include "platform/com/pvclassobjects.h"

namespace {

// Keeps the view's modified flag and the control's dirty flag as they were.
class KeptFlags {
public:
  KeptFlags(CLarkRunView& view, PVInt32& dirty) : view_(view), dirty_(dirty), modified_(view.IsModified()), was_(dirty) {}
  ~KeptFlags() {
    view_.SetModified(modified_);
    dirty_ = was_;
  }
  KeptFlags(const KeptFlags&) = delete;
  KeptFlags& operator=(const KeptFlags&) = delete;

private:
  CLarkRunView& view_;
  PVInt32& dirty_;
  bool modified_;
  PVInt32 was_;
};

}  // namespace

HRESULT CQFTForm::SetAutoMap(IDispatch* node) {
  m_mappedNode.Reset();
  CLarkRunView* view = m_host ? m_host->View() : nullptr;
  if (!node || !view) return S_OK;
  m_mappedNode = PVComPtr<IDispatch>::Share(node);
  KeptFlags kept(*view, m_nDirty);
  MapFormData(true);
  return S_OK;
}

HRESULT CQFTForm::MapFormData(bool documentToForm) {
  CLarkRunView* view = m_host ? m_host->View() : nullptr;
  if (!m_mappedNode || m_nRunMode != CQftFormHost::kPopup || !view) return S_OK;
  PVComPtr<IQFTMapper> mapper;
  if (FAILED(CoCreateInstance(CLSID_QFTMapper, nullptr, CLSCTX_INPROC_SERVER, IID_IQFTMapper, mapper.PutVoid())) ||
      !mapper)
    return S_OK;
  PVComPtr<IQFTForm> self;
  if (FAILED(QueryInterface(IID_IQFTForm, self.PutVoid())) || !self) return S_OK;
  // The view stays for the exchange, whatever the mapper makes the form do.
  PVComPtr<IDispatch> heldView = PVComPtr<IDispatch>::Share(view);
  PVComPtr<IDispatch> node = m_mappedNode;
  KeptFlags kept(*view, m_nDirty);
  return documentToForm ? mapper->PutDocumentDataToForm(self.Get(), node.Get())
                        : mapper->PutFormDataToDocument(self.Get(), node.Get());
}

CLarkViewOb* CQFTForm::LoadedViewObject() const {
  CLarkRunView* view = FormView();
  return view ? view->GetViewObject() : nullptr;
}

HRESULT CQFTForm::BeforePutDocumentDataToForm(IDispatch* node) {
  if (CLarkViewOb* viewObject = LoadedViewObject()) viewObject->FirePutDocToForm(node);
  return S_OK;
}

HRESULT CQFTForm::BeforePutFormDataToDocument(IDispatch* node) {
  if (CLarkViewOb* viewObject = LoadedViewObject()) viewObject->FirePutFormToDoc(node);
  return S_OK;
}

HRESULT CQFTForm::get_MappingEnabled(LONG* enabled) {
  if (!enabled) return E_POINTER;
  CLarkViewOb* viewObject = LoadedViewObject();
  *enabled = viewObject ? viewObject->GetMappingEnabled() : 0;
  return S_OK;
}

HRESULT CQFTForm::put_MappingEnabled(LONG enabled) {
  if (CLarkViewOb* viewObject = LoadedViewObject()) viewObject->m_nMappingEnabled = enabled;
  return S_OK;
}
