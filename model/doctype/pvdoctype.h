#pragma once

#include "base/core/pvobject.h"
#include "base/core/pvtypes.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class PVChangeList;
class PVListElementEntry;
class PVModelMatcher;
class PVNode;
class PVNotationList;
class PVReplacement;
class PVSelector;
class PVQName;
class PVStringList;
class PVValidator;
struct PVCustomizationStores;
struct PVElementProperties;
struct PVImageEntry;
struct PVInsertScriptEntry;
struct PVOcxReplacementData;
struct PVQftReplacementData;
struct PVPrettyPrintSettings;
struct PVTableAttrIds;
struct PVTableElementIds;

// Element-type ids are signed 16-bit positions in the document type; the
// negative values below stand for node kinds that are not elements.
inline constexpr PVInt16 kPVNoElement = -1;        // ".NONSGML"
inline constexpr PVInt16 kPVCommentElement = -2;   // ".COMMENT" (also #PCDATA in content models)
inline constexpr PVInt16 kPVProcInsElement = -3;   // ".PROCINS"
inline constexpr PVInt16 kPVMarkSecElement = -4;   // ".MARKSEC"
inline constexpr PVInt16 kPVEntRefElement = -5;    // ".ENTREF"
inline constexpr PVInt16 kPVCharRefElement = -6;   // ".CHARREF"
inline constexpr PVInt16 kPVDocumentElement = -7;  // ".DOCUMENT"

// The attribute id that means none.
inline constexpr PVInt16 kPVNoAttribute = -1;

// Content kinds of an element type.
inline constexpr PVUInt8 kPVContentMixed = 0;
inline constexpr PVUInt8 kPVContentElement = 1;
inline constexpr PVUInt8 kPVContentCData = 2;
inline constexpr PVUInt8 kPVContentRCData = 3;
inline constexpr PVUInt8 kPVContentAny = 4;
inline constexpr PVUInt8 kPVContentEmpty = 5;
inline constexpr PVUInt8 kPVContentConref = 6;

// Default kinds of an attribute; a default text exists for the last two only.
inline constexpr PVUInt8 kPVDefaultRequired = 0;
inline constexpr PVUInt8 kPVDefaultCurrent = 1;
inline constexpr PVUInt8 kPVDefaultConref = 2;
inline constexpr PVUInt8 kPVDefaultImplied = 3;
inline constexpr PVUInt8 kPVDefaultValue = 4;
inline constexpr PVUInt8 kPVDefaultFixed = 5;

// The nine element-name lists of the pretty-printing options, in the order
// the customization file and SetPrettyPrintFlags give them.
enum PVPrettyPrintList : int {
  kPVBlankLineBeforeStartTag = 0,
  kPVBlankLineAfterStartTag,
  kPVNewLineBeforeStartTag,
  kPVNewLineAfterStartTag,
  kPVBlankLineBeforeEndTag,
  kPVBlankLineAfterEndTag,
  kPVNewLineBeforeEndTag,
  kPVNewLineAfterEndTag,
  kPVIndentContent,
  kPVPrettyPrintListCount
};

// The one interface through which the editor asks a document type about its
// element types, attributes, namespaces and customization. Kind 0 answers from
// compiled DTD rules, kind 1 from an XML Schema grammar. The common base keeps
// what both kinds share: pretty-printing settings, the preserve-space set, the
// namespace list, element properties and the table caches.
//
// Lookups never raise: "none" is -1 for ids and null for texts. Texts returned
// are owned by the document type. Id lists are -1-terminated and never null.
// A document type is owned and deleted by its rules object.
class PVDocType : public PVObject {
public:
  enum Kind : PVInt32 { kCompiled = 0, kSchema = 1 };

  PVDocType();
  PVDocType(const PVDocType&) = delete;
  PVDocType& operator=(const PVDocType&) = delete;
  ~PVDocType() override;

  // --- Virtual operations ---------------------------------------------------
  // A new matcher over the element's content model (the caller owns it), or null.
  virtual PVModelMatcher* CreateContentMatcher(PVInt16 id, PVValidator* validator);
  virtual PVInt32 GetKind() const = 0;

