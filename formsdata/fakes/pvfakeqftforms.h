#pragma once

// Stand-ins of the forms runtime's form object and of the forms mapper for
// tests: registered as this process's class objects of their class ids for
// the lifetime of a PVFakeQFTClasses, they record what they are asked and do
// what the test tells them.

#include "formsdata/mapper/pviqftmapper.h"
#include "platform/com/pvcomobject.h"
#include "platform/com/pvconnectionpoint.h"
#include "platform/com/pvolewindow.h"
#include "platform/com/pvunknown.h"

#include <functional>
#include <string>
#include <vector>

class PVFakeQFTForm;
class PVFakeQFTMapper;

// The IDispatch part both fakes share: no type information, no members.
template <class Interface, const IID& kInterfaceId>
class PVFakeQFTDispatch : public PVComObject<Interface, kInterfaceId> {
public:
  // IDispatch is the interface itself.
  HRESULT QueryInterface(REFIID riid, void** object) override {
    return PVComObject<Interface, kInterfaceId>::QueryInterface(riid == IID_IDispatch ? kInterfaceId : riid, object);
  }
  HRESULT GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
    *info = nullptr;
    return E_NOTIMPL;
  }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }

protected:
  ~PVFakeQFTDispatch() override = default;
};

// A data-bound item of a fake form: its path and value, and the values it
// was given in order.
class PVFakeQFTItem final : public PVFakeQFTDispatch<IQFTItem, IID_IQFTItem> {
public:
  PVFakeQFTItem(std::u16string path, std::u16string value) : path(std::move(path)), value(std::move(value)) {}

  std::u16string path;
  std::u16string value;
  std::vector<std::u16string> puts;

  HRESULT get_XPath(BSTR* text) override;
  HRESULT get_NodeRules(LONG* rules) override;
  HRESULT get_Value(BSTR* text) override;
  HRESULT put_Value(BSTR text) override;
};

// With a window set, the form shows itself in it (IOleWindow), as a form
// of the runtime does inside a document. It answers IQFTItems with its
// items (a null entry stands for an item the form cannot hand out).
// Its sinks of the form's events are advised at its connection point and
// called by FireEvent as the runtime's form calls them.
class PVFakeQFTForm final : public PVFakeQFTDispatch<IQFTForm, IID_IQFTForm>,
                            public IOleWindow,
                            public IQFTItems,
                            public IConnectionPointContainer {
public:
  HRESULT QueryInterface(REFIID riid, void** object) override;
  ULONG AddRef() override { return PVFakeQFTDispatch::AddRef(); }
  ULONG Release() override { return PVFakeQFTDispatch::Release(); }
  HRESULT GetWindow(void** handle) override;
  HRESULT ContextSensitiveHelp(BOOL) override { return S_OK; }
  HRESULT EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }
  HRESULT FindConnectionPoint(REFIID riid, IConnectionPoint** point) override;
  // The arguments first to last; the last sink's answer.
  HRESULT FireEvent(DISPID event, std::vector<VARIANT> args);
  PVConnectionPoint events;
  PVFakeQFTForm();
  HRESULT GetTypeInfoCount(UINT* count) override { return PVFakeQFTDispatch::GetTypeInfoCount(count); }
  HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return PVFakeQFTDispatch::GetTypeInfo(index, locale, info);
  }
  void* window = nullptr;

  std::vector<PVComPtr<PVFakeQFTItem>> items;
  bool answersItems = true;
  // Runs inside each notification, with its name (a transfer from inside).
  std::function<void(PVFakeQFTForm&, const char*)> onNotified;
  PVFakeQFTItem& AddItem(std::u16string path, std::u16string value = u"");
  HRESULT get_Count(LONG* count) override;
  HRESULT Item(LONG index, IQFTItem** item) override;

  // What the test sets before the form is used.
  bool startSucceeds = true;
  bool startGivesRunView = true;
  LONG width = 200, height = 100;
  LONG modalResult = 1;
  // Runs inside DoModal (the author working in the form).
  std::function<void(PVFakeQFTForm&)> onDoModal;

  // What the form was asked, one line a call: "ParentWindow", "StartForm
  // <path> <mode>", "SetAutoMap", "SetFocusByXPath <path>", "DoModal", ...
  std::vector<std::string> calls;
  std::u16string startedPath;
  std::vector<std::u16string> focusPaths;
  void* parentWindow = nullptr;
  PVComPtr<IDispatch> autoMapNode;
  bool dirty = false, mappingEnabled = true;
  LONG transparentColor = -1;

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
  HRESULT BeforePutDocumentDataToForm(IDispatch* domNode) override;
  HRESULT BeforePutFormDataToDocument(IDispatch* domNode) override;
  HRESULT CheckAllNodesExist(IDispatch* parentNode, LONG* allExist) override;
  HRESULT GetNodeByXPath(BSTR path, IDispatch* parentNode, IDispatch** node) override;
  HRESULT get_Dirty(LONG* value) override;
  HRESULT put_Dirty(LONG value) override;
  HRESULT SetAutoMap(IDispatch* node) override;
  HRESULT get_MappingEnabled(LONG* enabled) override;
  HRESULT put_MappingEnabled(LONG enabled) override;
  // Late-bound, the form answers its StartForm method (path, run mode) with
  // the run view, as scripts and the script host call it.
  HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
  HRESULT Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                 UINT*) override;

  bool HasRunView() const { return runView_.Get() != nullptr; }

private:
  bool Start(BSTR path, LONG runMode, const char* call);

  PVComPtr<IDispatch> runView_;
};

class PVFakeQFTMapper final : public PVFakeQFTDispatch<IQFTMapper, IID_IQFTMapper> {
public:
  // What the calls answer, and what runs inside them.
  HRESULT answer = S_OK;
  std::function<void(IQFTForm*, IDispatch*)> onPutDocumentDataToForm;
  std::function<void(IQFTForm*, IDispatch*)> onPutFormDataToDocument;

  std::vector<std::string> calls;  // "FormData", "PutDocumentDataToForm", "PutFormDataToDocument"

  HRESULT FormData(LONG load, IDispatch* form, IDispatch* node, INT* result) override;
  HRESULT PutDocumentDataToForm(IQFTForm* form, IDispatch* node) override;
  HRESULT PutFormDataToDocument(IQFTForm* form, IDispatch* node) override;
};

// Registers class objects of CLSID_QFTForm and CLSID_QFTMapper (in-process)
// for its lifetime; every creation makes a new fake, hands it to the test's
// set-up and keeps a reference to it.
class PVFakeQFTClasses {
public:
  PVFakeQFTClasses();
  PVFakeQFTClasses(const PVFakeQFTClasses&) = delete;
  PVFakeQFTClasses& operator=(const PVFakeQFTClasses&) = delete;
  ~PVFakeQFTClasses();

  std::function<void(PVFakeQFTForm&)> setUpForm;
  std::function<void(PVFakeQFTMapper&)> setUpMapper;
  std::vector<PVComPtr<PVFakeQFTForm>> forms;      // every form made, oldest first
  std::vector<PVComPtr<PVFakeQFTMapper>> mappers;  // every mapper made, oldest first

private:
  class Factory;
  PVComPtr<IUnknown> formFactory_;
  PVComPtr<IUnknown> mapperFactory_;
  DWORD formCookie_ = 0;
  DWORD mapperCookie_ = 0;
};
