#pragma once

#include "base/core/pvtypes.h"

#include <string>
#include <string_view>
#include <vector>

class PVDocEditor;
class PVNode;

// What the style-element walk offers to: an element, the namespace and name
// of a type it may become (or keeps), and that type's label. Offer answers
// false to end the walk.
class PVStyleOfferSink {
public:
  virtual ~PVStyleOfferSink() = default;
  virtual bool Offer(PVNode* element, std::u16string_view nameSpace, std::u16string_view name,
                     std::u16string_view label) = 0;
};

// Gathers every label offered, in order.
class PVStyleLabelCollector : public PVStyleOfferSink {
public:
  bool Offer(PVNode*, std::u16string_view, std::u16string_view, std::u16string_view label) override;
  std::vector<std::u16string>& Labels() { return labels_; }

private:
  std::vector<std::u16string> labels_;
};

// Changes the element of the requested label (command 12): the walk stops
// once the change was carried out.
class PVStyleApplier : public PVStyleOfferSink {
public:
  PVStyleApplier(PVDocEditor& editor, std::u16string label) : editor_(editor), label_(std::move(label)) {}
  bool Offer(PVNode*, std::u16string_view nameSpace, std::u16string_view name, std::u16string_view label) override;
  bool Applied() const { return applied_; }

private:
  PVDocEditor& editor_;
  std::u16string label_;
  bool applied_ = false;
};

// Raises the style event for the offer of the requested label and stops.
class PVStyleEventRaiser : public PVStyleOfferSink {
public:
  PVStyleEventRaiser(PVDocEditor& editor, std::u16string label) : editor_(editor), label_(std::move(label)) {}
  bool Offer(PVNode* element, std::u16string_view nameSpace, std::u16string_view name,
             std::u16string_view label) override;
  bool Found() const { return found_; }
  bool Ran() const { return ran_; }

private:
  PVDocEditor& editor_;
  std::u16string label_;
  bool found_ = false;
  bool ran_ = false;
};

// Keeps the first element offered and stops.
class PVStyleFirstFinder : public PVStyleOfferSink {
public:
  bool Offer(PVNode* element, std::u16string_view, std::u16string_view, std::u16string_view) override {
    first_ = element;
    return false;
  }
  PVNode* First() const { return first_; }

private:
  PVNode* first_ = nullptr;
};
