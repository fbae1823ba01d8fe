/*
 * Finds the file behind an entity reference and can open it as a document of its own. Both lookups
 * fill a PVEntityDefinition from the document's entity table and pass it to the one installed
 * resolver; without a resolver no file is found. Before the host is asked to open anything, the
 * file must be readable, and its extension must be a known XML one or the author must agree. A
 * file that is not found or not readable is explained in message boxes.
 */
#include "engine/host/pventitydocument.h"

#include "base/core/pvformat.h"
#include "base/memory/pvheap.h"
#include "base/core/pvmessages.h"
#include "base/urls/pvpath.h"
#include "base/urls/pvurlkinds.h"
#include "base/urls/pvurlpaths.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "engine/host/pvhostrequests.h"
#include "engine/settings/pvstartupsettings.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pventityrefnode.h"
#include "model/document/pventitytable.h"
#include "model/nodes/pvnodekinds.h"
#include "model/rules/pvrules.h"
#include "model/rules/pvrulesregistry.h"
#include "platform/ui/pvmessageboxes.h"

#include <filesystem>
#include <unistd.h>

namespace {

// One resolver serves all documents of the process; a later installation replaces it, and null
// means none.
PVEntityFileResolver gResolver = nullptr;

// Empty text and text that is already URL-like come back unchanged. The converted URL is a
// separate buffer that must be copied before pvFree releases it; if the conversion gives null, the
// plain path is kept.
std::u16string AsUrl(const std::u16string& path) {
  if (path.empty() || pvIsUrlLike(path.c_str())) return path;
  PVWChar* url = pvPathToFileUrl(path.c_str());
  std::u16string text = url ? url : path;
  pvFree(url);
  return text;
}

std::u16string Message(PVUInt16 number) { return pvLoadMessage(number); }

template <class... A>
std::u16string Format(PVUInt16 number, const A&... args) {
  std::u16string text;
  return pvFormatMessageString(text, number, args...);
}

bool IsReadable(const std::u16string& path) { return access(pvNativePath(path).c_str(), R_OK) == 0; }

// A file whose extension is not among the XML extensions is opened only
// when the author agrees.
bool MayOpenAsXml(const std::u16string& file) {
  const std::size_t slash = file.find_last_of(u"/\\");
  const std::size_t dot = file.rfind(u'.');
  // The dot counts only after the last separator: "/docs.v2/chapter" has no extension, while
  // "/docs.v2/chapter.xml" has "xml".
  const bool hasExtension = dot != std::u16string::npos && (slash == std::u16string::npos || dot > slash);
  const std::u16string extension = hasExtension ? file.substr(dot + 1) : u"";
  if (hasExtension && pvIsXmlFileExtension(extension.c_str())) return true;
  const std::u16string first = hasExtension ? Format(3560, extension.c_str(), u"XML", u"xml_file_extensions")
                                            : Format(3562, u"XML");
  const std::u16string question = first + u"\n" + Format(3563, u"XML");
  // pvConfirmRefused is true when the author declines, so the answer is turned round.
  return !pvConfirmRefused(question.c_str(), Message(3564).c_str(), Message(3565).c_str());
}

// Why the entity cannot be opened, with the details when the author asks.
void Explain(PVDocEditor& editor, const PVEntityDefinition& entity, const std::optional<std::u16string>& file) {
  std::u16string text = Format(3568, entity.name.c_str());
  if (file) {
    text += Format(3569, file->c_str());
    std::error_code ignored;
    // Tells a file that exists but could not be read from one that is not there. The error_code
    // form keeps a failed lookup from throwing; it then counts as not a regular file.
    text += Message(std::filesystem::is_regular_file(pvNativePath(*file), ignored) ? 3571 : 3572);
  } else {
    text += Message(3573);
  }
  // The details hang on the answer that pvConfirmRefused reports as true; the other answer ends
  // the explanation here.
  if (!pvConfirmRefused(text.c_str(), Message(3574).c_str(), Message(3575).c_str())) return;
  const std::u16string path = editor.GetDocumentPath();
  const std::u16string map = pvSettings().extid_map.value_or(u"");
  std::u16string details = Message(3576) + u"\n";
  details += entity.publicId.empty() ? Message(3578) : Format(3577, entity.publicId.c_str());
  details += u"\n";
  details += entity.systemId.empty() ? Message(3580) : Format(3579, entity.systemId.c_str());
  details += u"\n\n";
  details += editor.HasFile() ? Format(3582, path.c_str()) : Message(3581);
  details += u"\n\n" + Format(3583, map.c_str());
  pvInfoBox(details.c_str());
}

}  // namespace

