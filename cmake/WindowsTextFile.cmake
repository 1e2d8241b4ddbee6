# Makes a text file of the repository one that Notepad shows right on any
# Windows: UTF-8 with a byte-order mark, lines ending in CR LF.
# Usage: cmake -DINPUT=<file> -DOUTPUT=<file> -P WindowsTextFile.cmake
file(READ "${INPUT}" content)
string(REPLACE "\r\n" "\n" content "${content}")
string(REPLACE "\n" "\r\n" content "${content}")
string(ASCII 239 187 191 byte_order_mark)
file(WRITE "${OUTPUT}.tmp" "${byte_order_mark}${content}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
