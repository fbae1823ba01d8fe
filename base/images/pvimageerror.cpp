/*
 * Keeps one load error code, which reading does not reset.
 */
#include "base/images/pvimageerror.h"

namespace {
PVInt32 gImageLoadError = pvimage::kNoError;
}

PVInt32 pvGetImageLoadError() { return gImageLoadError; }
void pvSetImageLoadError(PVInt32 code) { gImageLoadError = code; }
