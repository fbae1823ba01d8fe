/*
 * Carries a form document through opening, editing or running, saving and closing. Opening goes
 * through ReadForm, which loads into the primary view and decides whether the file may be saved
 * over. Saving runs from Save or SaveAs through DoSave, which checks the target, to WriteFile,
 * which serializes to memory before it touches the disk. Nearly every step depends on whether the
 * primary view is in design mode: there a change means an edited form, while in run mode it means
 * data held by the views. Views must be added before the first lookup, because its result is kept.
 */
#include "forms/runtime/hosted/document/larkoledoc.h"

#include "base/streams/pvreplacingfile.h"
#include "forms/designer/view/larkdesignview.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/larkstrings.h"
#include "forms/framework/util/larkpaths.h"
#include "forms/framework/util/larktempnames.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/framework/viewobs/larkviewob.h"
#include "forms/runtime/file/qftformfile.h"
#include "forms/runtime/file/qftformload.h"
#include "forms/runtime/file/thumbnail.h"
#include "forms/runtime/hosted/document/larkoledocframe.h"
#include "forms/runtime/hosted/ole/larkoleview.h"
#include "platform/os/pvformfilefolders.h"
#include "platform/text/pvmessagetexts.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"
#include "script/slarchive.h"

#include <filesystem>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::uint16_t kMsgFormFileRefused = 28412;   // not in an allowed form folder
constexpr PVUInt32 kMsgRecordChanges = 26640;          // "Record changes to database?" (the forms' own strings)
constexpr std::uint16_t kMsgSaveChanges = 61699;       // "Save changes to %1?"
constexpr std::uint16_t kMsgReadOnlySaveAs = 8701;     // "%1 is read-only. Save it under another name?"
constexpr std::uint16_t kMsgUntitled = 3760;
constexpr std::uint16_t kMsgFormNotWritten = 63742;
constexpr std::uint16_t kMsgFormNotSavedOver = 63743;

// The record mode of a view object that records a running form's changes without asking.
constexpr PVInt32 kRecordWithoutAsking = 2;

int askUser(std::u16string_view text, unsigned style) {
  return pvUserInterface().ShowMessageBox(text, u"", style);
}

void reportError(std::u16string_view text) { askUser(text, pvmb::kOk | pvmb::kIconStop); }

// The error code overload makes a failing lookup count as a missing file instead of throwing.
bool fileExists(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::exists(path, error);
}

// The file exists and is marked read-only (no write permission for its
// owner) or this user may not write it: that state is kept, never lifted.
bool isReadOnlyFile(const std::string& path) {
  // A path that can't be examined, such as a new file's, is not read-only, so saving goes on. The
  // permission bit is tested besides access(), which lets a superuser write even where the bit is
  // off.
  struct stat info {};
  if (path.empty() || stat(path.c_str(), &info) != 0) return false;
  return !(info.st_mode & S_IWUSR) || access(path.c_str(), W_OK) != 0;
}

}  // namespace

CLarkOleDoc::CLarkOleDoc() = default;

CLarkOleDoc::~CLarkOleDoc() {
  // Only a temporary copy this process made goes: a "~DSL" file someone opened is theirs.
  if (m_strOwnedTempFile.empty() || m_strOwnedTempFile != m_strPathName) return;
  // With an error code the removal doesn't throw, which a destructor must not let out.
  std::error_code error;
  std::filesystem::remove(m_strOwnedTempFile, error);
}

// Sorts the views in one pass: the first CLarkOleView becomes the primary view, later ones the
// further views, and views of other types are skipped. The flag, not the pointer, marks the pass
// as done, so a search that found nothing isn't repeated and a view added later goes unnoticed.
CLarkOleView* CLarkOleDoc::GetPrimaryView() {
  if (m_bViewsLookedUp) return m_pPrimaryView;
  m_bViewsLookedUp = true;
  for (CLarkRunView* view : m_views) {
    auto* formView = dynamic_cast<CLarkOleView*>(view);
    if (!formView) continue;
    if (!m_pPrimaryView)
      m_pPrimaryView = formView;
    else
      m_furtherViews.push_back(formView);
  }
  return m_pPrimaryView;
}

