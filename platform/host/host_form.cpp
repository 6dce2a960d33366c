#include "host_form.h"

#include <algorithm>
#include <cctype>

#include "error_messages.h"
#include "host_strings.h"
#include "mouse_events.h"
#include "schema.h"
#include "standard_controls/standard_controls.h"

namespace vbhost {
namespace {

constexpr const char *FormClass = "ThunderForm";
bool formClassRegistered = false;

bool ensureFormClass(WNDPROC proc) {
  if (formClassRegistered)
    return true;
  WNDCLASS wc{};
  wc.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
  wc.lpfnWndProc = proc;
  wc.lpszClassName = FormClass;
  formClassRegistered = RegisterClass(&wc) != 0;
  return formClassRegistered;
}

std::vector<HostForm *> &liveForms() {
  static std::vector<HostForm *> forms;
  return forms;
}

POINT screenPoint(HWND hwnd, LPARAM lp) {
  POINT p{static_cast<int16_t>(LOWORD(lp)), static_cast<int16_t>(HIWORD(lp))};
  ClientToScreen(hwnd, &p);
  return p;
}

} // namespace

HostForm *HostForm::ofWindow(HWND hwnd) {
  for (HostForm *form : liveForms())
    if (form->hwnd() == hwnd)
      return form;
  return nullptr;
}

bool validControlName(const std::string &name) {
  if (name.empty() || name.size() > 40 || !std::isalpha(static_cast<unsigned char>(name[0])))
    return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  });
}

HostForm::HostForm(Host &host, std::string name) : host_(host), name_(std::move(name)) {}

std::unique_ptr<HostForm> HostForm::create(Host &host, const std::string &name,
                                           int clientWidthTwips, int clientHeightTwips) {
  if (!ensureFormClass(formWndProc))
    return nullptr;
  std::unique_ptr<HostForm> form(new HostForm(host, name));
  liveForms().push_back(form.get());
  form->hwnd_ = CreateWindow(FormClass, name.c_str(), WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 0, 0,
                             100, 100, 0, 0, 0, nullptr);
  if (!form->hwnd_)
    return nullptr;
  form->target_ = std::make_unique<WindowTarget>(form->hwnd_, host.twipsPerPixel());
  form->graphics_ = std::make_unique<Graphics>(*form->target_, form->backColor_);
  form->setClientSize(clientWidthTwips, clientHeightTwips);
  return form;
}

HostForm::~HostForm() {
  unload();
  host_.drag.forget(*this);
  graphics_.reset();
  target_.reset(); // its device contexts go before the window
  if (hwnd_ && IsWindow(hwnd_))
    DestroyWindow(hwnd_);
  std::erase(liveForms(), this);
}

void HostForm::unregisterWindowClass() {
  if (formClassRegistered)
    UnregisterClass(FormClass, 0);
  formClassRegistered = false;
}

std::string HostForm::defaultName(const ModelEntry &model) const {
  const std::string prefix = model.model->npszDefCtlName && *model.model->npszDefCtlName
                                 ? model.model->npszDefCtlName
                                 : model.className;
  for (int n = 1;; ++n) {
    std::string candidate = prefix.substr(0, 35) + std::to_string(n);
    if (!nameTaken(candidate, nullptr))
      return candidate;
  }
}

Control *HostForm::addControl(const std::string &className, const std::string &name, int left,
                              int top, int width, int height, Status *status, Control *container,
                              int index) {
  Status local;
  Status &result = status ? *status : local;
  ModelEntry *model = host_.model(className);
  if (!model) {
    result = Status{err::NoSuchMember, "No control class named " + className};
    return nullptr;
  }
  ControlPlacement placement{
      name.empty() ? defaultName(*model) : name, left, top, width, height, 0, 0, index};
  ControlInstance *holder = container ? childOf(container->hwnd()) : nullptr;
  if (container) {
    if (!holder || !holder->holdsControls()) {
      result = errorStatus(err::InvalidValue);
      return nullptr;
    }
    placement.parent = holder->hwnd();
  }
  if (Status refused = menuPlacement(*model, holder); !refused) {
    result = refused;
    return nullptr;
  }
  if (!validControlName(placement.name) || nameTaken(placement.name, nullptr, index) || width < 0 ||
      height < 0 || index < -1 || index > 32767) {
    result = errorStatus(err::InvalidValue);
    return nullptr;
  }
  return add(*model, placement, result);
}

