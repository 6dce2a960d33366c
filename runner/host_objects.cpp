#include "host_objects.h"

#include "graphics.h"

#include <cctype>
#include <memory>
#include <strings.h>

#include "code_page.h"
#include "desktop.h"
#include "form_object.h"
#include "input_box.h"
#include "names.h"
#include "object_collections.h"
#include "surface.h"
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
  case Type::Date:
  case Type::Currency: return v.toDouble();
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
    return basic::Value::object(vbhost::referenceName(*c->control));
  return basic::Value();
}

HostObjects::HostObjects(FormSession &session, std::string folder)
    : session_(session), folder_(std::move(folder)), system_(session, {}) {}

namespace {

// FORMKEY.CONTROL into its two parts; the control's is empty for a form.
std::pair<std::string, std::string> splitKey(const std::string &key) {
  size_t dot = key.find('.');
  if (dot == std::string::npos)
    return {key, ""};
  return {key.substr(0, dot), key.substr(dot + 1)};
}

// The control of that name a form file holds, at any level.
const ControlBlock *blockNamed(const std::vector<ControlBlock> &blocks, const std::string &name) {
  for (const ControlBlock &b : blocks) {
    if (strcasecmp(b.name.c_str(), name.c_str()) == 0)
      return &b;
    if (const ControlBlock *inner = blockNamed(b.children, name))
      return inner;
  }
  return nullptr;
}

} // namespace

FormInstance *HostObjects::formOf(const std::string &key) const {
  return session_.find(splitKey(key).first);
}

bool HostObjects::isForm(const std::string &key) const {
  return splitKey(key).second.empty() && formOf(key);
}

FormInstance &HostObjects::loadedForm(const std::string &key) const {
  FormInstance *form = formOf(key);
  if (!form)
    basic::raise(424);
  if (!session_.load(*form))
    basic::raise(364); // unloaded again by its own Form_Load (or the program ended)
  return *form;
}

std::string HostObjects::memberKey(const std::string &form, const std::string &member) const {
  if (SystemObjects::isKey(form)) { // Screen.ActiveForm.Caption
    if (form == "Clipboard" || form == "Printer" || SystemObjects::isPropertyArray(form, member))
      return "";
    const basic::Value v = system_.get(form, member, std::nullopt);
    return v.type() == basic::Type::Object ? v.text() : "";
  }
  FormInstance *instance = isForm(form) ? formOf(form) : nullptr;
  if (!instance)
    return "";
  const ControlBlock *block = blockNamed(instance->source->form.controls, member);
  if (instance->form && !instance->unloaded) // a control the program made
    if (vbhost::Control *c = instance->form->control(member))
      return instance->key + "." + c->name();
  if (block)
    return instance->key + "." + block->name;
  if (strcasecmp(member.c_str(), "ActiveForm") == 0 && instance->source->form.mdi &&
      instance->form) {
    return formProperty(session_, *instance, member).text(); // "" for Nothing
  }
  return controlsOf(instance->key, member);
}

std::string HostObjects::objectKey(const std::string &name, const std::string &scope) const {
  if (!scope.empty())
    if (std::string key = memberKey(scope, name); !key.empty())
      return key;
  if (FormInstance *form = session_.find(name); form && name.find('#') == std::string::npos)
    return form->key;
  if (std::string key = SystemObjects::keyOf(name); !key.empty())
    return key;
  return collectionKey(name, scope);
}

bool HostObjects::hasObject(const std::string &name) const {
  return !objectKey(name, "").empty();
}

bool HostObjects::hasMember(const std::string &key, const std::string &name) const {
  return isForm(key) && isFormMember(name);
}

std::string HostObjects::className(const std::string &object) const {
  if (isCollectionKey(object))
    return "";
  if (isForm(object))
    return "Form";
  if (SystemObjects::isKey(object))
    return object;
  return control(object).className();
}

