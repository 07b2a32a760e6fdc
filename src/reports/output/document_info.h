#pragma once

#include <string>

namespace brantor {

// The texts a written document carries about itself.
struct DocumentInfo {
  std::string title;
  std::string author;
  std::string subject;
  std::string creator;
};

// The system's own: Author "ORVANE BRANTOR", Subject "Orvane Brantor Report", Creator with the
// maker's web address; title as given.
DocumentInfo BrantorDocumentInfo(std::string title);

}  // namespace brantor
