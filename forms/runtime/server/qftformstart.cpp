// Starting a form in the control and running it modally.
#include "forms/runtime/server/qftform.h"

#include "base/core/pvfailure.h"
#include "forms/runtime/server/qftformhost.h"
#include "forms/runtime/server/qfwindowsystem.h"
#include "platform/com/pvbstr.h"
#include "platform/text/pvmessagetexts.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"

#include <functional>
#include <new>

namespace {

// The run mode of a control whose form ended its modal run.
constexpr LONG kRunModeEnded = -2;

// A form that was read but whose window could not be made, or whose start failed otherwise.
constexpr unsigned kMsgBrokenForm = 63321;

}  // namespace

void CQFTForm::ReportStartError(LONG runMode, const std::u16string& message) {
  if (runMode != CQftFormHost::kPopup || message.empty()) return;
  pvUserInterface().ShowMessageBox(message, u"", pvmb::kOk | pvmb::kIconStop);
}

HRESULT CQFTForm::Start(BSTR path, LONG runMode, IDispatch*& runView) {
  runView = nullptr;
  m_nDirty = 0;
  m_mappedNode.Reset();
  if (runMode != CQftFormHost::kPopup && runMode != CQftFormHost::kChild) return S_FALSE;
  if (m_host && m_host->IsModeless()) m_host.reset();
  m_nRunMode = runMode;
  // A form started in its place leaves the keyboard where it was; a popup takes it.
  const std::function<void()> focusBack =
      runMode == CQftFormHost::kChild && qfWindowSystem() ? qfWindowSystem()->RememberFocus() : nullptr;
  const std::string file = pvToUtf8(pvBstrView(path));
  const auto broken = [&] {
    ReportStartError(runMode, pvMessageWith(kMsgBrokenForm, pvFromUtf8(file)));
    return S_FALSE;
  };
  try {
    auto host = std::make_unique<CQftFormHost>(runMode, m_live.Registry(), this);
    std::u16string message;
    if (!host->Load(file, message)) {
      ReportStartError(runMode, message);
      if (focusBack) focusBack();
      return S_FALSE;
    }
    // A damaged form starts with what could be read, once its warning is seen.
    if (!message.empty() && runMode == CQftFormHost::kPopup)
      pvUserInterface().ShowMessageBox(message, u"", pvmb::kOk | pvmb::kIconWarning);
    if (!host->Show(FormParent(runMode))) return broken();
    m_host = std::move(host);
    m_host->SetSaveToDocument([this] { MapFormData(false); });
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    return broken();
  } catch (...) {
    return broken();
  }
  runView = m_host->View();
  if (focusBack) focusBack();
  return S_OK;
}

void* CQFTForm::FormParent(LONG runMode) {
  if (runMode != CQftFormHost::kChild) return m_pParentWindow;
  if (!m_pWindow && qfWindowSystem()) {
    void* window = nullptr;
    GetWindow(&window);
  }
  return m_pWindow;
}

HRESULT CQFTForm::StartForm(BSTR path, LONG runMode, IDispatch** runView) {
  if (runView) *runView = nullptr;
  try {
    IDispatch* view = nullptr;
    const HRESULT hr = Start(path, runMode, view);
    if (view && runView) {
      view->AddRef();
      *runView = view;
    }
    return hr;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

HRESULT CQFTForm::StartFormNoDisp(BSTR path, LONG runMode) {
  m_heldView.Reset();
  try {
    IDispatch* view = nullptr;
    const HRESULT hr = Start(path, runMode, view);
    if (view) {
      view->AddRef();
      m_heldView = PVComPtr<IDispatch>(view);
    }
    return hr;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

HRESULT CQFTForm::DoModal(LONG* result) {
  if (!m_host || !m_host->Window() || m_host->HasEnded()) return S_OK;
  AddRef();
  const PVInt32 ended = m_host->DoModal();
  m_nRunMode = kRunModeEnded;
  m_heldView.Reset();
  m_host.reset();
  FireOnBeforeClosingForm(ended == CQftFormHost::kCancel);
  if (result) *result = ended;
  Release();
  return S_OK;
}

HRESULT CQFTForm::EndForm() {
  if (m_host) m_host->EndForm();
  return S_OK;
}
