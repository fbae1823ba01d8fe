#include "engine/dispatch/pvcommandline.h"

#include "base/pvrc/pvrc.h"
#include "platform/text/pvutf.h"

#include <cctype>
#include <cstring>

PVEarlyOptions pvPrescanOptions(int argc, char** argv) {
  PVEarlyOptions options;
  for (int index = 1; index < argc; ++index) {
    const char* word = argv[index];
    if (!word || word[0] != '-' || std::strlen(word) != 2) continue;
    switch (std::toupper(static_cast<unsigned char>(word[1]))) {
      case 'Q': options.quiet = true; break;
      case 'V': options.version = true; break;
      case 'R':
        if (index + 1 < argc && argv[index + 1]) options.settingsName = pvFromUtf8(argv[++index]);
        break;
      default: break;
    }
  }
  return options;
}

namespace {

// The letter of an option word that takes an argument, else 0.
char argumentOption(const char* word, const char* optionString) {
  if (!word || word[0] != '-' || std::strlen(word) != 2 || word[1] == ':') return 0;
  const char* letter = std::strchr(optionString, word[1]);
  return letter && letter[1] == ':' ? word[1] : 0;
}

}  // namespace

int pvCountOptionErrors(int argc, char** argv, const char* optionString) {
  int errors = 0;
  // An option that lacks its argument at the end is not handed to the reader:
  // the pre-scan ignored an -r there, any other is an error.
  if (argc > 1) {
    if (const char letter = argumentOption(argv[argc - 1], optionString)) {
      if (std::toupper(static_cast<unsigned char>(letter)) != 'R') ++errors;
      --argc;
    }
  }
  for (int letter; (letter = getrcopt(argc, argv, optionString)) != -1;) {
    switch (std::toupper(letter)) {
      case 'I':
      case 'N':
      case 'Q':
      case 'R':
      case 'V': break;
      default: ++errors;
    }
  }
  return errors;
}
