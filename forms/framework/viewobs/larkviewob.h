#pragma once

#include "forms/framework/larkbaseob.h"
#include "forms/framework/larkbinding.h"
#include "forms/framework/larkfont.h"
#include "forms/framework/larkformats.h"
#include "forms/framework/larkvariant.h"

#include <memory>
#include <string>
#include <string_view>

class IDataObject;

// "TheView": the script object of a form's view. It keeps the form's own
// settings (name, colour, scrolling, font, record and report options), its
// layer list and the seventeen events of the view, and its record is saved
// with the form. The view owns it; script references never end its life.
class CLarkViewOb : public CLarkBaseOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr int kRecordVersion = 5;
  static constexpr PVUInt32 kDefaultNameId = 26688;  // "TheView"
  static constexpr PVInt32 kSystemColor = -1;          // the system's button face
  static constexpr PVInt32 kLayerFlagOnly = 0x8000;    // Layer put: change the switch alone

  // The bindings in the order of their slots, with their name ids.
  enum Binding {
    kInitialize, kTerminate, kClick, kDeclarations, kDblClick, kMouseDown, kMouseMove, kMouseUp,
    kDragOver, kDragDrop, kDragEnter, kGetXmlValue, kPutXmlValue, kGetXPath, kPutFormToDoc, kPutDocToForm,
    kGetMappingEnabled, kBindingCount
  };
  static PVUInt32 BindingNameId(int binding);

  void Serialize(CSLArchiveWriter& archive) override { SerializeData(archive); }
  void Serialize(CSLArchiveReader& archive) override { SerializeData(archive); }
  virtual void SerializeData(CSLArchiveWriter& archive);
  virtual void SerializeData(CSLArchiveReader& archive);
  void GetFormName(std::string& out) const override { out = m_strFormName; }
  // Layer bar and layer in design mode when recalc; the whole view is painted again.
  void Update(bool recalc, int hint) override;
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  void ResolveBindings() override;
  void ReleaseBindings(bool release) override;
  void GetBindings(CLarkBindingList& list) override;
  void GetDefaultName(std::string& out) const override { GetTypeName(out, kDefaultNameId); }
  int GetObjectKind() const override { return 1; }
  void SetView(ILarkView* view) override;
  const CLayerFmt* GetLayers() const override { return m_pLayers.get(); }
  PVUInt32 GetBackgroundColor() const override { return PVUInt32(GetEffectiveBackColor()); }

  // A new object of the same class with this one's values.
  virtual CLarkViewOb* Clone() const;
  // Each runs its event through the view; 0 when there was nothing to run.
  virtual int FireClick();
  virtual int FireDblClick();
  virtual int FireMouseMove(int button, int keyState, LarkPoint point);
  virtual int FireMouseDown(int button, int keyState, LarkPoint point);
  virtual int FireMouseUp(int button, int keyState, LarkPoint point);
  // True when the handler left an effect other than 0.
  virtual bool FireDragOver(IDataObject* data, int keyState, LarkPoint point);
  // True when the event holds script.
  virtual bool FireDragDrop(IDataObject* data, int keyState, LarkPoint point);
  virtual int FireDragEnter(IDataObject* data, int keyState, LarkPoint point);
  virtual int FirePutXmlValue(const VARIANT& value);
  virtual int FireGetXmlValue();
  virtual int FireGetXPath();
  virtual int FirePutDocToForm(IDispatch* node);
  virtual int FirePutFormToDoc(IDispatch* node);
  virtual int FireGetMappingEnabled();
  // A new empty layer list in place of the old one.
  virtual CLayerFmt* CreateLayerList();
  virtual CLayerFmt* GetLayerList() { return m_pLayers.get(); }
  virtual PVInt32 GetEffectiveBackColor() const;

  // The script interface (larkviewobdispatch.cpp calls these).
  // The view object of the open run view whose form has the name, any case; not one in design mode.
  CLarkViewOb* FormFind(std::string_view name) const;
  bool GetLayer(std::string_view name) const;
  void PutLayer(std::string_view name, PVInt32 value);
  LarkVariant GetTag() const;
  void SetTag(const VARIANT& value);
  PVInt32 GetMappingEnabled();
  // The form ends with OK (true) or Cancel, unless its document refuses to close.
  void EndForm(bool ok);
  void OpenDoc(std::string_view path);
  void OnUpdate();
  void RunEvent(int binding);

  PVInt32 m_nAutoRecord = 2;
  PVInt32 m_nReportLock = 0;
  double m_dPrintScale = 1.0;
  PVInt32 m_nScrollBars = 0;
  PVInt32 m_nScrollWidth = 650;
  PVInt32 m_nScrollHeight = 800;
  PVInt32 m_clrBack = kSystemColor;
  // What a container paints behind the form; kNoTransparentColor until its host sets one. Not saved.
  static constexpr PVInt32 kNoTransparentColor = -1;
  PVInt32 m_clrTransparent = kNoTransparentColor;
  PVInt32 m_n3D = 0xFFFF;  // sunken edges; 0 flat
  CLarkFont m_font;
  PVInt32 m_nCursorPointer = 0;
  std::string m_strToolTipText;
  PVInt32 m_nHelpContext = 0;
  std::string m_strFormName;
  std::unique_ptr<CLayerFmt> m_pLayers;
  std::string m_strTag;
  LarkVariant m_varTag;
  PVInt32 m_nMappingEnabled = -1;
  bool m_bInGetMappingEnabled = false;
  CLarkBinding m_bindings[kBindingCount];

protected:
  CLarkViewOb();
  std::span<const SLDispatchMember> DispatchMap() const override;
  // Script references outlive nothing: the view's deletion ends the object.
  void OnDiscard() override;

private:
  int Run(int binding, std::unique_ptr<SLEventArgs> args = nullptr);
};
