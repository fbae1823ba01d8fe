/*
 * Holds the text, rectangle, enabled state and id of kit objects and routes calls addressed by id.
 * With kNoId a call acts on the object itself; with another id it searches the next_ chain and
 * repeats the call on the object found with kNoId, so that object's own override answers. The top
 * window lays a live window over the stored rectangle: its getters read the live window while
 * there is one, and moves and resizes go to both.
 */
#include "panes/dialogkit/pvdynwindow.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvinputevent.h"
#include "base/core/pvfailure.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "panes/dialogkit/pvdynitem.h"

#include "panes/dialogkit/pvdynsystem.h"
#include "panes/dialogkit/pvdyntemplate.h"
#include "panes/dialogkit/pvdynunits.h"

namespace {

// Template class and style of the kinds that have no writer of their own.
struct KindEntry {
  PVInt32 kind;
  const char16_t* className;
  PVUInt32 style;
};

// A kind that is not listed, such as kDynHistoryCombo, is written with kOtherKinds unless its
// class overrides WriteTemplateItem.
constexpr KindEntry kKindTemplates[] = {
    {kDynButton, pvdyn::kButton, 0x00030000},   {kDynCheck, pvdyn::kButton, 0x00020002},
    {kDynGroupBox, pvdyn::kButton, 0x00020007}, {kDynText, pvdyn::kStatic, 0x00020001},
    {kDynList, pvdyn::kListBox, 0x00A30003},    {kDynScrollBar, pvdyn::kScrollBar, 0x00030000},
    {kDynCombo, pvdyn::kComboBox, 0x00030002},  {kDynEdit, pvdyn::kEdit, 0x00030000},
    {kDynRadio, pvdyn::kButton, 0x00020004},
};
constexpr KindEntry kOtherKinds = {0, pvdyn::kStatic, 0x00020005};

const KindEntry& kindTemplate(PVInt32 kind) {
  for (const KindEntry& entry : kKindTemplates)
    if (entry.kind == kind) return entry;
  return kOtherKinds;
}

}  // namespace

PVDynWindow::PVDynWindow(const PVWChar* text, const PVDynPoint* position, const PVDynSize* size, PVInt32 kind,
                         PVUInt16 id)
    : text_(text ? text : u""), kind_(kind), id_(id) {
  const PVDynPoint at = position ? *position : PVDynPoint{};
  const PVDynSize extent = size ? *size : PVDynSize{};
  SetRect(at.x, at.y, extent.cx, extent.cy);
}

// Edges are stored, not extents: left 10 and width 30 give right 40, and GetWidth subtracts to get
// 30 back. Code that changes left_ or top_ alone would change the size as well.
void PVDynWindow::SetRect(PVInt16 left, PVInt16 top, PVInt16 width, PVInt16 height) {
  left_ = left;
  top_ = top;
  right_ = static_cast<PVInt16>(left + width);
  bottom_ = static_cast<PVInt16>(top + height);
}

// Four characters at base unit 6 give 24 wide and 10 high.
PVDynSize PVDynWindow::TextSize(const std::u16string& text) {
  return {static_cast<PVInt16>(static_cast<PVInt32>(text.size()) * GetDialogBaseUnitX()),
          static_cast<PVInt16>(GetDialogBaseUnitY() + 4)};
}

// The getters are virtual, so for a top window with a live window the live size is copied into the
// stored rectangle along with the new position.
void PVDynWindow::MoveTo(PVDynPoint point) { SetRect(point.x, point.y, GetWidth(), GetHeight()); }

void PVDynWindow::SetSize(const PVDynSize* size) {
  const PVDynSize extent = size ? *size : TextSize(text_);
  // Uses the stored corner, not GetLeft and GetTop, so a resize keeps the last position set
  // through the kit.
  SetRect(left_, top_, extent.cx, extent.cy);
}

void PVDynWindow::SetText(const PVWChar* text) { text_ = text ? text : u""; }

void PVDynWindow::Disable(PVUInt16 id) {
  if (id == kNoId) {
    enabled_ = false;
  } else if (PVDynWindow* found = FindById(id)) {
    found->Disable(kNoId);
  }
}

void PVDynWindow::Enable(PVUInt16 id) {
  if (id == kNoId) {
    enabled_ = true;
  } else if (PVDynWindow* found = FindById(id)) {
    found->Enable(kNoId);
  }
}

