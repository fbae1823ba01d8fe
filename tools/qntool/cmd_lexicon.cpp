#include "proofing/writer/svlexiconwriter.h"
#include "tools/qntool/qntool.h"

#include <cstdio>
#include <cstring>
#include <string>

// lexicon build WORDS OUT [--common COMMON]: writes a lexicon file of the
// words of WORDS (one a line), with COMMON as its common-word list.
int qnLexiconCommand(int argc, char** argv) {
  if (argc < 3 || std::strcmp(argv[0], "build") != 0) {
    std::fprintf(stderr, "usage: qntool lexicon build WORDS OUT [--common COMMON]\n");
    return kExitUsage;
  }
  sv::SVLexiconWords words;
  if (!sv::svReadWordList(argv[1], words.main)) {
    std::fprintf(stderr, "qntool lexicon: cannot read %s\n", argv[1]);
    return kExitFatal;
  }
  for (int i = 3; i < argc; ++i) {
    if (std::strcmp(argv[i], "--common") == 0 && i + 1 < argc) {
      if (!sv::svReadWordList(argv[++i], words.common)) {
        std::fprintf(stderr, "qntool lexicon: cannot read %s\n", argv[i]);
        return kExitFatal;
      }
      continue;
    }
    std::fprintf(stderr, "usage: qntool lexicon build WORDS OUT [--common COMMON]\n");
    return kExitUsage;
  }
  std::string reason;
  if (!sv::svWriteLexicon(words, argv[2], reason)) {
    std::fprintf(stderr, "qntool lexicon: %s\n", reason.c_str());
    return kExitFatal;
  }
  return kExitClean;
}
