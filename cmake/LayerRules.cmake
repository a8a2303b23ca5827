# Folders are the layers. Run as `cmake -DSOURCE_DIR=<the project> -P LayerRules.cmake`; every
# build runs it and fails when
#  - a file includes a file of a folder above its own, or of another folder on the same level
#    (an exercise another exercise's, anything app/'s), or
#  - a file includes the header of a window it does not own: only the window's own source and the
#    shell's start-up and window list, which build every window and connect them, may.
# Tests and benchmarks drive the windows from outside and may include any of them.
cmake_minimum_required(VERSION 3.25)

# From the ground up; folders in one entry (separated by commas) share a level.
set(layers
  platform
  picturefiles
  numbers
  "decompose,plane,quiz,characters,picture,icon,sound"
  app)
set(start_up app/PixenStartup.cpp app/WindowList.cpp app/main.cpp)

set(level 0)
set(program_folders "")
foreach(entry IN LISTS layers)
  string(REPLACE "," ";" folders_of_level "${entry}")
  foreach(folder IN LISTS folders_of_level)
    set(level_of_${folder} ${level})
    list(APPEND program_folders ${folder})
  endforeach()
  math(EXPR level "${level} + 1")
endforeach()

# A window's header is the one that declares its instance, `extern TName* Name;`; the numbers
# window's too.
set(window_headers "")
foreach(folder IN LISTS program_folders)
  file(GLOB headers RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h)
  foreach(header IN LISTS headers)
    file(STRINGS ${SOURCE_DIR}/${header} instances REGEX "^extern [A-Za-z0-9_]+\\* [A-Za-z0-9_]+;")
    if(instances)
      list(APPEND window_headers ${header})
    endif()
  endforeach()
endforeach()

set(broken "")
foreach(folder IN LISTS program_folders)
  file(GLOB files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    get_filename_component(stem ${file} NAME_WE)
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*" "\\1" included "${line}")
      string(REGEX MATCH "^[^/]+" included_folder "${included}")
      if(NOT included_folder IN_LIST program_folders OR included_folder STREQUAL folder)
        # A generated form header, or a file of its own folder.
      elseif(level_of_${included_folder} GREATER level_of_${folder})
        list(APPEND broken "${file} includes ${included}, from ${included_folder}/, a layer above ${folder}/")
      elseif(level_of_${included_folder} EQUAL level_of_${folder})
        list(APPEND broken "${file} includes ${included}, from ${included_folder}/, beside ${folder}/")
      endif()
      if(included IN_LIST window_headers AND NOT file IN_LIST start_up)
        get_filename_component(included_stem ${included} NAME_WE)
        if(NOT included_stem STREQUAL stem OR NOT included_folder STREQUAL folder)
          list(APPEND broken "${file} includes ${included}, a window it does not own")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(broken)
  list(JOIN broken "\n  " report)
  message(FATAL_ERROR "Each folder includes only the layers below it:\n  ${report}")
endif()
