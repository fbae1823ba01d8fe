/*
 * Owns the open documents with their windows and carries them through opening, activation and
 * closing. Open and New pick a template, let AddDocument make the pair, load it, and finish in
 * ShowOpened; a failed load goes back through Remove. Activation meets in SetActive, which keeps
 * active_, gActiveEditor and the icon sets in step and tells documents about a change. The other
 * methods address a document by its index in entries_, which shifts when an earlier document is
 * removed, so an index should not be kept across a close.
 */
#include "shell/docroad/pvdocmanager.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/host/pvenginebase.h"
#include "platform/ui/pvmessageboxes.h"
#include "shell/docroad/pvdocpaths.h"
#include "shell/docroad/pvdocservices.h"
#include "shell/docroad/pvdoctypeicons.h"
#include "cmdbars/pviconswitcher.h"
#include "shell/docroad/pvdocument.h"
#include "shell/docroad/pvdocumenteditor.h"
#include "shell/docroad/pvdocwindow.h"

#include <algorithm>

namespace {

constexpr PVUInt16 kMsgUnknownType = 3012;

}  // namespace

PVDocManager::PVDocManager(PVDocServices& services, PVDocWindowFactory& windows,
                           const std::vector<std::u16string>& templates)
    : services_(services), windows_(windows), templates_(templates) {
  pvInstallDocTypeIconFinder(*this);
}

PVDocManager::~PVDocManager() {
  // The finder was installed with this manager, so it is taken out before the documents go.
  pvSetIconCustomizationFinder(nullptr);
  // Windows go before their documents.
  for (Entry& entry : entries_) entry.window.reset();
  entries_.clear();
}

PVDoc* PVDocManager::GetDocument(int index) const {
  // An index out of range gives null, and the methods taking an index build on that to answer with
  // 0, false or an empty text.
  return index >= 0 && index < GetCount() ? entries_[static_cast<std::size_t>(index)].document.get() : nullptr;
}

int PVDocManager::IndexOf(const PVDoc* document) const {
  for (int i = 0; i < GetCount(); ++i)
    if (entries_[static_cast<std::size_t>(i)].document.get() == document) return i;
  return -1;
}

PVDocSite* PVDocManager::GetSite(int index) const { return GetDocument(index); }

PVDocEditor* PVDocManager::GetEditor(int index) const {
  const PVDoc* document = GetDocument(index);
  return document ? document->GetEditor() : nullptr;
}

int PVDocManager::FindByPath(std::u16string_view path) const {
  for (int i = 0; i < GetCount(); ++i)
    if (pvSameDocumentPath(GetDocument(i)->GetPathName(), path)) return i;
  return -1;
}

int PVDocManager::Open(std::u16string_view path) {
  std::vector<std::u16string> openPaths;
  // Built in the order of entries_, so a position in this list is also a document index; the match
  // below returns such a position.
  for (const Entry& entry : entries_) openPaths.push_back(entry.document->GetPathName());
  std::vector<PVDocTemplate> templates(templates_.begin(), templates_.end());
  // With no templates configured, one made from an empty string stands in, so there is still a
  // candidate to ask.
  if (templates.empty()) templates.emplace_back(u"");
  const PVDocTemplate* best = nullptr;
  PVDocMatch bestMatch;
  for (const PVDocTemplate& candidate : templates) {
    const PVDocMatch match = candidate.Match(path, openPaths);
    if (match.confidence == kDocAlreadyOpen) {
      Activate(match.document);
      return match.document;
    }
    // Only a strictly higher confidence replaces the best, so the earlier of two equal templates
    // wins. One that does not rise above the default match is not taken.
    if (match.confidence > bestMatch.confidence) {
      bestMatch = match;
      best = &candidate;
    }
  }
  if (!best) {
    std::u16string text;
    pvErrorBox(pvFormatMessageString(text, kMsgUnknownType, std::u16string(path).c_str()).c_str());
    return -1;
  }

  PVDoc* document = AddDocument(*best);
  if (!document) return -1;
  if (!document->OnOpenDocument(path)) {
    // Takes the half-opened document out again with its window; the pointer is dead afterwards.
    Remove(*document);
    return -1;
  }
  document->SetPathName(path, true);
  return ShowOpened(*document);
}

int PVDocManager::New() {
  std::vector<PVDocTemplate> templates(templates_.begin(), templates_.end());
  if (templates.empty()) templates.emplace_back(u"");
  // The first template that names new files makes them; without one the first serves.
  const auto maker = std::find_if(templates.begin(), templates.end(), [](const PVDocTemplate& candidate) {
    return !candidate.GetField(PVDocTemplate::kFileNewName).empty();
  });
  // If the second of three templates is the first with a new-file name, it is used; if none has
  // one, the first is. The list is never empty here, so front() is valid.
  PVDoc* document = AddDocument(maker != templates.end() ? *maker : templates.front());
  if (!document) return -1;
  if (!document->OnNewDocument()) {
    Remove(*document);
    return -1;
  }
  return ShowOpened(*document);
}

PVDoc* PVDocManager::AddDocument(const PVDocTemplate& docTemplate) {
  Entry entry;
  entry.document = std::make_unique<PVDoc>(services_, docTemplate);
  PVDoc& document = *entry.document;
  // Calling this destroys the document that calls it, so the caller must not touch its own members
  // afterwards.
  document.onClosed = [this](PVDoc& closed) { Remove(closed); };
  entry.window = windows_.CreateDocWindow(document);
  // The entry is not in the list yet, so a failure here destroys the new document and leaves
  // entries_ as it was.
  if (!entry.window) return nullptr;
  document.SetWindow(entry.window.get());
  // Moving the entry moves only the owning pointers; the document stays where it is, and the
  // reference remains valid.
  entries_.push_back(std::move(entry));
  return &document;
}

