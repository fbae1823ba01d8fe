#include "tools/qntool/qntool.h"

#include <cstdio>

int qnConfigCommand(int, char**) {
  std::fprintf(stderr, "qntool: config is not available yet\n");
  return kExitUsage;
}
