#pragma once

#include "platform/com/pvconnectionpoint.h"
#include "platform/com/pvtypeinfo.h"
#include "script/module/slmodule.h"

#include <atomic>
#include <span>

class CSLCmdTarget;
class SLEventArgs;

// One member of a script object's dispatch map: its name for
// GetIDsOfNames, its id, the invoke flags it answers (DISPATCH_...) and the
// thunk that calls the class's method.
struct SLDispatchMember {
  const char16_t* name;
  DISPID id;
  WORD flags;
  HRESULT (*call)(CSLCmdTarget& self, DISPPARAMS& params, VARIANT* result);
  // What the editor declares of the member: its type (a method's result)
  // and a method's parameter codes, one character each (0x40 marks a
  // parameter by reference); left out where the member declares none.
  VARTYPE type = VT_EMPTY;
  const char* params = nullptr;
};

// What the script library exposes to scripts: an automation object that
// names its primary and event interfaces, tells its class information,
// holds one connection point for its events and fires them to every sink,
// and takes menu commands through OnCommand and OnUpdateCommand.
// Objects are made with new and freed by their last Release, unless the
// class decides otherwise in OnFinalRelease.
class CSLCmdTarget : public IDispatch, public IConnectionPointContainer {
public:
  CSLCmdTarget();
  CSLCmdTarget(const CSLCmdTarget&) = delete;
  CSLCmdTarget& operator=(const CSLCmdTarget&) = delete;

  // Either may be null; the pointed-to IIDs must outlive the object.
  void SetIIDs(const IID* primary, const IID* events);
  bool GetDispatchIID(IID& out) const;
  void SetRethrow(bool rethrow) { m_bRethrow = rethrow; }

  // Calls the event on each connected sink in the order they connected. A
  // sink that does not handle the event is passed over, so is any failure
  // while the rethrow flag is clear; another failure ends the firing and
  // comes back. The caller holds a reference to this object; the firing
  // holds its own and one to each sink, so a sink may unadvise itself or
  // drop the last outside reference while it runs.
  HRESULT FireEvent(DISPID event, SLEventArgs& args);
  std::size_t SinkCount() const { return m_connectionPoint.SinkCount(); }

  // A command (code 0) or its update (code -1, with the state to fill);
  // true when this object handled it.
  bool OnCmdMsg(int id, int code, SLCommandState* state);

  // IUnknown
  HRESULT QueryInterface(REFIID riid, void** object) override;
  ULONG AddRef() override { return ++m_count; }
  ULONG Release() override;
  // IDispatch, over the dispatch map and the primary interface's type information.
  HRESULT GetTypeInfoCount(UINT* count) override;
  HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
  HRESULT Invoke(DISPID member, REFIID riid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, UINT* argumentError) override;
  // IConnectionPointContainer
  HRESULT EnumConnectionPoints(IEnumConnectionPoints** points) override;
  HRESULT FindConnectionPoint(REFIID riid, IConnectionPoint** point) override;

  virtual HRESULT GetClassID(CLSID& out);
  // A sink connected (true) or went (false).
  virtual void OnAdvise(bool /*advised*/) {}
  virtual bool OnCommand(int /*id*/) { return false; }
  virtual bool OnUpdateCommand(int /*id*/, SLCommandState& /*state*/) { return false; }

  // The class information: the class of GetClassID in the class's library.
  HRESULT GetStaticClassInfo(ITypeInfo** info);
  // GUIDKIND_DEFAULT_SOURCE_DISP_IID: the event interface; E_INVALIDARG
  // (and a zero GUID) for another kind or when no event interface is set.
  HRESULT GetGUID(DWORD kind, GUID* guid);

  // The class's members as its dispatch map lists them, for member lists.
  std::span<const SLDispatchMember> DispatchMembers() const { return DispatchMap(); }

protected:
  virtual ~CSLCmdTarget();
  // The last reference went; deletes the object.
  virtual void OnFinalRelease() { delete this; }

  // The class's members; none by default.
  virtual std::span<const SLDispatchMember> DispatchMap() const { return {}; }
  // The class's type library, which describes its class and its primary
  // and event interfaces; TYPE_E_LIBNOTREGISTERED when it has none.
  virtual HRESULT GetTypeLib(LCID locale, ITypeLib** library);
  // An interface a derived class answers besides the common ones; no new reference.
  virtual void* QueryOtherInterface(REFIID riid);

  const IID* m_pEventIID = nullptr;
  const IID* m_pPrimaryIID = nullptr;
  bool m_bRethrow = true;

private:
  class ClassInfo final : public IProvideClassInfo2 {
  public:
    explicit ClassInfo(CSLCmdTarget& outer) : m_outer(outer) {}
    HRESULT QueryInterface(REFIID riid, void** object) override { return m_outer.QueryInterface(riid, object); }
    ULONG AddRef() override { return m_outer.AddRef(); }
    ULONG Release() override { return m_outer.Release(); }
    HRESULT GetClassInfo(ITypeInfo** info) override { return m_outer.GetStaticClassInfo(info); }
    HRESULT GetGUID(DWORD kind, GUID* guid) override { return m_outer.GetGUID(kind, guid); }

  private:
    CSLCmdTarget& m_outer;
  };

  // Advise and Unadvise reach OnAdvise.
  class EventPoint final : public IConnectionPoint {
  public:
    explicit EventPoint(CSLCmdTarget& outer) : m_outer(outer), m_point(outer, GUID_NULL) {}
    HRESULT QueryInterface(REFIID riid, void** object) override;
    ULONG AddRef() override { return m_outer.AddRef(); }
    ULONG Release() override { return m_outer.Release(); }
    HRESULT GetConnectionInterface(IID* iid) override { return m_point.GetConnectionInterface(iid); }
    HRESULT GetConnectionPointContainer(IConnectionPointContainer** container) override {
      return m_point.GetConnectionPointContainer(container);
    }
    HRESULT Advise(IUnknown* sink, DWORD* cookie) override;
    HRESULT Unadvise(DWORD cookie) override;
    HRESULT EnumConnections(IEnumConnections** connections) override { return m_point.EnumConnections(connections); }

    void SetInterface(REFIID events) { m_point.SetEventInterface(events); }
    std::size_t SinkCount() const { return m_point.SinkCount(); }
    std::vector<PVComPtr<IDispatch>> Sinks() const { return m_point.Sinks(); }
    void UnadviseAll() { m_point.UnadviseAll(); }

  private:
    CSLCmdTarget& m_outer;
    PVConnectionPoint m_point;
  };

  const SLDispatchMember* FindMember(DISPID id, WORD flags) const;

  std::atomic<ULONG> m_count{0};
  ClassInfo m_classInfo{*this};
  EventPoint m_connectionPoint{*this};
};