std::string HostObjects::valueProperty(const std::string &object) const {
  if (isForm(object) || SystemObjects::isKey(object) || isCollectionKey(object))
    return "";
  return control(object).valueProperty();
}

vbhost::Control &HostObjects::control(const std::string &key) const {
  auto [formKey, name] = splitKey(key);
  if (name.empty())
    basic::raise(424);
  FormInstance &form = loadedForm(formKey);
  if (vbhost::Control *c = form.form->control(name))
    return *c;
  basic::raise(form.form->members(name).empty() ? 424 : 344);
}

// The members of the control array a key gives, by index; 424 for a key of
// no control, 343 (or code's own) for a control that is no array.
std::vector<vbhost::Control *> HostObjects::members(const std::string &array,
                                                    int notAnArray) const {
  auto [formKey, name] = splitKey(array);
  if (name.empty())
    basic::raise(notAnArray);
  std::vector<vbhost::Control *> list = loadedForm(formKey).form->members(name);
  if (list.empty())
    basic::raise(notAnArray);
  return list;
}

std::string HostObjects::elementKey(const std::string &array, int index) const {
  if (isCollectionKey(array))
    return collectionElement(session_, array, index);
  const std::vector<vbhost::Control *> list = members(array, 343);
  if (index < 0)
    basic::raise(341, errorMessage(341));
  for (vbhost::Control *c : list)
    if (c->index() == index)
      return splitKey(array).first + "." + vbhost::referenceName(*c);
  basic::raise(340, "Control array element '" + std::to_string(index) + "' doesn't exist");
}

void HostObjects::loadMember(const std::string &array, int index) {
  const std::vector<vbhost::Control *> list = members(array, 361);
  FormInstance &form = loadedForm(splitKey(array).first);
  vbhost::Status status;
  vbhost::Control *member = form.form->loadMember(*list.front(), index, status);
  check(status);
  session_.bindControl(form, *member);
}

void HostObjects::unloadMember(const std::string &array, int index) {
  FormInstance &form = loadedForm(splitKey(array).first);
  check(form.form->unloadMember(control(elementKey(array, index))));
}

// PopupMenu MENU[, FLAGS[, X[, Y]]]: at X, Y of the form in twips, or where
// the mouse is; FLAGS as the system's alignment and button flags.
void HostObjects::popupMenu(FormInstance &form, const std::vector<basic::Value> &args) {
  if (args.empty())
    basic::raise(449);
  if (args.size() > 5)
    basic::raise(450);
  if (args[0].type() != basic::Type::Object)
    basic::raise(13);
  vbhost::Control &menu = control(args[0].text());
  const long flags = args.size() > 1 ? args[1].toLong() : 0;
  POINT at{};
  GetCursorPos(&at);
  ScreenToClient(form.form->hwnd(), &at);
  const int perPixel = twipsPerPixel();
  auto pixels = [&](const basic::Value &v) {
    const double twips = v.toDouble();
    if (twips < -32768.0 * perPixel || twips > 32767.0 * perPixel)
      basic::raise(6);
    return static_cast<int16_t>(twips / perPixel);
  };
  if (args.size() > 2)
    at.x = pixels(args[2]);
  if (args.size() > 3)
    at.y = pixels(args[3]);
  check(form.form->popupMenu(
      menu, static_cast<UINT>(flags) & (TPM_CENTERALIGN | TPM_RIGHTALIGN | TPM_RIGHTBUTTON), at));
}

void HostObjects::check(const vbhost::Status &status) const {
  if (status)
    return;
  basic::raise(status.number,
               status.message.empty() ? errorMessage(status.number) : status.message);
}

