// Helpers of the revision-mark tests: texts of nodes, marks described in a
// line, documents read from markup text.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/streams/pvbytestream.h"
#include "model/nodes/pvcontentnode.h"
#include "model/document/pvdoctarget.h"
#include "model/document/pvdocument.h"
#include "model/revisions/pvrevisionmark.h"
#include "parser/builders/pvdocbuilder.h"
#include "platform/text/pvutf.h"

namespace revtest {

inline std::string narrow(std::u16string_view text) { return pvToUtf8(text); }

// The node's text; a child's placeholder shows as '#'.
inline std::string textOf(const PVNode* node) {
  auto* holder = static_cast<const PVContentNode*>(node);
  std::u16string text(holder->GetText() ? holder->GetText() : u"", holder->GetLength());
  for (char16_t& c : text)
    if (c == 0) c = u'#';
  return narrow(text);
}

// "I[5,7)alice D@3:bob:'w'" for the node's active marks.
inline std::string describe(const PVNode* node) {
  std::string out;
  const PVMarkList* list = PVMarkList::Of(node);
  for (PVRevisionMark* m = list ? list->FirstActive() : nullptr; m; m = PVMarkList::NextActive(m)) {
    if (!out.empty()) out += ' ';
    if (pvIsInsertionMark(m))
      out += "I[" + std::to_string(m->GetStart()) + "," + std::to_string(m->GetEnd()) + ")" + narrow(m->GetAuthor());
    else
      out += "D@" + std::to_string(m->GetStart()) + ":" + narrow(m->GetAuthor()) + ":'" +
             textOf(static_cast<PVDeletionMark*>(m)->GetHeld()->GetRoot()) + "'";
  }
  return out;
}

// Each document gets a path of its own: rules made from an internal subset
// are registered under the document's path.
inline void load(PVDocTarget& into, const std::string& text) {
  static int count = 0;
  const std::u16string path = u"revision" + pvFromUtf8(std::to_string(++count)) + u".xml";
  into.SetDocument(new PVDocument);
  PVByteStream stream;
  stream.WriteArray(text.data(), text.size());
  PVDocBuilder builder;
  ASSERT_TRUE(builder.ParseStream(into.GetDocument(), stream, path.c_str()));
}

}  // namespace revtest
