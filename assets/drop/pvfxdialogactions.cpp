// PV.FX.LAUNCHDIALOG and PV.FX.DTC: the insertion dialogs of an object
// just dropped, and design-time controls.
#include "assets/drop/pvfxaction.h"
#include "assets/drop/pvfxactions.h"
#include "assets/drop/pvfxcommand.h"
#include "assets/drop/pvfxeditorsteps.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "model/doctype/pvvalidator.h"
#include "model/nodes/pvnode.h"
#include "platform/text/pvcase.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Ties the names a command may give a dialog to the elements that dialog edits and to the engine
// command dispatched for it.
struct DialogKind {
  std::initializer_list<std::u16string_view> names;  // of the dialog, ignoring case
  std::initializer_list<const char16_t*> elements;
  PVInt32 command;
};

// The backing arrays of the lists live as long as this static table; a copied row would only point
// to them. A new dialog needs just a new row.
const DialogKind kDialogs[] = {
    {{u"ACTIVEX"}, {u"OBJECT"}, 20118},
    {{u"APPLET"}, {u"APPLET"}, 20120},
    {{u"URL", u"ANCHOR"}, {u"A"}, 20308},
    {{u"IMAGE"}, {u"IMG"}, 20117},
    {{u"FORMFIELD"}, {u"INPUT", u"TEXTAREA", u"SELECT"}, 20503},
};

// Answers null for a missing or unknown name. "anchor" and "URL" both lead to the row for A,
// command 20308.
const DialogKind* dialogNamed(const PVWChar* name) {
  if (!name) return nullptr;
  for (const DialogKind& kind : kDialogs)
    for (std::u16string_view n : kind.names)
      if (pvEqualNoCase(n, name)) return &kind;
  return nullptr;
}

// The HTML element of the name, written in lower case in XHTML.
std::optional<PVInt16> htmlElementType(PVDocEditor& editor, std::u16string_view name) {
  std::u16string lower(name);
  for (char16_t& c : lower) c = pvToLower(c);
  const std::u16string exact(name);
  // The name as written comes first; the lower-case form is tried only when the document does not
  // know it, so "IMG" is followed by "img".
  if (const std::optional<PVInt16> type = pvFxElementType(editor, exact.c_str())) return type;
  return pvFxElementType(editor, lower.c_str());
}

bool isOneOf(const PVNode* node, const std::vector<PVInt16>& types) {
  for (PVInt16 type : types)
    if (pvFxIsElementOf(node, type)) return true;
  return false;
}

// The first node of the kind inside the selection, else its container when it is one.
PVNode* elementInSelection(const PVCaretPos& selection, const std::vector<PVInt16>& types) {
  PVNode* container = selection.GetContainer();
  if (!container) return nullptr;
  if (PVNode* first = selection.FirstChildInRange()) {
    const PVNode* end = selection.FirstChildAtOrAfterEnd();
    // Goes through the nodes in document order, nested ones included, and so returns the outermost
    // match before those inside it. A null end lets the walk run to the end of the container.
    for (PVNode* n = first; n && n != end; n = n->NextInSubtree(container))
      if (isOneOf(n, types)) return n;
  }
  return isOneOf(container, types) ? container : nullptr;
}

class LaunchDialogAction final : public PVFxAction {
public:
  using PVFxAction::PVFxAction;

  bool Run(PVSpan& span) override {
    PVDocEditor* editor = Target();
    const DialogKind* kind = dialogNamed(Argument(u"NAME"));
    const PVCaretPos* selection = editor ? editor->GetSelection() : nullptr;
    if (!kind || !selection) return false;
    // Element names the document does not know are left out. If none is known the list is empty,
    // no node matches and Run fails before the selection is touched.
    std::vector<PVInt16> types;
    for (const char16_t* name : kind->elements)
      if (const std::optional<PVInt16> type = htmlElementType(*editor, name)) types.push_back(*type);
    PVNode* element = elementInSelection(*selection, types);
    if (!element) return false;
    // A copy is needed because selecting the element replaces the editor's selection, which must
    // be put back afterwards.
    const PVCaretPos kept(*selection);
    pvFxSelectNode(*editor, element);
    const bool ran = pvFxDispatch(*editor, kind->command);
    // The selection is restored whether or not the command ran, and is then taken into the span
    // for the next drop command.
    editor->SelectSpan(kept);
    pvFxTakeSelection(*editor, span);
    return ran;
  }

  // Asks only whether NAME was given; whether it names a dialog and a fitting element is at hand
  // is found out in Run.
  bool CanRun(PVSpan&) override { return Has(u"NAME"); }
};

// Whether the element "PV.DTC" may go in at the selection.
bool dtcAllowed(PVDocEditor* editor) {
  // A null editor gives a null selection and no type, so the one test below covers it before the
  // editor is dereferenced.
  const PVCaretPos* selection = editor ? editor->GetSelection() : nullptr;
  const std::optional<PVInt16> type = editor ? pvFxElementType(*editor, u"PV.DTC") : std::nullopt;
  if (!selection || !type) return false;
  PVValidator& validator = editor->GetValidator();
  // The validator belongs to the editor and answers for a position, so it is moved to the
  // selection before it is asked.
  validator.SetPosition(*selection);
  return validator.CanInsertElement(*type);
}

class DtcAction final : public PVFxAction {
public:
  using PVFxAction::PVFxAction;
  bool Run(PVSpan&) override {
    const PVWChar* guid = Argument(u"GUID");
    // The order of the tests matters: dtcAllowed is false for a null target, so Target() is
    // dereferenced only when there is one. The span is not used; both the check and the command go
    // by the editor.
    return guid && dtcAllowed(Target()) && pvFxDispatch(*Target(), kInsertControl, guid);
  }
  bool CanRun(PVSpan&) override { return dtcAllowed(Target()); }

private:
  static constexpr PVInt32 kInsertControl = 20303;
};

}  // namespace

std::unique_ptr<PVFxAction> pvMakeFxLaunchDialog(PVDocEditor* target, PVFxCommand& command, PVFxVariables&) {
  return std::make_unique<LaunchDialogAction>(target, command);
}

std::unique_ptr<PVFxAction> pvMakeFxDtc(PVDocEditor* target, PVFxCommand& command, PVFxVariables&) {
  return std::make_unique<DtcAction>(target, command);
}