const std::vector<CLarkOleView*>& CLarkOleDoc::GetFurtherViews() {
  // Called for its side effect of filling the list.
  GetPrimaryView();
  return m_furtherViews;
}


bool CLarkOleDoc::IsPrimaryDesignMode() {
  CLarkOleView* view = GetPrimaryView();
  return view && view->IsDesignMode();
}

void CLarkOleDoc::OnNewDocument() {
  m_strPathName.clear();
  m_bSaveRefused = false;
  SetModifiedFlag(false);
  UpdateTitle();
}

bool CLarkOleDoc::OnOpenDocument(const std::string& path) {
  if (!GetPrimaryView()) return false;
  if (!pvIsFormFileAllowed(path)) {
    reportError(pvMessageWith(kMsgFormFileRefused, pvFromUtf8(path)));
    return false;
  }
  return ReadForm(path);
}

// Skips the folder check of OnOpenDocument and asks for a temporary document name instead.
// Adopting the file lets the destructor delete it as long as it is still the document's path.
bool CLarkOleDoc::OpenRunCopy(const std::string& path) {
  if (!GetPrimaryView() || !LarkIsTempDocName(path)) return false;
  AdoptTemporaryFile(path);
  return ReadForm(path);
}

// Both callers have made sure that there is a primary view. An unreadable file ends the call
// before the document's path, title and flags change; a lesser problem is shown as a warning and
// loading continues.
bool CLarkOleDoc::ReadForm(const std::string& path) {
  CLarkOleView* view = GetPrimaryView();
  view->SetPathName(path);
  const QftLoadedForm loaded = QftLoadFormFile(path, *view);
  if (loaded.outcome == QftLoadedForm::kUnreadable) {
    reportError(loaded.message);
    return false;
  }
  if (!loaded.message.empty()) askUser(loaded.message, pvmb::kOk | pvmb::kIconWarning);
  // The loaded frame object goes either to the frame or is discarded. In the second case the
  // view's pointer is reset first, so that it doesn't refer to a discarded object.
  if (loaded.frame) {
    if (m_pFrame) {
      m_pFrame->TakeFrameObject(loaded.frame);
    } else {
      view->SetFrameOb(nullptr);
      loaded.frame->Discard();
    }
  }
  m_bSaveRefused = !loaded.MaySaveOver();
  SetPathName(path);
  // Both flags are cleared directly, because SetModifiedFlag leaves the view's own flag alone in
  // run mode.
  m_bModified = false;
  view->SetModified(false);
  UpdateTitle();
  return true;
}

// The order of the records is the file's layout. GetPrimaryView has to come first, as it also
// fills m_furtherViews, and the preview has to come last, as its reader looks for it at the end.
// If no picture could be captured, Write adds nothing and the form is still complete.
bool CLarkOleDoc::Serialize(CSLArchiveWriter& archive) {
  CLarkOleView* view = GetPrimaryView();
  if (!view) return false;
  CLarkFrameOb* frame = m_pFrame ? m_pFrame->GetFrameObject() : nullptr;
  if (frame) {
    if (!QftWriteForm(archive, *view, *frame)) return false;
  } else if (!view->Serialize(archive)) {
    return false;
  }
  for (CLarkOleView* further : m_furtherViews)
    if (!further->Serialize(archive)) return false;
  if (LarkGetSettings()->m_bWriteThumbnail && m_furtherViews.empty()) {
    if (ILarkDC* surface = m_pFrame ? m_pFrame->GetPreviewSurface() : nullptr) {
      CThumbnail preview;
      preview.Render(*view, *surface);
      preview.Write(archive);
    }
  }
  return true;
}

bool CLarkOleDoc::WriteFile(const std::string& path) {
  // The form is built in memory first, so a failure to serialize is reported before the target
  // file is opened.
  CSLArchiveWriter archive;
  if (!Serialize(archive)) {
    reportError(pvMessageWith(kMsgFormNotWritten, pvFromUtf8(path)));
    return false;
  }
  PVReplacingFile file(path);
  if (file.IsOpen() && file.Write(archive.Bytes().data(), archive.Bytes().size()) && file.Commit()) return true;
  reportError(pvMessageWith(kMsgFormNotWritten, pvFromUtf8(path)));
  return false;
}

