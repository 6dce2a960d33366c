#include "host_pictures.h"

#include <array>
#include <cstring>

#include "diagnostics.h"
#include "error_messages.h"
#include "host_trace.h"

namespace vbhost {
namespace {

struct PictureEntry {
  PIC pic{};
  long references = 0; // 0: the slot is free
  std::vector<uint8_t> source;
};

// Slots indexed by handle; handles 0 and 0xFFFF are never given out.
class PictureRegistry {
public:
  HPIC allocate(const PIC &pic) {
    if (pic.picType == PICTYPE_NONE)
      return 0;
    for (unsigned tries = 0; tries < 0xFFFEu; ++tries) {
      last_ = static_cast<HPIC>(last_ % 0xFFFEu + 1);
      PictureEntry &entry = slots_[last_];
      if (entry.references == 0) {
        entry.pic = pic;
        entry.references = 1;
        platform::accountCreated(platform::Resource::PictureRef);
        return last_;
      }
    }
    return 0;
  }
  PictureEntry *find(HPIC hpic) {
    if (hpic == 0 || hpic == 0xFFFF || slots_[hpic].references == 0)
      return nullptr;
    return &slots_[hpic];
  }
  void release(HPIC hpic) {
    PictureEntry *entry = find(hpic);
    if (!entry)
      return;
    platform::accountReleased(platform::Resource::PictureRef);
    if (--entry->references == 0) {
      deletePictureObject(entry->pic);
      std::vector<uint8_t>().swap(entry->source);
    }
  }

private:
  HPIC last_ = 0;
  std::array<PictureEntry, 0x10000> slots_{};
};

PictureRegistry &registry() {
  static PictureRegistry r;
  return r;
}

} // namespace

void deletePictureObject(const PIC &pic) {
  switch (pic.picType) {
  case PICTYPE_BITMAP: DeleteObject(pic.picData.bmp.hbitmap); break;
  case PICTYPE_METAFILE: DeleteMetaFile(pic.picData.wmf.hmeta); break;
  case PICTYPE_ICON: DestroyIcon(pic.picData.icon.hicon); break;
  default: break;
  }
}

HPIC allocatePicture(const PIC &pic) {
  if (platform::shouldFail(platform::FaultPoint::HostPicture))
    return 0;
  return registry().allocate(pic);
}

HPIC referencePicture(HPIC hpic) {
  PictureEntry *entry = registry().find(hpic);
  if (!entry)
    return 0;
  if (platform::shouldFail(platform::FaultPoint::HostPicture))
    return 0;
  ++entry->references;
  platform::accountCreated(platform::Resource::PictureRef);
  return hpic;
}

void releasePicture(HPIC hpic) {
  registry().release(hpic);
}

PIC describePicture(HPIC hpic) {
  PictureEntry *entry = registry().find(hpic);
  return entry ? entry->pic : PIC{};
}

void keepPictureSource(HPIC hpic, std::vector<uint8_t> bytes) {
  if (PictureEntry *entry = registry().find(hpic))
    entry->source = std::move(bytes);
}

const std::vector<uint8_t> *pictureSource(HPIC hpic) {
  PictureEntry *entry = registry().find(hpic);
  return entry && !entry->source.empty() ? &entry->source : nullptr;
}

bool isPicture(HPIC hpic) {
  return hpic == 0 || registry().find(hpic) != nullptr;
}

} // namespace vbhost

using namespace vbhost;

extern "C" {

ERR FAR PASCAL VBGetPic(HPIC hpic, LPPIC lppic) {
  HostCall call("VBGetPic", {hpic, reinterpret_cast<intptr_t>(lppic)});
  if (!lppic)
    return call.returns(ERR{err::InvalidCall});
  std::memset(lppic, 0, sizeof(PIC));
  if (hpic == 0)
    return call.returns(ERR{0});
  if (platform::shouldFail(platform::FaultPoint::HostPicture))
    return call.returns(ERR{err::OutOfMemory});
  if (!isPicture(hpic))
    return call.returns(ERR{err::InvalidPicture});
  *lppic = describePicture(hpic);
  return call.returns(ERR{0});
}

HPIC FAR PASCAL VBAllocPic(LPPIC lppic) {
  return lppic ? allocatePicture(*lppic) : 0;
}

HPIC FAR PASCAL VBRefPic(HPIC hpic) {
  HostCall call("VBRefPic", {hpic});
  return call.returns(referencePicture(hpic));
}

void FAR PASCAL VBFreePic(HPIC hpic) {
  HostCall call("VBFreePic", {hpic});
  releasePicture(hpic);
}

} // extern "C"
