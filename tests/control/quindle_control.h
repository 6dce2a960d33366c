// A form with one Quindle control, driven as a Basic program drives it, and
// the few door-level looks a test needs where no Basic statement reaches.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "accounted_test.h"
#include "diagnostics.h"
#include "environment.h"
#include "vbapi.h"

namespace quindle_test {

// The path of the control module the build made.
std::string modulePath();

class QuindleTest : public AccountedTest {
protected:
  void TearDown() override;

  // Starts the host in a mode, loads the module and puts one control on a
  // form. Fails the test when any step is refused.
  void start(vbhost::Mode mode = vbhost::Mode::Run, int dpi = 96);
  // Destroys the control's form (the control gets WM_DESTROY).
  void unloadForm();

  vbhost::Environment &env() { return *env_; }
  vbhost::Form &form() { return *form_; }
  vbhost::Control &q() { return *control_; }
  HWND hwnd() const { return control_->hwnd(); }

  // Basic's view.
  int set(const std::string &property, const vbhost::Value &value,
          std::optional<int> index = std::nullopt);
  int64_t getNumber(const std::string &property, std::optional<int> index = std::nullopt);
  std::string getText(const std::string &property, std::optional<int> index = std::nullopt);
  // The error number of a read (0 when it worked).
  int getError(const std::string &property, std::optional<int> index = std::nullopt);
  int addItem(const std::string &text, std::optional<int64_t> index = std::nullopt);
  int removeItem(int64_t index);
  int clear();
  void addItems(const std::vector<std::string> &texts);
  // ItemText of every item.
  std::vector<std::string> itemTexts();
  // The list box's own strings (LB_GETTEXT), which ItemText does not change.
  std::vector<std::string> listStrings();
  // The list box's heights (LB_GETITEMHEIGHT).
  std::vector<int> heights();
  // Records every event of the given names as "Name" or "Name(param)".
  void recordEvents(const std::vector<std::string> &names);
  std::vector<std::string> events;

  // A picture made for the test; released at TearDown.
  vbhost::PictureValue bitmap(int width, int height);
  vbhost::PictureValue icon();
  vbhost::PictureValue metafile();
  // Live references of a picture handle the host reports through the trace
  // are not visible; the accounting of PictureRef is.
  long liveCount(platform::Resource r) const { return platform::liveCounts()[r]; }

  LRESULT send(UINT msg, WPARAM wParam, LPARAM lParam);

private:
  vbhost::PictureValue keep(vbhost::Picture picture);
  std::unique_ptr<vbhost::Environment> env_;
  vbhost::Form *form_ = nullptr;
  vbhost::Control *control_ = nullptr;
  std::vector<vbhost::Picture> pictures_;
};

// Trace entries of one door call name, in order.
std::vector<platform::TraceEntry> traced(const std::string &name);
// Messages sent with SendMessage to a window, in order.
std::vector<UINT> messagesSentTo(HWND hwnd);

} // namespace quindle_test
