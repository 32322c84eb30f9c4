# The warnings every target of the program is built with, its tests and tools included.
function(clinic_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# One static library per subsystem folder. Sources are picked up from the folder (and the
# subfolders named in SUBDIRS), so adding a form never means editing a build file.
# A folder that is split into two libraries by what they link names the files of the second
# one: EXCLUDE leaves them out of the first, FILES takes exactly them, and NOROOT leaves out
# the folder's own files (only the SUBDIRS are taken).
function(clinic_library name)
  cmake_parse_arguments(ARG "NOROOT" "" "SUBDIRS;LINKS;EXCLUDE;FILES" ${ARGN})
  if(ARG_FILES)
    set(patterns ${ARG_FILES})
  elseif(ARG_NOROOT)
    set(patterns "")
  else()
    set(patterns *.cpp *.h *.qrc)
  endif()
  foreach(sub ${ARG_SUBDIRS})
    list(APPEND patterns ${sub}/*.cpp ${sub}/*.h ${sub}/*.qrc)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
  if(ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${ARG_EXCLUDE})
  endif()
  add_library(${name} STATIC ${sources})
  # Ninja's moc step only watches the headers it has already seen: when the folder gains or
  # loses a file, make it run again.
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.txt)
  set(previous "")
  if(EXISTS ${list_file})
    file(READ ${list_file} previous)
  endif()
  if(NOT previous STREQUAL "${sources}")
    file(WRITE ${list_file} "${sources}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  clinic_warnings(${name})
endfunction()
