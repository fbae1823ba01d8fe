#include "engine/clipboard/pvclipboarddocument.h"

#include "base/core/pvfailure.h"
#include "engine/operations/pvaddedentities.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/clipboard/pveditorclipboard.h"
#include "engine/tables/pvtablepaste.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/writer/pvdocwriter.h"
#include "model/nodes/pventityrefnode.h"
#include "model/document/pventitytable.h"
#include "model/nodes/pvnodekinds.h"
#include "model/writer/pvmarkupoutput.h"
#include "base/streams/pvmemstream.h"
#include "model/rules/pvrules.h"
#include "model/rules/pvrulesid.h"
#include "model/document/pvspan.h"

#include <vector>

namespace {

PVFragmentConverter* gConverter = nullptr;

// Rules read straight from a document type carry no identity of their
// own; an identity that names nothing matches every other such one and
// says nothing about the type.
bool namesAType(const PVRulesId& id) { return *id.GetDocTypeName() || *id.GetSystemId() || *id.GetPublicId(); }

bool sameType(const PVRules* kept, const PVRules* target) {
  if (!target || kept == target) return true;
  return kept && namesAType(target->GetId()) && kept->Matches(target->GetId(), target->GetKind());
}

}  // namespace

PVFragmentConverter* pvSetFragmentConverter(PVFragmentConverter* converter) {
  PVFragmentConverter* previous = gConverter;
  gConverter = converter;
  return previous;
}

PVFragmentConverter* pvFragmentConverter() { return gConverter; }

PVClipboardDocument& pvClipboardDocument() {
  static PVClipboardDocument document;
  return document;
}

PVDocument* PVClipboardDocument::ForTarget(PVDocEditor& target, const PVEditorClipboard& clipboard) {
  if (clipboard.HasOwnFormat() && document_) return ConvertKept(target);
  if (clipboard.HasText()) return FromText(target, clipboard);
  return nullptr;
}

PVDocument* PVClipboardDocument::ConvertKept(PVDocEditor& target) {
  PVRules* rules = target.GetEditableRules();
  if (sameType(document_->GetRules(), rules)) return document_.get();
  if (document_->GetRoot()->GetLength() == 0) {
    // Nothing to rebuild: the empty content simply becomes the target's type.
    document_->SetRules(rules);
    return document_.get();
  }
  PVFragmentConverter* converter = pvFragmentConverter();
  // Without a converter the content is pasted as it stands and the target's
  // rules check decides what it keeps.
  if (!converter) return document_.get();
  std::unique_ptr<PVDocument> converted = converter->ConvertFragment(target, *document_);
  document_ = std::move(converted);
  return document_.get();
}

PVDocument* PVClipboardDocument::FromText(PVDocEditor& target, const PVEditorClipboard& clipboard) {
  document_ = pvFragmentFromText(target, clipboard.GetUnicodeText());
  return document_.get();
}

std::unique_ptr<PVDocument> pvFragmentFromText(PVDocEditor& target, std::u16string_view source) {
  // Line breaks of every platform become the tree's one line feed.
  const std::u16string text = pvNormalizeLineEnds(source);
  std::unique_ptr<PVDocument> parsed;
  PVFragmentConverter* converter = pvFragmentConverter();
  if (converter && target.GetEditableRules()) {
    try {
      parsed = converter->ParseFragment(target, text);
    } catch (Failure* failure) {
      // Text that is no markup of the target's type is taken as plain text.
      pvDiscardFailure(failure);
      parsed.reset();
    }
  }
  if (!parsed) {
    PVRules* rules = target.GetRules();
    parsed = rules ? std::make_unique<PVDocument>(rules) : std::make_unique<PVDocument>();
    PVSpan start(parsed->GetRoot(), 0, 0);
    parsed->InsertTextAt(start, text.c_str());
  }
  return parsed;
}

std::unique_ptr<PVDocument> PVMarkupFragmentConverter::ConvertFragment(PVDocEditor& target, PVDocument& fragment) {
  PVDocWriter writer(fragment);
  writer.SetOptions(PVMarkupOutput::kNoProlog);
  PVMemStream markup;
  writer.WriteDocument(markup, false, false);
  return ParseFragment(target, std::u16string_view(markup.GetText(), markup.GetLength()));
}

std::unique_ptr<PVDocument> PVMarkupFragmentConverter::ParseFragment(PVDocEditor& target, std::u16string_view text) {
  return target.ParseFragment(text, false, nullptr);
}

namespace {

template <class Visit>
void forEachReference(PVNode* root, Visit visit) {
  for (PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root))
    if (n->GetKind() == kKindEntityRef) visit(*static_cast<PVEntityRefNode*>(n));
}

}  // namespace

std::unique_ptr<PVDocument> pvFragmentForTarget(const PVDocument& fragment, PVDocument& target,
                                                PVAddedEntities* added) {
  // The target learns the entities first, so that the copy of its tables
  // made next knows them under the same ids.
  std::vector<PVUInt16> ids;
  PVEntityTable& entities = target.GetEntityTable();
  const PVEntityTable& theirs = fragment.GetEntityTable();
  forEachReference(fragment.GetRoot(), [&](PVEntityRefNode& reference) {
    bool declared = false;
    const PVUInt16 id = reference.GetEntityId();
    const PVUInt16 own = theirs.IsValidId(id) ? entities.ImportEntity(theirs, id, &declared) : id;
    if (declared && added) added->Add(own);
    ids.push_back(own);
  });
  std::unique_ptr<PVDocument> copy = PVDocument::PVDocumentCopy(target);
  PVNode* root = copy->GetRoot();
  PVDocRoot* from = fragment.GetRoot();
  if (from->GetLength()) root->CopyRangeFrom(from, 0, from->GetLength());
  std::size_t next = 0;
  forEachReference(root, [&](PVEntityRefNode& reference) {
    const PVUInt16 id = next < ids.size() ? ids[next] : PVNameTable::kNoId;
    ++next;
    if (id != PVNameTable::kNoId) reference.SetEntityId(id);
  });
  return copy;
}