// Menus hold menus only, and nest four levels below the bar at most, as
// the host's menu design window allows.
Status HostForm::menuPlacement(const ModelEntry &model, const ControlInstance *holder) const {
  constexpr int DeepestLevel = 4;
  const bool menu = sameName(model.className, "Menu");
  if (holder && isMenu(holder) != menu)
    return Status{err::InvalidValue, menu ? "a menu belongs to the form or to another menu"
                                          : "a menu holds only menus"};
  if (menu && holder && menus_.levelOf(*holder) + 1 > DeepestLevel)
    return Status{err::InvalidValue, "menus nest at most four levels below the menu bar"};
  return {};
}

ControlInstance *HostForm::add(ModelEntry &model, ControlPlacement placement, Status &result) {
  placement.id = nextId_++;
  auto control = ControlInstance::create(*this, model, placement, result);
  if (!control)
    return nullptr;
  ControlInstance *raw = control.get();
  controls_.push_back(std::move(control));
  if (model.schema.standardProperty(stdprop::TabIndex)) // a Timer, Shape or Line has none
    tabOrder_.push_back(raw);
  raw->applyAlign();
  return raw;
}

Control *HostForm::loadMember(Control &lowest, int index, Status &status) {
  auto *first = static_cast<ControlInstance *>(&lowest);
  if (index < 0 || index > 32767) {
    status = errorStatus(err::InvalidElementIndex);
    return nullptr;
  }
  if (nameTaken(first->name(), nullptr, index)) {
    status = errorStatus(err::AlreadyLoaded);
    return nullptr;
  }
  Value left, top, width, height;
  first->get("Left", left);
  first->get("Top", top);
  first->get("Width", width);
  first->get("Height", height);
  auto twips = [](const Value &v) {
    const auto *n = std::get_if<int64_t>(&v);
    return n ? static_cast<LONG>(*n) : LONG{0};
  };
  ControlPlacement placement{first->name(),
                             twips(left),
                             twips(top),
                             twips(width),
                             twips(height),
                             0,
                             first->container() == hwnd_ ? HWND{0} : first->container(),
                             index,
                             false};
  ControlInstance *member = add(first->modelEntry(), placement, status);
  if (!member)
    return nullptr;
  std::vector<std::pair<std::string, Value>> copied;
  for (auto &[name, value] : first->savedProperties())
    if (!sameName(name, "Index") && !sameName(name, "TabIndex") && !sameName(name, "Visible"))
      copied.emplace_back(name, value);
  member->loadSaved(copied);
  loaded_.push_back(member);
  status = {};
  return member;
}

Status HostForm::unloadMember(Control &member) {
  auto *c = static_cast<ControlInstance *>(&member);
  if (std::find(loaded_.begin(), loaded_.end(), c) == loaded_.end())
    return errorStatus(c->index() < 0 ? err::CannotLoad : err::DesignTimeMember);
  std::erase(loaded_, c);
  std::erase(tabOrder_, c);
  savedTabIndex_.erase(c);
  std::erase_if(controls_,
                [c](const std::unique_ptr<ControlInstance> &own) { return own.get() == c; });
  return {};
}

std::vector<ControlInstance *> HostForm::instances() const {
  std::vector<ControlInstance *> list;
  for (const auto &c : controls_)
    list.push_back(c.get());
  return list;
}

std::vector<Control *> HostForm::controls() {
  std::vector<Control *> list;
  for (auto &c : controls_)
    list.push_back(c.get());
  return list;
}

