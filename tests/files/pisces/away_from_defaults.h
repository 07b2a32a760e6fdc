#pragma once

// A model document with every attribute the engine reads set away from where it stood, found by
// walking the document, with no table of fields: a field the model gains later is walked too.
#include <pugixml.hpp>

namespace brantor::pisces_test {

// Each attribute of document in turn, in document order, is given another value of its kind: a
// flag is switched on (one switched off, as an inclusion, can stop the engine reading others), a
// whole number raised by one, a decimal or amount taken down a tenth (1.5 for a nought), a date
// put a month later, and a word of a list the next word of that list. The value is kept where it
// moves a figure of the model valued afresh and leaves every figure worked out, and put back
// otherwise. Each kind of attribute (its path without names, as every unit's rent-free period) is
// set away once, in the first place where it moves a figure: its other places keep what the model
// gave them, so a word that switches a way of working on does not switch it on everywhere and
// stop the engine reading what the other way reads. Returns how many attributes were walked and
// how many set away.
struct VWalk {
  int Walked = 0;
  int Kept = 0;
};
VWalk SetAwayFromDefaults(pugi::xml_document& document);

}  // namespace brantor::pisces_test
