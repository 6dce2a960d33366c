#include "host_objects.h"

#include <memory>
#include <strings.h>

#include "code_page.h"
#include "vbapi.h"

namespace quindle {

namespace {

std::string upper(std::string s) {
  for (char &c : s)
    c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  return s;
}

// A value of the host's picture with a reference of its own, so that it stays
// the same picture whatever the control does with its copy.
basic::Value heldPicture(HPIC hpic) {
  if (hpic == 0)
    return basic::Value::picture(0);
  const HPIC held = VBRefPic(hpic);
  if (held == 0)
    basic::raise(7);
  return basic::Value::picture(held,
                               std::make_shared<vbhost::Picture>(vbhost::Picture::adopt(held)));
}

} // namespace

// An RGB value, or a system colour (&H80000000& and its number).
bool validColour(COLORREF colour) {
  if ((colour & 0xFF000000u) == 0)
    return true;
  return (colour & 0xFFFFFF00u) == 0x80000000u && (colour & 0xFF) <= COLOR_BTNHIGHLIGHT;
}

std::string resolvePath(const std::string &folder, const std::string &path) {
  // The form's text is Windows-1252; the names of files on this system are UTF-8.
  std::string name = basic::utf8FromWindows1252(path);
  if (name.empty() || name[0] == '/' || folder.empty())
    return name;
  return folder + "/" + name;
}

vbhost::Value toHost(const basic::Value &v) {
  using basic::Type;
  switch (v.type()) {
  case Type::Empty: return std::monostate{};
  case Type::Integer:
  case Type::Long: return static_cast<int64_t>(v.toLong());
  case Type::Single:
  case Type::Double:
  case Type::Date: return v.toDouble();
  case Type::String: return v.text();
  case Type::Picture: return vbhost::PictureValue{static_cast<HPIC>(v.pictureHandle())};
  default: basic::raise(13);
  }
}

basic::Value fromHost(const vbhost::Value &v, int dataType) {
  if (const auto *n = std::get_if<int64_t>(&v)) {
    if (dataType == DT_LONG || dataType == DT_COLOR || *n < -32768 || *n > 32767)
      return basic::Value::longInt(*n);
    return basic::Value::integer(static_cast<long>(*n));
  }
  if (const auto *d = std::get_if<double>(&v))
    return dataType == DT_REAL ? basic::Value::single(*d) : basic::Value::dbl(*d);
  if (const auto *s = std::get_if<std::string>(&v))
    return basic::Value::string(*s);
  if (const auto *p = std::get_if<vbhost::PictureValue>(&v))
    return heldPicture(p->hpic);
  if (const auto *c = std::get_if<vbhost::ControlRef>(&v); c && c->control)
    return basic::Value::object(c->control->name());
  return basic::Value();
}

HostObjects::HostObjects(vbhost::Environment &environment, vbhost::Form &form, std::string folder)
    : environment_(environment), form_(form), folder_(std::move(folder)) {}

bool HostObjects::isForm(const std::string &name) const {
  return strcasecmp(name.c_str(), form_.name().c_str()) == 0;
}

vbhost::Control *HostObjects::findControl(const std::string &name) const {
  for (vbhost::Control *c : form_.controls())
    if (strcasecmp(c->name().c_str(), name.c_str()) == 0)
      return c;
  return nullptr;
}

bool HostObjects::hasObject(const std::string &name) const {
  return isForm(name) || findControl(name);
}

std::string HostObjects::className(const std::string &object) const {
  if (isForm(object))
    return "Form";
  return control(object).className();
}

std::string HostObjects::valueProperty(const std::string &object) const {
  if (isForm(object))
    return "";
  return control(object).valueProperty();
}

vbhost::Control &HostObjects::control(const std::string &name) const {
  if (vbhost::Control *c = findControl(name))
    return *c;
  basic::raise(424);
}

void HostObjects::check(const vbhost::Status &status) const {
  if (status)
    return;
  basic::raise(status.number,
               status.message.empty() ? errorMessage(status.number) : status.message);
}

int HostObjects::dataType(vbhost::Control &c, const std::string &property) {
  auto &types = types_[upper(c.name())];
  if (types.empty())
    for (const auto &p : c.properties())
      types[upper(p.name)] = p.dataType;
  auto it = types.find(upper(property));
  return it == types.end() ? 0 : it->second;
}

basic::Value HostObjects::getProperty(const std::string &object, const std::string &property,
                                      std::optional<int> index) {
  if (isForm(object)) {
    if (index)
      basic::raise(438);
    if (strcasecmp(property.c_str(), "Caption") == 0)
      return basic::Value::string(form_.caption());
    if (strcasecmp(property.c_str(), "BackColor") == 0)
      // The host's Long: a system colour has its top bit set and is negative.
      return basic::Value::longInt(static_cast<int32_t>(form_.backColor()));
    basic::raise(438);
  }
  vbhost::Control &c = control(object);
  vbhost::Value out;
  check(c.get(property, out, index));
  return fromHost(out, dataType(c, property));
}

void HostObjects::setProperty(const std::string &object, const std::string &property,
                              std::optional<int> index, const basic::Value &value) {
  if (isForm(object)) {
    if (index)
      basic::raise(438);
    if (strcasecmp(property.c_str(), "Caption") == 0) {
      form_.setCaption(value.toString());
      return;
    }
    if (strcasecmp(property.c_str(), "BackColor") == 0) {
      const auto colour = static_cast<COLORREF>(value.toLong());
      if (!validColour(colour))
        basic::raise(380);
      form_.setBackColor(colour);
      return;
    }
    basic::raise(438);
  }
  vbhost::Control &c = control(object);
  check(c.set(property, toHost(value), index));
}

void HostObjects::callMethod(const std::string &object, const std::string &method,
                             const std::vector<basic::Value> &args) {
  if (isForm(object))
    basic::raise(438);
  vbhost::Control &c = control(object);
  std::vector<vbhost::Value> hostArgs;
  for (const auto &a : args)
    hostArgs.push_back(toHost(a));
  check(c.call(method, hostArgs));
}

basic::Value HostObjects::loadPicture(const std::string &path) {
  if (path.empty())
    return basic::Value::picture(0);
  vbhost::Status status;
  auto picture =
      std::make_shared<vbhost::Picture>(vbhost::Picture::load(resolvePath(folder_, path), status));
  if (!status && (status.number == 53 || status.number == 76))
    throw basic::BasicError{status.number, status.message, path};
  check(status);
  return basic::Value::picture(picture->handle(), picture);
}

void HostObjects::doEvents() {
  environment_.pumpMessages();
}

std::string HostObjects::errorMessage(int number) const {
  return environment_.errorMessage(number);
}

} // namespace quindle
