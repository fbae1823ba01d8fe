// A language module that wants no context memory: its open answers 0 when
// the memory address it receives is null, 30 otherwise.
#include "proofing/speller/svrequestblock.h"

extern "C" __attribute__((visibility("default"))) void SV10LD_RQHandler(void* request) {
  namespace block = sv::block;
  switch (block::u16(request, 0)) {
    case 0:
      block::set16(request, 0, 0);
      block::set16(request, 2, 0);
      return;
    case 1: block::set16(request, 0, block::u32(request, 2) == 0 ? 0 : 30); return;
    case 3: block::set16(request, 0, 0); return;
    default: block::set16(request, 0, 8);
  }
}
