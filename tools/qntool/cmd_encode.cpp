#include "tools/qntool/qntool.h"

#include <cstdio>

int qnEncodeCommand(int, char**) {
  std::fprintf(stderr, "qntool: encode is not available yet\n");
  return kExitUsage;
}
