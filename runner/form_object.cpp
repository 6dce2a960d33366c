#include "form_object.h"

#include <cstring>

#include "graphics.h"
#include "host_objects.h"
#include "names.h"

namespace quindle {

namespace {

using basic::Value;
using platform::sameName;

// The properties a form keeps as values, with the value a form without the
// line has, and whether a running program may set them.
struct StoredProperty {
  const char *name;
  long initial;
  bool runTime;
};
constexpr StoredProperty kStored[] = {
    {"BorderStyle", 2, false},  {"ControlBox", -1, false},
    {"MaxButton", -1, false},   {"MinButton", -1, false},
    {"KeyPreview", 0, true},    {"WindowState", 0, true},
    {"MousePointer", 0, true},  {"ForeColor", -2147483640, true},
    {"FontBold", -1, true},     {"FontItalic", 0, true},
    {"FontUnderline", 0, true}, {"FontStrikethru", 0, true},
    {"FontSize", 8, true},      {"AutoRedraw", 0, true},
    {"Tag", 0, true},           {"FontName", 0, true},
    {"Icon", 0, true},          {"HelpContextID", 0, true},
    {"MDIChild", 0, false},
};

const char *const kWindowProperties[] = {
    "Caption", "BackColor",  "Left",        "Top",  "Width", "Height", "Visible",
    "Enabled", "ScaleWidth", "ScaleHeight", "hWnd", "hDC",   "Name",   "ActiveForm"};
const char *const kMethods[] = {"Show",   "Hide", "Move",    "Refresh",   "SetFocus",
                                "ZOrder", "Cls",  "Arrange", "PrintForm", "PopupMenu"};

const StoredProperty *stored(const std::string &name) {
  for (const StoredProperty &p : kStored)
    if (sameName(p.name, name))
      return &p;
  return nullptr;
}

template <typename List> bool listed(const List &list, const std::string &name) {
  for (const char *n : list)
    if (sameName(n, name))
      return true;
  return false;
}

long twips(long pixels) {
  return pixels * twipsPerPixel();
}

int pixels(const Value &twipsValue) {
  const double t = twipsValue.toDouble();
  if (t < -32768 || t > 32767)
    basic::raise(6);
  return static_cast<int>(t) / twipsPerPixel();
}

RECT windowRect(FormInstance &form) {
  RECT r{};
  GetWindowRect(form.form->hwnd(), &r);
  if (HWND holder = GetParent(form.form->hwnd())) {
    POINT corners[] = {{r.left, r.top}, {r.right, r.bottom}};
    for (POINT &p : corners)
      ScreenToClient(holder, &p);
    r = RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
  }
  return r;
}

void place(FormInstance &form, int left, int top, int width, int height) {
  MoveWindow(form.form->hwnd(), left, top, width, height, TRUE);
}

} // namespace

const std::vector<const char *> &formMemberNames() {
  static const std::vector<const char *> names = [] {
    std::vector<const char *> all;
    for (const StoredProperty &p : kStored)
      all.push_back(p.name);
    for (const char *n : kWindowProperties)
      all.push_back(n);
    for (const char *n : kMethods)
      all.push_back(n);
    for (const char *n : vbhost::Graphics::names())
      all.push_back(n);
    return all;
  }();
  return names;
}

bool isFormMember(const std::string &name) {
  return listed(formMemberNames(), name);
}

bool isStoredFormProperty(const std::string &name) {
  return stored(name) != nullptr;
}

FormValues initialFormValues(const FormFile &file) {
  FormValues values;
  for (const StoredProperty &p : kStored) {
    Value v = Value::longInt(p.initial);
    if (const PropertyLine *line = file.find(p.name)) {
      const double n = line->value.number;
      if (sameName(p.name, "FontSize") && line->value.kind == PropertyText::Kind::Number)
        v = Value::single(n > 0 && n <= 2048 ? n : 8.25);
      else if (line->value.kind == PropertyText::Kind::Number && n >= -2147483648.0 &&
               n <= 4294967295.0)
        v = Value::longInt(static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(n))));
      else if (line->value.kind == PropertyText::Kind::Text)
        v = Value::string(line->value.text);
    }
    if (sameName(p.name, "Tag") || sameName(p.name, "FontName"))
      v = v.isString() ? v : Value::string(sameName(p.name, "FontName") ? "MS Sans Serif" : "");
    if (sameName(p.name, "FontSize")) // a size in points with its fraction: 8.25
      v = Value::single(file.find(p.name) ? v.toDouble() : 8.25);
    values[basic::canonicalName(p.name)] = v;
  }
  return values;
}