int HostObjects::dataType(vbhost::Control &c, const std::string &property) {
  auto &types = types_[upper(c.className())];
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
    return formProperty(session_, loadedForm(object), property);
  }
  if (SystemObjects::isKey(object))
    return system_.get(object, property, index);
  if (isCollectionKey(object))
    return collectionProperty(session_, object, property);
  vbhost::Control &c = control(object);
  vbhost::Value out;
  check(c.get(property, out, index));
  if (const auto *ref = std::get_if<vbhost::ControlRef>(&out); ref && ref->control) {
    FormInstance *owner = session_.ofForm(&ref->control->form());
    return basic::Value::object((owner ? owner->key + "." : std::string()) +
                                vbhost::referenceName(*ref->control));
  }
  return fromHost(out, dataType(c, property));
}

void HostObjects::setProperty(const std::string &object, const std::string &property,
                              std::optional<int> index, const basic::Value &value) {
  if (isForm(object)) {
    if (index)
      basic::raise(438);
    setFormProperty(session_, loadedForm(object), property, value);
    return;
  }
  if (SystemObjects::isKey(object)) {
    system_.set(object, property, index, value);
    return;
  }
  if (isCollectionKey(object))
    basic::raise(383); // Count is read only
  vbhost::Control &c = control(object);
  check(c.set(property, toHost(value), index));
}

void HostObjects::callMethod(const std::string &object, const std::string &method,
                             const std::vector<basic::Value> &args) {
  if (isForm(object)) {
    FormInstance &form = loadedForm(object);
    if (platform::sameName(method, "PrintForm")) {
      if (!args.empty())
        basic::raise(450);
      HDC screen = GetDC(0);
      const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
      ReleaseDC(0, screen);
      UpdateWindow(form.form->hwnd()); // the picture as it is now, painted
      if (const auto image = win16::captureClient(form.form->hwnd()))
        system_.printer().printImage(*image, dpi);
      return;
    }
    if (strcasecmp(method.c_str(), "PopupMenu") == 0)
      popupMenu(form, args);
    else
      callFormMethod(session_, form, method, args);
    return;
  }
  if (SystemObjects::isKey(object)) {
    system_.call(object, method, args);
    return;
  }
  if (isCollectionKey(object))
    basic::raise(438);
  vbhost::Control &c = control(object);
  std::vector<vbhost::Value> hostArgs;
  for (const auto &a : args)
    hostArgs.push_back(toHost(a));
  check(c.call(method, hostArgs));
}

std::string HostObjects::newObject(const std::string &className) {
  FormInstance *form = session_.newInstance(className);
  if (!form)
    basic::raise(13);
  return form->key;
}

void HostObjects::loadObject(const std::string &key) {
  if (!isForm(key))
    basic::raise(424); // a control array member's Load is not here yet
  loadedForm(key);
}

void HostObjects::unloadObject(const std::string &key) {
  if (!isForm(key))
    basic::raise(361);
  FormInstance *form = formOf(key);
  session_.unload(*form, 1);
}

namespace {

std::optional<vbhost::Graphics::Point>
hostPoint(const std::optional<basic::GraphicsCall::Point> &p) {
  if (!p)
    return std::nullopt;
  return vbhost::Graphics::Point{p->x, p->y, p->step};
}

// A colour argument: an RGB value or a system colour, whose Long is
// negative (5 for anything else).
std::optional<COLORREF> colourArgument(const std::optional<double> &value) {
  if (!value)
    return std::nullopt;
  const double v = *value < 0 ? *value + 4294967296.0 : *value;
  if (v < 0 || v > 4294967295.0 || !validColour(static_cast<COLORREF>(v)))
    basic::raise(5);
  return static_cast<COLORREF>(v);
}

} // namespace

