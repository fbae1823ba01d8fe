// The hosted control's events: their bindings as the object's members,
// collected from the control's type information, and the events the
// running control fires, which run their bindings.
#include "forms/framework/controlkinds/larkgenericocx.h"

#include "forms/framework/declarations/larkdeclarations.h"
#include "forms/framework/larkscript.h"
#include "forms/framework/larkview.h"
#include "platform/com/pvcomobject.h"
#include "platform/com/pvconnectionpoint.h"
#include "script/cmdtarget/sleventargs.h"

#include <algorithm>

namespace {

// The words of the view's script engine when it names types, else VBScript's, the forms' default language.
LarkKeywordFunction ocxKeywordsOf(ILarkView* view) {
  const CSLEngine* engine = view ? view->GetScriptEngine() : nullptr;
  if (LarkScriptKeyword(engine, 0).empty()) return LarkVBScriptKeywords();
  return [engine](int code) { return LarkScriptKeyword(engine, code); };
}

// The events of the control's type information, their parameters in the view's words.
std::vector<LarkEventRecord> ocxEventsOf(IDispatch& control, ILarkView* view) {
  std::vector<LarkEventRecord> events;
  LarkCollectTypeInfoEvents(control, events, true, ocxKeywordsOf(view));
  return events;
}

// The connection point of the control's default source interface; null without one.
PVComPtr<IConnectionPoint> ocxEventPointOf(IDispatch* control) {
  PVComPtr<IProvideClassInfo2> info;
  PVComPtr<IConnectionPointContainer> container;
  GUID events{};
  PVComPtr<IConnectionPoint> point;
  if (control && SUCCEEDED(control->QueryInterface(IID_IProvideClassInfo2, info.PutVoid())) &&
      SUCCEEDED(control->QueryInterface(IID_IConnectionPointContainer, container.PutVoid())) &&
      SUCCEEDED(info->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &events)))
    container->FindConnectionPoint(events, point.Put());
  return point;
}

}  // namespace

// Hands the control's events to its object; advised on the control's
// default source interface while the form runs.
class CGenericOcx::EventSink final : public PVComObject<IDispatch, IID_IDispatch> {
public:
  explicit EventSink(CGenericOcx& owner) : owner_(&owner) {}
  void Detach() { owner_ = nullptr; }
  HRESULT GetTypeInfoCount(UINT* count) override {
    if (count) *count = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*, UINT*) override {
    static const DISPPARAMS kNone{};
    if (owner_) owner_->OnControlEvent(member, params ? *params : kNone);
    return S_OK;
  }

private:
  CGenericOcx* owner_;
};

void CGenericOcx::CollectEvents() {
  IDispatch* control = GetControlDispatch();
  if (!control) return;
  if (m_nEvents != -1) {
    FindEventIds();
    return;
  }
  std::vector<LarkPropertyRecord> properties;
  LarkCollectTypeInfoProperties(*control, properties, false);
  if (LarkFindPropertyRecord(kBackColorId, properties)) m_nColorMember = kBackColorId;
  std::vector<LarkEventRecord> events = ocxEventsOf(*control, m_pView);
  if (events.size() > std::size_t(kMaxEvents)) events.resize(std::size_t(kMaxEvents));
  m_events.assign(events.size(), CLarkBinding());
  m_eventIds.clear();
  for (std::size_t i = 0; i < events.size(); ++i) {
    CLarkBinding& binding = m_events[i];
    binding.SetCode("");
    binding.m_bCustom = true;
    binding.m_strEventSuffix = events[i].name;
    binding.m_strParams = events[i].paramList;
    m_eventIds.push_back(events[i].id);
  }
  m_nEvents = PVInt16(m_events.size());
}

// A loaded record names its events: their ids come from the control's events of those names.
void CGenericOcx::FindEventIds() {
  IDispatch* control = GetControlDispatch();
  if (!control || m_events.empty()) return;
  const std::vector<LarkEventRecord> events = ocxEventsOf(*control, m_pView);
  m_eventIds.assign(m_events.size(), DISPID(0));
  for (std::size_t i = 0; i < m_events.size(); ++i) {
    const auto found = std::find_if(events.begin(), events.end(),
                                    [&](const LarkEventRecord& e) { return e.name == m_events[i].m_strEventSuffix; });
    if (found != events.end()) m_eventIds[i] = found->id;
  }
}

void CGenericOcx::GetBindings(CLarkBindingList& list) {
  CLarkOcx::GetBindings(list);
  for (std::size_t i = 0; i < m_events.size(); ++i)
    list.push_back({&m_events[i], kFirstEventId + PVUInt32(i), kLarkBindingEvent});
}

void CGenericOcx::ResolveBindings() {
  CLarkOcx::ResolveBindings();
  for (std::size_t i = 0; i < m_events.size(); ++i) m_events[i].Resolve(this, kFirstEventId + PVUInt32(i), 0);
}

void CGenericOcx::ReleaseBindings(bool release) {
  if (release) {
    DestroyControlWindow();
    for (CLarkBinding& binding : m_events) binding.Reset();
  } else {
    CreateControlWindow();
  }
  CLarkOcx::ReleaseBindings(release);
}

void CGenericOcx::OnControlEvent(DISPID event, const DISPPARAMS& arguments) {
  if (!m_pView) return;
  for (std::size_t i = 0; i < m_events.size() && i < m_eventIds.size(); ++i) {
    if (m_eventIds[i] != event) continue;
    CLarkBinding& binding = m_events[i];
    if (binding.IsEmpty()) return;
    // The arguments in their declared order; none when the handler declares none.
    SLEventArgs args;
    if (!binding.m_strParams.empty())
      for (UINT n = arguments.cArgs; n-- > 0;) args.Variant(arguments.rgvarg[n]);
    m_pView->RunBinding(binding, binding.m_strParams.empty() ? nullptr : &args);
    return;
  }
}

void CGenericOcx::ConnectEvents() {
  if (m_pSink) return;
  const PVComPtr<IConnectionPoint> point = ocxEventPointOf(GetControlDispatch());
  if (!point) return;
  auto* sink = new EventSink(*this);
  sink->AddRef();
  if (FAILED(point->Advise(sink, &m_nSinkCookie))) {
    sink->Release();
    return;
  }
  m_pSink = sink;
}

void CGenericOcx::DisconnectEvents() {
  if (!m_pSink) return;
  if (const PVComPtr<IConnectionPoint> point = ocxEventPointOf(GetControlDispatch())) point->Unadvise(m_nSinkCookie);
  m_pSink->Detach();
  m_pSink->Release();
  m_pSink = nullptr;
}
