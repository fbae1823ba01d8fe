#pragma once

#include "forms/framework/larkvbpsob.h"

#include <string>
#include <string_view>
#include <vector>

class CLarkBinding;
class CLarkServer;
class CSLArchiveReader;
class CSLArchiveWriter;
class CLayerFmt;
class CLocalFmt;
class ILarkView;

// A binding of an object as the designer and the run-time list them.
struct LarkBindingEntry {
  CLarkBinding* binding;
  PVUInt32 id;    // its event or value name's string id
  PVInt32 kind;   // kLarkBindingEvent or kLarkBindingValue
};
using CLarkBindingList = std::vector<LarkBindingEntry>;
inline constexpr PVInt32 kLarkBindingValue = 3;
inline constexpr PVInt32 kLarkBindingEvent = 24;

// What the form objects share with the view's and the frame's script
// objects: a name (scripts see it as Code) and the owning view.
class CLarkBaseOb : public CLarkVBPSOb {
public:
  static const LarkFormClass kClass;
  const LarkFormClass& GetFormClass() const override { return kClass; }

  void GetName(std::string& out) const override { out = m_strName; }

  virtual void CopyFrom(const CLarkBaseOb& /*other*/) {}
  // The object's record in a form archive.
  virtual void Serialize(CSLArchiveWriter& /*archive*/) {}
  virtual void Serialize(CSLArchiveReader& /*archive*/) {}
  virtual void ResolveBindings() {}
  // 0: exchanging data is not supported.
  virtual int CopyDataTo(CLarkBaseOb* /*other*/) { return 0; }
  virtual void ReleaseBindings(bool /*release*/) {}
  virtual void GetBindings(CLarkBindingList& /*list*/) {}
  // The text before the first line end of the string id's text, else of
  // "Object\nObject"; empty when neither loads.
  virtual void GetTypeName(std::string& out, PVUInt32 stringId) const;
  virtual void GetDefaultName(std::string& out) const { GetTypeName(out, kObjectTypeId); }
  // The name becomes base, or base followed by n when n >= 0; answers n.
  virtual int MakeName(std::string_view base, int n);
  // 0 a form object, 1 the view's script object, 2 the frame's.
  virtual int GetObjectKind() const { return 0; }
  virtual ILarkView* GetView() const { return m_pView; }
  virtual void SetView(ILarkView* view) { m_pView = view; }
  virtual CLarkServer* GetServer() const;
  // The view's custom colours.
  LarkCustomColors* GetCustomColors() const override;
  // The frame object's local base: the first id of the form's local variables.
  virtual PVInt32 GetDataContext() const { return 0; }
  virtual void SetDataContext(PVInt32 /*base*/) {}
  // The form's local variable declarations, which the frame object keeps; null elsewhere.
  virtual CLocalFmt* GetLocals() { return nullptr; }
  virtual const CLocalFmt* GetLocals() const { return nullptr; }
  // The cursors an object can show in run mode.
  virtual void AddCursorChoices(CPropCombo& item) const;
  // The form's layers, which the view's script object keeps; null elsewhere.
  virtual const CLayerFmt* GetLayers() const { return nullptr; }

  static constexpr PVUInt32 kObjectTypeId = 60446;

  PVInt32 m_nReserved = 0;
  void* m_pPlaceholder = nullptr;  // when set, drawing fills the rectangle instead
  ILarkView* m_pView = nullptr;    // not owned
  std::string m_strName;           // unique in the view; the object's script identifier

protected:
  CLarkBaseOb() = default;
  std::span<const SLDispatchMember> DispatchMap() const override;
};

// The "Code" member (-100) of the objects' dispatch maps: the name.
HRESULT LarkGetCode(CSLCmdTarget& self, DISPPARAMS& params, VARIANT* result);
HRESULT LarkPutCode(CSLCmdTarget& self, DISPPARAMS& params, VARIANT* result);
inline constexpr DISPID kLarkDispCode = -100;
