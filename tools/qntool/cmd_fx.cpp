// qntool fx: asset drop-command text read into commands, and run on a
// document as the drop of an asset runs it.
//   fx parse TEXT [--drag-only]   prints each command and its arguments as read
//   fx run FILE TEXT [--at ELEMENT] [--end] [--untitled] [--undo] [-o OUT] [--catalog FILE]...
// run puts the drop point at the start (or with --end the end) of the first
// ELEMENT's content, runs the text as command 72 and prints the result and
// the change count and the selection (CanRun's answer first); --undo then
// undoes once and prints them again.
#include "tools/qntool/qntool.h"

#include "assets/drop/pvfxcommand.h"
#include "assets/drop/pvfxcontext.h"
#include "assets/drop/pvfxdrop.h"
#include "base/commands/pvcommand.h"
#include "base/pvrc/pvrc.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnode.h"
#include "platform/text/pvutf.h"
#include "tools/qntool/catalogoption.h"
#include "tools/qntool/tooldocsite.h"
#include "tools/qntool/tooldocument.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr PVUInt16 kUsage = 63003;
constexpr PVUInt16 kUnreadable = 63004;
constexpr PVUInt16 kNoElement = 63005;
constexpr PVInt32 kUndo = 57643;

void printCommands(const PVFxContext& context) {
  for (const auto& command : context.Commands()) {
    std::printf("%s\n", pvToUtf8(command->GetName() ? command->GetName() : u"").c_str());
    const PVFxVariables& arguments = command->Arguments();
    for (PVInt32 i = 0; i < arguments.Count(); ++i) {
      const PVStringPair* pair = arguments.ItemAt(i);
      std::printf("  %s%s%s\n", pvToUtf8(pair->GetName()).c_str(), pair->HasValue() ? "=" : "",
                  pvToUtf8(pair->GetValue()).c_str());
    }
  }
}

int parse(int argc, char** argv) {
  const char* text = nullptr;
  bool dragOnly = false;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--drag-only") dragOnly = true;
    else if (!text) text = argv[i];
    else return qnPrintMessage(kUsage), kExitUsage;
  }
  if (!text) return qnPrintMessage(kUsage), kExitUsage;
  PVFxContext context;
  const bool read = context.Parse(pvFromUtf8(text), nullptr, dragOnly);
  printCommands(context);
  return read ? kExitClean : kExitInputErrors;
}

PVNode* firstElement(PVDocEditor& editor, const std::u16string& name) {
  PVDocType* doctype = editor.GetDocType();
  const PVInt16 type = doctype ? doctype->ElementIdByName(name.c_str()) : kPVNoElement;
  PVNode* root = editor.GetDocument()->GetRoot();
  for (PVNode* n = root; n; n = n->NextInSubtree(root))
    if (n->IsElement() && n->GetElementId() == type) return n;
  return nullptr;
}

// The step's result, the change count and the selection: its container's
// element name (or the node kind) and offsets.
void printState(const char* step, bool result, PVDocEditor& editor) {
  std::string at = "none";
  if (const PVCaretPos* selection = editor.GetSelection(); selection && selection->GetContainer()) {
    const PVNode* container = selection->GetContainer();
    const PVDocType* doctype = editor.GetDocType();
    const PVWChar* name = doctype && container->IsElement() ? doctype->ElementName(container->GetElementId()) : nullptr;
    at = (name ? pvToUtf8(name) : "#" + std::to_string(int(container->GetKind()))) + " " +
         std::to_string(selection->GetStart()) + "-" + std::to_string(selection->GetEnd());
  }
  std::printf("%s %s changes %d at %s\n", step, result ? "true" : "false", int(editor.GetChangeCount()), at.c_str());
}

struct RunOptions {
  const char* file = nullptr;
  const char* text = nullptr;
  const char* out = nullptr;
  const char* at = nullptr;
  bool atEnd = false;
  bool untitled = false;
  bool undo = false;
};

int run(const RunOptions& options) {
  QnToolDocument document("fx", options.out);
  if (!document.Open(options.file, kUnreadable)) return kExitFatal;
  PVDocEditor& editor = document.Editor();
  if (options.at) {
    PVNode* element = firstElement(editor, pvFromUtf8(options.at));
    if (!element) return qnPrintMessage(kNoElement, options.at), kExitInputErrors;
    PVSpan caret(element, 0, 0);
    if (options.atEnd) {
      caret.SelectContents(element);
      caret.Collapse(true);
    }
    editor.SelectSpan(caret);
  }
  if (options.untitled) editor.SetSource(u"");
  PVFxContext context;
  const bool read = context.Parse(pvFromUtf8(options.text), &editor, false);
  std::printf("can-run %s\n", context.CanRun(nullptr) ? "true" : "false");
  const bool ran = read && pvRunFxContext(editor, context, nullptr);
  printState("run", ran, editor);
  if (options.undo) {
    PVCommand undo(kUndo, nullptr);
    printState("undo", pvDispatchCommand(editor, undo), editor);
  }
  return document.WriteOut() ? kExitClean : kExitFatal;
}

int runCommand(int argc, char** argv) {
  RunOptions options;
  QnCatalogOptions catalogs;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (const int taken = catalogs.Take(i, argc, argv)) {
      if (taken > 0) continue;
      return qnPrintMessage(kUsage), kExitUsage;
    }
    if (arg == "-o" && i + 1 < argc) options.out = argv[++i];
    else if (arg == "--at" && i + 1 < argc) options.at = argv[++i];
    else if (arg == "--end") options.atEnd = true;
    else if (arg == "--untitled") options.untitled = true;
    else if (arg == "--undo") options.undo = true;
    else if (arg.starts_with("-")) return qnPrintMessage(kUsage), kExitUsage;
    else if (!options.file) options.file = argv[i];
    else if (!options.text) options.text = argv[i];
    else return qnPrintMessage(kUsage), kExitUsage;
  }
  if (!options.text) return qnPrintMessage(kUsage), kExitUsage;
  if (!catalogs.Apply()) return kExitFatal;
  return run(options);
}

}  // namespace

int qnFxCommand(int argc, char** argv) {
  qnStartConfig(argc, argv);
  if (argc < 1) return qnPrintMessage(kUsage), kExitUsage;
  const std::string_view sub = argv[0];
  if (sub == "parse") return parse(argc - 1, argv + 1);
  if (sub == "run") return runCommand(argc - 1, argv + 1);
  return qnPrintMessage(kUsage), kExitUsage;
}
