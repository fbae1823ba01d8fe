/*
 * Implements a group that lays out check boxes, owns them in a chain of its own and presents their
 * states as one bit mask. AddEntry builds a box and AddChild places it, grows the group and moves
 * it out of the dialog's chain. Reads and writes of the mask walk that chain, so the order of
 * adding decides which bit a box gets. Notify compares the stored mask with a fresh one to find
 * what changed.
 */
#include "panes/dialogkit/pvdyncheckgroup.h"

#include "base/core/pvfailure.h"
#include "panes/dialogkit/pvdyncheck.h"
#include "panes/dialogkit/pvdyndialog.h"
#include "panes/dialogkit/pvdynsystem.h"
#include "panes/dialogkit/pvdyntemplate.h"
#include "panes/dialogkit/pvdynunits.h"

#include <new>

namespace {

constexpr PVUInt32 kFirstBoxStyle = 0x00010003;  // WS_TABSTOP, BS_AUTOCHECKBOX
constexpr PVUInt32 kBoxStyle = 0x00000003;
constexpr PVUInt32 kPictureStyle = 0x0000000B;
constexpr PVInt16 kPicturedBoxWidth = 20;

// The sum is formed in PVInt32 and then narrowed, which spares each coordinate expression a cast
// of its own.
PVInt16 add(PVInt32 a, PVInt32 b) { return static_cast<PVInt16>(a + b); }

template <class Visit>
void forEachChild(PVDynItem* first, Visit visit) {
  // The successor is read after the visit, so a visitor must not unlink the child it is given.
  for (PVDynItem* child = first; child; child = static_cast<PVDynItem*>(child->GetNext())) visit(*child);
}

}  // namespace

PVDynCheckGroup::PVDynCheckGroup(const PVWChar* label, const PVDynPoint* home, const PVDynPoint* position,
                                 const PVDynSize* size, PVUInt16 id, PVDynDialog* dialog, bool closesDialog,
                                 PVInt32 commandId, PVCmdTarget* commandTarget)
    : PVDynItem(label, position, size, kDynCheckGroup, id, dialog, closesDialog, commandId, commandTarget) {
  if (home) SetHome(home);
}

PVDynCheck* PVDynCheckGroup::LastChild() const {
  PVDynItem* last = children_;
  while (last && last->GetNext()) last = static_cast<PVDynItem*>(last->GetNext());
  return static_cast<PVDynCheck*>(last);
}

PVDynCheck* PVDynCheckGroup::AddEntry(const PVWChar* text, int index, const PVDynPicture& picture) {
  auto* child = pvCheckAlloc(new (std::nothrow) PVDynCheck(text, nullptr, nullptr, kNoId, dialog_));
  // The picture changes the box's size, so it has to be set before AddChild measures the child for
  // the layout.
  if (picture) child->SetPicture(picture);
  AddChild(child, index);
  return child;
}

void PVDynCheckGroup::AddChild(PVDynCheck* child, int index) {
  // Ids advance by two per index because a pictured box uses the next id for its picture control.
  // The index sets only the id; bits follow the chain, so boxes have to be added in index order
  // for bit i to be box i.
  child->id_ = DynChildId(id_, index * 2);
  const PVInt16 cw = child->GetWidth(), ch = child->GetHeight();
  const PVInt16 labelWidth = LabelWidth();
  PVDynCheck* last = LastChild();
  PVDynPoint p;
  PVInt16 w = GetWidth(), h = GetHeight();
  // The first box goes below the label or to its right, and later ones continue from the last box.
  // A group without a fixed size grows along its direction, while a fixed one wraps.
  if (!last) {
    if (labelAbove_) {
      p = {left_, add(top_, GetDialogBaseUnitY() + 4)};
      w = cw;
      if (!hasFixedSize_) h = add(ch, GetDialogBaseUnitY() + 4);
    } else {
      p = {add(left_, labelWidth), add(top_, -3)};
      if (!hasFixedSize_) w = add(cw, labelWidth);
      h = ch;
    }
  } else if (labelAbove_) {
    p = {last->GetLeft(), add(last->GetTop(), last->GetHeight())};
    // A box that would pass the bottom starts a new column at the current right edge. With bottom_
    // at 30 and boxes 14 high, one due at y 28 would end at 42 and so wraps.
    if (hasFixedSize_ && p.y + ch > bottom_) p = {right_, top_};
    if (!hasFixedSize_) h = add(ch, p.y - top_);
    if (p.x + cw > right_) w = add(cw, p.x - left_);
  } else {
    p = {add(last->GetLeft(), last->GetWidth() + dialog_->GetHGap()), last->GetTop()};
    // Here the wrap starts a new row at the left edge, and the height grows if that row passes the
    // bottom.
    if (hasFixedSize_ && p.x + cw > right_) p = {left_, add(p.y, ch)};
    if (!hasFixedSize_) w = add(cw, p.x - left_);
    if (p.y + ch > bottom_) h = add(ch, p.y - top_);
  }
  child->PVDynWindow::MoveTo(p);
  const PVDynSize extent{w, h};
  PVDynWindow::SetSize(&extent);
  // The child leaves the dialog's chain, where its constructor put it.
  for (PVDynWindow* object = dialog_; object; object = object->next_)
    if (object->next_ == child) {
      // This reads child->next_ before it is cleared below; in the other order the items behind
      // the child would drop off the dialog's chain.
      object->next_ = child->next_;
      break;
    }
  child->next_ = nullptr;
  if (last)
    last->next_ = child;
  else
    children_ = child;
}