// NAME(INDEX) names a member: digits in parentheses after the name.
Control *HostForm::control(const std::string &name) {
  std::string base = name;
  int index = -1;
  if (const size_t open = name.find('('); open != std::string::npos && name.back() == ')') {
    const std::string digits = name.substr(open + 1, name.size() - open - 2);
    if (digits.empty() || digits.size() > 5 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return nullptr;
    base = name.substr(0, open);
    index = std::stoi(digits);
  }
  for (auto &c : controls_)
    if (sameName(c->name(), base) && c->index() == index)
      return c.get();
  return nullptr;
}

std::vector<Control *> HostForm::members(const std::string &name) {
  std::vector<Control *> list;
  for (auto &c : controls_)
    if (c->index() >= 0 && sameName(c->name(), name))
      list.push_back(c.get());
  std::sort(list.begin(), list.end(),
            [](const Control *a, const Control *b) { return a->index() < b->index(); });
  return list;
}

// The form's own name is taken too: Basic reaches the form by it.
bool HostForm::nameTaken(const std::string &name, const ControlInstance *except, int index) const {
  if (sameName(name_, name))
    return true;
  for (const auto &c : controls_)
    if (c.get() != except && sameName(c->name(), name) &&
        (index < 0 || c->index() < 0 || c->index() == index))
      return true;
  return false;
}

// The form is activated and its first control takes the focus (GotFocus runs)
// before anything is painted: the first paint comes from the queue, at the
// caller's next pump.
void HostForm::show() {
  showWindow();
  focusFirstControl();
}

void HostForm::showWindow() {
  ShowWindow(hwnd_, SW_SHOW);
  SetActiveWindow(hwnd_);
}

// A form none of whose controls can take the focus takes it itself.
void HostForm::focusFirstControl() {
  if (host_.mode() != Mode::Run)
    return;
  for (ControlInstance *c : tabOrder_)
    if (c->canTakeFocus()) {
      SetFocus(c->hwnd());
      return;
    }
  SetFocus(hwnd_);
}

bool HostForm::previewKey(KeyEvent &event) {
  if (!keyPreview_ || host_.mode() != Mode::Run)
    return true;
  raise(event.name, event.args);
  return event.key() != 0;
}

void HostForm::unload() {
  tabOrder_.clear();
  savedTabIndex_.clear();
  loaded_.clear();
  while (!controls_.empty())
    controls_.pop_back(); // the instance's destructor destroys its window
}

void HostForm::on(const std::string &event, EventHandler handler) {
  handlers_.set(event, std::move(handler));
}

void HostForm::raise(const std::string &event, EventArgs &args) {
  if (host_.mode() != Mode::Run)
    return;
  handlers_.run(event, args);
}

void HostForm::setCaption(const std::string &caption) {
  SetWindowText(hwnd_, caption.c_str());
  applyFrame(); // an empty caption may take the caption bar away
}

// The window styles of the frame. Fixed double is the modal frame (its
// extended style), without minimize and maximize boxes.
DWORD HostForm::frameStyle() const {
  const bool titled = frame_.borderStyle != 0 && (!caption().empty() || frame_.controlBox ||
                                                  frame_.minButton || frame_.maxButton);
  DWORD style = frame_.borderStyle == 1 ? WS_BORDER : frame_.borderStyle == 2 ? WS_THICKFRAME : 0;
  if (titled) {
    style |= WS_CAPTION;
    if (frame_.controlBox)
      style |= WS_SYSMENU;
    if (frame_.minButton && frame_.borderStyle != 3)
      style |= WS_MINIMIZEBOX;
    if (frame_.maxButton && frame_.borderStyle != 3)
      style |= WS_MAXIMIZEBOX;
  }
  return style;
}

void HostForm::setFrame(const FormFrame &frame) {
  frame_ = frame;
  applyFrame();
}

void HostForm::applyFrame() {
  constexpr DWORD kept =
      WS_CHILD | WS_VISIBLE | WS_DISABLED | WS_MINIMIZE | WS_MAXIMIZE | WS_VSCROLL | WS_HSCROLL;
  const DWORD style = (static_cast<DWORD>(GetWindowLong(hwnd_, GWL_STYLE)) & kept) | frameStyle();
  const LONG extended = frame_.borderStyle == 3 ? WS_EX_DLGMODALFRAME : 0;
  if (style == static_cast<DWORD>(GetWindowLong(hwnd_, GWL_STYLE)) &&
      extended == GetWindowLong(hwnd_, GWL_EXSTYLE))
    return;
  SetWindowLong(hwnd_, GWL_EXSTYLE, extended);
  SetWindowLong(hwnd_, GWL_STYLE, static_cast<LONG>(style));
  if (windowState_ == 0)
    setClientSize(clientWidth_, clientHeight_);
  else
    placeForState();
}

void HostForm::becomeMdiFrame() {
  RECT client{};
  GetClientRect(hwnd_, &client);
  mdiClient_ = CreateWindow("MDICLIENT", "", WS_CHILD | WS_VISIBLE, 0, 0, client.right,
                            client.bottom, hwnd_, 0, 0, nullptr);
}

void HostForm::becomeMdiChild(Form &frame, int n) {
  const HWND client = static_cast<HostForm &>(frame).mdiClient_;
  if (!client)
    return;
  SetWindowLong(hwnd_, GWL_STYLE, GetWindowLong(hwnd_, GWL_STYLE) | WS_CHILD);
  SetParent(hwnd_, client);
  RECT r{};
  GetWindowRect(hwnd_, &r);
  const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME) - 1;
  MoveWindow(hwnd_, n * step, n * step, r.right - r.left, r.bottom - r.top, TRUE);
}

