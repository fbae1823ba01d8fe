#pragma once

#include "automation/pvautomationobject.h"
#include "base/core/pvtypes.h"

#include <optional>
#include <string>
#include <string_view>

class PVDocEditor;
class PVNode;
class PVQName;
class PVSpan;

// The queries of the Selection's names, attributes, states and permission
// members over an editor and a span (the editor's selection for the
// Selection object, a stored span for a Range). They read the model and ask
// the editor; none of them builds a command.

// The name the document type gives the node: for an element its element
// name, as "{uri}local" (or "{}local") when universal; none without a
// document type.
std::optional<std::u16string> pvNodeTypeName(const PVDocEditor& editor, const PVNode* node, bool universal);
// The node that many levels above the span's container (0: the container);
// null when the walk passes the top or ends on the document root.
PVNode* pvContainerAncestor(const PVSpan& span, LONG levels);
// The nearest element at or above the node whose name is the name: its
// qualified name when it has one, else its namespace and local name.
PVNode* pvFindAncestorNamed(const PVDocEditor& editor, PVNode* node, const PVQName& name);

// The attribute's value on the element when it holds attributes and the
// value is not empty.
std::optional<std::u16string> pvAttributeValue(const PVDocEditor& editor, const PVNode* element, const PVQName& name);
// Command 463 for the element: the value, or none to remove the attribute.
void pvSendAttributeValue(PVDocEditor& editor, PVNode* element, const PVQName& name, std::u16string_view value);
// elementAttribute: the SkipNum+1-th element of the name from the span's
// container up; its attribute's value read (get) or sent (put, value given).
// The failures are the automation errors of this member.
HRESULT pvElementAttribute(PVDocEditor& editor, const PVSpan& span, const PVQName& attribute,
                           const PVQName& element, LONG skip, const std::u16string* put,
                           std::optional<std::u16string>& got);

// Whether the span is valid where it stands: an insertion point always is,
// a range when its markup checks against the document type, quietly and
// leaving the document's messages as they were. The plain-text view fails.
HRESULT pvIsValidSpan(PVDocEditor& editor, const PVSpan& span, bool& valid);
// Whether the markup may be pasted over the span. Pasted text is never run,
// so a script-language marker in it is text like any other.
bool pvCanPasteAt(PVDocEditor& editor, const PVSpan& span, std::u16string_view markup);

// The element-name permission questions.
enum class PVElementQuestion { kInsert, kChange, kSurround, kSplit };
// True only when the editor answers 2; a name that does not resolve (and an
// empty one, except for a split into the same type) gives false. E_FAIL
// without text when a failure escapes.
HRESULT pvCanElement(PVDocEditor& editor, const PVSpan& span, PVElementQuestion question, const PVQName& name,
                     bool& allowed);

// The container's own states and those inherited from its ancestors.
bool pvIsInCollapsedTags(const PVNode* node);
bool pvIsInHidden(const PVNode* node);
