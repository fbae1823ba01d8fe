// Drawing new objects with a tool: the kind of the palette command, its
// rectangle from a rubber band, a click or its default size, its insert
// into the form; and the repair of clashing object names.
#include "forms/designer/tracker/larktracker.h"
#include "forms/designer/view/larkdesignframe.h"
#include "forms/designer/view/larkdesignview.h"
#include "forms/designer/view/larkviewtrackerhost.h"
#include "forms/framework/larkstrings.h"
#include "forms/framework/larktext.h"
#include "forms/framework/util/larkgeomath.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"

namespace {

constexpr PVUInt32 kStrDuplicateQuestion = 26659;  // its %1 names what is wrong
constexpr PVUInt32 kStrDuplicateNames = 26667;
constexpr PVUInt32 kStrDuplicateRename = 26668;

// Too small in both directions: a thin line of some length keeps its rectangle.
bool isTooSmall(const CLarkOb& object) {
  LarkRect rect = object.GetDrawRect(nullptr);
  rect.Normalize();
  const CLarkObGeometry* geometry = object.GetGeometry();
  const PVInt32 minWidth = geometry ? geometry->m_nMinWidth : CLarkObGeometry::kMinimumSize;
  const PVInt32 minHeight = geometry ? geometry->m_nMinHeight : CLarkObGeometry::kMinimumSize;
  return rect.Width() < minWidth && rect.Height() < minHeight;
}

}  // namespace

bool CLarkView::CreateObjectAt(LarkPoint logical, PVUInt32 tool, bool centred) {
  ClearSelection(false);
  m_bInserting = true;
  CLarkOb* object = CreateObjectForCommand(tool);
  if (!object) {
    m_bInserting = false;
    return false;
  }
  object->Create(this, nullptr, true);
  m_bInserting = false;
  const LarkRect defaults = object->GetDrawRect(nullptr);

  bool created = false;
  // A kind that builds itself from the click (a connector on its anchors) joins the form on its own.
  if (centred || !object->PlaceAt(logical, created)) {
    const bool result = centred || DrawOutNewObject(*object, logical);
    if (centred || (result && isTooSmall(*object))) {
      const PVInt32 width = defaults.Width(), height = defaults.Height();
      const PVInt32 left = LarkSnapToGrid(std::max(0, logical.x - width / 2), GetSnapStepX());
      const PVInt32 top = LarkSnapToGrid(std::max(0, logical.y - height / 2), GetSnapStepY());
      object->SetRect({left, top, left + width, top + height});
    }
    if (!result || !object->AcceptCreate()) {
      object->Discard();
    } else if (AddObject(object, true, false)) {  // a refused object is let go by AddObject
      created = true;
      object->SetDefaultText(object->m_strName);
    }
    if (result) OnSelectionChanged(true);
  }
  if (!created) ClearSelection(false);
  SendFrameCommand(ILarkDesignFrame::kCmdSelectTool);
  return created;
}

bool CLarkView::DrawOutNewObject(CLarkOb& object, LarkPoint logical) {
  CLarkViewTrackerHost host(*this);
  CLarkTracker tracker(host, &object);
  if (RunTracker(tracker, LogicalToDevicePoint(logical), true)) {
    LarkRect rect = tracker.m_rect;
    if (!object.TakesInvertedRect()) rect.Normalize();
    object.SetRect(rect);
    return true;
  }
  // The button went up without a drag; a drag that was cancelled after moving makes nothing.
  if (tracker.IsDragging()) return false;
  object.SetRect({logical.x, logical.y, logical.x, logical.y});
  return true;
}

bool CLarkView::ReportDuplicateNames(const std::string& text, const std::vector<CLarkOb*>& duplicates) {
  const std::string question =
      LarkStringWith(kStrDuplicateQuestion, LarkString(kStrDuplicateNames)) + text + LarkString(kStrDuplicateRename);
  const int answer = pvUserInterface().ShowMessageBox(LarkToUtf16(question), u"",
                                                      pvmb::kYesNo | pvmb::kIconWarning);
  if (answer == pvid::kYes) {
    for (CLarkOb* object : duplicates) object->MakeName("", -1);
    for (auto it = duplicates.rbegin(); it != duplicates.rend(); ++it) {
      std::string base;
      (*it)->GetDefaultName(base);
      (*it)->MakeName(base, 1);
      SetModified(true);
    }
  }
  BeginSelectionChange(true);
  ClearSelection(false);
  for (std::size_t i = 0; i < duplicates.size(); ++i) AddToSelection(*duplicates[i], i == 0);
  OnSelectionChanged(false);
  EndSelectionChange();
  return false;
}
