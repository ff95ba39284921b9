# cmake -D SOURCE=FILE -D DESTINATION=FILE -P copy_if_missing.cmake
# Copies SOURCE to DESTINATION unless DESTINATION exists: starting settings are laid beside the
# programs once, and the user's own settings there are never overwritten.
if(NOT EXISTS "${DESTINATION}")
    file(COPY_FILE "${SOURCE}" "${DESTINATION}")
endif()
