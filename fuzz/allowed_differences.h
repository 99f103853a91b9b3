// The only differences that a round trip or a copy may make. Each function takes one of them out of a whole tree of
// objects, through the interfaces that any host has, so that Equals can then demand the rest.
#pragma once

#include "framework/com_ptr.h"

namespace quorvel::fuzz {

// The DOM form keeps a formula entry that holds no formula; the writer leaves it out and the event road drops it.
void DropEntriesWithoutFormula(IUnknown* root);

// A null string or child that the XML leaves out is no element, so the event road keeps what its class starts with:
// a default text, or the child that a font colour makes at once.
void TakeTheClassValueForEachNull(IUnknown* root);

// A load sets a font's bold and weight apart; a copy goes through the puts, which make bold follow the weight.
void CoupleBoldToWeight(IUnknown* root);

// A load may give a report object any kind; a copy puts it, and only the generic object takes it.
void KeepOnlyTheKindsACopyCarries(IUnknown* root);

}  // namespace quorvel::fuzz
