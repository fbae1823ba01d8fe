#include "cmdbars/pvcmdbarmodel.h"

#include <algorithm>

PVCBControl::~PVCBControl() = default;

PVCBControls& PVCBControl::GetChildren() {
  if (!children_) children_ = std::make_unique<PVCBControls>(parent_ ? parent_->GetOwner() : nullptr);
  return *children_;
}

PVCBControl* PVCBControls::Item(int position) const {
  if (position < 1 || position > Count()) return nullptr;
  return controls_[static_cast<std::size_t>(position - 1)].get();
}

PVCBControl* PVCBControls::AddControl(PVCBControl::Type type, int id, int before) {
  auto control = std::make_unique<PVCBControl>(this, type, id);
  PVCBControl* added = control.get();
  const bool append = before <= 0 || before > Count();
  controls_.insert(append ? controls_.end() : controls_.begin() + (before - 1), std::move(control));
  return added;
}

PVCBControl* PVCBControls::AddCopy(const PVCBControl& from) {
  PVCBControl& copy = *AddControl(from.GetType(), from.GetId());
  if (!from.GetBuiltInFace()) copy.SetFaceId(from.GetFaceId());
  copy.SetBeginGroup(from.GetBeginGroup());
  copy.SetToolTipText(from.GetToolTipText());
  copy.SetDescriptionText(from.GetDescriptionText());
  copy.SetOnAction(from.GetOnAction());
  copy.SetUid(from.GetUid());
  copy.SetIndirect(from.GetIndirect());
  copy.SetPopupKind(from.GetPopupKind());
  copy.SetCaption(from.GetCaption());
  copy.SetBuiltIn(from.IsBuiltIn());
  copy.SetVisible(from.IsVisible());
  copy.SetRect(from.GetRect());
  copy.GetChanged() = from.GetChanged();
  if (const PVCBControls* children = from.FindChildren())
    for (int i = 1; i <= children->Count(); ++i) copy.GetChildren().AddCopy(*children->Item(i));
  return &copy;
}

PVCBControl* PVCBControls::FindById(int id) const {
  for (const auto& control : controls_)
    if (control->GetId() == id) return control.get();
  return nullptr;
}

bool PVCBControls::Delete(const PVCBControl* control) {
  const auto found =
      std::find_if(controls_.begin(), controls_.end(), [control](const auto& own) { return own.get() == control; });
  if (found == controls_.end()) return false;
  controls_.erase(found);
  return true;
}

void PVCmdBar::SetVisible(bool visible) {
  visibilityGiven_ = true;
  SetShown(visible);
  MarkModified();
}

void PVCmdBar::SetShown(bool visible) {
  shown_ = visible;
  if (window_) window_->ShowBar(visible);
}

void PVCmdBar::MarkModified() {
  if (owner_) owner_->MarkModified();
}

PVCBControl* PVCmdBar::AddControl(PVCBControl::Type type, int id, int before) {
  PVCBControl* control = controls_.AddControl(type, id, before);
  MarkModified();
  if (window_) window_->OnControlsChanged();
  return control;
}

bool PVCmdBar::DeleteControl(const PVCBControl* control) {
  if (!controls_.Delete(control)) return false;
  MarkModified();
  if (window_) window_->OnControlsChanged();
  return true;
}

PVCmdBar& PVCmdBars::AddBar(std::u16string_view name, bool builtIn) {
  const auto found = bars_.find(name);
  if (found != bars_.end()) return *found->second;
  auto bar = std::make_unique<PVCmdBar>(this, std::u16string(name), builtIn);
  PVCmdBar& added = *bar;
  bars_.emplace(std::u16string(name), std::move(bar));
  return added;
}

PVCmdBar* PVCmdBars::FindBar(std::u16string_view name) const {
  const auto found = bars_.find(name);
  return found == bars_.end() ? nullptr : found->second.get();
}

PVCmdBar* PVCmdBars::BarAt(int position) const {
  if (position < 1 || position > Count()) return nullptr;
  auto it = bars_.begin();
  std::advance(it, position - 1);
  return it->second.get();
}

PVCBControl* PVCmdBars::FindControl(int id) const {
  for (const auto& [name, bar] : bars_)
    if (PVCBControl* control = bar->Controls().FindById(id)) return control;
  return nullptr;
}

PVCBControl* pvLookupControlByUid(const PVCmdBars* set, PVUid uid) {
  for (; set; set = set->GetParent())
    if (PVCBControl* control = set->GetIndex().FindControl(uid)) return control;
  return nullptr;
}
