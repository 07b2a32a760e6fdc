#pragma once

#include <cstdint>
#include <string>

#include "reports/engine/report.h"

namespace brantor {

// Loads reportsFolder + templateName (the name with its ".xml") into the report, then the logo.
// A missing or unreadable template leaves the report empty and tells the user through the
// notifier; the run goes on.
void LoadTemplate(Report& report, const std::string& reportsFolder, const std::string& templateName,
                  const std::string& logoFileName);
// The "Logo" object shows the picture file, when there is one.
void SetLogo(Report& report, const std::string& fileName);
// The picture object of that name shows the file. A blank name, a missing file, no such picture
// object or a file that is not a picture change nothing.
void LoadPictureFile(Report& report, const std::string& objectName, const std::string& fileName);
// Every gradient object of the report takes these colours (0xRRGGBB).
void SetGradientColours(Report& report, std::uint32_t startColour, std::uint32_t endColour);
// A colour as the settings store it, red in the low byte, as 0xRRGGBB.
std::uint32_t ColourFromSetting(int colour);

}  // namespace brantor
