# Writes the kit's installation list OUTPUT for the files NAMES of the current folder, and beside it
# SHA256SUMS, the checksum of each file as it is installed, for `setup` to find a damaged one.
set(SIZE 0)
set(CHECKSUMS "")
foreach(name IN LISTS NAMES)
    file(SIZE ${CMAKE_CURRENT_BINARY_DIR}/${name} bytes)
    math(EXPR SIZE "${SIZE} + ${bytes}")
    file(SHA256 ${CMAKE_CURRENT_BINARY_DIR}/${name} checksum)
    string(APPEND CHECKSUMS "${checksum}  ${name}\n")
endforeach()
list(JOIN NAMES "\r\n" FILES)
configure_file(${CMAKE_CURRENT_LIST_DIR}/setup.ini.in ${OUTPUT} @ONLY NEWLINE_STYLE CRLF)
get_filename_component(kit_dir ${OUTPUT} DIRECTORY)
file(WRITE ${kit_dir}/SHA256SUMS "${CHECKSUMS}")
