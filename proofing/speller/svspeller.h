#pragma once

// Serves one request block of the speller's protocol: the request code at
// offset 0 in, the result code out there. Every other field is the
// request's own.
namespace sv {

enum Request : unsigned short {
  kQueryRequest = 0,
  kOpenRequest = 1,
  kCloseRequest = 3,
  kVerifyRequest = 4,
  kFirstCorrectionRequest = 5,
  kNextCorrectionRequest = 6,
  kSoundKeyRequest = 36,
  kKeyFitRequest = 37,
};

void svHandleRequest(void* block);

}  // namespace sv