// Repeats the state already held through the virtual calls, so that an override can act on it
// again, for instance once a control exists.
void PVDynWindow::ApplyEnabled() {
  if (enabled_)
    Enable(kNoId);
  else
    Disable(kNoId);
}

const PVWChar* PVDynWindow::GetString(PVUInt16 id) {
  // The base class has no string of its own. This is also where a forwarded call ends if the
  // object found does not override GetString.
  if (id == kNoId) return nullptr;
  PVDynWindow* found = FindById(id);
  return found ? found->GetString(kNoId) : nullptr;
}

const PVWChar* PVDynWindow::SetString(const PVWChar* text, PVUInt16 id) {
  if (id == kNoId) return nullptr;
  PVDynWindow* found = FindById(id);
  return found ? found->SetString(text, kNoId) : text;
}

PVInt32 PVDynWindow::GetInt(PVUInt16 id) {
  // A plain object answers 0, which keeps it apart from the -1 for an id that is not found.
  if (id == kNoId) return 0;
  PVDynWindow* found = FindById(id);
  return found ? found->GetInt(kNoId) : -1;
}

PVInt32 PVDynWindow::SetInt(PVInt32 value, PVUInt16 id) {
  if (id == kNoId) return value;
  PVDynWindow* found = FindById(id);
  return found ? found->SetInt(value, kNoId) : value;
}

// The search starts at this object and runs only forward, so earlier objects are not found, and of
// two objects with the same id the nearer one wins. It recurses once per object.
PVDynWindow* PVDynWindow::FindById(PVUInt16 id) {
  if (id_ == id) return this;
  return next_ ? next_->FindById(id) : nullptr;
}

void PVDynWindow::WriteTemplateItem(PVDynTemplate& dialogTemplate) {
  const KindEntry& entry = kindTemplate(kind_);
  dialogTemplate.AppendControl(entry.className, entry.style, text_, GetLeft(), GetTop(), GetWidth(), GetHeight(),
                               id_);
}

// ---- PVDynTopWindow ----

PVInt16 PVDynTopWindow::GetTop() const { return live_ ? live_->GetWindowRect().top : PVDynWindow::GetTop(); }
// GetRight and GetBottom add up these virtual getters, so they follow the live window without
// overrides of their own.
PVInt16 PVDynTopWindow::GetLeft() const { return live_ ? live_->GetWindowRect().left : PVDynWindow::GetLeft(); }
PVInt16 PVDynTopWindow::GetWidth() const { return live_ ? live_->GetWindowRect().Width() : PVDynWindow::GetWidth(); }
PVInt16 PVDynTopWindow::GetHeight() const { return live_ ? live_->GetWindowRect().Height() : PVDynWindow::GetHeight(); }

void PVDynTopWindow::MoveTo(PVDynPoint point) {
  PVDynWindow::MoveTo(point);
  if (live_) live_->MoveWindow(point.x, point.y);
}

void PVDynTopWindow::SetSize(const PVDynSize* size) {
  PVDynWindow::SetSize(size);
  // The qualified getters return the size just stored; the virtual ones would still read the live
  // window's old size and the resize would do nothing.
  if (live_) live_->ResizeWindow(PVDynWindow::GetWidth(), PVDynWindow::GetHeight());
}

// Only hides the window; live_ stays set and the geometry is still read from it.
void PVDynTopWindow::Close() {
  if (live_) Show(false);
}

PVPane* PVDynTopWindow::Show(bool show) {
  if (live_ && kind_ != kDynUnshownTop) live_->ShowWindow(show);
  return this;
}

bool PVDynTopWindow::IsVisible() const { return live_ && live_->IsWindowVisible(); }

void PVDynTopWindow::OnInputEvent(const PVInputEvent& event) {
  // Only typed characters bound to a positive command id go on; other events are dropped, as are
  // all events while there is no default target.
  if (event.kind != PVInputEvent::kTypedCharacter || event.command <= 0) return;
  PVCmdTarget* target = pvDynDefaultTarget();
  if (!target) return;
  // The command points at the caller's event, which must stay alive until the dispatch returns.
  PVCommand command(event.command, &event);
  try {
    // A refused command and a thrown Failure both end in pvSetFailure(nullptr), the latter after
    // being reported, so a Failure raised by the dispatch does not reach the caller.
    if (!pvDispatchCommand(*target, command)) pvSetFailure(nullptr);
  } catch (Failure* failure) {
    failure->Report();
    pvSetFailure(nullptr);
  }
}