basic::Value HostObjects::graphics(const std::string &object, const basic::GraphicsCall &call) {
  // Point names no object: the form in front, or else the one loaded last.
  if (object == "Printer" && call.method == "Cls")
    basic::raise(438); // a page is not cleared
  vbhost::Graphics &g = drawingOn(object);
  const auto colour = colourArgument(call.color);
  vbhost::Status status;
  if (call.method == "Point")
    return basic::Value::longInt(g.point(call.first->x, call.first->y));
  if (call.method == "Cls")
    g.cls();
  else if (call.method == "PSet")
    status = g.pset(*hostPoint(call.first), colour);
  else if (call.method == "Line")
    status = g.line(hostPoint(call.first), *hostPoint(call.second), colour, call.box, call.fill);
  else if (call.method == "Circle")
    status = g.circle(*hostPoint(call.first), call.radius.value_or(0), colour, call.start, call.end,
                      call.aspect);
  else
    status = g.scale(hostPoint(call.first), hostPoint(call.second));
  check(status);
  return basic::Value();
}

namespace {

// A control's Font properties, as the text methods draw with them.
vbhost::Graphics::TextFont fontOf(vbhost::Control &c) {
  vbhost::Graphics::TextFont font;
  vbhost::Value v;
  if (c.get("FontName", v) && std::holds_alternative<std::string>(v))
    font.name = std::get<std::string>(v);
  if (c.get("FontSize", v) && std::holds_alternative<double>(v))
    font.size = std::get<double>(v);
  const auto flag = [&](const char *name, bool &out) {
    if (c.get(name, v) && std::holds_alternative<int64_t>(v))
      out = std::get<int64_t>(v) != 0;
  };
  flag("FontBold", font.bold);
  flag("FontItalic", font.italic);
  flag("FontUnderline", font.underline);
  flag("FontStrikethru", font.strikethru);
  return font;
}

} // namespace

// What a graphics or text method draws on, with the object's font: the
// printer, a form ("" is the form in front, or else the one loaded last, as
// for Point) or a control the methods draw on (438 for another).
vbhost::Graphics &HostObjects::drawingOn(const std::string &object) {
  if (object == "Printer")
    return system_.printer().graphics();
  FormInstance *form = nullptr;
  if (object.empty()) {
    form = session_.active();
    if (!form && !session_.loaded().empty())
      form = session_.loaded().back();
    if (!form)
      basic::raise(424);
  } else if (isForm(object)) {
    form = &loadedForm(object);
  }
  if (form) {
    applyFormFont(*form);
    return form->form->graphics();
  }
  vbhost::Control &c = control(object); // 424 for no such object
  vbhost::Graphics *g = c.graphics();
  if (!g)
    basic::raise(438);
  g->setTextFont(fontOf(c));
  return *g;
}

void HostObjects::print(const std::string &object, const std::vector<basic::PrintPiece> &pieces,
                        bool loaded) {
  FormInstance *own = formOf(object);
  if (!loaded && (!own || !own->form || own->unloaded))
    return; // a form's code running while it is not loaded draws nowhere
  if (!loaded)
    applyFormFont(*own);
  vbhost::Graphics &g = loaded ? drawingOn(object) : own->form->graphics();
  for (const basic::PrintPiece &piece : pieces) {
    if (object == "Printer" && piece.kind == basic::PrintPiece::Kind::Text)
      system_.printer().keepOnPage();
    switch (piece.kind) {
    case basic::PrintPiece::Kind::Text: g.printText(piece.text); break;
    case basic::PrintPiece::Kind::Zone: g.printZone(); break;
    case basic::PrintPiece::Kind::Tab: g.printTab(piece.count); break;
    case basic::PrintPiece::Kind::Spaces: g.printSpaces(piece.count); break;
    case basic::PrintPiece::Kind::EndLine: g.newLine(); break;
    }
  }
}

basic::Value HostObjects::textExtent(const std::string &object, bool height,
                                     const std::string &text) {
  const vbhost::Graphics &g = drawingOn(object);
  return basic::Value::single(height ? g.textHeight(text) : g.textWidth(text));
}

basic::Value HostObjects::loadPicture(const std::string &path) {
  if (path.empty())
    return basic::Value::picture(0);
  vbhost::Status status;
  // A file on the drives comes as its host path; without drives, a name beside the form.
  const std::string file = path[0] == '/' ? path : resolvePath(folder_, path);
  auto picture = std::make_shared<vbhost::Picture>(vbhost::Picture::load(file, status));
  if (!status && (status.number == 53 || status.number == 76))
    throw basic::BasicError{status.number, status.message, path};
  check(status);
  return basic::Value::picture(picture->handle(), picture);
}

