#pragma once

#include "automation/dom/pvautomationbase.h"
#include "automation/pvautomationobject.h"

#include <functional>
#include <memory>

class PVCaretPos;
class PVDocEditor;

inline constexpr IID IID_Range = pvGuid("3BBEE990-742B-11D2-BD0A-00A024C36143");

// A Range: a stored extent of one document that a script keeps, compares,
// moves and edits while the user's selection stays where it is. Its
// position is a live span on the document root, moved by every edit like
// the selection; the Range is listed on its Document object, which cuts it
// off (the position then belongs to the root alone) when the document
// closes. Members it does not answer itself run as the Selection's members
// with the Range lent to the editor as its selection for the one call.
class PVRangeObj final : public PVAutomationObject<PVRangeObj>, public PVAutomationBase {
public:
  static constexpr IID kInterface = IID_Range;
  static std::span<const PVMember<PVRangeObj>> Members();

  PVRangeObj() = default;
  ~PVRangeObj() override;

  HRESULT QueryInterface(REFIID riid, void** object) override { return PVDispatchObject::QueryInterface(riid, object); }
  ULONG AddRef() override { return PVDispatchObject::AddRef(); }
  ULONG Release() override { return PVDispatchObject::Release(); }
  HRESULT Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, UINT* argumentError) override;

  // Takes a copy of the position (null: forgets its own) and registers it on
  // the document root and with the document's Document object.
  void SetPosition(const PVCaretPos* position);
  // Null once detached.
  PVCaretPos* GetPosition() const { return position_; }
  PVDocEditor* GetEditor() const;

  LONG GetNodeType() const override { return 0; }
  void SetDetached(bool detached) override;
  void SetDocument(PVDocLink* document) override;

  // Runs the call with this Range lent to its editor as the selection, then
  // takes the resulting selection back as its extent; "Error: invalid Range
  // object" without a position. When the call closed the document the
  // Range stays cut off and the editor is not touched again.
  HRESULT RunAsSelection(const std::function<HRESULT(PVDocEditor&)>& call);

  // The Range behind a caller's argument; null for anything else and for a
  // Range without a position.
  static PVRangeObj* FromArgument(IDispatch* object);

private:
  void* QueryOtherInterface(REFIID riid) override;
  // Runs the Selection's member on this Range lent as the editor's selection.
  HRESULT Forward(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                  UINT* argumentError);
  void Forget();

  PVCaretPos* position_ = nullptr;  // registered on its root, which deletes it when it goes first
};

// A new Range over a copy of the position; E_FAIL for a null position.
HRESULT CreateRangeObj(const PVCaretPos* position, IDispatch** out);