bool HostForm::arrange(int arrangement) {
  if (arrangement < 0 || arrangement > 3)
    return false;
  if (!mdiClient_)
    return true;
  const UINT message = arrangement == 0   ? WM_MDICASCADE
                       : arrangement == 3 ? WM_MDIICONARRANGE
                                          : WM_MDITILE;
  SendMessage(mdiClient_, message, arrangement == 2 ? MDITILE_VERTICAL : MDITILE_HORIZONTAL, 0);
  return true;
}

void HostForm::setWindowState(int state) {
  if (state == windowState_)
    return;
  if (windowState_ == 0)
    GetWindowRect(hwnd_, &normal_);
  windowState_ = state;
  DWORD style = static_cast<DWORD>(GetWindowLong(hwnd_, GWL_STYLE)) & ~(WS_MINIMIZE | WS_MAXIMIZE);
  style |= state == 1 ? WS_MINIMIZE : state == 2 ? WS_MAXIMIZE : 0;
  SetWindowLong(hwnd_, GWL_STYLE, static_cast<LONG>(style));
  placeForState();
}

// Minimized: the icon at the screen's bottom left corner. Maximized: the
// client as wide as the screen, the frame's sides just beyond its edges.
void HostForm::placeForState() {
  RECT parent{0, 0, static_cast<int16_t>(GetSystemMetrics(SM_CXSCREEN)),
              static_cast<int16_t>(GetSystemMetrics(SM_CYSCREEN))};
  if (HWND holder = GetParent(hwnd_))
    GetClientRect(holder, &parent);
  const int screenX = parent.right, screenY = parent.bottom;
  switch (windowState_) {
  case 1:
    MoveWindow(hwnd_, 0, screenY - GetSystemMetrics(SM_CYICON), GetSystemMetrics(SM_CXICON),
               GetSystemMetrics(SM_CYICON), TRUE);
    break;
  case 2: {
    RECT window{};
    GetWindowRect(hwnd_, &window);
    POINT origin{0, 0};
    ClientToScreen(hwnd_, &origin);
    const int side = origin.x - window.left;
    MoveWindow(hwnd_, -side, -side, screenX + 2 * side, screenY + 2 * side, TRUE);
    break;
  }
  default:
    MoveWindow(hwnd_, normal_.left, normal_.top, normal_.right - normal_.left,
               normal_.bottom - normal_.top, TRUE);
    break;
  }
}

