/*
 * Works out what the face combo shows and sends a chosen face to the editor. pvFaceComboState
 * builds the names first and passes them to pvCurrentFace, which accepts only a face found among
 * them. In the other direction pvFaceCommandText turns the choice into the command's text, which
 * pvSendFaceCommand dispatches.
 */
#include "shell/bars/pvfacecombo.h"

#include "base/commands/pvcommand.h"
#include "base/memory/pvnametable.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "model/nodes/pvattrelement.h"
#include "model/doctype/pvdoctype.h"
#include "platform/text/pvcase.h"
#include "shell/views/pvviewmodes.h"

#include <algorithm>

namespace {

// The first link of the face command's chain: it answers nothing itself and
// keeps a failure to itself.
class QuietTarget : public PVCmdTarget {
public:
  explicit QuietTarget(PVCmdTarget& next) : PVCmdTarget(&next) {}
  void ReportFailure(PVCommand&, Failure*) override {}
};

// The FACE of the nearest FONT element from the node up; empty when none.
std::u16string faceAround(const PVNode* node, PVDocType* doctype) {
  for (; node; node = node->GetParent()) {
    const auto* element = pvNodeCast<PVAttrElement>(node);
    const PVWChar* name = element ? element->GetQualifiedElementName(doctype) : nullptr;
    if (!name || !pvEqualNoCase(name, u"FONT")) continue;
    // HTML names its attributes in either case.
    const PVInt16 face = doctype ? doctype->AttributeIdByNameAt(u"FACE", element, false) : PVInt16(-1);
    // Without a doctype the id is -1, so no value is read and the face comes out empty.
    const PVWChar* value = face >= 0 ? element->GetSpecifiedValue(face, doctype) : nullptr;
    // The walk ends at the nearest FONT even when it has no FACE; a FONT further out is not
    // consulted.
    return value ? std::u16string(value) : std::u16string();
  }
  return {};
}

}  // namespace

PVNameTable& pvFontNameTable() {
  static PVNameTable table;
  return table;
}

std::u16string pvCurrentFace(PVDocEditor* editor, const std::vector<std::u16string>& names) {
  const std::u16string fallback(kDefaultFaceEntry);
  if (!editor) return fallback;
  // Tested before the selection, so source mode gives the blank entry even when nothing is
  // selected.
  if (editor->IsSourceMode()) return std::u16string(kBlankFaceEntry);
  const PVCaretPos* selection = editor->GetSelection();
  if (!selection) return fallback;
  const std::u16string face = faceAround(selection->GetContainer(), editor->GetDocType());
  // The comparison is exact: a document's "arial" does not match a listed "Arial" and shows as the
  // default face.
  if (face.empty() || std::find(names.begin(), names.end(), face) == names.end()) return fallback;
  return face;
}

PVFaceComboState pvFaceComboState(PVDocEditor* editor, int viewType, const PVNameTable& fonts) {
  PVFaceComboState state;
  const bool plainText = viewType == kViewPlainText;
  if (!editor || (!plainText && viewType != kViewTagsOn && viewType != kViewNormal && viewType != kViewStructure))
    return state;
  state.enabled = true;
  state.names.emplace_back(kDefaultFaceEntry);
  // The names keep the table's id order; they are not sorted here.
  for (PVUInt16 id = fonts.FirstId(); id != PVNameTable::kNoId; id = fonts.NextId(id))
    state.names.emplace_back(fonts.NameOf(id));
  state.names.emplace_back(kBlankFaceEntry);
  state.current = plainText ? std::u16string(kBlankFaceEntry) : pvCurrentFace(editor, state.names);
  return state;
}

std::optional<std::u16string> pvFaceCommandText(std::u16string_view chosen) {
  // No value means there is nothing to send, while the empty text below is a real command; callers
  // must keep the two apart.
  if (chosen.empty() || chosen == kBlankFaceEntry) return std::nullopt;
  if (chosen == kDefaultFaceEntry) return std::u16string();
  return std::u16string(chosen);
}

bool pvSendFaceCommand(PVDocEditor& editor, const std::u16string& text) {
  QuietTarget quiet(editor);
  PVCommand command(kSetFaceCommand, nullptr);
  command.SetString(text.c_str());
  return pvDispatchCommand(quiet, command);
}
