/*
 * Gives dialog items their shared behaviour: state that is kept in the item and passed on to its
 * controls when they exist, labels, placement references and the sending of commands. A control's
 * notification enters at OnCommand, goes through Notify to Activate, and from there to the
 * dialog's hooks, the command target and closing. Controls are looked up by id at each use, so
 * setters work before the window exists, and Attach applies the hidden and enabled state later.
 */
#include "panes/dialogkit/pvdynitem.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "panes/dialogkit/pvdyndialog.h"
#include "panes/dialogkit/pvdyndrawing.h"
#include "panes/dialogkit/pvdynsystem.h"
#include "panes/dialogkit/pvdyntemplate.h"
#include "panes/dialogkit/pvdynunits.h"

#include <algorithm>

namespace {

constexpr PVUInt32 kLabelStyle = 0x00020000;        // WS_GROUP, SS_LEFT
constexpr PVUInt32 kPictureLabelStyle = 0x0000000B;  // owner-drawn button

std::u16string withoutAmpersands(std::u16string text) {
  std::erase(text, u'&');
  return text;
}

}  // namespace

PVCmdTarget* pvDynDefaultTarget() {
  if (gActiveEditor) return gActiveEditor;
  return gEngine;
}

// The dialog must not be null: its gaps are read here. They are copied, so SetVGap and SetHGap
// change this item alone.
PVDynItem::PVDynItem(const PVWChar* text, const PVDynPoint* position, const PVDynSize* size, PVInt32 kind,
                     PVUInt16 id, PVDynDialog* dialog, bool closesDialog, PVInt32 commandId,
                     PVCmdTarget* commandTarget)
    : PVDynWindow(text, position, size, kind, id),
      dialog_(dialog),
      closesDialog_(closesDialog),
      home_{left_, top_},
      hasFixedSize_(size != nullptr),
      commandId_(commandId),
      commandTarget_(commandTarget),
      vGap_(dialog->GetVGap()),
      hGap_(dialog->GetHGap()) {
  // Runs before any derived constructor body, so the dialog may store the pointer here but cannot
  // yet reach derived behaviour.
  dialog->Append(this);
}

PVDynItem::~PVDynItem() {
  for (PVDynWindow* child = children_; child;) {
    // The link is read before the delete, since it lies in the deleted child.
    PVDynWindow* following = child->next_;
    delete child;
    child = following;
  }
}

// A control the item made itself wins over the one the dialog finds by id.
PVDynControl* PVDynItem::GetControl() const { return ownControl_ ? ownControl_.get() : dialog_->ControlOf(id_); }
PVDynControl* PVDynItem::GetLabelControl() const { return dialog_->ControlOf(DynLabelId(id_)); }

// The new point also becomes the home position; SetSize leaves the home as it is.
void PVDynItem::MoveTo(PVDynPoint point) {
  PVDynWindow::MoveTo(point);
  home_ = point;
  if (PVDynControl* control = GetControl()) control->SetRect({left_, top_, right_, bottom_});
}

void PVDynItem::SetSize(const PVDynSize* size) {
  PVDynWindow::SetSize(size);
  if (PVDynControl* control = GetControl()) control->SetRect({left_, top_, right_, bottom_});
}

PVInt16 PVDynItem::GetWidth() const {
  const PVInt16 width = PVDynWindow::GetWidth();
  // A label above can be wider than the field below it, and the item then takes the label's width.
  return labelAbove_ ? std::max(width, LabelWidth()) : width;
}

void PVDynItem::SetText(const PVWChar* text) {
  PVDynWindow::SetText(text);
  if (PVDynControl* label = GetLabelControl()) label->SetText(text_);
}

void PVDynItem::Enable(PVUInt16 id) {
  if (id != kNoId) return PVDynWindow::Enable(id);
  enabled_ = true;
  if (PVDynControl* control = GetControl()) control->Enable(true);
  if (PVDynControl* label = GetLabelControl()) label->Enable(true);
}

void PVDynItem::Disable(PVUInt16 id) {
  if (id != kNoId) return PVDynWindow::Disable(id);
  enabled_ = false;
  if (PVDynControl* control = GetControl()) {
    // A disabled control cannot keep the keyboard focus.
    if (control->HasFocus())
      if (PVDynDialogWindow* window = dialog_->GetLiveWindow()) window->FocusNextAfter(id_);
    control->Enable(false);
  }
  if (PVDynControl* label = GetLabelControl()) label->Enable(false);
}

void PVDynItem::SetHome(const PVDynPoint* point) { home_ = point ? *point : PVDynPoint{left_, top_}; }

// A picture label goes before the text. "&Name" is measured as "Name", because the ampersand marks
// the access key and is not drawn.
PVInt16 PVDynItem::LabelWidth() const {
  if (labelIsPicture_) return static_cast<PVInt16>(labelPicture_.width + 5);
  if (text_.empty()) return 0;
  return static_cast<PVInt16>(MeasureDynTextOnDesktop(withoutAmpersands(text_)).cx + 5);
}

PVInt16 PVDynItem::LabelHeight() const { return labelIsPicture_ ? labelPicture_.height : GetDialogBaseUnitY(); }

// A picture without a handle switches the label back to text.
void PVDynItem::SetPicture(const PVDynPicture& picture) {
  labelPicture_ = picture;
  labelIsPicture_ = static_cast<bool>(picture);
}

