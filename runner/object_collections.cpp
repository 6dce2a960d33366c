#include "object_collections.h"

#include "names.h"

namespace quindle {

namespace {

constexpr const char kForms[] = "@Forms";
constexpr const char kControls[] = "@Controls:"; // then the form's key

// The objects of a collection, as keys.
std::vector<std::string> elements(FormSession &session, const std::string &key) {
  std::vector<std::string> keys;
  if (key == kForms) {
    for (FormInstance *f : session.loaded())
      keys.push_back(f->key);
    return keys;
  }
  const std::string formKey = key.substr(sizeof(kControls) - 1);
  FormInstance *form = session.find(formKey);
  if (!form || !session.load(*form))
    basic::raise(364);
  for (vbhost::Control *c : form->form->controls())
    keys.push_back(formKey + "." + vbhost::referenceName(*c));
  return keys;
}

} // namespace

std::string collectionKey(const std::string &name, const std::string &scope) {
  if (platform::sameName(name, "Forms"))
    return kForms;
  return scope.empty() ? "" : controlsOf(scope, name);
}

std::string controlsOf(const std::string &formKey, const std::string &member) {
  return platform::sameName(member, "Controls") ? kControls + formKey : "";
}

bool isCollectionKey(const std::string &key) {
  return key == kForms || key.rfind(kControls, 0) == 0;
}

std::string collectionElement(FormSession &session, const std::string &key, int index) {
  const std::vector<std::string> keys = elements(session, key);
  if (index < 0 || static_cast<size_t>(index) >= keys.size())
    basic::raise(9);
  return keys[static_cast<size_t>(index)];
}

basic::Value collectionProperty(FormSession &session, const std::string &key,
                                const std::string &property) {
  if (!platform::sameName(property, "Count"))
    basic::raise(438);
  return basic::Value::integer(static_cast<long>(elements(session, key).size()));
}

} // namespace quindle
