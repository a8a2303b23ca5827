# The windows stay apart: run as `cmake -DSOURCE_DIR=<the project> -P IncludeRules.cmake`, it fails
# when
#  - a file of one exercise's folder includes a file of another exercise's folder,
#  - a file of numbers/, which every exercise's report uses, includes a file of an exercise, or
#  - a file of the program includes the header of a window it does not own: only the window's
#    own source and the start-up, which builds every window and connects them, may.
# Tests and benchmarks drive the windows from outside and may include any of them.
cmake_minimum_required(VERSION 3.25)

set(exercise_folders decompose plane quiz characters picture icon sound)
set(program_folders app picturefiles platform numbers ${exercise_folders})
set(window_headers
  app/Pixen_main.h app/Helpunit.h picture/Waitunit.h decompose/Colorbunkai.h plane/Grad.h quiz/Colorunit.h
  quiz/Colorsetteiunit.h characters/Mojiunit.h picture/Gazouunit.h icon/Iconunit.h numbers/NumbersWindow.h)
set(start_up app/PixenStartup.cpp app/main.cpp)

set(broken "")
foreach(folder IN LISTS program_folders)
  file(GLOB files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^#include \"")
    get_filename_component(stem ${file} NAME_WE)
    get_filename_component(own_folder ${file} DIRECTORY)
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
      string(REGEX MATCH "^[^/]+" included_folder "${included}")
      if(own_folder IN_LIST exercise_folders AND included_folder IN_LIST exercise_folders
         AND NOT included_folder STREQUAL own_folder)
        list(APPEND broken "${file} includes ${included}, which belongs to another exercise")
      endif()
      if(own_folder STREQUAL "numbers" AND included_folder IN_LIST exercise_folders)
        list(APPEND broken "${file} includes ${included}: what all reports share depends on no exercise")
      endif()
      if(included IN_LIST window_headers AND NOT file IN_LIST start_up)
        get_filename_component(included_stem ${included} NAME_WE)
        if(NOT included_stem STREQUAL stem OR NOT included_folder STREQUAL own_folder)
          list(APPEND broken "${file} includes ${included}, a window it does not own")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(broken)
  list(JOIN broken "\n  " report)
  message(FATAL_ERROR "Windows must stay apart:\n  ${report}")
endif()
message(STATUS "Every exercise keeps to its own folder, numbers/ to what all share, and every window header to its owner and the start-up.")
