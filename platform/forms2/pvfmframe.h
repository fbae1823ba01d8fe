#pragma once

#include "platform/forms2/pvfmcontrol.h"

#include <functional>
#include <vector>

// Besides the property ids, what a form tells its observer.
inline constexpr DISPID kPVFmNotifyAdded = 0x7001;
inline constexpr DISPID kPVFmNotifyRemoved = 0x7002;
inline constexpr DISPID kPVFmNotifyFocus = 0x7003;
inline constexpr DISPID kPVFmNotifySelection = 0x7004;

// The controls of a form or of a Frame control, in creation order, with
// the selection of the designer and the active control.
class PVFmFrame {
public:
  // The owner is the object whose frame this is: the form, or the Frame control.
  PVFmFrame(PVFmObject& owner, PVFmControl* ownerControl) : owner_(owner), ownerControl_(ownerControl) {}
  PVFmFrame(const PVFmFrame&) = delete;
  PVFmFrame& operator=(const PVFmFrame&) = delete;
  ~PVFmFrame();

  PVFmObject& Owner() const { return owner_; }
  // The Frame control this frame belongs to; null for the form's own.
  PVFmControl* OwnerControl() const { return ownerControl_; }
  PVFmForm* Form() const;

  const std::vector<PVComPtr<PVFmControl>>& Controls() const { return controls_; }
  // A new control; an empty name takes the kind's stem and the first free number.
  PVFmControl* Add(PVFmKind kind, std::u16string name = {});
  void Remove(PVFmControl* control);
  void RemoveAll();
  // By name (case-insensitive) in this frame and the frames inside it.
  PVFmControl* Find(std::u16string_view name) const;
  // This frame and every frame inside it, outermost first.
  void ForEachControl(const std::function<void(PVFmControl&)>& visit) const;

  const std::vector<PVFmControl*>& Selected() const { return selected_; }
  bool IsSelected(const PVFmControl* control) const;
  // Selects the control; without extend the selection holds it alone.
  void Select(PVFmControl* control, bool extend = false);
  void Deselect(PVFmControl* control);
  void ClearSelection();
  void SelectAll();

  PVFmControl* ActiveControl() const { return active_; }
  void SetActiveControl(PVFmControl* control);

  // The controls collection (all, or the selected) as an automation object.
  IDispatch* NewCollection(bool selectedOnly);
  // The frame members of the form and of Frame controls.
  HRESULT CallFrameMember(DISPID member, WORD flags, VARIANT* result);

private:
  void NotifySelection();

  PVFmObject& owner_;
  PVFmControl* ownerControl_;
  std::vector<PVComPtr<PVFmControl>> controls_;
  std::vector<PVFmControl*> selected_;
  PVFmControl* active_ = nullptr;
};