// The checks run before anything is written: first the refusal to overwrite a damaged original,
// which concerns the document's own path alone, then the read-only state. Answering Yes there
// leads through SaveAs back into this method with the newly chosen path.
bool CLarkOleDoc::DoSave(const std::string& path, bool replace) {
  if (path.empty()) return false;
  const bool overOwnFile = path == m_strPathName;
  if (overOwnFile && m_bSaveRefused) {
    reportError(pvMessageWith(kMsgFormNotSavedOver, pvFromUtf8(path)));
    return false;
  }
  if (isReadOnlyFile(path)) {
    if (askUser(pvMessageWith(kMsgReadOnlySaveAs, pvFromUtf8(path)), pvmb::kYesNo | pvmb::kIconWarning) == pvid::kYes)
      return SaveAs();
    return false;
  }
  if (!WriteFile(path)) return false;
  // SetPathName follows the write because it sets the frame's read-only flag only for a file that
  // exists.
  if (replace) {
    SetPathName(path);
    m_bSaveRefused = false;
  }
  SetModifiedFlag(false);
  if (m_pFrame) m_pFrame->OnFormSaved(path);
  return true;
}

bool CLarkOleDoc::SaveCopy(const std::string& path) { return !path.empty() && WriteFile(path); }

bool CLarkOleDoc::Save() {
  // The forms folder is made when missing; the process's current folder stays as it is.
  LarkMakeDir(LarkGetSettings()->m_strFormDir, false);
  // A refused file is reported here and the user is then offered another name; calling DoSave
  // directly would end with the message.
  if (m_strPathName.empty() || m_bSaveRefused) {
    if (m_bSaveRefused) reportError(pvMessageWith(kMsgFormNotSavedOver, pvFromUtf8(m_strPathName)));
    return SaveAs();
  }
  return DoSave(m_strPathName, true);
}

// Needs the frame, which asks for the path. A cancelled or empty choice returns false, and
// SaveModified then keeps the document open. Choosing the refused file again leaves the refusal in
// place, so DoSave turns it down.
bool CLarkOleDoc::SaveAs() {
  if (!m_pFrame) return false;
  LarkMakeDir(LarkGetSettings()->m_strFormDir, false);
  const std::string suggested = m_strPathName.empty() ? LarkGetSettings()->m_strFormDir + "/" : m_strPathName;
  const std::optional<std::string> chosen = m_pFrame->ChooseSavePath(suggested);
  if (!chosen || chosen->empty()) return false;
  // Saved under another name, the refused file is no longer the one written.
  if (*chosen != m_strPathName) m_bSaveRefused = false;
  const bool saved = DoSave(*chosen, true);
  UpdateTitle();
  return saved;
}

void CLarkOleDoc::UpdateTitle() {
  CLarkFrameOb* frame = m_pFrame ? m_pFrame->GetFrameObject() : nullptr;
  if (frame && !frame->m_strTitle.empty())
    m_strTitle = frame->m_strTitle;
  else if (!m_strPathName.empty())
    m_strTitle = LarkFileNameFromPath(m_strPathName);
  else
    m_strTitle = pvToUtf8(pvMessageString(kMsgUntitled));
  if (m_pFrame) m_pFrame->SetWindowTitle(m_strTitle);
}

void CLarkOleDoc::SetPathName(const std::string& path, bool addToRecentFiles) {
  // Temporary copies ("~DSL" names) and other paths with '~' stay out of the recent files.
  if (path.find('~') != std::string::npos) addToRecentFiles = false;
  m_strPathName = path;
  if (CLarkOleView* view = GetPrimaryView()) view->SetPathName(path);
  if (addToRecentFiles && m_pFrame && !path.empty()) m_pFrame->AddToRecentFiles(path);
  // The flag is 1 for a read-only file and 0 otherwise, and SetModifiedFlag consults it in run
  // mode. A path without a file leaves it unchanged.
  if (m_pFrame && fileExists(path)) m_pFrame->SetFrameFlag(isReadOnlyFile(path) ? 1 : 0);
}

bool CLarkOleDoc::IsModified() {
  CLarkOleView* view = GetPrimaryView();
  // In design mode the view's own flag counts as well; in run mode only the document's does.
  return m_bModified || (view && view->IsDesignMode() && view->IsModified());
}

