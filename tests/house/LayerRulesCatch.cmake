# The layer check catches what it is there for: run as `cmake -DCHECK=<LayerRules.cmake> -P
# LayerRulesCatch.cmake`, it plants each kind of wrong include in a small tree of its own and fails
# unless the check refuses every one and passes the clean tree. The trees lie in a folder of the
# system's temporary files made for this run, so that nothing beside the tests running at the same
# time changes.
cmake_minimum_required(VERSION 3.25)

set(temporary "$ENV{TMPDIR}")
if(NOT IS_ABSOLUTE "${temporary}")
  set(temporary /tmp)
endif()
string(RANDOM LENGTH 12 run)
set(SCRATCH "${temporary}/pixen-layer-check-${run}")

function(plant tree file text)
  file(WRITE ${SCRATCH}/${tree}/${file} "${text}\n")
endfunction()

# The clean tree: every folder includes only those below it; a window its own header.
file(REMOVE_RECURSE ${SCRATCH})
foreach(tree clean above beside app window)
  plant(${tree} platform/Bitmap.h "#pragma once")
  plant(${tree} numbers/ReportText.h "#include \"platform/Bitmap.h\"")
  plant(${tree} quiz/Colorunit.h "#include \"numbers/ReportText.h\"\nextern TColorForm* ColorForm;")
  plant(${tree} quiz/Colorunit.cpp "#include \"ui_Colorunit.h\"\n#include \"quiz/Colorunit.h\"")
  plant(${tree} quiz/Colorsetteiunit.h "extern TColorSetteiForm* ColorSetteiForm;")
  plant(${tree} icon/IconCanvas.h "#include \"platform/Bitmap.h\"")
  plant(${tree} app/StartKey.h "#pragma once")
  plant(${tree} app/PixenStartup.cpp "#include \"quiz/Colorunit.h\"\n#include \"quiz/Colorsetteiunit.h\"")
endforeach()
plant(above numbers/ReportText.cpp "#include \"quiz/QuizScore.h\"")
plant(beside icon/IconCanvas.cpp "  #  include \"quiz/Colorunit.h\"")
plant(app quiz/QuizScore.cpp "#include \"app/StartKey.h\"")
plant(window quiz/Colorsetteiunit.cpp "#include \"quiz/Colorunit.h\"")

set(expected_clean "")
set(expected_above "numbers/ReportText.cpp includes quiz/QuizScore.h, from quiz/, a layer above numbers/")
set(expected_beside "icon/IconCanvas.cpp includes quiz/Colorunit.h, from quiz/, beside icon/")
set(expected_app "quiz/QuizScore.cpp includes app/StartKey.h, from app/, a layer above quiz/")
set(expected_window "quiz/Colorsetteiunit.cpp includes quiz/Colorunit.h, a window it does not own")

set(failures "")
foreach(tree clean above beside app window)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SCRATCH}/${tree} -P ${CHECK}
                  RESULT_VARIABLE result ERROR_VARIABLE said)
  if(expected_${tree} STREQUAL "")
    if(NOT result EQUAL 0)
      list(APPEND failures "the clean tree was refused: ${said}")
    endif()
  elseif(result EQUAL 0)
    list(APPEND failures "${tree}: not refused")
  else()
    string(FIND "${said}" "${expected_${tree}}" at)
    if(at EQUAL -1)
      list(APPEND failures "${tree}: refused without saying \"${expected_${tree}}\": ${said}")
    endif()
  endif()
endforeach()
file(REMOVE_RECURSE ${SCRATCH})
if(failures)
  list(JOIN failures "\n  " report)
  message(FATAL_ERROR "${report}")
endif()
