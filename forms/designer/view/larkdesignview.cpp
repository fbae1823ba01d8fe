// The design view's state and lifecycle: construction, loading a form,
// the mode switch, the end of a run, its frame and its grid.
#include "forms/designer/view/larkdesignview.h"

#include "forms/designer/tracker/larktracker.h"
#include "forms/designer/view/larkdesignframe.h"
#include "forms/designer/view/larkpropertywindow.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/larkstrings.h"
#include "forms/framework/larktext.h"
#include "forms/framework/larkundostep.h"
#include "forms/framework/layers/larklayerfmt.h"
#include "forms/framework/util/larktempnames.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/framework/viewobs/larkrunframe.h"
#include "forms/framework/viewobs/larkviewob.h"

#include <algorithm>
#include <filesystem>

namespace {

// Bits of the grid options, tested and set one by one below.
constexpr PVInt32 kGridShownBit = 2;
constexpr PVInt32 kSnapBit = 4;
constexpr PVInt32 kGridLockBit = 8;

// A static inside the function is built on first use, so a reader can be set even while other
// static objects are still being constructed.
LarkKeyStateReader& keyStateReader() {
  static LarkKeyStateReader reader;
  return reader;
}

}  // namespace

void LarkSetKeyStateReader(LarkKeyStateReader reader) { keyStateReader() = std::move(reader); }

// With no reader set, each key counts as not held.
bool LarkIsKeyHeld(PVUInt32 virtualKey) { return keyStateReader() && keyStateReader()(virtualKey); }

CLarkView::CLarkView() {
  const LarkSettings& settings = *LarkGetSettings();
  m_nPasteOffsetX = settings.m_ptPasteOffset.x;
  m_nPasteOffsetY = settings.m_ptPasteOffset.y;
  for (PVInt32 percent : {50, 100, 150, 200, 300, 400}) ZoomSteps().push_back(percent);
}

// The property window is let go before the lists are emptied. Both lists hold plain pointers, so
// clearing them deletes no object.
CLarkView::~CLarkView() {
  LeaveSharedPropertyWindow();
  CloseProperties();
  m_multiSelection.clear();
  m_ungrouped.clear();
}

// Loads the form over whatever the view held, then raises the group counter, names the nameless
// objects, notes a temporary document and picks the starting mode.
void CLarkView::Serialize(CSLArchiveReader& archive) {
  // The selection points at objects of the list, so it is emptied before they are removed.
  m_multiSelection.clear();
  Objects().RemoveAll();
  m_nCurrentObject = -1;
  CLarkRunView::Serialize(archive);
  for (std::size_t i = 0; i < Objects().GetCount(); ++i) {
    CLarkOb* object = Objects()[i];
    // Raised to the highest id loaded: groups 2 and 5 leave it at 5 or more, so counting on from
    // it does not meet a loaded group.
    m_nLastGroupId = std::max(m_nLastGroupId, object->m_nGroupID);
    if (!LarkIsScriptTextEmpty(object->m_strName)) continue;
    std::string base;
    object->GetDefaultName(base);
    object->MakeName("", -1);
    // The counter of a class starts at 1 when the class is first met. MakeName returns its new
    // value, which is stored for the next nameless object of that class.
    int& counter = m_nameCounters.try_emplace(&object->GetFormClass(), 1).first->second;
    counter = object->MakeName(base, counter);
    SetModified(true);
  }
  std::error_code error;
  // The overload with an error code does not throw; a failed check counts as a file that does not
  // exist.
  if (!m_strPathName.empty() && std::filesystem::exists(m_strPathName, error) && LarkIsTempDocName(m_strPathName))
    m_bTemporaryForm = true;
  // Holding Control while the form loads opens it in design mode, otherwise it starts running.
  m_bDesignMode = LarkIsKeyHeld(kLarkVkControl);
}

// The frame hears that the view is ready only if the base class's start-up has not failed.
void CLarkView::OnInitialUpdate() {
  SetWaitCursor(true);
  CLarkRunView::OnInitialUpdate();
  if (!HasRunFailed() && m_pDesignFrame) m_pDesignFrame->OnViewReady(*this);
  SetWaitCursor(false);
}

// The grid is hidden while the mode changes and comes back afterwards.
void CLarkView::ApplyMode(bool design) {
  if (design) {
    if (CLarkOb* current = GetCurrentObject()) current->EnsureGeometry().m_nStyle = 0;
    for (CLarkOb* object : m_multiSelection) object->EnsureGeometry().m_nStyle = 0;
  }
  const PVInt32 flags = GetGridOptions();
  SetGridOptions(flags & ~kGridShownBit);
  m_bDesignMode = design;
  CLarkRunView::ApplyMode(design);
  // Only the grid's own bit is put back, so changes the base class made to the other options
  // survive. Options of 6 go to 4 for the switch and return to 6.
  SetGridOptions((GetGridOptions() & ~kGridShownBit) | (flags & kGridShownBit));
}

