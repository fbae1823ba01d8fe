/*
 * Supplies the rows and fields of the two external entity panes and turns a browsed file into a
 * system identifier. The base pane calls AddRow for each table entry and ShowEntity for the
 * selected one. Browse writes only the system identifier field and redraws; the document stays as
 * it is until a declare or change command is sent. The data entity pane also keeps the document
 * type's notation names, against which an entity's notation is checked.
 */
#include "panes/pvexternalentitypanes.h"

#include "base/core/pvformat.h"
#include "base/memory/pvheap.h"
#include "base/core/pvmessages.h"
#include "base/pvrc/pvinigetters.h"
#include "base/memory/pvstringlist.h"
#include "base/urls/pvurlkinds.h"
#include "base/urls/pvurlpaths.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "model/document/pvdocument.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pventitytable.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/ui/pvuserinterface.h"
#include "panes/dialogkit/pvdynfilechooser.h"
#include "panes/pvimagebrowser.h"
#include "panes/pvpanetable.h"

#include <algorithm>
#include <memory>

namespace {

constexpr PVUInt16 kMsgUndeclaredNotation = 3482;
constexpr int kEntityFileChooser = 52;

// Building a string from a null pointer is undefined, so absent identifiers become empty text
// here.
std::u16string textOf(const PVWChar* text) { return text ? std::u16string(text) : std::u16string(); }

std::u16string iniValue(const PVWChar* name) {
  // The returned string belongs to the caller; the deleter frees it after the copy is made.
  const std::unique_ptr<PVWChar, PVFreeDeleter> value(pvGetIniString(name, u""));
  return value ? std::u16string(value.get()) : std::u16string();
}

bool isLocalDeclaration(const PVEntityTable& table, PVUInt16 id) {
  return !table.IsUndeclared(id) && table.IsLocalEntity(id);
}

// The chosen file as the system identifier, formed against the active document.
std::u16string referenceForChoice(const std::optional<std::u16string>& chosen) {
  // An empty result tells Browse that nothing was chosen, and the field then keeps its value.
  if (!chosen || chosen->empty()) return {};
  PVDocEditor* editor = gActiveEditor;
  const std::u16string formed = pvEntityReferenceFor(*chosen, editor ? editor->GetDocumentPath() : std::u16string());
  return pvEntityReferenceText(kEditorReferenceKind, *chosen, formed);
}

}  // namespace

std::u16string pvEntityReferenceFor(const std::u16string& chosen, const std::u16string& documentPath) {
  if (chosen.empty()) return {};
  // An empty document path is passed on as null, and a null link comes back as empty text. The
  // link is owned here and freed after the copy.
  const std::unique_ptr<PVWChar, PVFreeDeleter> link(
      pvPathToLinkUrl(chosen.c_str(), documentPath.empty() ? nullptr : documentPath.c_str()));
  return textOf(link.get());
}

std::u16string pvEntityReferenceText(int referenceKind, const std::u16string& chosen, const std::u16string& formed) {
  switch (referenceKind) {
    // If no link could be formed the result is empty; there is no fallback to the chosen path for
    // this kind.
    case kEditorReferenceKind: return formed;
    case 0:
    case 1: return pvIsOtherSchemeUrl(formed.c_str()) ? formed : chosen;
    default: return {};
  }
}

// ---- External text entities ----

void PVExtTextEntityPane::ShowEntity(PVUInt16 id) {
  const PVDocument* document = ActiveDocument();
  if (!document || id == PVEntityTable::kNoId) {
    fields_.systemId.clear();
    fields_.publicId.clear();
    return;
  }
  const PVEntityTable& table = document->GetEntityTable();
  fields_.systemId = textOf(table.GetSystemId(id));
  fields_.publicId = textOf(table.GetPublicId(id));
}

