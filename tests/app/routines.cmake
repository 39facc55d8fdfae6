brevanton_test(routines_tests LABEL app
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RoutinesLiteralsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/RoutinesTextTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/RoutinesDatesTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/RoutinesFirebirdTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/RoutinesFilesTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ExportsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/RoutinesTableTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/WindowSizeTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/GuardaDasJanelasTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/RotuloCaminhoTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/RotuloCabecalhoTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/WorkerWaitTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/CloseBySignalTest.cpp
  LIBS brevanton_common)