PVInt32 PVDynCheckGroup::GetInt(PVUInt16 id) {
  if (id != kNoId) return PVDynItem::GetInt(id);
  PVInt32 mask = 0;
  int bit = 0;
  // Boxes reading 1, 0, 1 along the chain give mask 5.
  forEachChild(children_, [&](PVDynItem& child) { mask |= (child.GetInt(kNoId) & 1) << bit++; });
  mask_ = mask;
  return mask;
}

PVInt32 PVDynCheckGroup::SetInt(PVInt32 mask, PVUInt16 id) {
  if (id != kNoId) return PVDynItem::SetInt(mask, id);
  int bit = 0;
  forEachChild(children_, [&](PVDynItem& child) { child.SetInt((mask >> bit++) & 1, kNoId); });
  mask_ = mask;
  return mask;
}

void PVDynCheckGroup::Enable(PVUInt16 id) {
  // Without an id the call covers the whole group, so the boxes are switched along with it.
  if (id == kNoId) forEachChild(children_, [](PVDynItem& child) { child.Enable(kNoId); });
  PVDynItem::Enable(id);
}

void PVDynCheckGroup::Disable(PVUInt16 id) {
  if (id == kNoId) forEachChild(children_, [](PVDynItem& child) { child.Disable(kNoId); });
  PVDynItem::Disable(id);
}

PVDynWindow* PVDynCheckGroup::FindById(PVUInt16 id) {
  // The id of a box finds the group, not the box, so whoever looks it up reaches the group's
  // Notify, which works out the box itself.
  for (PVDynWindow* child = children_; child; child = child->GetNext())
    if (child->GetId() == id) return this;
  return PVDynItem::FindById(id);
}

void PVDynCheckGroup::MoveTo(PVDynPoint point) {
  // Both offsets are taken before PVDynItem::MoveTo sets the new position. A move from (10, 20) to
  // (15, 18) shifts each box by (5, -2).
  const PVInt16 dx = add(point.x, -left_), dy = add(point.y, -top_);
  forEachChild(children_, [&](PVDynItem& child) { child.MoveTo({add(child.GetLeft(), dx), add(child.GetTop(), dy)}); });
  PVDynItem::MoveTo(point);
}

void PVDynCheckGroup::WriteTemplateItem(PVDynTemplate& dialogTemplate) {
  WriteLabel(dialogTemplate);
  bool first = true;
  forEachChild(children_, [&](PVDynItem& child) {
    const PVDynPicture& picture = child.GetPicture();
    // A pictured box becomes two controls: the picture, shifted right by the box width and
    // numbered one above the child, and a box without text.
    if (picture)
      dialogTemplate.AppendControl(pvdyn::kButton, kPictureStyle, u"", add(child.GetLeft(), kPicturedBoxWidth),
                                   child.GetTop(), add(picture.width, 2), add(picture.height, 2),
                                   static_cast<PVUInt16>(child.GetId() + 1));
    dialogTemplate.AppendControl(pvdyn::kButton, first ? kFirstBoxStyle : kBoxStyle,
                                 picture ? u"" : child.GetText(), child.GetLeft(), add(child.GetTop(), 2),
                                 picture ? kPicturedBoxWidth : child.GetWidth(), child.GetHeight(), child.GetId());
    first = false;
  });
}

void PVDynCheckGroup::Attach() {
  // The boxes are set from mask_, which replaces a state given to a single child beforehand
  // without going through the group.
  SetInt(mask_, kNoId);
  PVDynItem::Attach();
}

int PVDynCheckGroup::Notify(int, PVInt32) {
  // Copied first, since GetInt replaces mask_. From 5 to 6 the changed bits are 3, so the highest
  // is bit 1; bit 1 was newly set, so the flag is true.
  const PVInt32 before = mask_;
  const PVInt32 now = GetInt(kNoId);
  const PVInt32 changed = before ^ now;
  if (changed == 0) return 0;
  int highest = 0;
  for (int bit = 0; bit < 32; ++bit)
    if (changed & (PVInt32{1} << bit)) highest = bit;
  return Activate((now & ~before) != 0, highest);
}

PVDynCheckGroup* NewDynCheckGroup(PVDynDialog* dialog, PVUInt16 id, const PVWChar* label) {
  return pvCheckAlloc(new (std::nothrow) PVDynCheckGroup(label, nullptr, nullptr, nullptr, id, dialog));
}

PVDynCheckGroup* NewDynCheckGroup(PVDynDialog* dialog, PVUInt16 id, const PVWChar* label, PVDynWindow* vRef,
                                  PVDynWindow* hRef) {
  PVDynCheckGroup* group = NewDynCheckGroup(dialog, id, label);
  group->SetVerticalRef(vRef, false);
  group->SetHorizontalRef(hRef, false);
  return group;
}
