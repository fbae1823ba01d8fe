#pragma once

#include "forms/runtime/pviqftform.h"
#include "forms/runtime/pviqftformevents.h"
#include "forms/runtime/server/qfliveness.h"
#include "platform/com/pvconnectionpoint.h"
#include "platform/com/pverrorinfo.h"
#include "platform/com/pvinnerunknown.h"
#include "platform/com/pvolewindow.h"
#include "platform/com/pvtypeinfo.h"

#include <atomic>
#include <memory>
#include <vector>

inline constexpr IID IID_IPropertyNotifySink = pvGuid("9BFBBC02-EFF1-101A-84ED-00AA00341D07");

// The form control QFTForm: the object the editor creates by ProgID to run
// a form. Construction reads the editor's main window from its Application
// object; the control then answers its properties, hands out its window
// and fires its events to every connected sink. Its IDispatch is the
// IQFTForm half of its dual interface (the IQFTItems members answer too).
// This build hosts no control container: the view, in-place, persistence,
// quick-activation and data-object interfaces are not offered.
class CQftFormHost;
class CLarkRunView;
class CLarkViewOb;

class CQFTForm final : public IQFTForm,
                       public IQFTItems,
                       public IConnectionPointContainer,
                       public IOleWindow,
                       public IProvideClassInfo2,
                       public ISupportErrorInfo {
public:
  // A new control asked for the interface; a failure (the editor's
  // Application cannot be made) leaves no object behind. With an outer
  // object the control is a part of it, asked for IID_IUnknown alone.
  static HRESULT Create(REFIID riid, void** object, IUnknown* outer = nullptr);
  // The controls alive in the process.
  static long LiveObjects() { return gLiveObjects; }

  // The natural extent of the control: 133 x 62 dialog units of the
  // default GUI font, in HIMETRIC (the property map's "_cx" and "_cy").
  PVUInt32 ExtentX() const { return m_extentX; }
  PVUInt32 ExtentY() const { return m_extentY; }
  // The window the control's form runs over (the editor's main window by default).
  void* ParentWindowHandle() const { return m_pParentWindow; }
  const QFLivenessPtr& Liveness() const { return m_live.Registry(); }

  // The events, to every sink in connection order (locale 1024); each
  // answers the last sink's result. `handled` starts at 0 and is shared by
  // the sinks, so a later sink sees what an earlier one stored.
  HRESULT FireForceUpdate(bool documentToForm);
  HRESULT FireOnTab(LONG tabFlags, LONG& handled);
  HRESULT FireOnHelp(LONG& handled);
  HRESULT FireOnBeforeClosingForm(bool cancel);
  HRESULT FireOnEnter(LONG& handled);

  // The exchange between the form and its mapped node through the forms
  // mapper (qftformmapping.cpp): only for a popup form with a mapped node;
  // without a mapper nothing moves. Neither the view's modified flag nor
  // Dirty changes across it. The mapper's failure is its answer.
  HRESULT MapFormData(bool documentToForm);

  // IUnknown, through the controlling unknown (the outer object of an aggregate).
  HRESULT QueryInterface(REFIID riid, void** object) override {
    return m_inner.Controlling().QueryInterface(riid, object);
  }
  ULONG AddRef() override { return m_inner.Controlling().AddRef(); }
  ULONG Release() override { return m_inner.Controlling().Release(); }
  // The control's interfaces but IUnknown, each with a reference.
  HRESULT QueryOwnInterface(REFIID riid, void** object);

  // IDispatch, shared by IQFTForm and IQFTItems.
  HRESULT GetTypeInfoCount(UINT* count) override;
  HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
  HRESULT Invoke(DISPID id, REFIID riid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, UINT* argumentError) override;

  // IQFTForm
  HRESULT get_Width(LONG* pixels) override;
  HRESULT put_Width(LONG pixels) override;
  HRESULT get_Height(LONG* pixels) override;
  HRESULT put_Height(LONG pixels) override;
  HRESULT DoModal(LONG* result) override;
  HRESULT StartForm(BSTR path, LONG runMode, IDispatch** runView) override;
  HRESULT Activate() override;
  HRESULT Deactivate() override;
  HRESULT EndForm() override;
  HRESULT Controls(IQFTItems** items) override;
  HRESULT TransparentColor(LONG colour) override;
  HRESULT ParentWindow(void* window) override;
  HRESULT get_Title(BSTR* title) override;
  HRESULT StartFormNoDisp(BSTR path, LONG runMode) override;
  HRESULT GetFocusRect(LONG* top, LONG* left, LONG* bottom, LONG* right, LONG position) override;
  HRESULT SetFocusByXPath(BSTR path) override;
  HRESULT BeforePutDocumentDataToForm(IDispatch* node) override;
  HRESULT BeforePutFormDataToDocument(IDispatch* node) override;
  HRESULT CheckAllNodesExist(IDispatch* parent, LONG* ret) override;
  HRESULT GetNodeByXPath(BSTR path, IDispatch* parent, IDispatch** node) override;
  HRESULT get_Dirty(LONG* dirty) override;
  HRESULT put_Dirty(LONG dirty) override;
  HRESULT SetAutoMap(IDispatch* node) override;
  HRESULT get_MappingEnabled(LONG* enabled) override;
  HRESULT put_MappingEnabled(LONG enabled) override;

  // IQFTItems
  HRESULT get_Count(LONG* count) override;
  HRESULT Item(LONG index, IQFTItem** item) override;

  // IConnectionPointContainer: _IQFTFormEvents and IPropertyNotifySink.
  HRESULT EnumConnectionPoints(IEnumConnectionPoints** points) override;
  HRESULT FindConnectionPoint(REFIID riid, IConnectionPoint** point) override;

  // IOleWindow: the control's own window, made at the first request.
  HRESULT GetWindow(void** window) override;
  HRESULT ContextSensitiveHelp(BOOL) override { return S_OK; }

  // IProvideClassInfo2
  HRESULT GetClassInfo(ITypeInfo** info) override;
  HRESULT GetGUID(DWORD kind, GUID* guid) override;

  HRESULT InterfaceSupportsErrorInfo(REFIID riid) override;

private:
  friend class PVInnerUnknown<CQFTForm>;
  explicit CQFTForm(IUnknown* outer);
  ~CQFTForm();
  // Reads the editor's main window; a failure the class factory reports.
  HRESULT ReadEditorWindow();
  // args in declared order; by-reference ones point at the caller's variable.
  HRESULT Fire(DISPID event, std::vector<VARIANT> args);
  // The common start of StartForm and StartFormNoDisp (qftformstart.cpp):
  // the started form's view in runView (no reference), or S_FALSE.
  HRESULT Start(BSTR path, LONG runMode, IDispatch*& runView);
  // The started form's run view; null before a start and after the run.
  CLarkRunView* FormView() const;
  // The view object of the started form; null when no form is loaded.
  CLarkViewOb* LoadedViewObject() const;
  // The window a started form's window goes in: the editor's for a popup, the control's own for a child form.
  void* FormParent(LONG runMode);
  // The error of a form that cannot start, shown for a popup form only.
  void ReportStartError(LONG runMode, const std::u16string& message);

  inline static std::atomic<long> gLiveObjects{0};

  PVInnerUnknown<CQFTForm> m_inner;
  QFLivenessEntry m_live;
  PVUInt32 m_extentX = 0;
  PVUInt32 m_extentY = 0;
  PVComPtr<IDispatch> m_mappedNode;
  void* m_pParentWindow = nullptr;
  PVInt32 m_nDirty = 0;
  PVComPtr<IDispatch> m_heldView;
  void* m_pWindow = nullptr;
  // The started form; null before the first start and after its modal run.
  std::unique_ptr<CQftFormHost> m_host;
  LONG m_nRunMode = -1;
  PVConnectionPoint m_events{*this, DIID__IQFTFormEvents};
  PVConnectionPoint m_propertySinks{*this, IID_IPropertyNotifySink};
};