// A minimized form without an icon of its own: a small window drawn in the
// window colours, its caption bar in the active caption's.
void HostForm::paintIcon(HDC dc) const {
  RECT all{};
  GetClientRect(hwnd_, &all);
  HBRUSH desk = CreateSolidBrush(GetSysColor(COLOR_BACKGROUND));
  FillRect(dc, &all, desk);
  DeleteObject(desk);
  const struct {
    RECT r;
    int colour;
  } parts[] = {{{2, 4, 30, 28}, COLOR_WINDOWFRAME},
               {{3, 5, 29, 27}, COLOR_WINDOW},
               {{3, 5, 29, 10}, COLOR_ACTIVECAPTION}};
  for (const auto &p : parts) {
    HBRUSH brush = CreateSolidBrush(GetSysColor(p.colour));
    FillRect(dc, &p.r, brush);
    DeleteObject(brush);
  }
}

std::string HostForm::caption() const {
  return windowText(hwnd_);
}

void HostForm::setBackColor(COLORREF color) {
  backColor_ = color;
  graphics_->setBackColor(color);
  InvalidateRect(hwnd_, nullptr, TRUE);
}

// The window's frame comes on top of the client area asked for.
void HostForm::setClientSize(int widthTwips, int heightTwips) {
  clientWidth_ = std::max(widthTwips, 0);
  clientHeight_ = std::max(heightTwips, 0);
  const int cx = host_.toPixels(clientWidth_), cy = host_.toPixels(clientHeight_);
  RECT window{}, client{};
  GetWindowRect(hwnd_, &window);
  GetClientRect(hwnd_, &client);
  const int frameX = (window.right - window.left) - (client.right - client.left);
  const int frameY = (window.bottom - window.top) - (client.bottom - client.top);
  POINT place{window.left, window.top};
  if (HWND holder = GetParent(hwnd_))
    ScreenToClient(holder, &place);
  MoveWindow(hwnd_, place.x, place.y, cx + frameX, cy + frameY, TRUE);
  for (auto &c : controls_)
    c->applyAlign();
  target_->resized();
  graphics_->resized();
}

// The graphical controls come over the picture, under the windows.
void HostForm::paintGraphicalControls(HWND container, HDC dc) const {
  for (const auto &c : controls_)
    if (c->paintedByContainer() && GetParent(c->hwnd()) == container)
      c->controlProc(VBM_PAINTGRAPHICAL, 0, static_cast<LPARAM>(dc));
}

bool HostForm::mouseToGraphical(HWND container, UINT msg, WPARAM wp, LPARAM lp) const {
  const int x = static_cast<int16_t>(LOWORD(lp)), y = static_cast<int16_t>(HIWORD(lp));
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) { // the one on top first
    ControlInstance &c = **it;
    if (!c.paintedByContainer() || GetParent(c.hwnd()) != container || c.events().empty())
      continue;
    const RECT b = standard::boundsOnContainer(c.hwnd());
    if (x >= b.left && x < b.right && y >= b.top && y < b.bottom) {
      c.windowMessage(c.hwnd(), msg, wp, MAKELPARAM(x - b.left, y - b.top));
      return true;
    }
  }
  return false;
}

int HostForm::tabIndexOf(const ControlInstance *control) const {
  auto it = std::find(tabOrder_.begin(), tabOrder_.end(), control);
  return it == tabOrder_.end() ? static_cast<int>(tabOrder_.size())
                               : static_cast<int>(it - tabOrder_.begin());
}

void HostForm::setTabIndex(ControlInstance *control, int position) {
  auto it = std::find(tabOrder_.begin(), tabOrder_.end(), control);
  if (it == tabOrder_.end())
    return; // still being created: it joins at the end
  tabOrder_.erase(it);
  const auto at = std::min<size_t>(static_cast<size_t>(std::max(position, 0)), tabOrder_.size());
  tabOrder_.insert(tabOrder_.begin() + static_cast<std::ptrdiff_t>(at), control);
}

// Before the first control saved with a greater TabIndex, or one saved
// without any (it came last, and keeps its place after the others).
void HostForm::placeBySavedTabIndex(ControlInstance *control, int saved) {
  auto it = std::find(tabOrder_.begin(), tabOrder_.end(), control);
  if (it == tabOrder_.end())
    return;
  tabOrder_.erase(it);
  savedTabIndex_[control] = saved;
  const auto at = std::find_if(tabOrder_.begin(), tabOrder_.end(), [&](const ControlInstance *c) {
    const auto other = savedTabIndex_.find(c);
    return other == savedTabIndex_.end() || other->second > saved;
  });
  tabOrder_.insert(at, control);
}

