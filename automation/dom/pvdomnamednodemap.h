#pragma once

#include "automation/dom/pvautomationbase.h"
#include "automation/pvautomationids.h"
#include "automation/pvautomationobject.h"

#include <vector>

class PVQName;

// The named node maps (interface DOMNamedNodeMap). Each keeps the object it
// reads from (one reference) and reads the current state at every call.
class PVDOMNamedNodeMap : public PVAutomationObject<PVDOMNamedNodeMap>, public PVAutomationBase {
public:
  static constexpr IID kInterface = IID_DOMNamedNodeMap;
  static std::span<const PVMember<PVDOMNamedNodeMap>> Members();

  ~PVDOMNamedNodeMap() override;

  HRESULT QueryInterface(REFIID riid, void** object) override { return PVDispatchObject::QueryInterface(riid, object); }
  ULONG AddRef() override { return PVDispatchObject::AddRef(); }
  ULONG Release() override { return PVDispatchObject::Release(); }

  LONG GetNodeType() const override { return 0; }
  PVNode* GetNode() const override;
  void BindMap(IDispatch* owner);

  // Null with S_OK for what the map does not hold.
  virtual HRESULT Item(LONG index, IDispatch** out) = 0;
  virtual HRESULT GetLength(LONG* out) = 0;
  virtual HRESULT GetNamedItem(const PVQName& name, IDispatch** out) = 0;
  virtual HRESULT SetNamedItem(IDispatch* node, bool byParts, IDispatch** out) = 0;
  virtual HRESULT RemoveNamedItem(const PVQName& name, IDispatch** out) = 0;
  // Whether the NS forms look names up; otherwise getNamedItemNS finds
  // nothing and the NS changes are not offered.
  virtual bool TakesNamespaces() const { return true; }

protected:
  void* QueryOtherInterface(REFIID riid) override;
  PVAutomationBase* Owner() const { return OwnObject(owner_); }

private:
  IDispatch* owner_ = nullptr;
};

// The attributes of an element object: its namespace declarations in
// scope, then the declared attributes that have a value or a default, in
// declaration order. Changes are attribute edits of the element.
class PVDOMNamedNodeMapObj3 final : public PVDOMNamedNodeMap {
public:
  HRESULT Item(LONG index, IDispatch** out) override;
  HRESULT GetLength(LONG* out) override;
  HRESULT GetNamedItem(const PVQName& name, IDispatch** out) override;
  HRESULT SetNamedItem(IDispatch* node, bool byParts, IDispatch** out) override;
  HRESULT RemoveNamedItem(const PVQName& name, IDispatch** out) override;

private:
  // The names the map lists, in its order.
  std::vector<PVQName> Names() const;
};

// Hands out a new map (made by the caller, or null when it could not be
// made) over the object, with the object's document and detached byte.
HRESULT pvGiveNamedNodeMap(PVAutomationBase& over, PVDOMNamedNodeMap* map, IDispatch** out);
// A new attribute map over the element object.
HRESULT pvGiveAttributeMap(PVAutomationBase& element, IDispatch** out);
