/*
 * Keeps one colour chooser component for the process and runs it on a colour. PVChooseColor turns
 * text into a colour number, pvInvokeColorChooser shows the component, and the choice goes back
 * out as text. The component, its factory and the record of a first attempt share one static
 * state.
 */
#include "engine/html/pvcolorchooser.h"

#include "engine/html/pvcomcolorchooser.h"
#include "engine/html/pvhtmllevel.h"
#include "platform/ui/pvmessageboxes.h"
#include "style/pvcolor.h"

namespace {

constexpr char16_t kCannotCreate[] = u"Could not create color chooser object";
constexpr char16_t kUnknownException[] = u"Unknown Exception";
constexpr unsigned kOkStopBox = 0x10;

// The component by its ProgID, unless a test installed another.
struct ChooserLink {
  PVColorChooserFactory factory = pvCreateComColorChooser;
  std::unique_ptr<PVColorChooserObject> object;
  // Set by the first attempt, whatever its outcome, so a failure is reported once and not on each
  // use.
  bool tried = false;
};

ChooserLink& link() {
  static ChooserLink state;
  return state;
}

void reportNotCreated(const std::u16string& why) {
  const std::u16string text = std::u16string(kCannotCreate) + u"\n" + why;
  pvMessageBox(text.c_str(), kOkStopBox, nullptr);
}

PVColorChooserObject* chooser() {
  ChooserLink& state = link();
  if (state.object || state.tried) return state.object.get();
  // Set before the factory runs, so an attempt that throws counts too.
  state.tried = true;
  try {
    if (state.factory) state.object = state.factory(pvColorChooserProgId());
    if (!state.object) reportNotCreated(kUnknownException);
  } catch (const PVColorChooserError& error) {
    reportNotCreated(error.description.empty() ? std::u16string(kUnknownException) : error.description);
  }
  return state.object.get();
}

}  // namespace

void pvSetColorChooserFactory(PVColorChooserFactory factory) {
  ChooserLink& state = link();
  state.factory = factory ? std::move(factory) : PVColorChooserFactory(pvCreateComColorChooser);
  state.object.reset();
  state.tried = false;
}

std::u16string pvColorChooserProgId() {
  return pvIsWendamarMode() ? u"WDExtras.ColorChooser" : u"PVExtras.ColorChooser";
}

bool pvInvokeColorChooser(PVUInt32& color) {
  PVColorChooserObject* object = chooser();
  if (!object || !object->ChooseColor2(color)) return false;
  // The caller's colour changes only after a choice; on cancel it keeps its value.
  color = object->Color2();
  return true;
}

const PVWChar* PVChooseColor(const PVWChar* colorText) {
  static std::u16string chosen;
  PVRgb rgb;
  // Resets the colour after a failed parse, so nothing half-read reaches the chooser.
  if (!colorText || !pvParseColor(colorText, &rgb)) rgb = PVRgb{};
  PVUInt32 color = pvRgbColor(rgb);
  if (!pvInvokeColorChooser(color)) return nullptr;
  chosen = pvColorText(pvRgbFromColor(color));
  return chosen.c_str();
}

// The tried mark stays set, so later calls find no component until pvSetColorChooserFactory clears
// it.
void pvReleaseColorChooser() { link().object.reset(); }
