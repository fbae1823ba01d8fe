// The style elements of the selection: the element types that the enclosing
// elements may be turned into, from the document type's change lists, offered
// to the style list, to the style command and to the style event.
#include "engine/editor/pvdoceditor.h"

#include "base/commands/pvcommand.h"
#include "base/encoding/pvqname.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "engine/macros/pvenginemacros.h"
#include "engine/operations/pvstyleoffers.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvnode.h"
#include "model/doctype/pvvalidator.h"

#include <algorithm>
#include <memory>

namespace {

constexpr PVInt32 kCmdApplyStyle = 12;
// Carries the label as a string, while command 12 carries the name of the type.
constexpr PVInt32 kCmdStyleElementMacro = 472;
constexpr char16_t kStyleMacro[] = u"On_Style_Element";

PVEngineHost* engineHost() { return gEngine ? gEngine->GetHost() : nullptr; }

// The name of a type as offered: the local name beside its namespace for
// schema document types, the qualified name for the others.
struct OfferedName {
  std::u16string nameSpace;
  std::u16string name;
};

OfferedName offeredName(const PVDocType& doctype, PVInt16 id) {
  PVQName qname;
  doctype.ElementQName(qname, id);
  const bool schema = doctype.GetKind() == PVDocType::kSchema;
  // A schema type written x:para is offered as para beside its namespace; under the other kinds
  // the name stays x:para.
  return {qname.GetNamespace(), schema ? qname.GetLocalName() : qname.GetQualifiedName()};
}

// The offers of one element; false when a sink ended the walk.
class ElementOffers {
public:
  ElementOffers(PVDocEditor& editor, PVDocType& doctype, PVValidator& validator, PVNode& element)
      : editor_(editor), doctype_(doctype), validator_(validator), element_(element) {}

  // The element's own type is offered only together with another type, and in its listed place.
  // For the list own, A, B the own type is held back until A proves possible, giving own, A, B;
  // for A, own, B it follows A directly. If no other type is possible, nothing is offered. The
  // caller's first is set before the offer, so it holds even when the sink ends the walk there.
  bool Run(const std::vector<PVInt16>& list, std::u16string_view label, PVStyleOfferSink& sink, PVNode** first) {
    const PVInt16 own = element_.GetElementId();
    const bool elementOnly = editor_.IsBlankContent(&element_);
    for (PVInt16 type : list) {
      if (type == kPVNoElement) continue;
      if (type == own) {
        ownSeen_ = true;
        if (otherOffered_ && !ownOffered_ && !OfferOwn(label, sink)) return false;
        continue;
      }
      if (!MayBecome(type, elementOnly)) continue;
      if (first && !*first) *first = &element_;
      if (ownSeen_ && !ownOffered_ && !OfferOwn(label, sink)) return false;
      const OfferedName name = offeredName(doctype_, type);
      otherOffered_ = true;
      if (!sink.Offer(&element_, name.nameSpace, name.name, editor_.GetElementLabel(type, element_.GetParent())))
        return false;
    }
    return true;
  }

private:
  bool OfferOwn(std::u16string_view label, PVStyleOfferSink& sink) {
    ownOffered_ = true;
    const OfferedName name = offeredName(doctype_, element_.GetElementId());
    return sink.Offer(&element_, name.nameSpace, name.name, label);
  }

  // The element may be changed to the type, or, when it holds only
  // elements, the type may go in its place.
  bool MayBecome(PVInt16 type, bool elementOnly) {
    // Set anew for each type, because the second question below leaves the validator placed around
    // the element instead of inside it.
    validator_.SetPosition(PVSpan(&element_, 0, 0));
    if (validator_.CanChangeElementTo(type)) return true;
    if (!elementOnly || !element_.GetParent()) return false;
    PVSpan around(&element_, 0, 0);
    around.SelectNode();
    validator_.SetPosition(around);
    return validator_.CanInsertElement(type);
  }

  PVDocEditor& editor_;
  PVDocType& doctype_;
  PVValidator& validator_;
  PVNode& element_;
  // These three flags belong to one element's list; the walk makes a new ElementOffers for each
  // element, so they start out false.
  bool ownSeen_ = false;
  bool ownOffered_ = false;
  bool otherOffered_ = false;
};

}  // namespace

// ---- The sinks ----

bool PVStyleLabelCollector::Offer(PVNode*, std::u16string_view, std::u16string_view, std::u16string_view label) {
  // The view may refer to a string that lives only for this call, so the collector keeps its own
  // copy.
  labels_.emplace_back(label);
  return true;
}

bool PVStyleApplier::Offer(PVNode*, std::u16string_view nameSpace, std::u16string_view name,
                           std::u16string_view label) {
  if (label != label_) return true;
  PVCommand command(kCmdApplyStyle, nullptr);
  command.SetQName(PVQName(nameSpace, name));
  applied_ = pvDispatchCommand(editor_, command);
  // A refused command lets the walk go on, so an outer element offering the same label gets its
  // chance. After a success the walk must end, since the elements it is climbing may have been
  // replaced.
  return !applied_;
}

