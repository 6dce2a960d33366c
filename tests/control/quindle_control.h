// A form with one Quindle control, driven as a Basic program drives it, and
// the few door-level looks a test needs where no Basic statement reaches.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "diagnostics.h"
#include "environment.h"
#include "quindle_fixture.h"
#include "vbapi.h"

namespace quindle_test {

// QUINDLE.VBX as the build made it.
std::string modulePath();

class QuindleTest : public QuindleFixture {
protected:
  void TearDown() override;

  vbhost::Control &q() { return ctl(); }

  HWND hwnd() const { return control_->hwnd(); }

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

  // Pictures made for the test, each holding one reference until TearDown.
  vbhost::PictureValue bitmap(int width, int height);
  vbhost::PictureValue icon();
  vbhost::PictureValue metafile();

  long liveCount(platform::Resource r) const { return platform::liveCounts()[r]; }
  LRESULT send(UINT msg, WPARAM wParam, LPARAM lParam);
  // An item's rectangle in the list box (LB_GETITEMRECT), and its middle on
  // the screen, where a user clicks it.
  RECT itemRect(int index);
  POINT itemCentre(int index);

private:
  vbhost::PictureValue keep(vbhost::Picture picture);
  std::vector<vbhost::Picture> pictures_;
};

// Trace entries of one door call name, in order.
std::vector<platform::TraceEntry> traced(const std::string &name);
// Messages sent with SendMessage to a window, in order.
std::vector<UINT> messagesSentTo(HWND hwnd);

} // namespace quindle_test