  virtual bool IsGlobalElement(PVInt16 id) const;
  virtual PVInt32 GetLocalElementCount(PVInt16 id) const;
  virtual PVInt16 GetLocalElementId(PVInt16 id, PVInt32 n) const;
  virtual void SetCaseSensitive(bool flag);
  virtual bool IsCaseSensitive() const = 0;
  virtual void SetTablesFlag(bool flag);
  virtual bool GetTablesFlag() const;
  virtual bool IsAddedElement(PVInt16 id) const;
  virtual bool IsAddedAttribute(PVInt16 attr) const;
  virtual bool HasAddedValues(PVInt16 attr) const;
  // New element id, or -1 when the kind does not add elements.
  virtual PVInt16 AddElement(const PVWChar* name, PVUInt8 contentKind, PVInt32 origin,
                             const PVWChar* description, bool preserveSpace,
                             const PVWChar* const* parentNames);
  // An element type that the document's markup uses but the DTD does not
  // declare: kept so that its markup survives, with ANY content, reported
  // as undeclared (IsUndeclaredElement). New id, or -1.
  virtual PVInt16 AddUndeclaredElement(const PVWChar* name);
  virtual void AddInclusion(PVInt16 childId, PVInt16 parentId);
  // New attribute id, or -1.
  virtual PVInt16 AddAttribute(PVInt16 id, const PVWChar* name, PVUInt8 type,
                               const PVWChar* const* values, PVInt32 valueCount,
                               PVUInt8 defaultKind, const PVWChar* defaultText,
                               bool elementMarker, const PVWChar* help);
  virtual void AddAttributeValue(PVInt16 attr, const PVWChar* value);
  virtual void ActivateForParser();

  virtual PVInt32 GetElementCount() const = 0;
  virtual PVInt16 FirstElementId() const;
  virtual PVInt16 NextElementId(PVInt16 id) const;
  virtual bool IsValidElementId(PVInt16 id) const;
  virtual bool IsUndeclaredElement(PVInt16 id) const;
  // Pseudo names are accepted (".NONSGML" is never found).
  virtual PVInt16 ElementIdByName(const PVWChar* name) const = 0;
  virtual PVInt16 ElementIdByQName(const PVQName& qname) const = 0;
  virtual PVInt16 ElementIdByQNameAt(const PVNode* node, const PVQName& qname) const;
  virtual PVInt16 ElementIdByQNameUnder(PVInt16 parentId, const PVQName& qname) const;
  virtual PVInt16 ElementIdByNamespaceAndName(const PVWChar* uri, const PVWChar* localName,
                                              PVInt16 parentId) const;
  // Pseudo names for pseudo ids; null for any other id that is not valid.
  virtual const PVWChar* ElementName(PVInt16 id) const = 0;
  virtual void ElementQNameAt(PVQName& out, PVInt16 id, const PVNode* node) const;
  virtual void ElementQName(PVQName& out, PVInt16 id) const = 0;
  virtual PVUInt8 GetContentKind(PVInt16 id) const = 0;
  virtual void SetContentKind(PVInt16 id, PVUInt8 kind);
  virtual const PVInt16* GetInclusions(PVInt16 id) const;
  virtual const PVWChar* GetElementDescription(PVInt16 id) const;
  virtual bool HasElementMarker(PVInt16 id) const;
  virtual const PVInt16* GetChildren(PVInt16 id) const = 0;
  virtual const PVInt16* GetParents(PVInt16 id) const = 0;

