#pragma once

#include "forms/framework/larkbinding.h"
#include "forms/framework/objects/larkocx.h"
#include "platform/com/pvguid.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CInsertOcxDlg;
class IDispatch;
struct LarkPropertyRecord;

// A hostable control of the class registry placed on a form: the control's
// class id and names, one binding per event of the control (at most 32),
// the control's own properties among the object's items, and the control
// itself with its window. A record whose class is not registered here is
// kept as read and written back unchanged; the object then draws its
// placeholder with corner brackets.
class CGenericOcx : public CLarkOcx {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }
  ~CGenericOcx() override;

  static constexpr int kRecordVersion = 3;
  static constexpr PVInt16 kMaxEvents = 32;
  static constexpr PVUInt32 kFirstEventId = 0x6B00;  // "Event1" ... "Event32"
  static constexpr PVUInt32 kPropBackground = 27154;
  static constexpr DISPID kBackColorId = -501;
  static constexpr DISPID kControlMemberId = -2;     // "X": the control as scripts see it
  static constexpr PVInt32 kControlCursor = 30987;
  static constexpr int kBracketLength = 10;
  static constexpr int kPropPage = 2;                // the property window's page of the control's own items

  // The archive record: the base's, then a tag (version 3), the class id,
  // and by version the colour member id, the events, the background
  // colour, the names and the kept text.
  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void CopyFrom(const CLarkBaseOb& other) override;

  // Placing the object: the control is chosen when none is set.
  bool AcceptCreate() override { return CanCreate(); }
  // The Insert Control dialog when there is no class id: Cancel answers
  // false; OK takes the class id, the short name (a script identifier) and
  // the listed name.
  virtual bool ChooseControl();
  // Whether the object may be inserted.
  virtual bool CanCreate() { return ChooseControl(); }
  bool HasClassId() const;

  void GetTypeName(std::string& out, PVUInt32 stringId) const override;

  // The events as members: (binding, 0x6B00 + i, event kind) after the base's.
  void GetBindings(CLarkBindingList& list) override;
  void ResolveBindings() override;
  // Releasing destroys the control's window and resets the events; taking them back makes it again.
  void ReleaseBindings(bool release) override;
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  // The base's items without its background colour when the control has
  // its own; the event items; when filling for editing with a window, the
  // control's own properties on page 2 with the state item.
  void BuildPropList(CPropList& list, bool all) override;
  // No item for a property of another type.
  virtual std::unique_ptr<CPropOb> CreateOtherPropItem(const LarkPropertyRecord& /*record*/) { return nullptr; }
  // The types shown as text: currency, dates, variants, decimals, the
  // other integer widths and narrow or wide string pointers.
  virtual bool IsStringType(VARTYPE type) const;

  // The events of the control, while they have not been collected: the
  // background-colour member, then one binding per event (at most 32).
  virtual void CollectEvents();
  // An event of the control: the binding of its id runs with its arguments.
  void OnControlEvent(DISPID event, const DISPPARAMS& arguments);

  // The window: the control made from its class id with its saved state.
  bool CreateControlWindow() override;
  virtual bool CreateControl();
  void DestroyControlWindow() override;
  bool IsLive() const { return m_bLive; }
  PVUInt32 GetWindowStyle() const override;
  void SetRect(const LarkRect& rect) override;
  LarkRect Invalidate() override;
  void Draw(ILarkDC& dc) override;
  void Update(bool recalc, int hint) override;
  bool OnSetCursor(LarkPoint point, int nHitTest) override;
  void SetBackColor(PVInt32 color) override;
  // The control's state into the block; the focus back to the view.
  void DeactivateControl();
  bool HasFocus() const;

  IUnknown* GetControlInterface(bool unknownOnly) override;
  // While the automation flag is set and the control runs, scripts reach the control itself.
  IDispatch* GetIDispatch(bool addRef) override;
  // The control's dispatch interface; null without a control. No reference added.
  IDispatch* GetControlDispatch() const { return m_pDispatch.Get(); }

  CLSID m_clsid = GUID_NULL;
  std::string m_strKept;
  PVInt32 m_nColorMember = 0;
  PVInt16 m_nEvents = -1;
  std::vector<CLarkBinding> m_events;
  // The event ids of the bindings; a record holds names only, so after
  // loading they are found again by name from the control.
  std::vector<DISPID> m_eventIds;
  bool m_bAutomation = true;
  bool m_bLive = false;
  std::string m_strOcxName;
  std::string m_strDisplayName;
  int m_nMoveToggle = 0;

protected:
  CGenericOcx() = default;
  std::span<const SLDispatchMember> DispatchMap() const override;

private:
  class EventSink;
  void AppendControlItems(CPropList& list);
  void ReadBackColor();
  void WriteBackColor();
  void NegotiateExtent(LarkRect& rect);
  void FindEventIds();
  void ConnectEvents();
  void DisconnectEvents();
  void ReleaseControl();

  PVComPtr<IUnknown> m_pControl;
  PVComPtr<IDispatch> m_pDispatch;
  EventSink* m_pSink = nullptr;  // advised on the control while it runs; one reference held
  DWORD m_nSinkCookie = 0;
};

// Runs the Insert Control dialog over its logic: true for OK. The toolkit
// layer installs the runner; without one no control can be chosen.
using LarkInsertControlRunner = std::function<bool(CInsertOcxDlg& dialog)>;
void LarkSetInsertControlRunner(LarkInsertControlRunner runner);
bool LarkRunInsertControlDialog(CInsertOcxDlg& dialog);