void HostObjects::savePicture(int handle, const std::string &path) {
  check(vbhost::Picture::save(static_cast<HPIC>(handle), path));
}

void HostObjects::doEvents() {
  session_.environment().pumpMessages();
  session_.reap();
}

// Each key through the system's input queue to the focused control, with
// Ctrl, Alt and Shift down around it, and (when waiting) processed before
// the next, as typed input is; a character without a key of its own goes as
// a character.
void HostObjects::sendKeys(const std::vector<basic::SentKey> &keys, bool wait) {
  auto event = [this, wait](unsigned key, bool down) {
    win16::keyEvent(key, down);
    win16::advanceTime(10);
    if (wait)
      doEvents();
  };
  for (const basic::SentKey &k : keys) {
    UINT key = k.key;
    bool shift = k.shift;
    if (!key && (k.ctrl || k.alt) && std::isalnum(k.character))
      key = static_cast<UINT>(std::toupper(k.character));
    bool layoutShift = false;
    if (!key && win16::keyForCharacter(k.character, key, layoutShift))
      shift = shift || layoutShift;
    if (!key) {
      win16::characterEvent(k.character);
      if (wait)
        doEvents();
      continue;
    }
    const UINT held[] = {static_cast<UINT>(k.ctrl ? VK_CONTROL : 0),
                         static_cast<UINT>(k.alt ? VK_MENU : 0),
                         static_cast<UINT>(shift ? VK_SHIFT : 0)};
    for (UINT h : held)
      if (h)
        event(h, true);
    event(key, true);
    event(key, false);
    for (int i = 2; i >= 0; --i)
      if (held[i])
        event(held[i], false);
  }
}

bool HostObjects::activateWindow(const std::string &title) {
  auto titleOf = [](const FormInstance *f) {
    char text[256] = "";
    GetWindowText(f->form->hwnd(), text, sizeof text);
    return std::string(text);
  };
  for (const bool whole : {true, false})
    for (FormInstance *f : session_.visible()) {
      const std::string shown = titleOf(f);
      if (whole ? strcasecmp(shown.c_str(), title.c_str()) == 0
                : strncasecmp(shown.c_str(), title.c_str(), title.size()) == 0) {
        session_.bringToFront(*f);
        return true;
      }
    }
  return false;
}

// The system's message box, owned by the form in front; the program's title
// when none is given. A box that could not be answered (the run is ending)
// gives the default button's answer.
int HostObjects::messageBox(const std::string &text, long buttons,
                            const std::optional<std::string> &title) {
  FormInstance *front = session_.active();
  const int answer =
      MessageBox(front && front->form ? front->form->hwnd() : 0, text.c_str(),
                 (title ? *title : system_.title).c_str(), static_cast<UINT>(buttons & 0xFFFF));
  return answer ? answer : ObjectModel::messageBox(text, buttons, title);
}

// The host's InputBox, owned by the form in front, at its place in pixels.
std::string HostObjects::inputBox(const std::string &prompt,
                                  const std::optional<std::string> &title, const std::string &text,
                                  const std::optional<std::pair<int, int>> &place) {
  FormInstance *front = session_.active();
  vbhost::InputBoxRequest request{prompt, title ? *title : system_.title, text, std::nullopt};
  if (place)
    request.place = POINT{static_cast<int16_t>(place->first / twipsPerPixel()),
                          static_cast<int16_t>(place->second / twipsPerPixel())};
  return vbhost::inputBox(front && front->form ? front->form->hwnd() : 0, request).value_or("");
}

std::string HostObjects::errorMessage(int number) const {
  return session_.environment().errorMessage(number);
}

} // namespace quindle