bool CLarkView::CommitData(bool broadcast) {
  SetWaitCursor(true);
  const bool committed = CLarkRunView::CommitData(broadcast);
  // The other updates follow only a broadcast commit that succeeded, and not in a modal host. The
  // result is the base class's in each case.
  if (broadcast && committed && !IsInModalHost()) {
    LarkUpdateAll();
    LarkGUIEventAll();
  }
  SetWaitCursor(false);
  return committed;
}

void CLarkView::EndRun() {
  // A view no design frame holds (a form the runtime runs) ends as a run view does.
  if (!m_pDesignFrame) {
    CLarkRunView::EndRun();
    return;
  }
  // The modified mark is cleared on the first call only; later calls just post the request again.
  if (!m_bEndRunDone) {
    m_bEndRunDone = true;
    SetModified(false);
  }
  // A temporary form closes its frame, while another one gets the end-run command.
  if (m_bTemporaryForm) m_pDesignFrame->PostClose();
  else m_pDesignFrame->PostCommand(ILarkDesignFrame::kCmdEndRun);
}

// With an argument the base class handles the stop. Without one the view goes to design mode and
// carries out a pending focus, if there is one.
void CLarkView::OnScriptStopped(const void* argument) {
  if (IsInModalHost()) PostFormMessage({kLarkMsgClose, 0, 0, {}});
  if (argument) {
    CLarkRunView::OnScriptStopped(argument);
    return;
  }
  m_bDesignMode = true;
  // The null step restores nothing; the call is made for its later part, which ends in
  // HonourPendingFocus.
  if (m_nPendingFocusKind >= 0) ApplyUndoStep(nullptr, 0);
}

// In a modal host the frame object is the view's own, otherwise the design frame's. Callers must
// expect null when there is no design frame.
CLarkBaseOb* CLarkView::GetFrameOb() const {
  if (IsInModalHost()) return CLarkRunView::GetFrameOb();
  return m_pDesignFrame ? m_pDesignFrame->GetFrameOb() : nullptr;
}

bool CLarkView::UsesFrameOb() const { return m_pDesignFrame && m_pDesignFrame->IsActiveView(*this); }

bool CLarkView::QueryModified() const { return m_pDesignFrame ? m_pDesignFrame->IsModified() : IsModified(); }

std::string CLarkView::GetObjectKindName(const CLarkOb& object) const {
  std::string base;
  object.GetDefaultName(base);
  return base;
}

// Takes the string of the kind up to its first line break: "Button\nInserts a button" gives
// "Button". Without a break the whole text is used, and a class that is not among the kinds gives
// its plain name.
std::string CLarkView::GetKindDisplayName(const LarkFormClass& formClass) const {
  for (const auto& [id, kind] : Kinds()) {
    if (kind != &formClass) continue;
    const std::string text = LarkString(id);
    return text.substr(0, text.find('\n'));
  }
  return formClass.name;
}

// An in-place edit is ended without being kept while its object still exists. The property window
// goes next, then the base class shuts down, and only then are the selection and the undo state
// emptied.
void CLarkView::Shutdown() {
  m_inPlaceEdit.EndEdit(false, 0);
  LeaveSharedPropertyWindow();
  CloseProperties();
  CLarkRunView::Shutdown();
  m_multiSelection.clear();
  m_nCurrentObject = -1;
  ForgetUngrouped();
  // A null step empties the stack instead of adding to it.
  PushUndoStep(nullptr, false);
  PushRedoStep(nullptr);
}

// The index is checked against the list at each call, so one left over from a longer list gives
// null.
CLarkOb* CLarkView::GetCurrentObject() const {
  if (m_nCurrentObject < 0 || std::size_t(m_nCurrentObject) >= Objects().GetCount()) return nullptr;
  return Objects()[std::size_t(m_nCurrentObject)];
}

void CLarkView::MarkModifiedIfNamed(bool mark) {
  if (mark && !m_strPathName.empty()) SetModified(true);
}

