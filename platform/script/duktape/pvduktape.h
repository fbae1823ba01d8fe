#pragma once

#include "duktape.h"

/* What our build of Duktape adds to its interface. */
#if defined(__cplusplus)
extern "C" {
#endif

/* A heap made with a pointer to this as its user data asks `interrupted`,
   every few hundred thousand instructions, whether the running script must
   end; a nonzero answer throws "RangeError: execution timeout" at it. */
typedef struct PVDuktapeHeapHooks {
  int (*interrupted)(struct PVDuktapeHeapHooks *self);
} PVDuktapeHeapHooks;

/* While the compiler runs (from inside an error it creates): the byte offset
   of its current token in the source text; -1 outside compilation. */
long pvDuktapeCompileOffset(duk_context *ctx);

#if defined(__cplusplus)
}
#endif
