#pragma once

#include "forms/runtime/hosted/ole/larkoleview.h"
#include "forms/runtime/server/qftrunview.h"

#include <string>

// The view a form started by the editor runs in: the OLE form view (and so
// the design view's run-time error dialog) linked to its form control. It
// turns Tab, F1 and Enter into the control's events, gives the edit
// controls their clipboard and undo keys, and serves what the form's
// scripts ask of the editor: an alert, the exchange with the XML document
// and the editor's macros.
class CQftRunView final : public CQftRunViewOf<CLarkOleView> {
public:
  static constexpr PVUInt32 kVkTab = 0x09, kVkInsert = 0x2D, kVkDelete = 0x2E, kVkF1 = 0x70;
  static constexpr PVUInt32 kVkLeft = 0x25, kVkDown = 0x28;
  // The message the failure of an editor macro or an exchange shows.
  static constexpr PVUInt32 kMsgMacroFailed = 63820;  // Quenta Run Macro "%1" - error!
  static constexpr PVUInt32 kMsgExchangeFailed = 63821;  // Quenta Run Macro "%1" error!

  CQftRunView();

  // The factory the server's module installs.
  static IQftRunView* Create() { return new CQftRunView; }

  // The form has ended: its scripts let go of the view and the form's
  // objects first (a failure on the way is ignored), so that the view goes
  // with the last reference from outside.
  void FormEnded() override;

  // Keys in a running form (qftrunviewkeys.cpp): true when consumed.
  bool PreTranslateKey(const LarkKeyMessage& key) override;
  // A changed value also makes the control dirty.
  void SetModified(bool modified) override;
  // The form's record, then (loading) the view's section tag; the loaded
  // data-bound objects join their data sources (qftrunviewdata.cpp).
  using CQftRunViewOf<CLarkOleView>::Serialize;
  void Serialize(CSLArchiveReader& archive) override;
  // The exchange with the controls leaves the control's dirty flag as it was.
  void DoDataExchange(LarkDataExchange& exchange) override;

  // What the form's scripts call (qftrunviewmembers.cpp).
  void SetAlert(const std::u16string& text);
  // ForceUpdate 1 to the control's sinks, then the document's data into the form.
  void ReadFromXMLDoc();
  // ForceUpdate 0, then the form's data into the document.
  void SaveToXMLDoc();
  // Runs an editor macro through the editor's Application; a failure shows its message.
  void RunQuentaMacro(const std::u16string& name);

protected:
  std::span<const SLDispatchMember> DispatchMap() const override;

private:
  // The key routine: Tab, F1, Enter and the editing keys; true when handled.
  bool RunKeyRoutine(const LarkKeyMessage& key, bool withFocus);
  bool OnTabKey(bool shift);
  bool OnEditingKey(PVUInt32 code, bool shift, bool control);
  // Tab moves past the controls that lie partly outside the form.
  bool NavigateInsideForm(bool forward);
  void Exchange(bool documentToForm, const char16_t* macro);
};
