# The monthly total-anticipation statement walked on the client and the
# options window of the anticipation summaries.
brevanton_test(resumo_antec_total_tests LABEL calc
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ListaResAntTotalTest.cpp ${CMAKE_CURRENT_LIST_DIR}/TelaOpcoesResAntecTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(resumo_antec_total_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../../db/common
  ${CMAKE_CURRENT_LIST_DIR}/../../db/query ${CMAKE_CURRENT_LIST_DIR})
