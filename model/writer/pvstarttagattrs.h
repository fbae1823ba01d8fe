#pragma once

#include "base/core/pvtypes.h"

#include <functional>
#include <string>
#include <string_view>

class PVElement;
class PVDocType;

// How attribute values are written into markup.
struct PVAttrTextOptions {
  bool xml = true;            // XML names a double quote &quot;, SGML &#34;
  PVInt32 encodingCode = 4;   // characters this output code cannot carry become references
};

// Every attribute of an element in start-tag order, with its qualified name
// and its stored value: the extra attributes (namespace declarations, XML
// Schema instance and vendor attributes) keep the place they had among the
// start tag's attributes, the declared ones fill the other places in their
// order. Prefixes come from PVNode::PrefixFor, which may declare one.
void pvForEachStartTagAttr(PVElement& element, PVDocType* doctype,
                           const std::function<void(std::u16string_view name, const PVWChar* value)>& fn);

// The attributes of an element as its start tag writes them: the extra
// attributes (namespace declarations, XML Schema instance and vendor
// attributes) keep the place they had among the start tag's attributes, the
// declared ones fill the other places in their order. Each is name="value"
// with the value as stored (the start tag's literal, references unexpanded),
// between apostrophes when it holds a double quote; characters the output
// encoding cannot carry become character references. Separated by one space;
// empty for none.
std::u16string pvStartTagAttrText(PVElement& element, PVDocType* doctype,
                                  const PVAttrTextOptions& options);

// Appends one stored attribute value between its quotes, as above.
void pvAppendQuotedAttrValue(std::u16string& out, const PVWChar* value,
                             const PVAttrTextOptions& options);
