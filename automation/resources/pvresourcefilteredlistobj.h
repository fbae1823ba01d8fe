/*
 * Gives scripts a filtered view of one resource list, written once as a template and instantiated
 * for assets and for properties. Create stores the list reference and the filter, and both
 * handlers hand these with the document to the pvresourcelist helpers. No matches are kept between
 * calls, so an edit between reading the count and picking an item can change which entry an index
 * names.
 */
#pragma once

#include "automation/pvautomationids.h"
#include "automation/pvmemberkinds.h"
#include "automation/resources/pvresourceassetobj.h"
#include "automation/resources/pvresourceobject.h"
#include "automation/resources/pvresourcepropertyobj.h"

// ResourceAssetList and ResourcePropertyList: the entries of one list that a
// filter shows (assets by file name or by UseAs, properties by name), found
// anew on every call, counted and picked from 0.
template <class Entry, const IID& Interface>
class PVResourceFilteredListObj final : public PVResourceObject<PVResourceFilteredListObj<Entry, Interface>> {
public:
  // The IID is a template argument, so every interface gets a class of its own even if the entry
  // type were the same.
  static constexpr IID kInterface = Interface;

  static std::span<const PVMember<PVResourceFilteredListObj>> Members() {
    // Built inside a function body, where the class is complete and the private handlers declared
    // further down can be named.
    static constexpr PVMember<PVResourceFilteredListObj> kMembers[] = {
        {0, kGet, item},
        {1, kGet, count},
    };
    return kMembers;
  }

  static HRESULT Create(PVDocLink* document, const PVResourceListRef& list, const PVResourceFilter& filter,
                        IDispatch** out) {
    PVResourceFilteredListObj* made = nullptr;
    const HRESULT hr = pvCreateResourceObject<PVResourceFilteredListObj>(document, out, &made);
    if (FAILED(hr)) return hr;
    // Both are copied, so the caller's list reference and filter need not outlive this call. On
    // failure there is no object to fill, hence the earlier return.
    made->list_ = list;
    made->filter_ = filter;
    return S_OK;
  }

private:
  // A static function rather than a method, since the table calls its handlers with the object as
  // first argument.
  static HRESULT item(PVResourceFilteredListObj& self, PVInvokeArgs& args) {
    IDispatch* out = nullptr;
    const HRESULT hr =
        pvresourcelist::filteredItem<Entry>(self.GetDocument(), self.list_, self.filter_, args.Long(0), &out);
    return args.GiveDispatch(hr, out);
  }
  static HRESULT count(PVResourceFilteredListObj& self, PVInvokeArgs& args) {
    return args.GiveLong(S_OK, pvresourcelist::filteredCount(self.GetDocument(), self.list_, self.filter_));
  }

  PVResourceListRef list_;
  PVResourceFilter filter_;
};

using PVResourceAssetListObj = PVResourceFilteredListObj<PVResourceAssetObj, IID_ResourceAssetList>;
using PVResourcePropertyListObj = PVResourceFilteredListObj<PVResourcePropertyObj, IID_ResourcePropertyList>;
