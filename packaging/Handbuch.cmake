# Writes the man page of a program from its --help with help2man, gzipped as a package wants it.
#   cmake -DHELP2MAN=... -DPROGRAMM=... -DBESCHREIBUNG=... -DZIEL=NAME.1.gz [-DBEFEHLE=ON]
#         [-DHILFEDATEI=PATH] -P Handbuch.cmake
# With BEFEHLE, every command of the overview ("  pradilon-cli NAME ...") is described by its own
# --help in a section BEFEHLE, so the page says what the tool says and never goes stale.
set(sprache LANG=C.UTF-8 LC_ALL=C.UTF-8)
get_filename_component(name "${PROGRAMM}" NAME)
set(zusatz "${ZIEL}.zusatz")
set(einschub)
if(BEFEHLE)
  set(einschub --include "${zusatz}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${sprache} "${PROGRAMM}" --help
                  OUTPUT_VARIABLE uebersicht COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "\n  ${name} [a-z-]+" zeilen "${uebersicht}")
  file(WRITE "${zusatz}" "[BEFEHLE]\n")
  foreach(zeile IN LISTS zeilen)
    string(REGEX REPLACE ".* " "" befehl "${zeile}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${sprache} "${PROGRAMM}" ${befehl} --help
                    OUTPUT_VARIABLE hilfe COMMAND_ERROR_IS_FATAL ANY)
    # The first line is the call, the rest after a blank line its description.
    string(REGEX REPLACE "^Aufruf: ([^\n]*)\n\n?" "" text "${hilfe}")
    string(REGEX REPLACE "^Aufruf: ([^\n]*)\n.*" "\\1" aufruf "${hilfe}")
    string(REPLACE "\\" "\\e" text "${text}")
    string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
    file(APPEND "${zusatz}" ".TP\n.B ${aufruf}\n${text}\n")
  endforeach()
endif()
get_filename_component(seite "${ZIEL}" NAME_WLE)
set(roh "${CMAKE_CURRENT_BINARY_DIR}/${seite}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${sprache}
                        "${HELP2MAN}" --no-info --locale=C.UTF-8 --version-string=1.00 "--name=${BESCHREIBUNG}"
                        --manual=Benutzerbefehle --source=Pradilon ${einschub} --output "${roh}" "${PROGRAMM}"
                COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE "${zusatz}")
# --help names the help file where the program found it, in the build folder here; the page
# names it where the package puts it.
if(HILFEDATEI)
  file(READ "${roh}" text)
  string(REGEX REPLACE "steht in [^\n]*\n" "steht in \\\\fI${HILFEDATEI}\\\\fP.\n" text "${text}")
  file(WRITE "${roh}" "${text}")
endif()
file(ARCHIVE_CREATE OUTPUT "${ZIEL}" PATHS "${roh}" FORMAT raw COMPRESSION GZip)
file(REMOVE "${roh}")
