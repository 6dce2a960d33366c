#include "error_messages.h"

#include <map>

#include "host_trace.h"

namespace vbhost {
namespace {

std::map<int, std::string> &registered() {
  static std::map<int, std::string> messages;
  return messages;
}

const char *hostText(int number) {
  switch (number) {
  case err::InvalidCall: return "Invalid procedure call";
  case err::Overflow: return "Overflow";
  case err::OutOfMemory: return "Out of memory";
  case err::TypeMismatch: return "Type mismatch";
  case err::BadFileName: return "Bad file name or number";
  case err::FileNotFound: return "File not found";
  case err::DeviceUnavailable: return "Device unavailable";
  case err::PathNotFound: return "Path not found";
  case err::NoSuchElement: return "Control array element doesn't exist";
  case err::InvalidElementIndex: return "Invalid control array index";
  case err::NotAnArray: return "Object not an array";
  case err::IndexRequired: return "Must specify index for object array";
  case err::AlreadyLoaded: return "Object already loaded";
  case err::CannotLoad: return "Can't load or unload this object";
  case err::DesignTimeMember: return "Can't unload controls created at design time";
  case err::InvalidValue: return "Invalid property value";
  case err::InvalidArrayIndex: return "Invalid property array index";
  case err::NotSetAtRunTime: return "Property cannot be set at run time";
  case err::ReadOnly: return "Property is read-only";
  case err::NotSaved: return "Property can't be set on this control";
  case err::NotReadAtRunTime: return "Property cannot be read at run time";
  case err::MenuRequired: return "Invalid object type; Menu control required";
  case err::PopupNeedsItems: return "Popup menu must have at least one submenu";
  case err::NoSuchMember: return "Object doesn't support this property or method";
  case err::ArgumentNotOptional: return "Argument not optional";
  case err::WrongArguments: return "Wrong number of arguments";
  case err::CantCreateImage: return "Can't create AutoRedraw image";
  case err::InvalidPicture: return "Invalid picture";
  default: return nullptr;
  }
}

} // namespace

std::string errorText(int number) {
  auto it = registered().find(number);
  if (it != registered().end())
    return it->second;
  if (const char *text = hostText(number))
    return text;
  return "User-defined error"; // the host's text for a number without one
}

Status errorStatus(int number) {
  if (number == 0)
    return {};
  return Status{number, errorText(number)};
}

void forgetRegisteredErrors() {
  registered().clear();
}

} // namespace vbhost

extern "C" ERR FAR PASCAL VBSetErrorMessage(ERR err, LPCSTR lpstr) {
  vbhost::HostCall call("VBSetErrorMessage", {err, reinterpret_cast<intptr_t>(lpstr)});
  vbhost::registered()[err] = lpstr ? lpstr : "";
  return call.returns(err);
}
