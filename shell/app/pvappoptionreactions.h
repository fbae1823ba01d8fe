#pragma once

#include "engine/settings/pvoptionregistry.h"

class PVAppProfile;

// What applying preferences asks of the application: the recent-file menu
// length kept in its profile, the label colours of every display, the
// folders of form files, and one repaint of the open documents.
class PVAppOptionReactions : public PVOptionReactions {
public:
  explicit PVAppOptionReactions(PVAppProfile* profile) : profile_(profile) {}

  int GetRecentFileMenuLength() override;
  void StoreRecentFileMenuLength(int length) override;
  void RecomputeTagIcons() override;
  // The customization folders, where form files are opened from too.
  void SetRulesRegistryPath(std::u16string_view path) override;
  void RefreshViews(bool restyle, bool relayout, bool sourceView, bool sourceRefresh, bool allDocuments) override;

private:
  PVAppProfile* profile_;  // not owned; null in a run without one
};
