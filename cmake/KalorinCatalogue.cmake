# Catalogue databases are built at build time from SQL scripts with the sqlite3 command-line tool.
#
#   kalorin_catalogue(OUTPUT <file> SQL <script.sql>... [CSV <table>=<rows.csv>...] [TARGET <name>] [SHIPPED])
#
# runs the scripts in the order given into a fresh database, then imports each CSV file into its table
# (created by the scripts), and writes the database to <file> (relative paths are taken in the current
# binary folder). A CSV seed is readable rows: a header line with the column names, then one row per
# line, fields separated by ";" and quoted with '"' where they hold one; numbers written with a point.
# The table's column types decide what is stored (a REAL column stores the number, not its text). The database is built under a temporary name and renamed
# when every script has run without error, so a failed script never leaves a half-built catalogue.
# The build target (default: catalogue_ followed by the file name) is part of ALL. A SHIPPED catalogue
# is installed with the shipped data into <prefix>/share/kalorin2023/.
#
# Name of the shipped files: the catalogues keep the system's own ".mdb" names (HELP32.MDB,
# WinFixShad.mdb, ...), although they are SQLite databases. The system finds, tests and names these
# files in its messages by exactly those names, so keeping them keeps every file name, message text
# and setting as the system has it. platform/db checks the file header and refuses a genuine Access
# file (from an older installation) with "unrecognised database format" instead of misreading it.

find_program(KALORIN_SQLITE3 sqlite3)

function(kalorin_catalogue)
  cmake_parse_arguments(K "SHIPPED" "OUTPUT;TARGET" "SQL;CSV" ${ARGN})
  if(NOT K_OUTPUT OR NOT K_SQL)
    message(FATAL_ERROR "kalorin_catalogue: OUTPUT and SQL are required")
  endif()
  if(NOT KALORIN_SQLITE3)
    message(FATAL_ERROR "kalorin_catalogue: the sqlite3 command-line tool is missing (scripts/setup.sh installs it)")
  endif()
  cmake_path(ABSOLUTE_PATH K_OUTPUT BASE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set(scripts)
  set(reads)
  foreach(sql IN LISTS K_SQL)
    cmake_path(ABSOLUTE_PATH sql BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND scripts ${sql})
    list(APPEND reads ".read '${sql}'")
  endforeach()
  foreach(seed IN LISTS K_CSV)
    string(REPLACE "=" ";" parts "${seed}")
    list(GET parts 0 table)
    list(GET parts 1 csv)
    cmake_path(ABSOLUTE_PATH csv BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND scripts ${csv})
    list(APPEND reads ".mode csv" ".separator $<SEMICOLON>" ".import --skip 1 '${csv}' ${table}")
  endforeach()
  if(NOT K_TARGET)
    cmake_path(GET K_OUTPUT FILENAME name)
    string(MAKE_C_IDENTIFIER "catalogue_${name}" K_TARGET)
  endif()
  set(tmp ${K_OUTPUT}.building)
  cmake_path(GET K_OUTPUT PARENT_PATH out_dir)
  add_custom_command(
    OUTPUT ${K_OUTPUT}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${tmp}
    COMMAND ${KALORIN_SQLITE3} -batch -bail ${tmp} ${reads}
    COMMAND ${CMAKE_COMMAND} -E rename ${tmp} ${K_OUTPUT}
    DEPENDS ${scripts}
    COMMENT "Building catalogue ${K_OUTPUT}"
    VERBATIM)
  add_custom_target(${K_TARGET} ALL DEPENDS ${K_OUTPUT})
  if(K_SHIPPED)
    install(FILES ${K_OUTPUT} DESTINATION ${KALORIN_SHARE_DESTINATION})
  endif()
endfunction()
