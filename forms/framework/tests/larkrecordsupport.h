#pragma once

#include "forms/framework/larkob.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "script/slarchive.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// A form object of the tests, let go as its form would.
struct LarkDiscard {
  void operator()(CLarkVBPSOb* object) const { object->Discard(); }
};
template <class T>
using LarkHeld = std::unique_ptr<T, LarkDiscard>;

template <class T>
LarkHeld<T> larkMake() {
  return LarkHeld<T>(static_cast<T*>(T::CreateObject()));
}

inline std::vector<PVUInt8> larkStored(CLarkBaseOb& object) {
  CSLArchiveWriter writer;
  object.Serialize(writer);
  return writer.Bytes();
}

// Reads the bytes into the object; true when every byte was taken.
inline bool larkLoad(CLarkBaseOb& object, const std::vector<PVUInt8>& bytes) {
  CSLArchiveReader reader(bytes);
  object.Serialize(reader);
  return reader.AtEnd();
}

// A stored record of testdata/forms/records.
inline std::vector<PVUInt8> larkFixture(const std::string& name) {
  std::ifstream file(std::string(QN_TESTDATA) + "/forms/records/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
