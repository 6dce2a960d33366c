#include "form_builder.h"
#include <cstdio>

#include <cstdio>
#include <map>
#include <optional>

#include "host_objects.h"
#include "input_file.h"
#include "names.h"
#include "source_error.h"

namespace quindle {

namespace {

// The lines a control is made with, before its other lines are restored.
const char *const kPlacement[] = {"Left", "Top", "Width", "Height", "Index"};

using platform::sameName;

bool isPlacement(const std::string &name) {
  for (const char *p : kPlacement)
    if (sameName(name, p))
      return true;
  return false;
}

std::string errorText(const vbhost::Status &s, vbhost::Environment &environment) {
  return "error " + std::to_string(s.number) + ": " +
         (s.message.empty() ? environment.errorMessage(s.number) : s.message);
}

class Builder {
public:
  Builder(LoadedForm &loaded, vbhost::Environment &environment, PictureStore &pictures,
          const std::string &folder, std::vector<LoadWarning> &warnings)
      : file_(loaded.form), settings_(loaded.settings), kept_(loaded.kept),
        environment_(environment), pictures_(pictures), folder_(folder), warnings_(warnings) {}

  vbhost::Form &build() {
    kept_.clear();
    readSettings();
    vbhost::Form *form =
        environment_.createForm(file_.name, settings_.clientWidth, settings_.clientHeight);
    if (!form)
      throw basic::SourceError{file_.file, 2, "cannot create the form"};
    form->setCaption(settings_.caption);
    form->setBackColor(settings_.backColor);
    for (const ControlBlock &block : file_.controls)
      make(*form, block, nullptr);
    return *form;
  }

private:
  void warn(int line, const std::string &subject, const std::string &reason) {
    warnings_.push_back({line, subject, reason});
  }

  std::string inFolder(const std::string &path) const { return resolvePath(folder_, path); }

  // A whole number of a line, within [low, high]; the fallback, with a
  // warning, for anything else.
  int whole(const PropertyLine *line, const std::string &owner, int fallback, int low, int high) {
    if (!line)
      return fallback;
    const PropertyText &v = line->value;
    std::string why;
    if (v.kind != PropertyText::Kind::Number)
      why = "error 13: Type mismatch";
    else if (v.number < -32768 || v.number > 32767)
      why = "error 6: Overflow";
    else if (!v.integral || v.number < low || v.number > high)
      why = "error 380: Invalid property value";
    if (why.empty())
      return static_cast<int>(v.number);
    warn(line->line, owner + "." + line->name, why);
    return fallback;
  }

  void readSettings() {
    settings_.caption = file_.name;
    if (const PropertyLine *caption = file_.find("Caption")) {
      vbhost::Value value;
      std::string why;
      if (!valueOf(DT_HSZ, *caption, value, why))
        warn(caption->line, file_.name + ".Caption", why);
      else
        settings_.caption = std::get<std::string>(value);
    }
    if (const PropertyLine *colour = file_.find("BackColor")) {
      const PropertyText &v = colour->value;
      const bool number = v.kind == PropertyText::Kind::Number && v.integral &&
                          v.number >= -2147483648.0 && v.number <= 4294967295.0;
      const auto c = number ? static_cast<COLORREF>(static_cast<int64_t>(v.number)) : 0;
      if (number && validColour(c))
        settings_.backColor = c;
      else
        warn(colour->line, file_.name + ".BackColor", "error 380: Invalid property value");
    }
    const FormSettings defaults;
    settings_.clientWidth =
        whole(file_.find("ClientWidth"), file_.name, defaults.clientWidth, 0, 32767);
    settings_.clientHeight =
        whole(file_.find("ClientHeight"), file_.name, defaults.clientHeight, 0, 32767);
  }

