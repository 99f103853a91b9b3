# What an installation may have to change, handed to the code in build_settings.h. An empty setting means its default,
# so that a build folder follows when a default changes.

set(QUORVEL_SIBLING_TYPES "" CACHE STRING "Programmatic identifiers of other libraries' classes that XML may name")
set(QUORVEL_SCRAMBLE_TABLE "" CACHE STRING "The 128 bytes that scramble passwords, as 256 hexadecimal digits")

set(sibling_types
    PropertyBag Storage SummaryInfo CubeViewDocument GroupPath ConnectionInfos Fields DatabaseField FormulaField
    ParameterField SpecialField SummaryField GroupNameField RunningTotalField Database DatabaseTables DatabaseTable
    Filters Filter FilterItems FilterItem FieldFilterItem DataDefinition DataGroups DataGroup FilteredGroupOptions
    DataSorts DataSort)
list(TRANSFORM sibling_types PREPEND VelloraReports.)
string(CONCAT scramble_table
    "B84E388A73C625EA6DC56F07643AB20E9F8FC0E088A3CE5D67CB77615BACAAA9"
    "82046937430568DC561945122D9B97067B8E0A20BB9C6AC82C01C16535091155"
    "6EE9ABCF593326B344787A5341E6F0B41728EBDBED6CB0FFF839D4DE7D705E7F"
    "AF32B9DAA422E521F9188CA0544CD1480F893692961EC798164D5F309A0DD315")

if(NOT QUORVEL_SIBLING_TYPES STREQUAL "")
    set(sibling_types ${QUORVEL_SIBLING_TYPES})
endif()
if(NOT QUORVEL_SCRAMBLE_TABLE STREQUAL "")
    set(scramble_table ${QUORVEL_SCRAMBLE_TABLE})
endif()

string(LENGTH "${scramble_table}" digits)
if(NOT digits EQUAL 256 OR NOT scramble_table MATCHES "^[0-9A-Fa-f]+$")
    message(FATAL_ERROR "QUORVEL_SCRAMBLE_TABLE must be 256 hexadecimal digits")
endif()

list(JOIN sibling_types "\", \"" sibling_types)
string(REGEX REPLACE "(..)" "0x\\1, " scramble_table ${scramble_table})
configure_file(cmake/build_settings.h.in ${generated_dir}/build_settings.h @ONLY)
