# The deduction register window and its record classes.
brevanton_test(deducoes_tests LABEL calc
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DeducoesDaeGnreTest.cpp ${CMAKE_CURRENT_LIST_DIR}/DeducoesAbatRetencaoTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DeducoesDocumentosTest.cpp ${CMAKE_CURRENT_LIST_DIR}/DeducoesResumoTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DeducoesJanelaTest.cpp ${CMAKE_CURRENT_LIST_DIR}/DeducoesRegistrosTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(deducoes_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../../db/common
  ${CMAKE_CURRENT_LIST_DIR}/../../db/query ${CMAKE_CURRENT_LIST_DIR})