  // The entry at offset of a side file: a 32-bit little-endian length and bytes.
  bool sideEntry(const PropertyText &text, std::string &bytes, std::string &why) {
    const std::string path = inFolder(text.text);
    auto cached = sides_.find(path);
    if (cached == sides_.end()) {
      std::string reason;
      std::optional<std::string> read = readInputFile(path, reason);
      cached = sides_
                   .emplace(path, read ? Side{true, std::move(*read)}
                                       : Side{false, "cannot open " + text.text + ": " + reason})
                   .first;
    }
    if (!cached->second.readable) {
      why = cached->second.bytes;
      return false;
    }
    const std::string &side = cached->second.bytes;
    const uint32_t offset = text.offset;
    auto missing = [&] {
      // The offset as the form writes it: hexadecimal, at least four digits.
      char written[16];
      std::snprintf(written, sizeof written, "%04X", offset);
      why = "no value at " + text.text + " offset " + written;
      return false;
    };
    if (side.size() < 4 || offset > side.size() - 4)
      return missing();
    uint32_t length = 0;
    for (int i = 3; i >= 0; --i)
      length = length * 256 + static_cast<unsigned char>(side[offset + i]);
    if (length > side.size() - offset - 4)
      return missing();
    bytes = side.substr(offset + 4, length);
    return true;
  }

  // What a line gives the host for a property of the DT_ type; false with
  // the reason when it gives nothing.
  bool valueOf(int type, const PropertyLine &line, vbhost::Value &out, std::string &why) {
    const PropertyText &text = line.value;
    vbhost::Status status;
    switch (text.kind) {
    case PropertyText::Kind::SideFile: {
      std::string bytes;
      if (!sideEntry(text, bytes, why))
        return false;
      if (type == DT_HSZ) {
        out = bytes;
        return true;
      }
      if (type != DT_PICTURE) {
        why = "error 13: Type mismatch";
        return false;
      }
      out = pictures_.loadBytes(bytes, status)->value();
      break;
    }
    case PropertyText::Kind::Key:
      if (type != DT_HSZ) {
        why = "error 13: Type mismatch";
        return false;
      }
      out = text.text;
      return true;
    case PropertyText::Kind::Text:
      if (type != DT_PICTURE) {
        out = text.text;
        return true;
      }
      if (text.text.empty()) {
        out = vbhost::PictureValue{0};
        return true;
      }
      out = pictures_.loadFile(inFolder(text.text), status)->value();
      if (!status) {
        why = errorText(status, environment_) + ": " + text.text;
        return false;
      }
      break;
    case PropertyText::Kind::Number:
      if (type == DT_PICTURE || type == DT_HSZ) {
        why = "error 13: Type mismatch";
        return false;
      }
      if (text.integral)
        out = static_cast<int64_t>(text.number);
      else
        out = text.number;
      return true;
    }
    if (!status) {
      why = errorText(status, environment_);
      return false;
    }
    return true;
  }

  void make(vbhost::Form &form, const ControlBlock &block, vbhost::Control *container) {
    const vbhost::ControlClassInfo entry = classOf(block);
    const int left = whole(block.find("Left"), block.name, 0, -32768, 32767);
    const int top = whole(block.find("Top"), block.name, 0, -32768, 32767);
    const int width = whole(block.find("Width"), block.name, entry.defaultWidth, 0, 32767);
    const int height = whole(block.find("Height"), block.name, entry.defaultHeight, 0, 32767);
    const int index = whole(block.find("Index"), block.name, -1, 0, 32767);
    vbhost::Status status;
    vbhost::Control *c = form.addControl(block.className, block.name, left, top, width, height,
                                         &status, container, index);
    if (!c) {
      warn(block.line, block.name,
           (status.number == 438 ? "control class " + block.className + " is not loaded"
                                 : "cannot be made: " + errorText(status, environment_)) +
               "; the control is left out");
      return;
    }
    // Pictures first, so that sizes saved beside them win over theirs; the
    // saved size again last, so that it wins over a size fitted to a text.
    for (bool pictures : {true, false})
      for (const PropertyLine &line : block.properties)
        if (!isPlacement(line.name))
          restore(*c, line, pictures, !entry.standsInAs.empty());
    for (const auto &[name, size] : {std::pair{"Width", width}, std::pair{"Height", height}})
      if (block.find(name))
        c->loadSaved({{name, int64_t{size}}});
    for (const ControlBlock &child : block.children) {
      if (entry.holdsControls)
        make(form, child, c);
      else
        warn(child.line, child.name,
             "a " + block.className + " cannot hold controls; the control is left out");
    }
  }

