#pragma once

#include "engine/settings/pvresourceserver.h"

#include <memory>

class PVCorvaneClient;
class PVPropertyBag;

// One resource set that the content-server agent offers the application:
// its name, its properties (the resource's first pairs) and its assets (its
// second pairs, UseAs and value).
class PVCorvaneResource final : public PVServerResource {
public:
  explicit PVCorvaneResource(std::unique_ptr<PVPropertyBag> resource);
  ~PVCorvaneResource() override;

  // Empty, after the client's error box, when the agent cannot say.
  std::u16string GetName() override;
  void FillCustomization(PVCustomization& customization) override;

private:
  std::unique_ptr<PVPropertyBag> resource_;
};

// The content server as the application's own customization reaches it:
// the resource sets the agent finds for the application (asked for once, on
// first use) and the agent's own property list for each document's
// matching rules. Without an agent there are no sets and the editor keeps
// the rules itself.
class PVCorvaneResources final : public PVResourceServer {
public:
  // `client` must outlive this object.
  explicit PVCorvaneResources(PVCorvaneClient& client);
  ~PVCorvaneResources() override;

  std::int32_t GetResourceCount() override;
  std::unique_ptr<PVServerResource> GetResource(std::int32_t index) override;
  std::unique_ptr<PVMatchingRules> NewMatchingRules() override;
  // Connected while the agent is there.
  bool IsConnected() override;
  std::optional<std::vector<std::u16string>> GetAllResourceValues(std::u16string_view kind) override;
  std::u16string GetFirstResourceValue(std::u16string_view kind) override;

private:
  PVPropertyBag* Found();

  PVCorvaneClient& client_;
  std::unique_ptr<PVPropertyBag> found_;
  bool asked_ = false;
};
