# The pictures of the first-run tour: build/bin/data/wizard/<page>_<code>.png,
# drawn by app_wizard_tool from the picture bundle. en_US is always made (it
# is the fall-back); every translation file of res/translations/ gets its own
# set from its compiled .qm, so a language that ships gets its tour.
# Included from app/CMakeLists.txt after the translations and the bundle.
add_executable(app_wizard_tool ${CMAKE_CURRENT_LIST_DIR}/WizardTool.cpp)
target_link_libraries(app_wizard_tool PRIVATE quendralix_res Qt5::Gui)
set_target_properties(app_wizard_tool PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

set(ZQ_WIZARD_DIR ${ZQ_BIN_DIR}/data/wizard)
set(ZQ_WIZARD_PICTURES)
function(zq_wizard_set code)
  set(pngs ${ZQ_WIZARD_DIR}/1_${code}.png ${ZQ_WIZARD_DIR}/2_${code}.png ${ZQ_WIZARD_DIR}/3_${code}.png)
  add_custom_command(OUTPUT ${pngs}
    COMMAND ${CMAKE_COMMAND} -E env ${ZQ_HOST_TOOL_ENV} $<TARGET_FILE:app_wizard_tool> ${ZQ_WIZARD_DIR} ${code} ${ARGN}
    DEPENDS app_wizard_tool ${ARGN}
    COMMENT "Drawing the tour pictures (${code})" VERBATIM)
  set(ZQ_WIZARD_PICTURES ${ZQ_WIZARD_PICTURES} ${pngs} PARENT_SCOPE)
endfunction()

set(ZQ_WIZARD_EN_QM)
foreach(ts ${ZQ_TS_FILES})
  get_filename_component(name ${ts} NAME_WE)
  string(REGEX REPLACE "^language_" "" code ${name})
  if(code STREQUAL "en_US")
    set(ZQ_WIZARD_EN_QM ${ZQ_BIN_DIR}/data/${name}.qm)
  else()
    zq_wizard_set(${code} ${ZQ_BIN_DIR}/data/${name}.qm)
  endif()
endforeach()
# English from the sources, or from its own file when one ships.
zq_wizard_set(en_US ${ZQ_WIZARD_EN_QM})

add_custom_target(quendralix_wizard ALL DEPENDS ${ZQ_WIZARD_PICTURES})
add_dependencies(quendralix_wizard quendralix_translations)
