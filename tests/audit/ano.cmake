# A small wholesaler's year through the audit's steps, its totals against the
# files' own.
brevanton_test(ano_tests LABEL audit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AnoAtacadistaTest.cpp ${CMAKE_SOURCE_DIR}/bench/common/AnoAtacadista.cpp
    ${CMAKE_SOURCE_DIR}/bench/common/PercursoAno.cpp
  LIBS brevanton_app pugixml::pugixml)
target_include_directories(ano_tests PRIVATE ${CMAKE_SOURCE_DIR}/bench/common)
# The year's DANFE batch is printed by the DANFE printer's batch program.
add_dependencies(ano_tests ano_danfes)
