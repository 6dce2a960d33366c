#include "system_objects.h"

#include "clipboard_object.h"
#include "form_object.h"
#include "names.h"
#include "windows.h"

namespace quindle {

namespace {

using basic::Value;
using platform::sameName;

Value screenTwips(int metric) {
  return Value::single(static_cast<double>(GetSystemMetrics(metric) * twipsPerPixel()));
}

Value activeForm(SystemObjects &objects) {
  FormInstance *form = objects.session().active();
  if (!form)
    basic::raise(91);
  return Value::object(form->key);
}

// The control of the active form that holds the focus, or one of its windows.
Value activeControl(SystemObjects &objects) {
  FormInstance *form = objects.session().active();
  if (!form || !form->form)
    basic::raise(91);
  for (HWND focus = GetFocus(); focus; focus = GetParent(focus))
    for (vbhost::Control *c : form->form->controls())
      if (c->hwnd() == focus)
        return Value::object(form->key + "." + c->name());
  basic::raise(91);
}

std::vector<std::string> screenFonts() {
  HDC dc = GetDC(0);
  std::vector<std::string> names = fontsOf(dc);
  ReleaseDC(0, dc);
  return names;
}

Value screenFont(SystemObjects &, int index) {
  const std::vector<std::string> names = screenFonts();
  if (index < 0 || static_cast<size_t>(index) >= names.size())
    basic::raise(381);
  return Value::string(names[static_cast<size_t>(index)]);
}

long range(const Value &value, long lo, long hi) {
  const long n = value.toLong();
  if (n < lo || n > hi)
    basic::raise(380);
  return n;
}

struct Property {
  const char *object;
  const char *name;
  Value (*get)(SystemObjects &);               // null: a property array
  void (*set)(SystemObjects &, const Value &); // null: read only
  Value (*item)(SystemObjects &, int index) = nullptr;
};

const Property kProperties[] = {
    {"Screen", "Width", [](SystemObjects &) { return screenTwips(SM_CXSCREEN); }, nullptr},
    {"Screen", "Height", [](SystemObjects &) { return screenTwips(SM_CYSCREEN); }, nullptr},
    {"Screen", "TwipsPerPixelX", [](SystemObjects &) { return Value::integer(twipsPerPixel()); },
     nullptr},
    {"Screen", "TwipsPerPixelY", [](SystemObjects &) { return Value::integer(twipsPerPixel()); },
     nullptr},
    {"Screen", "MousePointer", [](SystemObjects &o) { return Value::integer(o.mousePointer); },
     [](SystemObjects &o, const Value &v) { o.mousePointer = range(v, 0, 12); }},
    {"Screen", "ActiveForm", activeForm, nullptr},
    {"Screen", "ActiveControl", activeControl, nullptr},
    {"Screen", "FontCount",
     [](SystemObjects &) { return Value::integer(static_cast<long>(screenFonts().size())); },
     nullptr},
    {"Screen", "Fonts", nullptr, nullptr, screenFont},
    {"App", "Path", [](SystemObjects &o) { return Value::string(o.place().path); }, nullptr},
    {"App", "EXEName", [](SystemObjects &o) { return Value::string(o.place().exeName); }, nullptr},
    {"App", "Title", [](SystemObjects &o) { return Value::string(o.title); },
     [](SystemObjects &o, const Value &v) { o.title = v.toString(); }},
    {"App", "HelpFile", [](SystemObjects &o) { return Value::string(o.helpFile); },
     [](SystemObjects &o, const Value &v) { o.helpFile = v.toString(); }},
    {"App", "PrevInstance", [](SystemObjects &) { return Value::boolean(false); }, nullptr},
};

const Property *find(const std::string &object, const std::string &name) {
  for (const Property &p : kProperties)
    if (sameName(p.object, object) && sameName(p.name, name))
      return &p;
  return nullptr;
}

const Property &property(const std::string &object, const std::string &name) {
  if (const Property *p = find(object, name))
    return *p;
  basic::raise(438);
}

} // namespace

std::vector<std::string> fontsOf(HDC dc) {
  std::vector<std::string> names;
  EnumFonts(
      dc, nullptr,
      [](const LOGFONT FAR *lf, const TEXTMETRIC FAR *, int, LPARAM names) {
        reinterpret_cast<std::vector<std::string> *>(names)->push_back(lf->lfFaceName);
        return 1;
      },
      reinterpret_cast<LPARAM>(&names));
  return names;
}

SystemObjects::SystemObjects(FormSession &session, ProgramPlace place) : session_(session) {
  setPlace(std::move(place));
}

void SystemObjects::setPlace(ProgramPlace place) {
  place_ = std::move(place);
  title = place_.exeName;
}

std::string SystemObjects::keyOf(const std::string &name) {
  for (const char *key : {"Screen", "App", "Clipboard", "Printer"})
    if (sameName(key, name))
      return key;
  return "";
}

bool SystemObjects::isPropertyArray(const std::string &object, const std::string &name) {
  const Property *p = find(object, name);
  return p && p->item;
}

bool SystemObjects::isKey(const std::string &key) {
  return key == "Screen" || key == "App" || key == "Clipboard" || key == "Printer";
}

Value SystemObjects::get(const std::string &object, const std::string &name,
                         std::optional<int> index) {
  if (object == "Clipboard")
    return clipboardFunction(name, index);
  if (object == "Printer")
    return printer_.get(name, index);
  const Property &p = property(object, name);
  if (p.item && index)
    return p.item(*this, *index);
  if (p.item || index)
    basic::raise(p.item ? 450 : 438);
  return p.get(*this);
}

void SystemObjects::call(const std::string &object, const std::string &method,
                         const std::vector<Value> &args) {
  if (object == "Printer")
    return printer_.call(method, args);
  if (object != "Clipboard")
    basic::raise(438);
  clipboardMethod(method, args);
}

void SystemObjects::set(const std::string &object, const std::string &name,
                        std::optional<int> index, const Value &value) {
  if (object == "Clipboard")
    basic::raise(438);
  if (object == "Printer")
    return printer_.set(name, index, value);
  const Property &p = property(object, name);
  if (index)
    basic::raise(438);
  if (!p.set)
    basic::raise(383);
  p.set(*this, value);
}

} // namespace quindle
