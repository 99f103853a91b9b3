#pragma once

#include "framework/com_ptr.h"
#include "quorvel.h"

namespace quorvel::bench {

// A report of so many objects, the same every time. Of every 20, 11 are fields, 4 texts and 2 field headings, and one
// each is a line, a box and a picture. All their formats exist, and every tenth object has a condition formula.
ComPtr<IZOLReportDocument> MakeReport(int objects);

}  // namespace quorvel::bench
