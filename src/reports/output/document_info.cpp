/*
 * Joins the given title, moved rather than copied, with three fixed texts.
 */
#include "reports/output/document_info.h"

namespace brantor {

DocumentInfo BrantorDocumentInfo(std::string title) {
  return {std::move(title), "ORVANE BRANTOR", "Orvane Brantor Report",
          "ORVANE BRANTOR (https://www.orvane.example)"};
}

}  // namespace brantor