// The drawing properties by their Basic types: colours Long (a system
// colour negative), positions and the scale Single, the rest Integer.
Value graphicsValue(const std::string &name, double value) {
  if (sameName(name, "FillColor") || sameName(name, "ForeColor"))
    return Value::longInt(static_cast<int32_t>(static_cast<uint32_t>(value)));
  if (sameName(name, "CurrentX") || sameName(name, "CurrentY") ||
      (std::strncmp(name.c_str(), "Scale", 5) == 0 && !sameName(name, "ScaleMode")) ||
      std::strncmp(name.c_str(), "scale", 5) == 0)
    return Value::single(value);
  return Value::integer(static_cast<long>(value));
}

Value formProperty(FormSession &session, FormInstance &form, const std::string &name) {
  if (vbhost::Graphics::has(name))
    return graphicsValue(name, form.form->graphics().get(name));
  if (const StoredProperty *p = stored(name)) {
    const Value &v = form.values[basic::canonicalName(p->name)];
    if (v.isString() || v.type() == basic::Type::Single)
      return v;
    const long n = v.toLong();
    return n >= -32768 && n <= 32767 ? Value::integer(n) : Value::longInt(n);
  }
  HWND hwnd = form.form->hwnd();
  const RECT r = windowRect(form);
  RECT client{};
  GetClientRect(hwnd, &client);
  if (sameName(name, "Caption"))
    return Value::string(form.form->caption());
  if (sameName(name, "BackColor")) // a system colour has its top bit set: a negative Long
    return Value::longInt(static_cast<int32_t>(form.form->backColor()));
  if (sameName(name, "Left"))
    return Value::single(static_cast<double>(twips(r.left)));
  if (sameName(name, "Top"))
    return Value::single(static_cast<double>(twips(r.top)));
  if (sameName(name, "Width"))
    return Value::single(static_cast<double>(twips(r.right - r.left)));
  if (sameName(name, "Height"))
    return Value::single(static_cast<double>(twips(r.bottom - r.top)));
  if (sameName(name, "ScaleWidth"))
    return Value::single(static_cast<double>(twips(client.right)));
  if (sameName(name, "ScaleHeight"))
    return Value::single(static_cast<double>(twips(client.bottom)));
  if (sameName(name, "Visible"))
    return Value::boolean(IsWindowVisible(hwnd));
  if (sameName(name, "Enabled"))
    return Value::boolean(IsWindowEnabled(hwnd));
  if (sameName(name, "hWnd"))
    return Value::integer(hwnd);
  if (sameName(name, "hDC"))
    return Value::integer(form.form->hdc());
  if (sameName(name, "Name"))
    return Value::string(form.source->form.name);
  if (sameName(name, "ActiveForm") && form.source->form.mdi) { // Nothing when no child is
    FormInstance *child = session.activeChild(form);
    return Value::object(child ? child->key : "");
  }
  basic::raise(438);
}

bool isMdiChildForm(const FormFile &file) {
  const PropertyLine *line = file.find("MDIChild");
  return line && line->value.kind == PropertyText::Kind::Number && line->value.number != 0;
}

void applyStoredValues(FormInstance &form) {
  for (const char *name : vbhost::Graphics::names())
    if (const StoredProperty *p = stored(name))
      form.form->graphics().set(name, form.values[basic::canonicalName(p->name)].toDouble());
  form.form->setKeyPreview(form.values[basic::canonicalName("KeyPreview")].toBool());
  applyFormFrame(*form.form, form.values);
  const long state = form.values[basic::canonicalName("WindowState")].toLong();
  form.form->setWindowState(state >= 0 && state <= 2 ? static_cast<int>(state) : 0);
}

void applyFormFrame(vbhost::Form &form, FormValues &values) {
  const auto value = [&](const char *name) { return values[basic::canonicalName(name)]; };
  vbhost::FormFrame frame;
  const long border = value("BorderStyle").toLong();
  frame.borderStyle = border >= 0 && border <= 3 ? static_cast<int>(border) : 2;
  frame.controlBox = value("ControlBox").toBool();
  frame.minButton = value("MinButton").toBool();
  frame.maxButton = value("MaxButton").toBool();
  form.setFrame(frame);
}

void applyFormFont(FormInstance &form) {
  const auto value = [&](const char *name) -> const Value & {
    return form.values[basic::canonicalName(name)];
  };
  vbhost::Graphics::TextFont font;
  font.name = value("FontName").toString();
  font.size = value("FontSize").toDouble();
  font.bold = value("FontBold").toBool();
  font.italic = value("FontItalic").toBool();
  font.underline = value("FontUnderline").toBool();
  font.strikethru = value("FontStrikethru").toBool();
  form.form->graphics().setTextFont(font);
}

