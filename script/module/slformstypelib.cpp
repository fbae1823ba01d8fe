#include "script/module/slformstypelib.h"

#include "base/core/pvformat.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/ui/pvmsgbox.h"
#include "script/engine/slengine.h"

#include <string>

namespace {

constexpr PVUInt16 kMsgTypeLibNotLoaded = 28315;

}  // namespace

void slAddFormsTypeLib(CSLEngine* engine) {
  if (!engine) return;
  GUID library{};
  WORD major = 0, minor = 0;
  if (!CSLEngine::LookupTypeLibOfClass(u"Forms.TextBox.1", library, major, minor)) return;
  if (SUCCEEDED(engine->AddTypeLib(library, major, minor, 0))) return;
  std::u16string message;
  pvFormatMessageString(message, kMsgTypeLibNotLoaded, u"Microsoft Forms 2.0");
  pvMessageBox(message.c_str(), pvmb::kOk, u"");
}
