// Typing speed: 1,000 characters typed one by one, as keys, into a
// paragraph in the middle of a generated DocBook book of about 10 MB, with
// the editor's typing run. The run must cost less than one `xmllint
// --noout` of the same file (its DTD loaded for the entities) in the same
// run, the ratio printed, so that no keystroke walks the whole document.
// Exits 1 when the mark is missed.
//
//   bench_typing [--mb N] [--runs N]
#include "bench/common/benchbook.h"

#include "base/commands/pvcommand.h"
#include "base/memory/pvheap.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

namespace {

constexpr int kKeys = 1000;

// The paragraph nearest the middle of the document, in document order.
PVNode* middleParagraph(PVDocument& document) {
  PVNode* root = document.GetRoot();
  std::vector<PVNode*> paragraphs;
  for (PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root)) {
    PVWChar* name = document.GetElementName(n);
    if (name && std::u16string_view(name) == u"para" && n->GetLength() > 0) paragraphs.push_back(n);
    pvFree(name);
  }
  return paragraphs.empty() ? nullptr : paragraphs[paragraphs.size() / 2];
}

// The seconds the keys took, negative when one was refused.
double typeKeys(PVDocEditor& editor, PVNode* paragraph) {
  editor.SetSelection(PVCaretPos(PVSpan(paragraph, 0, 0), &editor, false));
  const BenchClock::time_point start = BenchClock::now();
  for (int k = 0; k < kKeys; ++k) {
    PVCommand key(PVCommand::kTypedCharacter, nullptr);
    key.SetChar(k % 10 == 9 ? u' ' : PVWChar(u'a' + k % 26));
    if (!pvDispatchCommand(editor, key)) return -1;
  }
  editor.EndTypingRun();
  return benchSecondsSince(start);
}

}  // namespace

int main(int argc, char** argv) {
  BenchArguments arguments;
  if (!benchReadArguments(argc, argv, "bench_typing", &arguments)) return 64;
  if (!benchStart("bench_typing")) return 2;
  const BenchBook book("bench_typing", arguments.megabytes);
  if (!book.IsWritten()) return 2;
  double parseSeconds = 0;
  std::unique_ptr<PVDocument> document = book.Parse(&parseSeconds);
  if (!document) return 2;
  PVDocEditor editor;
  editor.SetDocument(document.release());
  PVNode* paragraph = middleParagraph(*editor.GetDocument());
  if (!paragraph) return 2;

  double best = -1;
  double bestPeer = -1;
  for (int run = 0; run < arguments.runs; ++run) {
    const double typed = typeKeys(editor, paragraph);
    if (typed < 0) {
      std::fprintf(stderr, "bench_typing: a key was refused\n");
      return 2;
    }
    if (best < 0 || typed < best) best = typed;
    const double peer = benchRunProgram({"xmllint", "--noout", "--loaddtd", "--huge", book.GetPath()});
    if (peer > 0 && (bestPeer < 0 || peer < bestPeer)) bestPeer = peer;
  }
  std::printf("typing %d keys: %.4f s (%.1f us a key)\n", kKeys, best, best * 1e6 / kKeys);
  if (bestPeer < 0) {
    std::printf("xmllint --noout could not be run\n");
    return 0;
  }
  std::printf("xmllint --noout: %.3f s\n", bestPeer);
  std::printf("time ratio (typing / xmllint): %.3f (target below 1)\n", best / bestPeer);
  return best < bestPeer ? 0 : 1;
}
