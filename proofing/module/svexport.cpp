// The library's one export.
#include "proofing/speller/svspeller.h"

extern "C" __attribute__((visibility("default"))) void SP_RQHandler(void* block) { sv::svHandleRequest(block); }
