#pragma once

#include "automation/pvautomationobject.h"
#include "platform/com/pvguid.h"
#include "platform/com/pvunknown.h"

#include <memory>
#include <string>

class PVCssNode;
class PVCssRowList;
class PVDocEditor;

// A read-only view, shaped as the W3C style-sheet interfaces, of the style
// sheet that styles a document: a private parse of its file, never the
// style engine that formats the document. Every writing member fails with
// "Error: functionality not implemented.". Rule lists and rules hold their
// sheet, declarations their rule, so the parse lives while any object
// points into it.

inline constexpr IID IID_StyleSheetList = pvGuid("BB7C3402-1F57-4511-904B-CAB8180C3AF3");
inline constexpr IID IID_DOMCSSStyleSheet = pvGuid("25225595-2DF6-4447-8F20-0154BBD32687");
inline constexpr IID IID_DOMCSSRuleList = pvGuid("8E6A937B-AC7A-4513-B012-ADB212F0D587");
inline constexpr IID IID_DOMCSSStyleRule = pvGuid("CA2F84EB-BD7D-4EB7-9177-ECE8B1AFF79F");
inline constexpr IID IID_DOMCSSUnknownRule = pvGuid("261BEE50-7AA8-4672-91D6-A92BFB39AD1D");
inline constexpr IID IID_DOMCSSStyleDeclaration = pvGuid("7690940F-4FA0-4EC7-A3E3-D793B891E832");

// The path of the sheet the editor's main display is styled with, or, for
// an editor without a display, its document type's sheet; empty when there
// is none.
std::u16string pvEditorStyleSheetPath(const PVDocEditor* editor);

// The document's style sheets: one when its sheet file parses, else none.
class PVStyleSheetListObj final : public PVAutomationObject<PVStyleSheetListObj> {
public:
  static constexpr IID kInterface = IID_StyleSheetList;
  static std::span<const PVMember<PVStyleSheetListObj>> Members();
  static HRESULT Create(PVDocEditor* editor, IDispatch** out);

  int GetCount() const { return count_; }
  PVDocEditor* GetEditor() const { return editor_; }

private:
  PVDocEditor* editor_ = nullptr;
  int count_ = 0;
};

class PVDOMCSSStyleSheetObj final : public PVAutomationObject<PVDOMCSSStyleSheetObj> {
public:
  static constexpr IID kInterface = IID_DOMCSSStyleSheet;
  static std::span<const PVMember<PVDOMCSSStyleSheetObj>> Members();
  // A new sheet over a fresh parse of the file; null (S_OK) when it does not parse.
  static HRESULT Create(const std::u16string& path, IDispatch** out);

  ~PVDOMCSSStyleSheetObj() override;
  const std::u16string& GetHref() const { return href_; }
  bool IsDisabled() const { return disabled_; }
  void SetDisabled(bool on) { disabled_ = on; }
  const PVCssRowList& GetRows() const { return *rows_; }

private:
  bool disabled_ = false;
  std::u16string href_;
  std::unique_ptr<PVCssRowList> rows_;
};

class PVDOMCSSRuleListObj final : public PVAutomationObject<PVDOMCSSRuleListObj> {
public:
  static constexpr IID kInterface = IID_DOMCSSRuleList;
  static std::span<const PVMember<PVDOMCSSRuleListObj>> Members();
  static HRESULT Create(PVDOMCSSStyleSheetObj& sheet, IDispatch** out);

  PVDOMCSSStyleSheetObj& GetSheet() const { return *sheet_.Get(); }

private:
  PVComPtr<PVDOMCSSStyleSheetObj> sheet_;
};

class PVDOMCSSStyleRuleObj final : public PVAutomationObject<PVDOMCSSStyleRuleObj> {
public:
  static constexpr IID kInterface = IID_DOMCSSStyleRule;
  static std::span<const PVMember<PVDOMCSSStyleRuleObj>> Members();
  static HRESULT Create(PVDOMCSSStyleSheetObj& sheet, const PVCssNode& rule, IDispatch** out);

  PVDOMCSSStyleSheetObj& GetSheet() const { return *sheet_.Get(); }
  const PVCssNode& GetNode() const { return *node_; }
  const std::u16string& GetCssText() const { return cssText_; }

private:
  PVComPtr<PVDOMCSSStyleSheetObj> sheet_;
  const PVCssNode* node_ = nullptr;
  std::u16string cssText_;
};

// A statement other than a style rule: type 0, no text, no sheet.
class PVDOMCSSUnknownRuleObj final : public PVAutomationObject<PVDOMCSSUnknownRuleObj> {
public:
  static constexpr IID kInterface = IID_DOMCSSUnknownRule;
  static std::span<const PVMember<PVDOMCSSUnknownRuleObj>> Members();
};

class PVDOMCSSStyleDeclarationObj final : public PVAutomationObject<PVDOMCSSStyleDeclarationObj> {
public:
  static constexpr IID kInterface = IID_DOMCSSStyleDeclaration;
  static std::span<const PVMember<PVDOMCSSStyleDeclarationObj>> Members();
  static HRESULT Create(PVDOMCSSStyleRuleObj& rule, IDispatch** out);

  PVDOMCSSStyleRuleObj& GetRule() const { return *rule_.Get(); }
  const PVCssNode* GetChain() const { return chain_; }
  const std::u16string& GetCssText() const { return cssText_; }

private:
  PVComPtr<PVDOMCSSStyleRuleObj> rule_;
  const PVCssNode* chain_ = nullptr;
  std::u16string cssText_;
};
