/*
 * Routes commands among the bars, the panes, the document and the design view, and carries a form
 * from design into a run and back. OnCommand acts, while QueryCommand tells what is enabled, and
 * the mode, test-run and ruler commands ask it before acting. ToggleMode settles unsaved changes
 * first; SetRunMode then takes a snapshot of the design, starts the run, and puts the snapshot
 * back when the run ends. Text in the script pane has to be written back before the form is saved
 * or copied.
 */
#include "forms/runtime/hosted/frames/larkframe.h"

#include "forms/designer/rulers/larkruler.h"
#include "forms/designer/view/larkdesignview.h"
#include "forms/framework/larkundostep.h"
#include "forms/framework/util/larkflexsize.h"
#include "forms/framework/util/larktempnames.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/runtime/hosted/document/larkoledoc.h"
#include "forms/runtime/hosted/ole/larkoleview.h"
#include "platform/registry/pvappprofile.h"
#include "platform/text/pvmessagetexts.h"
#include "platform/text/pvutf.h"

#include <filesystem>
#include <system_error>

namespace {

constexpr std::uint16_t kMsgIdleStatus = 57345;
constexpr std::uint16_t kMsgTestRunCaption = 26656;  // appended to the caption of a test-run copy
constexpr std::uint16_t kMsgStatusRect = 63480;      // "%1!d!, %2!d!   %3!d! x %4!d!"

// Ruler units chosen while no profile is kept: they last as long as the process.
PVInt32 gProcessRulerUnits = CLarkRuler::kUnitsInches;

}  // namespace

// The bars receive this frame before m_panes is constructed, as members are built in the order of
// their declaration; the bars' constructor must therefore not ask the frame about its panes.
CLarkFrame::CLarkFrame(CLarkOleView& view, CLarkOleDoc& doc, ILarkFrameWindow& window)
    : m_view(view), m_doc(doc), m_window(window),
      m_pFrameOb(static_cast<CLarkFrameOb*>(CLarkFrameOb::kClass.create())),
      m_bars(*this, LarkFormsProfile()) {
  m_view.SetDesignFrame(this);
  m_view.SetFrameOb(m_pFrameOb);
  m_doc.AddView(&m_view);
  m_doc.SetFrame(this);
}

CLarkFrame::~CLarkFrame() {
  m_bars.SetWindow(nullptr);
  m_runSnapshot.reset();
  // Closing during a run stops the view directly, not through SetRunMode, so RestoreAfterRun
  // neither restores nor saves the form here.
  if (!m_view.IsDesignMode()) m_view.Stop(true);
  m_view.SetDesignFrame(nullptr);
  m_view.SetFrameOb(nullptr);
  m_doc.SetFrame(nullptr);
  m_pFrameOb->Discard();
}

void CLarkFrame::TakeFrameObject(CLarkFrameOb* frame) {
  if (!frame || frame == m_pFrameOb) return;
  m_pFrameOb->Discard();
  m_pFrameOb = frame;
  m_view.SetFrameOb(frame);
}

bool CLarkFrame::IsToolCommand(PVUInt32 id) {
  return id == kCmdSelectTool || (id >= kFirstKindTool && id <= kLastKindTool) ||
         (id >= kFirstActiveXTool && id <= kLastActiveXTool);
}

bool CLarkFrame::IsDesignMode() const { return m_view.IsDesignMode(); }

bool CLarkFrame::IsActiveView(const CLarkView& view) const { return &view == &m_view; }

bool CLarkFrame::IsModified() const { return m_doc.IsModified(); }

// Edits made in design mode do not count as held data; IsModified reports those from the document.
bool CLarkFrame::AnyViewHeld() const { return !m_view.IsDesignMode() && m_view.IsModified(); }

bool CLarkFrame::AllViewsAgree() { return m_view.CommitData(false); }

void CLarkFrame::BroadcastToViews(bool value) { m_view.SetModified(value); }

bool CLarkFrame::OnCommand(PVUInt32 id) {
  // The order decides who gets a command: a tool is chosen even while an in-place edit is open,
  // and the design view sees only what nobody before it took.
  if (m_view.IsDesignMode() && m_bars.SelectTool(id)) return true;
  // An in-place edit takes every command: its edit commands go to its
  // control, any other one only ends the edit, taking its text.
  if (m_view.IsDesignMode() && m_view.IsInPlaceEditOpen()) return m_view.InPlaceEdit().EndEdit(true, id);
  if (m_bars.OnToggleCommand(id)) return true;
  if (id == kCmdShowScripts) return m_panes.Switch(), true;
  // This does not end the command: the document saves just below, and without this step the file
  // would lack the text still in the script pane.
  if (id == CLarkOleDoc::kCmdSave || id == CLarkOleDoc::kCmdSaveAs) m_panes.WriteScriptsBeforeSave();
  if (m_doc.OnCommand(id)) return true;
  if (id == kCmdEndRun) {
    // QueryCommand has a state for this id in either mode, so the result can be dereferenced. A
    // disabled command still counts as handled and goes no further.
    if (QueryCommand(id)->enabled) ToggleMode();
    return true;
  }
  // A tool that the bars did not select, for instance while the form runs, is swallowed here and
  // does not reach the design view.
  if (IsToolCommand(id)) return true;
  if (id == kCmdRunCopy) {
    if (QueryCommand(id)->enabled) RunCopy();
    return true;
  }
  if (id == kCmdRulers) {
    if (QueryCommand(id)->enabled) {
      m_bRulersShown = !m_bRulersShown;
      UpdateRulers();
    }
    return true;
  }
  if (id == kCmdRulerInches || id == kCmdRulerCentimetres) {
    SetRulerUnits(id == kCmdRulerInches ? CLarkRuler::kUnitsInches : CLarkRuler::kUnitsCentimetres);
    return true;
  }
  if (!m_view.IsDesignMode()) return false;
  const bool handled = m_view.OnDesignCommand(id);
  if (handled) m_window.Refresh();
  return handled;
}

