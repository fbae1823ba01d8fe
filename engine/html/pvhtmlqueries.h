#pragma once

#include "base/core/pvtypes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PVDocument;
class PVNode;

// Questions the HTML tools ask of a page. Element names are looked up in the
// document's document type (-1: not declared); attribute names are matched
// without regard to case, as HTML writes them either way.

PVInt16 pvHtmlElementId(const PVDocument& document, std::u16string_view name);
// The page's element of the lower-case name: XHTML's (or one named with the
// HTML prefix), else the upper-case name of an SGML page; -1 when neither.
class PVDocEditor;
PVInt16 pvPageElementId(const PVDocEditor& editor, std::u16string_view lowerName);
// An element whose type has the name (case ignored).
bool pvIsHtmlElementNamed(const PVDocument& document, const PVNode* node, std::u16string_view name);
// The node the selection covers when it covers exactly one, else the
// selection's container; null without a selection.
PVNode* pvSelectedNodeOrContainer(const PVDocEditor& editor);

// The ids of the inline elements A, IMG, BR, NOBR, WBR, EM, STRONG, CODE,
// SAMP, KBD, VAR, CITE, DFN, BLINK, TT, B, I, U, FONT, SUB, SUP that the
// document type declares, in this order.
std::vector<PVInt16> pvInlineElementIds(const PVDocument& document);
bool pvIsInlineElementId(const std::vector<PVInt16>& inlineIds, PVInt16 id);

// INPUT, TEXTAREA or SELECT.
bool pvIsFormField(const PVDocument& document, const PVNode* node);

// The value of an attribute of an element; none when it has none.
std::optional<std::u16string> pvHtmlAttribute(const PVDocument& document, const PVNode* node,
                                              std::u16string_view attribute);

// From the node up, the first DIV, H1 to H6, HR, P, TD or TH whose element
// type declares ALIGN; null when none.
PVNode* pvAlignedAncestor(const PVDocument& document, PVNode* node);

// Among the FONT elements around the selection, nearest first, the first
// non-empty value of the attribute; none when no FONT gives one.
std::optional<std::u16string> pvNearestFontAttribute(const PVDocEditor& editor, std::u16string_view attribute);

// The first element of the name in document order whose attribute has the
// value (case ignored); null when the name or the value is missing.
PVNode* pvFindElementWithValue(const PVDocument& document, std::u16string_view element,
                               std::u16string_view attribute, std::u16string_view value);
// The MAP named so, one leading "#" dropped.
PVNode* pvFindMapByName(const PVDocument& document, std::u16string_view name);
// The image's USEMAP without one leading "#".
std::optional<std::u16string> pvUsemapOf(const PVDocument& document, const PVNode* image);
bool pvHasIsmap(const PVDocument& document, const PVNode* image);

// The style sheets a page links to: n >= 0 restarts at the (n+1)-th LINK
// whose REL is "stylesheet", -1 goes on after the last one found, any other
// n resets the walk and gives none. The HREF comes back resolved against the
// base (the document's location). The walk is one for the process.
std::optional<std::u16string> pvNextStyleSheetLink(const PVDocument& document, std::u16string_view base, int n);
