// Finds things in a report's areas. The result is null when nothing matches; null items are passed over.
// Everything here throws on a failing call.
#pragma once

#include "framework/com_ptr.h"
#include "framework/text.h"
#include "quorvel.h"

namespace quorvel {

enum class CountFrom { kTop, kBottom };

// The area that has `rank` others of its kind between itself and that end of the report.
ComPtr<IZOLArea> FindArea(IZOLAreas& areas, VqAreaSectionKindEnum kind, CountFrom end, LONG rank);

// The middle area when it is a detail area, else the first one that is.
ComPtr<IZOLArea> FindDetailArea(IZOLAreas& areas);

// The first of that name, whatever the case of the letters A to Z. A null name matches nothing.
ComPtr<IZOLSection> FindSection(IZOLAreas& areas, TextView name);
ComPtr<IZOLReportObject> FindObject(IZOLAreas& areas, TextView name);

}  // namespace quorvel
