#pragma once

#include "platform/com/pvunknown.h"
#include "platform/script/vbscript/pvvblibraryobject.h"

#include <optional>
#include <string>
#include <vector>

// What RegExp.Execute hands out: a read-only collection of matches, each
// with its text, place and the texts of its groups.

// The texts of a match's groups in order; a group that took part in no
// match is Empty.
class PVVbSubMatches final : public PVVbLibraryObject {
public:
  explicit PVVbSubMatches(std::vector<std::optional<std::u16string>> texts);
  std::u16string_view TypeName() const override { return u"ISubMatches"; }
  // Item(index): error 5 outside the groups.
  PVVbVariant Item(const Call& call) const;

protected:
  PVVbVariant Run(DISPID member, const Call& call) override;

private:
  PVVbVariant Text(std::size_t index) const;

  std::vector<std::optional<std::u16string>> texts_;
};

// One match: Value (the default member), FirstIndex (from 0), Length and
// SubMatches (SubMatches(i) is its Item).
class PVVbMatch final : public PVVbLibraryObject {
public:
  PVVbMatch(std::u16string value, long firstIndex, std::vector<std::optional<std::u16string>> groups);
  std::u16string_view TypeName() const override { return u"IMatch2"; }

protected:
  PVVbVariant Run(DISPID member, const Call& call) override;

private:
  std::u16string value_;
  long firstIndex_;
  PVComPtr<PVVbSubMatches> subMatches_;
};

// The matches in order: Count, Item (the default member, from 0) and For Each.
class PVVbMatchCollection final : public PVVbLibraryObject {
public:
  explicit PVVbMatchCollection(std::vector<PVComPtr<PVVbMatch>> matches);
  std::u16string_view TypeName() const override { return u"IMatchCollection2"; }

protected:
  PVVbVariant Run(DISPID member, const Call& call) override;

private:
  std::vector<PVComPtr<PVVbMatch>> matches_;
};