bool PVExtTextEntityPane::AddRow(std::vector<PVEntityRow>& rows, const PVEntityTable& table, PVUInt16 id) {
  if (!isLocalDeclaration(table, id) || !table.IsExternalTextEntity(id)) return false;
  const std::u16string systemId = textOf(table.GetSystemId(id)), publicId = textOf(table.GetPublicId(id));
  // System identifier "a.sgm" with public identifier "P" shows as "a.sgm:P"; without a public
  // identifier the colon is dropped too.
  rows.push_back({id, table.NameOf(id), publicId.empty() ? systemId : systemId + u":" + publicId});
  return true;
}


void PVExtTextEntityPane::Browse() {
  auto* chooser = dynamic_cast<PVDynFileChooser*>(gPaneTable.GetPane(kEntityFileChooser));
  // Without a chooser pane there is no text or filter to open the dialog with, so browsing does
  // nothing. The pane itself is not shown; it only lends these two values.
  if (!chooser) return;
  const std::u16string reference =
      referenceForChoice(pvUserInterface().ChooseFile(chooser->GetText(), chooser->GetFilter()));
  if (reference.empty()) return;
  fields_.systemId = reference;
  Redraw();
}

// ---- External data entities ----

void PVExtDataEntityPane::RefreshNotations() {
  const PVDocument* document = ActiveDocument();
  const PVDocType* docType = document ? document->GetDocType() : nullptr;
  // The document types are compared by address. Losing the document counts as a change as well,
  // since null differs from the type listed last, and it empties the items.
  if (docType == listedNotations_) return;
  listedNotations_ = docType;
  fields_.notationItems.clear();
  if (docType) {
    PVStringList names;
    names.SetCaseSensitive(true);
    docType->ExportNotations(names);
    for (PVUInt32 i = 0; i < names.Count(); ++i) fields_.notationItems.emplace_back(names.StringAt(i));
  }
  notationCount_ = static_cast<int>(fields_.notationItems.size());
}

void PVExtDataEntityPane::ShowEntity(PVUInt16 id) {
  // This has to run before anything else, because both paths below read the notation items.
  RefreshNotations();
  const PVDocument* document = ActiveDocument();
  if (!document || id == PVEntityTable::kNoId) {
    fields_.systemId.clear();
    fields_.publicId.clear();
    // With no entity selected, the first notation is preset; the count guards front(), which is
    // undefined on an empty vector.
    fields_.notation = notationCount_ > 0 ? fields_.notationItems.front() : std::u16string();
    return;
  }
  const PVEntityTable& table = document->GetEntityTable();
  fields_.systemId = textOf(table.GetSystemId(id));
  fields_.publicId = textOf(table.GetPublicId(id));
  const std::u16string notation = textOf(table.GetNotationName(id));
  const auto& items = fields_.notationItems;
  // The match is exact, so a name that differs only in case, or an empty one not among the items,
  // leads to the error box.
  if (std::find(items.begin(), items.end(), notation) != items.end()) {
    fields_.notation = notation;
    return;
  }
  // The notation text stays what the combo box shows.
  std::u16string text;
  pvErrorBox(pvFormatMessageString(text, kMsgUndeclaredNotation, notation.c_str(), table.NameOf(id)).c_str());
}

bool PVExtDataEntityPane::AddRow(std::vector<PVEntityRow>& rows, const PVEntityTable& table, PVUInt16 id) {
  if (!isLocalDeclaration(table, id) || !table.IsExternalDataEntity(id)) return false;
  // Both colons are kept even when a part is empty: system identifier "pic.gif", no public
  // identifier and notation "GIF" show as "pic.gif::GIF".
  rows.push_back({id, table.NameOf(id),
                  textOf(table.GetSystemId(id)) + u":" + textOf(table.GetPublicId(id)) + u":" +
                      textOf(table.GetNotationName(id))});
  return true;
}


void PVExtDataEntityPane::Browse() {
  // The image chooser filters by image_exts and starts in image_path.
  const std::u16string reference = referenceForChoice(pvBrowseForImage(u"", iniValue(u"image_path")));
  // No installed browser, no chosen file and no formed link all arrive here as empty text, and the
  // identifier stays untouched.
  if (reference.empty()) return;
  fields_.systemId = reference;
  Redraw();
}