// Another id is passed to the item found for it; an unknown id or a window that is not an item is
// ignored. Without a control the flag is still kept, and Attach hides the control later.
void PVDynItem::SetHidden(bool hide, PVUInt16 id) {
  if (id != kNoId) {
    if (auto* item = dynamic_cast<PVDynItem*>(FindById(id))) item->SetHidden(hide, kNoId);
    return;
  }
  if (hidden_ == hide) return;
  hidden_ = hide;
  if (PVDynControl* control = GetControl()) control->Show(!hide);
  if (PVDynControl* label = GetLabelControl()) label->Show(!hide);
}

void PVDynItem::Attach() {
  if (PVDynControl* control = GetControl(); control && hidden_) control->Show(false);
  if (PVDynControl* label = GetLabelControl()) {
    if (hidden_) label->Show(false);
    if (labelIsPicture_) label->Enable(false);
  }
  ApplyEnabled();
}

// Notify gets the original flag and value, while the after hook gets a and b, the same variables
// the before hook was given.
int PVDynItem::OnCommand(int code, int flag, PVInt32 value) {
  PVInt32 a = flag, b = value;
  dialog_->BeforeCommand(code, id_, a, b);
  const int result = Notify(flag, value);
  dialog_->AfterCommand(code, id_, a, b);
  return result;
}

void PVDynItem::CloseIfFlagged(bool acted) {
  if (closesDialog_ && acted) dialog_->CloseForItem(this);
}

// CommandId is virtual, so a derived item can supply its id at dispatch time. The command carries
// either the text or the dialog, not both.
void PVDynItem::FillCommand(PVCommand& command) {
  command.SetCommandId(CommandId());
  if (commandText_)
    command.SetString(commandText_);
  else
    command.SetPointer(dialog_);
}

// For a child's id the result is the group that holds it, not the child. The search looks at
// direct children and then follows next_, ending with null at the end of the chain or at a window
// that is not an item.
PVDynItem* PVDynItem::OwnerOfId(PVUInt16 id) {
  if (id_ == id) return this;
  for (PVDynWindow* child = children_; child; child = child->next_)
    if (child->GetId() == id) return this;
  auto* following = dynamic_cast<PVDynItem*>(next_);
  return following ? following->OwnerOfId(id) : nullptr;
}

// A before hook that returns false stops the command and the closing, but the after hook still
// runs. With command id 0 nothing is dispatched, yet a flagged item closes the dialog. A command
// that is not carried out returns 0 without closing and without the after hook.
int PVDynItem::Activate(int flag, PVInt32 value) {
  const bool acted = dialog_->BeforeItemAction(id_, flag, value);
  if (CommandId() != 0 && acted) {
    PVCommand command(0, nullptr);
    FillCommand(command);
    dialog_->SetClosing(closesDialog_);
    // The item's own target comes first. With no target at all the command is dropped and the item
    // goes on as if it had succeeded.
    if (PVCmdTarget* target = commandTarget_ ? commandTarget_ : pvDynDefaultTarget()) {
      bool carried = false;
      try {
        carried = pvDispatchCommand(*target, command);
      } catch (Failure* failure) {
        failure->Report();
      }
      // The dispatch has reported what went wrong; the dialog stays open.
      if (!carried) {
        pvSetFailure(nullptr);
        return 0;
      }
    }
  }
  CloseIfFlagged(acted);
  return dialog_->AfterItemAction(id_, flag, value);
}

int PVDynItem::HitTest(PVDynPoint point) const {
  // The right and bottom edges lie outside: with left 10 and right 50, x = 49 hits and x = 50
  // misses.
  const bool inside = point.x >= left_ && point.x < right_ && point.y >= top_ && point.y < bottom_;
  return inside ? 1 : -1;
}

void PVDynItem::DrawLabel(PVDynPainter& painter, const PVDynDrawRecord& record) {
  DrawBitmapCentred(painter, record, labelPicture_);
}

void PVDynItem::WriteLabel(PVDynTemplate& dialogTemplate) const {
  if (text_.empty() && !labelIsPicture_) return;
  const PVInt16 height = LabelHeight();
  // A label beside the field sits a third of the spare height down: height 30 and label height 15
  // give top_ + 5. A label taller than the item moves up instead.
  const auto top = static_cast<PVInt16>(labelAbove_ ? top_ : top_ + (PVDynWindow::GetHeight() - height) / 3);
  // The control gets the id DynLabelId(id_), by which GetLabelControl finds it again.
  dialogTemplate.AppendControl(labelIsPicture_ ? pvdyn::kButton : pvdyn::kStatic,
                               labelIsPicture_ ? kPictureLabelStyle : kLabelStyle, text_, left_, top, LabelWidth(),
                               height, DynLabelId(id_));
}

// Aligning with the reference removes the gap; otherwise the gap stays as it was.
void PVDynItem::SetVerticalRef(PVDynWindow* ref, bool align) {
  vRef_ = !ref || ref->GetKind() == kDynDialog ? dialog_ : ref;
  vAlign_ = align;
  if (align) vGap_ = 0;
}

void PVDynItem::SetHorizontalRef(PVDynWindow* ref, bool align) {
  hRef_ = !ref || ref->GetKind() == kDynDialog ? dialog_ : ref;
  hAlign_ = align;
  if (align) hGap_ = 0;
}

// Stores the id without looking it up, so the item it names may be created later.
void PVDynItem::SetVerticalRefId(PVUInt16 id, bool align) {
  vRefId_ = id;
  vAlign_ = align;
}

void PVDynItem::SetHorizontalRefId(PVUInt16 id, bool align) {
  hRefId_ = id;
  hAlign_ = align;
}
