brevanton_test(proctextos_tests LABEL db-audit
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ProcAudBase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CalAntecTotalTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ClasseAntecItemTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProcAntecParcialTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RegistroObjetosAudTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProcEntradasTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProcCaixaTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProcApuIcmsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProcItensParaAntecTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EstadoSedeTest.cpp
  LIBS brevanton_app)
