# Turns the key-event name list (index, event number, name; one event a line, in order) into
# the source of keyEventNameTable. Run with -DINPUT=list.tsv -DOUTPUT=file.cpp.
file(STRINGS ${INPUT} lines)
set(expected 0)
set(entries "")
foreach(line IN LISTS lines)
  string(REPLACE "\t" ";" fields "${line}")
  list(LENGTH fields count)
  if(NOT count EQUAL 3)
    message(FATAL_ERROR "${INPUT}: line ${expected} has ${count} fields, not 3")
  endif()
  list(GET fields 0 index)
  list(GET fields 1 number)
  list(GET fields 2 name)
  math(EXPR expected_number "0x10000 + ${expected}" OUTPUT_FORMAT HEXADECIMAL)
  string(TOUPPER "${number}" number)
  string(TOUPPER "${expected_number}" expected_number)
  if(NOT index EQUAL expected OR NOT number STREQUAL expected_number)
    message(FATAL_ERROR "${INPUT}: line ${expected} is event ${index} ${number}")
  endif()
  if(NOT name MATCHES "^[A-Za-z0-9_ -]+$")
    message(FATAL_ERROR "${INPUT}: event ${index} has the name '${name}'")
  endif()
  string(APPEND entries "    \"${name}\",\n")
  math(EXPR expected "${expected} + 1")
endforeach()
file(WRITE ${OUTPUT}.new
  "// Made by the build from data/key_event_names.tsv.\n"
  "#include \"key_trace/key_event_names.h\"\n\n"
  "const char* const keyEventNameTable[kKeyEventNameCount] = {\n"
  "${entries}"
  "};\n\n"
  "static_assert(kKeyEventNameCount == ${expected}, \"the list names every event of the range\");\n")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
