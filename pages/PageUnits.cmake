# Writes OUT: the start and end of every page unit under FOLDER, that is every .cpp file
# with a line starting "PAGE_UNIT(", in the order of their paths (ends in reverse order).
# The file is only rewritten when its text changes.
file(GLOB_RECURSE _files RELATIVE ${FOLDER} ${FOLDER}/*.cpp)
list(SORT _files)
set(_units)
foreach(_f IN LISTS _files)
  file(STRINGS ${FOLDER}/${_f} _lines REGEX "^PAGE_UNIT\\(")
  list(LENGTH _lines _n)
  if(_n EQUAL 0)
    continue()
  endif()
  if(_n GREATER 1)
    message(FATAL_ERROR "pages/${_f}: one PAGE_UNIT line per unit")
  endif()
  if(NOT _lines MATCHES "^PAGE_UNIT\\(([A-Za-z_][A-Za-z0-9_]*)")
    message(FATAL_ERROR "pages/${_f}: PAGE_UNIT needs the unit's name first")
  endif()
  set(_unit ${CMAKE_MATCH_1})
  get_filename_component(_name ${_f} NAME_WE)
  # The trees and the source viewer find a unit's file by its name.
  if(NOT _unit STREQUAL _name)
    message(FATAL_ERROR "pages/${_f}: the unit is named ${_name}, not ${_unit}")
  endif()
  list(APPEND _units ${_unit})
endforeach()

set(_decl "")
set(_init "")
set(_fini "")
foreach(_u IN LISTS _units)
  string(APPEND _decl "void Initialize${_u}();\nvoid Finalize${_u}();\n")
  string(APPEND _init "  Initialize${_u}();\n")
  string(PREPEND _fini "  Finalize${_u}();\n")
endforeach()
set(_text "// Written by the build from the page units it found; do not edit.\n${_decl}
void InitializePageUnits() {\n${_init}}

void FinalizePageUnits() {\n${_fini}}
")
set(_tmp ${OUT}.new)
file(WRITE ${_tmp} "${_text}")
file(COPY_FILE ${_tmp} ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${_tmp})
