/*
 * Checks the walk over a list of clipboard formats: batches, skipping, copying and refused
 * arguments. walkOver builds a walk from bare ids, and rest drains it back into ids for
 * comparison.
 */
#include "platform/com/pvformatenumerator.h"

#include <gtest/gtest.h>

namespace {

FORMATETC formatOf(CLIPFORMAT id) { return {id, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL}; }

PVComPtr<IEnumFORMATETC> walkOver(std::vector<CLIPFORMAT> ids) {
  std::vector<FORMATETC> formats;
  for (CLIPFORMAT id : ids) formats.push_back(formatOf(id));
  PVComPtr<IEnumFORMATETC> walk;
  EXPECT_EQ(pvCreateFormatEnumerator(std::move(formats), walk.Put()), S_OK);
  return walk;
}

// The ids that Next hands out, asking for count at a time until none is left.
std::vector<CLIPFORMAT> rest(IEnumFORMATETC& walk, ULONG count) {
  std::vector<CLIPFORMAT> ids;
  std::vector<FORMATETC> batch(count);
  ULONG fetched = 0;
  HRESULT hr = S_OK;
  // S_FALSE marks a batch that was not filled, and its items still count. Three formats taken two
  // at a time give 2 with S_OK, then 1 with S_FALSE; taken three at a time, a second call with 0
  // items is needed to see the end.
  while (hr == S_OK) {
    hr = walk.Next(count, batch.data(), &fetched);
    EXPECT_EQ(hr, fetched == count ? S_OK : S_FALSE);
    for (ULONG i = 0; i < fetched; ++i) ids.push_back(batch[i].cfFormat);
  }
  return ids;
}

}  // namespace

TEST(FormatEnumerator, NextHandsOutEveryFormatOnceInBatches) {
  using Ids = std::vector<CLIPFORMAT>;
  for (ULONG batch : {1u, 2u, 3u, 5u}) {
    SCOPED_TRACE(batch);
    PVComPtr<IEnumFORMATETC> walk = walkOver({13, 1, 0xC001});
    EXPECT_EQ(rest(*walk.Get(), batch), (Ids{13, 1, 0xC001}));
    EXPECT_EQ(rest(*walk.Get(), batch), Ids{}) << "ended";
  }
  // The temporary walk lives until the end of the full expression, so the reference passed to rest
  // stays valid.
  EXPECT_EQ(rest(*walkOver({}).Get(), 2), Ids{});
}

TEST(FormatEnumerator, SkipResetAndCloneKeepTheirOwnPlace) {
  using Ids = std::vector<CLIPFORMAT>;
  PVComPtr<IEnumFORMATETC> walk = walkOver({1, 13, 0xC000, 0xC001});
  EXPECT_EQ(walk->Skip(1), S_OK);
  PVComPtr<IEnumFORMATETC> copy;
  ASSERT_EQ(walk->Clone(copy.Put()), S_OK);
  // One format was skipped before, so three are left. Asking for five moves to the end, which the
  // next line confirms, and the copy's place is not touched.
  EXPECT_EQ(walk->Skip(5), S_FALSE) << "fewer were left";
  EXPECT_EQ(rest(*walk.Get(), 1), Ids{});
  EXPECT_EQ(rest(*copy.Get(), 2), (Ids{13, 0xC000, 0xC001})) << "the copy starts where the walk stood";
  EXPECT_EQ(walk->Reset(), S_OK);
  EXPECT_EQ(rest(*walk.Get(), 4), (Ids{1, 13, 0xC000, 0xC001}));
  copy.Reset();  // the walks share their list; either may go first
  EXPECT_EQ(walk->Reset(), S_OK);
  EXPECT_EQ(rest(*walk.Get(), 1).size(), 4u);
}

TEST(FormatEnumerator, RefusesMissingPlaces) {
  PVComPtr<IEnumFORMATETC> walk = walkOver({1, 13});
  FORMATETC two[2];
  EXPECT_EQ(walk->Next(2, two, nullptr), E_INVALIDARG) << "a count of more than one needs its fetched count";
  EXPECT_EQ(walk->Next(1, nullptr, nullptr), E_INVALIDARG);
  EXPECT_EQ(walk->Next(1, two, nullptr), S_OK) << "one at a time needs none";
  // The first format is still the next one, so the two refused calls above did not move the walk.
  EXPECT_EQ(two[0].cfFormat, 1);
  EXPECT_EQ(walk->Clone(nullptr), E_POINTER);
  EXPECT_EQ(pvCreateFormatEnumerator({}, nullptr), E_POINTER);
}
