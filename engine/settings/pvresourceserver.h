#pragma once

#include "engine/settings/pvmatchingrules.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PVCustomization;

// One resource set that the content server offers the application.
class PVServerResource {
public:
  virtual ~PVServerResource() = default;
  // The set's name as the server reports it; empty when it cannot be read.
  virtual std::u16string GetName() = 0;
  // Fills the asset and property lists of a new customization from the set.
  virtual void FillCustomization(PVCustomization& customization) = 0;
  // The folder the set's files lie under; empty when the server gives none.
  virtual std::u16string GetRoot() { return {}; }
};

// The content-server client as the application's own customization reaches
// it (the shell gives it; none without a server).
class PVResourceServer {
public:
  virtual ~PVResourceServer() = default;
  virtual std::int32_t GetResourceCount() = 0;
  // Null out of range or when the server cannot give it.
  virtual std::unique_ptr<PVServerResource> GetResource(std::int32_t index) = 0;
  // The server's own property list for a document's matching rules; null
  // leaves them to the editor's own list.
  virtual std::unique_ptr<PVMatchingRules> NewMatchingRules() { return nullptr; }
  // Whether the application is connected: without a connection the
  // customization answers from its own lists.
  virtual bool IsConnected() { return true; }
  // Every value of the kind over the resource sets, set by set in the
  // server's order; none when the server offers no set.
  virtual std::optional<std::vector<std::u16string>> GetAllResourceValues(std::u16string_view /*kind*/) {
    return std::nullopt;
  }
  // The first non-empty value of the kind over the sets; empty when none.
  virtual std::u16string GetFirstResourceValue(std::u16string_view /*kind*/) { return {}; }
  // The server's customization for a document type described by the rules;
  // null when none matches.
  virtual std::unique_ptr<PVServerResource> MatchCustomization(PVMatchingRules& /*rules*/) { return nullptr; }
  // The server's option word (bit 2: single-valued kinds are checked); 0
  // without a server.
  virtual std::uint32_t GetOptions() { return 0; }
};
