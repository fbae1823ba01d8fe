#include "output/editor/pveditorstyles.h"

#include "platform/com/pvlatebound.h"
#include "output/rules/pvrulesetbuilder.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvcomtypes.h"
#include "platform/com/pvvariant.h"

#include <utility>
#include <vector>

namespace {

using latebound::getLong;
using latebound::getObject;
using latebound::getText;

constexpr char16_t kApplicationProgId[] = u"Quenta.Application";
constexpr LONG kStyleRuleType = 1;

// How a step of reading ended, when it ended the reading.
enum class Stop { kNone, kUnavailable, kModelFailed };

Stop failedOr(HRESULT hr, Stop otherwise) { return FAILED(hr) ? Stop::kModelFailed : otherwise; }

struct Declaration {
  std::u16string name;
  std::u16string value;
};

// The properties of a rule's declaration, in order.
Stop readDeclarations(IDispatch* style, std::vector<Declaration>& declarations) {
  LONG count = 0;
  if (HRESULT hr = getLong(style, u"length", count); FAILED(hr)) return Stop::kModelFailed;
  for (LONG k = 0; k < count; ++k) {
    Declaration declaration;
    if (FAILED(getText(style, u"item", declaration.name, {pvVariantLong(k)}))) return Stop::kModelFailed;
    VARIANT name;
    name.vt = VT_BSTR;
    name.bstrVal = pvAllocBstr(declaration.name);
    const HRESULT hr = getText(style, u"getPropertyValue", declaration.value, {name});
    VariantClear(&name);
    if (FAILED(hr)) return Stop::kModelFailed;
    declarations.push_back(std::move(declaration));
  }
  return Stop::kNone;
}

// One rule of a sheet: a style rule's selectors each begin a rule with the
// declarations; other rules are passed over.
Stop readRule(IDispatch* rule, RuleSetBuilder& builder) {
  LONG type = 0;
  if (FAILED(getLong(rule, u"type", type)) || type != kStyleRuleType) return Stop::kNone;
  std::u16string selectorText;
  if (FAILED(getText(rule, u"selectorText", selectorText))) return Stop::kModelFailed;
  if (selectorText.empty()) return Stop::kNone;
  PVComPtr<IDispatch> style;
  if (HRESULT hr = getObject(rule, u"Style", style); FAILED(hr) || !style) return failedOr(hr, Stop::kUnavailable);
  std::vector<Declaration> declarations;
  if (const Stop stop = readDeclarations(style.Get(), declarations); stop != Stop::kNone) return stop;
  for (const std::u16string& selector : splitSelectorGroup(selectorText)) {
    builder.beginRule(selector);
    for (const Declaration& declaration : declarations) builder.addProperty(declaration.name, declaration.value);
  }
  return Stop::kNone;
}

Stop readSheet(IDispatch* sheet, RuleSetBuilder& builder) {
  PVComPtr<IDispatch> rules;
  if (HRESULT hr = getObject(sheet, u"cssRules", rules); FAILED(hr) || !rules) return failedOr(hr, Stop::kNone);
  LONG count = 0;
  if (FAILED(getLong(rules.Get(), u"length", count))) return Stop::kModelFailed;
  for (LONG j = 0; j < count; ++j) {
    PVComPtr<IDispatch> rule;
    if (FAILED(getObject(rules.Get(), u"item", rule, {pvVariantLong(j)}))) return Stop::kModelFailed;
    if (!rule) continue;
    if (const Stop stop = readRule(rule.Get(), builder); stop != Stop::kNone) return stop;
  }
  return Stop::kNone;
}

Stop readSheets(IDispatch* document, RuleSetBuilder& builder) {
  LONG viewType = 0;
  if (FAILED(getLong(document, u"ViewType", viewType))) return Stop::kUnavailable;
  PVComPtr<IDispatch> sheets;
  if (HRESULT hr = getObject(document, u"styleSheets", sheets); FAILED(hr) || !sheets)
    return failedOr(hr, Stop::kUnavailable);
  LONG count = 0;
  if (FAILED(getLong(sheets.Get(), u"length", count))) return Stop::kModelFailed;
  for (LONG i = 0; i < count; ++i) {
    PVComPtr<IDispatch> sheet;
    if (FAILED(getObject(sheets.Get(), u"item", sheet, {pvVariantLong(i)}))) return Stop::kModelFailed;
    if (!sheet) continue;
    if (const Stop stop = readSheet(sheet.Get(), builder); stop != Stop::kNone) return stop;
  }
  return Stop::kNone;
}

StyleRulesRead stopped(Stop stop) {
  StyleRulesRead read;
  read.status = stop == Stop::kModelFailed ? StyleRulesRead::kModelFailed : StyleRulesRead::kUnavailable;
  return read;
}

}  // namespace

