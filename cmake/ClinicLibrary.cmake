# One static library per subsystem folder. Sources are picked up from the folder (and the
# subfolders named in SUBDIRS), so adding a form never means editing a build file.
function(clinic_library name)
  cmake_parse_arguments(ARG "" "" "SUBDIRS;LINKS" ${ARGN})
  set(patterns *.cpp *.h *.qrc)
  foreach(sub ${ARG_SUBDIRS})
    list(APPEND patterns ${sub}/*.cpp ${sub}/*.h ${sub}/*.qrc)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
endfunction()
