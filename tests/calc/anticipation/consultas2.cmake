# The second query window over real audit databases.
brevanton_test(consultas2_tests LABEL calc
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/Consultas2PorNotaTest.cpp ${CMAKE_CURRENT_LIST_DIR}/Consultas2PaginasTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Consultas2TotaisNotasTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Consultas2DemonstrativosTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Consultas2ListasTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Consultas2ImpressaoTest.cpp ${CMAKE_CURRENT_LIST_DIR}/Consultas2AtribuiMvaTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Consultas2MensaisTest.cpp ${CMAKE_CURRENT_LIST_DIR}/Consultas2TodoPeriodoTest.cpp ${CMAKE_CURRENT_LIST_DIR}/Consultas2FamiliasTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Consultas3Test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Consultas2AssocDetalheTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Consultas2AgrupamentosNcmTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Consultas2AgrupamentosBuscaTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(consultas2_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../../db/common
  ${CMAKE_CURRENT_LIST_DIR}/../../db/query ${CMAKE_CURRENT_LIST_DIR})
