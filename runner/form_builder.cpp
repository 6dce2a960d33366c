#include "form_builder.h"

#include <strings.h>

#include "source_error.h"

namespace quindle {

namespace {

constexpr int kDefaultClientWidth = 4800, kDefaultClientHeight = 3600;
constexpr int kDefaultWidth = 1215, kDefaultHeight = 1425;

const char *const kPlacement[] = {"Left", "Top", "Width", "Height"};

bool isPlacement(const std::string &name) {
  for (const char *p : kPlacement)
    if (strcasecmp(name.c_str(), p) == 0)
      return true;
  return false;
}

int numberOr(const PropertyLine *line, int fallback, const std::string &file) {
  if (!line)
    return fallback;
  if (line->value.kind != PropertyText::Kind::Number || line->value.number < -32768 ||
      line->value.number > 32767)
    throw basic::SourceError{file, line->line, "bad value for " + line->name};
  return static_cast<int>(line->value.number);
}

// The side file's entry at offset: a 32-bit little-endian length and bytes.
bool sideEntry(const std::string &side, uint32_t offset, std::string &bytes) {
  if (side.size() < 4 || offset > side.size() - 4)
    return false;
  uint32_t length = 0;
  for (int i = 3; i >= 0; --i)
    length = length * 256 + static_cast<unsigned char>(side[offset + i]);
  if (length > side.size() - offset - 4)
    return false;
  bytes = side.substr(offset + 4, length);
  return true;
}

int dataTypeOf(const vbhost::Control &c, const std::string &property) {
  for (const auto &p : c.properties())
    if (strcasecmp(p.name.c_str(), property.c_str()) == 0)
      return p.dataType;
  return 0;
}

} // namespace

int formClientWidth(const FormFile &f) {
  return numberOr(f.find("ClientWidth"), kDefaultClientWidth, f.file);
}
int formClientHeight(const FormFile &f) {
  return numberOr(f.find("ClientHeight"), kDefaultClientHeight, f.file);
}
std::string formCaption(const FormFile &f) {
  const PropertyLine *p = f.find("Caption");
  return p ? p->value.text : f.name;
}

vbhost::Value hostValueFor(int dataType, const PropertyText &text, PictureStore &pictures,
                           const std::string &folder, vbhost::Status &status) {
  if (dataType == DT_PICTURE || text.kind == PropertyText::Kind::SideFile) {
    if (text.kind == PropertyText::Kind::Number) {
      status = {380, "Invalid property value"};
      return std::monostate{};
    }
    if (text.kind == PropertyText::Kind::Text) {
      if (text.text.empty())
        return vbhost::PictureValue{0};
      return pictures
          .loadFile(folder.empty() || text.text[0] == '/' ? text.text : folder + "/" + text.text,
                    status)
          ->value();
    }
    std::optional<std::string> side =
        readFile(folder.empty() ? text.text : folder + "/" + text.text);
    std::string bytes;
    if (!side || !sideEntry(*side, text.offset, bytes)) {
      status = {53, "File not found"};
      return std::monostate{};
    }
    return pictures.loadBytes(bytes, status)->value();
  }
  if (text.kind == PropertyText::Kind::Text)
    return text.text;
  if (text.integral)
    return static_cast<int64_t>(text.number);
  return text.number;
}

vbhost::Form &buildForm(const FormFile &file, vbhost::Environment &environment,
                        PictureStore &pictures, const std::string &folder) {
  vbhost::Form *form =
      environment.createForm(file.name, formClientWidth(file), formClientHeight(file));
  if (!form)
    throw basic::SourceError{file.file, 2, "cannot create the form"};
  form->setCaption(formCaption(file));
  for (const ControlBlock &block : file.controls) {
    vbhost::Status status;
    vbhost::Control *c =
        form->addControl(block.className, block.name, numberOr(block.find("Left"), 0, file.file),
                         numberOr(block.find("Top"), 0, file.file),
                         numberOr(block.find("Width"), kDefaultWidth, file.file),
                         numberOr(block.find("Height"), kDefaultHeight, file.file), &status);
    if (!c)
      throw basic::SourceError{file.file, block.line,
                               "cannot create " + block.className + " " + block.name +
                                   (status.message.empty() ? "" : ": " + status.message)};
    // Pictures first, so that sizes saved beside them win over theirs.
    for (int pass = 0; pass < 2; ++pass) {
      for (const PropertyLine &line : block.properties) {
        if (isPlacement(line.name))
          continue;
        int type = dataTypeOf(*c, line.name);
        if ((type == DT_PICTURE) != (pass == 0))
          continue;
        vbhost::Status loaded;
        vbhost::Value value = hostValueFor(type, line.value, pictures, folder, loaded);
        vbhost::Status applied = loaded ? c->loadSaved({{line.name, value}}) : loaded;
        if (!applied)
          throw basic::SourceError{file.file, line.line,
                                   line.name + ": error " + std::to_string(applied.number) + ": " +
                                       (applied.message.empty()
                                            ? environment.errorMessage(applied.number)
                                            : applied.message)};
      }
    }
  }
  return *form;
}

} // namespace quindle