// A step of 1 stands for no grid, so callers can use it like any other step and need no special
// case or check for zero.
PVInt32 CLarkView::GetShownGridStepX() const { return IsGridShown() ? GetGridStepX() : 1; }
PVInt32 CLarkView::GetShownGridStepY() const { return IsGridShown() ? GetGridStepY() : 1; }
PVInt32 CLarkView::GetSnapStepX() const { return IsSnapOn() ? GetGridStepX() : 1; }
PVInt32 CLarkView::GetSnapStepY() const { return IsSnapOn() ? GetGridStepY() : 1; }
bool CLarkView::IsGridShown() const { return (GetGridOptions() & kGridShownBit) != 0; }
bool CLarkView::IsSnapOn() const { return (GetGridOptions() & kSnapBit) != 0; }

void CLarkView::ShowGrid(bool show) {
  SetGridOptions(show ? GetGridOptions() | kGridShownBit : GetGridOptions() & ~kGridShownBit);
}

void CLarkView::SetSnap(bool snap) { SetGridOptions(snap ? GetGridOptions() | kSnapBit : GetGridOptions() & ~kSnapBit); }

// The lock counts only together with snapping: options of 8 are not locked, 12 are.
bool CLarkView::IsGridLocked() const {
  return (GetGridOptions() & (kSnapBit | kGridLockBit)) == (kSnapBit | kGridLockBit);
}

// A form without a layer list has nothing to restrict editing. Otherwise the current layer must be
// visible and not locked.
bool CLarkView::IsCurrentLayerEditable() const {
  CLarkViewOb* form = GetViewObject();
  const CLayerFmt* layers = form ? form->GetLayerList() : nullptr;
  if (!layers) return true;
  const PVInt32 current = layers->GetCurrentLayerId();
  return layers->IsLayerVisible(current) && !layers->IsLayerLocked(current);
}

CLarkView::HandleColours CLarkView::GetHandleColours() const {
  return {m_clrPrimaryHandleFill, m_clrPrimaryHandlePen, m_clrSecondaryHandleFill, m_clrSecondaryHandlePen,
          m_clrHighlightFill};
}

void CLarkView::SetStrokePen(const StrokePen& pen) {
  m_clrStrokePen = pen.colour;
  m_nStrokePenWidth = pen.width;
  m_nStrokePenStyle = pen.style;
}

void CLarkView::SetPendingFocus(int kind, std::string name, PVUInt32 property, std::string text) {
  m_nPendingFocusKind = kind;
  m_strPendingFocusName = std::move(name);
  m_nPendingFocusProperty = property;
  m_strPendingFocusText = std::move(text);
}

// Kinds from 0 up are requests, as the tests in ApplyUndoStep and OnScriptStopped show, so a
// negative kind means that none is waiting.
void CLarkView::ClearPendingFocus() { SetPendingFocus(-99, {}, 0, {}); }

// Creates the view object, the layer list and its default layer when they do not exist, so a call
// may change the form. IsCurrentLayerEditable looks at the list without creating one.
CLayerFmt& CLarkView::Layers() {
  CLarkViewOb* form = GetViewObject();
  if (!form) {
    CreateViewOb();
    form = GetViewObject();
  }
  if (!form->GetLayerList()) form->CreateLayerList()->AddDefaultLayer();
  return *form->GetLayerList();
}

void CLarkView::ChooseSelectTool() { SendFrameCommand(ILarkDesignFrame::kCmdSelectTool); }

void CLarkView::SendFrameCommand(PVUInt32 id) {
  if (m_pDesignFrame) m_pDesignFrame->SendCommand(id);
}

// Without a design frame the select tool counts as chosen, so checks such as the one in
// StartTabOrderMode still pass.
PVUInt32 CLarkView::CurrentTool() const {
  return m_pDesignFrame ? m_pDesignFrame->GetCurrentTool() : ILarkDesignFrame::kCmdSelectTool;
}

// Goes through the rectangle conversion with an empty rectangle, so points and rectangles follow
// the same zoom, scrolling and rounding.
LarkPoint CLarkView::DeviceToLogicalPoint(LarkPoint device) const {
  const LarkRect rect = DeviceToLogical(LarkRect{device.x, device.y, device.x, device.y});
  return {rect.left, rect.top};
}

LarkPoint CLarkView::LogicalToDevicePoint(LarkPoint logical) const {
  const LarkRect rect = LogicalToDevice(LarkRect{logical.x, logical.y, logical.x, logical.y});
  return {rect.left, rect.top};
}

// Later parts cover earlier ones, so the tab-order marks end up on top. The tracker draws only
// while RunTracker has one active.
void CLarkView::DrawDesignOverlay(ILarkDC& dc) {
  DrawAnchorHighlight(dc);
  DrawRotationOverlay(dc);
  if (m_pActiveTracker) m_pActiveTracker->DrawFeedback(dc);
  DrawOrderMarks(dc);
}
