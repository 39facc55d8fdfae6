# The anticipation window over real audit databases.
brevanton_test(antecipacoes_tests LABEL calc
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AntecipacoesResumosTest.cpp ${CMAKE_CURRENT_LIST_DIR}/AntecipacoesMvaTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AntecipacoesDemonstrativosTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(antecipacoes_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../../db/common
  ${CMAKE_CURRENT_LIST_DIR}/../../db/query ${CMAKE_CURRENT_LIST_DIR})
