// The host's Printer object: the graphics methods of a form (Print, Line,
// Circle, PSet, Scale, TextWidth, TextHeight) on the pages of a printer of
// the era, a laser printer of 300 dots per inch with letter paper (8.5 by 11
// inches, 2550 by 3300 dots); NewPage and EndDoc take the page, written as a
// PNG file to the folder --printer names, or nowhere.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "drawing_target.h"
#include "graphics.h"
#include "value.h"

namespace quindle {

class PrinterObject {
public:
  static constexpr int kDotsPerInch = 300;
  static constexpr int16_t kPageWidth = 2550, kPageHeight = 3300;

  PrinterObject();
  // Where the pages go ("" for nowhere, said once on err when one is taken).
  void setOutput(std::string folder, std::ostream *err);

  // The graphics in the Font properties' font; 438 for Cls and AutoRedraw,
  // which a printer does not have.
  vbhost::Graphics &graphics();
  // 438 for what the printer lacks, 383 for what a program may only read,
  // 482 for a page that cannot be written.
  basic::Value get(const std::string &property, std::optional<int> index);
  void set(const std::string &property, std::optional<int> index, const basic::Value &value);
  void call(const std::string &method, const std::vector<basic::Value> &args);
  // Before a line of Print's text: one that would run past the foot of the
  // page starts the next page, as the host's printer does.
  void keepOnPage();
  // The program ended: EndDoc, as the host sends what is printed then.
  void finish();
  // PrintForm: a form's picture at its size on the screen, on a page of its
  // own that goes at once, whatever the Printer's page holds.
  void printImage(const win16::Pixmap &image, int imageDotsPerInch);
  // Pages taken so far in the run.
  int pagesTaken() const { return pagesTaken_; }

private:
  void takePage();
  void send(vbhost::PageTarget &page);
  void endDoc();

  vbhost::PageTarget page_{kPageWidth, kPageHeight, kDotsPerInch};
  vbhost::Graphics graphics_{page_, RGB(255, 255, 255)};
  vbhost::Graphics::TextFont font_;
  int pageNumber_ = 1;
  int pagesTaken_ = 0;
  std::string folder_;
  std::ostream *err_ = nullptr;
  bool toldNowhere_ = false;
};

} // namespace quindle
