// PV.FX.HTML and PV.FX.SURROUND: markup put in at the drop point or at an
// element's start or end, and markup around the selection.
#include "assets/access/pvfxfiles.h"
#include "assets/drop/pvfxaction.h"
#include "assets/drop/pvfxactions.h"
#include "assets/drop/pvfxcommand.h"
#include "assets/drop/pvfxeditorsteps.h"
#include "assets/drop/pvfxreadroots.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/clipboard/pvmarkupfragments.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditcommands.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"

#include <optional>
#include <string>

namespace {

// The element of the type around the node (the node included), else the
// first in document order from the root.
PVNode* findElement(PVNode* from, PVInt16 type) {
  if (!from) return nullptr;
  for (PVNode* n = from; n; n = n->GetParent())
    if (pvFxIsElementOf(n, type)) return n;
  PVNode* root = from->GetRoot();
  for (PVNode* n = root; n; n = n->NextInSubtree(root))
    if (pvFxIsElementOf(n, type)) return n;
  return nullptr;
}

class HtmlAction final : public PVFxAction {
public:
  HtmlAction(PVDocEditor* target, PVFxCommand& command, const PVFxVariables& variables) : PVFxAction(target, command) {
    ReadMarkup(variables);
    legalDrop_ = Has(u"LEGALDROPCURSOR");
    leaveSelected_ = Has(u"LEAVESELECTED");
    atEnd_ = Has(u"LOCATION") && !startsWithS(Argument(u"LOCATION"));
    if (!target) return;
    if (markup_) fragment_ = pvParseMarkupFragment(*markup_, *target);
    if (Has(u"ELEMENT")) element_ = pvFxElementType(*target, Argument(u"ELEMENT"));
    if (element_) foundAtBuild_ = PositionAt(selectionContainer()).has_value();
    if (const PVWChar* id = Argument(u"ID"); id && *id) satisfied_ = target->GetElementById(id) != nullptr;
  }

  bool Run(PVSpan& span) override {
    PVDocEditor* editor = Target();
    if (!editor) return false;
    if (satisfied_) {
      editor->SelectSpan(span);
      return true;
    }
    if (!element_) return Insert(span);
    if (!foundAtBuild_) return false;
    std::optional<PVSpan> position = PositionAt(selectionContainer());
    const bool inserted = position && Insert(*position);
    editor->SelectSpan(span);
    return inserted;
  }

  bool CanRun(PVSpan& span) override {
    if (satisfied_) return true;
    if (legalDrop_) return true;
    if (!Target()) return false;
    if (!element_) return pvCanInsertMarkupFragment(fragment_.get(), *Target(), span);
    if (!foundAtBuild_) return false;
    const std::optional<PVSpan> position = PositionAt(selectionContainer());
    return position && pvCanInsertMarkupFragment(fragment_.get(), *Target(), *position);
  }

private:
  static bool startsWithS(const PVWChar* text) { return text && (*text == u'S' || *text == u's'); }

  void ReadMarkup(const PVFxVariables& variables) {
    if (const PVWChar* source = Argument(u"SRC"); source && *source) {
      if (pvFxMayRead(source, variables))
        markup_ = pvFxOpenTextFile(source);
      else
        pvFxReportMissingFile(source);
    }
    if (!markup_)
      if (const PVWChar* html = Argument(u"HTML")) markup_ = std::u16string(html);
  }

  PVNode* selectionContainer() const {
    const PVCaretPos* selection = Target()->GetSelection();
    return selection ? selection->GetContainer() : nullptr;
  }

  // Inside the element found: at the start of its content, or at its end.
  std::optional<PVSpan> PositionAt(PVNode* from) const {
    PVNode* element = findElement(from, *element_);
    if (!element) return std::nullopt;
    std::optional<PVSpan> position(std::in_place, element, 0, 0);
    if (atEnd_) {
      position->SelectContents(element);
      position->Collapse(true);
    }
    return position;
  }

  bool Insert(PVSpan& at) { return markup_ && pvInsertMarkupFragment(*markup_, *Target(), at, leaveSelected_); }

  std::optional<std::u16string> markup_;
  std::unique_ptr<PVDocument> fragment_;  // for the insertion test only
  std::optional<PVInt16> element_;
  bool legalDrop_ = false;
  bool leaveSelected_ = false;
  bool atEnd_ = false;
  bool foundAtBuild_ = false;
  bool satisfied_ = false;  // an element with the ID is there already
};

class SurroundAction final : public PVFxAction {
public:
  SurroundAction(PVDocEditor* target, PVFxCommand& command) : PVFxAction(target, command) {
    const PVWChar* before = Argument(u"BEFORE");
    const PVWChar* after = Argument(u"AFTER");
    if (!target || !before || !after) return;
    const PVCaretPos* selection = target->GetSelection();
    text_ = std::u16string(before) + (selection ? target->GetRangeMarkup(*selection) : std::u16string()) + after;
  }

  bool Run(PVSpan& span) override {
    PVDocEditor* editor = Target();
    if (!editor || !text_) return false;
    // A caret has nothing to replace: deleting there would take the next character.
    const PVCaretPos* selection = editor->GetSelection();
    if (selection && !selection->IsCollapsed() && !pvFxDispatch(*editor, pvcmd::kDelete)) return false;
    const bool pasted =
        pvFxDispatch(*editor, Has(u"LEAVESELECTED") ? pvcmd::kPasteStringInPlace : pvcmd::kPasteString, text_->c_str());
    if (pasted) pvFxTakeSelection(*editor, span);
    return pasted;
  }

private:
  std::optional<std::u16string> text_;
};

}  // namespace

std::unique_ptr<PVFxAction> pvMakeFxHtml(PVDocEditor* target, PVFxCommand& command, PVFxVariables& variables) {
  return std::make_unique<HtmlAction>(target, command, variables);
}

std::unique_ptr<PVFxAction> pvMakeFxSurround(PVDocEditor* target, PVFxCommand& command, PVFxVariables&) {
  return std::make_unique<SurroundAction>(target, command);
}
