#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The views documents were shown in when the program closed, kept so that a
// reopened workspace shows each again in its view: one character per
// document, the view it opens in (view_for_open: 0 plain text, 1 tags on,
// 2 normal) plus one.
inline constexpr std::u16string_view kViewStatesSection = u"Document Views";
inline constexpr std::u16string_view kViewStatesEntry = u"View States";

// The state of a document shown in a view type (1 plain text, 2 tags on, 3
// normal, 4 browse): the normal view's for any other.
char16_t pvViewStateOf(int viewType);
// The states of the documents' view types, in order.
std::u16string pvViewStateString(const std::vector<int>& viewTypes);
// view_for_open set for the opens while it lives (nothing for none), then
// given its value back.
class PVScopedViewForOpen {
public:
  explicit PVScopedViewForOpen(std::optional<int> view);
  ~PVScopedViewForOpen();
  PVScopedViewForOpen(const PVScopedViewForOpen&) = delete;
  PVScopedViewForOpen& operator=(const PVScopedViewForOpen&) = delete;

private:
  std::optional<std::u16string> kept_;
  int keptSetting_ = 2;
};

// The view_for_open of the index-th document of a state string; none past
// its end or for a state that names no view.
std::optional<int> pvViewForOpenOfState(std::u16string_view states, std::size_t index);
