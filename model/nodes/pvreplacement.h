#pragma once

#include "base/core/pvtypes.h"
#include "model/customization/pvselector.h"

#include <string>
#include <utility>

// An element shown in the views by a control (kind 0) or a form (kind 1) in
// place of its content. Counted: the document type's list holds one use and
// every automation object that hands it out holds another.
class PVReplacement {
public:
  enum Kind : PVInt32 { kControl = 0, kForm = 1 };

  PVReplacement(PVSelector selector, PVInt16 elementId)
      : selector_(std::move(selector)), elementId_(elementId) {}
  PVReplacement(const PVReplacement&) = delete;
  PVReplacement& operator=(const PVReplacement&) = delete;
  virtual ~PVReplacement() = default;

  virtual PVInt32 GetReplacementKind() const = 0;
  // Whether it serves a request for that run mode and display style (-1: any).
  virtual bool Serves(PVInt32 runMode, PVInt32 displayStyle) const = 0;

  void AddUse() { ++useCount_; }
  // Deletes the object when the last use goes.
  void ReleaseUse() {
    if (--useCount_ <= 0) delete this;
  }
  PVInt32 GetUseCount() const { return useCount_; }
  const PVSelector& GetSelector() const { return selector_; }
  PVInt16 GetElementId() const { return elementId_; }

private:
  PVSelector selector_;
  PVInt16 elementId_;
  PVInt32 useCount_ = 1;
};

struct PVOcxReplacementData {
  std::u16string macroPrefix;
  std::u16string classId;
  std::u16string progId;
  std::u16string userData;
  bool useBmpPrinting = false;
};

class PVOcxReplacement : public PVReplacement {
public:
  PVOcxReplacement(PVSelector selector, PVInt16 elementId, PVOcxReplacementData data)
      : PVReplacement(std::move(selector), elementId), data_(std::move(data)) {}
  PVInt32 GetReplacementKind() const override { return kControl; }
  // A control has neither run mode nor display style: it serves "any" and 0.
  bool Serves(PVInt32 runMode, PVInt32 displayStyle) const override {
    return (runMode == -1 || runMode == 0) && (displayStyle == -1 || displayStyle == 0);
  }
  const PVOcxReplacementData& GetData() const { return data_; }

private:
  PVOcxReplacementData data_;
};

// Run modes: 0 Embedded, 1 Modal, 2 Modeless, 3 ModalDouble, 4 ModelessDouble;
// display styles: 0 Replace, 1 Before, 2 After; override rules: 0 Always,
// 1 ByXPath, 2 ByScript; -1 each when not given.
struct PVQftReplacementData {
  std::u16string formFile;
  PVInt32 runMode = -1;
  std::u16string xPath;
  std::u16string overrideScript;
  std::u16string lang;
  PVInt32 displayStyle = -1;
  PVInt32 overrideRule = -1;
};

class PVQftReplacement : public PVReplacement {
public:
  PVQftReplacement(PVSelector selector, PVInt16 elementId, PVQftReplacementData data)
      : PVReplacement(std::move(selector), elementId), data_(std::move(data)) {}
  PVInt32 GetReplacementKind() const override { return kForm; }
  bool Serves(PVInt32 runMode, PVInt32 displayStyle) const override {
    return (runMode == -1 || runMode == data_.runMode) && (displayStyle == -1 || displayStyle == data_.displayStyle);
  }
  const PVQftReplacementData& GetData() const { return data_; }

private:
  PVQftReplacementData data_;
};