void pvSetEntityFileResolver(PVEntityFileResolver resolver) { gResolver = resolver; }

// A null editor or entity changes nothing. Without a document, rules or a rules path, the base is
// set to empty text.
void pvSetEntityBase(bool inDocument, const PVDocEditor* editor, PVEntityDefinition* entity) {
  if (!editor || !entity) return;
  std::u16string base;
  if (inDocument) {
    base = editor->GetDocumentPath();
  } else if (const PVDocument* document = editor->GetDocument(); document && document->GetRules()) {
    const PVWChar* rules = document->GetRules()->GetRulesPath();
    base = rules ? rules : u"";
  }
  entity->baseUrl = AsUrl(base);
}

std::optional<std::u16string> pvResolveEntityFile(PVDocEditor& editor, const PVEntityRefNode& reference) {
  PVDocument* document = editor.GetDocument();
  if (!document || !gResolver) return std::nullopt;
  const PVEntityTable& entities = document->GetEntityTable();
  const PVUInt16 id = reference.GetEntityId();
  // The id is checked before it is used for any name or identifier. The null checks below are
  // needed because a std::u16string cannot be assigned from a null pointer.
  if (!entities.IsValidId(id)) return std::nullopt;
  PVEntityDefinition entity;
  entity.name = entities.NameOf(id) ? entities.NameOf(id) : u"";
  entity.publicId = entities.GetPublicId(id) ? entities.GetPublicId(id) : u"";
  entity.systemId = entities.GetSystemId(id) ? entities.GetSystemId(id) : u"";
  entity.externalText = entities.IsExternalTextEntity(id);
  pvSetEntityBase(entities.IsLocalEntity(id), &editor, &entity);
  return gResolver(*document, entity, true);
}

bool pvOpenEntityReference(PVDocEditor& editor, PVNode* node) {
  PVDocument* document = editor.GetDocument();
  // The kind check is what makes the cast to PVEntityRefNode below valid.
  if (!document || !node || node->GetKind() != kKindEntityRef) return false;
  const PVEntityTable& entities = document->GetEntityTable();
  const PVUInt16 id = static_cast<PVEntityRefNode*>(node)->GetEntityId();
  const bool external = entities.IsExternalTextEntity(id);
  // Declared entities that are not external text stop here. Undeclared ones go on, so the resolver
  // may still find a file or the author gets an explanation.
  if (!external && !entities.IsUndeclared(id)) return false;

  PVEntityDefinition entity;
  entity.name = entities.IsValidId(id) && entities.NameOf(id) ? entities.NameOf(id) : u"";
  // An undeclared entity keeps both identifiers empty, and Explain then shows messages 3578 and
  // 3580 in their place.
  if (external) {
    entity.publicId = entities.GetPublicId(id) ? entities.GetPublicId(id) : u"";
    entity.systemId = entities.GetSystemId(id) ? entities.GetSystemId(id) : u"";
  }
  entity.baseUrl = AsUrl(editor.GetDocumentPath());
  entity.externalText = external;
  const std::optional<std::u16string> file = gResolver ? gResolver(*document, entity, true) : std::nullopt;
  if (!file || !IsReadable(*file)) {
    Explain(editor, entity, file);
    return false;
  }
  if (!MayOpenAsXml(*file)) return false;
  PVEngineHost* host = gEngine ? gEngine->GetHost() : nullptr;
  if (!host) return false;
  PVOpenRequest request;
  request.rules = document->GetRules();
  // The request carries a reference to the rules in addition to the one the document relies on, so
  // the new document can share them.
  if (request.rules) pvRulesRegistry().AddRef(request.rules);
  host->OpenDocumentFile(*file, &request);
  // Success is read from the request's result, not from the returned site, so a host has to fill
  // in that field.
  return request.result != nullptr;
}
