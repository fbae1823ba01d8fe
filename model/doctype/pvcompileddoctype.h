#pragma once

#include "model/doctype/pvdoctype.h"

#include <memory>
#include <string_view>

class PVRulesTables;

// The document type of kind 0: answers from the rule tables of a DTD. The
// customization file may add element types, attributes and values, which
// stay in memory and are marked as added.
class PVCompiledDocType : public PVDocType {
public:
  // Makes the parser's current tables these; installed by the parser side
  // so that the model does not depend on the parser.
  using ParserActivator = void (*)(PVCompiledDocType& docType);
  static void SetParserActivator(ParserActivator activator);

  PVCompiledDocType();
  ~PVCompiledDocType() override;

  PVRulesTables& Tables() { return *tables_; }
  const PVRulesTables& Tables() const { return *tables_; }

  PVInt32 GetKind() const override { return kCompiled; }
  void SetCaseSensitive(bool flag) override;
  bool IsCaseSensitive() const override;
  void SetTablesFlag(bool flag) override;
  bool GetTablesFlag() const override;
  bool IsAddedElement(PVInt16 id) const override;
  bool IsAddedAttribute(PVInt16 attr) const override;
  bool HasAddedValues(PVInt16 attr) const override;
  PVInt16 AddElement(const PVWChar* name, PVUInt8 contentKind, PVInt32 origin,
                     const PVWChar* description, bool preserveSpace,
                     const PVWChar* const* parentNames) override;
  PVInt16 AddUndeclaredElement(const PVWChar* name) override;
  void AddInclusion(PVInt16 childId, PVInt16 parentId) override;
  PVInt16 AddAttribute(PVInt16 id, const PVWChar* name, PVUInt8 type, const PVWChar* const* values,
                       PVInt32 valueCount, PVUInt8 defaultKind, const PVWChar* defaultText,
                       bool elementMarker, const PVWChar* help) override;
  void AddAttributeValue(PVInt16 attr, const PVWChar* value) override;
  void ActivateForParser() override;

  PVInt32 GetElementCount() const override;
  bool IsUndeclaredElement(PVInt16 id) const override;
  PVInt16 ElementIdByName(const PVWChar* name) const override;
  // ElementIdByName for a tag's name as the parser hands it, counted and
  // folded already where the names fold.
  PVInt16 ElementIdByTagName(std::u16string_view name) const;
  PVInt16 ElementIdByQName(const PVQName& qname) const override;
  const PVWChar* ElementName(PVInt16 id) const override;
  void ElementQName(PVQName& out, PVInt16 id) const override;
  PVUInt8 GetContentKind(PVInt16 id) const override;
  void SetContentKind(PVInt16 id, PVUInt8 kind) override;
  const PVInt16* GetInclusions(PVInt16 id) const override;
  const PVWChar* GetElementDescription(PVInt16 id) const override;
  bool HasElementMarker(PVInt16 id) const override;
  const PVInt16* GetChildren(PVInt16 id) const override;
  const PVInt16* GetParents(PVInt16 id) const override;

  const PVWChar* AttributeName(PVInt16 attr) const override;
  const PVWChar* GetAttributeHelp(PVInt16 attr) const override;
  PVInt16 AttributeIdByQName(const PVQName& qname, const PVNode* node, bool matchCase) const override;
  PVInt16 AttributeIdByNameAt(const PVWChar* name, const PVNode* node, bool matchCase) const override;
  PVInt16 AttributeIdByName(const PVWChar* name, PVInt16 id, bool matchCase) const override;
  PVInt16 FirstAttributeId(PVInt16 id) const override;
  PVInt16 FirstAttributeIdChecked(PVInt16 id) const override;
  PVInt32 GetAttributeCount(PVInt16 id) const override;
  PVUInt8 GetAttributeType(PVInt16 attr) const override;
  PVUInt8 GetDefaultKind(PVInt16 attr) const override;
  const PVWChar* GetDefaultValue(PVInt16 attr) const override;
  bool IsTextOnly(PVInt16 id) const override;
  PVInt32 GetValueCount(PVInt16 attr) const override;
  const PVWChar* GetValue(PVInt16 attr, PVInt32 n) const override;
  void ExportNotations(PVStringList& notationSet) const override;
  const PVNotationList* GetNotationList() const override;
  PVInt32 FindValue(PVInt16 attr, const PVWChar* text) const override;
  PVUInt16 GetElementCounter(PVInt16 id) const override;
  void SetElementCounter(PVInt16 id, PVUInt16 value) override;
  void AddToElementCounter(PVInt16 id, PVInt16 delta) override;

  // The compiled kind's own operations: raw access for the content-model
  // matcher and the validator.
  virtual PVInt16 ElementIdByQualifiedText(const PVWChar* text) const;
  virtual PVInt16 GetContentModel(PVInt16 id) const;
  virtual PVInt16 GetInclusionListIndex(PVInt16 id) const;
  virtual PVInt16 GetExclusionListIndex(PVInt16 id) const;
  virtual PVInt16 GetStateFirstTransition(PVInt16 state) const;
  virtual PVInt16 GetStateKind(PVInt16 state) const;
  virtual PVInt16 GetStateThird(PVInt16 state) const;
  virtual PVInt16 GetTagGroupValue(PVInt32 i) const;
  virtual PVInt16 GetTransitionSymbol(PVInt32 i) const;
  virtual PVInt16 GetTransitionTarget(PVInt32 i) const;

  // Marks the tables as read: elements below the count are not "added" and
  // the added flags of every attribute are cleared.
  void MarkLoaded();

private:
  bool IsValidAttr(PVInt16 attr) const;
  bool SameName(std::u16string_view a, std::u16string_view b, bool matchCase) const;
  // The pseudo element of that name, or kPVNoElement.
  PVInt16 PseudoElementIdByName(std::u16string_view name) const;
  void BuildParents();

  std::unique_ptr<PVRulesTables> tables_;
};
