/*
 * Holds the controls of a form or of a Frame control, with their selection and active control, and
 * shows them to scripts as collections. controls_ owns counted references while the selection
 * holds plain pointers, so Remove clears a control out of the selection before letting it go.
 * Changes are reported to the form that Form() finds by climbing through the owner controls. Find
 * and ForEachControl descend into nested frames, but selecting and removing deal with a frame's
 * direct controls.
 */
#include "platform/forms2/pvfmframe.h"

#include "platform/forms2/pvfmform.h"
#include "platform/forms2/pvfmids.h"
#include "platform/text/pvcase.h"

#include <algorithm>

namespace {

constexpr PVFmMemberName kCollectionMembers[] = {{u"Count", kPVFmIdCount}, {u"Item", kPVFmIdItem}};

// The controls of a frame, or its selected controls, as scripts see them:
// Count and Item (by index from 0 or by name). It keeps the frame's owner alive.
class ControlsCollection final : public PVFmObject {
public:
  ControlsCollection(PVFmFrame& frame, bool selectedOnly)
      : PVFmObject(GUID_NULL, IID_PVFmControls, GUID_NULL),
        owner_(PVComPtr<IDispatch>::Share(&frame.Owner())),
        frame_(frame),
        selectedOnly_(selectedOnly) {}

protected:
  std::span<const PVFmMemberName> MemberNames() const override { return kCollectionMembers; }
  HRESULT CallMember(DISPID member, WORD, std::span<VARIANT> arguments, VARIANT* result) override {
    // The list is rebuilt on every call, so a collection a script holds on to follows later
    // changes: once item 0 is removed, the former item 1 answers to index 0.
    std::vector<PVFmControl*> items;
    if (selectedOnly_)
      items = frame_.Selected();
    else
      for (const PVComPtr<PVFmControl>& c : frame_.Controls()) items.push_back(c.Get());
    if (member == kPVFmIdCount) {
      if (result) *result = pvVariantLong(static_cast<LONG>(items.size()));
      return S_OK;
    }
    if (member != kPVFmIdItem) return DISP_E_MEMBERNOTFOUND;
    if (arguments.empty()) return DISP_E_BADPARAMCOUNT;
    const VARIANT& key = arguments[0];
    if (key.vt == VT_BSTR) {
      const std::u16string_view name = pvBstrView(key.bstrVal);
      for (PVFmControl* c : items)
        if (pvEqualNoCase(c->Name(), name)) {
          pvFmSetObject(result, c);
          return S_OK;
        }
      return E_INVALIDARG;
    }
    LONG index = 0;
    // The sign is tested before the cast to an unsigned type. With three items, 0 to 2 pass and 3
    // fails.
    if (FAILED(pvFmArgLong(key, index)) || index < 0 || static_cast<std::size_t>(index) >= items.size())
      return E_INVALIDARG;
    pvFmSetObject(result, items[static_cast<std::size_t>(index)]);
    return S_OK;
  }

private:
  PVComPtr<IDispatch> owner_;
  // A plain reference, usable as long as owner_ holds the object that contains the frame.
  PVFmFrame& frame_;
  bool selectedOnly_;
};

}  // namespace

// Others may still hold references to these controls, which must not keep pointing at a destroyed
// frame.
PVFmFrame::~PVFmFrame() {
  for (const PVComPtr<PVFmControl>& c : controls_) c->SetParent(nullptr);
}

PVFmForm* PVFmFrame::Form() const {
  // Without an owner control this is the top-level frame, whose owner is the form itself, so the
  // cast holds.
  if (!ownerControl_) return static_cast<PVFmForm*>(&owner_);
  return ownerControl_->Form();
}

// Returns a borrowed pointer, or null for the Form kind. An empty name is replaced by a generated
// one, or by the bare stem when there is no form; a given name is not checked for duplicates.
PVFmControl* PVFmFrame::Add(PVFmKind kind, std::u16string name) {
  if (kind == PVFmKind::Form) return nullptr;
  PVFmForm* form = Form();
  if (name.empty()) name = form ? form->UniqueName(pvFmKindInfo(kind).nameStem) : pvFmKindInfo(kind).nameStem;
  PVComPtr<PVFmControl> control = PVComPtr<PVFmControl>::Share(new PVFmControl(kind));
  control->SetName(std::move(name));
  if (kind == PVFmKind::CommandButton || kind == PVFmKind::Label || kind == PVFmKind::CheckBox ||
      kind == PVFmKind::OptionButton || kind == PVFmKind::Frame)
    control->SetCaption(control->Name());
  // Parent and list are set before the notice, so the observer finds the control already in place.
  control->SetParent(this);
  controls_.push_back(control);
  if (form) form->Notify(control.Get(), kPVFmNotifyAdded);
  return control.Get();
}