  virtual const PVWChar* AttributeName(PVInt16 attr) const = 0;
  virtual void AttributeQNameAt(PVQName& out, const PVNode* node, PVInt16 attr) const;
  virtual void AttributeQName(PVQName& out, PVInt16 attr) const;
  virtual const PVWChar* GetAttributeHelp(PVInt16 attr) const;
  virtual PVInt16 AttributeIdByQName(const PVQName& qname, const PVNode* node,
                                     bool matchCase) const;
  virtual PVInt16 AttributeIdByNameAt(const PVWChar* name, const PVNode* node,
                                      bool matchCase) const;
  // Searches the element's run of attributes; matchCase false ignores case.
  virtual PVInt16 AttributeIdByName(const PVWChar* name, PVInt16 id, bool matchCase) const = 0;
  virtual PVInt16 AttributeIdByNamespaceAndName(const PVWChar* uri, const PVWChar* name,
                                                PVInt16 id, bool matchCase) const;
  virtual PVInt16 FirstAttributeId(PVInt16 id) const = 0;
  virtual PVInt16 FirstAttributeIdChecked(PVInt16 id) const;
  virtual PVInt32 GetAttributeCount(PVInt16 id) const = 0;
  virtual PVUInt8 GetAttributeType(PVInt16 attr) const = 0;
  virtual PVUInt8 GetDefaultKind(PVInt16 attr) const = 0;
  // The default text for default kinds 4 and 5, else null.
  virtual const PVWChar* GetDefaultValue(PVInt16 attr) const = 0;

  virtual const PVWChar* GetElementNamespace(PVInt16 id) const;
  virtual const PVWChar* GetAttributeNamespace(PVInt16 attr) const;
  virtual const PVWChar* GetTargetNamespace() const;
  virtual PVInt32 GetNamespaceCount() const;
  virtual const PVWChar* GetNamespaceUri(PVInt32 i) const;
  virtual const PVWChar* GetNamespacePrefix(PVInt32 i) const;
  virtual bool NamespaceHasUnqualifiedElements(PVInt32 i) const;
  virtual bool NamespaceHasQualifiedAttributes(PVInt32 i) const;
  virtual void CompleteQName(PVQName& qname, const PVNode* node) const;
  virtual bool UsesOnlyOwnNamespace() const;

  virtual bool IsTextOnly(PVInt16 id) const;
  // 0 when the value is acceptable; otherwise a message is left in the buffer.
  virtual PVInt32 ValidateAttributeValue(PVInt16 attr, const PVWChar* value,
                                         PVWChar* messageBuffer, std::size_t size) const;
  virtual PVInt32 ValidateElementText(PVInt16 id, const PVWChar* text,
                                      PVWChar* messageBuffer, std::size_t size) const;
  virtual PVInt32 GetValueCount(PVInt16 attr) const = 0;
  virtual const PVWChar* GetValue(PVInt16 attr, PVInt32 n) const = 0;
  virtual PVInt32 FindValue(PVInt16 attr, const PVWChar* text) const;
  virtual void ExportNotations(PVStringList& notationSet) const;
  // The notations declared with their identifiers; null when the document
  // type keeps none.
  virtual const PVNotationList* GetNotationList() const { return nullptr; }
  virtual PVUInt16 GetElementCounter(PVInt16 id) const;
  virtual void SetElementCounter(PVInt16 id, PVUInt16 value);
  virtual void AddToElementCounter(PVInt16 id, PVInt16 delta);

  // --- Pseudo element names ---------------------------------------------------
  // The pseudo id of a pseudo name (".NONSGML" is not one), else 0.
  static PVInt16 PseudoElementId(const PVWChar* name);
  // The fixed name of a pseudo id (-7 .. -1), else null.
  static const PVWChar* PseudoElementName(PVInt16 id);
  // The -1-terminated list of no elements.
  static const PVInt16* EmptyIdList();

  // --- Namespaces -------------------------------------------------------------
  // Null when the URI is empty, the kind is not 1 or the list has no such URI.
  const PVWChar* FindPrefixForUri(const PVWChar* uri);
  // Null when the prefix is empty or unknown.
  const PVWChar* FindUriForPrefix(const PVWChar* prefix);
  void AddNamespace(const PVWChar* prefix, const PVWChar* uri);
  void ClearNamespaces();
  PVInt16 FindElementByPrefixedName(const PVWChar* name);
  std::u16string QNameText(const PVQName& qname);

