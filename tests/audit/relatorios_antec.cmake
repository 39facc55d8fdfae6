# The workbench's anticipation report lists, bundle printing and annual totals.
brevanton_test(relatorios_antec_tests LABEL audit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RelatoriosAntecTest.cpp ${CMAKE_CURRENT_LIST_DIR}/TotaisAnuaisAntecTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(relatorios_antec_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common ${CMAKE_CURRENT_LIST_DIR}/../db/query)
