# The workbench's anticipation indication page and its newer tab.
brevanton_test(indicacao_tests LABEL audit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/IndicacaoAntecTest.cpp ${CMAKE_CURRENT_LIST_DIR}/IndicacaoTesteResAntParcialTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(indicacao_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common ${CMAKE_CURRENT_LIST_DIR}/../db/query)