// Tab passes the controls it does not stop on: TabStop False, no focus at
// all (a Label, a Frame), hidden or disabled, in a hidden or disabled frame.
void HostForm::moveFocus(const ControlInstance *from, bool backwards) {
  const size_t n = tabOrder_.size();
  const size_t start = static_cast<size_t>(tabIndexOf(from));
  for (size_t step = 1; step <= n; ++step) {
    const size_t i = backwards ? (start + n * 2 - step) % n : (start + step) % n;
    if (tabOrder_[i]->takesTab() && !tabPassesBy(tabOrder_[i], from)) {
      SetFocus(tabOrder_[i]->hwnd());
      return;
    }
  }
}

ControlInstance *HostForm::childOf(HWND child) const {
  ControlInstance *c = host_.controlOfWindow(child);
  if (!c)
    return nullptr;
  for (const auto &own : controls_)
    if (own.get() == c)
      return c;
  return host_.creating == c ? c : nullptr;
}

ControlInstance *HostForm::childWithId(UINT id) const {
  for (const auto &c : controls_)
    if (c->id() == id)
      return c.get();
  ControlInstance *creating = host_.creating;
  return creating && creating->id() == id ? creating : nullptr;
}

// The form, and every container on it, reflects its children's requests to
// the control as notifications.
bool HostForm::reflect(UINT msg, WPARAM wp, LPARAM lp, LRESULT &result) {
  ControlInstance *child = nullptr;
  UINT reflected = 0;
  switch (msg) {
  case WM_DRAWITEM:
    child = lp ? childOf(reinterpret_cast<const DRAWITEMSTRUCT *>(lp)->hwndItem) : nullptr;
    reflected = VBN_DRAWITEM;
    break;
  case WM_MEASUREITEM:
    child = lp ? childWithId(reinterpret_cast<const MEASUREITEMSTRUCT *>(lp)->CtlID) : nullptr;
    reflected = VBN_MEASUREITEM;
    break;
  case WM_COMMAND:
    child = childOf(static_cast<HWND>(LOWORD(lp)));
    reflected = VBN_COMMAND;
    break;
  case WM_CTLCOLOR:
    child = childOf(static_cast<HWND>(LOWORD(lp)));
    reflected = VBN_CTLCOLOR;
    break;
  case WM_HSCROLL:
  case WM_VSCROLL:
    child = childOf(static_cast<HWND>(HIWORD(lp)));
    reflected = msg == WM_HSCROLL ? VBN_HSCROLL : VBN_VSCROLL;
    break;
  default: return false;
  }
  if (!child || !child->hwnd())
    return false;
  result = SendMessage(child->hwnd(), reflected, wp, lp);
  return true;
}

