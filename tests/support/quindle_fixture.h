// A started host with one form and one control on it, torn down before the
// accounting check: the base of tests that drive a control as Basic does.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "accounted_test.h"
#include "environment.h"

// A file the build put beside the test programs (QUINDLE.VBX, TESTCTL.VBX).
std::string builtModulePath(const std::string &file);
// A path in the build's test-output folder.
std::string testOutputPath(const std::string &file);
// The running test's "Suite.Name", a '/' of a parameterised name made '_'
// so that it serves as one file or folder name.
std::string currentTestFileName();

class HostFixture : public AccountedTest {
protected:
  void TearDown() override;

  // Starts the host, loads the module and puts one control of `className` on
  // a 4800 x 3600 twip form "Form1" at (120, 120), 3000 x 2400 twips. Fails
  // the test when a step is refused.
  void start(vbhost::Mode mode, const std::string &moduleFile, const std::string &className,
             int dpi = 96);
  // Starts the host only (for tests of loading itself).
  void startHost(vbhost::Mode mode, int dpi = 96, USHORT hostVersion = VB_VERSION);
  void unloadForm(); // the control gets WM_DESTROY

  vbhost::Environment &env() { return *env_; }
  vbhost::Form &form() { return *form_; }
  vbhost::Control &ctl() { return *control_; }

  // Basic's view: the error number of each (0 when it worked).
  int set(const std::string &property, const vbhost::Value &value,
          std::optional<int> index = std::nullopt);
  int64_t number(const std::string &property, std::optional<int> index = std::nullopt);
  std::string text(const std::string &property, std::optional<int> index = std::nullopt);
  int readError(const std::string &property, std::optional<int> index = std::nullopt);

  std::unique_ptr<vbhost::Environment> env_;
  vbhost::Form *form_ = nullptr;
  vbhost::Control *control_ = nullptr;
};

// The same with QUINDLE.VBX: start() puts "Quindle1" on the form.
class QuindleFixture : public HostFixture {
protected:
  void start(vbhost::Mode mode = vbhost::Mode::Run, int dpi = 96) {
    HostFixture::start(mode, "QUINDLE.VBX", "Quindle", dpi);
  }
};