std::optional<LarkCommandState> CLarkFrame::QueryCommand(PVUInt32 id) {
  if (id == kCmdShowScripts) return LarkCommandState{m_panes.HasScriptPane(), m_panes.IsScriptPaneShown() ? 1 : 0};
  if (auto state = m_doc.QueryCommand(id)) return state;
  const bool design = m_view.IsDesignMode();
  // Design ⇄ run: checked in design mode; a test-run copy or a read-only form does not switch back.
  if (id == kCmdEndRun) return LarkCommandState{design || (!m_nFrameFlag && !m_view.IsTemporaryForm()), design ? 1 : 0};
  if (auto state = m_bars.QueryToggle(id)) return state;
  if (auto state = m_bars.QueryTool(id)) return state;
  // Tool ids that the bars do not know are reported as disabled, matching OnCommand, which takes
  // them without effect.
  if (IsToolCommand(id)) return LarkCommandState{false, 0};
  if (id == kCmdRunCopy) return LarkCommandState{design && !m_view.IsTemporaryForm(), 0};
  if (id == kCmdRulers) return LarkCommandState{design, m_bRulersShown ? 1 : 0};
  // The item is checked when both comparisons agree. With inches in use, the inch item gives true
  // == true and is checked; the centimetre item gives true == false and is not.
  if (id == kCmdRulerInches || id == kCmdRulerCentimetres)
    return LarkCommandState{true, (ReadRulerUnits() == CLarkRuler::kUnitsInches) == (id == kCmdRulerInches) ? 1 : 0};
  if (!design) return std::nullopt;
  return m_view.QueryDesignCommand(id);
}

void CLarkFrame::OnFrameBarsShown(bool shown) {
  if (!shown) return;
  if (!m_view.GetCurrentObject()) m_view.OnSelectionChanged(false);
  m_view.RefreshSelection();
}

const LarkFormClass* CLarkFrame::GetActiveXKindClass() const {
  const auto kind = m_view.Kinds().find(PVUInt16(CObjectBar::kActiveXKind));
  return kind == m_view.Kinds().end() ? nullptr : kind->second;
}

bool CLarkFrame::CanUseTool(PVUInt32 id) const {
  // This test comes first, so on a layer that cannot be edited even the select tool is refused.
  if (!m_view.IsCurrentLayerEditable()) return false;
  if (id == larkbars::kConnectorTool && !m_view.IsAnchorDisplayOn()) return false;
  // A kind tool's command id is itself the key into the view's kinds. The ids 60446 to 60481 fit
  // into 16 bits, so the cast does not change them.
  return id == kCmdSelectTool || (id >= kFirstActiveXTool && id <= kLastActiveXTool) ||
         m_view.Kinds().count(PVUInt16(id)) != 0;
}

std::optional<std::string> CLarkFrame::ChooseSavePath(const std::string& suggested) {
  return m_window.ChooseSaveFile(suggested, kFormFileFilter, "qft");
}

bool CLarkFrame::CanClose() {
  // What the script pane holds belongs to the form.
  m_panes.WriteScriptsBeforeSave();
  return m_doc.SaveModified();
}

void CLarkFrame::ToggleMode() {
  if (m_view.IsDesignMode()) {
    // The run starts from the form pane, the scripts written back.
    if (!m_panes.ShowFormPane()) return;
    if (m_doc.IsModified()) {
      // False abandons the switch, and the form stays in design mode.
      if (!m_doc.SaveModified()) return;
      // The user chose not to save: the run starts from the form as it was last saved.
      if (m_doc.IsModified()) {
        // The count bounds the loop should an undo leave a step on top: with 3 steps in the list,
        // at most 4 undos run.
        for (std::size_t guard = m_view.GetUndoListSize() + 1; m_view.GetUndoTop() && guard > 0; --guard)
          m_view.Undo();
        m_doc.SetModifiedFlag(false);
      }
    }
  } else if (!m_doc.SaveModified()) {
    return;
  }
  // Steps of one mode do not carry over into the other.
  m_view.PushUndoStep(nullptr, false);
  // The present mode is the argument: true in design mode starts the run, false ends it. The
  // result is not needed, as the lines below ask the view again and so show the bars again after a
  // failed start.
  SetRunMode(m_view.IsDesignMode());
  // The designer's bars show in design mode only.
  m_bars.ShowFrameBars(m_view.IsDesignMode());
  m_doc.UpdateTitle();
  m_window.Refresh();
}

