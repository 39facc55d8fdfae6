brevanton_test(geral_tests LABEL app
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/GeralInsertsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/GeralRotinasTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/GeralMvaRegistrosTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/GeralPastasEmpresaTest.cpp
  LIBS brevanton_records)
