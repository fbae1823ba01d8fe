// pvjninatives: prints the bridge's table of natives, one "CLASS NAME
// SIGNATURE EXPORT" line each, for the test that holds it against the
// compiled Java classes and the library's exports.
#include "javabridge/natives/pvnativetable.h"

#include <cstdio>

#define PV_STRINGIFY(x) #x
#define PV_EXPORT_NAME(cls, name) PV_STRINGIFY(Java_com_pv_types_##cls##__1##name)
#define PV_PRINT_NATIVE(cls, name, signature, result, parameters) \
  std::printf("%s _%s %s %s\n", #cls, #name, signature, PV_EXPORT_NAME(cls, name));

int main() {
  PV_JNI_NATIVES(PV_PRINT_NATIVE)
  return 0;
}