void CLarkOleDoc::SetModifiedFlag(bool modified) {
  CLarkOleView* view = GetPrimaryView();
  if (view && !view->IsDesignMode()) {
    // Only setting is ignored here; clearing the flag gets through for temporary and read-only
    // forms too.
    if (modified && (view->IsTemporaryForm() || (m_pFrame && m_pFrame->GetFrameFlag()))) return;
    m_bModified = modified;
    return;
  }
  m_bModified = modified;
  // Without this, IsModified would still report a change through the view's flag.
  if (view && !modified) view->SetModified(false);
}

// In design mode, Yes lets the close go on only if the save succeeds, so cancelling the choice of
// a path also keeps the document open.
bool CLarkOleDoc::SaveModified() {
  if (!GetPrimaryView()) return true;
  if (!IsPrimaryDesignMode()) return SaveModifiedInRunMode();
  if (!IsModified()) return true;
  const std::u16string name = pvFromUtf8(m_strTitle.empty() ? LarkFileNameFromPath(m_strPathName) : m_strTitle);
  switch (askUser(pvMessageWith(kMsgSaveChanges, name), pvmb::kYesNoCancel | pvmb::kIconQuestion)) {
    case pvid::kYes: return Save();
    case pvid::kNo: return true;
    default: return false;
  }
}

// Relies on SaveModified having looked up the primary view. If no view holds changes there is
// nothing to ask.
bool CLarkOleDoc::SaveModifiedInRunMode() {
  if (!m_pFrame || !m_pFrame->AnyViewHeld()) return true;
  const CLarkViewOb* viewOb = m_pPrimaryView->GetViewObject();
  int answer = pvid::kYes;
  // In record mode 2 the question is skipped and the answer stays Yes; without a view object the
  // user is asked.
  if (!viewOb || viewOb->m_nAutoRecord != kRecordWithoutAsking)
  {
    std::string question;
    LarkLoadString(kMsgRecordChanges, question);
    answer = askUser(pvFromUtf8(question), pvmb::kYesNoCancel | pvmb::kIconQuestion);
  }
  switch (answer) {
    // With Yes the views decide whether closing may go on; with No they are told and it goes on
    // regardless.
    case pvid::kYes: return m_pFrame->AllViewsAgree();
    case pvid::kNo: m_pFrame->BroadcastToViews(false); return true;
    default: return false;
  }
}

void CLarkOleDoc::DeleteContents() {
  CLarkOleView* view = GetPrimaryView();
  if (!view) return;
  // Each view gets a fresh view object right after its shutdown, so none is left without one.
  view->Shutdown();
  view->CreateViewOb();
  for (CLarkOleView* further : m_furtherViews) {
    further->Shutdown();
    further->CreateViewOb();
  }
}

bool CLarkOleDoc::OnCommand(PVUInt32 id) {
  const std::optional<LarkCommandState> state = QueryCommand(id);
  if (!state) return false;
  // A known but disabled command counts as handled and does nothing; false is kept for commands
  // that don't belong to the document.
  if (!state->enabled) return true;
  switch (id) {
    case kCmdClose:
      if (m_pFrame) m_pFrame->PostClose();
      return true;
    case kCmdSave:
      // In run mode, saving means recording the data the views hold, and the form file isn't
      // written.
      if (IsPrimaryDesignMode())
        Save();
      else if (m_pFrame)
        m_pFrame->AllViewsAgree();
      return true;
    case kCmdSaveAs: SaveAs(); return true;
    default: return false;
  }
}

std::optional<LarkCommandState> CLarkOleDoc::QueryCommand(PVUInt32 id) {
  CLarkOleView* view = GetPrimaryView();
  switch (id) {
    case kCmdClose: return LarkCommandState{view != nullptr, 0};
    case kCmdSave:
      if (!view) return LarkCommandState{};
      // A form without a path can be saved even when unchanged, so a new form can get its file.
      if (view->IsDesignMode()) return LarkCommandState{IsModified() || m_strPathName.empty(), 0};
      return LarkCommandState{m_pFrame && m_pFrame->AnyViewHeld(), 0};
    case kCmdSaveAs: return LarkCommandState{view && view->IsDesignMode(), 0};
    default: return std::nullopt;
  }
}
