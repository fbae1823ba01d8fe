#include "forms/framework/viewobs/larkhostapp.h"

namespace {

bool gSDIApp = false;

}  // namespace

bool LarkIsSDIApp() { return gSDIApp; }

void LarkSetSDIApp(bool sdi) { gSDIApp = sdi; }
