# cmake -D SCRIPT=copy_if_missing.cmake -D WORK=FOLDER -P starting_settings_kept.cmake
# The build lays the starting settings beside the programs where there are none, and leaves the
# user's own there alone on every later build.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/source.ini" "[tray]\nStartHidden=0\n")
set(copy ${CMAKE_COMMAND} -D SOURCE=${WORK}/source.ini -D DESTINATION=${WORK}/bin.ini -P ${SCRIPT})

execute_process(COMMAND ${copy} COMMAND_ERROR_IS_FATAL ANY)
file(READ "${WORK}/bin.ini" laid)
if(NOT laid STREQUAL "[tray]\nStartHidden=0\n")
    message(FATAL_ERROR "the starting settings were not laid: '${laid}'")
endif()

file(WRITE "${WORK}/bin.ini" "[tray]\nStartHidden=1\n")
execute_process(COMMAND ${copy} COMMAND_ERROR_IS_FATAL ANY)
file(READ "${WORK}/bin.ini" kept)
if(NOT kept STREQUAL "[tray]\nStartHidden=1\n")
    message(FATAL_ERROR "a later build overwrote the user's settings: '${kept}'")
endif()
file(REMOVE_RECURSE "${WORK}")
