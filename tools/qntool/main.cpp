// qntool: the command-line driver over Quenta's core, used by tests,
// benchmarks and batch checks.
#include "tools/qntool/qntool.h"

#include "parser/input/pvprocessstart.h"
#include "resources/pvresources.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

struct Subcommand {
  std::string_view name;
  int (*run)(int argc, char** argv);
  std::string_view usage;
};

constexpr Subcommand kSubcommands[] = {
    {"config", qnConfigCommand, "config [-pvconfig FILES] [-pvtrace N] NAME...   print configuration values"},
    {"encode", qnEncodeCommand, "encode --from ENC --to CODE IN OUT   re-encode a text file"},
    {"parse", qnParseCommand, "parse [--no-validate] [--fragment] [--catalog FILE]... FILE   print the parser's messages"},
    {"events", qnEventsCommand, "events [--esis] [--no-validate] [--fragment] [--catalog FILE]... FILE   print the parser's event log"},
    {"resolve", qnResolveCommand, "resolve [--catalog FILE]... (--public ID | --system ID)...   print the files identifiers resolve to"},
    {"dtd", qnDtdCommand, "dtd [--decl FILE] [--catalog FILE]... DTD   read a DTD on its own and print the parser's messages"},
    {"rules", qnRulesCommand, "rules compile DTD [-o OUT] [--decl DECL] [--catalog FILE]... | rules dump RULES   compile a DTD, dump compiled rules"},
    {"style", qnStyleCommand, "style FILE [--css SHEET]... [--dpi N] [--catalog FILE]...   print the computed style of every element; style normalize SHEET prints the sheet as the style sheet editor writes it"},
    {"layout", qnLayoutCommand, "layout FILE [--width PIXELS] [--view normal|tags] [--css SHEET]... [--catalog FILE]...   print the layout's box tree"},
    {"edit", qnEditCommand, "edit FILE SCRIPT [-o OUT] [--catalog FILE]...   apply editing steps to a document and write it back"},
    {"pretty", qnPrettyCommand, "pretty FILE [--ctm CUSTOMIZATION] [--indent N] [--width N] [-o OUT] [--catalog FILE]...   write a document re-formatted as saving does"},
    {"typelib", qnTypelibCommand, "typelib   print the automation type library: interfaces, members, classes, enumerations"},
    {"script", qnScriptCommand, "script [--lang JScript|VBScript] [--editor] (-e TEXT | SCRIPT)   run a script with the named item Host (Host.Echo writes a line)"},
    {"dispatch", qnDispatchCommand, "dispatch FILE SCRIPT [-o OUT] [--record] [--catalog FILE]...   run lines of OBJECT.Member ARG... on the document's automation objects"},
    {"register", qnRegisterCommand, "register LIB   run an in-process server's registration into the class registry"},
    {"unregister", qnUnregisterCommand, "unregister LIB   remove an in-process server's registration from the class registry"},
    {"assets", qnAssetsCommand, "assets items DIR [--root ASSETS] | assets insert DIR (FILE | --text TEXT) [--root ASSETS]   print an asset folder's items, add one"},
    {"fx", qnFxCommand, "fx parse TEXT [--drag-only] | fx run FILE TEXT [--at ELEMENT] [--end] [--untitled] [--undo] [-o OUT] [--catalog FILE]...   read asset drop-command text, run it on a document"},
    {"lexicon", qnLexiconCommand, "lexicon build WORDS OUT [--common COMMON]   write a speller lexicon of a word list"},
    {"form", qnFormCommand, "form dump FILE | form roundtrip FILE OUT | form new OUT [TITLE WIDTH HEIGHT] | form add FILE OUT CLASS NAME LEFT TOP RIGHT BOTTOM [MEMBER=VALUE ...] | form record CLASS FILE [--rewrite OUT]   print a .qft form file's frame, view settings and objects, write it again, write a new empty form or the form with one object more (its script members set); print a form object's stored record field by field, write it back"},
    {"roundtrip", qnRoundtripCommand, "roundtrip IN OUT [--encoding CODE] [--catalog FILE]...   read a document into the tree and write it back"},
};

int usage() {
  std::fprintf(stderr, "usage: qntool COMMAND [ARGS]\n");
  for (const Subcommand& c : kSubcommands)
    std::fprintf(stderr, "  qntool %.*s\n", static_cast<int>(c.usage.size()), c.usage.data());
  return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  if (!pvLoadDefaultResourceCatalog()) {
    std::fprintf(stderr, "qntool: the message catalog messages.txt was not found\n");
    return kExitFatal;
  }
  pvStartProcess();
  for (const Subcommand& c : kSubcommands)
    if (c.name == argv[1]) return c.run(argc - 2, argv + 2);
  std::fprintf(stderr, "qntool: unknown command '%s'\n", argv[1]);
  return usage();
}
