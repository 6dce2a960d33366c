#include "printer_object.h"

#include "form_object.h"
#include "names.h"
#include "system_objects.h"

namespace quindle {

namespace {

using basic::Value;
using platform::sameName;

// What a form has that a printer does not.
bool notAPrinters(const std::string &name) {
  return sameName(name, "AutoRedraw");
}

} // namespace

PrinterObject::PrinterObject() = default;

void PrinterObject::setOutput(std::string folder, std::ostream *err) {
  folder_ = std::move(folder);
  err_ = err;
}

vbhost::Graphics &PrinterObject::graphics() {
  graphics_.setTextFont(font_);
  return graphics_;
}

Value PrinterObject::get(const std::string &name, std::optional<int> index) {
  if (sameName(name, "Fonts")) {
    if (!index)
      basic::raise(450);
    HDC dc = page_.beginDraw();
    const std::vector<std::string> names = fontsOf(dc);
    page_.endDraw(dc, false);
    if (*index < 0 || static_cast<size_t>(*index) >= names.size())
      basic::raise(381);
    return Value::string(names[static_cast<size_t>(*index)]);
  }
  if (index)
    basic::raise(438);
  if (vbhost::Graphics::has(name) && !notAPrinters(name))
    return graphicsValue(name, graphics_.get(name));
  if (sameName(name, "FontName"))
    return Value::string(font_.name);
  if (sameName(name, "FontSize"))
    return Value::single(font_.size);
  if (sameName(name, "FontBold"))
    return Value::boolean(font_.bold);
  if (sameName(name, "FontItalic"))
    return Value::boolean(font_.italic);
  if (sameName(name, "FontUnderline"))
    return Value::boolean(font_.underline);
  if (sameName(name, "FontStrikethru"))
    return Value::boolean(font_.strikethru);
  if (sameName(name, "FontCount")) {
    HDC dc = page_.beginDraw();
    const long count = static_cast<long>(fontsOf(dc).size());
    page_.endDraw(dc, false);
    return Value::integer(count);
  }
  if (sameName(name, "Width")) // the page in twips
    return Value::single(kPageWidth * 1440.0 / kDotsPerInch);
  if (sameName(name, "Height"))
    return Value::single(kPageHeight * 1440.0 / kDotsPerInch);
  if (sameName(name, "Page"))
    return Value::integer(pageNumber_);
  basic::raise(438);
}

void PrinterObject::set(const std::string &name, std::optional<int> index, const Value &value) {
  if (index)
    basic::raise(438);
  if (vbhost::Graphics::has(name) && !notAPrinters(name)) {
    if (vbhost::Status s = graphics_.set(name, value.toDouble()); !s)
      basic::raise(s.number);
  } else if (sameName(name, "FontName")) {
    font_.name = value.toString();
  } else if (sameName(name, "FontSize")) {
    const double size = value.toDouble();
    if (!(size > 0 && size <= 2048))
      basic::raise(380);
    font_.size = size;
  } else if (sameName(name, "FontBold")) {
    font_.bold = value.toBool();
  } else if (sameName(name, "FontItalic")) {
    font_.italic = value.toBool();
  } else if (sameName(name, "FontUnderline")) {
    font_.underline = value.toBool();
  } else if (sameName(name, "FontStrikethru")) {
    font_.strikethru = value.toBool();
  } else if (sameName(name, "FontCount") || sameName(name, "Fonts") || sameName(name, "Width") ||
             sameName(name, "Height") || sameName(name, "Page")) {
    basic::raise(383);
  } else {
    basic::raise(438);
  }
}

void PrinterObject::call(const std::string &name, const std::vector<Value> &args) {
  if (!args.empty())
    basic::raise(450);
  if (sameName(name, "NewPage")) {
    takePage();
    ++pageNumber_;
  } else if (sameName(name, "EndDoc")) {
    endDoc();
  } else {
    basic::raise(438);
  }
}

void PrinterObject::keepOnPage() {
  const double height = graphics_.get("ScaleHeight");
  const double foot = graphics_.get("ScaleTop") + height;
  graphics_.setTextFont(font_);
  if (height > 0 && page_.drawn() &&
      graphics_.get("CurrentY") + graphics_.textHeight("") > foot + 1e-9) {
    takePage();
    ++pageNumber_;
  }
}

void PrinterObject::finish() {
  endDoc();
}

// The last page goes when something is on it.
void PrinterObject::endDoc() {
  if (page_.drawn())
    takePage();
  pageNumber_ = 1;
  graphics_.set("CurrentX", 0);
  graphics_.set("CurrentY", 0);
}

void PrinterObject::printImage(const win16::Pixmap &image, int imageDotsPerInch) {
  vbhost::PageTarget sheet{kPageWidth, kPageHeight, kDotsPerInch};
  sheet.paintImage(image, imageDotsPerInch);
  send(sheet);
}

// A page to the folder, or nowhere; either way it is white again after.
void PrinterObject::send(vbhost::PageTarget &page) {
  ++pagesTaken_;
  if (folder_.empty()) {
    if (!toldNowhere_ && err_)
      *err_ << "quindle: the printed pages go nowhere; give --printer DIR to keep them\n";
    toldNowhere_ = true;
    page.clear();
  } else if (!page.save(folder_ + "/page" + std::to_string(pagesTaken_) + ".png")) {
    basic::raise(482);
  }
}

void PrinterObject::takePage() {
  send(page_);
  graphics_.set("CurrentX", 0);
  graphics_.set("CurrentY", 0);
}

} // namespace quindle
