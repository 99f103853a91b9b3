// What every kind of report object brings to a table of facts.
#pragma once

#include "tests/support/class_facts.h"

namespace quorvel::test {

inline const std::string kReportObjectElements =
    "SectionCode SectionName Top Left Width Height Kind ObjectName Border ObjectFormat LinkedURI ReportPartBookmark";

inline const Defaults kReportObjectDefaults = {{"Border", Child{"Border"}}, {"Format", Child{"ObjectFormat"}}};

}  // namespace quorvel::test
