#pragma once

#include "duktape.h"

/* What our build of Duktape adds to its interface. */
#if defined(__cplusplus)
extern "C" {
#endif

/* A heap made with a pointer to this as its user data asks `interrupted`,
   every few hundred thousand instructions and every 65536 steps of
   Duktape's own built-in calls (a regexp's match, a property read), whether
   the running script must end; a nonzero answer throws "RangeError:
   execution timeout" at it. */
typedef struct PVDuktapeHeapHooks {
  int (*interrupted)(struct PVDuktapeHeapHooks *self);
} PVDuktapeHeapHooks;

/* An object of the host is a Proxy over a native function (so that calling
   it reaches the object's default member) of this magic: typeof answers
   "object" for it, as for any other object. */
#define PV_DUKTAPE_HOST_OBJECT_MAGIC 0x4F42
int pvDuktapeIsHostObject(void *object);

/* While the compiler runs (from inside an error it creates): the byte offset
   of its current token in the source text; -1 outside compilation. */
long pvDuktapeCompileOffset(duk_context *ctx);

/* An object's own data property, past any Proxy handler (which the Proxy
   itself holds when it is the global object: declarations are made on it).
   Get pushes the value and answers 1; put replaces an existing value and
   answers 1; both answer 0 when the object has no such own data property. */
int pvDuktapeGetOwnRaw(duk_context *ctx, duk_idx_t obj, duk_idx_t key);
int pvDuktapePutOwnRaw(duk_context *ctx, duk_idx_t obj, duk_idx_t key, duk_idx_t value);

#if defined(__cplusplus)
}
#endif