int PVDocManager::ShowOpened(PVDoc& document) {
  PVDocWindow& window = *document.GetWindow();
  PVShellDocEditor* editor = document.GetEditor();
  // A file shown only as plain text has no tree to reset.
  if (!editor || !editor->GetDocument() || editor->GetPlainTextSource()) {
    window.ShowContent();
  } else {
    // The window attaches its displays; the reset (folding, records, caret
    // and history made clean) lays the document out in them once.
    editor->DeferLayoutToReset();
    window.ShowContent();
    // A page the open had to change stays modified with its history gone.
    const PVInt32 changedByOpen = editor->GetChangeCount();
    try {
      editor->ResetAfterLoad(false);
      if (changedByOpen != 0) editor->SetChangeCount(changedByOpen);
    } catch (Failure* failure) {
      pvDiscardFailure(failure);
      window.ShowLayoutRefused();
    }
  }
  Activate(IndexOf(&document));
  // The macro's outcome does not matter: the document is open.
  services_.RunNamedMacro(u"On_Document_Open_View");
  // Looked up again because the macro may have opened or closed documents; the result is -1 if it
  // closed this one.
  return IndexOf(&document);
}

void PVDocManager::Activate(int index) {
  PVDoc* document = GetDocument(index);
  if (!document) return;
  // The manager's state is switched first, so an activation report caused by the next call finds
  // the document already active and announces nothing twice.
  SetActive(document);
  document->Activate();
}

void PVDocManager::SetActive(PVDoc* document) {
  PVDoc* previous = active_;
  // Set before any callback runs, so code called from them already sees the new active document.
  active_ = document;
  // The window system reports activation again and again: the documents
  // hear only of a change, the one that loses it first.
  const bool changed = document != previous;
  if (PVShellDocEditor* editor = previous ? previous->GetEditor() : nullptr; changed && editor && editor->GetDocument())
    editor->OnDocumentDeactivate();
  if (document && document->GetEditor()) {
    // Set even when the document was active already, which brings the global back in line; only
    // the notifications below depend on a change.
    gActiveEditor = document->GetEditor();
    // The toolbars show the icon sets of the active document's type.
    pvIconSetsFollow(gActiveEditor->GetDocument());
    if (changed && gActiveEditor->GetDocument()) gActiveEditor->OnDocumentActivate();
    if (changed) services_.OnActiveDocumentChanged(gActiveEditor->GetDocument());
  }
}

long PVDocManager::GetChangeCount(int index) const {
  const PVDocEditor* editor = GetEditor(index);
  return editor ? editor->GetChangeCount() : 0;
}

bool PVDocManager::HasPath(int index) const {
  const PVDoc* document = GetDocument(index);
  return document && !document->GetPathName().empty();
}

int PVDocManager::GetViewType(int index) const {
  const PVDoc* document = GetDocument(index);
  const PVDocWindow* window = document ? document->GetWindow() : nullptr;
  return window ? window->GetViewType() : 0;
}

std::u16string PVDocManager::GetPath(int index) const {
  const PVDoc* document = GetDocument(index);
  return document ? document->GetPathName() : std::u16string();
}

bool PVDocManager::DispatchOnEditor(int index, int command, const std::u16string* text) {
  PVDocEditor* editor = GetEditor(index);
  if (!editor) return false;
  PVCommand message(command, nullptr);
  // A null text leaves the command without a string, while an empty text is passed on as one.
  if (text) message.SetString(text->c_str());
  return pvDispatchCommand(*editor, message);
}

bool PVDocManager::SaveAs(int index, std::u16string_view path) {
  PVDoc* document = GetDocument(index);
  return document && document->DoSave(std::u16string(path), true, true);
}

void PVDocManager::Close(int index) {
  if (PVDoc* document = GetDocument(index)) document->OnCloseDocument();
}

bool PVDocManager::SaveIfModified(int index) {
  PVDoc* document = GetDocument(index);
  // An index without a document counts as settled, so it does not hold up the caller.
  return !document || document->SaveModified();
}

bool PVDocManager::SaveAllModified() {
  // Every document is asked, not only the active one; a cancel stops the close.
  for (int i = 0; i < GetCount(); ++i)
    if (!GetDocument(i)->SaveModified()) return false;
  return true;
}

// Without an active document the command counts as not handled.
bool PVDocManager::RouteCommand(int id) { return active_ && active_->OnCommand(id); }

bool PVDocManager::RouteUpdate(int id, PVCommandState& state) { return active_ && active_->OnUpdateCommand(id, state); }

void PVDocManager::Remove(PVDoc& document) {
  const int index = IndexOf(&document);
  // A document already taken out is not found, so a repeated call for it ends here.
  if (index < 0) return;
  // The entry leaves the list before anything is notified, so callbacks no longer find the
  // document by index, yet the local entry keeps it alive until the end.
  Entry entry = std::move(entries_[static_cast<std::size_t>(index)]);
  entries_.erase(entries_.begin() + index);
  if (active_ == &document) {
    // Cleared first, so SetActive sees no previous document and sends the leaving one no
    // deactivation.
    active_ = nullptr;
    if (!entries_.empty()) {
      // The last entry takes over, not the neighbour: closing the active A of A, B, C makes C
      // active.
      SetActive(entries_.back().document.get());
    } else {
      pvIconSetsFollow(nullptr);
      services_.OnActiveDocumentChanged(nullptr);
    }
  }
  // The window goes first, as it was made for the document and may still refer to it.
  entry.window.reset();
  entry.document.reset();
}