  // The class of a block; one that no library has stands in as the host's
  // nearest control or as a placeholder, with one warning for the class.
  vbhost::ControlClassInfo classOf(const ControlBlock &block) {
    if (auto entry = environment_.controlClass(block.className))
      return *entry;
    const std::string standsInAs = environment_.registerStandIn(block.className);
    if (!standsInAs.empty())
      warn(block.line, block.className,
           "control class " + block.className + " is not loaded; its controls stand in as " +
               standsInAs +
               (standsInAs == "a placeholder"
                    ? " (an outlined box with the properties every control has)"
                    : ""));
    return environment_.controlClass(block.className).value_or(vbhost::ControlClassInfo{});
  }

  // A line a stand-in does not take is kept as it was read, to be saved
  // back: a number in the form the host writes, a side-file entry's bytes.
  void keep(vbhost::Control &c, const PropertyLine &line) {
    const PropertyText &v = line.value;
    KeptLine kept{KeptLine::Kind::Bare, line.name, v.text};
    switch (v.kind) {
    case PropertyText::Kind::Number: {
      char buf[40];
      if (v.integral)
        std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v.number));
      else
        std::snprintf(buf, sizeof buf, "%.7G", v.number);
      kept.text = buf;
      break;
    }
    case PropertyText::Kind::Key: break;
    case PropertyText::Kind::Text: kept.kind = KeptLine::Kind::Text; break;
    case PropertyText::Kind::SideFile: {
      std::string why;
      kept.kind = KeptLine::Kind::SideFile;
      if (!sideEntry(v, kept.text, why)) {
        warn(line.line, c.name() + "." + line.name, why);
        return;
      }
      break;
    }
    }
    kept_[&c].push_back(std::move(kept));
  }

  // The properties a stand-in lacks are covered by its class's warning.
  void restore(vbhost::Control &c, const PropertyLine &line, bool pictures, bool standIn) {
    const std::string subject = c.name() + "." + line.name;
    std::optional<vbhost::PropertyDescription> property;
    for (const vbhost::PropertyDescription &p : c.properties())
      if (sameName(p.name, line.name))
        property = p;
    if ((property && property->dataType == DT_PICTURE) != pictures)
      return;
    if (!property) {
      if (standIn)
        keep(c, line);
      else
        warn(line.line, subject, "not a property of " + c.className());
      return;
    }
    if (!(property->flags & PF_fSaveData) || (property->flags & PF_fPropArray)) {
      warn(line.line, subject,
           property->flags & PF_fNoShow ? "a run-time property, not saved with forms"
                                        : "not saved with forms");
      return;
    }
    vbhost::Value value;
    std::string why;
    if (!valueOf(property->dataType, line, value, why)) {
      warn(line.line, subject, why);
      return;
    }
    vbhost::Status s = c.loadSaved({{property->name, value}});
    if (!s)
      warn(line.line, subject, errorText(s, environment_));
    else if (sameName(property->name, "DataSource") && !dataSourceNoted_ &&
             value != vbhost::Value{std::string()}) {
      warn(line.line, subject, "kept, but bound to nothing: this host has no Data control");
      dataSourceNoted_ = true;
    }
  }

  const FormFile &file_;
  FormSettings &settings_;
  std::map<const vbhost::Control *, std::vector<KeptLine>> &kept_;
  vbhost::Environment &environment_;
  PictureStore &pictures_;
  const std::string &folder_;
  std::vector<LoadWarning> &warnings_;
  bool dataSourceNoted_ = false; // the missing Data control is told of once per form
  struct Side {
    bool readable;
    std::string bytes; // or why it cannot be read
  };
  std::map<std::string, Side> sides_; // each side file read once, by path
};

} // namespace

vbhost::Form &buildForm(LoadedForm &loaded, vbhost::Environment &environment,
                        PictureStore &pictures, const std::string &folder,
                        std::vector<LoadWarning> &warnings) {
  return Builder(loaded, environment, pictures, folder, warnings).build();
}

} // namespace quindle
