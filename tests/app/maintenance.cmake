brevanton_test(maintenance_tests LABEL app
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/MaintenanceAccessTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ScriptRunnerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScriptRunKilledTest.cpp
  LIBS brevanton_common)