void PVFmFrame::Remove(PVFmControl* control) {
  const auto found = std::find_if(controls_.begin(), controls_.end(),
                                  [&](const PVComPtr<PVFmControl>& c) { return c.Get() == control; });
  if (found == controls_.end()) return;
  // This reference keeps the control alive past the erase below, for the final SetParent call.
  const PVComPtr<PVFmControl> keep = *found;
  // Inner controls go first, while this control still has its parent and their removal notices can
  // climb to the form.
  if (control->Frame()) control->Frame()->RemoveAll();
  std::erase(selected_, control);
  if (active_ == control) active_ = nullptr;
  // At this point the control is still listed and has its parent, but is no longer selected or
  // active.
  if (PVFmForm* form = Form()) form->Notify(control, kPVFmNotifyRemoved);
  controls_.erase(found);
  control->SetParent(nullptr);
}

void PVFmFrame::RemoveAll() {
  while (!controls_.empty()) Remove(controls_.back().Get());
}

// The search is depth first: controls inside a Frame are tried before the Frame's later siblings,
// and the first match wins.
PVFmControl* PVFmFrame::Find(std::u16string_view name) const {
  for (const PVComPtr<PVFmControl>& c : controls_) {
    if (pvEqualNoCase(c->Name(), name)) return c.Get();
    if (c->Frame())
      if (PVFmControl* inner = c->Frame()->Find(name)) return inner;
  }
  return nullptr;
}

// A Frame is visited before its own controls. The list is walked directly, so visit must not add
// or remove controls.
void PVFmFrame::ForEachControl(const std::function<void(PVFmControl&)>& visit) const {
  for (const PVComPtr<PVFmControl>& c : controls_) {
    visit(*c.Get());
    if (c->Frame()) c->Frame()->ForEachControl(visit);
  }
}

bool PVFmFrame::IsSelected(const PVFmControl* control) const {
  return std::find(selected_.begin(), selected_.end(), control) != selected_.end();
}

// A control of another frame is ignored, even one nested deeper. With A and B selected, selecting
// A with extend keeps the list as it is, makes A active and still sends the notice.
void PVFmFrame::Select(PVFmControl* control, bool extend) {
  if (!control || control->Parent() != this) return;
  if (!extend) selected_.clear();
  if (!IsSelected(control)) selected_.push_back(control);
  active_ = control;
  NotifySelection();
}

void PVFmFrame::Deselect(PVFmControl* control) {
  if (std::erase(selected_, control) > 0) NotifySelection();
}

void PVFmFrame::ClearSelection() {
  if (selected_.empty()) return;
  selected_.clear();
  NotifySelection();
}

void PVFmFrame::SelectAll() {
  selected_.clear();
  for (const PVComPtr<PVFmControl>& c : controls_) selected_.push_back(c.Get());
  NotifySelection();
}

// Null clears the active control. The selection is untouched and no notice is sent.
void PVFmFrame::SetActiveControl(PVFmControl* control) {
  if (control && control->Parent() != this) return;
  active_ = control;
}

void PVFmFrame::NotifySelection() {
  // The control passed on is the Frame control that owns this frame, or null for the top-level
  // frame, which tells the observer whose selection changed.
  if (PVFmForm* form = Form()) form->Notify(ownerControl_, kPVFmNotifySelection);
}

IDispatch* PVFmFrame::NewCollection(bool selectedOnly) {
  auto* collection = new ControlsCollection(*this, selectedOnly);
  // The caller receives a counted reference and has to release it, as CallFrameMember does.
  collection->AddRef();
  return collection;
}

HRESULT PVFmFrame::CallFrameMember(DISPID member, WORD, VARIANT* result) {
  switch (member) {
    case kPVFmIdControls:
    case kPVFmIdSelected: {
      IDispatch* collection = NewCollection(member == kPVFmIdSelected);
      if (result) pvFmSetObject(result, collection);
      collection->Release();
      return S_OK;
    }
    case kPVFmIdActiveControl:
      if (result) {
        if (active_)
          pvFmSetObject(result, active_);
        else
          pvFmSetObject(result, nullptr);
      }
      return S_OK;
    default:
      return DISP_E_MEMBERNOTFOUND;
  }
}