void setFormProperty(FormSession &session, FormInstance &form, const std::string &name,
                     const Value &value) {
  if (vbhost::Graphics::has(name)) {
    if (vbhost::Status s = form.form->graphics().set(name, value.toDouble()); !s)
      basic::raise(s.number);
    return;
  }
  if (const StoredProperty *p = stored(name)) {
    if (!p->runTime)
      basic::raise(382);
    const bool windowState = sameName(p->name, "WindowState");
    if (windowState && (value.toLong() < 0 || value.toLong() > 2))
      basic::raise(380);
    Value &place = form.values[basic::canonicalName(p->name)];
    if (place.type() == basic::Type::Single) { // FontSize
      const double size = value.toDouble();
      if (!(size > 0 && size <= 2048))
        basic::raise(380);
      place = Value::single(size);
    } else {
      place = place.isString() ? Value::string(value.toString()) : Value::longInt(value.toLong());
    }
    if (sameName(p->name, "KeyPreview"))
      form.form->setKeyPreview(place.toBool());
    if (windowState)
      form.form->setWindowState(static_cast<int>(place.toLong()));
    return;
  }
  const RECT r = windowRect(form);
  if (sameName(name, "Caption")) {
    form.form->setCaption(value.toString());
  } else if (sameName(name, "BackColor")) {
    const auto colour = static_cast<COLORREF>(value.toLong());
    if (!validColour(colour))
      basic::raise(380);
    form.form->setBackColor(colour);
  } else if (sameName(name, "Left")) {
    place(form, pixels(value), r.top, r.right - r.left, r.bottom - r.top);
  } else if (sameName(name, "Top")) {
    place(form, r.left, pixels(value), r.right - r.left, r.bottom - r.top);
  } else if (sameName(name, "Width")) {
    place(form, r.left, r.top, std::max(pixels(value), 0), r.bottom - r.top);
  } else if (sameName(name, "Height")) {
    place(form, r.left, r.top, r.right - r.left, std::max(pixels(value), 0));
  } else if (sameName(name, "Visible")) {
    if (value.toBool())
      session.show(form, false);
    else
      session.hide(form);
  } else if (sameName(name, "Enabled")) {
    EnableWindow(form.form->hwnd(), value.toBool());
  } else if (listed(kWindowProperties, name)) {
    basic::raise(383); // read only: ScaleWidth, ScaleHeight, hWnd, hDC, Name
  } else {
    basic::raise(438);
  }
}

void callFormMethod(FormSession &session, FormInstance &form, const std::string &name,
                    const std::vector<Value> &args) {
  if (sameName(name, "Show")) {
    if (args.size() > 1)
      basic::raise(450);
    const long style = args.empty() ? 0 : args[0].toLong();
    if (style != 0 && style != 1)
      basic::raise(5);
    session.show(form, style == 1);
  } else if (sameName(name, "Hide")) {
    session.hide(form);
  } else if (sameName(name, "Move")) {
    if (args.empty() || args.size() > 4)
      basic::raise(450);
    const RECT r = windowRect(form);
    place(form, pixels(args[0]), args.size() > 1 ? pixels(args[1]) : r.top,
          args.size() > 2 ? std::max(pixels(args[2]), 0) : r.right - r.left,
          args.size() > 3 ? std::max(pixels(args[3]), 0) : r.bottom - r.top);
  } else if (sameName(name, "Refresh")) {
    InvalidateRect(form.form->hwnd(), nullptr, TRUE);
    UpdateWindow(form.form->hwnd());
  } else if (sameName(name, "SetFocus")) {
    if (!IsWindowVisible(form.form->hwnd()) || !IsWindowEnabled(form.form->hwnd()))
      basic::raise(5);
    SetActiveWindow(form.form->hwnd());
  } else if (sameName(name, "ZOrder")) {
    if (args.size() > 1)
      basic::raise(450);
    const long position = args.empty() ? 0 : args[0].toLong();
    if (position != 0 && position != 1)
      basic::raise(5);
    if (position == 0)
      session.bringToFront(form);
    else
      session.sendToBack(form);
  } else if (sameName(name, "Arrange") && form.source->form.mdi) {
    if (args.size() != 1)
      basic::raise(args.empty() ? 449 : 450);
    if (!form.form->arrange(static_cast<int>(args[0].toLong())))
      basic::raise(5);
  } else if (sameName(name, "Cls")) {
    // Drawn on the form by the graphics methods, not here.
  } else {
    basic::raise(438);
  }
}

int twipsPerPixel() {
  HDC dc = GetDC(0);
  const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
  ReleaseDC(0, dc);
  return dpi > 0 ? 1440 / dpi : 15;
}

} // namespace quindle
