#pragma once

#include <string>

namespace brantor {

class VModelFile;

// Why a password set now would protect nothing the next save writes, with the way to a file it
// does protect; empty when the next save writes it. Only a zipped model file holds a password,
// and a file that may only be read is never saved into. With no file open the password waits
// for the model's first save.
std::string UnprotectedFileText(const VModelFile& file);

}  // namespace brantor
