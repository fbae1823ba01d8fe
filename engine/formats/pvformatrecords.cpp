/*
 * Sizes a picture record from its picture, or as a 24 by 24 frame when that is null.
 */
#include "engine/formats/pvformatrecords.h"

#include "engine/formats/pvimageloader.h"

PVImageRecord::PVImageRecord(PVInt32 kind, std::shared_ptr<const PVImage> picture)
    : PVFormatRecord(kind, true),
      picture_(std::move(picture)),
      width_(picture_ ? picture_->GetWidth() : kMissingPictureSize),
      height_(picture_ ? picture_->GetHeight() : kMissingPictureSize) {}
