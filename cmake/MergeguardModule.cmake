# One static library per top folder, made from every .cpp below it, so that a new
# file needs no edit here. A folder with no sources yet is an interface library.
#   FOLDERS       build only these sub-folders (whole, recursively) of the current folder;
#                 recorded on the target as MG_FOLDERS so the tests can find their library
#   DEPS          linked publicly: their headers are part of this library's
#   PRIVATE_DEPS  linked privately: their include paths reach no one who links this library
#   EXCLUDE       regular expressions of sources to leave out
function(mg_add_module name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPS;PRIVATE_DEPS;EXCLUDE" ${ARGN})
  set(sources "")
  if(ARG_FOLDERS)
    foreach(folder IN LISTS ARG_FOLDERS)
      if(NOT IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
        message(FATAL_ERROR "${name}: no folder ${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
      endif()
      file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
      list(APPEND sources ${found})
    endforeach()
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  endif()
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  else()
    if(ARG_PRIVATE_DEPS)
      message(FATAL_ERROR "${name}: a library with no sources cannot keep dependencies private")
    endif()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  set_property(TARGET ${name} PROPERTY MG_FOLDERS "${ARG_FOLDERS}")
endfunction()
