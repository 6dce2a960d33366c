// The evaluator's objects as the host gives them: the session's forms and
// their controls by name, their properties and methods through the form
// object and vbhost::Control, with the host's error numbers and messages.
// A form's key is its instance's ("Form2", "Form2#2"), a control's
// FORMKEY.NAME; naming a form's property or control loads the form.
#pragma once

#include <map>

#include "environment.h"
#include "form_session.h"
#include "object_model.h"
#include "system_objects.h"

namespace quindle {

// Basic values to and from the host's. A picture value holds a reference of
// its own on the host's picture, released with its last copy; fromHost raises
// 7 when the host refuses one.
vbhost::Value toHost(const basic::Value &v);
basic::Value fromHost(const vbhost::Value &v, int dataType);

class HostObjects : public basic::ObjectModel {
public:
  HostObjects(FormSession &session, std::string folder);
  // What App says of the program (its folder on the drives, its name).
  void setProgramPlace(ProgramPlace place) { system_.setPlace(std::move(place)); }
  PrinterObject &printer() { return system_.printer(); }

  bool hasObject(const std::string &name) const override;
  std::string objectKey(const std::string &name, const std::string &scope) const override;
  std::string memberKey(const std::string &form, const std::string &member) const override;
  bool hasMember(const std::string &key, const std::string &name) const override;
  std::string newObject(const std::string &className) override;
  void loadObject(const std::string &key) override;
  void unloadObject(const std::string &key) override;
  std::string className(const std::string &object) const override;
  std::string valueProperty(const std::string &object) const override;
  std::string elementKey(const std::string &array, int index) const override;
  void loadMember(const std::string &array, int index) override;
  void unloadMember(const std::string &array, int index) override;
  basic::Value getProperty(const std::string &object, const std::string &property,
                           std::optional<int> index) override;
  void setProperty(const std::string &object, const std::string &property, std::optional<int> index,
                   const basic::Value &value) override;
  void callMethod(const std::string &object, const std::string &method,
                  const std::vector<basic::Value> &args) override;
  basic::Value graphics(const std::string &object, const basic::GraphicsCall &call) override;
  void print(const std::string &object, const std::vector<basic::PrintPiece> &pieces,
             bool loaded) override;
  basic::Value textExtent(const std::string &object, bool height, const std::string &text) override;
  basic::Value loadPicture(const std::string &path) override;
  void savePicture(int handle, const std::string &path) override;
  void doEvents() override;
  void sendKeys(const std::vector<basic::SentKey> &keys, bool wait) override;
  bool activateWindow(const std::string &title) override;
  int messageBox(const std::string &text, long buttons,
                 const std::optional<std::string> &title) override;
  std::string inputBox(const std::string &prompt, const std::optional<std::string> &title,
                       const std::string &text,
                       const std::optional<std::pair<int, int>> &place) override;
  std::string errorMessage(int number) const override;

private:
  // The form of a key (FORM or FORM.CONTROL), loaded; 424 when none.
  FormInstance &loadedForm(const std::string &key) const;
  FormInstance *formOf(const std::string &key) const;     // not loaded; null when none
  vbhost::Graphics &drawingOn(const std::string &object); // "": the form in front
  bool isForm(const std::string &key) const;
  vbhost::Control &control(const std::string &key) const; // 424 when none (344: an array)
  std::vector<vbhost::Control *> members(const std::string &array, int notAnArray) const;
  void check(const vbhost::Status &status) const;
  void popupMenu(FormInstance &form, const std::vector<basic::Value> &args);
  int dataType(vbhost::Control &control, const std::string &property);

  FormSession &session_;
  std::string folder_;
  mutable SystemObjects system_;                            // read by memberKey too
  std::map<std::string, std::map<std::string, int>> types_; // control -> property -> DT_
};

// A colour value a BackColor takes: RGB, or a system colour (&H800000NN&).
bool validColour(COLORREF colour);

// A path as Basic or a form file gives it (Windows-1252 text), relative to
// the form's folder, as this system names the file.
std::string resolvePath(const std::string &folder, const std::string &path);

} // namespace quindle