LRESULT HostForm::windowMessage(UINT msg, WPARAM wp, LPARAM lp) {
  LRESULT reflected = 0;
  if (reflect(msg, wp, lp, reflected))
    return reflected;
  if (msg >= WM_MOUSEMOVE && msg <= WM_RBUTTONDBLCLK && !host_.drag.active() &&
      mouseToGraphical(hwnd_, msg, wp, lp))
    return 0;
  switch (msg) {
  case WM_ERASEBKGND: {
    RECT rc{};
    GetClientRect(hwnd_, &rc);
    HBRUSH brush = CreateSolidBrush(colorOf(backColor_));
    FillRect(static_cast<HDC>(wp), &rc, brush);
    DeleteObject(brush);
    return 1;
  }
  case WM_SIZE: {
    if (graphics_)
      graphics_->resized(); // ScaleWidth and ScaleHeight follow the client area
    if (mdiClient_)
      MoveWindow(mdiClient_, 0, 0, LOWORD(lp), HIWORD(lp), TRUE);
    for (auto &c : controls_)
      c->applyAlign();
    EventArgs none;
    raise("Resize", none);
    return 0;
  }
  case WM_PAINT: {
    // The persistent image when AutoRedraw keeps one; else the program's Paint.
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    if (IsIconic(hwnd_)) { // a minimized form shows its icon alone
      if (dc)
        paintIcon(dc);
      EndPaint(hwnd_, &ps);
      return 0;
    }
    const bool kept = dc && target_->paint(dc);
    if (dc)
      paintGraphicalControls(hwnd_, dc);
    EndPaint(hwnd_, &ps);
    if (!kept) {
      EventArgs none;
      raise("Paint", none);
    }
    return 0;
  }
  case WM_MOUSEMOVE:
    if (host_.drag.active())
      host_.drag.pointerMoved(screenPoint(hwnd_, lp));
    else
      raiseMouse(msg, wp, lp);
    return 0;
  case WM_LBUTTONDOWN:
  case WM_RBUTTONDOWN:
  case WM_RBUTTONUP:
    if (!host_.drag.active())
      raiseMouse(msg, wp, lp);
    return 0;
  case WM_LBUTTONUP:
    if (host_.drag.active()) {
      host_.drag.released(screenPoint(hwnd_, lp));
    } else {
      raiseMouse(msg, wp, lp);
      EventArgs none;
      if (!doubleClicked_) // the release of a double click: MouseUp alone
        raise("Click", none);
    }
    doubleClicked_ = false;
    return 0;
  case WM_LBUTTONDBLCLK: {
    EventArgs none;
    raise("DblClick", none);
    doubleClicked_ = true;
    return 0;
  }
  case WM_SETFOCUS:
  case WM_KILLFOCUS: {
    EventArgs none;
    raise(msg == WM_SETFOCUS ? "GotFocus" : "LostFocus", none);
    return 0;
  }
  case WM_KEYDOWN:
  case WM_KEYUP:
  case WM_CHAR: { // the form has the focus itself
    KeyEvent event;
    keyEvent(msg, wp, event);
    raise(event.name, event.args);
    return 0;
  }
  case WM_COMMAND: // from a menu: the controls' own come reflected above
    if (lp == 0)
      menus_.chosen(wp);
    return 0;
  case WM_INITMENUPOPUP:
    if (!HIWORD(lp))
      menus_.opening(static_cast<HMENU>(wp));
    return 0;
  case FormMenus::RebuildMessage: menus_.rebuildMessage(); return 0;
  case WM_CLOSE: return 0; // a form is unloaded by its program, not by its frame
  default: break;
  }
  return DefWindowProc(hwnd_, msg, wp, lp);
}

std::vector<std::pair<Control *, int>> HostForm::menuTree() {
  std::vector<std::pair<Control *, int>> tree;
  std::vector<std::pair<ControlInstance *, int>> open;
  auto push = [&](const ControlInstance *parent, int level) {
    const std::vector<ControlInstance *> items = menus_.itemsOf(parent);
    for (auto it = items.rbegin(); it != items.rend(); ++it)
      open.emplace_back(*it, level);
  };
  push(nullptr, 0);
  while (!open.empty()) {
    const auto [menu, level] = open.back();
    open.pop_back();
    tree.emplace_back(menu, level);
    push(menu, level + 1);
  }
  return tree;
}

Status HostForm::popupMenu(Control &menu, UINT flags, POINT client) {
  ControlInstance *c = childOf(menu.hwnd());
  if (!isMenu(c))
    return errorStatus(err::MenuRequired);
  ClientToScreen(hwnd_, &client);
  return menus_.popup(*c, flags, client);
}

void HostForm::raiseMouse(UINT msg, WPARAM wp, LPARAM lp) {
  MouseEvent event;
  if (mouseEvent(msg, wp, lp, host_.toTwips(1), event))
    raise(event.name, event.args);
}

LRESULT CALLBACK HostForm::formWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  HostForm *form = ofWindow(hwnd);
  if (!form || form->hwnd_ != hwnd)
    return DefWindowProc(hwnd, msg, wp, lp);
  return form->windowMessage(msg, wp, lp);
}

} // namespace vbhost
