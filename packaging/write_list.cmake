# Writes the kit's installation list OUTPUT for the files NAMES of the current folder.
set(SIZE 0)
foreach(name IN LISTS NAMES)
    file(SIZE ${CMAKE_CURRENT_BINARY_DIR}/${name} bytes)
    math(EXPR SIZE "${SIZE} + ${bytes}")
endforeach()
list(JOIN NAMES "\r\n" FILES)
configure_file(${CMAKE_CURRENT_LIST_DIR}/setup.ini.in ${OUTPUT} @ONLY NEWLINE_STYLE CRLF)
