#pragma once

#include "automation/dom/pvautomationbase.h"
#include "automation/pvautomationobject.h"

#include <array>
#include <string>

class PVDocType;

// The element roles a document type's customization gives (paragraphs,
// lists, images, toggling inline elements) as read-only collections. The
// collections are bound to their document like its node objects, so they
// are cut off when it closes, and read the document type afresh at every
// call; their items are copies.

inline constexpr IID IID_Customizations = pvGuid("1FB06162-E450-4D0A-AC01-5FF506439BE7");
inline constexpr IID IID_TreatAsParagraphs = pvGuid("E1F6D040-BE9D-49B8-93AF-A16737AC9751");
inline constexpr IID IID_TreatAsParagraph = pvGuid("6C9D5A79-AE17-451D-9C50-886736C1C0FD");
inline constexpr IID IID_TreatAsLists = pvGuid("CB80E899-5AC0-47B8-B14B-80F0DDB36A3D");
inline constexpr IID IID_TreatAsList = pvGuid("6EE9C8B2-C158-442E-A124-8BE403D497FE");
inline constexpr IID IID_TreatAsImages = pvGuid("E34F9A0D-F20B-41E6-97BB-143B9B8FE7B0");
inline constexpr IID IID_TreatAsImage = pvGuid("CB9D0D92-52F9-4E4A-872D-BB6FF0C75725");
inline constexpr IID IID_TogglingElements = pvGuid("13EF041E-8EE7-4F56-A4CE-1A570AAA4E10");
inline constexpr IID IID_TogglingElement = pvGuid("1C284635-7147-4327-9695-F71FF60AE7F3");

// An object bound to a document that wraps no node.
template <class T>
class PVDocumentBoundObj : public PVAutomationObject<T>, public PVAutomationBase {
public:
  HRESULT QueryInterface(REFIID riid, void** object) override {
    return PVAutomationObject<T>::QueryInterface(riid, object);
  }
  ULONG AddRef() override { return PVAutomationObject<T>::AddRef(); }
  ULONG Release() override { return PVAutomationObject<T>::Release(); }
  LONG GetNodeType() const override { return 0; }

  // Null without a document, in the plain-text view and without a document type.
  PVDocType* GetDocType() const;

private:
  void* QueryOtherInterface(REFIID riid) override {
    return riid == IID_PVAutomationBase ? static_cast<PVAutomationBase*>(this) : nullptr;
  }
};

class PVCustomizationsObj final : public PVDocumentBoundObj<PVCustomizationsObj> {
public:
  static constexpr IID kInterface = IID_Customizations;
  static std::span<const PVMember<PVCustomizationsObj>> Members();
};

class PVTreatAsParagraphsObj final : public PVDocumentBoundObj<PVTreatAsParagraphsObj> {
public:
  static constexpr IID kInterface = IID_TreatAsParagraphs;
  static std::span<const PVMember<PVTreatAsParagraphsObj>> Members();
};

class PVTreatAsListsObj final : public PVDocumentBoundObj<PVTreatAsListsObj> {
public:
  static constexpr IID kInterface = IID_TreatAsLists;
  static std::span<const PVMember<PVTreatAsListsObj>> Members();
};

class PVTreatAsImagesObj final : public PVDocumentBoundObj<PVTreatAsImagesObj> {
public:
  static constexpr IID kInterface = IID_TreatAsImages;
  static std::span<const PVMember<PVTreatAsImagesObj>> Members();
};

class PVTogglingElementsObj final : public PVDocumentBoundObj<PVTogglingElementsObj> {
public:
  static constexpr IID kInterface = IID_TogglingElements;
  static std::span<const PVMember<PVTogglingElementsObj>> Members();
};

// An item: its texts in member order (a text never set reads empty), and
// for a list its kind.
template <const IID& Interface, std::size_t TextCount>
class PVRoleItemObj final : public PVAutomationObject<PVRoleItemObj<Interface, TextCount>> {
public:
  static constexpr IID kInterface = Interface;
  static std::span<const PVMember<PVRoleItemObj>> Members();

  std::array<std::u16string, TextCount> texts;
  LONG listType = 0;
};

// name, Parent
using PVTreatAsParagraphObj = PVRoleItemObj<IID_TreatAsParagraph, 2>;
// name, ListHeader, ListItem, Term, Definition (and the type)
using PVTreatAsListObj = PVRoleItemObj<IID_TreatAsList, 5>;
// name, Source, Height, Width, AltText
using PVTreatAsImageObj = PVRoleItemObj<IID_TreatAsImage, 5>;
// name, MacroName
using PVTogglingElementObj = PVRoleItemObj<IID_TogglingElement, 2>;

// A Customizations object of the document.
HRESULT pvCreateCustomizations(PVDocLink* document, IDispatch** out);