bool CLarkFrame::SetRunMode(bool run) {
  if (run) {
    // The snapshot has to be taken before the run can change the form. With undo disabled it stays
    // null, and RestoreAfterRun then has no design state to put back.
    m_runSnapshot = m_view.IsUndoEnabled() ? m_view.MakeUndoStep(0) : nullptr;
    m_bars.SelectTool(kCmdSelectTool);
    m_window.ShowRulers(false);
    if (m_view.Run(false)) return true;
    // The run did not start: the rulers hidden above return and the unused snapshot goes. A
    // test-run copy has no design mode to fall back on, so its window is closed instead.
    UpdateRulers();
    m_runSnapshot.reset();
    if (m_view.IsTemporaryForm()) m_window.PostClose();
    return false;
  }
  m_view.Stop(false);
  if (!m_view.IsTemporaryForm()) RestoreAfterRun();
  UpdateRulers();
  return true;
}

void CLarkFrame::UpdateRulers() {
  // Nothing calls this by itself when the switch, the mode or the shown pane changes; whoever
  // changes one of them has to call it afterwards.
  m_window.ShowRulers(m_bRulersShown && m_view.IsDesignMode() && !m_panes.IsScriptPaneShown());
}

void CLarkFrame::RestoreAfterRun() {
  // The design state goes back before the save below, so the file receives the restored form and
  // not its running state.
  if (m_runSnapshot) m_view.ApplyUndoStep(std::move(m_runSnapshot), -1);
  // A form without a path has no file to save to, so only its modified mark is cleared.
  if (m_doc.GetPathName().empty()) {
    m_doc.SetModifiedFlag(false);
    return;
  }
  // Values a run keeps (a local variable's last value) went into the form:
  // they are saved, but a read-only file stays as it is.
  if (m_doc.IsModified() && !m_nFrameFlag) m_doc.DoSave(m_doc.GetPathName(), true);
}

void CLarkFrame::OnCreate() {
  const int seconds = CLarkAutoSave::ReadIntervalSeconds();
  // The profile counts seconds and the timer milliseconds: 300 becomes 300000.
  if (seconds > 0) m_window.StartAutoSaveTimer(seconds * 1000);
}

PVInt32 CLarkFrame::ReadRulerUnits() {
  const PVAppProfile* profile = LarkFormsProfile();
  const PVInt64 units = profile ? profile->GetInt(u"Settings", u"RulerUnits", CLarkRuler::kUnitsInches) : gProcessRulerUnits;
  // A stored value other than centimetres reads as inches, so callers meet only the two known
  // units.
  return units == CLarkRuler::kUnitsCentimetres ? CLarkRuler::kUnitsCentimetres : CLarkRuler::kUnitsInches;
}

void CLarkFrame::SetRulerUnits(PVInt32 units) {
  units = units == CLarkRuler::kUnitsInches ? CLarkRuler::kUnitsInches : CLarkRuler::kUnitsCentimetres;
  // The units are written to the same place ReadRulerUnits reads: the profile, or the process-wide
  // value when there is none.
  if (PVAppProfile* profile = LarkFormsProfile()) {
    profile->WriteInt(u"Settings", u"RulerUnits", units);
    profile->Save();
  } else {
    gProcessRulerUnits = units;
  }
  m_window.SetRulerUnits(units);
}

void CLarkFrame::ShowIdleStatus() { m_window.ShowStatusText(pvToUtf8(pvMessageString(kMsgIdleStatus))); }

void CLarkFrame::ShowStatusRect(const LarkRect& rect) {
  m_window.ShowStatusText(pvToUtf8(pvMessageWith(kMsgStatusRect, rect.left, rect.top, rect.Width(), rect.Height())));
}

void CLarkFrame::OnFormSaved(const std::string& path) {
  m_autoSave.OnFormSaved(path);
  m_window.Refresh();
}

void CLarkFrame::RunCopy() {
  const std::string copy = LarkMakeTempName(".qft");
  if (copy.empty()) return;
  // The copy runs what the script pane holds too.
  m_panes.WriteScriptsBeforeSave();
  const std::string caption = m_pFrameOb->m_strTitle;
  // SaveCopy writes the form with this longer caption; the open form gets its own caption back
  // straight afterwards, whether or not the copy was written.
  m_pFrameOb->m_strTitle += pvToUtf8(pvMessageString(kMsgTestRunCaption));
  const bool written = m_doc.SaveCopy(copy);
  m_pFrameOb->m_strTitle = caption;
  if (written && m_window.OpenRunCopy(copy)) return;
  // The copy is this process's own: it goes when nothing runs it.
  std::error_code error;
  // This is reached after a failed write as well as a failed start. The error code keeps a file
  // that cannot be removed from throwing.
  std::filesystem::remove(copy, error);
}

bool CLarkFrame::HoldsFurtherViews() const { return !m_doc.GetFurtherViews().empty(); }
