#pragma once

#include <string>
#include <vector>

namespace brantor {

class VModelFile;

// Why a password set now would protect nothing the next save writes, with the way to a file it
// does protect; empty when the next save writes it. Only a zipped model file holds a password,
// and a file that may only be read is never saved into. With no file open the password waits
// for the model's first save.
std::string UnprotectedFileText(const VModelFile& file);

// The question asked before the model is saved as fileName, a type no password protects, while
// its password would protect protectedName: the choices, in order, are those of
// TPasswordLeftChoice.
std::string PasswordLeftQuestion(const std::string& fileName, const std::string& protectedName);
enum class TPasswordLeftChoice { SaveProtected, SaveWithoutPassword, Cancel };
const std::vector<std::string>& PasswordLeftChoices();

// Said after a save copied a protected file to file's open file, which has no password.
std::string CopyWithoutPasswordText(const VModelFile& file);

}  // namespace brantor
