// Any bytes as a picture file: each decoder answers 0 or 481, stays within the
// bytes it was given, and a decoded image holds exactly its pixels. A picture
// the host makes of them is then drawn by a Quindle control as both check
// pictures and as a table picture of selected and plain items; afterwards
// nothing the run made may still be alive.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "diagnostics.h"
#include "environment.h"
#include "picture_files.h"
#include "pinned_module.h"

namespace {

void checkImage(int result, const vbhost::DecodedImage &image) {
  if (result != 0 && result != 481)
    std::abort();
  if (result == 0 && image.pixels.size() != static_cast<size_t>(image.width) * image.height)
    std::abort();
}

void decodeAll(const std::vector<uint8_t> &bytes) {
  vbhost::DecodedImage bitmap, icon;
  checkImage(vbhost::decodeBmp(bytes, bitmap), bitmap);
  checkImage(vbhost::decodeIco(bytes, icon), icon);
  vbhost::DecodedMetafile metafile;
  const int result = vbhost::decodeWmf(bytes, metafile);
  if (result != 0 && result != 481)
    std::abort();
}

// The errors a picture property may answer: none, a format the control
// refuses (20000), one the host refuses (the picture property's 380), or
// memory (7).
void expectDocumented(const vbhost::Status &status) {
  if (status.number != 0 && status.number != 7 && status.number != 380 && status.number != 20000)
    std::abort();
}

void drawThroughTheControl(const std::vector<uint8_t> &bytes) {
  vbhost::Environment::Options options;
  options.mode = vbhost::Mode::Run;
  auto environment = vbhost::Environment::start(options);
  std::string why;
  if (!environment || !environment->loadLibrary(fuzzing::pinnedModulePath(), &why))
    std::abort();
  vbhost::Form *form = environment->createForm("Form1", 4800, 3600);
  vbhost::Status status;
  vbhost::Control *control =
      form ? form->addControl("Quindle", "", 120, 120, 3000, 2400, &status) : nullptr;
  if (!control)
    std::abort();
  HPIC hpic = 0;
  const vbhost::Status loaded = vbhost::loadPictureBytes(bytes, hpic);
  if (loaded.number != 0 && loaded.number != 481)
    std::abort();
  if (!loaded) {
    environment->destroyForm(form);
    return;
  }
  vbhost::Picture picture = vbhost::Picture::adopt(hpic);
  const vbhost::Value value = picture.value();
  for (const char *text : {"checked", "unchecked", "with the picture"})
    expectDocumented(control->call("AddItem", {std::string(text)}));
  expectDocumented(control->set("ItemChecked", int64_t{-1}, 0));
  expectDocumented(control->set("PictureChecked", value));
  expectDocumented(control->set("PictureUnchecked", value));
  expectDocumented(control->set("iPicture", value, 1));
  expectDocumented(control->set("ItemPictureIndex", int64_t{1}, 2));
  form->show();
  environment->pumpMessages();
  expectDocumented(control->set("ListIndex", int64_t{2}));
  environment->pumpMessages();
  expectDocumented(control->set("iPictureWidth", int64_t{256}, 1));
  expectDocumented(control->set("iPictureHeight", int64_t{256}, 1));
  environment->pumpMessages();
  environment->destroyForm(form);
} // the picture, then the environment and the module go here

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  decodeAll(bytes);

  platform::resetDiagnostics();
  const std::string before = platform::liveCounts().describe();
  drawThroughTheControl(bytes);
  platform::resetDiagnostics();
  if (platform::liveCounts().describe() != before)
    std::abort(); // something the run made outlives it
  return 0;
}
