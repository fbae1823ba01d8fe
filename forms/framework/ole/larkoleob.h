#pragma once

#include "base/core/pvfailure.h"
#include "forms/framework/databound/qfdataboundob.h"
#include "forms/framework/larkanchor.h"

#include <memory>
#include <string>

class CLarkOleItem;
class ILarkOleContainer;

// A form object that shows an embedded object (its item, which it owns).
// Made by the OleObject tool of views that hold embedded objects, or read
// from a form file. At run time a right-button press on it opens the
// object's menu when DoVerbs is set.
class CLarkOleOb : public QFDataBoundOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }

  static constexpr PVUInt32 kTypeNameId = 60463;  // "OleObject"
  static constexpr int kVersion = 1;
  static constexpr PVUInt32 kPropOle = 27021;
  static constexpr PVUInt32 kPropDoVerbs = 27023;
  static constexpr PVUInt32 kChoiceNo = 27146;
  static constexpr PVUInt32 kChoiceYes = 27147;
  static constexpr int kRightButtonDown = 516;

  ~CLarkOleOb() override;

  // After the data-bound record: tag (version 1), the item as an archived
  // object, DoVerbs, BackColor (tagged records), the type name and the
  // second text (version 1). A record whose item is not ours fails.
  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  void GetDefaultName(std::string& out) const override;
  bool IsOleObject() const override { return true; }
  // The two objects exchange their rectangles and their items.
  int CopyDataTo(CLarkBaseOb* other) override;
  void DrawObject(ILarkDC& dc) override;
  void ApplyDefaults() override;
  void BuildHotSpots() override;
  int OnHotSpotClick(PVInt32 id, CHotSpotOb& spot, int x, int y, int message) override;
  LarkRect RecalcBounds() override;
  LarkRect GetInvalidRect(const ILarkDC* dc) const override;
  void OnSelect(bool primary) override;
  void OnDeselect(bool invalidate) override;
  CLarkAnchorRef* GetAnchorSet() override { return &m_anchors; }
  bool GetForeColor(PVInt32& out) const override { return out = 0, true; }

  // The embedded object's automation interface (or the object itself, raw).
  PVComPtr<IUnknown> GetAutomationObject(bool raw);
  // True when the object has an item; else the view's Insert Object dialog.
  bool EditContent();
  // The X member: the interface kept under the object's name, else the
  // item's, kept from then on; null when there is none.
  IDispatch* GetX();
  // The one-pixel frame inverted along the rectangle, at run time for the view's focus object.
  void DrawActiveFrame(ILarkDC& dc, const LarkRect& rect);
  // Takes the item (null: none) and becomes its owner.
  void SetItem(std::unique_ptr<CLarkOleItem> item);
  CLarkOleItem* GetItem() const { return m_pItem.get(); }
  ILarkOleContainer* Container() const;

  PVInt32 m_bDoVerbs = 1;
  std::string m_strTypeName;
  std::string m_strSecondText;

protected:
  CLarkOleOb();
  std::span<const SLDispatchMember> DispatchMap() const override;

private:
  std::unique_ptr<CLarkOleItem> m_pItem;
  CLarkAnchorRef m_anchors{this};
};

// A form whose embedded object this program cannot read: a record of the
// Windows class library's container item, or a damaged one. Its text names the object.
class LarkOleRecordFailure : public Failure {
public:
  LarkOleRecordFailure(std::string objectName, bool windowsRecord);
  const PVWChar* GetDescription() override;
  const std::string& GetObjectName() const { return m_strObject; }
  bool IsWindowsRecord() const { return m_bWindows; }

private:
  std::string m_strObject;
  bool m_bWindows;
  std::u16string m_description;
};
