#pragma once

#include "automation/pvautomationobject.h"
#include "platform/com/pvguid.h"
#include "platform/com/pvunknown.h"

#include <optional>
#include <string>
#include <vector>

class PVDocEditor;
class PVNode;

inline constexpr IID IID_InPlaceControl = pvGuid("E1E37B45-737A-11D2-8402-0060971BB8EB");

// The InPlaceControl object: one in-place control (a control standing in
// the document for an element) while one of its event macros runs. The
// runners push a fresh object for every macro call, run the macro, read back
// what it set and pop it again; a popped object is dead and every member
// fails with E_FAIL.
class PVInPlaceControlObj final : public PVAutomationObject<PVInPlaceControlObj> {
public:
  static constexpr IID kInterface = IID_InPlaceControl;
  static std::span<const PVMember<PVInPlaceControlObj>> Members();

  ~PVInPlaceControlObj() override;

  // What the runners read back and set around the macro.
  bool ShouldCreate() const { return shouldCreate_; }
  void SetShouldCreate(bool on) { shouldCreate_ = on; }
  long GetWidth() const { return width_; }
  long GetHeight() const { return height_; }
  void SetWidth(long width) { width_ = width; }
  void SetHeight(long height) { height_ = height; }
  // The argument count of the control event that runs; none outside one.
  void SetRunningEvent(std::optional<unsigned> argumentCount) { runningEvent_ = argumentCount; }

  // ---- For the members and the push ----
  bool IsDead() const { return dead_; }
  void Kill();
  PVDocEditor* GetEditor() const { return editor_; }
  PVNode* GetNode() const { return node_; }
  const std::u16string& GetUserData() const { return userData_; }
  IDispatch* GetControl() const { return control_.Get(); }
  bool GetEventFlag() const { return eventFlag_; }
  void Bind(PVDocEditor* editor, PVNode* node, std::u16string_view userData, bool eventFlag, IDispatch* control);
  // Copies the event's arguments (kept in their DISPPARAMS order, last first)
  // and named ids, and starts reading at the first argument.
  HRESULT CopyEventArguments(const DISPPARAMS& params);
  // The next argument in declaration order, then VT_EMPTY once, then the
  // first again; E_FAIL outside the control event the arguments came from.
  HRESULT NextEventParam(VARIANT& out);

private:
  void ClearArguments();

  bool dead_ = false;
  PVDocEditor* editor_ = nullptr;
  PVNode* node_ = nullptr;
  std::u16string userData_;
  PVComPtr<IDispatch> control_;
  bool eventFlag_ = true;
  bool shouldCreate_ = true;
  long width_ = -1;
  long height_ = -1;
  std::optional<unsigned> runningEvent_;
  std::vector<VARIANT> arguments_;
  std::vector<DISPID> namedIds_;
  std::size_t cursor_ = 0;
};

// The current object: what a push hands back and its pop restores.
struct PVInPlaceControlSlot {
  PVInPlaceControlObj* object = nullptr;
  IDispatch* current = nullptr;  // one reference, held by the slot
};

struct PVInPlaceControlSetup {
  PVDocEditor* editor = nullptr;
  PVNode* node = nullptr;
  std::u16string userData;
  bool eventFlag = true;
  IDispatch* control = nullptr;      // the object takes its own reference
  const DISPPARAMS* event = nullptr;  // the event's arguments, copied; null for none
};

// Makes a new object the current one and hands the previous slot back to
// the caller; null (nothing changed) when the object cannot be made.
PVInPlaceControlObj* pvPushInPlaceControlObj(const PVInPlaceControlSetup& setup, PVInPlaceControlSlot& previous);
// Kills the current object and makes the slot its push handed back current again.
void pvPopInPlaceControlObj(const PVInPlaceControlSlot& previous);
// The current object's interface with a new reference; null without one.
IDispatch* pvActiveInPlaceControl();
// The editor of the current object's document; null without one.
PVDocEditor* pvInPlaceControlEditor();
