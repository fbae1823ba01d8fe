// The drop commands that select, set attributes, remove elements and
// define variables.
#include "assets/drop/pvfxaction.h"
#include "assets/drop/pvfxactions.h"
#include "assets/drop/pvfxcommand.h"
#include "assets/drop/pvfxeditorsteps.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditcommands.h"
#include "engine/operations/pvattrop.h"
#include "model/nodes/pvelement.h"
#include "model/nodes/pvnode.h"

#include <set>
#include <string>

namespace {

// Leaves the document alone and loads the editor's current selection into the span, so that the
// commands after it work there.
class SelectDropPointAction final : public PVFxAction {
public:
  using PVFxAction::PVFxAction;
  bool Run(PVSpan& span) override {
    if (!Target()) return false;
    pvFxTakeSelection(*Target(), span);
    return true;
  }
};

// Does nothing and succeeds, so that a list containing this verb goes on to its next command.
class UpdateBackgroundAction final : public PVFxAction {
public:
  using PVFxAction::PVFxAction;
  bool Run(PVSpan&) override { return true; }
};

// The definition is made in the constructor, while the command list is still being parsed, because
// command files built after it copy the variables at that time. This also lets a macros file
// define variables although its commands are never run. Run only repeats whether NAME and VALUE
// were both given; an empty VALUE counts as given.
class MacroAction final : public PVFxAction {
public:
  MacroAction(PVDocEditor* target, PVFxCommand& command, PVFxVariables& variables) : PVFxAction(target, command) {
    const PVWChar* name = Argument(u"NAME");
    const PVWChar* value = Argument(u"VALUE");
    valid_ = name && value;
    if (valid_) variables.Append(name, value);
  }
  bool Run(PVSpan&) override { return valid_; }
  bool CanRun(PVSpan&) override { return valid_; }

private:
  bool valid_ = false;
};

class SetAttributeAction final : public PVFxAction {
public:
  SetAttributeAction(PVDocEditor* target, PVFxCommand& command) : PVFxAction(target, command) {
    valid_ = Has(u"ELEMENT") && Has(u"NAME");
    const PVWChar* relation = Argument(u"REL");
    // Only the first letter of REL counts. No REL, "P" or "parent" search upward from the span;
    // another word, or an empty REL, searches the whole document.
    upward_ = !relation || *relation == u'P' || *relation == u'p';
  }

  bool Run(PVSpan& span) override {
    PVDocEditor* editor = Target();
    if (!valid_ || !editor) return false;
    const std::optional<PVInt16> type = pvFxElementType(*editor, Argument(u"ELEMENT"));
    PVNode* element = type ? Find(span.GetContainer(), *type) : nullptr;
    if (!element) return false;
    PVAttrSetArgs values;
    // The cast rests on Find, which returns only nodes that pvFxIsElementOf has accepted as
    // elements of the type.
    values.element = static_cast<PVElement*>(element);
    values.names.emplace_back(Argument(u"NAME"));
    const PVWChar* value = Argument(u"VALUE");
    // Names and values are parallel lists, so a missing VALUE still adds an entry, an empty one,
    // to match the name.
    values.values.emplace_back(value ? value : u"");
    return pvFxDispatchPointer(*editor, PVAttrOp::kCommandId, &values);
  }

private:
  // Upward, the starting node itself is tested before its ancestors, so the nearest match wins.
  // Otherwise the walk starts at the root and the first match in document order wins, wherever the
  // starting node is.
  PVNode* Find(PVNode* from, PVInt16 type) const {
    if (!from) return nullptr;
    if (upward_) {
      for (PVNode* n = from; n; n = n->GetParent())
        if (pvFxIsElementOf(n, type)) return n;
      return nullptr;
    }
    PVNode* root = from->GetRoot();
    for (PVNode* n = root; n; n = n->NextInSubtree(root))
      if (pvFxIsElementOf(n, type)) return n;
    return nullptr;
  }

  bool valid_ = false;
  bool upward_ = true;
};

class RemoveAllAction final : public PVFxAction {
public:
  RemoveAllAction(PVDocEditor* target, PVFxCommand& command) : PVFxAction(target, command) {
    // The type is looked up at build time so that CanRun can answer from it alone. Without a
    // target it stays empty, and both Run and CanRun refuse.
    if (target) type_ = pvFxElementType(*target, Argument(u"ELEMENT"));
  }

  // Each element of the type is deleted with its own command. One the
  // delete leaves in place is passed over with everything inside it, so
  // that the walk always ends.
  bool Run(PVSpan& span) override {
    PVDocEditor* editor = Target();
    if (!editor || !type_) return false;
    PVNode* container = span.GetContainer();
    PVNode* root = container ? container->GetRoot() : nullptr;
    std::set<const PVNode*> tried;
    // Each round searches from the root again, because the delete may have removed the node a
    // continued walk would start from. With a container missing, the root is null, the loop does
    // not start and Run still succeeds.
    while (PVNode* element = NextUntried(root, tried)) {
      // Entered before the delete, so that the element is passed over next time whatever the
      // delete did; this is why the dispatch's answer is not needed.
      tried.insert(element);
      pvFxSelectNode(*editor, element);
      pvFxDispatch(*editor, pvcmd::kDelete);
    }
    // The deletes moved the editor's selection, so the span is brought up to date for the next
    // command.
    pvFxTakeSelection(*editor, span);
    return true;
  }

  bool CanRun(PVSpan&) override { return type_.has_value(); }

private:
  PVNode* NextUntried(PVNode* root, const std::set<const PVNode*>& tried) const {
    PVNode* n = root;
    while (n) {
      // Tested before the type, since a tried element still in the tree would match again and be
      // returned forever.
      if (tried.count(n)) {
        n = n->NextAfterSubtreeWithin(root);
        continue;
      }
      if (pvFxIsElementOf(n, *type_)) return n;
      n = n->NextInSubtree(root);
    }
    return nullptr;
  }

  std::optional<PVInt16> type_;
};

}  // namespace

std::unique_ptr<PVFxAction> pvMakeFxSelectDropPoint(PVDocEditor* target, PVFxCommand& command, PVFxVariables&) {
  return std::make_unique<SelectDropPointAction>(target, command);
}

std::unique_ptr<PVFxAction> pvMakeFxUpdateBackground(PVDocEditor* target, PVFxCommand& command, PVFxVariables&) {
  return std::make_unique<UpdateBackgroundAction>(target, command);
}

std::unique_ptr<PVFxAction> pvMakeFxMacro(PVDocEditor* target, PVFxCommand& command, PVFxVariables& variables) {
  return std::make_unique<MacroAction>(target, command, variables);
}

std::unique_ptr<PVFxAction> pvMakeFxSetAttribute(PVDocEditor* target, PVFxCommand& command, PVFxVariables&) {
  return std::make_unique<SetAttributeAction>(target, command);
}

std::unique_ptr<PVFxAction> pvMakeFxRemoveAll(PVDocEditor* target, PVFxCommand& command, PVFxVariables&) {
  return std::make_unique<RemoveAllAction>(target, command);
}