StyleRulesRead::Status readSheetRules(IDispatch* sheet, RuleSetBuilder& builder) {
  switch (readSheet(sheet, builder)) {
    case Stop::kNone: return StyleRulesRead::kRead;
    case Stop::kUnavailable: return StyleRulesRead::kUnavailable;
    case Stop::kModelFailed: break;
  }
  return StyleRulesRead::kModelFailed;
}

HRESULT attachToEditor(PVComPtr<IDispatch>& application) {
  application.Reset();
  CLSID clsid{};
  if (FAILED(CLSIDFromProgID(kApplicationProgId, &clsid))) return S_OK;
  PVComPtr<IUnknown> unknown;
  HRESULT hr = CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IID_IUnknown, unknown.PutVoid());
  if (hr == E_NOINTERFACE || hr == REGDB_E_CLASSNOTREG) return S_OK;
  if (FAILED(hr)) return hr;
  if (hr = OleRun(unknown.Get()); FAILED(hr)) return hr;
  hr = unknown->QueryInterface(IID_IDispatch, application.PutVoid());
  return hr == E_NOINTERFACE ? S_OK : hr;
}

StyleRulesRead EditorStyleSource::readStyleRules() {
  if (attachFailed_) return stopped(Stop::kModelFailed);
  if (!application_) return stopped(Stop::kUnavailable);
  PVComPtr<IDispatch> document;
  if (HRESULT hr = getObject(application_.Get(), u"ActiveDocument", document); FAILED(hr) || !document)
    return stopped(failedOr(hr, Stop::kUnavailable));
  RuleSetBuilder builder;
  if (const Stop stop = readSheets(document.Get(), builder); stop != Stop::kNone) return stopped(stop);
  StyleRulesRead read;
  read.status = StyleRulesRead::kRead;
  read.rules = builder.finishRules();
  return read;
}

void EditorStyleSource::readImageDescriptions(ImageDescriptionTable& table) {
  PVComPtr<IDispatch> document, customizations, images;
  if (FAILED(getObject(application_.Get(), u"ActiveDocument", document)) || !document) return;
  if (FAILED(getObject(document.Get(), u"Customizations", customizations)) || !customizations) return;
  if (FAILED(getObject(customizations.Get(), u"Images", images)) || !images) return;
  LONG count = 0;
  if (FAILED(getLong(images.Get(), u"count", count))) return;
  for (LONG i = 0; i < count; ++i) {
    PVComPtr<IDispatch> image;
    if (FAILED(getObject(images.Get(), u"item", image, {pvVariantLong(i)})) || !image) return;
    ImageDescription description;
    if (FAILED(getText(image.Get(), u"name", description.name)) ||
        FAILED(getText(image.Get(), u"Source", description.Source)) ||
        FAILED(getText(image.Get(), u"Height", description.Height)) ||
        FAILED(getText(image.Get(), u"Width", description.Width)) ||
        FAILED(getText(image.Get(), u"AltText", description.AltText)))
      return;
    table.push_back(std::move(description));
  }
}
