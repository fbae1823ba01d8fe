/*
 * Builds the list of styleable names from a document type given by the constructor or an Attach
 * call. The type is held as a plain pointer, so it must outlive its use here. Nothing is cached:
 * each list walks the element ids again.
 */
#include "styleeditor/pvstylenamessource.h"

#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "model/doctype/pvdoctype.h"
#include "model/rules/pvrules.h"
#include "model/rules/pvrulesregistry.h"
#include "style/pvcssscan.h"

#include <unordered_set>

PVDocType* PVStyleNamesSource::AttachDocument(PVDocEditor* editor) {
  if (editor) {
    docType_ = editor->GetDocType();
  } else {
    PVRules* rules = pvRulesRegistry().LoadDefault(false);
    docType_ = rules ? rules->GetDocType() : nullptr;
  }
  return docType_;
}

PVDocType* PVStyleNamesSource::AttachActiveDocument() { return AttachDocument(gActiveEditor); }

PVStyleNameList PVStyleNamesSource::BuildNameList() const {
  PVStyleNameList list{u"$COMMENT $DOCUMENT $PROCINS ", {}, 3};
  if (!docType_) return list;
  std::unordered_set<std::u16string> listed;
  for (PVInt16 id = docType_->FirstElementId(); docType_->IsValidElementId(id); id = docType_->NextElementId(id)) {
    const PVWChar* name = docType_->ElementName(id);
    // A name met under a second id is skipped and not counted: elements a, b, a give 3 + 2 = 5.
    if (!name || !*name || !listed.insert(name).second) continue;
    if (list.firstName.empty()) list.firstName = name;
    list.names += name;
    list.names += u' ';
    ++list.count;
  }
  // Escaping covers the joined list only; firstName keeps the document type's own spelling.
  list.names = escapeCssSelector(list.names);
  return list;
}
