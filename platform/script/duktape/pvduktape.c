/* Duktape's own single-file source, built with our configuration header
   (see CMakeLists.txt), and the two functions our configuration names. */
#include "duktape.c"
#include "platform/script/duktape/pvduktape.h"

int pvDuktapeExecTimeoutCheck(void *udata) {
  PVDuktapeHeapHooks *hooks = (PVDuktapeHeapHooks *) udata;
  return hooks && hooks->interrupted ? hooks->interrupted(hooks) : 0;
}

/* Whether an error thrown now reaches a catchpoint through Duktape's own C
   code only: in a compiled function, or in one of Duktape's built-ins. Not
   in a native function of ours (C++, whose frames a longjmp would skip), and
   not outside every protected call (where it would be fatal). */
static int pvDuktapeThrowsSafely(duk_hthread *thr) {
  duk_activation *act = thr->callstack_curr;
  duk_hobject *func;
  size_t i;
  if (thr->heap->lj.jmpbuf_ptr == NULL || act == NULL) return 0;
  func = DUK_ACT_GET_FUNC(act);
  if (func == NULL) return 0;
  if (DUK_HOBJECT_IS_COMPFUNC(func)) return 1;
  if (!DUK_HOBJECT_IS_NATFUNC(func)) return 0;
  for (i = 0; i < sizeof(duk_bi_native_functions) / sizeof(duk_bi_native_functions[0]); i++) {
    if (((duk_hnatfunc *) func)->func == duk_bi_native_functions[i]) return 1;
  }
  return 0;
}

/* Every 65536th step of a built-in call asks the check: a few times a
   millisecond, at no cost a step can tell. */
int pvDuktapeNativeStep(void *thread) {
  static _Thread_local unsigned steps;
  duk_hthread *thr = (duk_hthread *) thread;
  if ((++steps & 0xFFFFu) != 0) return 0;
  if (!pvDuktapeThrowsSafely(thr)) return 0;
  return pvDuktapeExecTimeoutCheck(thr->heap->heap_udata);
}

long pvDuktapeCompileOffset(duk_context *ctx) {
  duk_hthread *thr = (duk_hthread *) ctx;
  if (thr == NULL || thr->compile_ctx == NULL) return -1;
  return (long) thr->compile_ctx->curr_token.start_offset;
}

/* The global object of a heap may be a Proxy (see pvduktape.h): declarations
   land on the Proxy's own properties, which its handler reads through these. */
static duk_tval *pvDuktapeOwnSlot(duk_hthread *thr, duk_idx_t obj, duk_idx_t key) {
  duk_hobject *h = duk_get_hobject(thr, obj);
  duk_hstring *k = duk_get_hstring(thr, key);
  if (h == NULL || k == NULL) return NULL;
  return duk_hobject_find_entry_tval_ptr(thr->heap, h, k);
}

int pvDuktapeGetOwnRaw(duk_context *ctx, duk_idx_t obj, duk_idx_t key) {
  duk_hthread *thr = (duk_hthread *) ctx;
  duk_tval *slot = pvDuktapeOwnSlot(thr, obj, key);
  if (slot == NULL) return 0;
  duk_push_tval(thr, slot);
  return 1;
}

int pvDuktapePutOwnRaw(duk_context *ctx, duk_idx_t obj, duk_idx_t key, duk_idx_t value) {
  duk_hthread *thr = (duk_hthread *) ctx;
  duk_tval *slot = pvDuktapeOwnSlot(thr, obj, key);
  duk_tval *tv_value = duk_get_tval(thr, value);
  if (slot == NULL || tv_value == NULL) return 0;
  DUK_TVAL_SET_TVAL_UPDREF(thr, slot, tv_value);
  return 1;
}

int pvDuktapeIsHostObject(void *object) {
  duk_hobject *h = (duk_hobject *) object;
  duk_hobject *target;
  if (h == NULL || !DUK_HOBJECT_IS_PROXY(h)) return 0;
  target = ((duk_hproxy *) h)->target;
  return target != NULL && DUK_HOBJECT_IS_NATFUNC(target) &&
         ((duk_hnatfunc *) target)->magic == PV_DUKTAPE_HOST_OBJECT_MAGIC;
}
