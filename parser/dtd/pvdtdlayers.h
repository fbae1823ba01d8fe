#pragma once

#include <optional>
#include <string>
#include <string_view>

// A DTD written as a customization layer over another pulls the other one in
// with a parameter-entity reference before anything else it says, as
//   <!ENTITY % base PUBLIC "-//OASIS//DTD DocBook XML V4.5//EN" "docbookx.dtd">
//   %base;
// Such a document type has the customization of the DTD underneath when it
// has none of its own.

struct PVDtdLayerRef {
  std::u16string publicId, systemId;
};

// The external identifier of the DTD text's first reference, outside
// declarations, to an external parameter entity declared before it; none
// when there is no such reference.
std::optional<PVDtdLayerRef> pvFirstExternalParamRef(std::string_view dtdText);

// The name the DTD's customization is found under (see
// model/pvcustomizationfolders.h): the DTD's own file name without
// extension when the program ships a customization under it; else the name
// of the first DTD down its chain of layers (each resolved through the
// catalogs or against the layer that names it, at most eight deep) that has
// one; else its own name.
std::u16string pvCustomizationNameOfDtd(std::u16string_view dtdPath, bool xml);
