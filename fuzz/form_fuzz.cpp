// Any bytes as a form file: either a form with its program, or a clear error
// naming the line. Nothing else may come out: no crash, no other exception.
#include <cstddef>
#include <cstdint>
#include <string>

#include "form_reader.h"
#include "source_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::string bytes(reinterpret_cast<const char *>(data), size);
  try {
    quindle::loadForm(bytes, "fuzz.frm");
  } catch (const basic::SourceError &) {
  }
  return 0;
}
