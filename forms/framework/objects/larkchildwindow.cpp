#include "forms/framework/objects/larkchildwindow.h"

namespace {
ILarkChildWindowFactory* gFactory = nullptr;
}

void LarkSetChildWindowFactory(ILarkChildWindowFactory* factory) { gFactory = factory; }
ILarkChildWindowFactory* LarkGetChildWindowFactory() { return gFactory; }