  // --- Pretty printing and white space -----------------------------------------
  void GetPrettyPrintOptions(PVPrettyPrintSettings& out) const;
  void SetGlobalPrettyPrint(PVInt32 indentAmount, PVInt32 maxLineLength, bool noPrettyPrinting);
  // Appends the name to each list whose flag is set (flags in PVPrettyPrintList order).
  void SetPrettyPrintFlags(const PVWChar* selectorName,
                           const std::array<bool, kPVPrettyPrintListCount>& flags);
  const std::vector<std::u16string>& PrettyPrintList(PVPrettyPrintList list) const;
  PVInt32 GetIndentAmount() const { return indentAmount_; }
  PVInt32 GetMaxLineLength() const { return maxLineLength_; }
  bool IsNoPrettyPrinting() const { return noPrettyPrinting_; }

  // True when the name resolves to an element (also when it is already in the set).
  bool AddPreserveSpace(const PVWChar* name);
  bool IsPreserveSpace(PVInt16 id) const;
  const std::vector<std::u16string>& PreserveSpaceNames() const { return preserveSpaceNames_; }
  void ResetPreserveSpaceElements();
  void ApplyDefaultPrettyPrint(bool noPrettyPrinting);
  void ResetCustomization();

  // --- Element properties ---------------------------------------------------------
  // The record of a valid element id, or null when it has none.
  const PVElementProperties* GetElementProperties(PVInt16 id) const;
  // The record of a valid element id, made when missing; null for other ids.
  PVElementProperties* MakeElementProperties(PVInt16 id);
  const PVWChar* GetShortDescription(PVInt16 id) const;
  // The short description, else the element name.
  const PVWChar* GetShortDescriptionOrName(PVInt16 id) const;
  const PVWChar* GetLongDescriptionOrName(PVInt16 id) const;
  const PVWChar* GetTagColor(PVInt16 id) const;
  bool IsHiddenInNormalView(PVInt16 id) const;
  // A fresh record takes the texts and the flag, then stops being fresh;
  // preserveSpace adds the selector's name to the preserve-space set each time.
  void SetElementProperties(const PVSelector& selector, const PVWChar* shortDescription,
                            const PVWChar* longDescription, const PVWChar* tagColor,
                            bool preserveSpace, bool hidden);
  // Run at the start of each ElementPropertiesList.
  void MakePropertiesFresh();

  // --- Customization data (filled by the customization reader) -----------------------
  // The Add operations take the selector; entries whose element is unknown are
  // dropped where the operation says the element must exist.
  void AddFollowedBy(PVSelector selector, const PVQName& followedByName);
  void AddTemplate(PVSelector selector, const PVWChar* text);
  void AddInsertScript(PVSelector selector, const PVWChar* script, const PVWChar* lang);
  void AddParagraph(PVSelector selector);
  void AddListElement(PVInt32 kind, PVSelector selector, const PVQName& firstPart,
                      const PVQName& secondPart);
  void AddImage(PVSelector selector, const PVWChar* source, const PVWChar* source2,
                const PVWChar* height, const PVWChar* width, const PVWChar* altText,
                bool matchCase);
  // An empty change list, owned by the document type, for the reader to fill.
  PVChangeList* AddChangeList();
  void AddOcxReplacement(PVSelector selector, PVOcxReplacementData data, bool automation);
  void AddQftReplacement(PVSelector selector, PVQftReplacementData data);
  void SetBoldElement(const PVQName& name);
  void SetItalicElement(const PVQName& name);
  void SetUnderlineElement(const PVQName& name);
  void AddMacroElement(const PVQName& name, const PVWChar* macroName);

  // The element to insert after the node's element, -1 when none.
  PVInt16 FindFollowedBy(const PVNode* node) const;
  // A parentId of -1 accepts every template of the element.
  const PVWChar* FindTemplate(PVInt16 elementId, PVInt16 parentId) const;
  // Without a node the first entry of the name; with one the entry that fits its context.
  const PVInsertScriptEntry* FindInsertScript(const PVQName& name, const PVNode* node) const;
  const PVImageEntry* FindImage(const PVNode* node) const;
  bool IsImageElement(const PVNode* node) const;
  // The element ids offered for the node, null when no change list applies.
  const std::vector<PVInt16>* FindChangeList(const PVNode* node) const;
  // Whether any replacement is declared, so that FindReplacement may find one.
  bool DeclaresReplacements() const;
  // The replacement for the node's element after previous (null: from the start).
  PVReplacement* FindReplacement(const PVNode* node, const PVReplacement* previous,
                                 PVInt32 runMode, PVInt32 displayStyle) const;

