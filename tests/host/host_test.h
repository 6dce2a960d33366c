// The host tests' fixture: a form with one TESTCTL control, and what the
// tests need to look at the host door and to make picture files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "diagnostics.h"
#include "quindle_fixture.h"
#include "testctl/testctl.h"

class TestCtlFixture : public HostFixture {
protected:
  void start(vbhost::Mode mode = vbhost::Mode::Run, int dpi = 96) {
    HostFixture::start(mode, "TESTCTL.VBX", "TestCtl", dpi);
  }
  HWND hwnd() { return ctl().hwnd(); }
};

// Calls of the control procedure for one message, in order (args: hctl,
// hwnd, msg, wParam, lParam).
std::vector<platform::TraceEntry> controlCalls(USHORT msg);
std::vector<platform::TraceEntry> hostCalls(const std::string &name);

// Picture files, written into the test-output folder.
struct Rgb {
  uint8_t r, g, b;
};
// A BMP of the given depth (1, 4, 8, 24); pixels by palette index for the
// paletted depths, colour for 24 bits. Height negative: stored top-down.
std::vector<uint8_t> bmpBytes(int width, int height, int bits, const std::vector<Rgb> &palette,
                              const std::vector<uint32_t> &pixels);
// A 32 x 32 icon file, 4 or 1 bits per pixel: left half opaque index 1,
// right half transparent.
std::vector<uint8_t> icoBytes(int bits);
// A placeable metafile of the given extent in its own units, 1440 per inch.
std::vector<uint8_t> wmfBytes(int16_t width, int16_t height);
std::string writeFile(const std::string &name, const std::vector<uint8_t> &bytes);
