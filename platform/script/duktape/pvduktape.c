/* Duktape's own single-file source, built with our configuration header
   (see CMakeLists.txt), and the two functions our configuration names. */
#include "duktape.c"
#include "platform/script/duktape/pvduktape.h"

int pvDuktapeExecTimeoutCheck(void *udata) {
  PVDuktapeHeapHooks *hooks = (PVDuktapeHeapHooks *) udata;
  return hooks && hooks->interrupted ? hooks->interrupted(hooks) : 0;
}

long pvDuktapeCompileOffset(duk_context *ctx) {
  duk_hthread *thr = (duk_hthread *) ctx;
  if (thr == NULL || thr->compile_ctx == NULL) return -1;
  return (long) thr->compile_ctx->curr_token.start_offset;
}
