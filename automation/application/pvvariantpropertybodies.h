#pragma once

#include "platform/com/pvinvokeargs.h"
#include "automation/application/pvvariantproperties.h"

#include <functional>
#include <string>

// The members of the NameVariantProperties collection and of its
// NameVariantProperty entries over one store: the application's custom
// properties or a document's. Each class passes its store (null when it has
// none) and the answer for that case: the text of the error reported, or
// E_FAIL without text when the text is null.
struct PVVariantStore {
  PVVariantProperties* properties;
  const char16_t* missingText;

  HRESULT Missing() const;
};

// A new entry object for the name.
using PVVariantEntryMaker = std::function<HRESULT(std::u16string name, IDispatch** out)>;

HRESULT pvVariantPropertiesCount(const PVVariantStore& store, PVInvokeArgs& args);
// By name, or by number from 1 in the store's order; null for a name the
// store does not hold.
HRESULT pvVariantPropertiesItem(const PVVariantStore& store, PVInvokeArgs& args, const PVVariantEntryMaker& make);
HRESULT pvVariantPropertiesAdd(const PVVariantStore& store, PVInvokeArgs& args);
HRESULT pvVariantPropertyName(const std::u16string& name, PVInvokeArgs& args);
// A copy of the value; Empty once the name is gone.
HRESULT pvVariantPropertyValue(const PVVariantStore& store, const std::u16string& name, PVInvokeArgs& args);
HRESULT pvVariantPropertyDelete(const PVVariantStore& store, const std::u16string& name);
