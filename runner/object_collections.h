// The host's collections of objects: Forms (every loaded form, in load
// order) and a form's Controls (its controls in the order they were made).
// Each is known by a key of its own beside the forms' and controls' keys;
// an element is the key of the form or control, Count how many there are.
#pragma once

#include <string>

#include "form_session.h"

namespace quindle {

// The key of the collection a name gives in the code of a form instance
// (scope: its key, "" in a module); "" for a name that is none.
std::string collectionKey(const std::string &name, const std::string &scope);
// A form's own Controls (Form2.Controls); "" for another member.
std::string controlsOf(const std::string &formKey, const std::string &member);
bool isCollectionKey(const std::string &key);

// The key of element index (9 outside 0 to Count - 1).
std::string collectionElement(FormSession &session, const std::string &key, int index);
// Count; any other property is 438.
basic::Value collectionProperty(FormSession &session, const std::string &key,
                                const std::string &property);

} // namespace quindle