bool PVStyleEventRaiser::Offer(PVNode* element, std::u16string_view nameSpace, std::u16string_view name,
                               std::u16string_view label) {
  if (label != label_) return true;
  // Kept apart from ran_, so that FireStyleElementEvent can tell a label nobody offered from an
  // event that was raised and not handled.
  found_ = true;
  // The name as written at the element, read without declaring anything:
  // raising the event leaves the document as it is.
  std::u16string qualified;
  if (const PVDocType* doctype = editor_.GetDocType()) {
    const PVQName wanted = nameSpace.empty()
                               ? PVQName::FromQualified(name)
                               : PVQName::FromParts(nameSpace, PVQName::FromQualified(name).GetLocalName());
    // If the type is not found, the qualified name stays empty and the event is raised all the
    // same.
    if (const PVInt16 id = doctype->ElementIdByQName(wanted); id != kPVNoElement) {
      PVQName written;
      doctype->ElementQNameAt(written, id, element);
      qualified = written.GetQualifiedName();
    }
  }
  PVEngineHost* host = engineHost();
  ran_ = host && host->StyleElement(label_, qualified, nameSpace, name);
  return false;
}

// ---- The walk and its clients ----

void PVDocEditor::WalkStyleElements(const PVCaretPos* position, PVStyleOfferSink& sink, PVNode** first) {
  // Cleared before the early returns, so the caller reads null when there is no position or
  // document type.
  if (first) *first = nullptr;
  if (!position) position = GetSelection();
  PVDocType* doctype = GetDocType();
  if (!position || !doctype) return;
  // The questions are asked quietly: a refusal here is no user's request.
  std::unique_ptr<PVValidator> validator(GetValidator().Clone());
  validator->SetOwnerWindow(nullptr);
  for (PVNode* element = position->GetContainer(); element; element = element->GetParent()) {
    if (!element->IsElement()) continue;
    const std::vector<PVInt16>* list = doctype->FindChangeList(element);
    // An element takes part only if its change list names its own type as well; otherwise it is
    // passed over and the walk goes on to its parent.
    if (!list || std::find(list->begin(), list->end(), element->GetElementId()) == list->end()) continue;
    const std::u16string label = GetElementLabel(element->GetElementId(), element);
    if (label.empty()) continue;
    // A false answer ends the whole walk, outer elements included, not just this element's list.
    if (!ElementOffers(*this, *doctype, *validator, *element).Run(*list, label, sink, first)) return;
  }
}

// The current label is that of the innermost element that may become something else. Without one,
// the label of the block or container at the selection is the single entry, so the list is never
// empty, though that entry may be empty text.
std::vector<std::u16string> PVDocEditor::GetStyleElementNames(std::u16string* current) {
  PVStyleLabelCollector collector;
  PVNode* first = nullptr;
  WalkStyleElements(nullptr, collector, &first);
  std::vector<std::u16string>& labels = collector.Labels();
  std::u16string chosen;
  if (first) {
    chosen = GetElementLabel(first->GetElementId(), first);
  } else if (labels.empty()) {
    chosen = GetNodeElementLabel(FindBlockOrContainer(nullptr)).value_or(u"");
    labels.push_back(chosen);
  }
  if (current) *current = chosen;
  // labels is a reference into the collector, so without the explicit move the whole list would be
  // copied.
  return std::move(labels);
}

bool PVDocEditor::ApplyStyleElement(const PVWChar* label) {
  if (!label) return false;
  // With the macro present the request goes out as a command; without it the walk applies the
  // style directly. PVStyleElementOperation calls ApplyStyleElementByWalk for its own part, which
  // sends no command 472 and so cannot lead back to it.
  if (HasStyleElementMacro()) {
    PVCommand command(kCmdStyleElementMacro, nullptr);
    command.SetString(label);
    return pvDispatchCommand(*this, command);
  }
  return ApplyStyleElementByWalk(label);
}

bool PVDocEditor::ApplyStyleElementByWalk(const PVWChar* label) {
  if (!label) return false;
  PVStyleApplier applier(*this, label);
  WalkStyleElements(nullptr, applier, nullptr);
  // False when no offer had the label, and also when each matching command was refused.
  return applier.Applied();
}

bool PVDocEditor::HasStyleElementMacro() { return pvHasMacro(kStyleMacro, this); }

bool PVDocEditor::FireStyleElementEvent(const PVWChar* label) {
  const std::u16string text = label ? label : u"";
  PVStyleEventRaiser raiser(*this, text);
  WalkStyleElements(nullptr, raiser, nullptr);
  // Once an offer matched, its result is final, even if false. Only a label that matched nothing
  // is passed to the host by itself, with empty names; a null label counts as empty text.
  if (raiser.Found()) return raiser.Ran();
  PVEngineHost* host = engineHost();
  return host && host->StyleElement(text, u"", u"", u"");
}

// Gives the innermost element with a type to change to, the same one whose label
// GetStyleElementNames reports as current; a null position means the selection.
PVNode* PVDocEditor::GetStyleElement(const PVCaretPos* position) {
  PVStyleFirstFinder finder;
  WalkStyleElements(position, finder, nullptr);
  return finder.First() ? finder.First() : FindBlockOrContainer(position);
}

std::optional<std::u16string> PVDocEditor::GetStyleElementLabel() { return GetNodeElementLabel(GetStyleElement(nullptr)); }

std::optional<std::u16string> PVDocEditor::GetNodeElementLabel(const PVNode* node) const {
  // No value means there was no node, which callers can tell from a node whose label is empty.
  if (!node) return std::nullopt;
  return GetElementLabel(node->GetElementId(), node);
}
