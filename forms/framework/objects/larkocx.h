#pragma once

#include "forms/framework/objects/larkctrl.h"
#include "forms/framework/objects/larkextocx.h"

class IStream;
class IUnknown;

// A windowed object that hosts a component control and keeps the control's
// saved state with the form. No such controls run on this platform: the
// object makes no window, draws its placeholder and keeps the state bytes
// it read, writing them back unchanged.
class CLarkOcx : public CLarkCtrl {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr PVUInt32 kTypeNameId = 60469;  // "ActiveX"

  // The windowed record, then the control's state.
  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  // The windowed items, then, when filling, the control's state item.
  void BuildPropList(CPropList& list, bool all) override;
  void GetDefaultName(std::string& out) const override { GetTypeName(out, kTypeNameId); }
  bool CreateControlWindow() override { return CreateChildWindow(0, 0); }
  bool PaintsItself() const override { return false; }

  // The hosted control (its IUnknown, else its IDispatch); null without one.
  virtual IUnknown* GetControlInterface(bool unknownOnly);
  // The control's state into target (null: the object's own); false without a control that saves.
  bool SaveControlState(CExtOcx* target);
  // The state (null: the object's own) into the control: true when there is nothing to load.
  bool LoadControlState(const CExtOcx* source);
  // A new stream over the state at its start, one reference for the caller; null when empty.
  IStream* GetStateStream() const;
  // An ambient property the control asks its container for, answered by
  // the object's view; false when the view does not answer it.
  bool GetAmbientProperty(DISPID id, VARIANT& result);

  CExtOcx m_ocx;

protected:
  CLarkOcx() = default;
};