  // Paragraph walks: 0xFFFF (-1) at the end; one cursor per document type.
  PVInt16 FirstListedChild(const PVNode* node);
  PVInt16 NextListedChild(const PVNode* node);
  PVInt16 FirstListedEntry();
  PVInt16 NextListedEntry();
  bool IsParagraphElement(PVInt16 id) const;

  // List elements; kind 3 means any kind in the walks.
  const PVListElementEntry* FirstListElement(PVInt32 kind);
  const PVListElementEntry* NextListElement(PVInt32 kind);
  const PVListElementEntry* FindListElement(PVInt16 listId) const;
  bool IsListElementOfKind(PVInt16 id, PVInt32 kind) const;
  bool IsBulletedList(PVInt16 id) const { return IsListElementOfKind(id, 0); }
  bool IsNumberedList(PVInt16 id) const { return IsListElementOfKind(id, 1); }
  bool IsBulletedOrNumberedList(PVInt16 id) const;
  PVInt16 FirstListElementId(PVInt32 kind) const;
  bool IsListItemOf(PVInt16 id, PVInt32 kind) const;
  bool IsListHeaderOf(PVInt16 id, PVInt32 kind) const;
  bool IsDefinitionTerm(PVInt16 id) const;
  bool IsDefinitionDefinition(PVInt16 id) const;
  bool IsAnyListPart(PVInt16 id) const;
  PVInt16 ListItemElementFor(PVInt16 id) const;
  PVInt16 ListHeaderElementFor(PVInt16 id) const;
  PVInt16 DefinitionDefinitionFor(PVInt16 id) const;
  PVInt16 FirstBulletedListId() const { return FirstListElementId(0); }
  PVInt16 DefinitionTermId() const;
  PVInt16 DefinitionDefinitionId() const;

  const PVQName& GetBoldElement() const;
  const PVQName& GetItalicElement() const;
  const PVQName& GetUnderlineElement() const;
  // The name registered under that macro (exact comparison), null when none.
  const PVQName* FindMacroElement(const PVWChar* macroName) const;

  // Everything the customization reader filled, for the writer.
  const PVCustomizationStores& GetCustomization() const { return *custom_; }

  // --- Table caches -----------------------------------------------------------------
  // Built on first use and kept for the life of the document type.
  const PVTableElementIds& GetTableElementIds();
  const PVTableAttrIds& GetTableAttrIds();

  bool IsWellFormedOnly() const { return wellFormedOnly_; }
  void SetWellFormedOnly(bool flag) { wellFormedOnly_ = flag; }

private:
  struct NamespacePair {
    std::u16string prefix;
    std::u16string uri;
  };

  void BuildNamespaceList();
  void EnsureNamespaceList();
  bool HasPrefix(const std::u16string& prefix) const;
  bool OccursInElementContext(PVInt16 id) const;
  void ClearPrettyPrintLists();

  std::vector<PVInt16> preserveSpaceIds_;
  PVInt32 indentAmount_ = 2;
  PVInt32 maxLineLength_ = 80;
  bool noPrettyPrinting_ = false;
  std::array<std::vector<std::u16string>, kPVPrettyPrintListCount> prettyPrintLists_;
  std::vector<std::u16string> preserveSpaceNames_;  // parallel to preserveSpaceIds_
  std::vector<std::unique_ptr<PVElementProperties>> elementProperties_;  // by element id
  std::unique_ptr<PVCustomizationStores> custom_;
  std::unique_ptr<PVTableElementIds> tableElementIds_;
  std::unique_ptr<PVTableAttrIds> tableAttrIds_;
  bool wellFormedOnly_ = false;
  std::vector<NamespacePair> namespaces_;
  bool namespacesPending_ = true;  // the list may still have to be built
};
