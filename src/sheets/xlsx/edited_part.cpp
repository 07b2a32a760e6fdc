#include "sheets/xlsx/edited_part.h"

#include <sstream>

namespace brantor {

std::string PartXml(pugi::xml_document& document) {
  // A part read as UTF-16 keeps the declaration that said so; bytes under a declaration of
  // another encoding are no XML to the next program.
  const pugi::xml_node declaration = document.first_child();
  if (declaration.type() == pugi::node_declaration) {
    if (pugi::xml_attribute encoding = declaration.attribute("encoding")) encoding = "UTF-8";
  }
  std::ostringstream out;
  document.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
  return out.str();
}

}  // namespace brantor
